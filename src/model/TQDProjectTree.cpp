/*
 * Rebuilds the object tree of a project from its document. OpenedProject::open makes the document
 * and the context and hands pReadProject to the context; from there the loaders walk down variant,
 * building, zones and their parts. Each step joins node names with commas to a path, asks
 * strChildNames for the entries below it, and has one of the oCreate functions make an object
 * under its parent. They all end in oCreated, which throws when the factory reports a failure. The
 * path helpers use m_variantName, so it must be set before anything of a building is read, and the
 * general project data must come before the profile lists, whose place depends on the program
 * version stored there.
 */
#include "TQDProjectTree.h"

#include "ClassIdentity.h"
#include "ClassRegistry.h"
#include "EKXException.h"
#include "EndRequest.h"
#include "LanguageLink.h"
#include "ModelClassNames.h"
#include "TKXBPConstruction.h"
#include "TKXBPMaterial.h"
#include "TKXDBInterface.h"
#include "TKXEnergySources.h"
#include "TQDObjectFactory.h"
#include "TQDDBInterfaceStammdaten.h"
#include "TQDKernelProfile.h"
#include "TQDProfileList.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TXMLProjectDB18599.h"
#include "TQDConstructionElement.h"
#include "TQDLighteningDomain.h"
#include "TQDZone.h"
#include "NodePathRules.h"
#include "TKXEnergySource.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDCircuit.h"
#include "TQDConstructionElementDirs.h"
#include "TQDConstructionElementsDB.h"
#include "TQDDHWDemand.h"
#include "TQDPartialUse.h"
#include "TQDProjectData.h"
#include "TQDProjectGeneral.h"
#include "TQDRefBuilding.h"
#include "TQDSPRoom.h"
#include "TQDSPWindow.h"
#include "TQDSolarProtectionSystem.h"
#include "TQDStructurViewer.h"
#include "TQDVentilation.h"
#include "TQDZoneResults.h"
#include "TQDZones.h"

#include <QSet>

#include <iterator>

namespace {

using ModelClassNames::bIsExactly;

// "%1" the variant's element name, "%2" the building's, "%3" the element name of an entry.
struct ListRow
{
    const char *listClass;
    // A path that starts with a comma is only the tail of one: it has no place for variant or
    // building and must be appended to the path of an owner.
    const char *containerPath;
    const char *childClass;
};

// Searched from the top by exact class name, so a list class may stand here once. A class without
// a row gets an empty path and no child class.
const ListRow kListRows[] = {
    {"TQDCircuitsHeat", "Variants,%1,%2,Technics,Circuits,Heating", "TQDCircuitHeat"},
    {"TQDCircuitsDHW", "Variants,%1,%2,Technics,Circuits,DomesticHotWater", "TQDCircuitDHW"},
    {"TQDCircuitsCold", "Variants,%1,%2,Technics,Circuits,Cooling", "TQDCircuitCold"},
    {"TQDCircuitsColdAir", "Variants,%1,%2,Technics,Circuits,ColdAir", "TQDCircuitColdAir"},
    {"TQDCircuitsHeatAir", "Variants,%1,%2,Technics,Circuits,HeatAir", "TQDCircuitHeatAir"},
    {"TQDCircuitsHeatWaterChiller", "Variants,%1,%2,Technics,CircuitsTechnic,CircuitsHeatWaterChiller",
     "TQDCircuitHeatWaterChiller"},
    {"TQDCircuitsHeatWaterAC", "Variants,%1,%2,Technics,CircuitsTechnic,CircuitsHeatWaterAC", "TQDCircuitHeatWaterAC"},
    {"TQDCircuitsColdWaterAC", "Variants,%1,%2,Technics,CircuitsTechnic,CircuitsColdWaterAC", "TQDCircuitColdWaterAC"},
    {"TQDGUsHeating", "Variants,%1,%2,Technics,GenerationUnits,Heating", "TQDGUHeating"},
    {"TQDGUsDHW", "Variants,%1,%2,Technics,GenerationUnits,DomesticHotWater", "TQDGUDHW"},
    {"TQDGUsCooling", "Variants,%1,%2,Technics,GenerationUnits,Cooling", "TQDGUCooling"},
    {"TQDGUsACS", "Variants,%1,%2,Technics,GenerationUnits,ACS", "TQDGUACS"},
    {"TQDTechnicHelperGUsHeating", "Variants,%1,%2,TechnicHelper,TechnicHelperHeating", "TQDTechnicHelperGUHeating"},
    {"TQDTechnicHelperGUsHeatingDHW", "Variants,%1,%2,TechnicHelper,TechnicHelperHeatingDHW",
     "TQDTechnicHelperGUHeatingDHW"},
    {"TQDTechnicHelperGUsDHW", "Variants,%1,%2,TechnicHelper,TechnicHelperDHW", "TQDTechnicHelperGUDHW"},
    {"TQDTechnicHelperGUsCooling", "Variants,%1,%2,TechnicHelper,TechnicHelperCooling", "TQDTechnicHelperGUCooling"},
    {"TQDTechnicHelperGUsACS", "Variants,%1,%2,TechnicHelper,TechnicHelperACS", "TQDTechnicHelperGUACS"},
    {"TQDSPRooms", ",SPRooms", "TQDSPRoom"},
    {"TQDSPWindows", ",SPWindows", "TQDSPWindow"},
    {"TQDEERenewals", "EconomicEfficiency,EERenewals", "TQDEERenewal"},
    {"TQDEEUpgradingOffers", "EconomicEfficiency,EEUpgradingOffers", "TQDEEUpgradingOffer"},
};

// Entries whose own path is a container path of the table (the single entries of the helper lists and
// the economic-efficiency entries).
struct EntryRow
{
    const char *entryClass;
    const char *path;
};

// Looked up after kListRows by strGetContainerPath. The economic entries hang below a
// ChildElements node of their owner, not directly below the container named in kListRows.
const EntryRow kEntryRows[] = {
    {"TQDTechnicHelperGUHeating", "Variants,%1,%2,TechnicHelper,TechnicHelperHeating,%3"},
    {"TQDTechnicHelperGUHeatingDHW", "Variants,%1,%2,TechnicHelper,TechnicHelperHeatingDHW,%3"},
    {"TQDTechnicHelperGUDHW", "Variants,%1,%2,TechnicHelper,TechnicHelperDHW,%3"},
    {"TQDTechnicHelperGUCooling", "Variants,%1,%2,TechnicHelper,TechnicHelperCooling,%3"},
    {"TQDTechnicHelperGUACS", "Variants,%1,%2,TechnicHelper,TechnicHelperACS,%3"},
    {"TQDSPRoom", ",SPRooms,%3"},
    {"TQDSPWindow", ",SPWindows,%3"},
    {"TQDEERenewal", ",ChildElements,%3"},
    {"TQDEEUpgradingOffer", ",ChildElements,%3"},
};

// The build number of a program version "a.b.c.build"; 0 for a version without four numbers.
int buildNumber(const QString &version)
{
    const QStringList parts = version.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    bool ok = false;
    // toInt gives 0 and clears ok when the last part is no number, for example "5.2.0.x".
    const int build = parts.at(3).toInt(&ok);
    return ok ? build : 0;
}

// Frees a tree also when its work fails.
struct TreeGuard
{
    // Belongs to the guard from its declaration on, so declare the guard directly after newTree
    // and do not free the tree by hand.
    TQDProjectTree *tree;
    ~TreeGuard() { kxFree(tree); }
};

TQDProjectTree *newTree(TQDObjectFactory &context)
{
    // A tree can do nothing before pBind: without a context the oCreate functions return null, and
    // without the database interface strChildNames returns an empty list.
    auto *tree = kxCreate<TQDProjectTree>(&context);
    tree->pBind(&context);
    return tree;
}

} // namespace

TQDProjectTree::TQDProjectTree(QObject *owner) : TQDObject(owner) {}

void TQDProjectTree::pInit()
{
    TQDObject::pInit();
    m_text.clear();
}

void TQDProjectTree::pBind(TQDObjectFactory *context)
{
    // The class cache is emptied with each new context, so lookups start afresh. A null context
    // detaches the tree: it then has no database interface either, and reading gives empty results
    // instead of failing.
    m_context = context;
    m_classes.clear();
    SetoDBInterface(context ? context->oGetDBInterface() : nullptr);
}

void TQDProjectTree::pRemoveIdentityValues(NameValueList &lines) const
{
    // The base class takes out its own identity values first; the two names added here must match
    // those at the end of kIdentity in strChildNames, which does the same work for child names.
    TQDObject::pRemoveIdentityValues(lines);
    for (const char *word : {"ZonesInterrelation", "aMainVariant"}) {
        const int index = lines.indexOf(QLatin1String(word));
        if (index >= 0)
            lines.removeAt(index);
        // A word can stand as a bare line or as the name of a pair, so both forms are looked up.
        // Just the first hit of each form is removed.
        const int named = lines.indexOfName(QLatin1String(word));
        if (named >= 0)
            lines.removeAt(named);
    }
}

QStringList TQDProjectTree::strChildNames(const QString &path) const
{
    // Without an interface there are no children, which every loop over the result takes as
    // nothing to do.
    TKXDBInterface *dbInterface = oDBInterface();
    if (!dbInterface)
        return {};
    // The node's own values are no children, whatever their name: a list that stores a value of its own
    // must not turn it into an object (which would then be written below the value's element).
    QStringList names;
    // Runs parallel to names: entry n tells whether name n is also a value of the node, so the two
    // lists must have the same length.
    QList<bool> valueNamed;
    dbInterface->bReadChildNames(path, names, valueNamed);
    if (names.isEmpty())
        return names;
    // Nor are the identity values (pRemoveIdentityValues): the first name equal to each of them, without
    // regard to case, is left out. Done in one pass, as lists of thousands of children are read this way.
    static const QLatin1String kIdentity[] = {QLatin1String("iID"), QLatin1String("aName"),
                                              QLatin1String("iMaxChildID"), QLatin1String("eClassType"),
                                              QLatin1String("aGUID"), QLatin1String("ZonesInterrelation"),
                                              QLatin1String("aMainVariant")};
    // Marks the identity names already met, as each one is left out a single time. From the plain
    // nodes "iID", "Zone1", "IID" the result is "Zone1", "IID": the second spelling counts as a
    // real child.
    bool taken[std::size(kIdentity)] = {};
    QStringList result;
    result.reserve(names.size());
    for (qsizetype n = 0; n < names.size(); ++n) {
        const QString &name = names.at(n);
        bool identity = false;
        // The length is compared first, as it rules out nearly every name without the slower
        // comparison that ignores case. The loop stops at the first match.
        for (std::size_t i = 0; i < std::size(kIdentity) && !identity; ++i)
            if (!taken[i] && name.size() == kIdentity[i].size()
                && name.compare(kIdentity[i], Qt::CaseInsensitive) == 0)
                identity = taken[i] = true;
        // A name dropped as a value has still used up its identity mark above, so a later child of
        // the same name is kept.
        if (!identity && !valueNamed.at(n))
            result.append(name);
    }
    return result;
}

// ---- tables ---------------------------------------------------------------------------------------------

QString TQDProjectTree::strGetContainerPath(const QString &className)
{
    // Returns the path with its place holders still in it; strContainerPath fills them. An unknown
    // class gives an empty string.
    for (const ListRow &row : kListRows)
        if (className == QLatin1String(row.listClass))
            return QLatin1String(row.containerPath);
    for (const EntryRow &row : kEntryRows)
        if (className == QLatin1String(row.entryClass))
            return QLatin1String(row.path);
    return {};
}

// Leaves both results untouched for a class in neither table, so the caller must pass empty
// strings and test childClass afterwards.
void TQDProjectTree::pGetChildClassAndPath(const QString &listClass, QString &childClass, QString &childPath)
{
    // The entries of the economic efficiency hold their own entries the same way.
    for (const char *entry : {"TQDEERenewal", "TQDEEUpgradingOffer"})
        if (listClass == QLatin1String(entry)) {
            // An entry is its own child class, which lets pLoadEconomicChildren go down to any
            // depth with one class name.
            childClass = listClass;
            childPath = QStringLiteral(",ChildElements,%3");
            return;
        }
    for (const ListRow &row : kListRows)
        if (listClass == QLatin1String(row.listClass)) {
            childClass = QLatin1String(row.childClass);
            const QString container = QLatin1String(row.containerPath);
            // "TQDCircuitsHeat" gives "Variants,%1,%2,Technics,Circuits,Heating,%3". The economic
            // lists give ",ChildElements,%3" instead, because their entries are stored one node
            // deeper than the container path.
            childPath = container.startsWith(QLatin1String("EconomicEfficiency"))
                            ? QStringLiteral(",ChildElements,%3")
                            : container + QStringLiteral(",%3");
            return;
        }
}

QString TQDProjectTree::strGeneratorTypeClass(int generationType)
{
    // Types 128 apart share a class: 133 % 128 is 5 and gives the heat pump. The remainder of a
    // negative number is zero or negative in C++, so -1 falls to the default.
    switch (generationType % 128) {
    case 1: return QStringLiteral("TQDGeneratorTypeDistrictHeating");
    case 2: return QStringLiteral("TQDGeneratorTypeBiomassManuallyLoaded");
    case 3: return QStringLiteral("TQDGeneratorTypeDecentralFuelSystem");
    case 4: return QStringLiteral("TQDGeneratorTypeElectricHeating");
    case 5:
    case 15: return QStringLiteral("TQDGeneratorTypeHeatPump");
    case 6:
    case 16: return QStringLiteral("TQDCombinedHeatPowerGeneration");
    case 7:
    case 13: return QStringLiteral("TQDGeneratorTypeSolar");
    case 8:
    case 14: return QStringLiteral("TQDGeneratorTypeDHWElectric");
    case 9: return QStringLiteral("TQDGeneratorTypeDHWHeatedStorage");
    case 0:
    case 10:
    case 12: return QStringLiteral("TQDGeneratorTypeBoiler");
    case 11: return QStringLiteral("TQDGeneratorTypeHallHeatingDecentral");
    // An empty name makes oCreate return null, so an unknown type yields no object and no error.
    default: return {};
    }
}

QString TQDProjectTree::strBuildingPath() const
{
    // Uses the variant being read at the moment: with m_variantName "V1" it gives
    // "Variants,V1,Building". Called before the name is set, it would point to another node.
    return QStringLiteral("Variants,%1,Building").arg(m_variantName);
}

QString TQDProjectTree::strContainerPath(const QString &className, const QString &element) const
{
    // "TQDTechnicHelperGUHeating" with variant "V1" and element "E2" gives
    // "Variants,V1,Building,TechnicHelper,TechnicHelperHeating,E2".
    QString path = strGetContainerPath(className);
    if (path.contains(QLatin1String("%1")))
        path = path.arg(m_variantName, QStringLiteral("Building"));
    // arg replaces the lowest numbered marker still in the text, so %1 and %2 must be gone before
    // the element name is put in for %3.
    if (path.contains(QLatin1String("%3")))
        path = path.arg(element);
    return path;
}

// ---- helpers ----------------------------------------------------------------------------------------------

TKXBusinessObject *TQDProjectTree::oCreate(const QString &className, const QString &path, TKXDBObject *parent)
{
    if (!m_context || className.isEmpty())
        return nullptr;
    const QMetaObject *meta = ClassRegistry::instance().find(className);
    // A class the registry does not know is passed over without an error. An exception is raised
    // only when the factory tried to make the object and noted why it failed.
    if (!meta)
        return nullptr;
    return oCreated(m_context->oCreateObject(meta, path, parent));
}

// For callers that already hold the class description; it spares the search in the registry and
// otherwise behaves like the variants that take a name.
TKXBusinessObject *TQDProjectTree::oCreateOf(const QMetaObject *meta, const QString &path, TKXDBObject *parent)
{
    if (!m_context)
        return nullptr;
    return oCreated(m_context->oCreateObject(meta, path, parent));
}

TKXBusinessObject *TQDProjectTree::oCreated(TKXDataObject *object) const
{
    // An object of the document that cannot be made would be missing from the project, and the next save
    // would drop it from the file: the opening fails with the reason instead.
    if (!object && !m_context->strLastCreationFailure().isEmpty())
        throw EKXException(m_context->strLastCreationFailure(), QStringLiteral("TQDProjectTree.oCreate"));
    // A program asked to end does not wait for the rest of a large project.
    EndRequest::pCheck("TQDProjectTree.oCreate");
    // Null for an object that is no business object, although the object has been made. Callers
    // treat null as "skip this branch" and do not read the nodes below it.
    return qobject_cast<TKXBusinessObject *>(object);
}

TKXBusinessObject *TQDProjectTree::oCreate(const char *className, const QString &path, TKXDBObject *parent)
{
    if (!m_context || !className || !*className)
        return nullptr;
    // The same few class names come up for every entry of a large document, so the registry is
    // asked once per name. A failed search is kept as well, as a null entry.
    auto known = m_classes.constFind(className);
    if (known == m_classes.constEnd())
        known = m_classes.insert(className, ClassRegistry::instance().find(QString::fromLatin1(className)));
    if (!known.value())
        return nullptr;
    return oCreated(m_context->oCreateObject(known.value(), path, parent));
}

TKXBusinessObject *TQDProjectTree::oChildOfClass(const TKXDBObject *parent, const char *className)
{
    if (!parent)
        return nullptr;
    // Looks at direct children only and takes the first match in their order. Null is returned for
    // a missing parent too, so the result of a failed oCreate can be passed in unchecked.
    for (TKXDBObject *child : parent->children())
        if (bIsExactly(child, className))
            return qobject_cast<TKXBusinessObject *>(child);
    return nullptr;
}

void TQDProjectTree::pAddUnresolved(TKXBusinessObject *object)
{
    // Accepts null so that it can be wrapped around an oCreate call. The objects collected here
    // wait in the context, where pLoadVariants calls pResolveLinks after each variant.
    if (object && m_context)
        m_context->pAddUnresolvedObject(object);
}

// Finds or makes the list but not its entries; the caller reads those below the same path. Null
// means that there is no owner, or neither a list nor anything stored for one.
TKXBusinessObject *TQDProjectTree::oReadChildList(TKXBusinessObject *owner, const char *className, const QString &path)
{
    if (!owner)
        return nullptr;
    TKXBusinessObject *list = oChildOfClass(owner, className);
    if (!list) {
        // An owner that does not make the list itself gets it when the document has entries for it.
        if (strChildNames(path).isEmpty())
            return nullptr;
        return oCreate(className, path, owner);
    }
    // The owner made this list without knowing its node, so the path must be set before pLoad.
    // This happens even when the node has no entries, so that the list has its place for a later
    // save.
    list->pSetDBPath(path);
    list->pLoad();
    return list;
}

void TQDProjectTree::pLoadCalculator(TKXBusinessObject *owner, const char *listClass, const char *rowClass,
                                     const QString &path, const QString &oldPath)
{
    // The calculator rows are stored at the list's own node; documents of older builds were read at the
    // old node name, so rows found there are read as well (and stay there).
    const QStringList current = strChildNames(path);
    // An empty oldPath means there never was an older place. Asking for the children of an empty
    // path must be avoided, as that is not a node of the owner.
    const QStringList old = oldPath.isEmpty() ? QStringList() : strChildNames(oldPath);
    // Without rows no list is made, so an owner that never used the calculator gets no empty one.
    if (current.isEmpty() && old.isEmpty())
        return;
    TKXBusinessObject *list = oCreate(listClass, path, nullptr);
    if (!list)
        return;
    // Owned by the owner, not one of its children.
    list->SetoParent(owner);
    // Rows keep the path they were read from. With S1 at the current node and S1 and S2 at the old
    // one the list gets three rows: equal names at the two places are not merged.
    for (const QString &name : current)
        oCreate(rowClass, path + QLatin1Char(',') + name, list);
    for (const QString &name : old)
        oCreate(rowClass, oldPath + QLatin1Char(',') + name, list);
}

// ---- project and variants ---------------------------------------------------------------------------------

void TQDProjectTree::pLoadVariants(bool residential)
{
    // Decides for the whole tree whether zones get partial uses, hot water demands and lighting,
    // and whether a reference building is read. It must be set before the first variant.
    m_residential = residential;
    if (!oCreate<TQDVariants>(QStringLiteral("Variants"), nullptr))
        return;
    // The names are read once, before the first turn, so nodes written while a variant loads (its
    // building is saved at the end) cannot add turns to the loop.
    for (const QString &name : strChildNames(QStringLiteral("Variants"))) {
        pLoadVariant(name);
        m_context->pResolveLinks();
    }
    // A project has a variant at least (its last one cannot be deleted): a document without one was cut off
    // or never was a project of this program. Opened, it would show an empty project without a word.
    const TQDVariants *variants = m_context->variants().oGetVariantsObject();
    // Tests the objects made, not the names found: a document whose variant nodes gave no object
    // is refused as well.
    if (!variants || variants->children().isEmpty())
        throw EKXException(kNoVariant, QStringLiteral("TQDProjectTree.pLoadVariants"));
}

void TQDProjectTree::pLoadVariant(const QString &elementName)
{
    TQDVariants *variants = m_context ? m_context->variants().oGetVariantsObject() : nullptr;
    // Set before any child is read, because strBuildingPath and strContainerPath take the variant
    // from here and not from a parameter.
    m_variantName = elementName;
    TKXBusinessObject *variant = oCreate<TQDVariant>(QStringLiteral("Variants,") + elementName, variants);
    if (!variant)
        return;
    // Must run before pLoadBuilding, as it finds out whether the profile lists stand at their old,
    // project-wide place. It and pLoadEconomicEfficiency are called for every variant but do their
    // work for the first one only.
    pLoadProjectGeneral();
    pLoadAssistant(variant, elementName);
    pLoadBuilding(variant, elementName, false);
    if (!m_residential)
        pLoadBuilding(variant, elementName, true);
    pLoadEconomicEfficiency(variant);
}

// Fills a variant that exists already. The project-wide parts are not read, so m_createdGeneral is
// not set here and a fresh tree reads the profile lists at the building's own nodes. The reference
// building is read without regard to m_residential.
void TQDProjectTree::pLoadVariantContents(TKXBusinessObject *variant, const QString &elementName)
{
    m_variantName = elementName;
    pLoadAssistant(variant, elementName);
    pLoadBuilding(variant, elementName, false);
    pLoadBuilding(variant, elementName, true);
}

void TQDProjectTree::pLoadProjectGeneral()
{
    // From the second variant on the context already has the object and the method ends here.
    if (!m_context || m_context->oGetProjectGeneral())
        return;
    TKXBusinessObject *general = oCreate<TQDProjectGeneral>(QStringLiteral("Administration,ProjectDataName"), nullptr);
    // Remembered even when null: bOldProfileLocations needs to know whether this tree itself has
    // read the version of the document.
    m_createdGeneral = general;
    if (!general)
        return;
    // Builds up to 140 kept the profile lists project-wide; every variant of such a document reads them there.
    m_oldProfiles = buildNumber(general->property("aBuildVersion").toString()) <= 140;
    oCreate<TQDProjectData>(QStringLiteral("ProjectData,ObjectData"), general);
    pLoadConsumptionSurvey(general);
    // Reads from the same node as the project data above; two objects share one place in the
    // document.
    oCreate("TQDEnEVAusweis", QStringLiteral("ProjectData,ObjectData"), general);
}

void TQDProjectTree::pLoadConsumptionSurvey(TKXDBObject *parent)
{
    // Made without a parent and handed to it with pAddChild further down, once the lists below it
    // exist.
    TKXBusinessObject *survey = oCreate("TQDConsumptionSurvey", QStringLiteral("ConsumptionSurvey"), nullptr);
    if (!survey)
        return;
    const QString base = QStringLiteral("ConsumptionSurvey,");
    TKXBusinessObject *areas = oCreate("TQDConsumptionAreas", base + QStringLiteral("ConsumptionAreas"), survey);
    TKXBusinessObject *heating = oCreate("TQDConsumptionPersHeating", base + QStringLiteral("ConsumptionsHeating"), survey);
    TKXBusinessObject *electricity =
        oCreate("TQDConsumptionsElectricity", base + QStringLiteral("ConsumptionsElectricity"), survey);
    TKXBusinessObject *special =
        oCreate("TQDConsumptionSpecialZones", base + QStringLiteral("ConsumptionSpecialZones"), survey);
    TKXBusinessObject *advices =
        oCreate("TQDConsumptionUpgradingAdvices", base + QStringLiteral("ConsumptionUpgradingAdvices"), survey);
    if (TKXBusinessObject *type =
            oCreate("TQDBuldingTypeBWZK", base + QStringLiteral("ConsumptionAreas,BuildingType"), nullptr)) {
        // The German word for "undetermined" replaces whatever the node held, before the object is
        // given to the areas.
        type->setProperty("aBuildingType", QStringLiteral("unbestimmt"));
        // setProperty with an undeclared name would quietly add a dynamic property to the object,
        // so the declaration is checked first.
        if (areas && areas->metaObject()->indexOfProperty("oBuildingType") >= 0)
            areas->setProperty("oBuildingType", QVariant::fromValue<QObject *>(type));
    }
    // From here on the survey belongs to the general project data. Its lists are in place, and
    // their entries are read afterwards.
    parent->pAddChild(survey);

    // Takes the list as it comes from oCreate: for a null list nothing is read, so the calls below
    // need no checks of their own.
    const auto entries = [&](TKXBusinessObject *list, const QString &path, const char *entryClass) {
        if (!list)
            return;
        for (const QString &name : strChildNames(path))
            oCreate(entryClass, path + QLatin1Char(',') + name, list);
    };
    entries(areas, base + QStringLiteral("ConsumptionAreas,Childs"), "TQDConsumptionArea");
    // The one list with two levels: an entry "P1" stands at
    // "ConsumptionSurvey,ConsumptionsHeating,Childs,P1" and its own consumptions one step further
    // below "Childs".
    if (heating) {
        const QString path = base + QStringLiteral("ConsumptionsHeating,Childs");
        for (const QString &name : strChildNames(path)) {
            const QString entryPath = path + QLatin1Char(',') + name;
            entries(oCreate("TQDConsumptionPerHeating", entryPath, heating), entryPath + QStringLiteral(",Childs"),
                    "TQDConsumptionHeating");
        }
    }
    entries(electricity, base + QStringLiteral("ConsumptionsElectricity,Childs"), "TQDConsumptionElectricity");
    entries(special, base + QStringLiteral("ConsumptionSpecialZones,Childs"), "TQDConsumptionSpecialZone");
    entries(advices, base + QStringLiteral("ConsumptionUpgradingAdvices,Childs"), "TQDConsumptionUpgradingAdvice");
    // The totals and characteristic values are derived, not trusted from the document.
    if (areas && areas->metaObject()->indexOfMethod("pCalcComparisonValues()") >= 0)
        QMetaObject::invokeMethod(areas, "pCalcComparisonValues", Qt::DirectConnection);
    // Comes last, when every list is filled and the areas have their comparison values. The method
    // is looked up by name first, as Qt only warns about a call to a missing one.
    if (survey->metaObject()->indexOfMethod("pRecalculate()") >= 0)
        QMetaObject::invokeMethod(survey, "pRecalculate", Qt::DirectConnection);
}

// The assistant has a wizard, below it a project, and below that the building parts. If wizard or
// project cannot be made, the rest is left out and the variant is still loaded.
void TQDProjectTree::pLoadAssistant(TKXBusinessObject *variant, const QString &elementName)
{
    const QString base = QStringLiteral("Variants,%1,Lumora").arg(elementName);
    TKXBusinessObject *wizard = oCreate("TVLProjectWizard", base, variant);
    TKXBusinessObject *project = wizard ? oCreate("TVLProject", base + QStringLiteral(",Project"), wizard) : nullptr;
    if (!project)
        return;
    const QString partsPath = base + QStringLiteral(",Project,Parts");
    TKXBusinessObject *partList = oChildOfClass(project, "TVLBuildingParts");
    // When the project has no list of its own for the parts, they hang directly below the project.
    TKXDBObject *partParent = partList ? static_cast<TKXDBObject *>(partList) : project;
    const QStringList parts = strChildNames(partsPath);
    if (parts.isEmpty()) {
        // A document without parts gets one new part. Its path is empty as there is no node to
        // read from, and it is saved at once, after the project above it.
        if (TKXBusinessObject *part = oCreate("TVLBuildingPart", QString(), partParent)) {
            // Attached first, so that the part is saved with the sides its shape gives it.
            QMetaObject::invokeMethod(part, "pAttach");
            project->pSave();
            part->pSave();
        }
        return;
    }
    // Gives the owner itself when it lacks the list, so the result is never null for an existing
    // owner and the entries always find a parent.
    const auto listOf = [](TKXBusinessObject *owner, const char *className) -> TKXDBObject * {
        TKXBusinessObject *list = oChildOfClass(owner, className);
        return list ? static_cast<TKXDBObject *>(list) : owner;
    };
    // The surfaces below a part or a dormer, each with its openings.
    const auto readSurfaces = [this](TKXDBObject *surfaces, const QString &ownerPath) {
        // A surface "F1" stands at "Surfaces,Childs,F1" below its owner and an opening "N1" at
        // "Surfaces,Childs,F1,Surfaces,Childs,N1". A surface that cannot be made takes its
        // openings with it.
        const QString surfacesPath = ownerPath + QStringLiteral(",Surfaces,Childs");
        for (const QString &f : strChildNames(surfacesPath)) {
            const QString fPath = surfacesPath + QLatin1Char(',') + f;
            TKXBusinessObject *surface = oCreate("TVLSurface", fPath, surfaces);
            if (!surface)
                continue;
            for (const QString &n : strChildNames(fPath + QStringLiteral(",Surfaces,Childs")))
                oCreate("TVLSubSurface", fPath + QStringLiteral(",Surfaces,Childs,") + n, surface);
        }
    };
    for (const QString &partName : parts) {
        const QString P = partsPath + QLatin1Char(',') + partName;
        TKXBusinessObject *part = oCreate("TVLBuildingPart", P, partParent);
        if (!part)
            continue;
        // Kept before any child is added, because the steps below can set the mark. It is put back
        // at the very end of this turn.
        const QVariant changed = part->property("bChanged");
        TKXDBObject *constructions = listOf(part, "TVLConstructionContainer");
        const QString constructionsPath = P + QStringLiteral(",Constructions,Childs");
        for (const QString &c : strChildNames(constructionsPath)) {
            const QString cPath = constructionsPath + QLatin1Char(',') + c;
            TKXBusinessObject *construction = oCreate("TVLConstruction", cPath, constructions);
            if (!construction)
                continue;
            // Overwrites the name the construction was made with, before its nested constructions
            // are read. Those keep theirs.
            construction->SetaName(QStringLiteral("IgnoreFolder"));
            for (const QString &d : strChildNames(cPath + QStringLiteral(",Childs")))
                oCreate("TVLConstruction", cPath + QStringLiteral(",Childs,") + d, construction);
        }
        // Folders of groups the document does not hold yet are made afresh.
        if (constructions != part)
            constructions->OnAddChild(nullptr);
        TKXDBObject *sides = listOf(part, "TVLParameterSides");
        for (const QString &s : strChildNames(P + QStringLiteral(",ParameterSides"))) {
            const QString sPath = P + QStringLiteral(",ParameterSides,") + s;
            TKXBusinessObject *edge = oCreate("TVLGroundPlanEdge", sPath, sides);
            if (!edge)
                continue;
            // Two calls with the same classes give two separate lists for the edge, told apart by
            // their node. The empty last argument says that no older place is searched.
            pLoadCalculator(edge, "TKXShapes", "TKXShape", sPath + QStringLiteral(",WAShapes"), QString());
            pLoadCalculator(edge, "TKXShapes", "TKXShape", sPath + QStringLiteral(",WARShapes"), QString());
            // The list itself lies at "Gauben" and its dormers one node deeper at "Gauben,Childs".
            // An edge with nothing stored there, and no list of its own, is finished here.
            TKXBusinessObject *dormers = oReadChildList(edge, "TVLGaubenContainer", sPath + QStringLiteral(",Gauben"));
            if (!dormers)
                continue;
            for (const QString &g : strChildNames(sPath + QStringLiteral(",Gauben,Childs"))) {
                const QString gPath = sPath + QStringLiteral(",Gauben,Childs,") + g;
                TKXBusinessObject *dormer = oCreate("TVLGaubenModel", gPath, dormers);
                if (!dormer)
                    continue;
                // The stored measures must be in place before pTransferParameters is called at the
                // end of this turn, since the body is formed from them.
                TKXDBObject *parameters = listOf(dormer, "TVLParameterGaube");
                for (const QString &n : strChildNames(gPath + QStringLiteral(",ParameterGaube")))
                    oCreate("TVLGeometricParameter", gPath + QStringLiteral(",ParameterGaube,") + n, parameters);
                // Unlike the lists taken with listOf, a missing container is no reason to hang the
                // surfaces below the dormer: they are not read then.
                if (TKXBusinessObject *surfaces = oChildOfClass(dormer, "TVLSurfaceContainer"))
                    readSurfaces(surfaces, gPath);
                // The dormer's body takes the stored measures.
                QMetaObject::invokeMethod(dormer, "pTransferParameters");
            }
        }
        TKXDBObject *roof = listOf(part, "TVLParameterRoof");
        for (const QString &n : strChildNames(P + QStringLiteral(",ParameterRoof")))
            oCreate("TVLGeometricParameter", P + QStringLiteral(",ParameterRoof,") + n, roof);
        // Read last of the part's children, so that constructions, sides and roof measures are
        // there before the part is attached.
        readSurfaces(listOf(part, "TVLSurfaceContainer"), P);
        // Attached to the constructor, the part derives its body; what reading and attaching marked as
        // changed is not a change of the user's.
        QMetaObject::invokeMethod(part, "pAttach");
        // An invalid value means that the part has no such property; writing it back would be
        // pointless.
        if (changed.isValid())
            part->setProperty("bChanged", changed);
    }
}

// ---- building ---------------------------------------------------------------------------------------------

void TQDProjectTree::pLoadBuilding(TKXBusinessObject *variant, const QString &elementName, bool reference)
{
    m_variantName = elementName;
    // The reference building takes a short way: its own node and its summer protection, none of
    // the catalogues, zones or units below. Both calls after its creation accept null.
    if (reference) {
        TKXBusinessObject *refBuilding =
            oCreate<TQDRefBuilding>(QStringLiteral("Variants,%1,RefBuilding").arg(elementName), variant);
        // The reference building has its own summer heat protection, like the building.
        pLoadSummerProtection(refBuilding);
        pAddUnresolved(refBuilding);
        return;
    }
    TKXBusinessObject *building = oCreate<TQDBuilding>(strBuildingPath(), variant);
    if (!building)
        return;
    // Set before the children are made, so that they already find the kind of building on their
    // parent.
    building->setProperty("bWohnbau", m_residential);
    // The order counts: catalogues, profiles, energy sources and construction elements come before
    // the zones. The steps that leave out elements or links run after the objects they check have
    // been read.
    pLoadProjectCatalogues(building);
    pLoadProfileLists(building);
    pLoadEnergySources(building);
    pLoadConstructionElements(building);
    oCreate<TQDStructurViewer>(QString(), building);
    pLoadZones(building);
    pLeaveOutOwnerlessElements(building);
    pLoadTechnicHelper(building);
    pLoadTechnics(building);
    pLeaveOutLinksToDeletedUnits(building);
    pLoadResults(building);
    pLoadSummerProtection(building);
    // Saved when its whole tree stands, so changes made during reading, such as left-out elements,
    // are complete by then.
    building->pSave();
    pAddUnresolved(building);
}

void TQDProjectTree::pLoadProjectCatalogues(TKXBusinessObject *building)
{
    // Ends with a comma, so a node name can be added directly: "Variants,V1,Building,Database,"
    // and "Windows".
    const QString base = strBuildingPath() + QStringLiteral(",Database,");
    const struct
    {
        const char *listClass;
        const char *node;
        const char *itemClass;
    } catalogues[] = {
        {"TQDConstructionsDB", "Constructions", "TKXBPConstruction"},
        {"TQDWindowsDB", "Windows", "TKXBPWindow"},
        {"TQDSunProtectionsDB", "SunProtections", "TKXBPSunProtection"},
        {"TQDTransparentConstructionsDB", "TransparentConstructions", "TKXBPTransparentConstruction"},
    };
    for (const auto &catalogue : catalogues) {
        const QString path = base + QLatin1String(catalogue.node);
        TKXBusinessObject *list = oCreate(catalogue.listClass, path, building);
        if (!list)
            continue;
        // Just the opaque constructions have layers; qstrcmp compares the text, as equal literals
        // need not share an address.
        const bool layered = qstrcmp(catalogue.itemClass, "TKXBPConstruction") == 0;
        for (const QString &name : strChildNames(path)) {
            const QString itemPath = path + QLatin1Char(',') + name;
            TKXBusinessObject *item = oCreate(catalogue.itemClass, itemPath, list);
            if (item && layered)
                pLoadConstructionLayers(item, itemPath);
        }
    }
}

void TQDProjectTree::pLoadConstructionLayers(TKXDBObject *owner, const QString &path)
{
    // A layer can hold layers itself, so the method calls itself with the layer as owner:
    // "Layers,L1,Layers,L2". It ends at a layer with no names below its Layers node.
    const QString layersPath = path + QStringLiteral(",Layers");
    for (const QString &name : strChildNames(layersPath)) {
        const QString layerPath = layersPath + QLatin1Char(',') + name;
        TKXBusinessObject *layer = oCreate<TKXBPConstructionLayer>(layerPath, owner);
        if (!layer)
            continue;
        // The material is made by the layer and not by oCreate, so it does not know its node. The
        // path must be set first, as pLoad reads from it.
        if (auto *constructionLayer = qobject_cast<TKXBPConstructionLayer *>(layer))
            if (TKXBPMaterial *material = constructionLayer->oGetMaterial()) {
                material->pSetDBPath(layerPath + QStringLiteral(",Material"));
                material->pLoad();
            }
        pLoadConstructionLayers(layer, layerPath);
    }
}

void TQDProjectTree::pReloadConstructionLayers(TKXBusinessObject *construction)
{
    // The factory is taken from the construction, so the method works without an existing tree. A
    // construction without a path has no stored layers, and its present ones are left alone.
    auto *context = construction ? qobject_cast<TQDObjectFactory *>(construction->oGetFactory()) : nullptr;
    if (!context || construction->strDBPath().isEmpty())
        return;
    context->pReadTree([construction](TQDObjectFactory &c) {
        // Freed, not removed: removing a child would save the construction while it is read.
        const QList<TKXDBObject *> old = construction->children();
        for (TKXDBObject *layer : old)
            kxFree(layer);
        // Made after the old layers are gone. The guard frees the tree, while the new layers stay
        // as they belong to the construction.
        TQDProjectTree *tree = newTree(c);
        TreeGuard guard{tree};
        tree->pLoadConstructionLayers(construction, construction->strDBPath());
    });
}

bool TQDProjectTree::bOldProfileLocations() const
{
    // False while this tree has not read the general data itself, whatever m_oldProfiles holds.
    return m_createdGeneral && m_oldProfiles;
}

void TQDProjectTree::pLoadProfileLists(TKXBusinessObject *building)
{
    const bool old = bOldProfileLocations();
    const QString base = strBuildingPath() + QStringLiteral(",Database,");
    const struct
    {
        const char *listClass;
        const char *oldPath;
        const char *node;
    } lists[] = {
        {"TQDProfileListConsulting", "Profiles,Consulting", "Consulting"},
        {"TQDProfileListCertificate", "Profiles,Certification", "Certification"},
    };
    QList<TQDProfileList *> moved;
    for (const auto &entry : lists) {
        // An old document gives "Profiles,Consulting" for every variant, a newer one
        // "Variants,V1,Building,Database,Consulting". So each building of an old document gets its
        // own lists from the one shared place.
        const QString path = old ? QString::fromLatin1(entry.oldPath) : base + QLatin1String(entry.node);
        TKXBusinessObject *list = oCreate(entry.listClass, path, building);
        if (!list)
            continue;
        pLoadProfiles(path, list);
        // Collected first and rewritten after both lists are read.
        if (old)
            if (auto *profiles = qobject_cast<TQDProfileList *>(list))
                moved.append(profiles);
    }
    // The lists forget the old place and are written at the building's nodes, where the next opening
    // reads them.
    for (TQDProfileList *list : moved) {
        // With its path kept, the list would be saved at the project-wide place again. The list is
        // written before its profiles, which stand below it.
        list->pResetDBPath();
        list->pSave();
        for (TQDKernelProfile *profile : list->profiles())
            profile->pSave();
    }
}

void TQDProjectTree::pLoadProfiles(const QString &path, TKXDBObject *list)
{
    TKXDBInterface *dbInterface = oDBInterface();
    if (!list || !dbInterface)
        return;
    for (const QString &name : strChildNames(path)) {
        // Declared inside the loop, so no value of one profile can carry over into the next.
        NameValueList values;
        dbInterface->bReadValues(path + QLatin1Char(',') + name, values);
        // The list makes the profile from the values; oCreate and its check for failures are not
        // involved here.
        list->pAddChildFromList(values);
    }
}

void TQDProjectTree::pLoadEnergySources(TKXBusinessObject *building)
{
    const QString path = strBuildingPath() + QStringLiteral(",Database,EnergySources");
    TKXBusinessObject *list = oCreate<TKXEnergySources>(path, building);
    if (!list)
        return;
    // The master data must be known to the list before the first carrier is made below it.
    if (auto *sources = qobject_cast<TKXEnergySources *>(list))
        if (TQDDBInterfaceStammdaten *masterData = m_context->catalogues().oGetMasterDataInterface())
            sources->pSetMasterDataInterface(masterData);
    for (const QString &name : strChildNames(path))
        if (auto *source = qobject_cast<TQDObject *>(oCreate<TKXEnergySource>(path + QLatin1Char(',') + name, list))) {
            // Made before it stood in the list, the carrier got no kernel counterpart; without one the kernel
            // would count its energy with f_p = 0.
            if (!source->oGetKernelObject())
                m_context->pCreateKernelObject(source);
            // Comes after the check above, since the values need a kernel object to go to.
            source->pTransferToKernel(0);
        }
}

void TQDProjectTree::pLoadConstructionElements(TKXBusinessObject *building)
{
    // Elements are stored as a tree of their own below this node; each top one is read with
    // everything under it.
    const QString path = strBuildingPath() + QStringLiteral(",Database,ConstructionElements");
    TKXBusinessObject *list = oCreate<TQDConstructionElementsDB>(path, building);
    if (!list)
        return;
    for (const QString &name : strChildNames(path))
        pLoadConstructionElement(list, path + QLatin1Char(',') + name);
}

void TQDProjectTree::pLoadConstructionElement(TKXDBObject *parent, const QString &path)
{
    TKXBusinessObject *element = oCreate<TQDConstructionElement>(path, parent);
    if (!element)
        return;
    // Noted before its nested elements, so an element stands ahead of its children among the
    // unresolved objects.
    pAddUnresolved(element);
    const QString elementsPath = path + QStringLiteral(",Elements");
    for (const QString &name : strChildNames(elementsPath))
        pLoadConstructionElement(element, elementsPath + QLatin1Char(',') + name);
    // Other classes made here get no shapes. KXShapes is the current node, HFShapes the one older
    // documents used.
    if (bIsExactlyA<TQDConstructionElement>(element))
        pLoadCalculator(element, "TKXShapes", "TKXShape", path + QStringLiteral(",KXShapes"),
                        path + QStringLiteral(",HFShapes"));
}

// ---- zones ------------------------------------------------------------------------------------------------

void TQDProjectTree::pLoadZones(TKXBusinessObject *building)
{
    const QString path = strBuildingPath() + QStringLiteral(",Zones");
    TKXBusinessObject *zones = oCreate<TQDZones>(path, building);
    if (!zones)
        return;
    // Gives the node of the zone, not of its condition; pLoadZone adds the part it needs.
    for (const QString &name : strChildNames(path))
        pLoadZone(zones, path + QLatin1Char(',') + name);
}

void TQDProjectTree::pLoadZone(TKXDBObject *zones, const QString &zonePath)
{
    // The zone object is stored one step below its node, at "Zones,Z1,Condition", while domains,
    // ventilation and results lie beside it at "Zones,Z1". Mixing the two paths up would read
    // empty nodes.
    const QString condition = zonePath + QStringLiteral(",Condition");
    TKXBusinessObject *zone = oCreate<TQDZone>(condition, zones);
    if (!zone)
        return;
    // Made for residential buildings as well, but its lighting domains are read just for the
    // others.
    TKXBusinessObject *holder = oCreate<TQDConstructionElements>(zonePath + QStringLiteral(",LighteningDomains"), zone);
    if (!m_residential) {
        const QString usesPath = condition + QStringLiteral(",PartialUses");
        if (TKXBusinessObject *uses = oCreate<TQDPartialUses>(usesPath, zone))
            for (const QString &name : strChildNames(usesPath))
                pAddUnresolved(oCreate<TQDPartialUse>(usesPath + QLatin1Char(',') + name, uses));
        const QString demandsPath = condition + QStringLiteral(",DHWDemands");
        if (TKXBusinessObject *demands = oCreate<TQDDHWDemands>(demandsPath, zone))
            for (const QString &name : strChildNames(demandsPath))
                oCreate<TQDDHWDemand>(demandsPath + QLatin1Char(',') + name, demands);
        // Must happen before the lighting is made below: it takes its domains from the children of
        // the holder, and an empty holder would leave it without any.
        if (holder)
            pLoadLighteningDomains(holder);
        // The domains belong to the construction elements and are listed by the lighting as well.
        if (TKXBusinessObject *lightening = oCreate<TQDLightening>(QString(), zone); lightening && holder)
            for (TKXDBObject *domain : QList<TKXDBObject *>(holder->children()))
                if (bIsExactlyA<TQDLighteningDomain>(domain))
                    lightening->pAddChild(domain);
    }
    // One list of shapes and two of volumes, gross and net. The volume lists have the same class
    // and differ only by their node, so the paths must not be swapped.
    if (bIsExactlyA<TQDZone>(zone)) {
        pLoadCalculator(zone, "TKXShapes", "TKXShape", condition + QStringLiteral(",KXShapes"),
                        condition + QStringLiteral(",HFShapes"));
        pLoadCalculator(zone, "TKXVolumes", "TKXVolume", condition + QStringLiteral(",KXBruttoVolumes"),
                        condition + QStringLiteral(",HFBruttoVolumes"));
        pLoadCalculator(zone, "TKXVolumes", "TKXVolume", condition + QStringLiteral(",KXNettoVolumes"),
                        condition + QStringLiteral(",HFNettoVolumes"));
    }
    oCreate<TQDVentilation>(zonePath + QStringLiteral(",Ventilation"), zone);
    oCreate<TQDZoneResults>(zonePath + QStringLiteral(",Results"), zone);
    pLoadZoneLinks(zone, condition);
    pLoadResidentialZone(zone, zonePath);
}

void TQDProjectTree::pLoadZoneLinks(TKXBusinessObject *zone, const QString &conditionPath)
{
    // A zone that makes the list itself has it loaded from here; otherwise it is made when there
    // are links. Null skips the loop, so a zone without links needs no special case.
    const QString circuitsPath = conditionPath + QStringLiteral(",LinkedCircuits");
    if (TKXBusinessObject *circuits = oReadChildList(zone, "TQDLinkedCircuits", circuitsPath))
        for (const QString &name : strChildNames(circuitsPath))
            oCreate<TQDLinkedCircuit>(circuitsPath + QLatin1Char(',') + name, circuits);
    // Other zones may be read later than this one, so the link objects are just made here and no
    // zone is searched.
    const QString zonesPath = conditionPath + QStringLiteral(",LinkedZones");
    if (TKXBusinessObject *zones = oReadChildList(zone, "TQDLinkedZones", zonesPath))
        for (const QString &name : strChildNames(zonesPath))
            oCreate<TQDLinkedZone>(zonesPath + QLatin1Char(',') + name, zones);
}

void TQDProjectTree::pLoadLighteningDomains(TKXBusinessObject *holder)
{
    // Taken from the holder itself, so the domains are read exactly where it is stored.
    const QString holderPath = holder->strDBPath();
    for (const QString &name : strChildNames(holderPath)) {
        const QString domainPath = holderPath + QLatin1Char(',') + name;
        TKXBusinessObject *domain = oCreate<TQDLighteningDomain>(domainPath, holder);
        if (!domain)
            continue;
        // Noted as soon as it exists, before its folders and lights are read.
        pAddUnresolved(domain);
        const QString dirsPath = domainPath + QStringLiteral(",ConstructionDirs");
        if (TKXBusinessObject *dirs = oCreate<TQDConstructionElementDirs>(dirsPath, domain))
            for (const QString &dirName : strChildNames(dirsPath)) {
                const QString dirPath = dirsPath + QLatin1Char(',') + dirName;
                // May be null; oChildOfClass then finds no list and the loop goes on with the next
                // folder.
                TKXBusinessObject *dir = oCreate<TQDConstructionElementDir>(dirPath, dirs);
                // The folder's element list reads its element GUIDs from its own node.
                if (TKXBusinessObject *list = oChildOfClass(dir, "TQDElementList")) {
                    // The list came into being with its folder and has no node yet, so the path
                    // goes before the load.
                    list->pSetDBPath(dirPath + QStringLiteral(",Elements"));
                    list->pLoad();
                }
            }
        // The artificial lights hang directly below the light object, although the document keeps
        // them one node deeper under "Artificial".
        const QString lightPath = domainPath + QStringLiteral(",Lightening");
        if (TKXBusinessObject *light = oCreate<TQDLight>(lightPath, domain))
            for (const QString &artificial : strChildNames(lightPath + QStringLiteral(",Artificial")))
                oCreate<TQDLighteningArtificialLight>(lightPath + QStringLiteral(",Artificial,") + artificial, light);
    }
}

// ---- results, summer heat protection, economic efficiency ------------------------------------------------

void TQDProjectTree::pLoadResults(TKXBusinessObject *building)
{
    // Both result nodes have an empty path: they stand for nothing stored in the document and are
    // made anew each time.
    if (TKXBusinessObject *details = oCreate("TQDDetailResults", QString(), building)) {
        // Named in the language in use, as every other node of the tree.
        details->SetaName(LanguageLink::strConstantOr(details->oGetLanguage(), QStringLiteral("TQDDetailResults"),
                                                      QStringLiteral("Ergebnisse")));
        if (TKXBusinessObject *overview = oCreate("TQDBuildingResults", QString(), details))
            overview->SetaName(LanguageLink::strConstantOr(overview->oGetLanguage(), QStringLiteral("BuildingResultsOverview"),
                                                           QStringLiteral("Ergebnisübersicht")));
    }
}

void TQDProjectTree::pLoadSummerProtection(TKXBusinessObject *building)
{
    // Called for the building and the reference building alike, and the latter may be null. An
    // empty path would turn the one built below into a bare tail with a leading comma.
    if (!building || building->strDBPath().isEmpty())
        return;
    const QString path = building->strDBPath() + QStringLiteral(",SolarProtectionSystem");
    TKXBusinessObject *system = oCreate<TQDSolarProtectionSystem>(path, building);
    if (!system)
        return;
    const QString roomsPath = path + QStringLiteral(",SPRooms");
    const QStringList rooms = strChildNames(roomsPath);
    // The system stays without a room list when no room is stored, so no empty list is added.
    if (rooms.isEmpty())
        return;
    TKXBusinessObject *roomList = oCreate<TQDSPRooms>(roomsPath, system);
    if (!roomList)
        return;
    for (const QString &name : rooms) {
        const QString roomPath = roomsPath + QLatin1Char(',') + name;
        TKXBusinessObject *room = oCreate<TQDSPRoom>(roomPath, roomList);
        if (!room)
            continue;
        pAddUnresolved(room);
        const QString windowsPath = roomPath + QStringLiteral(",SPWindows");
        const QStringList windows = strChildNames(windowsPath);
        // Same rule for the windows: the room is kept, and just its window list is left out.
        if (windows.isEmpty())
            continue;
        if (TKXBusinessObject *windowList = oCreate<TQDSPWindows>(windowsPath, room))
            for (const QString &window : windows)
                pAddUnresolved(oCreate<TQDSPWindow>(windowsPath + QLatin1Char(',') + window, windowList));
    }
}

void TQDProjectTree::pLoadEconomicEfficiency(TKXBusinessObject *)
{
    // The economic data belong to the project and not to a variant: the first variant loads them,
    // and each later call finds them and returns. The variant passed in is not needed.
    if (!m_context || m_context->oGetEconomicEfficiency())
        return;
    TKXBusinessObject *efficiency = oCreate("TQDEconomicEfficiency", QStringLiteral("EconomicEfficiency"), nullptr);
    if (!efficiency)
        return;
    if (TKXBusinessObject *renewals = oCreate("TQDEERenewals", QStringLiteral("EconomicEfficiency,EERenewals"), efficiency))
        pLoadChildElements(renewals);
    TKXBusinessObject *offers =
        oCreate("TQDEEUpgradingOffers", QStringLiteral("EconomicEfficiency,EEUpgradingOffers"), efficiency);
    if (offers)
        pLoadChildElements(offers);
    oCreate("TQDEEResults", QString(), efficiency);
    // An empty list of offers gets one offer to begin with. It is tied to the main variant, or to
    // an empty GUID when there are no variants, and saved at once so that it has a node in the
    // document.
    if (offers && offers->children().isEmpty())
        if (TKXBusinessObject *offer = oCreate("TQDEEUpgradingOffer", QString(), offers)) {
            TQDVariants *variants = m_context->variants().oGetVariantsObject();
            offer->setProperty("aHalvekVariantGUID", variants ? variants->GetaMainVariant() : QString());
            offer->pSave();
        }
}

void TQDProjectTree::pLoadChildElements(TKXBusinessObject *list)
{
    QString childClass;
    QString childPattern;
    // For the list "TQDEERenewals" the class found is "TQDEERenewal". The path pattern is not used
    // here, as pLoadEconomicChildren builds the same path from the list's own node.
    pGetChildClassAndPath(ClassRegistry::strShortClassName(list->metaObject()), childClass, childPattern);
    // Stays empty for a class missing in the table, and then nothing is read.
    if (!childClass.isEmpty())
        pLoadEconomicChildren(list, childClass);
}

void TQDProjectTree::pLoadEconomicChildren(TKXBusinessObject *list, const QString &childClass)
{
    // Starts from the path of the object passed in, which is the list at first and then each
    // entry: "EconomicEfficiency,EERenewals,ChildElements,R1,ChildElements,R2".
    const QString path = list->strDBPath() + QStringLiteral(",ChildElements");
    for (const QString &name : strChildNames(path)) {
        const QString childPath = path + QLatin1Char(',') + name;
        TKXBusinessObject *child = oCreate(childClass, childPath, list);
        if (!child)
            continue;
        if (NodePathRules::bIs(child, ModelRoles::UpgradingOffer)) {
            // Every "Renewal…" value of the offer's node names a renewal of the offer.
            NameValueList values;
            if (TKXDBInterface *dbInterface = oDBInterface())
                dbInterface->bReadValues(childPath, values);
            // Asked once, before the loop: for a class without this method the condition below is
            // false from the start and no value is looked at.
            const bool takesRenewals = child->metaObject()->indexOfMethod("pAddRenewal(QString)") >= 0;
            for (int i = 0; takesRenewals && i < values.count(); ++i)
                if (values.name(i).startsWith(QLatin1String("Renewal")))
                    QMetaObject::invokeMethod(child, "pAddRenewal", Q_ARG(QString, values.valueFromIndex(i)));
        } else {
            // Entries other than offers can be nested, so the method calls itself with the same
            // class and ends at an entry without children.
            pLoadEconomicChildren(child, childClass);
        }
    }
}

// ---- entry points -----------------------------------------------------------------------------------------

void TQDProjectTree::pReadProject(TQDObjectFactory &context)
{
    // Serves as the function that pLoadProject is given in OpenedProject::open. The tree lives
    // just for this call; the objects it made stay with the context.
    TQDProjectTree *tree = newTree(context);
    TreeGuard guard{tree};
    // Always loads as non-residential, so reference buildings, partial uses and lighting are read
    // for each variant.
    tree->pLoadVariants(false);
}

void TQDProjectTree::pReadVariantContents(TQDObjectFactory &context, TQDVariant *variant, const QString &elementName)
{
    // Uses a new tree, so neither the variant name nor the version found by an earlier reading has
    // an effect here.
    TQDProjectTree *tree = newTree(context);
    TreeGuard guard{tree};
    tree->pLoadVariantContents(variant, elementName);
}

const QString TQDProjectTree::kNoVariant =
    QStringLiteral("Das Dokument enthält keine Variante: es ist kein vollständiges Projekt.");

// The place holder takes the reason, so the user sees one sentence with the cause at its end.
const QString OpenedProject::kOpenFailed = QStringLiteral("Das Projekt kann nicht geöffnet werden: %1");

OpenedProject::~OpenedProject()
{
    // The context goes first, because it was set up with this document as its project database.
    // Either pointer can still be null when opening failed early.
    kxFree(context);
    if (document)
        document->Free();
}

std::unique_ptr<OpenedProject> OpenedProject::open(QIODevice *stream, ProjectContextOptions options)
{
    // Holds document and context from the moment they are assigned, so a failure at any later step
    // releases what exists by then.
    auto opened = std::make_unique<OpenedProject>();
    try {
        opened->document = kxCreate<TXMLProjectDB18599>(nullptr, 0, nullptr, stream);
        // The document must exist before the context, which gets it through the options. They are
        // moved in the next step and must not be used after that.
        options.projectDatabase = opened->document;
        opened->context = kxCreate<TQDObjectFactory>(std::move(options));
        // Checked before loading, as the tree needs a context that is fully set up.
        if (opened->context->bSetupFailed())
            throw EKXException(QStringLiteral("Die Projektumgebung kann nicht eingerichtet werden."),
                               QStringLiteral("OpenedProject.open"));
        opened->context->pLoadProject(&TQDProjectTree::pReadProject);
    } catch (const EKXEndRequested &) {
        // Nobody waits for the reason: the program ends.
        opened.reset();
        // Passes on the same exception unchanged, so the caller can tell a requested end from a
        // failed opening. This handler must stay ahead of the more general ones below.
        throw;
    } catch (const KXError &error) {
        // Nothing of a project that could not be read stays behind: the context frees its objects.
        opened.reset();
        // The text is still there after the reset, as the exception does not belong to the opened
        // project.
        throw EKXException(kOpenFailed.arg(error.text().trimmed()), QStringLiteral("OpenedProject.open"));
    } catch (const std::exception &error) {
        // Catches errors from the standard library, such as a failed allocation, and gives them
        // the same form, so the caller has one kind of failure to handle.
        opened.reset();
        throw EKXException(kOpenFailed.arg(QString::fromUtf8(error.what())), QStringLiteral("OpenedProject.open"));
    }
    return opened;
}

#include "moc_TQDProjectTree.cpp"
