#include "TQDGenerationUnit.h"
#include "TQDBuildingContainer.h"

#include <QDate>

#include <algorithm>

#include "ClassRegistry.h"
#include "KernelCounterpart.h"
#include "ModelClassNames.h"
#include "ProjectContext.h"
#include "StandardProfileSource.h"
#include "ProjectEnergySources.h"
#include "ProjectGuidIndex.h"
#include "SummaryFormat.h"
#include "TKXBAObject.h"
#include "TKXObjectFactory.h"
#include "TQDBuilding.h"
#include "TQDCircuit.h"
#include "TQDCircuitEmission.h"
#include "TQDGenerator.h"
#include "TQDGeneratorParameters.h"
#include "TQDStorage.h"
#include "TQDVariant.h"
#include "TQDVentilation.h"
#include "TQDZone.h"
#include "TQDKernelProfile.h"
#include "enums/KXEnumClassesCircuit.h"
#include "enums/KXEnumClassesGeneration.h"
#include "enums/KXEnumClassesLighting.h"

namespace {

// The node of a unit list below the generation units.
const char *listNode(const char *listClass)
{
    static const struct
    {
        const char *listClass;
        const char *node;
    } kNodes[] = {{"TQDGUsHeating", "Heating"},
                  {"TQDGUsDHW", "DomesticHotWater"},
                  {"TQDGUsCooling", "Cooling"},
                  {"TQDGUsACS", "ACS"}};
    for (const auto &row : kNodes)
        if (qstrcmp(row.listClass, listClass) == 0)
            return row.node;
    return nullptr;
}

} // namespace

// --- the generation units ---------------------------------------------------------------------------------

void TQDGenerationUnits::pInit()
{
    TQDBuildingPart::pInit();
    SetAdapterClass(QStringLiteral("TBATechn50GeneratorUnits"));
    SetiImageIndex(0);
}

namespace {

// The container's menu: one entry per kind of unit.
const struct
{
    const char *name;
    const char *caption;
    const char *listClass;
    const char *unitClass;
} kAddUnitItems[] = {{"AddUnitHeating", "Neue Erzeugereinheit Heizung", "TQDGUsHeating", "TQDGUHeating"},
                     {"AddUnitDHW", "Neue Erzeugereinheit Trinkwarmwasser", "TQDGUsDHW", "TQDGUDHW"},
                     {"AddUnitCooling", "Neue Erzeugereinheit Kälte", "TQDGUsCooling", "TQDGUCooling"},
                     {"AddUnitACS", "Neue Erzeugereinheit RLT", "TQDGUsACS", "TQDGUACS"}};

} // namespace

QString TQDGenerationUnits::strAddUnitCaption(const char *unitClass)
{
    for (const auto &item : kAddUnitItems)
        if (unitClass && qstrcmp(item.unitClass, unitClass) == 0)
            return QString::fromUtf8(item.caption);
    return {};
}

void TQDGenerationUnits::pFillPopupMenu(KXPopupMenu &menu)
{
    TQDBuildingPart::pFillPopupMenu(menu);
    for (const auto &item : kAddUnitItems)
        pAddPopupItem(QString::fromLatin1(item.name), QString::fromUtf8(item.caption), QString(), menu,
                      [this, item] { oAddUnit(item.listClass, item.unitClass); });
}

TKXBusinessObject *TQDGenerationUnits::oAddUnit(const char *listClass, const char *unitClass)
{
    const QMetaObject *listMeta = ClassRegistry::instance().find(QString::fromLatin1(listClass));
    const QMetaObject *unitMeta = ClassRegistry::instance().find(QString::fromLatin1(unitClass));
    const char *node = listNode(listClass);
    if (!listMeta || !unitMeta || !node)
        return nullptr;
    auto *list = qobject_cast<TKXBusinessObject *>(oGetChildOfClass(listMeta, true));
    if (!list) {
        TKXObjectFactory *factory = oGetFactory();
        if (!factory)
            return nullptr;
        const TQDVariant *variant = oGetVariant();
        const QString path = QStringLiteral("Variants,Variant%1,Building,Technics,GenerationUnits,%2")
                                 .arg(variant ? variant->GetiID() : 0)
                                 .arg(QString::fromLatin1(node));
        list = qobject_cast<TKXBusinessObject *>(factory->oCreateObject(listMeta, path, this));
        if (!list)
            return nullptr;
    }
    auto *unit = list->oCreateChild(unitMeta);
    if (auto *basic = qobject_cast<TQDBasicGU *>(unit))
        basic->pStartAsNew();
    return unit;
}

// --- unit lists -------------------------------------------------------------------------------------------

void TQDBasicGUs::pInit()
{
    TQDBuildingPart::pInit();
    SetAdapterClass(QStringLiteral("TBAGener60CircuitGUMatrix"));
    SetiImageIndex(0);
}

void TQDBasicGUs::pFillPopupMenu(KXPopupMenu &menu)
{
    TQDBuildingPart::pFillPopupMenu(menu);
    pAddPopupItem(QStringLiteral("AddUnit") + QString::fromLatin1(metaObject()->className()),
                  QStringLiteral("Neue Erzeugereinheit"), QString(), menu, [this] { OnAddChild(this); });
}

void TQDBasicGUs::OnAddChild(QObject *sender)
{
    TQDBuildingPart::OnAddChild(sender);
    if (const char *name = unitClass())
        if (const QMetaObject *meta = ClassRegistry::instance().find(QString::fromLatin1(name)))
            if (auto *unit = qobject_cast<TQDBasicGU *>(oCreateChild(meta)))
                unit->pStartAsNew();
}

void TQDBasicGUs::pSetDefaultName()
{
    TQDBuildingPart::pSetDefaultName();
    if (TKXLanguageObject *language = oGetLanguage()) {
        const QString caption = language->strGetConstant(QString::fromLatin1(metaObject()->className()));
        if (!caption.isEmpty())
            pStoreName(caption);
    }
}

void TQDBasicGUs::pCheckInput(bool &ok)
{
    TQDBuildingPart::pCheckInput(ok);
    const SimplifiedRule rule = simplifiedRule();
    if (rule.fromUnits == 0 || !bIsSimplifiedProcedure() || iChildCount() < rule.fromUnits)
        return;
    ok = false;
    pAddEvent(2, QString::fromUtf8(rule.header), QString::fromUtf8(rule.message), QString(), this);
}

TQDBasicGUs::SimplifiedRule TQDGUsHeating::simplifiedRule() const
{
    static const char *const kText =
        "Im vereinfachten Verfahren kann nur eine Erzeugungseinheit für Heizung berechnet werden!";
    return {2, kText, kText};
}

TQDBasicGUs::SimplifiedRule TQDGUsDHW::simplifiedRule() const
{
    static const char *const kText =
        "Im vereinfachten Verfahren kann nur eine Erzeugungseinheit für Warmwasser berechnet werden!";
    return {2, kText, kText};
}

TQDBasicGUs::SimplifiedRule TQDGUsCooling::simplifiedRule() const
{
    return {1, "Im vereinfachten Verfahren kann keine Kühlung berechnet werden.",
            "Wenn in der gewählten Nutzung eine Kühlung möglich ist, diese bitte bei den Eingabedaten zum "
            "vereinfachten Verfahren angeben. Die Anrechnung erfolgt über einen Zuschlag zur Primärenergie!"};
}

TQDBasicGUs::SimplifiedRule TQDGUsACS::simplifiedRule() const
{
    static const char *const kText = "Im vereinfachten Verfahren kann nur eine RLT Einheit berechnet werden!";
    return {2, kText, kText};
}

// --- the unit ---------------------------------------------------------------------------------------------

void TQDBasicGU::pInit()
{
    TQDBuildingPart::pInit();
    SetiImageIndex(1);
    m_bAdoptBuildingGeometry = true;
}

void TQDBasicGU::pDone()
{
    m_enumerations.pFree();
    TQDBuildingPart::pDone();
}

void TQDBasicGU::OnLanguageSet()
{
    TQDBuildingPart::OnLanguageSet();
    m_enumerations.pCreate<TQDMultiGeneratorPrinciple>(this, oGetLanguage());
}

TKXBusinessObject *TQDBasicGU::oCreateChildNamed(const char *className)
{
    if (TKXDBObject *existing = oGetChildList(className))
        return qobject_cast<TKXBusinessObject *>(existing);
    const QMetaObject *meta = ClassRegistry::instance().find(QString::fromLatin1(className));
    return meta ? oCreateChild(meta) : nullptr;
}

void TQDBasicGU::OnFactorySet()
{
    TQDBuildingPart::OnFactorySet();
    // The lists are there before a unit read from the project receives its stored children. Distributions
    // come with their classes.
    for (const char *name : {"TQDGenerators", "TQDStorages", "TQDCircuitDistributions", "TQDLinkedCircuits"})
        oCreateChildNamed(name);
}

TKXDBObject *TQDBasicGU::oGetChildList(const char *className) const
{
    for (TKXDBObject *child : children())
        if (child && ModelClassNames::bIsExactly(child, className))
            return child;
    return nullptr;
}

TQDGenerators *TQDBasicGU::oGetGenerators() const
{
    return qobject_cast<TQDGenerators *>(oGetChildList("TQDGenerators"));
}

TQDBuilding *TQDBasicGU::oCurrentBuilding() const
{
    ProjectContext *context = ProjectContext::of(this);
    return context ? context->oGetCurrentBuilding() : nullptr;
}

void TQDBasicGU::pAdoptGeometry() const
{
    if (!m_bAdoptBuildingGeometry)
        return;
    TQDBuilding *building = oCurrentBuilding();
    if (!building)
        return;
    m_nL = building->GetnL();
    m_nB = building->GetnB();
    m_nh_G = building->Getnh_g();
    m_in_G = qint16(building->Getin_G());
}

TKXCurrency TQDBasicGU::GetnL() const { pAdoptGeometry(); return m_nL; }
TKXCurrency TQDBasicGU::GetnB() const { pAdoptGeometry(); return m_nB; }
TKXCurrency TQDBasicGU::Getnh_G() const { pAdoptGeometry(); return m_nh_G; }
qint16 TQDBasicGU::Getin_G() const { pAdoptGeometry(); return m_in_G; }

void TQDBasicGU::SetnL(TKXCurrency value)
{
    if (GetnL() != value)
        pSetValue(m_nL, value);
}

void TQDBasicGU::SetnB(TKXCurrency value)
{
    if (GetnB() != value)
        pSetValue(m_nB, value);
}

void TQDBasicGU::Setnh_G(TKXCurrency value)
{
    if (Getnh_G() != value)
        pSetValue(m_nh_G, value);
}

void TQDBasicGU::Setin_G(qint16 value)
{
    if (Getin_G() != value)
        pSetValue(m_in_G, value);
}

qint32 TQDBasicGU::GetiLinkedCircuit() const
{
    const TKXDBObject *list = oGetChildList("TQDLinkedCircuits");
    return list ? list->iChildCount() : 0;
}

void TQDBasicGU::SeteMultiGeneratorPrinciple(const KXEnums::QDMultiGeneratorPrinciple &value)
{
    if (m_eMultiGeneratorPrinciple == value)
        return;
    m_eMultiGeneratorPrinciple = value;
    pChanged();
    if (TQDGenerators *generators = oGetGenerators())
        for (TKXDBObject *child : generators->children())
            if (auto *generator = qobject_cast<TQDObject *>(child))
                generator->pTransferToKernel(0);
}

QString TQDBasicGU::strGetMultiGeneratorPrincipleText() const
{
    return m_enumerations.strText<TQDMultiGeneratorPrinciple>(int(m_eMultiGeneratorPrinciple));
}

void TQDBasicGU::pFillPopupMenu(KXPopupMenu &menu)
{
    TQDBuildingPart::pFillPopupMenu(menu);
    if (auto *list = qobject_cast<TQDBasicGUs *>(oGetParentOfType(&TQDBasicGUs::staticMetaObject))) {
        pAddPopupItem(QStringLiteral("mnItemAddGU"), QStringLiteral("Neue Erzeugereinheit"), QString(), menu,
                      [list] { list->OnAddChild(list); });
        pAddPopupItem(QStringLiteral("mnItem_GU"), QStringLiteral("-"), QString(), menu, nullptr);
    }
    pAddPopupItem(QStringLiteral("mnItemDeleteGU"), QStringLiteral("Erzeugereinheit löschen"), QString(), menu,
                  [this] { OnDelete(this); });
}

bool TQDBasicGU::bConfirmDelete(bool &confirmed)
{
    const bool result = TQDBuildingPart::bConfirmDelete(confirmed);
    if (!confirmed)
        return result;
    if (ProjectGuidIndex *index = ProjectGuidIndex::of(this)) {
        // The registry's removal lets the building drop the circuits' links to the unit.
        index->pUnregisterGU(this);
    } else if (TQDBuilding *building = oGetBuilding()) {
        building->pUnregisterGUID(TQDBuildingContainer::GuidKind::GenerationUnit, GetaGUID());
        building->pRemoveUnitFromCircuits(this);
    }
    return result;
}

void TQDBasicGU::pDeleteConfirmed(QObject *sender, bool &deleted)
{
    TQDBuildingPart::pDeleteConfirmed(sender, deleted);
    // Only a deletion the user confirmed takes the circuit links away on both sides.
    if (!deleted)
        return;
    TKXDBObject *list = oGetChildList("TQDLinkedCircuits");
    if (!list)
        return;
    const auto entries = list->children();
    for (TKXDBObject *child : entries) {
        auto *entry = qobject_cast<TKXLinkedObject *>(child);
        if (!entry)
            continue;
        if (auto *circuit = qobject_cast<TQDBasicCircuit *>(oGetCircuitByGUID(entry->GetaLinkedGuid())))
            circuit->pRemoveUnitLink(this);
        list->pRemoveChild(entry);
    }
}

void TQDBasicGU::pRemoveCircuitLink(TKXBusinessObject *circuit)
{
    auto *list = qobject_cast<TKXLinkedObjects *>(oGetChildList("TQDLinkedCircuits"));
    if (!circuit || !list)
        return;
    TKXLinkedObject *entry = list->oFindLinkTo(circuit);
    if (!entry)
        return;
    list->pRemoveChild(entry);
    // Out of the document as well, or the reopened unit would name the circuit again.
    entry->pDelete();
    if (oGetKernelObject())
        oGetKernelObject()->pTransferData();
}

void TQDBasicGU::pResolveLinks()
{
    TQDBuildingPart::pResolveLinks();
    if (oGetKernelObject())
        oGetKernelObject()->pTransferData();
}

QString TQDBasicGU::strGetSummary() const
{
    QString text;
    if (TQDGenerators *generators = oGetGenerators()) {
        if (generators->bHasMultiBoilerMember())
            text += QStringLiteral(" Mehrkesselanlage ") + strGetMultiGeneratorPrincipleText() + QLatin1Char(' ');
        for (TKXDBObject *child : generators->children())
            if (auto *generator = qobject_cast<TQDGenerator *>(child))
                text += generator->strGetSummary();
    }
    if (const TKXDBObject *storages = oGetChildList("TQDStorages")) {
        TKXCurrency sum;
        for (TKXDBObject *child : storages->children())
            if (auto *storage = qobject_cast<TQDStorage *>(child); storage && bIsExactlyA<TQDStorage>(storage))
                sum += storage->GetnV_s();
        if (storages->bHasChildren())
            text += QStringLiteral(" Speicher ") + SummaryFormat::strOneDecimal(sum) + QStringLiteral(" l");
    }
    return text;
}

// --- heat units -------------------------------------------------------------------------------------------

int TQDGUHeat::iCountGenerators(std::initializer_list<int> types) const
{
    int count = 0;
    if (TQDGenerators *generators = oGetGenerators())
        for (TKXDBObject *child : generators->children())
            if (auto *generator = qobject_cast<TQDGeneratorHeat *>(child))
                if (std::find(types.begin(), types.end(), int(generator->GeteGenerationType())) != types.end())
                    ++count;
    return count;
}

bool TQDGUHeat::bIsMultiBoilerPlant() const
{
    TQDGenerators *generators = oGetGenerators();
    return generators && generators->iChildCount() > 1 && iCountGenerators({0, 12}) > 1;
}

bool TQDGUHeat::bHasSeveralCombinedBoilers() const
{
    TQDGenerators *generators = oGetGenerators();
    return generators && generators->iChildCount() > 1 && iCountGenerators({12}) > 1;
}

void TQDGUHeat::pCheckInput(bool &ok)
{
    TQDBasicGU::pCheckInput(ok);
    if (bHasSeveralCombinedBoilers()) {
        ok = false;
        pAddEvent(2, QStringLiteral("Kombinierte Mehrkesselanlagen können nicht berechnet werden!"),
                  QStringLiteral("Aufgrund einer Definitionslücke in der DIN V 18599:02-2007 ist es derzeit nicht "
                                 "möglich kombinierte Mehrkesselanlagen zu berechnen!"),
                  QString(), this);
    }
    TQDGenerators *generators = oGetGenerators();
    if (!generators)
        return;
    QList<TQDGeneratorHeat *> list;
    for (TKXDBObject *child : generators->children())
        if (auto *generator = qobject_cast<TQDGeneratorHeat *>(child))
            list.append(generator);
    if (generators->iChildCount() == 1) {
        TQDGeneratorHeat *generator = list.value(0);
        if (!generator)
            return;
        const int type = int(generator->GeteGenerationType());
        auto *chp = qobject_cast<TQDCombinedHeatPowerGeneration *>(generator->oGetChild(0));
        if ((type == 6 || (type == 16 && bIsExactlyA<TQDGUHeating>(this))) && chp
            && chp->GetnBeta() < TKXCurrency(1.0)) {
            ok = false;
            pAddEvent(2, QStringLiteral("Heizungswärmebedarf wird nicht vollständig gedeckt!"),
                      QStringLiteral("Bei der KWK %1 ist ein Belastungsgrad kleiner als 1 angegeben, d.h. die KWK "
                                     "deckt nicht den gesamten Bedarf der anfällt. Bitte entweder einen weitern  "
                                     "Erzeuger erfassen oder den Belastungsgrad auf 1 setzen!")
                          .arg(generator->GetaName()),
                      QString(), this);
        }
        return;
    }
    QList<TQDGeneratorHeat *> heatPumps;
    for (TQDGeneratorHeat *generator : list)
        if (const int type = int(generator->GeteGenerationType()); type == 5 || type == 15)
            heatPumps.append(generator);
    if (heatPumps.size() > 1) {
        ok = false;
        pAddEvent(2, QStringLiteral("Innerhalb einer Einheit ist nur eine Wärmepumpe erlaubt!"),
                  QStringLiteral("Sie können innerhalb einer Erzeugungseinheit (%1) nur eine Wärmepumpe berechnen. "
                                 "Wenn Sie mehrere Wärmepumpen berechnen wollen, müssen Sie diese in "
                                 "unterschiedlichen Erzeugungseinheiten erfassen!")
                      .arg(GetaName()),
                  QString(), this);
    }
    if (heatPumps.isEmpty() || generators->iChildCount() <= 1)
        return;
    TQDGeneratorHeat *last = heatPumps.last();
    auto *parameters = qobject_cast<TQDGeneratorTypeHeatPump *>(last->oGetChild(0));
    if (!parameters)
        return;
    const bool bivalent = parameters->GetIsOnlyDHWGU() ? parameters->GetbBivalentOperationDHW()
                                                       : parameters->GetbBivalentOperationHeating();
    if (!bivalent) {
        ok = false;
        pAddEvent(2, QStringLiteral("Bei der Wärmepumpe den bivalenten Betrieb aktivieren!"),
                  QStringLiteral("Sie müssen bei der Wärmepumpe %1 den bivalenten Betrieb aktivieren (bei den "
                                 "Kennwerten) wenn Sie neben der Wärmepumpe noch weitere Erzeuger in der Einheit "
                                 "erfassen!")
                      .arg(last->GetaName()),
                  QString(), this);
    }
}

void TQDGUHeating::pInit()
{
    TQDGUHeat::pInit();
    SetAdapterClass(QStringLiteral("TBAGener61HeatingGU"));
}

void TQDGUDHW::pInit()
{
    TQDGUHeat::pInit();
    SetAdapterClass(QStringLiteral("TBAGener61HeatingGU"));
}

void TQDGUDHW::pListHeatingUnits(QList<TKXBusinessObject *> &list) const
{
    if (const ProjectGuidIndex *index = ProjectGuidIndex::of(this))
        index->pGetCombinedHeatingGenerators(list);
}

int TQDGUDHW::iUnregisterCombinedGenerator(TKXBusinessObject *generator) const
{
    ProjectGuidIndex *index = ProjectGuidIndex::of(this);
    return index ? index->iUnregisterCombinedGenerator(generator) : -1;
}

// --- cooling unit -----------------------------------------------------------------------------------------

void TQDGUCooling::pInit()
{
    TQDBasicGU::pInit();
    SetAdapterClass(QStringLiteral("TBAGener61CoolingGU"));
}

void TQDGUCooling::OnLanguageSet()
{
    TQDBasicGU::OnLanguageSet();
    m_enumerations.pCreate<TQDCoolingSystem, TQDCompressionChiller>(this, oGetLanguage());
    m_eCoolingSystem = KXEnums::QDCoolingSystem(0);
}

void TQDGUCooling::OnFactorySet()
{
    TQDBasicGU::OnFactorySet();
    static const struct
    {
        const char *list;
        const char *adapter;
    } kPumps[] = {{"TQDCircuitPumpsPrimaryCircuit", "TBACircu51CircuitPumpPrimaryCircuit"},
                  {"TQDCircuitPumpsReCooling", "TBACircu51CircuitPumpReCooling"}};
    for (const auto &row : kPumps) {
        TKXBusinessObject *list = oCreateChildNamed(row.list);
        if (!list)
            continue;
        const QString adapter = QString::fromLatin1(row.adapter);
        list->SetAdapterClass(adapter);
        if (TKXObjectFactory *factory = oGetFactory())
            if (TKXBAObject *page = factory->oGetAdapter(adapter))
                list->pSetAdapter(page);
    }
}

// The chiller stores the supply as its outlet too, so a project read again (by this build or an older one) finds
// one value in both places: a chiller's outlet left behind at an older value would otherwise win over the unit's
// when the two are joined on reading (TQDGeneratorCooling::pJoinStoredOutlet). A value read is joined there.
void TQDGUCooling::SetnTheta_VA(const TKXCurrency &value)
{
    if (m_nTheta_VA == value)
        return;
    pSetValue(m_nTheta_VA, value);
    const ProjectContext *context = oGetProjectContext();
    if (bReading() || bLoading() || (context && context->bBuildingTree()))
        return;
    if (const TQDGenerators *generators = oGetGenerators())
        for (TKXDBObject *child : generators->children())
            if (auto *chiller = qobject_cast<TQDGeneratorCooling *>(child))
                chiller->pTakeUnitSupply();
}

void TQDGUCooling::pSetPrimarySupply(TKXCurrency supply)
{
    const double spread = (m_nTheta_RA - m_nTheta_VA).toDouble();
    SetnTheta_VA(supply);
    SetnTheta_RA(TKXCurrency(supply.toDouble() + (spread > 0 ? spread : 6.0)));
}

// A cold-water circuit for air-handling coils that names no temperature carries the coils' standard water
// (the kernel counts it so).
void TQDGUCooling::pFollowCircuits()
{
    const TQDBuildingContainer *building = oGetBuildingContainer();
    // A direct evaporator has no primary circuit whose water could follow.
    if (!building || !bHasPrimaryCircuit())
        return;
    double supply = 0, back = 0;
    for (TQDObject *object : building->objectsOf(TQDBuildingContainer::GuidKind::Circuit)) {
        const auto *circuit = qobject_cast<const TQDBasicCircuit *>(object);
        const bool coils = qobject_cast<const TQDCircuitColdWaterAC *>(object) != nullptr;
        if (!circuit || !(coils || qobject_cast<const TQDCircuitCold *>(object)) || !circuit->bIsLinkedToUnit(this))
            continue;
        double s = circuit->GetnTheta_VA().toDouble(), r = circuit->GetnTheta_RA().toDouble();
        if (s <= 0 && coils)
            TQDBasicCircuit::bColdWaterOfKind(this, StandardProfileSource::kColdWaterCoil, s, r);
        if (s > 0 && (supply <= 0 || s < supply)) {
            supply = s;
            back = r > s ? r : s + 6.0;
        }
    }
    if (supply <= 0)
        return;
    SetnTheta_VA(TKXCurrency(supply));
    SetnTheta_RA(TKXCurrency(back));
}

// The chiller's outlet and the unit's primary circuit become one value whichever of the two was read first.
void TQDGUCooling::pAfterRead()
{
    if (const TQDGenerators *generators = oGetGenerators())
        for (TKXDBObject *child : generators->children())
            if (auto *chiller = qobject_cast<TQDGeneratorCooling *>(child))
                chiller->pJoinStoredOutlet();
    TQDBasicGU::pAfterRead();
}

bool TQDGUCooling::bAllowsChillerKind1() const
{
    return int(m_eCoolingSystem) != 1 && int(m_eCompressionChiller) == 0;
}

TKXEnumObject *TQDGUCooling::oGetCompressionChiller() const
{
    return m_enumerations.oShow<TQDCompressionChiller>(int(m_eCompressionChiller));
}

void TQDGUCooling::pCheckInput(bool &ok)
{
    TQDBasicGU::pCheckInput(ok);
    if (int(m_eCoolingSystem) != 1)
        return;
    const TKXDBObject *primary = oGetChildList("TQDCircuitPumpsPrimaryCircuit");
    if (primary && primary->bHasChildren()) {
        ok = false;
        pAddEvent(2, QStringLiteral("Primärkreis in Direktverdampfer definiert!"),
                  QStringLiteral("In der Kälteerzeugungseinheit %1 gibt es einen Primärkreis, die Einheit ist aber "
                                 "als Direktverdampfer definiert! Löschen Sie bitte die Primärkreispumpe oder "
                                 "parametrieren Sie die Erzeugungseinheit um!")
                      .arg(GetaName()),
                  QString(), this);
    }
    const TKXDBObject *reCooling = oGetChildList("TQDCircuitPumpsReCooling");
    if (reCooling && reCooling->bHasChildren()) {
        ok = false;
        pAddEvent(2, QStringLiteral("Rückkühlkreis in Direktverdampfer definiert!"),
                  QStringLiteral("In der Kälteerzeugungseinheit %1 gibt es einen Rückkühlkreis, die Einheit ist "
                                 "aber als Direktverdampfer definiert! Löschen Sie bitte die Rückkühlkreis oder "
                                 "parametrieren Sie die Erzeugungseinheit um!")
                      .arg(GetaName()),
                  QString(), this);
    }
}

QString TQDGUCooling::strGetSummary() const
{
    return m_enumerations.strText<TQDCoolingSystem>(int(m_eCoolingSystem)) + QStringLiteral(", ")
           + m_enumerations.strText<TQDCompressionChiller>(int(m_eCompressionChiller)) + QStringLiteral(", ")
           + TQDBasicGU::strGetSummary();
}

// --- generator list ---------------------------------------------------------------------------------------

void TQDGenerators::pInit()
{
    TQDBuildingPart::pInit();
    SetiImageIndex(0);
}

void TQDGenerators::OnAddChild(QObject *sender)
{
    TQDBuildingPart::OnAddChild(sender);
    TKXDBObject *unit = oParent();
    if (!unit)
        return;
    if (bIsExactlyA<TQDGUHeating>(unit) || bIsExactlyA<TQDGUDHW>(unit)) {
        // A new boiler joins a plant behind the others instead of taking the second place.
        if (auto *generator = oCreateChild<TQDGeneratorHeat>()) {
            generator->SetiMultiGeneratorSequence(-1);
            // A generator the user adds is taken to be as old as the building it serves, not of a fixed year.
            if (TQDBuildingContainer *building = oGetBuildingContainer(); building && building->GetiBuildingAge() > 0)
                generator->SetiGeneratorAge(building->GetiBuildingAge());
        }
    } else if (bIsExactlyA<TQDGUCooling>(unit))
        oCreateChild<TQDGeneratorCooling>();
    pRenumberBoilers();
}

void TQDGenerators::pRemoveChild(TKXDBObject *child)
{
    TQDBuildingPart::pRemoveChild(child);
    pRenumberBoilers();
}

void TQDGenerators::pRenumberBoilers()
{
    struct Entry
    {
        int number;
        TQDGeneratorHeat *generator;
    };
    QList<Entry> entries;
    for (TKXDBObject *child : children())
        if (auto *generator = qobject_cast<TQDGeneratorHeat *>(child))
            for (TKXDBObject *parameters : generator->children())
                if (bIsExactlyA<TQDGeneratorTypeBoiler>(parameters))
                    entries.append({generator->GetiMultiGeneratorSequence(), generator});
    if (entries.isEmpty())
        return;
    const int count = int(entries.size());
    for (Entry &entry : entries)
        if (entry.generator->GetiMultiGeneratorSequence() == -1) {
            entry.number = count - 1;
            entry.generator->SetiMultiGeneratorSequence(count);
        }
    // The numbers are compared as numbers (as text, 10 would come before 2); equal numbers keep their order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.number < b.number; });
    for (int position = 0; position < count; ++position)
        entries[position].generator->SetiMultiGeneratorSequence(position);
}

void TQDGenerators::pSwapSequence(TKXDBObject *generator, int oldNumber)
{
    auto *changed = qobject_cast<TQDGeneratorHeat *>(generator);
    if (!changed)
        return;
    const int number = changed->GetiMultiGeneratorSequence();
    if (number == oldNumber)
        return;
    for (TKXDBObject *child : children())
        if (auto *other = qobject_cast<TQDGeneratorHeat *>(child);
            other && other != changed && other->GetiMultiGeneratorSequence() == number) {
            other->SetiMultiGeneratorSequence(oldNumber);
            return;
        }
}

bool TQDGenerators::bHasMultiBoilerMember() const
{
    if (iChildCount() <= 1)
        return false;
    for (TKXDBObject *child : children())
        if (auto *generator = qobject_cast<TQDGeneratorHeat *>(child); generator && generator->bIsMultiBoilerMember())
            return true;
    return false;
}

#include "moc_TQDGenerationUnit.cpp"
