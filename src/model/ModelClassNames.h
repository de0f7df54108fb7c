#pragma once

class QString;
class TKXDBObject;
class QObject;

// The roles of the model's own classes beside the node-path roles (KXRole), given with the class's
// registration (ClassFacts::role).
namespace ModelRoles {
inline constexpr const char *LinkedGenerator = "linkedGenerator";   // a circuit's link to a generation unit
// Classes of the libraries above the model that the project context and the main window find among the
// project's objects.
inline constexpr const char *ConsumptionSurvey = "consumptionSurvey";   // offered right after the project data
inline constexpr const char *UpgradingOffer = "upgradingOffer";         // an offer of the economic efficiency
inline constexpr const char *ResultsOverview = "resultsOverview";       // shown once a calculation succeeded
// The nodes of a variant's navigation that belong to libraries above the model, each found by its role.
inline constexpr const char *GeneralResults = "generalResults";         // the variant's overall results
inline constexpr const char *EnEVResults = "enevResults";               // ... their EnEV node
inline constexpr const char *DetailResults = "detailResults";           // the building's detailed results
inline constexpr const char *Results = "results";                       // the results selected after a run
inline constexpr const char *ReferenceResults = "referenceResults";     // the reference building's results
inline constexpr const char *Assistant = "assistant";                   // the modelling assistant of a variant
inline constexpr const char *AssistantPart = "assistantPart";           // ... one of its building parts
inline constexpr const char *Geometry = "geometry";                     // a zone's simple geometry
inline constexpr const char *UpgradingOffers = "upgradingOffers";       // the economic efficiency's offers
inline constexpr const char *Renewals = "renewals";                     // ... its renewals
inline constexpr const char *EconomicResults = "economicResults";       // ... its results
} // namespace ModelRoles

// The model classes of later issues that the project context treats specially, by name: they live in
// libraries above this one (results, catalogues, the assistant) or do not exist yet, so the context matches
// their names along the class chain instead of linking them. A class that exists says its role with its
// registration instead.
namespace ModelClassNames {
inline constexpr const char *EconomicEfficiency = "TQDEconomicEfficiency";
inline constexpr const char *EnEVAusweis = "TQDEnEVAusweis";

// The class name without a namespace ("fake::TQDZone" is "TQDZone").
bool bIsExactly(const QObject *object, const char *className);
// The object's class or one of its bases has the name.
bool bInherits(const QObject *object, const char *className);
// The object or one of its parents up the tree is exactly the reference building.
bool bIsInReferenceBuilding(const TKXDBObject *object);
} // namespace ModelClassNames

// A domain object of the project (every class derives from TQDObject).
bool bIsDomainObject(const QObject *object);
