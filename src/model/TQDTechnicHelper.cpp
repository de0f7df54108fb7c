/*
 * Manages the root of the simplified technics entry: it holds the choices for the next
 * installation, creates units in per-kind lists and imports installations from name/value records.
 * The menu handlers, pAddUnitFromDefaults and the import all go through oAddUnit, which finds or
 * makes the list below the root and creates the unit there. Energy sources are picked by mapping a
 * generator type to categories and querying ProjectEnergySources, master entries first and project
 * entries second. Several hooks depend on order: OnLanguageSet fills the enumerations that pDone
 * frees, and OnFactorySet sets the start value of the energy source.
 */
#include "TQDTechnicHelper.h"

#include "ClassRegistry.h"
#include "NameValueCodec.h"
#include "ProjectContext.h"
#include "TKXEnergySource.h"
#include "TKXLanguageObject.h"
#include "ProjectEnergySources.h"
#include "ProjectGuidIndex.h"
#include "TKXObjectFactory.h"
#include "TQDTechnicHelperGU.h"
#include "TQDTechnicHelperGUHeatingDHW.h"
#include "TQDVariant.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnumClassesCircuit.h"

#include <QMetaEnum>

namespace {

// pAppendSources passes this set to each query, so the offered lists and the default choice are
// limited to the same kinds.
const QSet<int> kCalculationKinds = {0, 2};

// The kernel identifiers of the energy carriers a data file numbers 0 to 11.
QString kernelIdentOf(qint64 number)
{
    // The position in the table is the file's number, so the order must not change: 0 gives
    // "id_FuelOil" and 10 gives "id_Electrical". Numbers outside the table, such as -1 or 12, give
    // an empty string.
    static const char *const kIdents[] = {
        "id_FuelOil",         "id_NaturalGas",          "id_LiquidGas",        "id_MineralCoal",
        "id_BrownCoal",       "id_Wood",                "id_CoGen_Fossil",     "id_CoGen_Renewable",
        "id_HeatPlant_Fossil", "id_HeatPlant_Renewable", "id_Electrical",       "id_Environmental"};
    return number >= 0 && number < qint64(std::size(kIdents)) ? QString::fromLatin1(kIdents[number]) : QString();
}

// A record's whole number; the fallback when it is missing, no whole number or no value of the enumeration.
template <class Enumeration> qint16 enumerationValue(const NameValueList &record, const char *name, qint16 fallback)
{
    qint64 number = 0;
    if (!NameValueCodec::bParseInteger(record.value(QLatin1String(name)), number))
        return fallback;
    // The upper bound keeps the narrowing to qint16 lossless; 40000, for example, takes the
    // fallback. valueToKey() returns null for a number the enumeration does not define, which
    // filters out gaps as well.
    if (number < 0 || number > 0x7FFF || !QMetaEnum::fromType<typename Enumeration::Value>().valueToKey(int(number)))
        return fallback;
    return qint16(number);
}

// A record's decimal in what users type (a decimal comma or a point, no thousands separator), whatever the
// machine's locale.
bool decimalValue(const NameValueList &record, const char *name, TKXCurrency &value)
{
    qint64 raw = 0;
    // On failure the caller's value stays untouched, and the return value tells a missing or
    // unreadable number from a real zero.
    if (!NameValueCodec::bParseFixed(record.value(QLatin1String(name)), raw, NameValueCodec::NumberSyntax::Field))
        return false;
    value = TKXCurrency::fromRaw(raw);
    return true;
}

// For fields where a missing number and zero mean the same. Where the difference matters, call
// decimalValue and check its result.
TKXCurrency decimalOrZero(const NameValueList &record, const char *name)
{
    TKXCurrency value;
    return decimalValue(record, name, value) ? value : TKXCurrency();
}

// The node of a list below the root: its class name without the prefix and without "GUs".
QString listNode(const QMetaObject *listClass)
{
    // "TQDTechnicHelperGUsHeatingDHW" becomes "TechnicHelperHeatingDHW". The result is part of the
    // document path built in oAddUnit, so renaming a list class also changes where its list is
    // stored.
    QString name = QString::fromLatin1(listClass->className());
    if (name.startsWith(QLatin1String("TQD")))
        name.remove(0, 3);
    return name.replace(QLatin1String("GUs"), QString());
}

} // namespace

// --- root ------------------------------------------------------------------------------------------------

TQDTechnicHelper::TQDTechnicHelper(QObject *owner) : TQDObject(owner) {}

void TQDTechnicHelper::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBATechnicHelper"));
    SetiImageIndex(5);
}

void TQDTechnicHelper::pDone()
{
    // The enumerations were created with this object as first argument, so they are released
    // before the base class tears the object down.
    m_enumerations.free();
    TQDObject::pDone();
}

void TQDTechnicHelper::OnLanguageSet()
{
    TQDObject::OnLanguageSet();
    // Without a language no enumerations are made, since their creation takes the language object.
    if (TKXLanguageObject *language = oGetLanguage())
        m_enumerations.pCreate<TQDTHInstallationType, TQDTHGeneratorType>(this, language);
}

void TQDTechnicHelper::OnFactorySet()
{
    TQDObject::OnFactorySet();
    // The start value, before stored values are read: the project gets its copy of the carrier, but making
    // or opening a building is no change of it.
    const QString guid = strDefaultEnergySource(ProjectEnergySources::of(this), m_eGeneratorType, false);
    // An empty GUID means the type has no default or no source was found; the current ID is kept
    // in that case.
    if (guid.isEmpty() || guid == m_aEnergySourceID)
        return;
    // The field is written directly because SetaEnergySourceID would call pChanged(). The
    // project's copy therefore has to be requested by hand below.
    m_aEnergySourceID = guid;
    if (ProjectEnergySources *project = ProjectEnergySources::of(this))
        project->oGetProjectEnergySource(guid);
}

TQDTHInstallationType *TQDTechnicHelper::oInstallationTypes() const
{
    // The object comes from m_enumerations, so OnLanguageSet must have run with a language first.
    // The current value is passed along on each call.
    return m_enumerations.oShow<TQDTHInstallationType>(m_eInstallationType);
}

TQDTHGeneratorType *TQDTechnicHelper::oGeneratorTypes() const
{
    return m_enumerations.oShow<TQDTHGeneratorType>(m_eGeneratorType);
}

void TQDTechnicHelper::SeteInstallationType(const qint16 &value) { pSetValue(m_eInstallationType, value); }

void TQDTechnicHelper::SeteGeneratorType(const qint16 &value)
{
    if (m_eGeneratorType == value)
        return;
    // The new type is stored first because pSetDefaultEnergySource reads it from the field. If the
    // default source differs from the current one, SetaEnergySourceID calls pChanged() too, so one
    // change of type can report twice.
    m_eGeneratorType = value;
    pSetDefaultEnergySource();
    pChanged();
}

void TQDTechnicHelper::SetaEnergySourceID(const QString &value)
{
    if (m_aEnergySourceID == value)
        return;
    m_aEnergySourceID = value;
    // The project's copy is requested before the change is reported. A root without a project
    // still stores the ID.
    if (ProjectEnergySources *project = ProjectEnergySources::of(this))
        project->oGetProjectEnergySource(value);
    pChanged();
}

int TQDTechnicHelper::iDefaultCategory(int generatorType, bool withType11)
{
    // The category returned for a type also occurs in categoriesForGeneratorType for that type, so
    // a default is among the offered categories; keep the two tables in step. Type 8 is the one
    // case where the default category, 6, is not the first one offered.
    switch (generatorType) {
    case 0:
    case 1:
    case 5:
        return 5;
    case 2:
        return 7;
    case 3:
        return 1;
    case 4:
    case 6:
    case 7:
    case 9:
        return 3;
    case 8:
    case 10:
        return 6;
    case 11:
        return withType11 ? 5 : -1;
    default:
        return -1;
    }
}

QList<int> TQDTechnicHelper::categoriesForGeneratorType(int generatorType)
{
    // The order matters, since pAppendSources queries the categories one after the other and the
    // list keeps that sequence. An unknown type gives an empty list and so offers nothing.
    switch (generatorType) {
    case 0:
    case 1:
    case 8:
    case 11:
        return {5, 6, 0, 7};
    case 2:
        return {7};
    case 3:
        return {1, 2};
    case 4:
        return {3, 6};
    case 5:
        return {5, 6, 1};
    case 6:
    case 9:
        return {3};
    case 7:
        return {3, 6};
    case 10:
        return {6};
    default:
        return {};
    }
}

TQDObject *TQDTechnicHelper::oZoneByGUID(const ProjectGuidIndex *index, const QString &guid)
{
    if (!index || guid.isEmpty())
        return nullptr;
    QList<TKXBusinessObject *> zones;
    index->pGetZones(zones, true);
    // The first zone with the GUID wins. The result is also null if that zone is not a TQDObject.
    for (TKXBusinessObject *zone : zones)
        if (zone->GetaGUID() == guid)
            return qobject_cast<TQDObject *>(zone);
    return nullptr;
}

void TQDTechnicHelper::pAppendSources(const ProjectEnergySources *sources, const QList<int> &categories,
                                      TKXEnergySources::EntryList *list, bool master)
{
    if (!sources || !list)
        return;
    // Entries are added behind those already in the list, which lets strDefaultEnergySource
    // collect master and project entries with two calls.
    for (int category : categories)
        sources->pGetEnergySources(*list, category, master, kCalculationKinds);
}

QString TQDTechnicHelper::strDefaultEnergySource(const ProjectEnergySources *sources, int generatorType, bool withType11)
{
    const int category = iDefaultCategory(generatorType, withType11);
    // The category is -1 for unknown types, and for type 11 unless withType11 is set.
    if (category < 0 || !sources)
        return QString();
    TKXEnergySources::EntryList list;
    pAppendSources(sources, {category}, &list, true);
    pAppendSources(sources, {category}, &list, false);
    // With master entries A and B and project entry C, type 8 drops A and takes B. A single entry
    // is kept, so the type still gets a default.
    if (generatorType == 8 && list.size() > 1)
        list.removeFirst();
    // Entries without a source object are passed over, so the result can come from a later entry.
    for (const TKXEnergySources::Entry &entry : list)
        if (entry.source)
            return entry.source->GetaGUID();
    return QString();
}

void TQDTechnicHelper::pSetDefaultEnergySource()
{
    // Type 11 has no default under this rule, so switching to it leaves the previous energy source
    // in place.
    const QString guid = strDefaultEnergySource(ProjectEnergySources::of(this), m_eGeneratorType, false);
    if (!guid.isEmpty())
        SetaEnergySourceID(guid);
}

TKXEnergySource *TQDTechnicHelper::oGetEnergySource() const
{
    ProjectEnergySources *project = ProjectEnergySources::of(this);
    return project && !m_aEnergySourceID.isEmpty() ? project->oGetEnergySource(m_aEnergySourceID) : nullptr;
}

void TQDTechnicHelper::pGetEnergySourcesForGeneratorType(int generatorType, TKXEnergySources::EntryList *list,
                                                         bool master) const
{
    pAppendSources(ProjectEnergySources::of(this), categoriesForGeneratorType(generatorType), list, master);
}

TKXBusinessObject *TQDTechnicHelper::oAddUnit(const QMetaObject *listClass, const QMetaObject *unitClass)
{
    if (!listClass || !unitClass)
        return nullptr;
    TKXBusinessObject *list = nullptr;
    // The class is compared exactly, so a list of a derived class does not count. The loop does
    // not stop at a match; with several lists of the class the last one is used.
    for (TKXDBObject *child : children())
        if (child->metaObject() == listClass)
            list = qobject_cast<TKXBusinessObject *>(child);
    if (!list) {
        TKXObjectFactory *factory = oGetFactory();
        const TQDVariant *variant = oGetVariant();
        // Outside a variant the list would have no place in the document.
        if (!factory || !variant)
            return nullptr;
        // For variant 1 and the combined units this gives
        // "Variants,Variant1,Building,TechnicHelper,TechnicHelperHeatingDHW".
        const QString path = QStringLiteral("Variants,Variant%1,Building,TechnicHelper,%2")
                                 .arg(variant->GetiID())
                                 .arg(listNode(listClass));
        list = qobject_cast<TKXBusinessObject *>(factory->oCreateObject(listClass, path, this));
        if (!list)
            return nullptr;
    }
    TKXBusinessObject *unit = list->oCreateChild(unitClass);
    // The selection is optional: without a context, or for a unit that is not a TQDObject, the
    // unit is still returned. The cast accepts null, so a failed creation passes through as null.
    if (auto *domainUnit = qobject_cast<TQDObject *>(unit))
        if (ProjectContext *context = ProjectContext::of(this))
            context->pSelectNavigationNode(domainUnit);
    return unit;
}

TKXBusinessObject *TQDTechnicHelper::pAddUnitFromDefaults()
{
    auto *unit = oAddUnit<TQDTechnicHelperGUsHeatingDHW, TQDTechnicHelperGUHeatingDHW>();
    if (!unit)
        return nullptr;
    // The energy source is set after the generator type, so the root's choice is the last value
    // written whatever the type's setter does to the source.
    unit->SeteInstallationType(m_eInstallationType);
    unit->SeteGeneratorType(m_eGeneratorType);
    unit->SetaEnergySourceID(m_aEnergySourceID);
    // oAddUnit has already selected the unit, but before its values were set; this selects it
    // again with the values in place.
    if (ProjectContext *context = ProjectContext::of(this))
        context->pSelectNavigationNode(unit);
    return unit;
}

void TQDTechnicHelper::OnAddUnitHeatingDHW() { oAddUnit<TQDTechnicHelperGUsHeatingDHW, TQDTechnicHelperGUHeatingDHW>(); }

void TQDTechnicHelper::OnAddUnitACS() { oAddUnit<TQDTechnicHelperGUsACS, TQDTechnicHelperGUACS>(); }

void TQDTechnicHelper::pFillPopupMenu(KXPopupMenu &menu)
{
    TQDObject::pFillPopupMenu(menu);
    // The handlers hold a QPointer instead of a plain this, because a click may come after the
    // root was destroyed.
    const QPointer<TQDTechnicHelper> self(this);
    pAddPopupItem(QStringLiteral("AddUnitHeatingDHW"), QStringLiteral("Neue Anlagentechnik Heizung/Warmwasser"),
                  QString(), menu, [self] {
                      if (self)
                          self->OnAddUnitHeatingDHW();
                  });
    pAddPopupItem(QStringLiteral("AddUnitACS"), QStringLiteral("Neue Anlagentechnik Lüftung"), QString(), menu,
                  [self] {
                      if (self)
                          self->OnAddUnitACS();
                  });
}

void TQDTechnicHelper::pSetDefaultName()
{
    if (TKXLanguageObject *language = oGetLanguage())
        SetaName(language->strGetConstant(QStringLiteral("TQDTechnicHelper")));
}

// --- import ------------------------------------------------------------------------------------------------

void TQDTechnicHelper::pImportGenerationUnits(const QList<NameValueList> &records)
{
    NameValueList list;
    // Each record becomes a line named "Unit" that carries a list, the form the other overload
    // reads. That overload checks only for the list and ignores the name.
    for (const NameValueList &record : records)
        list.appendList(QStringLiteral("Unit"), record);
    pImportGenerationUnits(list);
}

void TQDTechnicHelper::pImportGenerationUnits(const NameValueList &records)
{
    TKXBusinessObject *zone = nullptr;
    if (ProjectGuidIndex *index = ProjectGuidIndex::of(this)) {
        QList<TKXBusinessObject *> zones;
        index->pGetZones(zones, true);
        // value(0) gives null for a building without zones; the units are then imported without a
        // zone GUID.
        zone = zones.value(0);
    }
    // The installations share the demand equally: an entry without a record makes none and takes no share.
    int made = 0;
    for (const NameValueList::Line &line : records.lines())
        if (line.list)
            ++made;
    // The check also prevents a division by zero when no line carries a record.
    if (made > 0) {
        // Five lines of which one has no record give four installations with a share of 25 each.
        // The count has to be complete before the first import, hence two passes.
        const TKXCurrency share(100.0 / made);
        for (const NameValueList::Line &line : records.lines())
            if (line.list)
                pImportRecord(*line.list, zone, share);
    }
    // Reached even when there was nothing to import, but not when pImportRecord throws; in that
    // case the remaining records are not imported either.
    pSave();
}

TKXBusinessObject *TQDTechnicHelper::pImportRecord(const NameValueList &record, TKXBusinessObject *zone,
                                                   TKXCurrency share)
{
    auto *unit = oAddUnit<TQDTechnicHelperGUsHeatingDHW, TQDTechnicHelperGUHeatingDHW>();
    if (!unit)
        return nullptr;
    // The flag covers all the setters below. Each way out after this point must reset it and save
    // the unit, which is why the catch block repeats both steps.
    unit->SetbLoading(true);
    try {
        unit->SeteInstallationType(enumerationValue<TQDTHInstallationType>(record, "TechnicType", 0));
        unit->SeteHeatingEmissionControl(enumerationValue<TQDControlTypeRadiator>(record, "ControlType", 2));
        unit->SeteOperationMode(enumerationValue<TQDOperationMode>(record, "ControlType", 0));
        unit->SeteGeneratorType(enumerationValue<TQDTHGeneratorType>(record, "GeneratorType", 0));

        qint64 energySource = 0;
        // There are four outcomes: no whole number clears the source, -1 reports an event and
        // takes the default, a known number takes the matching project source, and a number
        // without a match leaves the unit's source as it is.
        if (!NameValueCodec::bParseInteger(record.value(QStringLiteral("EnergySource")), energySource)) {
            unit->SetaEnergySourceID(QString());
        } else if (energySource == -1) {
            const QString text = QStringLiteral("Beim Erzeuger %1 konnte kein Energieträger zugeordnet werden. "
                                                "Es wird der Standardenergieträger verwendet!")
                                     .arg(unit->GetaName());
            pAddEvent(2, text, text, QString(), unit);
            // The default depends on the generator type, so that type must have been set before
            // this point.
            unit->SetaEnergySourceID(unit->strGetDefaultEnergySource(unit->GeteGeneratorType()));
        } else if (ProjectEnergySources *project = ProjectEnergySources::of(this)) {
            const QString ident = kernelIdentOf(energySource);
            if (TKXEnergySource *source = ident.isEmpty() ? nullptr : project->oGetEnergySourceByKernelID(ident))
                unit->SetaEnergySourceID(source->GetaGUID());
        }

        unit->SetaManufactorer(record.value(QStringLiteral("Manufactorer")));
        unit->SetaBoilerType(record.value(QStringLiteral("Type")));
        unit->SetaAppartment(record.value(QStringLiteral("Flat")));
        unit->SetnQdotNTill(decimalOrZero(record, "QdotNTill"));
        unit->SetnQdotNFrom(decimalOrZero(record, "QdotNFrom"));
        qint64 age = 0;
        // Only 0 to 65535 is accepted; a missing, negative or larger age, such as 70000, is stored
        // as 0.
        if (!NameValueCodec::bParseInteger(record.value(QStringLiteral("Age")), age) || age < 0 || age > 65535)
            age = 0;
        unit->SetiAge(qint32(age));
        unit->SetnQ_a(decimalOrZero(record, "Q_a"));

        TKXCurrency volume;
        // A missing, unreadable, zero or negative volume means there is no storage, and the volume
        // is then not set.
        if (decimalValue(record, "StorageVolume", volume) && volume > TKXCurrency()) {
            unit->SetbStorageAvailable(true);
            unit->SetnSorageVolume(volume);
        } else {
            unit->SetbStorageAvailable(false);
        }

        // Heating and hot water get the same share, so the shares of all imported units add up to
        // about 100, apart from rounding.
        unit->SetnEmissionFactorHeating(share);
        unit->SetnEmissionFactorDHW(share);
        if (zone)
            unit->SetaZoneGUID(zone->GetaGUID());
    } catch (...) {
        // The installation keeps what was set so far; the error goes on to the caller.
        unit->SetbLoading(false);
        unit->pSave();
        throw;
    }
    unit->SetbLoading(false);
    unit->pSave();
    return unit;
}

// --- unit lists ---------------------------------------------------------------------------------------------

TQDTechnicHelperGUsBasic::TQDTechnicHelperGUsBasic(QObject *owner) : TQDBuildingPart(owner) {}

void TQDTechnicHelperGUsBasic::pInit()
{
    TQDBuildingPart::pInit();
    SetiImageIndex(0);
}

void TQDTechnicHelperGUsBasic::OnAddChild(QObject *sender)
{
    TQDBuildingPart::OnAddChild(sender);
    // Unlike oAddUnit, this creates the unit directly in the existing list and does not itself
    // select it in the navigation. The base has no unit class and adds none.
    if (const QMetaObject *unitClass = oUnitClass())
        oCreateChild(unitClass);
}

void TQDTechnicHelperGUsBasic::pFillPopupMenu(KXPopupMenu &menu)
{
    TQDBuildingPart::pFillPopupMenu(menu);
    const QPointer<TQDTechnicHelperGUsBasic> self(this);
    // The class name makes the item name distinct for each kind of list, for example
    // "AddUnitTQDTechnicHelperGUsDHW".
    pAddPopupItem(QStringLiteral("AddUnit") + QString::fromLatin1(metaObject()->className()),
                  QStringLiteral("Neue Erzeugereinheit"), QString(), menu, [self] {
                      if (self)
                          self->OnAddChild(self.data());
                  });
}

void TQDTechnicHelperGUsBasic::pSetDefaultName()
{
    TQDBuildingPart::pSetDefaultName();
    // The runtime class name is the key, so each derived list gets its own caption from this one
    // method.
    if (TKXLanguageObject *language = oGetLanguage())
        SetaName(language->strGetConstant(QString::fromLatin1(metaObject()->className())));
}

TQDTechnicHelperGUsHeatingDHW::TQDTechnicHelperGUsHeatingDHW(QObject *owner) : TQDTechnicHelperGUsBasic(owner) {}
// OnAddChild creates this class, and it must stay the same as the unit class paired with this list
// in the oAddUnit calls above. The meta-object is static, so the caller never owns it.
const QMetaObject *TQDTechnicHelperGUsHeatingDHW::oUnitClass() const { return &TQDTechnicHelperGUHeatingDHW::staticMetaObject; }

TQDTechnicHelperGUsHeating::TQDTechnicHelperGUsHeating(QObject *owner) : TQDTechnicHelperGUsBasic(owner) {}
const QMetaObject *TQDTechnicHelperGUsHeating::oUnitClass() const { return &TQDTechnicHelperGUHeating::staticMetaObject; }

TQDTechnicHelperGUsDHW::TQDTechnicHelperGUsDHW(QObject *owner) : TQDTechnicHelperGUsBasic(owner) {}
const QMetaObject *TQDTechnicHelperGUsDHW::oUnitClass() const { return &TQDTechnicHelperGUDHW::staticMetaObject; }

TQDTechnicHelperGUsCooling::TQDTechnicHelperGUsCooling(QObject *owner) : TQDTechnicHelperGUsBasic(owner) {}
const QMetaObject *TQDTechnicHelperGUsCooling::oUnitClass() const { return &TQDTechnicHelperGUCooling::staticMetaObject; }

TQDTechnicHelperGUsACS::TQDTechnicHelperGUsACS(QObject *owner) : TQDTechnicHelperGUsBasic(owner) {}
// OnAddUnitACS pairs the same list and unit classes, so both menus add the same kind of unit.
const QMetaObject *TQDTechnicHelperGUsACS::oUnitClass() const { return &TQDTechnicHelperGUACS::staticMetaObject; }

#include "moc_TQDTechnicHelper.cpp"
