#include "NodePathRules.h"

#include "ClassRegistry.h"
#include "TKXDBObject.h"

#include <QMetaObject>

#include <algorithm>
#include <vector>

namespace {

using Scope = NodePathRule::Scope;
using Match = NodePathRule::Match;
using Extra = NodePathRule::Extra;

// The row of exactly this class (registered, or registered by name); nullptr when it has none.
const NodePathRule *ownRule(const QMetaObject *meta)
{
    const NodePathRule *rule = ClassRegistry::instance().pathRuleOf(meta);
    return rule && rule->isSet() ? rule : nullptr;
}

// The rows that apply to the object: its own class's row, and the rows of its base classes that cover
// descendants. Every matching row sets the path, so a later one wins: the groups run in order, and within a
// group the row of the nearer class comes later.
std::vector<const NodePathRule *> rulesFor(const TKXDBObject *object)
{
    std::vector<std::pair<const NodePathRule *, int>> found;
    int depth = 0;
    for (const QMetaObject *m = object->metaObject(); m; m = m->superClass(), ++depth) {
        const NodePathRule *rule = ownRule(m);
        if (rule && (depth == 0 || rule->match == Match::Descendants))
            found.emplace_back(rule, depth);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        if (a.first->scope != b.first->scope)
            return a.first->scope < b.first->scope;
        return a.second > b.second;
    });
    std::vector<const NodePathRule *> rules;
    for (const auto &entry : found)
        rules.push_back(entry.first);
    return rules;
}

// The context a rule's path is built from.
struct Frame
{
    TKXDBObject *object = nullptr;
    TKXDBObject *variant = nullptr;
    TKXDBObject *zone = nullptr;
    TKXDBObject *domain = nullptr;
    NodePathRules::ParentPathHook assignParent = nullptr;
    void *context = nullptr;

    QString variantPath() const
    {
        return QStringLiteral("Variants,Variant%1,Building").arg(variant->GetiID());
    }
    QString zonePath() const { return variantPath() + QStringLiteral(",Zones,Zone%1").arg(zone->GetiID()); }
    QString domainPath() const
    {
        return zonePath() + QStringLiteral(",LighteningDomains,Domain%1").arg(domain->GetiID());
    }

    // The parent's path, assigned first when it has none and the caller asks for that.
    QString parentPath(bool assignFirst) const
    {
        TKXDBObject *parent = object->oParent();
        if (!parent)
            return {};
        if (assignFirst && parent->strDBPath().isEmpty() && assignParent)
            assignParent(context, parent);
        return parent->strDBPath();
    }

    // Expands a template; nullopt-like empty result with ok=false when a part it needs is missing.
    bool expand(const QString &pattern, bool star, QString &out) const
    {
        QStringList parts = pattern.split(QLatin1Char(','));
        const QString head = parts.first();
        QString prefix;
        if (head == QLatin1String("P")) {
            prefix = parentPath(star);
            if (prefix.isEmpty() && star)
                return false;
            parts.removeFirst();
        } else if (head == QLatin1String("V")) {
            if (!variant)
                return false;
            prefix = variantPath();
            parts.removeFirst();
        } else if (head == QLatin1String("Z")) {
            if (!variant || !zone)
                return false;
            prefix = zonePath();
            parts.removeFirst();
        } else if (head == QLatin1String("D")) {
            if (!variant || !zone || !domain)
                return false;
            prefix = domainPath();
            parts.removeFirst();
        }
        QString rest = parts.join(QLatin1Char(','));
        rest.replace(QLatin1String("<n>"), QString::number(object->GetiID()));
        if (rest.contains(QLatin1String("<v>"))) {
            if (!variant)
                return false;
            rest.replace(QLatin1String("<v>"), QString::number(variant->GetiID()));
        }
        if (head == QLatin1String("P") || head == QLatin1String("V") || head == QLatin1String("Z")
            || head == QLatin1String("D")) {
            // An empty parent path gives a path that begins with a comma: an element right below the root.
            out = rest.isEmpty() ? prefix : prefix + QLatin1Char(',') + rest;
        } else {
            out = rest;
        }
        return true;
    }
};

// The path through the generation unit above: the unit's own path, then its generators.
bool generatorPath(const Frame &frame, QString &out)
{
    if (!frame.variant)
        return false;
    for (TKXDBObject *up = frame.object->oParent(); up; up = up->oParent()) {
        const NodePathRule *unit = ownRule(up->metaObject());
        if (!unit || unit->extra != Extra::GenerationUnit)
            continue;
        Frame unitFrame = frame;
        unitFrame.object = up;
        QString unitPath;
        if (!unitFrame.expand(QString::fromLatin1(unit->path), false, unitPath))
            return false;
        out = unitPath + QStringLiteral(",Generators,Generator%1").arg(frame.object->GetiID());
        return true;
    }
    return false;
}

} // namespace

bool NodePathRules::isExactly(const TKXDBObject *object, const char *className)
{
    return ClassRegistry::bIsExactly(object, className);
}

bool NodePathRules::inherits(const TKXDBObject *object, const char *className)
{
    return ClassRegistry::bInheritsName(object, className);
}

TKXDBObject *NodePathRules::nearestOfClass(TKXDBObject *object, const char *className)
{
    for (TKXDBObject *up = object; up; up = up->oParent())
        if (isExactly(up, className))
            return up;
    return nullptr;
}

bool NodePathRules::bIs(const TKXDBObject *object, const char *role)
{
    return object && ClassRegistry::instance().ownRoleOf(object->metaObject()) == QLatin1String(role);
}

bool NodePathRules::bInherits(const TKXDBObject *object, const char *role)
{
    if (!object)
        return false;
    for (const QMetaObject *m = object->metaObject(); m; m = m->superClass())
        if (ClassRegistry::instance().ownRoleOf(m) == QLatin1String(role))
            return true;
    return false;
}

TKXDBObject *NodePathRules::nearestWithRole(TKXDBObject *object, const char *role)
{
    for (TKXDBObject *up = object; up; up = up->oParent())
        if (bIs(up, role))
            return up;
    return nullptr;
}

bool NodePathRules::bBelongsToReferenceBuilding(const TKXDBObject *object)
{
    for (const TKXDBObject *up = object; up; up = up->oParent())
        if (bInherits(up, KXRole::ReferenceBuilding))
            return true;
    return false;
}

NodePathRules::Outcome NodePathRules::resolve(TKXDBObject *object, ParentPathHook assignParent, void *context)
{
    Outcome outcome;
    if (!object)
        return outcome;

    Frame frame;
    frame.object = object;
    frame.assignParent = assignParent;
    frame.context = context;
    frame.variant = nearestWithRole(object, KXRole::Variant);
    frame.zone = nearestWithRole(object->oParent(), KXRole::Zone);
    frame.domain = nearestWithRole(object->oParent(), KXRole::Domain);

    const bool domainObject = bInherits(object, KXRole::DomainObject);
    const bool group1 = domainObject && !bBelongsToReferenceBuilding(object);
    const bool zonePart = bInherits(object, KXRole::ZonePart) && frame.zone;
    bool lateParentDone = false;

    for (const NodePathRule *rule : rulesFor(object)) {
        switch (rule->scope) {
        case Scope::None: continue;
        case Scope::Always: if (!group1) continue; break;
        case Scope::WithVariant: if (!group1 || !frame.variant) continue; break;
        case Scope::ZonePart: if (!group1 || !frame.variant || !zonePart) continue; break;
        case Scope::Late: if (!group1) continue; break;
        case Scope::Any: if (!domainObject) continue; break;
        case Scope::NonDomain: if (domainObject) continue; break;
        }
        if (rule->scope == Scope::Late && !lateParentDone) {
            lateParentDone = true;
            frame.parentPath(true);
        }

        const QString pattern = QString::fromLatin1(rule->path);
        QString path;
        bool produced = false;
        switch (rule->extra) {
        case Extra::None:
        case Extra::GenerationUnit:
            produced = frame.expand(pattern, rule->star, path);
            break;
        case Extra::NeedsDomain:
            produced = frame.domain && frame.expand(pattern, rule->star, path);
            break;
        case Extra::EmptyWithoutDomain:
            produced = true;
            if (frame.domain)
                frame.expand(pattern, rule->star, path);
            break;
        case Extra::NeedsParent:
            produced = object->oParent() && frame.expand(pattern, rule->star, path);
            break;
        case Extra::NeedsParentPath:
            produced = !frame.parentPath(false).isEmpty() && frame.expand(pattern, rule->star, path);
            break;
        case Extra::Generator:
            produced = generatorPath(frame, path);
            break;
        case Extra::ConstructionElement: {
            // The row is for exactly the element class: an element inside another one is listed there.
            const TKXDBObject *parent = object->oParent();
            const bool belowElement =
                parent
                && ClassRegistry::strShortClassName(parent->metaObject())
                       == ClassRegistry::strShortClassName(object->metaObject());
            produced = frame.expand(QString::fromLatin1(belowElement ? "P,Elements,Element<n>" : "P,Element<n>"),
                                    rule->star, path);
            break;
        }
        }
        if (produced) {
            outcome.matched = true;
            outcome.path = path;
        }
    }
    return outcome;
}
