#pragma once

#include <QString>

class QMetaObject;
class TKXDBObject;

// Where the objects of one class live in the project document: one row of the node-path rules, written
// with the class's other facts where the library registers the class (ClassFacts::path).
struct NodePathRule
{
    // Which objects the row applies to beyond its class; the groups run in this order.
    enum class Scope : quint8 {
        None,          // no row given
        Unstored,      // said so: the objects have no place of their own (saved by their owner, or never)
        Always,        // group 1: every domain object outside the reference building
        WithVariant,   // group 1: only inside a variant
        ZonePart,      // group 1: only a zone part that has a zone, inside a variant
        Late,          // group 1, after the variant rows: the parent gets its path first
        Any,           // group 2: every domain object, the reference building's too
        NonDomain,     // group 3: objects that are no domain objects
    };
    enum class Match : quint8 {
        Exact,         // objects of exactly the class
        Descendants,   // objects of the class and of every class derived from it
        ByName,        // objects of exactly the class, which lives in a library the model does not link
    };
    // Extra conditions of single rows.
    enum class Extra : quint8 {
        None,
        NeedsDomain,         // only with a lighting domain above; no match otherwise
        EmptyWithoutDomain,  // with a lighting domain above the path, else an explicitly empty path
        NeedsParent,         // only when the object has a parent
        NeedsParentPath,     // only when the parent's path is not empty
        Generator,           // the path runs through the generation unit above (the row marked GenerationUnit)
        GenerationUnit,      // as None; generators below run their paths through this one
        ConstructionElement, // below an element of the same class: P,Elements,Element<n>; else P,Element<n>
    };

    Scope scope = Scope::None;
    // Comma-separated names; a leading P, V, Z or D stands for the parent's, variant's, zone's or lighting
    // domain's path, <n> for the object's iID and <v> for its variant's.
    const char *path = "";
    Match match = Match::Exact;
    bool star = false;   // builds on the parent's path: that path is assigned first; an empty one gives none
    Extra extra = Extra::None;

    // A row that places objects; isDeclared also for Unstored.
    bool isSet() const { return scope != Scope::None && scope != Scope::Unstored; }
    bool isDeclared() const { return scope != Scope::None; }
};

// The roles the node-path engine and the project document ask about (ClassFacts::role). A role holds for
// the class that registered it; "inherits" tests look along the class chain.
namespace KXRole {
inline constexpr const char *DomainObject = "domainObject";      // base of every domain class
inline constexpr const char *Variant = "variant";
inline constexpr const char *Zone = "zone";
inline constexpr const char *ZonePart = "zonePart";              // base of the objects inside one zone
inline constexpr const char *Domain = "domain";                  // a lighting domain
inline constexpr const char *ReferenceBuilding = "referenceBuilding";
inline constexpr const char *ProjectData = "projectData";
} // namespace KXRole

// Where an object of the project document lives: the node path built from its class, its iID and the IDs
// of the objects above it (Variants,Variant2,Building,Zones,Zone3,Condition). The engine knows no class: each
// class brings its row with its registration (ClassFacts::path), and classes of later libraries are matched
// by name through the rows their library registers by name (ClassRegistry::addNamed), so their objects get
// their paths as soon as such an object exists.
class NodePathRules
{
public:
    // Asked for the path of the parent when a rule builds on it and the parent has none yet.
    using ParentPathHook = void (*)(void *context, TKXDBObject *parent);

    struct Outcome
    {
        bool matched = false;   // some rule matched (the path may still be empty)
        QString path;
    };

    static Outcome resolve(TKXDBObject *object, ParentPathHook assignParent, void *context);

    // Class tests by name along the class chain.
    static bool isExactly(const TKXDBObject *object, const char *className);
    static bool inherits(const TKXDBObject *object, const char *className);
    // The nearest object up the parent chain, the object itself included, whose class is exactly className.
    static TKXDBObject *nearestOfClass(TKXDBObject *object, const char *className);

    // Role tests: the object's own class has the role, or some class along its chain has it.
    static bool bIs(const TKXDBObject *object, const char *role);
    static bool bInherits(const TKXDBObject *object, const char *role);
    // The nearest object up the parent chain, the object itself included, whose own class has the role.
    static TKXDBObject *nearestWithRole(TKXDBObject *object, const char *role);
    // True for the reference building and everything below it: they are calculated, never stored.
    static bool bBelongsToReferenceBuilding(const TKXDBObject *object);
};
