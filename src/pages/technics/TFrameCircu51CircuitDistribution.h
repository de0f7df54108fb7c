#pragma once

#include "PageBinder.h"
#include "TBAQDBasicFrameObject.h"
#include "TFramesNorDesktop.h"

#include <QMetaObject>

#include <vector>

class QAction;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class TKXDBObject;

namespace TechnicsPages {
class ListDetailController;
}

// The distribution of a circuit, shown inside the circuit page's tab "Verteilung": the circuit's
// distribution ("Verteilung", at most one), its pipe sections ("Rohrabschnitte", any number) and its pump
// ("Pumpen", at most one), each a list with its tool bar, commands and details. A change in a list's
// details opens its "Speichern" and closes its "Löschen" (and, for pipes and pumps, "Neu"); leaving the
// field writes it into the selected object and closes "Speichern" again. The kinds of distribution add
// their own fields to the three tabs.
class TFrameCircu51CircuitDistribution : public TFramesNorDesktop
{
    Q_OBJECT
public:
    enum class Level { Distribution, Pipe, Pump };

    TFrameCircu51CircuitDistribution(QWidget *parent, TKXBAObject *adapter);
    ~TFrameCircu51CircuitDistribution() override;

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;
    void pSetStyle(quint8 styleNumber) override;
    // Rows' objects tell the page's adapter about their changes.
    void pAddGridObject(QTableWidget *grid, TKXObject *object) override;

    // Run by the adapter on model notifications while the page is shown. The page shows model changes
    // the next time it is shown, so nothing happens here.
    virtual void pRefresh() {}

    // The selected distribution goes into the details; its pipe and pump lists fill their grids.
    virtual void AdvStringGridVerteilungClick();
    // The column list of one of the three grids, applied by its next filling.
    virtual void pDefineGridColumns(QTableWidget *grid);
    // The kind's columns of the row of the object (beyond object and name).
    virtual void pFillGridRow(QTableWidget *grid, int row, TKXObject *object);
    virtual void pShowDistribution(TKXObject *distribution);
    virtual void pShowPipe(TKXObject *pipe);
    virtual void pShowPump(TKXObject *pump);
    virtual void pEnableDistribution(bool enabled);
    virtual void pEnablePipe(bool enabled);
    virtual void pEnablePump(bool enabled);
    virtual void pClearDistribution();
    virtual void pClearPipe();
    virtual void pClearPump();

    // The commands of the three lists.
    void pInsert(Level level);
    void pPost(Level level);
    void pDelete(Level level);

    TKXDBObject *oGetDistributions() const;
    // The selected object of the list; nil for none.
    TKXObject *oSelected(Level level) const;
    QTabWidget *oGetPager() const { return m_pager; }
    QTableWidget *oGetGrid(Level level) const;
    TechnicsPages::ListDetailController *oGetList(Level level) const;

protected:
    // The kind's bindings of a list's details (the base binds the name field).
    virtual void pAddBindings(Level level, std::vector<PageBinding> &table) const;
    // A bound control of the list's details wrote its value into the selected object.
    virtual void pOnWritten(Level level, QWidget *control);
    PageBinder *oGetBinder(Level level) const;
    // The object the distribution list belongs to (the circuit); nil without one.
    const QObject *oCircuit() const;
    QWidget *oGetTab(Level level) const;
    // The column lists of the base (count, then caption=width).
    static QStringList strBaseColumns(Level level);

private:
    struct ListParts
    {
        QAction *insert = nullptr;
        QAction *post = nullptr;
        QAction *remove = nullptr;
        QTableWidget *grid = nullptr;
        QLineEdit *name = nullptr;
        QWidget *tab = nullptr;
        TechnicsPages::ListDetailController *list = nullptr;
        PageBinder *binder = nullptr;
        std::vector<PageBinding> table;
    };

    ListParts &parts(Level level) { return m_parts[int(level)]; }
    const ListParts &parts(Level level) const { return m_parts[int(level)]; }
    void buildList(Level level, QWidget *host, const char *category, const QString &title, const char *gridName);
    void pFillChildGrid(Level level, const QMetaObject *listClass);
    void pShowSelected(Level level);
    void pTabChanged(int index);

    QTabWidget *m_pager = nullptr;
    QObject *m_pagerStyle = nullptr;
    ListParts m_parts[3];
    QMetaObject::Connection m_infoOnEnter;
    bool m_prepared = false;
};

// Adapters of the distribution pages. Each page adapter makes its page on first showing and keeps it for
// every circuit it shows; the page lives in the tab its host gives it as parent control. The base and the
// water adapters of air-handling units show no page of their own.
class TBACircu51Distribution : public TBAQDBasicFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51Distribution(QObject *owner = nullptr);

    QString strGetGUIName() const override { return QStringLiteral("FrameCircu51CircuitDistribution"); }
    // A change of the language translates the page again; other notifications refresh the page while it
    // is shown.
    void OnNotify(TKXObject *sender, quint8 code) override;

    TFrameCircu51CircuitDistribution *oGetDistributionPage() const;

protected:
    void OnParentControlChanged() override;
};

class TBACircu51CircuitHeatDistribution : public TBACircu51Distribution
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51CircuitHeatDistribution(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QStringLiteral("FrameCircu51CircuitDistributionHeating"); }

protected:
    void pInit() override;
};

// The cooling distribution page, on cooling and cold-water circuits.
class TBACircu51CircuitColdDistribution : public TBACircu51Distribution
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51CircuitColdDistribution(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QStringLiteral("FrameCircu51CircuitDistributionCooling"); }

protected:
    void pInit() override;
};

class TBACircu51AirDistribution : public TBACircu51Distribution
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51AirDistribution(QObject *owner = nullptr);
    // Its own name, so the page's captions follow the language and its fields have info texts.
    QString strGetGUIName() const override { return QStringLiteral("FrameCircu51CircuitDistributionAir"); }

protected:
    void pInit() override;
};

class TBACircu51HeatWaterACDistribution : public TBACircu51Distribution
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51HeatWaterACDistribution(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QStringLiteral("FrameCircu51HeatingCircuitData"); }
};

class TBACircu51ColdWaterACDistribution : public TBACircu51Distribution
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51ColdWaterACDistribution(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QStringLiteral("FrameCircu51HeatingCircuitData"); }
};
