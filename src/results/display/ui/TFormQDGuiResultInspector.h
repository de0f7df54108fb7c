#pragma once

#include "TFormsModToolbox.h"
#include "TKXBAFormObject.h"

#include <QPointer>

class QPushButton;
class QTreeWidget;
class TFormQDGuiResultInspector;
class TKXBusinessObject;

// Adapter of the "Ergebnisinspektor" tool window. The window is one for the whole program, made with the
// first adapter and freed with it; showing it loads it and leaves the user working on.
class TBAResultInspector : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAResultInspector(QObject *owner = nullptr);

    int iShowGUI() override;
    // The program's window; nil before the first adapter and after its tear-down.
    static TFormQDGuiResultInspector *oGetWindow();

protected:
    void pInit() override;
    void pDone() override;

private:
    bool m_ownsWindow = false;
};

// A list of result objects with their yearly primary, final and net energy.
class TFormQDGuiResultInspector : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormQDGuiResultInspector(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pRepaint() override;

    // The objects of the list (result objects; others are shown with empty figures).
    void pSetResultObjects(const QList<TKXBusinessObject *> &objects);
    QList<TKXBusinessObject *> resultObjects() const;
    QTreeWidget *oGetList() const { return m_list; }
    QPushButton *oGetRefreshButton() const { return m_refresh; }

    // Calculates every variant, then shows the list again.
    void pRefreshClick();

private:
    void pFillList();

    QTreeWidget *m_list;
    QPushButton *m_refresh;
    QList<QPointer<TKXBusinessObject>> m_objects;
};
