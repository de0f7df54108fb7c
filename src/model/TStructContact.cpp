#include "TStructContact.h"

#include "NameValueList.h"

void TStructContact::pInit()
{
    ContactRecord::pInit();
    m_adress = kxCreate<TStructAdress>(this);
    m_communication = kxCreate<TStructCommunication>(this);
}

void TStructContact::pDone()
{
    for (TKXObject *record : {static_cast<TKXObject *>(m_adress), static_cast<TKXObject *>(m_communication)})
        if (record)
            record->Free();
    m_adress = nullptr;
    m_communication = nullptr;
    ContactRecord::pDone();
}

void TStructContact::pSaveToStrings(NameValueList &lines) const
{
    ContactRecord::pSaveToStrings(lines);
    if (m_adress)
        m_adress->pSaveToStrings(lines);
    if (m_communication)
        m_communication->pSaveToStrings(lines);
}

void TStructContact::pLoadFromStrings(const NameValueList &lines)
{
    ContactRecord::pLoadFromStrings(lines);
    if (m_adress)
        m_adress->pLoadFromStrings(lines);
    if (m_communication)
        m_communication->pLoadFromStrings(lines);
}

#include "moc_TStructContact.cpp"
