#include "TQDConstructionElementDirs.h"

#include "CopiedValues.h"
#include "ProjectContext.h"
#include "TKXLanguageObject.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementsDB.h"
#include "TQDLighteningDomain.h"

namespace {

// The name lines an element copy does not take over: its identity and the side it is copied to.
void dropIdentityAndSide(NameValueList &lines)
{
    for (int i = lines.count() - 1; i >= 0; --i) {
        const QString name = lines.name(i);
        if (name == QLatin1String("iID") || name == QLatin1String("aGUID") || name == QLatin1String("aAdjacentToZoneGUID")
            || name == QLatin1String("aAdjacentToDomainGUID"))
            lines.removeAt(i);
    }
}

// The child elements of the source go below the copy, each with its own children. Copying the whole depth
// keeps a flanked roof light's four parts and its window: without them the copy's area would be lost.
void copyChildElements(const TQDConstructionElement *source, TQDConstructionElement *copy)
{
    for (TQDConstructionElement *child : source->childElements()) {
        NameValueList lines;
        child->pSaveToStrings(lines);
        dropIdentityAndSide(lines);
        TQDConstructionElement *childCopy = TQDConstructionElementsDB::oAddConstructionElement(copy, copy);
        if (!childCopy)
            continue;
        loadCopiedValues(childCopy, lines);
        childCopy->pChanged();
        copyChildElements(child, childCopy);
    }
    copy->pUpdateFlankedRoofLight();
}

// Notifications of the folder classes and the lighting domain: a child's with the child as sender, a
// language object's dropped, any other with the object itself as sender; always as a change.
void passOn(TKXDBObject *object, TKXObject *sender)
{
    if (qobject_cast<TKXLanguageObject *>(sender))
        return;
    auto *child = qobject_cast<TKXDBObject *>(sender);
    object->pNotifyObservers(child && object->children().contains(child) ? sender : object, 0);
}

// The entries of the object's parent, as the parent would fill them (nothing at the top).
void fillFromParent(const TKXDBObject *object, KXPopupMenu &menu)
{
    if (TKXDBObject *parent = object->oParent())
        parent->pFillPopupMenu(menu);
}

} // namespace

void fillPopupMenuFromParent(const TKXDBObject *object, KXPopupMenu &menu)
{
    fillFromParent(object, menu);
}

void passOnElementNotification(TKXDBObject *object, TKXObject *sender)
{
    passOn(object, sender);
}

// ---- element list -----------------------------------------------------------------------------------------

TQDElementList::TQDElementList(QObject *owner) : TQDZonePart(owner) {}

TQDConstructionElement *TQDElementList::oAddNewElement()
{
    TQDConstructionElement *element = TQDConstructionElementsDB::oAddConstructionElement(this, nullptr);
    if (!element)
        return nullptr;
    // A new element is an outside wall, which stands upright (facing north, as every upright element
    // without a direction is taken to); the stored defaults are the horizontal class and no direction.
    if (element->GeteConstructionType() == KXEnums::QDConstructionType::Wall) {
        element->SeteInclines(KXEnums::QDInclines::Vertical);
        element->SeteOrientation(KXEnums::QDOrientations::oNorth);
    }
    pAddElement(element);
    return element;
}

TQDConstructionElement *TQDElementList::oGetElement(int index) const
{
    if (index < 0 || index >= m_guids.size())
        return nullptr;
    TQDConstructionElementsDB *elements = TQDConstructionElementsDB::oOf(this);
    return elements ? elements->oGetElementByGUID(m_guids.at(index)) : nullptr;
}

void TQDElementList::pAddElement(const TQDConstructionElement *element)
{
    if (element)
        pAddGUID(element->GetaGUID());
}

void TQDElementList::pAddGUID(const QString &guid)
{
    if (guid.isEmpty() || m_guids.contains(guid))
        return;
    m_guids.append(guid);
    if (!bLoading() && !bReading())
        pSave();
}

void TQDElementList::pRemoveElement(const TQDConstructionElement *element)
{
    if (!element)
        return;
    m_guids.removeAll(element->GetaGUID());
    SetbRewrite(true);
    pSave();
}

void TQDElementList::pMoveElement(TQDElementList *other, TQDConstructionElement *element)
{
    if (!other || !element)
        return;
    other->pRemoveElement(element);
    pAddElement(element);
}

void TQDElementList::pClear()
{
    m_guids.clear();
    SetbRewrite(true);
    pSave();
}

TQDConstructionElement *TQDElementList::pCopyElement(const TQDElementList *source, const TQDConstructionElement *element)
{
    if (!source || !element || !oGetBuildingContainer())
        return nullptr;
    TQDConstructionElement *copy = oAddNewElement();
    if (!copy)
        return nullptr;
    NameValueList lines;
    element->pSaveToStrings(lines);
    dropIdentityAndSide(lines);
    loadCopiedValues(copy, lines);
    copy->pChanged();
    if (auto *domain = qobject_cast<TQDLighteningDomain *>(oGetParentOfClass(&TQDLighteningDomain::staticMetaObject))) {
        if (TQDObject *zone = domain->oGetZone())
            copy->SetaAdjacentToZoneGUID(zone->GetaGUID());
        copy->SetaAdjacentToDomainGUID(domain->GetaGUID());
    }
    if (auto *other = qobject_cast<TQDLighteningDomain *>(copy->oGetDomainByGUID(copy->GetaOtherAdjacentToDomainGUID())))
        other->pAddElement(copy);
    copyChildElements(element, copy);
    return copy;
}

void TQDElementList::pSaveToStrings(NameValueList &lines) const
{
    TQDZonePart::pSaveToStrings(lines);
    for (int i = 0; i < m_guids.size(); ++i)
        lines.appendNameValue(QStringLiteral("Element%1").arg(i), m_guids.at(i));
}

void TQDElementList::pLoadFromStrings(const NameValueList &lines)
{
    TQDZonePart::pLoadFromStrings(lines);
    const bool wasLoading = bLoading();
    SetbLoading(true);
    for (int i = 0; i < lines.count(); ++i)
        if (lines.name(i).startsWith(QLatin1String("Element")))
            pAddGUID(lines.valueFromIndex(i));
    SetbLoading(wasLoading);
}

// ---- folder -----------------------------------------------------------------------------------------------

TQDConstructionElementDir::TQDConstructionElementDir(QObject *owner) : TQDZonePart(owner) {}

void TQDConstructionElementDir::pInit()
{
    TQDZonePart::pInit();
    SetContainerClass(&TQDConstructionElementDirs::staticMetaObject);
    SetiImageIndex(1);
}

void TQDConstructionElementDir::OnFactorySet()
{
    TQDZonePart::OnFactorySet();
    if (!oGetElementList())
        oCreateChild<TQDElementList>();
}

TQDElementList *TQDConstructionElementDir::oGetElementList() const
{
    return oGetChildOfClass<TQDElementList>(true);
}

void TQDConstructionElementDir::OnAddChild(QObject *sender)
{
    TQDZonePart::OnAddChild(sender);
    if (TQDConstructionElement *element = TQDConstructionElementsDB::oAddConstructionElement(this, nullptr))
        if (TQDObject *zone = oGetZone())
            element->SetaOtherAdjacentToZoneGUID(zone->GetaGUID());
}

void TQDConstructionElementDir::OnNotify(TKXObject *sender, quint8 code)
{
    TQDZonePart::OnNotify(sender, code);
    passOn(this, sender);
}

void TQDConstructionElementDir::pFillPopupMenu(KXPopupMenu &menu)
{
    TQDZonePart::pFillPopupMenu(menu);
    fillFromParent(this, menu);
    if (!menu.isEmpty())
        pAddPopupItem(QStringLiteral("mtItemSeperator") + QString::number(menu.count()), QStringLiteral("-"),
                      QString(), menu, {});
    pAddPopupItem(QStringLiteral("mnItemInsertElement1"), QStringLiteral("Bauteil erfassen"), QString(), menu,
                  [self = QPointer<TQDConstructionElementDir>(this)] {
                      if (self)
                          self->OnAddChild(self);
                  });
}

void TQDConstructionElementDir::OnCopied(const TKXDBObject *source)
{
    TQDZonePart::OnCopied(source);
    auto *sourceDir = qobject_cast<const TQDConstructionElementDir *>(source);
    TQDElementList *sourceList = sourceDir ? sourceDir->oGetElementList() : nullptr;
    TQDElementList *ownList = oGetElementList();
    if (!sourceList || !ownList)
        return;
    for (int i = 0; i < sourceList->iCount(); ++i)
        if (TQDConstructionElement *element = sourceList->oGetElement(i))   // a vanished element is skipped
            ownList->pCopyElement(sourceList, element);
}

// ---- folder node ------------------------------------------------------------------------------------------

TQDConstructionElementDirs::TQDConstructionElementDirs(QObject *owner) : TQDZonePart(owner) {}

void TQDConstructionElementDirs::pInit()
{
    TQDZonePart::pInit();
    SetiImageIndex(1);
}

QList<TQDConstructionElementDir *> TQDConstructionElementDirs::dirs() const
{
    QList<TQDConstructionElementDir *> list;
    for (TKXDBObject *child : children())
        if (auto *dir = qobject_cast<TQDConstructionElementDir *>(child))
            list.append(dir);
    return list;
}

TQDConstructionElementDir *TQDConstructionElementDirs::oGetFirstDir() const
{
    const QList<TQDConstructionElementDir *> list = dirs();
    return list.isEmpty() ? nullptr : list.first();
}

void TQDConstructionElementDirs::OnAddChild(QObject *sender)
{
    TQDZonePart::OnAddChild(sender);
    oCreateChild<TQDConstructionElementDir>();
}

void TQDConstructionElementDirs::OnNotify(TKXObject *sender, quint8 code)
{
    TQDZonePart::OnNotify(sender, code);
    passOn(this, sender);
}

void TQDConstructionElementDirs::pFillPopupMenu(KXPopupMenu &menu)
{
    TQDZonePart::pFillPopupMenu(menu);
    fillFromParent(this, menu);
}

void TQDConstructionElementDirs::OnCopied(const TKXDBObject *source)
{
    TQDZonePart::OnCopied(source);
    auto *sourceDirs = qobject_cast<const TQDConstructionElementDirs *>(source);
    if (!sourceDirs)
        return;
    const QList<TQDConstructionElementDir *> from = sourceDirs->dirs();
    int start = 0;
    if (TQDConstructionElementDir *own = oGetFirstDir(); own && !from.isEmpty()) {
        own->pCopyFrom(from.first());
        start = 1;
    }
    for (int i = start; i < from.size(); ++i)
        if (auto *dir = oCreateChild<TQDConstructionElementDir>())
            dir->pCopyFrom(from.at(i));
}

// ---- links ------------------------------------------------------------------------------------------------

TQDLinkedConstructionElements::TQDLinkedConstructionElements(QObject *owner) : TKXLinkedObjects(owner) {}

void TQDLinkedConstructionElements::pAfterWrite(bool rewrite)
{
    TKXLinkedObjects::pAfterWrite(rewrite);
    for (TKXDBObject *entry : children()) {
        entry->pSave();
        // A failed entry keeps its modified flag and is written again next time; the others go on.
        if (entry->strWriteError().isEmpty())
            entry->SetbModified(false);
    }
}

void TQDLinkedConstructionElements::pFillPopupMenu(KXPopupMenu &menu)
{
    TKXLinkedObjects::pFillPopupMenu(menu);
    fillFromParent(this, menu);
}

TQDLinkedConstructionElement::TQDLinkedConstructionElement(QObject *owner) : TKXLinkedObject(owner) {}

void TQDLinkedConstructionElement::pInit()
{
    TKXLinkedObject::pInit();
    SetContainerClass(&TQDLinkedConstructionElements::staticMetaObject);
}

void TQDLinkedConstructionElement::pResolveLink()
{
    ProjectContext *context = ProjectContext::of(this);
    TQDBuilding *building = context ? context->oGetCurrentBuilding() : nullptr;
    TQDConstructionElementsDB *elements =
        building ? building->oGetChildOfClass<TQDConstructionElementsDB>(true) : nullptr;
    SetoLinkCache(elements ? elements->oGetElementByGUID(GetaLinkedGuid()) : nullptr);
}

void TQDLinkedConstructionElement::OnLinkChanged()
{
    TKXLinkedObject::OnLinkChanged();
    if (auto *element = qobject_cast<TQDObject *>(GetoLink()))
        if (ProjectContext *context = ProjectContext::of(this))
            context->pCreateKernelObject(element);
}

TQDConstructionElement *TQDLinkedConstructionElement::oGetLinkedElement() const
{
    return qobject_cast<TQDConstructionElement *>(GetoLink());
}

void TQDLinkedConstructionElement::pFillPopupMenu(KXPopupMenu &menu)
{
    TKXLinkedObject::pFillPopupMenu(menu);
    TQDConstructionElement *element = oGetLinkedElement();
    const bool windowOrDoor = element
                              && (element->bIsOfType(TQDConstructionElement::Type::Window)
                                  || element->bIsOfType(TQDConstructionElement::Type::Door));
    if (windowOrDoor) {
        if (TKXDBObject *dir = oGetParentOfClass(&TQDConstructionElementDir::staticMetaObject))
            dir->pFillPopupMenu(menu);
    } else {
        fillFromParent(this, menu);
        pAddPopupItem(QStringLiteral("mnItemInsertElement2"), QStringLiteral("Fenster erfassen"), QString(), menu,
                      [self = QPointer<TQDLinkedConstructionElement>(this)] {
                          if (self)
                              self->OnAddChild(self);
                      });
    }
    if (!element)
        return;
    pAddPopupItem(QStringLiteral("mnItemSeperator") + QString::number(menu.count()), QStringLiteral("-"), QString(),
                  menu, {});
    const QPointer<TQDConstructionElement> linked(element);
    pAddPopupItem(QStringLiteral("mnItemSelectConstruction"), QStringLiteral("Konstruktion auswählen"), QString(),
                  menu, [linked] {
                      if (linked)
                          linked->pChooseConstruction();
                  });
    pAddPopupItem(QStringLiteral("mnItemChangeConstruction"), QStringLiteral("Konstruktion bearbeiten"), QString(),
                  menu, [linked] {
                      if (linked)
                          linked->pEditConstruction();
                  });
}

void TQDLinkedConstructionElement::OnAddChild(QObject *sender)
{
    TKXLinkedObject::OnAddChild(sender);
    ProjectContext *context = ProjectContext::of(this);
    TQDBuilding *building = context ? context->oGetCurrentBuilding() : nullptr;
    TQDConstructionElement *host = oGetLinkedElement();
    if (!building || !host)
        return;
    TQDConstructionElement *window = TQDConstructionElementsDB::oAddConstructionElement(building, nullptr);
    if (!window)
        return;
    window->SeteConstructionType(KXEnums::QDConstructionType::Window);
    auto *link = oCreateChild<TQDLinkedConstructionElement>();
    if (link)
        link->SetaLinkedGuid(window->GetaGUID());
    window->SeteOrientation(host->GeteOrientation());
    window->SeteInclines(host->GeteInclines());
    host->pAddInsertedWindow(window);
    if (link) {
        for (TKXDBObject *o = this; o && !link->m_zone; o = o->oParent())
            if (auto *zonePart = qobject_cast<TQDZonePart *>(o))
                link->m_zone = zonePart->oGetZone();
        link->pSave();
    }
    pNotifyObservers(this, 0);
    if (auto *dir = qobject_cast<TQDConstructionElementDir *>(oGetParentOfClass(&TQDConstructionElementDir::staticMetaObject)))
        dir->pNotifyObservers(dir, 0);
}

#include "moc_TQDConstructionElementDirs.cpp"
