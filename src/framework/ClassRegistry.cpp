#include "ClassRegistry.h"
#include "ClassFactsGeneration.h"
#include "ClassIdentity.h"
#include "NameTable.h"
#include "TQDDesktopObjects.h"

#include "TKXCurrency.h"
#include "TKXDBConnectionObject.h"
#include "TKXBPBasicObject.h"
#include "TKXCalcObject.h"
#include "TKXConsistences.h"
#include "TKXLanguageObject.h"
#include "TKXLinkedObject.h"
#include "TKXStructObject.h"
#include "TKXUndo.h"
#include "TQDDBInterface.h"
#include "TKXObject.h"
#include "TXMLDataBase.h"
#include "enums/TKXEnumObject.h"
#include "enums/TQDGlazingValues.h"

#include <QDate>
#include <QDateTime>
#include <QMetaObject>
#include <QMutex>
#include <QVarLengthArray>

#include <atomic>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

ClassRegistry::ClassRegistry()
{
    TKXCurrency::registerMetaType();
}

ClassRegistry &ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

namespace {

// Raised whenever facts are added: answers kept per class (below) are taken again after it changed.
std::atomic<quint64> factsGeneration{0};

// The answers of one kind kept per class, for the classes a project makes thousands of objects of. Each
// thread keeps its own; the registry's generation tells when they are out of date.
template <class Value>
class PerClassAnswers
{
public:
    template <class Make>
    const Value &get(const QMetaObject *meta, Make make)
    {
        const quint64 generation = factsGeneration.load(std::memory_order_acquire);
        if (generation != m_generation) {
            m_answers.clear();
            m_generation = generation;
        }
        auto found = m_answers.find(meta);
        if (found == m_answers.end())
            found = m_answers.emplace(meta, make()).first;
        return found->second;
    }

private:
    std::unordered_map<const QMetaObject *, Value> m_answers;
    quint64 m_generation = 0;
};

} // namespace

quint64 classFactsGeneration()
{
    return factsGeneration.load(std::memory_order_acquire);
}

void ClassRegistry::addMetaObject(const QMetaObject *meta, ClassFacts facts)
{
    if (!meta)
        return;
    m_classes.insert(QString::fromLatin1(meta->className()).toLower(), meta);
    addFactsOf(meta, std::move(facts));
}

void ClassRegistry::addFactsOf(const QMetaObject *meta, ClassFacts facts)
{
    if (!meta)
        return;
    // A class that registers again without facts (a library's list run twice) keeps the ones it has.
    if (facts.isEmpty() && m_facts.contains(meta))
        return;
    addNamed(strShortClassName(meta), facts);
    m_facts.insert(meta, std::move(facts));
    ++factsGeneration;
}

void ClassRegistry::addNamed(const QString &className, ClassFacts facts)
{
    ClassFacts &named = m_named[className];
    if (facts.path.isDeclared())
        named.path = facts.path;
    if (!facts.adapter.isEmpty())
        named.adapter = facts.adapter;
    if (!facts.role.isEmpty())
        named.role = facts.role;
    if (facts.navigable != Navigable::Unsaid)
        named.navigable = facts.navigable;
    ++factsGeneration;
}

const ClassFacts *ClassRegistry::facts(const QMetaObject *meta) const
{
    auto it = m_facts.constFind(meta);
    return it == m_facts.constEnd() ? nullptr : &it.value();
}

namespace {
template <class Pick>
auto ownValue(const ClassFacts *own, const ClassFacts *named, Pick pick) -> decltype(pick(*own))
{
    if (own && !pick(*own).isEmpty())
        return pick(*own);
    if (named)
        return pick(*named);
    return {};
}
} // namespace

const NodePathRule *ClassRegistry::pathRuleOf(const QMetaObject *meta) const
{
    if (!meta)
        return nullptr;
    if (const ClassFacts *own = facts(meta); own && own->path.isDeclared())
        return &own->path;
    auto it = m_named.constFind(strShortClassName(meta));
    return it != m_named.constEnd() && it->path.isDeclared() ? &it->path : nullptr;
}

QString ClassRegistry::ownRoleOf(const QMetaObject *meta) const
{
    if (!meta)
        return {};
    // Asked several times for every object a project makes.
    thread_local PerClassAnswers<QString> roles;
    return roles.get(meta, [&] {
        auto it = m_named.constFind(strShortClassName(meta));
        return ownValue(facts(meta), it == m_named.constEnd() ? nullptr : &it.value(),
                        [](const ClassFacts &f) { return f.role; });
    });
}

QString ClassRegistry::ownAdapterOf(const QMetaObject *meta) const
{
    if (!meta)
        return {};
    auto it = m_named.constFind(strShortClassName(meta));
    return ownValue(facts(meta), it == m_named.constEnd() ? nullptr : &it.value(),
                    [](const ClassFacts &f) { return f.adapter; });
}

QString ClassRegistry::adapterOf(const QMetaObject *meta) const
{
    if (!meta)
        return {};
    // Asked for every object a project makes.
    thread_local PerClassAnswers<QString> adapters;
    return adapters.get(meta, [&] {
        for (const QMetaObject *m = meta; m; m = m->superClass())
            if (QString adapter = ownAdapterOf(m); !adapter.isEmpty())
                return adapter;
        return QString();
    });
}

QString ClassRegistry::roleOf(const QMetaObject *meta) const
{
    for (const QMetaObject *m = meta; m; m = m->superClass())
        if (QString role = ownRoleOf(m); !role.isEmpty())
            return role;
    return {};
}

bool ClassRegistry::bIsNavigable(const QMetaObject *meta) const
{
    if (!meta)
        return false;
    // Asked for every object a navigation tree is offered.
    thread_local PerClassAnswers<bool> answers;
    return answers.get(meta, [&] {
        const auto ownNavigable = [&](const QMetaObject *m) {
            const ClassFacts *own = facts(m);
            if (own && own->navigable != Navigable::Unsaid)
                return own->navigable;
            auto it = m_named.constFind(strShortClassName(m));
            return it == m_named.constEnd() ? Navigable::Unsaid : it->navigable;
        };
        if (ownNavigable(meta) != Navigable::Unsaid)
            return true;
        for (const QMetaObject *m = meta->superClass(); m; m = m->superClass())
            if (ownNavigable(m) == Navigable::WithDerived)
                return true;
        return false;
    });
}

QStringList ClassRegistry::namesWithPathRule() const
{
    QStringList names;
    for (auto it = m_named.constBegin(); it != m_named.constEnd(); ++it)
        if (it->path.isDeclared())
            names.append(it.key());
    names.sort();
    return names;
}

const QMetaObject *ClassRegistry::find(const QString &className) const
{
    // Every object a project opens is made by its class name. Class names are ASCII: those are lowered on
    // the stack and looked up without a copy; the general lowering (slow: it consults the Unicode tables)
    // is left for anything else.
    QVarLengthArray<QChar, 64> lowered(className.size());
    for (qsizetype i = 0; i < className.size(); ++i) {
        const char16_t c = className.at(i).unicode();
        if (c >= 0x80)
            return m_classes.value(className.toLower(), nullptr);
        lowered[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
    }
    return m_classes.value(QString::fromRawData(lowered.constData(), lowered.size()), nullptr);
}

TKXObject *ClassRegistry::create(const QString &className, QObject *owner) const
{
    return create(find(className), owner);
}

TKXObject *ClassRegistry::create(const QMetaObject *meta, QObject *owner)
{
    if (!meta || !inheritsFrom(meta, &TKXObject::staticMetaObject))
        return nullptr;
    QObject *made = meta->newInstance(Q_ARG(QObject *, owner));
    auto *object = qobject_cast<TKXObject *>(made);
    if (!object) {
        delete made;
        return nullptr;
    }
    try {
        object->AfterConstruction();
    } catch (...) {
        delete object;
        throw;
    }
    return object;
}

QString ClassRegistry::parentClass(const QString &className) const
{
    const QMetaObject *meta = find(className);
    if (!meta || !meta->superClass())
        return {};
    return QString::fromLatin1(meta->superClass()->className());
}

bool ClassRegistry::inheritsFrom(const QMetaObject *meta, const QMetaObject *base)
{
    for (const QMetaObject *m = meta; m; m = m->superClass())
        if (m == base)
            return true;
    return false;
}

PropertyKind ClassRegistry::kindOf(const QMetaProperty &property)
{
    if (property.isEnumType())
        return PropertyKind::Enumeration;
    const QMetaType type = property.metaType();
    if (type == QMetaType::fromType<TKXCurrency>())
        return PropertyKind::FixedPoint;
    switch (type.id()) {
    case QMetaType::QString:
    case QMetaType::QChar:
        return PropertyKind::Text;
    case QMetaType::Bool:
        return PropertyKind::Flag;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return PropertyKind::Int32;
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return PropertyKind::Int64;
    case QMetaType::Double:
    case QMetaType::Float:
        return PropertyKind::Float;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return PropertyKind::DateTime;
    default:
        break;
    }
    if (type.flags() & QMetaType::PointerToQObject)
        return PropertyKind::ObjectRef;
    return PropertyKind::Other;
}

const QList<PublishedProperty> &ClassRegistry::properties(const QMetaObject *meta)
{
    // The lists are built once per class; the program runs on one thread, the lock only guards tests
    // that run helpers on others.
    // unordered_map keeps references to its values valid when it grows.
    static std::unordered_map<const QMetaObject *, QList<PublishedProperty>> cache;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    auto it = cache.find(meta);
    if (it != cache.end())
        return it->second;
    QList<PublishedProperty> list;
    if (meta) {
        // Qt numbers properties base class first, each class in declaration order.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            PublishedProperty entry;
            entry.meta = p;
            entry.name = QString::fromLatin1(p.name());
            entry.kind = kindOf(p);
            entry.readOnly = !p.isWritable();
            list.append(entry);
        }
    }
    return cache.emplace(meta, std::move(list)).first->second;
}

const PublishedProperty *ClassRegistry::findProperty(const QMetaObject *meta, const QString &name)
{
    using Exact = NameTable<char16_t, const PublishedProperty *>;
    // An object reads all its values one after the other: the tables of the class asked last are kept at
    // hand, which spares the locks and the searches for the class. Both caches only ever grow and keep
    // their entries where they are, so the kept references stay valid, and so do the names the tables
    // view in place.
    thread_local const QMetaObject *lastMeta = nullptr;
    thread_local const QList<PublishedProperty> *lastList = nullptr;
    thread_local const Exact *lastExact = nullptr;
    if (!lastMeta || lastMeta != meta) {
        const QList<PublishedProperty> &list = properties(meta);
        // Every value a document gives an object is looked up here; nearly all are spelt as published.
        // The names that only one property of the class has, in any case, are found by one look-up.
        static std::unordered_map<const QMetaObject *, Exact> cache;
        static QMutex mutex;
        QMutexLocker lock(&mutex);
        auto it = cache.find(meta);
        if (it == cache.end()) {
            Exact exact;
            exact.reserve(std::size_t(list.size()));
            QHash<QString, int> spellings;
            for (const PublishedProperty &p : list)
                ++spellings[p.name.toLower()];
            for (const PublishedProperty &p : list)
                if (spellings.value(p.name.toLower()) == 1)
                    exact.insertFirst(reinterpret_cast<const char16_t *>(p.name.constData()), std::size_t(p.name.size()), &p);
            it = cache.emplace(meta, std::move(exact)).first;
        }
        lastMeta = meta;
        lastList = &list;
        lastExact = &it->second;
    }
    if (const PublishedProperty *found = lastExact->value(reinterpret_cast<const char16_t *>(name.constData()), std::size_t(name.size())))
        return found;
    for (const PublishedProperty &p : *lastList)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

namespace {

// The class name without its namespaces, as the meta-object holds it (no copy).
const char *shortName(const QMetaObject *meta)
{
    const char *name = meta->className();
    const char *start = name;
    for (const char *c = name; *c; ++c)
        if (c[0] == ':' && c[1] == ':')
            start = c + 2;
    return start;
}

} // namespace

QString ClassRegistry::strShortClassName(const QMetaObject *meta)
{
    // Asked for every object a project makes, many times over: each class's name is made once.
    static std::unordered_map<const QMetaObject *, QString> cache;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    auto it = cache.find(meta);
    if (it == cache.end())
        it = cache.emplace(meta, QString::fromLatin1(shortName(meta))).first;
    return it->second;
}

bool ClassRegistry::bIsExactly(const QObject *object, const char *className)
{
    return object && className && qstrcmp(shortName(object->metaObject()), className) == 0;
}

namespace {

// The stand-ins tests registered as real classes. The program registers none, so the test of an object
// that is not of the class asked for costs it one load of the flag.
std::atomic<bool> anyStandIns{false};

std::unordered_map<const QMetaObject *, const QMetaObject *> &standIns()
{
    static std::unordered_map<const QMetaObject *, const QMetaObject *> map;
    return map;
}

QMutex &standInsMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

void registerStandIn(const QMetaObject *standIn, const QMetaObject *real)
{
    if (!standIn || !real)
        return;
    QMutexLocker lock(&standInsMutex());
    const QMetaObject *&registered = standIns()[standIn];
    if (registered == real)
        return;
    registered = real;
    anyStandIns.store(true, std::memory_order_release);
    // What was worked out per class (by type, stand-ins counted) may change with it.
    ++factsGeneration;
}

bool bStandsInFor(const QMetaObject *standIn, const QMetaObject *real)
{
    if (!anyStandIns.load(std::memory_order_acquire))
        return false;
    QMutexLocker lock(&standInsMutex());
    const auto found = standIns().find(standIn);
    return found != standIns().end() && found->second == real;
}

bool ClassRegistry::bInheritsName(const QObject *object, const char *className)
{
    if (!object || !className)
        return false;
    // Asked many times for every object a project makes: the unqualified names of a class and its bases
    // are gathered once per class (they live as long as the class's meta-object).
    thread_local std::unordered_map<const QMetaObject *, std::unordered_set<std::string_view>> lineages;
    const QMetaObject *meta = object->metaObject();
    auto found = lineages.find(meta);
    if (found == lineages.end()) {
        std::unordered_set<std::string_view> names;
        for (const QMetaObject *m = meta; m; m = m->superClass())
            names.insert(shortName(m));
        found = lineages.emplace(meta, std::move(names)).first;
    }
    return found->second.contains(std::string_view(className));
}

QStringList ClassRegistry::classNames() const
{
    QStringList names;
    for (const QMetaObject *meta : m_classes)
        names.append(QString::fromLatin1(meta->className()));
    names.sort();
    return names;
}

void registerFrameworkClasses(ClassRegistry &registry)
{
    registry.add<TKXObject>();
    registry.add<TKXDBObject>();
    registry.add<TKXDBConnectionObject>();
    registry.add<TKXDatabase>();
    registry.add<TKXXMLDataBase>();
    registry.add<TXMLDataBase>();
    registry.add<TQDDBInterface>();
    registry.add<TKXLinkedObject>();
    registry.add<TKXLinkedObjects>();
    registry.add<TKXToolUnRedoObject>();
    registry.add<TKXStructObject>();
    registry.add<TKXTransStruct>();
    registry.add<TKXKernelFactory>();
    registry.add<TKXBPBasicObject>();
    registry.add<TKXConsistences>();
    registerLanguageClasses(registry);
    registerDesktopClasses(registry);
    registry.add<TKXEnumObject>();
    registry.add<TQDGlazingValues>();
    registerEnumClasses(registry);
}
