#pragma once

#include "PageView.h"

#include <QDialog>

class TKXBAObject;
class TKXObject;

// Base of the modal tool windows that form adapters show. The accept command closes the window with
// the modal result OK; the adapter's hide then commits the edits.
class ToolWindow : public QDialog, public PageView
{
    Q_OBJECT
public:
    ToolWindow(QWidget *parent, TKXBAObject *adapter);

    TKXBAObject *oGetAdapter() const { return m_adapter; }
    TKXObject *oGetBusinessObject() const;

    QObject *pageObject() override { return this; }
    void pSetVisible(bool visible) override { setVisible(visible); }
    // Accepted is OK (1), rejected or closed is Cancel (2); a result set through done() passes unchanged.
    int iShowModal() override;
    void pClose() override { close(); }
    void pRepaint() override { update(); }
    QString strControlNameAt(int x, int y) const override;

public slots:
    void mnItem_AcceptClick() { accept(); }

protected:
    // Opens over its owner, inside the free area of the owner's screen with its frame.
    void showEvent(QShowEvent *event) override;

private:
    TKXBAObject *m_adapter;
};
