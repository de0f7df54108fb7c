#pragma once

#include "TFormsModToolbox.h"
#include "TKXBAFormObject.h"

class QPlainTextEdit;

// The free-standing status window: a caption panel and a plain memo. Closing it only hides it.
class TFormQDGuiStatus : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormQDGuiStatus(QWidget *parent, TKXBAObject *adapter);

    QPlainTextEdit *oGetMemo() const { return m_memo; }

public slots:
    void FormClose() { hide(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPlainTextEdit *m_memo;
};

// Adapter of the status window. The window is made with the adapter and stays hidden until it is shown
// explicitly; it is shown without waiting for the user and goes with the adapter.
class TBAStatus : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAStatus(QObject *owner = nullptr);

    QString strGetGUIName() const override { return QStringLiteral("FormQDGuiStatus"); }
    TFormQDGuiStatus *oGetStatusWindow() const;

protected:
    void pInit() override;
    void pDone() override;
    // A window belongs to the main window it was made for.
    void OnParentControlChanged() override;
    // Shown, not run: height 150 when the window has none of its own yet.
    int iRunModal(PageView *form) override;
};
