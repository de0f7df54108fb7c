#include "ProjectConsistency.h"

#include "ConsistencyRuleSet.h"
#include "TKXConsistences.h"
#include "TQDDBInterfaceStammdaten.h"
#include "TQDObject.h"
#include "TQDVariant.h"
#include "VariantRoles.h"

ProjectConsistency::ProjectConsistency() : m_rules(std::make_unique<ConsistencyRuleSet>()) {}

ProjectConsistency::~ProjectConsistency() = default;

bool ProjectConsistency::bCheckConsistency(TKXDBObject *object)
{
    if (!m_rulesLoaded)
        return true;
    return m_rules->bCheckConsistency(object, [this](TKXDBObject *failing, int kind, const QString &message) {
        pPostCheckMessage(failing, kind, message);
    });
}

void ProjectConsistency::pSetConsistencyRules(const QList<NameValueList> &records)
{
    m_rules->clear();
    m_rules->pLoadChildren(records);
    m_rulesLoaded = true;
}

void ProjectConsistency::pReadConsistencyRules(TQDDBInterfaceStammdaten &masterData)
{
    std::unique_ptr<TKXConsistences, void (*)(TKXConsistences *)> rules(kxCreate<TKXConsistences>(),
                                                                        [](TKXConsistences *r) { kxFree(r); });
    masterData.pReadObject(rules.get());
    *m_rules = rules->rules();
    m_rulesLoaded = true;
}

void ProjectConsistency::pPostCheckMessage(TKXDBObject *object, int kind, const QString &message)
{
    // The failing object is the message's subject: a double click on the message shows its page. Without
    // it only the kernel's messages led anywhere, so the same complaint opened its page in one run and
    // never in the next.
    auto *subject = qobject_cast<TQDObject *>(object);
    for (TKXDBObject *node = object; node; node = node->oParent())
        if (auto *variant = dynamic_cast<VariantRole *>(node)) {
            if (TQDVariant *own = variant->oAsVariant())
                own->pAddEvent(quint8(kind), QString(), message, QString(), QString(), subject);
            else
                variant->pAddEvent(kind, QString(), message);
            return;
        }
    if (subject)
        subject->pAddEvent(quint8(kind), QString(), message, QString(), subject);
}
