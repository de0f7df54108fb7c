/*
 * Computes the U value of an assistant construction, keeps linked project constructions in step
 * with it and manages the folders that group the constructions of a building part. A change to a
 * type, age class or insulation passes through a setter that stores the value and then writes name
 * and total U value to the linked objects, after which the owning part is marked as changed. Links
 * are stored as GUIDs and resolved on demand against the collections of the current building.
 * While a document is being read this passing on is held back, so stored values arrive unaltered.
 * The container creates the folders, and its lookups go by group ordinal, stored text or GUID.
 */
#include "TVLConstruction.h"

#include "ProjectContext.h"
#include "TQDBuilding.h"
#include "TQDConstructionElementsDB.h"
#include "TVLBuildingPart.h"
#include "TVLGaubenModel.h"
#include "TVLGeometricParameter.h"
#include "TVLSurface.h"
#include "enums/KXEnumClassesEnvelope.h"

#include <array>

namespace AssistantGroup {

// These spellings serve as keys as well as display text: pAfterRead compares them exactly with the
// text stored in older documents, so a changed letter would stop those documents from finding
// their group.
QString strGermanText(qint32 group)
{
    switch (group) {
    case Roof: return QStringLiteral("Dach");
    case TopFloorCeiling: return QStringLiteral("oberste Geschoßdecke");
    case ExternalWall: return QStringLiteral("Außenwand");
    case AgainstGround: return QStringLiteral("Bauteile gegen Erdreich");
    case Window: return QStringLiteral("Fenster");
    case RollerShutterBox: return QStringLiteral("Rollladenkästen");
    case ExternalDoor: return QStringLiteral("Aussentüren");
    case DormerSideWall: return QStringLiteral("Gaubenseitenwand");
    case DormerRoof: return QStringLiteral("Gaubendach");
    default: return QString();
    }
}

qint32 iDefaultType(qint32 group)
{
    // Indexed by group ordinal, with slot 0 for no group; a new group needs a new entry here. The
    // result is a row of kTableU: ExternalWall is ordinal 3 and gets type 4, Window is ordinal 5
    // and gets type 9.
    static constexpr std::array<qint32, Count + 1> kTypes = {0, 1, 2, 4, 6, 9, 12, 14, 5, 1};
    return group >= 0 && group <= Count ? kTypes[size_t(group)] : 0;
}

} // namespace AssistantGroup

namespace {

// Flat U values by simple construction type (rows 0 to 14) and building-age class (columns 0 to 7).
constexpr double kTableU[15][8] = {
    {2.1, 2.1, 2.1, 2.1, 0.6, 0.5, 0.4, 0.3}, {2.6, 1.4, 1.4, 1.4, 0.8, 0.5, 0.4, 0.3},
    {2.1, 2.1, 2.1, 2.1, 0.6, 0.5, 0.4, 0.3}, {1.0, 0.8, 0.8, 0.8, 0.6, 0.4, 0.3, 0.3},
    {1.7, 1.7, 1.4, 1.4, 1.0, 0.8, 0.6, 0.5}, {2.0, 2.0, 1.4, 1.4, 0.6, 0.5, 0.4, 0.4},
    {1.2, 1.2, 1.5, 1.0, 1.0, 0.8, 0.6, 0.6}, {1.0, 0.8, 0.8, 0.8, 0.6, 0.6, 0.4, 0.4},
    {5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 0, 0},     {2.7, 2.7, 2.7, 2.7, 2.7, 2.7, 2.7, 1.8},
    {0, 0, 0, 3.0, 3.0, 3.0, 3.0, 1.8},       {0, 0, 0, 4.3, 4.3, 4.3, 4.3, 1.8},
    {3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0}, {1.8, 1.8, 1.8, 1.8, 1.8, 1.8, 1.8, 1.8},
    {3.5, 3.5, 3.5, 3.5, 3.5, 3.5, 3.5, 3.5},
};

// Same order as the columns of kTableU and the classes counted by iAgeClassOfYear; the three must
// change together.
const char *const kAgeClassTexts[8] = {"vor 1918",     "1919 bis 1948", "1949 bis 1957", "1958 bis 1968",
                                       "1969 bis 1978", "1979 bis 1983", "1984 bis 1994", "nach 1995"};

} // namespace

TQDBuilding *assistantBuildingOf(const TQDObject *object)
{
    if (!object)
        return nullptr;
    // The object's own building takes precedence, so an object that belongs to a building does not
    // switch to whichever one is current in the context.
    if (TQDBuilding *building = object->oGetBuilding())
        return building;
    ProjectContext *context = object->oGetProjectContext();
    return context ? context->oGetCurrentBuilding() : nullptr;
}

// ---- construction -----------------------------------------------------------------------------------------

TVLConstruction::TVLConstruction(QObject *owner) : TQDObject(owner) {}

// True while values arrive from loading, reading or creation instead of from an edit; the owning
// part is then not marked as changed.
bool TVLConstruction::bQuiet() const
{
    return bLoading() || bReading() || bCreating();
}

// The static cast relies on the search returning an object of the requested meta type; without
// such a parent the result is null, which the callers check.
TVLBuildingPart *TVLConstruction::oGetOwningPart() const
{
    return static_cast<TVLBuildingPart *>(oGetParentOfType(&TVLBuildingPart::staticMetaObject));
}

void TVLConstruction::OnLanguageSet()
{
    TQDObject::OnLanguageSet();
    m_enumerations.pCreate<TQDConstructionGroupType, TQDConstructionTypeSimple>(this, oGetLanguage());
}

QObject *TVLConstruction::GetoConstructionType() const
{
    return m_enumerations.oShow<TQDConstructionTypeSimple>(m_eConstructionType);
}

QObject *TVLConstruction::GetoConstructionGroupType() const
{
    return m_enumerations.oShow<TQDConstructionGroupType>(m_eConstructionGroupType);
}

QString TVLConstruction::GetaBuildingAgeClass() const
{
    return m_eBuildingAgeClass >= 0 && m_eBuildingAgeClass < 8 ? QString::fromUtf8(kAgeClassTexts[m_eBuildingAgeClass])
                                                               : QString();
}

// A zero inside the table means that the combination has no value, and it looks the same to
// callers as an index out of range. Type 10 in class 2 gives 0, in class 3 it gives 3.0.
TKXCurrency TVLConstruction::nTableU(qint32 type, qint32 ageClass)
{
    if (type < 0 || type > 14 || ageClass < 0 || ageClass > 7)
        return TKXCurrency();
    return TKXCurrency(kTableU[type][ageClass]);
}

// Counts the class starts that the year has reached. 1985 has reached 1918, 1949, 1958, 1969, 1979
// and 1984 and so gets class 6, which matches the defaults of year and class in the header.
qint32 TVLConstruction::iAgeClassOfYear(qint32 year)
{
    static constexpr std::array<qint32, 7> kFirstYears = {1918, 1949, 1958, 1969, 1979, 1984, 1995};
    qint32 ageClass = 0;
    for (qint32 first : kFirstYears)
        if (year >= first)
            ++ageClass;
    return ageClass;
}

TKXCurrency TVLConstruction::GetnU() const
{
    switch (m_eApproachType) {
    case 0:
        return nTableU(m_eConstructionType, m_eBuildingAgeClass);
    case 1: {
        TKXCurrency u;
        if (TKXDBObject *construction = oGetProjectConstruction())
            u = construction->property("nUValue").value<TKXCurrency>();
        // Read second so that the transparent construction wins when both links resolve. If
        // neither resolves, u keeps its initial value.
        if (TKXDBObject *transparent = oGetProjectTransparentConstruction())
            u = transparent->property("nUValue").value<TKXCurrency>();
        return u;
    }
    case 2:
        return m_nU;
    default:
        return TKXCurrency();
    }
}

// The entered value is stored under every approach, but GetnU returns it under approach 2 alone.
void TVLConstruction::SetnU(const TKXCurrency &value)
{
    pSetAndUpdate(m_nU, value);
}

TKXCurrency TVLConstruction::GetnUTotal() const
{
    const double u = GetnU().toDouble();
    const double d = m_nInsulationThickness.toDouble();
    // Without a U value there is nothing to improve (the formula would divide by zero).
    if (u <= 0)
        return TKXCurrency();
    if (d <= 0)
        return GetnU();
    // Adds the insulation's resistance d/4 to the resistance 1/U and inverts the sum. With U = 1.0
    // and d = 12 this is 1 / (1 + 3) = 0.25.
    return TKXCurrency(1.0 / (1.0 / u + d / 4.0));
}

void TVLConstruction::SetnUTotal(const TKXCurrency &)
{
    // Derived from nU and the insulation; a stored value is not used.
}

void TVLConstruction::SeteConstructionType(const qint32 &value)
{
    pSetAndUpdate(m_eConstructionType, value);
}

void TVLConstruction::SeteConstructionGroupType(const qint32 &value)
{
    pSetAndUpdate(m_eConstructionGroupType, value);
}

void TVLConstruction::SeteApproachType(const qint32 &value)
{
    if (m_eApproachType == value)
        return;
    // Leaving approach 1 cuts both links before the update below runs; otherwise the new U value
    // would be written into project constructions this object no longer uses. The kept pointers
    // must go along with the GUIDs, because the getters return a kept pointer without looking at
    // the GUID.
    if (value != 1) {
        m_aConstructionGUID.clear();
        m_aTransparentConstructionGUID.clear();
        m_projectConstruction = nullptr;
        m_projectTransparentConstruction = nullptr;
    }
    pSetValue(m_eApproachType, value);
    pUpdateProjectConstruction();
}

void TVLConstruction::SeteDesign(const qint32 &value)
{
    pSetAndUpdate(m_eDesign, value);
}

void TVLConstruction::SetnInsulationThickness(const TKXCurrency &value)
{
    pSetAndUpdate(m_nInsulationThickness, value);
}

void TVLConstruction::pSetLink(QString &guid, QPointer<TKXDBObject> &kept, const QString &value)
{
    if (guid == value)
        return;
    // The getters search by GUID only while the kept pointer is empty, so the old object would
    // still be returned if it stayed here.
    kept = nullptr;
    pSetValue(guid, value);
    if (!bQuiet())
        if (TVLBuildingPart *part = oGetOwningPart())
            part->SetbChanged(true);
}

void TVLConstruction::SetaConstructionGUID(const QString &value)
{
    pSetLink(m_aConstructionGUID, m_projectConstruction, value);
}

void TVLConstruction::SetaTransparentConstructionGUID(const QString &value)
{
    pSetLink(m_aTransparentConstructionGUID, m_projectTransparentConstruction, value);
}

void TVLConstruction::SeteBuildingAgeClass(const qint32 &value)
{
    if (m_eBuildingAgeClass == value)
        return;
    pSetValue(m_eBuildingAgeClass, value);
    // Runs before the update so that linked constructions end up with the U value of the type
    // finally chosen. While reading, the stored type is left as it is.
    if (!bReading())
        pApplyWindowFallback();
    pUpdateProjectConstruction();
}

void TVLConstruction::SetiBuildingAge(const qint32 &value)
{
    if (m_iBuildingAge == value)
        return;
    // The year must be stored first, since the window fallback reached through the age class reads
    // this field.
    pSetValue(m_iBuildingAge, value);
    // A stored class stays as it was read; the year decides it only when the year is changed.
    if (!bReading())
        pSetAgeClassFromYear(value);
}

// Acts on table-based windows whose type has no value in the current class. Example: type 8 with
// year 1990 falls in class 6, where the table holds 0, so the type becomes 9 with 2.7. Up to 1978
// the type is kept even if its value is 0.
void TVLConstruction::pApplyWindowFallback()
{
    if (m_eApproachType == 0 && m_eConstructionGroupType == AssistantGroup::Window && GetnU() == TKXCurrency()
        && m_iBuildingAge > 1978)
        SeteConstructionType(9);
}

void TVLConstruction::pSetAgeClassFromYear(qint32 year)
{
    SeteBuildingAgeClass(iAgeClassOfYear(year));
    // SeteBuildingAgeClass returns early when the class stays the same, so the fallback is called
    // again here for a year that changes within one class. It tests the stored year, not the
    // argument.
    pApplyWindowFallback();
}

TQDBuilding *TVLConstruction::oGetCurrentBuilding() const
{
    return assistantBuildingOf(this);
}

// Resolves the GUID on first use and keeps the result. If the kept object is destroyed, the
// QPointer turns null and the next call searches again. The result is null while there is no
// building, no collection or no matching entry.
TKXDBObject *TVLConstruction::oGetProjectConstruction() const
{
    if (!m_projectConstruction && !m_aConstructionGUID.isEmpty())
        if (TQDBuilding *building = assistantBuildingOf(this))
            if (TQDObject *collection = building->oGetConstructionsDB())
                m_projectConstruction = collection->oGetChildByGUID(m_aConstructionGUID);
    return m_projectConstruction.data();
}

TKXDBObject *TVLConstruction::oGetProjectTransparentConstruction() const
{
    if (!m_projectTransparentConstruction && !m_aTransparentConstructionGUID.isEmpty())
        if (TQDBuilding *building = assistantBuildingOf(this))
            if (TQDObject *collection = building->oGetTransparentConstructionsDB())
                m_projectTransparentConstruction = collection->oGetChildByGUID(m_aTransparentConstructionGUID);
    return m_projectTransparentConstruction.data();
}

// Sets the kept pointer and leaves the GUID untouched; the getter prefers this pointer until it is
// cleared or its object is destroyed.
void TVLConstruction::pSetProjectConstruction(TKXDBObject *construction)
{
    m_projectConstruction = construction;
    pSave();
}

void TVLConstruction::pSetProjectTransparentConstruction(TKXDBObject *construction)
{
    m_projectTransparentConstruction = construction;
}

void TVLConstruction::pUpdateProjectConstruction()
{
    if (bReading())
        return;
    TQDBuilding *building = assistantBuildingOf(this);
    auto *elements = building ? building->oGetChildOfClass<TQDConstructionElementsDB>(true) : nullptr;
    // Taken once before anything is written: under approach 1 GetnU reads the linked objects
    // themselves, so computing it again after the first write could give the second link a
    // different value.
    const TKXCurrency uTotal = GetnUTotal();
    const auto update = [&](TKXDBObject *linked, bool transparent) {
        if (!linked)
            return;
        if (auto *business = qobject_cast<TKXBusinessObject *>(linked))
            business->SetaName(GetaName());
        linked->setProperty("nUValue", QVariant::fromValue(uTotal));
        linked->pSave();
        // Comes after the new values are set and saved, so the refresh concerns the final state.
        // Without an elements collection the linked object is still updated.
        if (elements) {
            if (transparent)
                elements->pRefreshTransparentConstructionUsers(linked);
            else
                elements->pRefreshConstructionUsers(linked);
        }
    };
    update(oGetProjectConstruction(), false);
    update(oGetProjectTransparentConstruction(), true);
    if (!bQuiet())
        if (TVLBuildingPart *part = oGetOwningPart())
            part->SetbChanged(true);
}

void TVLConstruction::pDelete()
{
    // Part and folder are fetched before the base delete, because the parent chain may no longer
    // lead to them afterwards.
    TVLBuildingPart *part = oGetOwningPart();
    TKXDBObject *folder = oParent();
    TQDObject::pDelete();
    if (!part)
        return;
    // The cast result is assigned inside the condition, so the loop ends at the first other
    // construction, and replacement is null if there is none. The surfaces concerned are then set
    // to null.
    TVLConstruction *replacement = nullptr;
    if (folder)
        for (TKXDBObject *child : folder->children())
            if (child != this && (replacement = qobject_cast<TVLConstruction *>(child)))
                break;
    // Dormers keep surfaces of their own, reached through the ground plan edges, so their
    // containers are collected next to the part's. Null containers may enter the list and are
    // skipped below.
    QList<TVLSurfaceContainer *> containers{part->oGetSurfaces()};
    if (TVLParameterSides *sides = part->oGetSides())
        for (TKXDBObject *child : sides->children())
            if (auto *side = qobject_cast<TVLGroundPlanEdge *>(child))
                if (TVLGaubenContainer *dormers = side->oGetGaubenContainer())
                    for (TVLGaubenModel *dormer : dormers->dormers())
                        containers.append(dormer->oGetSurfaces());
    for (TVLSurfaceContainer *container : containers) {
        if (!container)
            continue;
        for (TVLSurface *surface : container->surfaces()) {
            // Openings carry their own construction and are checked separately from the surface
            // that holds them; a wall may keep its construction while its window gets the
            // replacement.
            QList<TVLSurface *> affected{surface};
            affected += surface->openings();
            for (TVLSurface *one : affected)
                if (one->oGetConstruction() == this)
                    one->pSetConstruction(replacement);
        }
    }
}

void TVLConstruction::SetaName(const QString &value)
{
    // The old name is needed to tell which linked entries still share it. An entry that already
    // has a different name is not renamed here.
    const QString old = GetaName();
    for (TKXDBObject *linked : {oGetProjectConstruction(), oGetProjectTransparentConstruction()})
        if (auto *business = qobject_cast<TKXBusinessObject *>(linked); business && business->GetaName() == old)
            business->SetaName(value);
    TQDObject::SetaName(value);
}

void TVLConstruction::pAfterRead()
{
    // The group is then written straight to the field, not through its setter, so restoring it
    // does not trigger an update of linked constructions. A stored text "Außenwand" gives group 3;
    // an unknown text leaves 0.
    TQDObject::pAfterRead();
    // Documents of older builds carry only the German group text.
    if (m_eConstructionGroupType != 0 || m_aConstructionTypeSimple.isEmpty())
        return;
    for (qint32 group = AssistantGroup::Roof; group <= AssistantGroup::ExternalDoor; ++group)
        if (AssistantGroup::strGermanText(group) == m_aConstructionTypeSimple) {
            m_eConstructionGroupType = group;
            return;
        }
}

// ---- container --------------------------------------------------------------------------------------------

TVLConstructionContainer::TVLConstructionContainer(QObject *owner) : TQDObject(owner) {}

void TVLConstructionContainer::OnLanguageSet()
{
    TQDObject::OnLanguageSet();
    // strGroupText reads from this enumeration, so it has to be created for the new language.
    m_enumerations.pCreate<TQDConstructionGroupType>(this, oGetLanguage());
}

QString TVLConstructionContainer::strGroupText(qint32 group) const
{
    const QString text = m_enumerations.strText<TQDConstructionGroupType>(group);
    return text.isEmpty() ? AssistantGroup::strGermanText(group) : text;
}

void TVLConstructionContainer::OnAddChild(QObject *sender)
{
    // Only a direct child of the container counts as a folder. Any other sender, including a
    // construction inside a folder, leads to the default folders below.
    if (auto *folder = qobject_cast<TVLConstruction *>(sender); folder && children().contains(folder)) {
        oAddConstruction(folder);
        return;
    }
    pAddDefaultFolders();
    pSave();
}

void TVLConstructionContainer::pAddDefaultFolders()
{
    for (qint32 group = AssistantGroup::Roof; group <= AssistantGroup::Count; ++group) {
        // Groups that already have a folder are skipped, so repeated calls fill gaps without
        // creating duplicates.
        if (oGetFolderOfGroup(group))
            continue;
        const QString text = strGroupText(group);
        auto *folder = oCreateChild<TVLConstruction>();
        if (!folder)
            return;
        // Folder and first construction get the same text, group and type and differ in name
        // alone. The folder's copy is the template oAddConstruction reads, and its name is what
        // bIsFolder tests.
        const auto setUp = [&](TVLConstruction *construction, const QString &name) {
            construction->SetaConstructionTypeSimple(text);
            construction->SeteConstructionGroupType(group);
            construction->SeteConstructionType(AssistantGroup::iDefaultType(group));
            construction->SetaName(name);
        };
        setUp(folder, QStringLiteral("IgnoreFolder"));
        if (auto *construction = folder->oCreateChild<TVLConstruction>())
            setUp(construction, text);
    }
}

TVLConstruction *TVLConstructionContainer::oAddConstruction(TVLConstruction *folder)
{
    if (!folder)
        return nullptr;
    const QString text = folder->GetaConstructionTypeSimple();
    // A sole construction bears the plain group text, so it is numbered once a second one joins:
    // "Dach" becomes "Dach 1". The rename replaces whatever name it had, and goes through SetaName
    // so that linked entries with the same name follow.
    if (folder->iChildCount() == 1)
        if (auto *single = qobject_cast<TVLConstruction *>(folder->oGetChild(0))) {
            single->SetaName(text + QStringLiteral(" 1"));
            single->pSave();
        }
    auto *construction = folder->oCreateChild<TVLConstruction>();
    if (!construction)
        return nullptr;
    construction->SetaConstructionTypeSimple(text);
    construction->SeteConstructionGroupType(folder->GeteConstructionGroupType());
    construction->SeteConstructionType(folder->GeteConstructionType());
    // Set after group and type, because a changed age class can trigger the window fallback, which
    // reads both; setting the type later would overwrite its choice.
    construction->SeteBuildingAgeClass(folder->GeteBuildingAgeClass());
    // The number is the new object's ID, not its position in the folder, so the names need not run
    // consecutively.
    construction->SetaName(text + QLatin1Char(' ') + QString::number(construction->GetiID()));
    return construction;
}

TVLConstruction *TVLConstructionContainer::oGetFolderOfGroup(qint32 group) const
{
    for (TKXDBObject *child : children())
        if (auto *folder = qobject_cast<TVLConstruction *>(child); folder && folder->GeteConstructionGroupType() == group)
            return folder;
    return nullptr;
}

TVLConstruction *TVLConstructionContainer::oGetConstructionOfGroup(qint32 group) const
{
    TVLConstruction *folder = oGetFolderOfGroup(group);
    return folder ? qobject_cast<TVLConstruction *>(folder->oGetChild(0)) : nullptr;
}

// Compares with the text stored when the folder was set up, which depends on the language at that
// time; lookup by group ordinal does not have this dependency. The search ends at the first
// matching folder, even if that one yields no construction.
TVLConstruction *TVLConstructionContainer::oGetConstructionByTypeName(const QString &groupText) const
{
    for (TKXDBObject *child : children())
        if (auto *folder = qobject_cast<TVLConstruction *>(child); folder && folder->GetaConstructionTypeSimple() == groupText)
            return qobject_cast<TVLConstruction *>(folder->oGetChild(0));
    return nullptr;
}

// Goes exactly one level below the folders, so the folders themselves, though of the same class,
// are not in the list. The order is by folder, then by position within it.
QList<TVLConstruction *> TVLConstructionContainer::constructions() const
{
    QList<TVLConstruction *> list;
    for (TKXDBObject *child : children())
        for (TKXDBObject *entry : child->children())
            if (auto *construction = qobject_cast<TVLConstruction *>(entry))
                list.append(construction);
    return list;
}

TVLConstruction *TVLConstructionContainer::oFindConstruction(const QString &guid) const
{
    // An empty GUID means no link and must not be matched against entries.
    if (guid.isEmpty())
        return nullptr;
    for (TKXDBObject *folder : children())
        if (auto *found = qobject_cast<TVLConstruction *>(folder->oGetChildByGUID(guid)))
            return found;
    return nullptr;
}
