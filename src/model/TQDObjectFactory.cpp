#include "TQDObjectFactory.h"

#include "EKXException.h"

#include "ChangedBuildings.h"
#include "ClassFactsGeneration.h"
#include "ClassIdentity.h"
#include "ClassRegistry.h"
#include "ConsistencyRuleSet.h"
#include "MessageDialogs.h"
#include "ModelClassNames.h"
#include "NameValueCodec.h"
#include "NodePathRules.h"
#include "ProjectKind.h"
#include "TKXBAObject.h"
#include "TKXBusinessObject.h"
#include "TKXConsistences.h"
#include "TKXUndo.h"
#include "TQDBuilding.h"
#include "TQDProjectData.h"
#include "TQDGeneratorParameters.h"
#include "TQDGenerator.h"
#include "TQDGenerationUnit.h"
#include "TQDCircuit.h"
#include "TQDEventhandling.h"
#include "TQDInfos.h"
#include "TQDProjectGeneral.h"
#include "TQDDesktopObjects.h"
#include "TQDStatus.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TQDObjectResults.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TQDDBInterface.h"
#include "TKXDatabase.h"
#include "TKXLanguageObject.h"
#include "TXMLProjectDB18599.h"
#include "VariantRoles.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace {

const QString kSetupTitle = QStringLiteral("Halvek18599");
const QString kKernelNotInstalled = QStringLiteral("Der Rechenkern wurde nicht korrekt installiert!");
const QString kKernelNotInstalledText =
    QStringLiteral("Der Rechenkern wurde nicht korrekt installiert. Bitte setzten Sie sich mit dem Support in "
                   "Verbindung!\r%1");
const QString kSetupErrorText =
    QStringLiteral("Beim Initialisieren ist ein Fehler aufgetreten!\r%1\rSetzen Sie sich mit dem Support in Verbindung");

QObject *mainWindowOf(const ProjectContextOptions &options)
{
    return options.desktop ? options.desktop->oGetMainWindow() : nullptr;
}

} // namespace

TQDObjectFactory::TQDObjectFactory(ProjectContextOptions options, QObject *owner)
    : TKXObjectFactory(options.projectDatabase, mainWindowOf(options), options.language, owner),
      m_options(std::move(options)), m_programVersion(m_options.programVersion)
{
    // Project documents of every build spell their flags in these words; later readings rely on them.
    NameValueCodec::addBooleanTexts({QStringLiteral("true"), QStringLiteral("wahr"), QStringLiteral("Wahr")},
                                    {QStringLiteral("false"), QStringLiteral("falsch"), QStringLiteral("Falsch")});
}

TQDObjectFactory::~TQDObjectFactory() = default;

void TQDObjectFactory::pInit()
{
    TKXObjectFactory::pInit();
    pSetUp();
}

void TQDObjectFactory::pSetUp()
{
    // The modelling assistant's building constructor, one for the assistant projects of every variant; the
    // assistant's library registers the class. Made before the kernel is bound, it gets no kernel object.
    if (const QMetaObject *constructor = ClassRegistry::instance().find(QStringLiteral("TQDBuildingConstructor")))
        m_buildingConstructor = qobject_cast<TKXBusinessObject *>(oCreateObject(constructor, QString(), nullptr));
    if (m_options.desktop)
        SetoDefaultPageControl(m_options.desktop->oGetArea(QStringLiteral("AdvPanel_Main")));
    try {
        if (m_options.projectDatabase)
            SetoDBInterface(kxCreate<TQDDBInterface>(m_options.projectDatabase, this));
        m_catalogues.pOpenMasterData(this);
        if (m_options.desktop)
            m_options.desktop->pRegisterAdapters(this);
        m_catalogues.pSetUpProfiles(*this);
        if (m_options.kernelFactory) {
            m_kernelFactory = m_options.kernelFactory;
            m_kernelFactory->pSetProject(this);
        } else if (m_options.makeKernelFactory) {
            m_ownKernelFactory = m_options.makeKernelFactory(m_options.dataFolder, this);
            m_kernelFactory = m_ownKernelFactory.get();
        }
        if (TQDDBInterfaceStammdaten *masterData = m_catalogues.oGetMasterDataInterface())
            m_consistency.pReadConsistencyRules(*masterData);
        if (m_options.resultViews)
            m_options.resultViews->pSetProject(this);
        m_setupFailed = false;
    } catch (const KernelStartError &error) {
        m_setupFailed = true;
        pShowErrorDialog(kSetupTitle, kKernelNotInstalled, kKernelNotInstalledText.arg(strUserText(error)));
    } catch (const std::exception &error) {
        m_setupFailed = true;
        pShowErrorDialog(kSetupTitle, kKernelNotInstalled, kSetupErrorText.arg(strUserText(error)));
    }
}

void TQDObjectFactory::pDone()
{
    if (m_undo) {
        try {
            m_undo->pClear();
        } catch (...) {
            logSwallowedError("TQDObjectFactory::pDone");
        }
    }
    // The result views outlive the project as well.
    if (m_options.resultViews) {
        try {
            m_options.resultViews->pSetProject(nullptr);
        } catch (...) {
            logSwallowedError("TQDObjectFactory::pDone");
        }
    }
    // The program's kernel factory outlives the project: it must not call back into a freed context.
    if (m_kernelFactory) {
        try {
            // The transfer objects of this project go with it; each lets go of its model object.
            m_kernelFactory->pClearKernelObjects();
        } catch (...) {
            logSwallowedError("TQDObjectFactory::pDone");
        }
        try {
            m_kernelFactory->pSetProject(nullptr);
        } catch (...) {
            logSwallowedError("TQDObjectFactory::pDone");
        }
    }
    m_unresolved.clear();
    m_unresolvedIndex.clear();
    m_guidIndex.pClearRegistries();
    TKXObjectFactory::pDone();
    m_catalogues.pCloseMasterData();
    m_kernelFactory = nullptr;
    m_ownKernelFactory.reset();
}

void TQDObjectFactory::SetaProgramVersion(const QString &version)
{
    m_programVersion = version;
    // Only the running version: the stored build stays until the project is stamped after reading, so an
    // upgrade can still tell how old the project is.
    if (auto *general = qobject_cast<TQDProjectGeneral *>(m_projectGeneral.data()))
        general->pSetProgramVersion(version);
}

void TQDObjectFactory::pReadTree(const TreeReader &readTree)
{
    const bool wasBuilding = m_buildingTree;
    m_buildingTree = true;
    try {
        if (readTree)
            readTree(*this);
    } catch (...) {
        m_buildingTree = wasBuilding;
        throw;
    }
    m_buildingTree = wasBuilding;
}

void TQDObjectFactory::pLoadProject(const TreeReader &readTree)
{
    // The info box first, then one status view per project, unless the program brought views of its own;
    // both are on show before the tree is read, so messages of the reading reach the status.
    if (!m_options.infoBox && !m_infoBox) {
        m_infoBox = oCreate<TQDInfoBox>();
        if (m_infoBox)
            m_infoBox->pShow();
    }
    if (!m_options.messageView && !m_status.oGetStatus()) {
        TQDStatus *status = oCreate<TQDStatus>();
        m_status.pSetStatus(status);
        if (status)
            status->pShow();
    }
    pReadTree(readTree);
    // Older builds are brought up to date before the project is stamped with the running build.
    pUpgradeProject();
    pApplyNewProjectKinds();
    m_navigator.pBuildNavigation();
    if (VariantsRole *variants = oGetVariants())
        variants->pShowNotedVariant();
}

void TQDObjectFactory::pApplyNewProjectKinds()
{
    const NewProjectKinds &kinds = m_options.newProject;
    if (!m_projectGeneral)
        return;
    if (kinds.projectType != 0) {
        m_projectGeneral->setProperty("eProjectType", int(kinds.projectType));
        if (bIsResidentialKind(ProjectKind(kinds.projectType))) {
            QList<TKXBusinessObject *> zones;
            m_guidIndex.pGetZones(zones, true);
            if (!zones.isEmpty()) {
                zones.first()->setProperty("bIsResidental", true);
                TQDZones::pAddResidentialParts(zones.first());
            }
        }
        // A project begun in the simplified procedure is calculated by it: its building is the one zone of
        // that procedure ("Einzoner").
        if (ProjectKind(kinds.projectType) == ProjectKind::NonResidentialOneZone)
            if (TQDBuilding *building = oGetCurrentBuilding())
                building->SetbApplyIfPossibleSimplifiedCalculationForNRBuilding(true);
    }
    if (kinds.assistantType != 0)
        m_projectGeneral->setProperty("eAssistentType", int(kinds.assistantType));
    if (kinds.zoneCountType != 0)
        m_projectGeneral->setProperty("eZoneCountType", int(kinds.zoneCountType));
}

bool TQDObjectFactory::pSaveAll()
{
    if (VariantsRole *variants = oGetVariants()) {
        variants->pNoteCurrentVariant();
        for (int i = 0; i < variants->iVariantCount(); ++i)
            if (VariantRole *variant = variants->oVariantAt(i))
                variant->oVariantObject()->pSave();
    }
    if (m_projectData)
        m_projectData->pSave();
    TKXDatabase *database = oGetDatabase();
    if (!database)
        return false;
    // A consumption survey the document holds is written whole as well. Its lists write themselves as they
    // change, its own values only when one is set or its page is left: saved while its page was on show, the
    // file held its lists without its values, and the reopened survey wrote them (a new GUID, today's
    // validity) on leaving its page: a project only looked at asked to be saved. A survey never entered has
    // no place in the document and gets none.
    if (m_projectGeneral)
        for (TKXDBObject *child : m_projectGeneral->children())
            if (NodePathRules::bIs(child, ModelRoles::ConsumptionSurvey)) {
                QStringList held;
                database->pReadNames(child->strDBPath(), held);
                if (!held.isEmpty())
                    child->pSave();
            }
    try {
        database->pSave();
    } catch (...) {
        // The caller learns of the failure by the answer; the log keeps its cause.
        logSwallowedError("TQDObjectFactory::pSaveAll");
        return false;
    }
    return true;
}

// ---- creation and registration --------------------------------------------------------------------------

namespace {

// The variant side of an object. Every object a project makes is asked, nearly none is a variant, and a
// cross-cast that fails searches the whole class tree: whether the object's exact class can be one is
// found once per class.
// Whether an object can be cross-cast to a role is a fact of its exact type: the failing search through
// the type's bases, which nearly every object a project opens would make, is made once per type.
template <typename Role>
Role *asRole(TKXDataObject *object)
{
    if (!object)
        return nullptr;
    thread_local std::unordered_map<std::type_index, bool> canBe;
    const std::type_index type(typeid(*object));
    auto found = canBe.find(type);
    if (found == canBe.end())
        found = canBe.emplace(type, dynamic_cast<Role *>(object) != nullptr).first;
    return found->second ? dynamic_cast<Role *>(object) : nullptr;
}

VariantRole *asVariantRole(TKXDataObject *object)
{
    return asRole<VariantRole>(object);
}

} // namespace

void TQDObjectFactory::pObjectCreated(TKXDataObject *object)
{
    auto *business = qobject_cast<TKXBusinessObject *>(object);
    // A variant is current from the moment it joins the variants, before anything below it is read or
    // made; the model does it itself, so objects land in their own variant's building also when no variant
    // pager exists to report the new tab.
    if (auto *variant = asVariantRole(object)) {
        if (VariantsRole *variants = oGetVariants()) {
            // Searched from the end, where a variant just read or made stands: from the front, reading a
            // project's variants looked at every variant before for each.
            for (int i = variants->iVariantCount() - 1; i >= 0; --i)
                if (variants->oVariantAt(i) == variant) {
                    variants->pSetCurrentVariant(i);
                    break;
                }
        }
        if (m_options.navigation && business)
            m_navigator.pAddVariantNavigation(business);
    }
    TKXObjectFactory::pObjectCreated(object);
    if (business)
        pRegisterCreated(business);
}

namespace {

// What registering an object of a class does, worked out from its class alone: once per class and facts
// of the registry, not by name and role for every object a project makes.
enum RegistrationFlag : quint32 {
    IsEconomicEfficiency = 1u << 0,
    IsProjectGeneral = 1u << 1,
    IsProjectData = 1u << 2,
    InheritsGenerator = 1u << 3,
    InheritsDomain = 1u << 4,
    InheritsBasicCircuit = 1u << 5,
    InheritsBasicGU = 1u << 6,
    IsZone = 1u << 7,
    IsExactlyZone = 1u << 8,
    IsExactlyBuilding = 1u << 9,
    IsReferenceBuilding = 1u << 10,
    InheritsGeneratorType = 1u << 11,
    IsLinkedGenerator = 1u << 12,
    IsCertificateData = 1u << 13,
    IsDomainObject = 1u << 14,
};

quint32 registrationFlags(const TKXBusinessObject *object)
{
    thread_local std::unordered_map<const QMetaObject *, quint32> known;
    thread_local quint64 knownGeneration = 0;
    if (const quint64 generation = classFactsGeneration(); generation != knownGeneration) {
        known.clear();
        knownGeneration = generation;
    }
    const QMetaObject *meta = object->metaObject();
    if (const auto found = known.find(meta); found != known.end())
        return found->second;
    const struct
    {
        bool holds;
        RegistrationFlag flag;
    } rows[] = {
        // The economic efficiency and the certificate data live in the results libraries above the model.
        {ModelClassNames::bIsExactly(object, ModelClassNames::EconomicEfficiency), IsEconomicEfficiency},
        {bIsExactlyA<TQDProjectGeneral>(object), IsProjectGeneral},
        {bIsExactlyA<TQDProjectData>(object), IsProjectData},
        {bInheritsA<TQDGenerator>(object), InheritsGenerator},
        {NodePathRules::bInherits(object, KXRole::Domain), InheritsDomain},
        {bInheritsA<TQDBasicCircuit>(object), InheritsBasicCircuit},
        {bInheritsA<TQDBasicGU>(object), InheritsBasicGU},
        {NodePathRules::bIs(object, KXRole::Zone), IsZone},
        {bIsExactlyA<TQDZone>(object), IsExactlyZone},
        {bIsExactlyA<TQDBuilding>(object), IsExactlyBuilding},
        {NodePathRules::bIs(object, KXRole::ReferenceBuilding), IsReferenceBuilding},
        {bInheritsA<TQDGeneratorTypeBasic>(object), InheritsGeneratorType},
        {NodePathRules::bIs(object, ModelRoles::LinkedGenerator), IsLinkedGenerator},
        {ModelClassNames::bIsExactly(object, ModelClassNames::EnEVAusweis), IsCertificateData},
        {bIsDomainObject(object), IsDomainObject},
    };
    quint32 flags = 0;
    for (const auto &row : rows)
        if (row.holds)
            flags |= row.flag;
    known.emplace(meta, flags);
    return flags;
}

} // namespace

void TQDObjectFactory::pRegisterCreated(TKXBusinessObject *object)
{
    const quint32 flags = registrationFlags(object);
    if (flags & IsEconomicEfficiency) {
        m_economicEfficiency = object;
        object->pSave();
    }
    if (asRole<VariantsRole>(object))
        m_variants.pSetVariantsObject(object);
    if (auto *variants = qobject_cast<TQDVariants *>(object))
        m_variants.pShowVariants(variants);
    if (flags & IsProjectGeneral) {
        m_projectGeneral = object;
        if (auto *general = qobject_cast<TQDProjectGeneral *>(object))
            general->pSetProgramVersion(m_programVersion);
    } else if (flags & IsProjectData) {
        object->setProperty("dDateLastChanged", QDateTime::currentDateTime());
        object->pSave();
        m_projectData = object;
    } else if (flags & InheritsGenerator) {
        m_guidIndex.pRegister(GuidRegistry::Generators, object);
    }
    if (flags & InheritsDomain)
        m_guidIndex.pRegister(GuidRegistry::Domains, object);
    if (flags & InheritsBasicCircuit)
        m_guidIndex.pRegister(GuidRegistry::Circuits, object);
    if (flags & InheritsBasicGU)
        m_guidIndex.pRegister(GuidRegistry::GenerationUnits, object);
    if (flags & IsZone)
        m_guidIndex.pRegister(GuidRegistry::Zones, object);
    if (auto *zone = qobject_cast<TQDZone *>(object); zone && (flags & IsExactlyZone)) {
        m_calculation.pRegisterResultObject(zone->oGetSummary18599());
        m_calculation.pRegisterResultObject(zone->oGetSummary4108());
    }
    BuildingRole *building = oGetBuilding();
    if (auto *modelBuilding = qobject_cast<TQDBuilding *>(object); modelBuilding && (flags & IsExactlyBuilding))
        m_calculation.pRegisterResultObject(modelBuilding->oGetSummary());
    if ((flags & IsReferenceBuilding) && building)
        building->SetoRefBuilding(object);
    // Generator types are freed before everything else when the project closes: their generators (and the
    // units around them) still exist while they go.
    if (flags & InheritsGeneratorType)
        pMoveObjectToFront(object);
    if ((flags & IsLinkedGenerator) && building)
        building->pAddLinkedGenerator(object);
    if (flags & IsCertificateData)
        m_certificateData = object;
    if (!m_buildingTree && (flags & IsDomainObject))
        m_navigator.pAddToNavigation(object, nullptr, -1);
}

void TQDObjectFactory::pCreateKernelObject(TKXBusinessObject *object)
{
    if (!object || !m_kernelFactory)
        return;
    if (ModelClassNames::bIsInReferenceBuilding(object) && !NodePathRules::bIs(object, KXRole::ReferenceBuilding)
        && object->metaObject() != &TQDInfo::staticMetaObject)
        return;
    m_kernelFactory->CreateKernelObject(object);
}

void TQDObjectFactory::OnObjectModified(TKXObject *object)
{
    // The current building was marked whatever the object: an input every variant reads, or code that edits
    // another variant, left the other variants' figures of before the change standing as current ones.
    if (auto *changed = qobject_cast<TKXDBObject *>(object))
        for (BuildingRole *building : ChangedBuildings::of(this, changed))
            building->pMarkChanged(changed);
    m_calculation.pSetViewsOutdated(true);
    pLetViewsFollow();
}

QList<BuildingRole *> ChangedBuildings::of(const ProjectContext *context, const TKXDBObject *object)
{
    if (!context || !object)
        return {};
    const TKXDBObject *top = object;
    for (const TKXDBObject *holder = object; holder; holder = holder->oParent()) {
        auto *each = qobject_cast<TKXDataObject *>(const_cast<TKXDBObject *>(holder));
        if (VariantRole *variant = asVariantRole(each)) {
            BuildingRole *building = variant->oGetBuildingRole();
            return building ? QList<BuildingRole *>{building} : QList<BuildingRole *>{};
        }
        if (asRole<VariantsRole>(each))
            return {};
        top = holder;
    }
    // Every variant reads what lies below the project's own objects. An object the project does not hold (a
    // catalogue's entry, one just made and not yet placed) is left to the current building, as it always was.
    const auto *factory = dynamic_cast<const TQDObjectFactory *>(context);
    const bool project = factory && top && (top == factory->oGetProjectGeneral() || top == factory->oGetProjectData());
    VariantsRole *variants = project ? factory->oGetVariants() : nullptr;
    if (!variants) {
        BuildingRole *current = context->oGetCurrentBuilding();
        return current ? QList<BuildingRole *>{current} : QList<BuildingRole *>{};
    }
    QList<BuildingRole *> every;
    for (int i = 0; i < variants->iVariantCount(); ++i)
        if (VariantRole *variant = variants->oVariantAt(i))
            if (BuildingRole *building = variant->oGetBuildingRole())
                every.append(building);
    return every;
}

bool TQDObjectFactory::bRestoreObject(TKXUndoRecord *record)
{
    if (!record || record->iKind() != TKXUndoRecord::ObjectDeleted)
        return false;
    TKXBusinessObject *object = record->object();
    if (!object)
        return false;
    // Back in its list, the object is written again.
    object->pRestoreDeleted();
    if (TKXDBObject *parent = object->oParent())
        if (parent->iIndexOfChild(object) < 0)
            parent->pAddChild(object);
    // Deleting the zone took it out of its building's zone registry and dictionary.
    if (NodePathRules::bIs(object, KXRole::Zone))
        pRegisterZone(object);
    if (m_options.navigation) {
        m_navigator.pAddToNavigation(object, nullptr, -1);
        if (NodePathRules::bIs(object, KXRole::Zone))
            for (TKXDBObject *child : object->children())
                if (auto *business = qobject_cast<TKXBusinessObject *>(child))
                    m_navigator.pAddToNavigation(business, object, -1);
    }
    return false;
}

void TQDObjectFactory::pAddAdapter(TKXBAObject *adapter)
{
    TKXObjectFactory::pAddAdapter(adapter);
    if (!adapter || m_adapterInfos.contains(adapter))
        return;
    auto *infos = oCreate<TQDInfos>();
    if (!infos)
        return;
    // The texts live in the language database, under the adapter's page name.
    if (TKXLanguageObject *language = oGetLanguage()) {
        infos->SetoDBInterface(language->oDBInterface());
        infos->pSetLanguage(language);
    }
    infos->SetoAdapter(adapter);
    m_adapterInfos.insert(adapter, infos);
}

void TQDObjectFactory::SetiStyle(quint8 style)
{
    TKXObjectFactory::SetiStyle(style);
    if (m_options.navigation && style == iGetStyle())
        m_options.navigation->pSetStyle(style);
}

// ---- what domain objects ask of their project ----------------------------------------------------------

TQDVariant *TQDObjectFactory::oGetCurrentVariant() const
{
    VariantRole *variant = oGetCurrentVariantRole();
    return variant ? variant->oAsVariant() : nullptr;
}

TQDBuilding *TQDObjectFactory::oGetCurrentBuilding() const
{
    BuildingRole *building = oGetBuilding();
    return building ? building->oAsBuilding() : nullptr;
}

bool TQDObjectFactory::bCheckConsistency(TQDObject *object)
{
    return m_consistency.bCheckConsistency(object);
}

void TQDObjectFactory::pCreateKernelObject(TQDObject *object)
{
    if (object && object->bRefBuilding() && !NodePathRules::bIs(object, KXRole::ReferenceBuilding)
        && object->metaObject() != &TQDInfo::staticMetaObject)
        return;
    pCreateKernelObject(static_cast<TKXBusinessObject *>(object));
}

void TQDObjectFactory::pShowEvent(TQDEvent *event)
{
    m_status.pShowEvent(event);
}

void TQDObjectFactory::pSelectNavigationNode(TQDObject *object)
{
    m_navigator.pSelectNavigationNode(object);
}

void TQDObjectFactory::pShowInfo(TQDInfo *info)
{
    if (m_options.infoBox)
        m_options.infoBox->pShowInfo(info);
}

// ---- look-ups ----------------------------------------------------------------------------------------------

VariantsRole *TQDObjectFactory::oGetVariants() const
{
    // Asked for every value a project reads (through the current building): the cross-cast is made once
    // per variants object. The guarded pointer forgets a freed object, so a new one at its address is cast
    // afresh.
    thread_local QPointer<QObject> castObject;
    thread_local VariantsRole *castRole = nullptr;
    QObject *variants = m_variants.oVariantsNode();
    if (!variants)
        return nullptr;
    if (castObject.data() != variants) {
        castRole = dynamic_cast<VariantsRole *>(variants);
        castObject = variants;
    }
    return castRole;
}

VariantRole *TQDObjectFactory::oGetCurrentVariantRole() const
{
    VariantsRole *variants = oGetVariants();
    if (!variants)
        return nullptr;
    const int index = variants->iGetCurrentIndex();
    if (index < 0 || index >= variants->iVariantCount())
        return nullptr;
    return variants->oVariantAt(index);
}

BuildingRole *TQDObjectFactory::oGetBuilding() const
{
    VariantRole *variant = oGetCurrentVariantRole();
    return variant ? variant->oGetBuildingRole() : nullptr;
}

int TQDObjectFactory::iGeneralValue(const char *propertyName, int defaultValue) const
{
    if (!m_projectGeneral)
        return defaultValue;
    bool ok = false;
    const int value = m_projectGeneral->property(propertyName).toInt(&ok);
    return ok ? value : defaultValue;
}

int TQDObjectFactory::GeteProjectType(int defaultValue) const
{
    return iGeneralValue("eProjectType", defaultValue);
}

int TQDObjectFactory::GeteAssistentType(int defaultValue) const
{
    return iGeneralValue("eAssistentType", defaultValue);
}

bool TQDObjectFactory::bIsResidentalProject() const
{
    return m_projectGeneral && bIsResidentialKind(ProjectKind(GeteProjectType(0)));
}

bool TQDObjectFactory::bIsKernelCalculated(bool defaultValue) const
{
    return m_kernelFactory ? m_kernelFactory->bCalculated() : defaultValue;
}

QString TQDObjectFactory::strGetKernelVersion() const
{
    return m_kernelFactory ? m_kernelFactory->strGetKernelVersion() : QString();
}

// ---- registries --------------------------------------------------------------------------------------------

namespace {

// The building a zone belongs to (the nearest owner that is a building); nil outside a building.
BuildingRole *buildingOf(TKXBusinessObject *zone)
{
    for (TKXDBObject *owner = zone ? zone->oParent() : nullptr; owner; owner = owner->oParent())
        if (auto *building = dynamic_cast<BuildingRole *>(owner))
            return building;
    return nullptr;
}

} // namespace

void TQDObjectFactory::pRegisterZone(TKXBusinessObject *zone)
{
    if (zone)
        m_guidIndex.pRegisterWith(buildingOf(zone), GuidRegistry::Zones, zone);
}

void TQDObjectFactory::pUnregisterZone(TKXBusinessObject *zone)
{
    if (zone)
        m_guidIndex.pUnregisterWith(buildingOf(zone), GuidRegistry::Zones, zone);
}


// ---- links, messages, results --------------------------------------------------------------------------

void TQDObjectFactory::pAddUnresolvedObject(TKXBusinessObject *object)
{
    if (!object)
        return;
    // The entry counts only while it still holds the object: a freed object's address may come again.
    const auto known = m_unresolvedIndex.constFind(object);
    if (known != m_unresolvedIndex.constEnd() && m_unresolved.at(*known).data() == object)
        return;
    m_unresolvedIndex.insert(object, m_unresolved.size());
    m_unresolved.append(object);
}

void TQDObjectFactory::pResolveLinks()
{
    // Resolving a link may create objects, which put themselves on the list: work on a copy, and keep what
    // joined meanwhile for the next pass instead of losing it or walking a list that grows under us.
    const auto pending = m_unresolved;
    m_unresolved.clear();
    m_unresolvedIndex.clear();
    for (const auto &entry : pending)
        if (entry && bIsDomainObject(entry.data()))
            static_cast<TQDObject *>(entry.data())->pResolveLinks();
}

void TQDObjectFactory::pShowEnEVDialog()
{
    if (TKXBusinessObject *certificate = oGetCertificateData())
        certificate->pShow();
}

#include "moc_TQDObjectFactory.cpp"
