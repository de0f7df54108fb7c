#include "TKXConsistences.h"

#include "TKXDBInterface.h"

TKXConsistences::TKXConsistences(QObject *owner) : TKXBusinessObject(owner) {}

void TKXConsistences::OnDBInterfaceChanged()
{
    TKXBusinessObject::OnDBInterfaceChanged();
    // The rule table is read once, as soon as the master-data interface is known.
    if (oDBInterface())
        pLoad();
}

void TKXConsistences::pLoadChildren(const QList<NameValueList> &records)
{
    m_rules.pLoadChildren(records);
}

bool TKXConsistences::bCheckConsistency(TKXDBObject *object) const
{
    return m_rules.bCheckConsistency(object, m_poster);
}

#include "moc_TKXConsistences.cpp"
