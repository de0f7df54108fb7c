#pragma once

#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <QString>

#include "NodePathRules.h"

#include <utility>

class QMetaObject;
class QObject;
class TKXObject;

// What a published property holds, as persistence, the property grid and the pages see it.
enum class PropertyKind {
    Text,        // QString, QChar
    Flag,        // bool
    Enumeration, // a registered enumeration type
    Int32,
    Int64,
    FixedPoint,  // TKXCurrency
    Float,       // double, float
    DateTime,    // QDateTime, QDate
    ObjectRef,   // pointer to a QObject
    Other,
};

struct PublishedProperty
{
    QMetaProperty meta;
    QString name;
    PropertyKind kind = PropertyKind::Other;
    bool readOnly = false;   // no write accessor: shown, never stored
};

// Whether an object of the class gets a node in its variant's navigation tree.
enum class Navigable : quint8 {
    Unsaid,        // no node of its own, unless a base class says WithDerived
    Exactly,       // objects of exactly this class get a node
    WithDerived,   // objects of this class and of every class derived from it get a node
};

// What the program knows of a registered class beside its name, written once in the row that registers it
// (in the library that owns the class): where its objects live in the project document, the page adapter
// that shows its objects, the role the project context gives it and whether its objects get a node in the
// navigation tree. Empty values mean "none".
//
//     registry.add<TQDBuilding>({.path = {NodePathRule::Scope::Late, "V"}, .role = "building"});
struct ClassFacts
{
    NodePathRule path;   // the class's row of the node-path rules
    QString adapter;     // adapter class of the page that shows an object of the class ("TBAZones40Condition")
    QString role;        // special role ("zone", "domain", "generationUnit", ...); see KXRole and the model's roles
    Navigable navigable = Navigable::Unsaid;

    bool isEmpty() const
    {
        return !path.isDeclared() && adapter.isEmpty() && role.isEmpty() && navigable == Navigable::Unsaid;
    }
};

// Runtime classes: creates framework objects by class name (virtual construction, then the set-up hook),
// answers a class's parent class and lists its published properties in declaration order, base classes
// first. Each library registers its classes explicitly (registerFrameworkClasses and its siblings).
class ClassRegistry
{
public:
    static ClassRegistry &instance();

    template <class T>
    void add(ClassFacts facts = {}) { addMetaObject(&T::staticMetaObject, std::move(facts)); }
    void addMetaObject(const QMetaObject *meta, ClassFacts facts = {});
    // Facts of a base class that is never created by name (the domain base): known by its meta-object,
    // not listed among the classes.
    template <class T>
    void addFacts(ClassFacts facts) { addFactsOf(&T::staticMetaObject, std::move(facts)); }
    void addFactsOf(const QMetaObject *meta, ClassFacts facts);
    // Facts of a class known only by its name: a class of a library registered later, or none yet. A class
    // of that name (also one in a namespace) gets them unless it registered its own.
    void addNamed(const QString &className, ClassFacts facts);

    // The facts registered with the class itself (not inherited); nullptr for an unknown class.
    const ClassFacts *facts(const QMetaObject *meta) const;
    // The class's own facts (the path row also when it says Unstored), each value taken from its registration, else from the facts registered for
    // its name (by addNamed or by another class of the same unqualified name).
    const NodePathRule *pathRuleOf(const QMetaObject *meta) const;
    QString ownRoleOf(const QMetaObject *meta) const;
    QString ownAdapterOf(const QMetaObject *meta) const;
    // The facts of the nearest class along the chain, the class itself first, that registered a non-empty
    // value: adapters and roles are inherited unless a subclass names its own.
    QString adapterOf(const QMetaObject *meta) const;
    QString roleOf(const QMetaObject *meta) const;
    // An object of the class gets a navigation node: its own class says so, or a base class says so for the
    // classes derived from it.
    bool bIsNavigable(const QMetaObject *meta) const;
    // Every class registered with a node-path row or by name with one (for the checks of the tests).
    QStringList namesWithPathRule() const;

    // Class by name, without regard to case; nullptr when unknown.
    const QMetaObject *find(const QString &className) const;
    bool contains(const QString &className) const { return find(className) != nullptr; }

    // New object of the class, set up; nullptr for an unknown class or one without an invokable constructor.
    TKXObject *create(const QString &className, QObject *owner = nullptr) const;
    static TKXObject *create(const QMetaObject *meta, QObject *owner = nullptr);

    // Name of the parent class; empty for the root or an unknown class.
    QString parentClass(const QString &className) const;
    static bool inheritsFrom(const QMetaObject *meta, const QMetaObject *base);

    // Published properties of a class: declaration order, base classes first; the QObject base's are left out.
    static const QList<PublishedProperty> &properties(const QMetaObject *meta);
    static const PublishedProperty *findProperty(const QMetaObject *meta, const QString &name);
    static PropertyKind kindOf(const QMetaProperty &property);

    QStringList classNames() const;

    // Class tests by name, for classes of libraries that the caller does not link. A class declared in a
    // namespace answers to its unqualified name ("probe::Zone" is "Zone").
    static QString strShortClassName(const QMetaObject *meta);
    static bool bIsExactly(const QObject *object, const char *className);
    static bool bInheritsName(const QObject *object, const char *className);

private:
    ClassRegistry();
    QHash<QString, const QMetaObject *> m_classes;   // key: lower-case class name
    QHash<const QMetaObject *, ClassFacts> m_facts;
    QHash<QString, ClassFacts> m_named;   // key: unqualified class name
};

// Registers the classes of the framework library itself; the program's and the test programs' set-up call it
// with the other libraries' registrations.
void registerFrameworkClasses(ClassRegistry &registry);
