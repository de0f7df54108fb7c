#pragma once

#include "ConsistencyRuleSet.h"
#include "TKXBusinessObject.h"

// The consistency rules of an open project: read once through the master-data interface (which answers
// with the rows of the rule table) and asked for one object at a time before a calculation.
class TKXConsistences : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXConsistences(QObject *owner = nullptr);

    // Replaces the rules by the records (one per table row).
    void pLoadChildren(const QList<NameValueList> &records) override;
    // A back end that hands the rows over one by one.
    void pAddChildFromList(const NameValueList &record) override { m_rules.pAddRule(record); }
    // Rules of the object's class, then its own input check. Messages go through the poster, which the
    // project context sets; without one (a checker outside a project) nothing is posted.
    bool bCheckConsistency(TKXDBObject *object) const;
    void SetPoster(ConsistencyRuleSet::Poster poster) { m_poster = std::move(poster); }

    const ConsistencyRuleSet &rules() const { return m_rules; }

protected:
    void OnDBInterfaceChanged() override;

private:
    ConsistencyRuleSet m_rules;
    ConsistencyRuleSet::Poster m_poster;
};
