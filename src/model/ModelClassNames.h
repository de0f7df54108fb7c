#pragma once

class QString;
class TKXDBObject;
class QObject;

// The model classes the project context treats specially, by name. Many of them live in libraries above
// this one (results, catalogues, the assistant), so the context matches their names along the class chain
// instead of linking them, as the page adapters are named by the model.
namespace ModelClassNames {
inline constexpr const char *RefBuilding = "TQDRefBuilding";
inline constexpr const char *ProjectGeneral = "TQDProjectGeneral";
inline constexpr const char *ProjectData = "TQDProjectData";
inline constexpr const char *EconomicEfficiency = "TQDEconomicEfficiency";
inline constexpr const char *EnEVAusweis = "TQDEnEVAusweis";
inline constexpr const char *Generator = "TQDGenerator";
inline constexpr const char *LighteningDomain = "TQDLighteningDomain";
inline constexpr const char *BasicCircuit = "TQDBasicCircuit";
inline constexpr const char *BasicGU = "TQDBasicGU";
inline constexpr const char *Zone = "TQDZone";
inline constexpr const char *LinkedGenerator = "TQDLinkedGenerator";
inline constexpr const char *Info = "TQDInfo";

// The class name without a namespace ("fake::TQDZone" is "TQDZone").
bool bIsExactly(const QObject *object, const char *className);
// The object's class or one of its bases has the name.
bool bInherits(const QObject *object, const char *className);
// The object or one of its parents up the tree is exactly the reference building.
bool bIsInReferenceBuilding(const TKXDBObject *object);
} // namespace ModelClassNames

// A domain object of the project (every class derives from TQDObject).
bool bIsDomainObject(const QObject *object);
