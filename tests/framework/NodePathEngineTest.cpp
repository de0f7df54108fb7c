/*
 * Checks that node paths and roles follow from what was registered for a class or for its bare
 * name, using a small model that exists only here. The fixture fills the shared registry before a
 * test body runs, and make builds the object tree. Resolving an object fills its row's
 * placeholders from its number and its ancestors, with a callback that stores a parent's path. The
 * second test asks the registry directly and needs no objects.
 */
#include "ClassRegistry.h"
#include "NodePathRules.h"
#include "TKXDBConnectionObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The engine knows no class of the model: each class brings its node-path row and its role with its
// registration, and classes known only by name get theirs from rows registered by name.


namespace engine {

class Domain : public TKXDBConnectionObject
{
    Q_OBJECT
public:
    // Qt can only call a constructor through the meta-object, as creation by name needs, when it
    // is marked Q_INVOKABLE.
    Q_INVOKABLE explicit Domain(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
};

class Version : public Domain
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Version(QObject *owner = nullptr) : Domain(owner) {}
};

class Shelf : public Domain
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Shelf(QObject *owner = nullptr) : Domain(owner) {}
};

class Item : public Domain
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Item(QObject *owner = nullptr) : Domain(owner) {}
};

class SpecialItem : public Item
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit SpecialItem(QObject *owner = nullptr) : Item(owner) {}
};

// The meta-object reports this class as engine::Gadget while its row is registered as plain
// Gadget, so the expected path also proves that names match without the namespace.
class Gadget : public Item
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Gadget(QObject *owner = nullptr) : Item(owner) {}
};

class Archive : public Domain
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Archive(QObject *owner = nullptr) : Domain(owner) {}
};

// Derives past Domain on purpose: it inherits no DomainObject role, which is what its NonDomain
// row is there to test.
class Note : public TKXDBConnectionObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Note(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
};

class Silent : public Domain
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Silent(QObject *owner = nullptr) : Domain(owner) {}
};

} // namespace engine

namespace {

using S = NodePathRule::Scope;
using M = NodePathRule::Match;

void registerEngineClasses()
{
    using namespace engine;
    ClassRegistry &registry = ClassRegistry::instance();
    registry.addFacts<Domain>({.role = KXRole::DomainObject});
    registry.add<Version>({.path = {S::Late, "Versions,Version<n>"}, .role = KXRole::Variant});
    // V is not the version's own path: version 2 resolves to Versions,Version2, yet shelf 5 below
    // it starts at Variants,Variant2,Building.
    registry.add<Shelf>({.path = {S::WithVariant, "V,Shelves,Shelf<n>"}, .adapter = "ShelfPage"});
    // P stands for the parent's path and <n> for the object's iID. Descendants extends the row to
    // derived classes, so SpecialItem 2, which brings no row, ends in Item2.
    registry.add<Item>({.path = {S::WithVariant, "P,Item<n>", M::Descendants, true}});
    registry.add<SpecialItem>();
    registry.add<Silent>({.path = {S::Unstored}});
    // Gadget: a later row of the same group, for the nearer class, wins over the inherited one.
    registry.addNamed("Gadget", {.path = {S::WithVariant, "P,Gadgets,Gadget<n>", M::Exact, true}});
    // Known by name only: no class of that name is registered.
    registry.addNamed("Archive", {.path = {S::Always, "Archive<n>"}});
    registry.addNamed("Note", {.path = {S::NonDomain, "P,Note<n>", M::ByName, true}});
}

class NodePathEngine : public ::testing::Test
{
protected:
    // Runs before each test on the same registry and nothing is unregistered, so registering a
    // class again must be harmless.
    void SetUp() override { registerEngineClasses(); }
    void TearDown() override
    {
        // A parent has to exist before make can attach a child to it, so going backwards frees
        // children before their parents.
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            (*it)->Free();
    }
    template <class T> T *make(TKXDBObject *parent, qint32 id)
    {
        T *object = kxCreate<T>();
        object->SetiID(id);
        if (parent)
            parent->pAddChild(object);
        made.push_back(object);
        return object;
    }
    // Passes itself on, so a parent whose own parent has no path yet can be resolved the same way.
    // The context pointer is unused, hence the nullptr in the calls.
    static void assignParent(void *, TKXDBObject *parent)
    {
        parent->pSetDBPath(NodePathRules::resolve(parent, &assignParent, nullptr).path);
    }
    static QString pathOf(TKXDBObject *object)
    {
        return NodePathRules::resolve(object, &assignParent, nullptr).path;
    }
    std::vector<TKXDBObject *> made;
};

TEST_F(NodePathEngine, RowsComeFromTheRegistrationAndFromNames)
{
    auto *version = make<engine::Version>(nullptr, 2);
    auto *shelf = make<engine::Shelf>(version, 5);
    auto *item = make<engine::Item>(shelf, 1);
    auto *special = make<engine::SpecialItem>(shelf, 2);
    auto *gadget = make<engine::Gadget>(shelf, 3);
    auto *note = make<engine::Note>(shelf, 4);
    auto *archive = make<engine::Archive>(nullptr, 9);
    auto *silent = make<engine::Silent>(shelf, 6);

    const struct { TKXDBObject *object; const char *path; } cases[] = {
        {version, "Versions,Version2"},
        {shelf, "Variants,Variant2,Building,Shelves,Shelf5"},
        {item, "Variants,Variant2,Building,Shelves,Shelf5,Item1"},
        {special, "Variants,Variant2,Building,Shelves,Shelf5,Item2"},
        {gadget, "Variants,Variant2,Building,Shelves,Shelf5,Gadgets,Gadget3"},
        {note, "Variants,Variant2,Building,Shelves,Shelf5,Note4"},
        {archive, "Archive9"},
        {silent, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.object->metaObject()->className());
        // pathOf returns the path without storing it, so the shelf's stored path is still empty
        // when the item is resolved and has to come through assignParent.
        c.object->pSetDBPath(QString());
        EXPECT_EQ(pathOf(c.object), QString::fromLatin1(c.path));
    }
    // An empty path alone could also come from a matching row; matched tells that no row placed
    // the object.
    EXPECT_FALSE(NodePathRules::resolve(silent, &assignParent, nullptr).matched);
}

TEST_F(NodePathEngine, FactsAreTheClassesOwnOrThoseOfItsNameAndAdaptersAreInherited)
{
    ClassRegistry &registry = ClassRegistry::instance();
    EXPECT_EQ(registry.ownRoleOf(&engine::Version::staticMetaObject), KXRole::Variant);
    EXPECT_EQ(registry.ownRoleOf(&engine::Shelf::staticMetaObject), QString());
    // ownRoleOf stops at the class itself, while roleOf goes on to the bases and finds Domain's
    // role.
    EXPECT_EQ(registry.roleOf(&engine::Shelf::staticMetaObject), KXRole::DomainObject);
    EXPECT_EQ(registry.adapterOf(&engine::Shelf::staticMetaObject), "ShelfPage");
    EXPECT_EQ(registry.adapterOf(&engine::Item::staticMetaObject), QString());
    // Unstored is a declared row that places nothing.
    const NodePathRule *silent = registry.pathRuleOf(&engine::Silent::staticMetaObject);
    ASSERT_NE(silent, nullptr);
    EXPECT_TRUE(silent->isDeclared());
    EXPECT_FALSE(silent->isSet());
    // Only a row of the class itself counts here, although resolving a SpecialItem does use Item's
    // row.
    EXPECT_EQ(registry.pathRuleOf(&engine::SpecialItem::staticMetaObject), nullptr);
    // The abstract base is known by its facts, not created by name.
    EXPECT_FALSE(registry.contains("engine::Domain"));
    EXPECT_TRUE(registry.namesWithPathRule().contains("Archive"));
}

} // namespace

#include "NodePathEngineTest.moc"
