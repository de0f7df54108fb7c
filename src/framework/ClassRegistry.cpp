#include "ClassRegistry.h"
#include "TQDDesktopObjects.h"

#include "TKXCurrency.h"
#include "TKXDBConnectionObject.h"
#include "TKXBPBasicObject.h"
#include "TKXCalcObject.h"
#include "TKXConsistences.h"
#include "TKXLanguageObject.h"
#include "TKXLinkedObject.h"
#include "TKXStructObject.h"
#include "TKXUndo.h"
#include "TQDDBInterface.h"
#include "TKXObject.h"
#include "TXMLDataBase.h"
#include "enums/TKXEnumObject.h"
#include "enums/TQDGlazingValues.h"

#include <QDate>
#include <QDateTime>
#include <QMetaObject>
#include <QMutex>

#include <unordered_map>

ClassRegistry::ClassRegistry()
{
    TKXCurrency::registerMetaType();
    registerFrameworkClasses(*this);
}

ClassRegistry &ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::addMetaObject(const QMetaObject *meta, ClassFacts facts)
{
    if (!meta)
        return;
    m_classes.insert(QString::fromLatin1(meta->className()).toLower(), meta);
    m_facts.insert(meta, std::move(facts));
}

const ClassFacts *ClassRegistry::facts(const QMetaObject *meta) const
{
    auto it = m_facts.constFind(meta);
    return it == m_facts.constEnd() ? nullptr : &it.value();
}

QString ClassRegistry::adapterOf(const QMetaObject *meta) const
{
    for (const QMetaObject *m = meta; m; m = m->superClass())
        if (const ClassFacts *f = facts(m); f && !f->adapter.isEmpty())
            return f->adapter;
    return {};
}

QString ClassRegistry::roleOf(const QMetaObject *meta) const
{
    for (const QMetaObject *m = meta; m; m = m->superClass())
        if (const ClassFacts *f = facts(m); f && !f->role.isEmpty())
            return f->role;
    return {};
}

const QMetaObject *ClassRegistry::find(const QString &className) const
{
    return m_classes.value(className.toLower(), nullptr);
}

TKXObject *ClassRegistry::create(const QString &className, QObject *owner) const
{
    return create(find(className), owner);
}

TKXObject *ClassRegistry::create(const QMetaObject *meta, QObject *owner)
{
    if (!meta || !inheritsFrom(meta, &TKXObject::staticMetaObject))
        return nullptr;
    QObject *made = meta->newInstance(Q_ARG(QObject *, owner));
    auto *object = qobject_cast<TKXObject *>(made);
    if (!object) {
        delete made;
        return nullptr;
    }
    try {
        object->AfterConstruction();
    } catch (...) {
        delete object;
        throw;
    }
    return object;
}

QString ClassRegistry::parentClass(const QString &className) const
{
    const QMetaObject *meta = find(className);
    if (!meta || !meta->superClass())
        return {};
    return QString::fromLatin1(meta->superClass()->className());
}

bool ClassRegistry::inheritsFrom(const QMetaObject *meta, const QMetaObject *base)
{
    for (const QMetaObject *m = meta; m; m = m->superClass())
        if (m == base)
            return true;
    return false;
}

PropertyKind ClassRegistry::kindOf(const QMetaProperty &property)
{
    if (property.isEnumType())
        return PropertyKind::Enumeration;
    const QMetaType type = property.metaType();
    if (type == QMetaType::fromType<TKXCurrency>())
        return PropertyKind::FixedPoint;
    switch (type.id()) {
    case QMetaType::QString:
    case QMetaType::QChar:
        return PropertyKind::Text;
    case QMetaType::Bool:
        return PropertyKind::Flag;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return PropertyKind::Int32;
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return PropertyKind::Int64;
    case QMetaType::Double:
    case QMetaType::Float:
        return PropertyKind::Float;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return PropertyKind::DateTime;
    default:
        break;
    }
    if (type.flags() & QMetaType::PointerToQObject)
        return PropertyKind::ObjectRef;
    return PropertyKind::Other;
}

const QList<PublishedProperty> &ClassRegistry::properties(const QMetaObject *meta)
{
    // The lists are built once per class; the program runs on one thread, the lock only guards tests
    // that run helpers on others.
    // unordered_map keeps references to its values valid when it grows.
    static std::unordered_map<const QMetaObject *, QList<PublishedProperty>> cache;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    auto it = cache.find(meta);
    if (it != cache.end())
        return it->second;
    QList<PublishedProperty> list;
    if (meta) {
        // Qt numbers properties base class first, each class in declaration order.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            PublishedProperty entry;
            entry.meta = p;
            entry.name = QString::fromLatin1(p.name());
            entry.kind = kindOf(p);
            entry.readOnly = !p.isWritable();
            list.append(entry);
        }
    }
    return cache.emplace(meta, std::move(list)).first->second;
}

const PublishedProperty *ClassRegistry::findProperty(const QMetaObject *meta, const QString &name)
{
    for (const PublishedProperty &p : properties(meta))
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

QString ClassRegistry::strShortClassName(const QMetaObject *meta)
{
    const QString name = QString::fromLatin1(meta->className());
    const int colons = name.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

bool ClassRegistry::bIsExactly(const QObject *object, const char *className)
{
    return object && className && strShortClassName(object->metaObject()) == QLatin1String(className);
}

bool ClassRegistry::bInheritsName(const QObject *object, const char *className)
{
    if (!object || !className)
        return false;
    for (const QMetaObject *m = object->metaObject(); m; m = m->superClass())
        if (strShortClassName(m) == QLatin1String(className))
            return true;
    return false;
}

QStringList ClassRegistry::classNames() const
{
    QStringList names;
    for (const QMetaObject *meta : m_classes)
        names.append(QString::fromLatin1(meta->className()));
    names.sort();
    return names;
}

void registerFrameworkClasses(ClassRegistry &registry)
{
    registry.add<TKXObject>();
    registry.add<TKXDBObject>();
    registry.add<TKXDBConnectionObject>();
    registry.add<TKXDatabase>();
    registry.add<TKXXMLDataBase>();
    registry.add<TXMLDataBase>();
    registry.add<TQDDBInterface>();
    registry.add<TKXLinkedObject>();
    registry.add<TKXLinkedObjects>();
    registry.add<TKXToolUnRedoObject>();
    registry.add<TKXStructObject>();
    registry.add<TKXTransStruct>();
    registry.add<TKXKernelFactory>();
    registry.add<TKXBPBasicObject>();
    registry.add<TKXConsistences>();
    registerLanguageClasses(registry);
    registerDesktopClasses(registry);
    registry.add<TKXEnumObject>();
    registry.add<TQDGlazingValues>();
    registerEnumClasses(registry);
}
