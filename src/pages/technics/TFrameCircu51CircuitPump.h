#pragma once

#include "PageBinder.h"
#include "TBAQDBasicFrameObject.h"
#include "TFramesNorDesktop.h"

#include <QMetaObject>

#include <vector>

class ColdWaterPumpEditor;
class QAction;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QTableWidget;
class TKXDBObject;

namespace TechnicsPages {
class ListDetailController;
}

// A pump list of a cooling generation unit with its one pump: the list "Pumpen" with "Neu", "Speichern"
// and "Löschen", and the pump's name. A change in the details opens "Speichern" and closes the other two;
// leaving the field writes it into the pump and closes "Speichern" again.
class TFrameCircu51CircuitPump : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameCircu51CircuitPump(QWidget *parent, TKXBAObject *adapter);
    ~TFrameCircu51CircuitPump() override;

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;
    void pSetStyle(quint8 styleNumber) override;

    virtual void pSetPumpModified(bool modified);
    virtual void pShowPump(TKXObject *pump);
    virtual void pEnablePump(bool enabled);
    virtual void pClearPump();

    void pInsert();
    void pPost();
    void pDelete();

    TKXDBObject *oGetPumps() const;
    TKXObject *oSelected() const;
    QTableWidget *oGetGrid() const { return m_grid; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The page's bindings of the pump (the base binds the name).
    virtual void pAddBindings(std::vector<PageBinding> &table) const;
    // A bound control wrote its value into the pump.
    virtual void pOnWritten(QWidget *control);
    QGridLayout *oGetGeneral() const { return m_general; }
    QWidget *oGetDetails() const { return m_details; }
    TechnicsPages::ListDetailController *oGetList() const { return m_list; }
    PageBinder *oGetBinder() const { return m_binder; }

private:
    static QStringList strColumns();
    void pShowSelected();

    QAction *m_insert = nullptr;
    QAction *m_post = nullptr;
    QAction *m_remove = nullptr;
    QTableWidget *m_grid = nullptr;
    QLineEdit *m_name = nullptr;
    QGridLayout *m_general = nullptr;
    QWidget *m_details = nullptr;
    QObject *m_pagerStyle = nullptr;
    TechnicsPages::ListDetailController *m_list = nullptr;
    PageBinder *m_binder = nullptr;
    std::vector<PageBinding> m_table;
    QMetaObject::Connection m_infoOnEnter;
    bool m_prepared = false;
};

// The cold-water pump of a chiller's circuits, with whether it belongs to an existing building.
class TFrameCircu51CircuitPumpCooling : public TFrameCircu51CircuitPump
{
    Q_OBJECT
public:
    TFrameCircu51CircuitPumpCooling(QWidget *parent, TKXBAObject *adapter);

    void pShowPump(TKXObject *pump) override;
    void pEnablePump(bool enabled) override;
    void pClearPump() override;

protected:
    void pAddBindings(std::vector<PageBinding> &table) const override;
    void pOnWritten(QWidget *control) override;

private:
    ColdWaterPumpEditor *m_pump = nullptr;
};

// The pump of a chiller's primary circuit.
class TFrameCircu51CircuitPumpPrimaryCircuit : public TFrameCircu51CircuitPumpCooling
{
    Q_OBJECT
public:
    using TFrameCircu51CircuitPumpCooling::TFrameCircu51CircuitPumpCooling;
};

// The pump of a chiller's re-cooling circuit: the kind of re-cooling decides whether its circuit and an
// additional silencer are asked for.
class TFrameCircu51CircuitPumpReCooling : public TFrameCircu51CircuitPumpCooling
{
    Q_OBJECT
public:
    TFrameCircu51CircuitPumpReCooling(QWidget *parent, TKXBAObject *adapter);

    void pShowPump(TKXObject *pump) override;
    void pEnablePump(bool enabled) override;

protected:
    void pAddBindings(std::vector<PageBinding> &table) const override;
    void pOnWritten(QWidget *control) override;

private:
    void pApplyReCooling();

    QList<QWidget *> m_circuitLine;
    QList<QWidget *> m_silencerLine;
};

// Adapters of the pump pages: each makes its page on first showing and keeps it; the page lives in the
// tab its host gives it as parent control.
class TBACircu51CircuitPumpCooling : public TBAQDBasicFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51CircuitPumpCooling(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QStringLiteral("FrameCircu51CircuitPumpCooling"); }
    TFrameCircu51CircuitPump *oGetPumpPage() const;

protected:
    void pInit() override;
    void OnParentControlChanged() override;
};

class TBACircu51CircuitPumpPrimaryCircuit : public TBACircu51CircuitPumpCooling
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51CircuitPumpPrimaryCircuit(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QStringLiteral("FrameCircu51CircuitPumpPrimaryCircuit"); }

protected:
    void pInit() override;
};

class TBACircu51CircuitPumpReCooling : public TBACircu51CircuitPumpCooling
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51CircuitPumpReCooling(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QStringLiteral("FrameCircu51CircuitPumpReCooling"); }

protected:
    void pInit() override;
};
