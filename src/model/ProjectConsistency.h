#pragma once

#include <QList>

#include <memory>

class ConsistencyRuleSet;
class NameValueList;
class QString;
class TKXDBObject;
class TQDDBInterfaceStammdaten;

// The consistency rules of the open project: the master database's rule table, checked against an object,
// each failing rule posting its message to the object's variant. A service of the project context.
class ProjectConsistency
{
public:
    ProjectConsistency();
    ~ProjectConsistency();
    ProjectConsistency(const ProjectConsistency &) = delete;
    ProjectConsistency &operator=(const ProjectConsistency &) = delete;

    // The object's rules; failing rules post their messages. True while no rule set is loaded.
    bool bCheckConsistency(TKXDBObject *object);
    // The rule table's rows (what the master database gives for its consistency-check table).
    void pSetConsistencyRules(const QList<NameValueList> &records);

    // The rule table as the master-data interface reads it; read errors pass, as a project must not fail to
    // open for its rules.
    void pReadConsistencyRules(TQDDBInterfaceStammdaten &masterData);

private:
    // Posts a message of a failed rule to the variant of the object.
    void pPostCheckMessage(TKXDBObject *object, int kind, const QString &message);

    std::unique_ptr<ConsistencyRuleSet> m_rules;
    bool m_rulesLoaded = false;
};
