#pragma once

#include "TKXBPMaterials.h"

class TKXBPBasicObjectInstance;
class TKXBPSunProtection;
class TKXBPWindow;

// The result list of a simple catalogue (windows, sun protections): one entry of the list's entry class
// per row, made through the factory under the list.
class CatalogueEntryList : public TKXBPBasicObjectList
{
    Q_OBJECT
public:
    explicit CatalogueEntryList(QObject *owner = nullptr) : TKXBPBasicObjectList(owner) {}
    void pLoadFromStrings(const NameValueList &lines) override;

protected:
    virtual const QMetaObject *entryClass() const = 0;
};

// The root of a simple catalogue: read by the catalogue interface, it passes its rows on to its result
// list, made when the factory is attached. New entries are made under the root.
class CatalogueEntryRoot : public CatalogueListRoot
{
    Q_OBJECT
public:
    explicit CatalogueEntryRoot(QObject *owner = nullptr) : CatalogueListRoot(owner) {}

    CatalogueEntryList *oList() const { return m_list; }
    // A new entry under the root, made through the root's factory; the catalogue interface numbers it -1.
    TKXBPBasicObjectInstance *oNewEntry();
    // The list window, modal: the chosen entry on acceptance, else nil (also without adapter).
    TKXBPBasicObjectInstance *oSelectEntry();
    // The window tells which entry is chosen.
    void SetoChosenItem(TKXBPBasicObjectInstance *entry);
    // Empties the list without deleting anything and reads the catalogue again.
    void pRefresh();

protected:
    void OnFactorySet() override;
    TKXBPBasicObjectList *oResultList() const override;
    virtual const QMetaObject *listClass() const = 0;
    virtual const QMetaObject *entryClass() const = 0;

private:
    QPointer<CatalogueEntryList> m_list;
};

class TKXBPWindowList : public CatalogueEntryList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPWindowList(QObject *owner = nullptr) : CatalogueEntryList(owner) {}

protected:
    const QMetaObject *entryClass() const override;
};

class TKXBPSunProtectionList : public CatalogueEntryList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPSunProtectionList(QObject *owner = nullptr) : CatalogueEntryList(owner) {}

protected:
    const QMetaObject *entryClass() const override;
};

// The window catalogue.
class TKXBPWindows : public CatalogueEntryRoot
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPWindows(QObject *owner = nullptr);
    TKXBPWindow *oSelectItem();

protected:
    const QMetaObject *listClass() const override { return &TKXBPWindowList::staticMetaObject; }
    const QMetaObject *entryClass() const override;
};

// The sun-protection catalogue.
class TKXBPSunProtections : public CatalogueEntryRoot
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPSunProtections(QObject *owner = nullptr);
    TKXBPSunProtection *oSelectItem();

protected:
    const QMetaObject *listClass() const override { return &TKXBPSunProtectionList::staticMetaObject; }
    const QMetaObject *entryClass() const override;
};
