#pragma once

#include "TQDObject.h"

// The result nodes of a variant's navigation. None stores a value of its own: each names the page adapter
// that shows it and its navigation image, some take their names when they are made.

// The building's detail results (monthly charts, iterations, variant comparison). Named by the project tree.
class TQDDetailResults : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDDetailResults(QObject *owner = nullptr);

protected:
    void pInit() override;
};

// The building's result overview, below the detail results. Named by the project tree.
class TQDBuildingResults : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDBuildingResults(QObject *owner = nullptr);

protected:
    void pInit() override;
};

// The overview of the overall results ("Übersicht").
class TQDResultsGeneralOverview : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDResultsGeneralOverview(QObject *owner = nullptr);

protected:
    void pInit() override;
    void pAfterCreate() override;
};

// The EnEV compliance of the current variant ("EnEV").
class TQDResultsGeneralEnEV : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDResultsGeneralEnEV(QObject *owner = nullptr);

protected:
    void pInit() override;
    void pAfterCreate() override;
};

// The overall results of a variant ("Gesamtergebnis"): made by every variant, makes its EnEV and overview
// nodes and shows itself by selecting the overview.
class TQDResultsGeneral : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDResultsGeneral(QObject *owner = nullptr);

    void pShow() override;
    TQDResultsGeneralOverview *oGetOverview() const;
    TQDResultsGeneralEnEV *oGetEnEV() const;

protected:
    void pInit() override;
    void pAfterCreate() override;
};

// The plain results node; its page shows captions over empty grids.
class TQDResults : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDResults(QObject *owner = nullptr);

protected:
    void pInit() override;
};
