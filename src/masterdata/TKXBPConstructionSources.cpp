#include "TKXBPConstructionSources.h"

#include "TKXBAObject.h"
#include "TKXBPConstruction.h"
#include "TKXDBInterface.h"
#include "enums/KXEnums.h"

#include <cmath>

TKXBPListConstruction::TKXBPListConstruction(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPListConstruction::OnNotify(TKXObject *sender, quint8 code)
{
    TKXBPBasicObject::OnNotify(sender, code);
    auto *construction = qobject_cast<TKXBPConstruction *>(sender);
    if (!construction || code != kConstructionChanged)
        return;
    SetaName(construction->GetaName());
    // The list shows the U-value to two places.
    SetnUWert(TKXCurrency(std::round(construction->GetnUValue().toDouble() * 100.0) / 100.0));
    pNotifyObservers(this, kConstructionChanged);
}

TKXBPConstructionList::TKXBPConstructionList(QObject *owner) : TKXBPBasicObject(owner) {}

qint32 TKXBPConstructionList::GeteConstructionSource() const { return m_eConstructionSource; }

void TKXBPConstructionList::pBeforeShow()
{
    TKXBPBasicObject::pBeforeShow();
    pLoad();
}

void TKXBPConstructionList::pAddChildFromList(const NameValueList &lines)
{
    auto *entry = kxCreate<TKXBPListConstruction>(parent());
    entry->pSetLanguage(oGetLanguage());
    entry->SetoDBInterface(oDBInterface());
    entry->pLoadFromStrings(lines);
    entry->SetbCreating(false);
    pAddCatalogueChild(entry);
}

void TKXBPConstructionList::OnAddChild(QObject *)
{
    auto *entry = kxCreate<TKXBPListConstruction>(parent());
    entry->pSetLanguage(oGetLanguage());
    entry->SetoDBInterface(oDBInterface());
    entry->SetbCreating(false);
    pAddCatalogueChild(entry);
    TKXBAObject *adapter = oGetAdapter();
    const auto *holder = dynamic_cast<const OpenedConstructionHolder *>(adapter);
    if (!holder || !holder->oOpenedConstruction())
        return;
    entry->SetiSourceID(m_eConstructionSource);
    if (oDBInterface())
        oDBInterface()->pAssignNewID(entry);
    adapter->pEditItem(entry);
    pNotifyObservers(entry, KXNotify::ChildCreated);
}

void TKXBPConstructionList::OnDeleteChild(QObject *sender)
{
    auto *entry = qobject_cast<TKXBPListConstruction *>(sender);
    if (!entry || !children().contains(entry))
        return;
    // Taking it out announces the removal (code 102) to the list's observers.
    pRemoveChild(entry);
    if (oDBInterface())
        oDBInterface()->pDeleteObject(entry);
    kxFree(entry);
}

TKXBPConstructionNeubau::TKXBPConstructionNeubau(QObject *owner) : TKXBPConstructionList(owner) {}

void TKXBPConstructionNeubau::pInit()
{
    TKXBPConstructionList::pInit();
    m_eConstructionSource = qint32(KXEnums::KXBPEnumConstructionSource::bpcsNeubau);
    SetAdapterClass(QStringLiteral("TKXBPBAConstructionNeubau"));
}

TKXBPConstructionTypologie::TKXBPConstructionTypologie(QObject *owner) : TKXBPConstructionList(owner) {}

void TKXBPConstructionTypologie::pInit()
{
    TKXBPConstructionList::pInit();
    m_eConstructionSource = qint32(KXEnums::KXBPEnumConstructionSource::bpcsTypologie);
    SetAdapterClass(QStringLiteral("TKXBPBAConstructionTypologie"));
}

TKXBPConstructionOwn::TKXBPConstructionOwn(QObject *owner) : TKXBPConstructionList(owner) {}

void TKXBPConstructionOwn::pInit()
{
    TKXBPConstructionList::pInit();
    m_eConstructionSource = qint32(KXEnums::KXBPEnumConstructionSource::bpcsOwn);
    SetAdapterClass(QStringLiteral("TKXBPBAConstructionOwn"));
}

TKXBPConstructionProject::TKXBPConstructionProject(QObject *owner) : TKXBPConstructionList(owner) {}

void TKXBPConstructionProject::pInit()
{
    TKXBPConstructionList::pInit();
    m_eConstructionSource = qint32(KXEnums::KXBPEnumConstructionSource::bpcsProject);
    SetAdapterClass(QStringLiteral("TKXBPBAConstructionProject"));
}

#include "moc_TKXBPConstructionSources.cpp"
