#include "FactoryFixtures.h"

#include "TKXObjectFactory.h"

QStringList &hookLog()
{
    static QStringList log;
    return log;
}

void MemoryInterface::pDoReadObject(TKXDBConnectionObject *object)
{
    const auto it = records.constFind(object->strDBPath());
    if (it != records.constEnd())
        object->pLoadFromStrings(*it);
}

void MemoryInterface::pDoWriteObject(TKXDBConnectionObject *object)
{
    NameValueList lines;
    object->pSaveToStrings(lines);
    records.insert(object->strDBPath(), lines);
    writtenPaths.append(object->strDBPath());
}

void MemoryInterface::pDoDeleteObject(TKXDBConnectionObject *object)
{
    records.remove(object->strDBPath());
    deletedPaths.append(object->strDBPath());
}

void MemoryInterface::pAssignDBPath(TKXDBConnectionObject *object)
{
    object->pSetDBPath(QStringLiteral("Objects,") + object->GetaGUID());
}

void TestZone::pInit()
{
    TKXBusinessObject::pInit();
    SetAdapterClass(QStringLiteral("TestZoneAdapter"));
}

void TestZone::pLoad()
{
    hookLog() << "load";
    TKXBusinessObject::pLoad();
}

void TestZone::pSetDefaultName()
{
    hookLog() << "defaultName";
    TKXBusinessObject::pSetDefaultName();
}

void TestZone::OnParentChanged()
{
    hookLog() << "parent";
}

void TestZone::OnLanguageSet()
{
    hookLog() << "language";
}

void TestZone::OnFactorySet()
{
    hookLog() << "factory";
}

void TestZone::OnDBPathChanged()
{
    hookLog() << "path";
}

void TestZone::OnAdapterSet()
{
    hookLog() << "adapter";
}

void TestZone::pAfterCreate()
{
    hookLog() << "afterCreate";
    seenInAfterCreate.creating = bCreating();
    seenInAfterCreate.name = GetaName();
    seenInAfterCreate.attached = oParent() && oParent()->iIndexOfChild(this) >= 0;
    seenInAfterCreate.hasAdapter = oGetAdapter() != nullptr;
}

void TestZones::pInit()
{
    TKXBusinessObject::pInit();
    SetAdapterClass(QStringLiteral("TestZonesAdapter"));
}

void TestBuilding::pAfterCreate()
{
    TKXBusinessObject::pAfterCreate();
    oCreateChild<TestZones>();
}

void TestListedZone::pInit()
{
    TestZone::pInit();
    SetContainerClass(&TestZones::staticMetaObject);
}

void FailingZone::OnFactorySet()
{
    if (failAt == QLatin1String("factory"))
        throw EKXException(QStringLiteral("no factory"), QStringLiteral("FailingZone.OnFactorySet"));
}

void FailingZone::pAfterCreate()
{
    if (failAt == QLatin1String("afterCreate"))
        throw EKXException(QStringLiteral("no parts"), QStringLiteral("FailingZone.pAfterCreate"));
}

void FailingZone::pDone()
{
    TKXBusinessObject::pDone();
    if (failAt == QLatin1String("done"))
        throw EKXException(QStringLiteral("stuck"), QStringLiteral("FailingZone.pDone"));
}

FakePage::FakePage(QObject *parent, TKXBAObject *owner) : QObject(parent), adapter(owner)
{
    ++created;
    ++alive;
}

FakePage::~FakePage()
{
    --alive;
}

void FakePage::pLoadFromObject()
{
    calls << "load";
    loadedObjects << adapter->oGetObject();
}

void FakePage::pLeave()
{
    calls << "leave";
    leftObjects << adapter->oGetObject();
}

void FakePage::pCommit()
{
    calls << "commit";
    leftObjects << adapter->oGetObject();
}

PageView *makeFakePage(QObject *parent, TKXBAObject *adapter)
{
    return new FakePage(parent, adapter);
}
