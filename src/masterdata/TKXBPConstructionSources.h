#pragma once

#include "KXProperty.h"
#include "TKXBPBasicObject.h"
#include "TKXCurrency.h"

class TKXBPConstruction;

// One entry of a construction source: a construction's name and U-value, its building area and its place
// in the source's groups. A construction opened for the entry tells it with code kConstructionChanged that
// its name or U-value changed.
class TKXBPListConstruction : public TKXBPBasicObject
{
    Q_OBJECT
    KX_PROPERTY(qint32, iSourceID)
    KX_PROPERTY(TKXCurrency, nUWert)
    KX_PROPERTY(qint32, iBuildingArea)
    KX_PROPERTY(qint32, iTreeNode)
    KX_PROPERTY(qint32, iTreeChild)
public:
    Q_INVOKABLE explicit TKXBPListConstruction(QObject *owner = nullptr);

    static constexpr quint8 kConstructionChanged = 4;
    void OnNotify(TKXObject *sender, quint8 code) override;
};

// What a source list asks of its page adapter: the construction it opened for the selected entry.
class OpenedConstructionHolder
{
public:
    virtual ~OpenedConstructionHolder() = default;
    virtual TKXBPConstruction *oOpenedConstruction() const = 0;
};

// A source of constructions (new building, typology, own, project): its entries, each opened through the
// page adapter.
class TKXBPConstructionList : public TKXBPBasicObject
{
    Q_OBJECT
    // Set by the class: 0 new building, 1 typology, 2 own, 3 project.
    KX_PROPERTY_READONLY(qint32, eConstructionSource)
public:
    Q_INVOKABLE explicit TKXBPConstructionList(QObject *owner = nullptr);

    // A new entry; where the page adapter has a construction opened, the entry is numbered, marked with the
    // source, opened and announced (code 103).
    void OnAddChild(QObject *sender) override;
    // Takes a listed entry out (announced with code 102), deletes it and frees it.
    void OnDeleteChild(QObject *sender) override;
    void pAddChildFromList(const NameValueList &lines) override;

protected:
    void pBeforeShow() override;
    qint32 m_eConstructionSource = 0;
};

class TKXBPConstructionNeubau : public TKXBPConstructionList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPConstructionNeubau(QObject *owner = nullptr);

protected:
    void pInit() override;
};

class TKXBPConstructionTypologie : public TKXBPConstructionList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPConstructionTypologie(QObject *owner = nullptr);

protected:
    void pInit() override;
};

class TKXBPConstructionOwn : public TKXBPConstructionList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPConstructionOwn(QObject *owner = nullptr);

protected:
    void pInit() override;
};

// The building's own constructions, listed as they are.
class TKXBPConstructionProject : public TKXBPConstructionList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPConstructionProject(QObject *owner = nullptr);

protected:
    void pInit() override;
};
