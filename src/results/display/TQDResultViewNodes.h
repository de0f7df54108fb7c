#pragma once

#include "TQDObject.h"

class TQDHTResultContainer;

// The nodes behind the reference building's result page and the docked result views. None stores a
// value: each names the adapter of its page; the docked views' nodes are kept by the result views.

// The reference building's monthly results ("Ergebnisse" below the reference building).
class TQDResultsRefBuilding : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDResultsRefBuilding(QObject *owner = nullptr);

protected:
    void pInit() override;
    void pAfterCreate() override;
};

// The EnEV requirement diagram of the current variant's building.
class TQDResultDiagram : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDResultDiagram(QObject *owner = nullptr);

    // Fills the diagram page when there is one.
    void pRefresh();
    // Every zone's transmission entries of the current building summed by name; nil without a project
    // context or a current building. The caller frees it.
    TQDHTResultContainer *oCreateHTResultContainer() const;

protected:
    void pInit() override;
};

// The docked result inspector: calculation mode and the key EnEV values of the current building.
class TQDResultInspector : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDResultInspector(QObject *owner = nullptr);

    // Fills the inspector page when there is one.
    void pRefresh();

protected:
    void pInit() override;
};

// The docked comparison of every variant's net, final and primary energy per m².
class TQDResultInspectorVariants : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDResultInspectorVariants(QObject *owner = nullptr);

    // Fills the comparison page when there is one.
    void pRefresh();

protected:
    void pInit() override;
};
