#pragma once

#include "TBAQDBasicFrameObject.h"
#include "TFormsModToolbox.h"
#include "TFramesNorDesktop.h"
#include "TKXBAFormObject.h"

class InfoTextView;
class TQDInfo;

// The info box page in the right dock: the info text of the control the user entered.
class TFrameQDInfobox : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameQDInfobox(QWidget *parent, TKXBAObject *adapter);

    void pSetEditable(bool editable);
    // In editable mode a changed text is stored into the info shown so far before the next one shows.
    void pShowInfoText(TQDInfo *info);
    InfoTextView *oGetView() const { return m_view; }

private:
    InfoTextView *m_view;
};

// Adapter of the info box page (one page for the program run).
class TBAFrameInfobox : public TBAQDBasicFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAFrameInfobox(QObject *owner = nullptr);

    QString strGetGUIName() const override { return QStringLiteral("FrameQDInfobox"); }
    // Only when the page exists.
    void pSetEditable(bool editable);
    bool bEditable() const { return m_editable; }
    void pShowInfoText(TQDInfo *info);
    TFrameQDInfobox *oGetInfoboxPage() const;
    // The page lives in the "Infobox" dock page.
    void pShow(TKXObject *object) override;

    // The box shows texts; it has none of its own.
    void pShowInfo(const QString &) override {}

protected:
    void pInit() override;

private:
    bool m_editable = false;
};

// The free-standing, dockable info box window.
class TFormQDGuiInfobox : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormQDGuiInfobox(QWidget *parent, TKXBAObject *adapter);
    InfoTextView *oGetView() const { return m_view; }

private:
    InfoTextView *m_view;
};

// Adapter of the info box window; the window is freed on every hide.
class TBAInfoBox : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAInfoBox(QObject *owner = nullptr);

protected:
    void pInit() override;
    // The window is not modal: it is shown and stays while the user works on.
    int iRunModal(PageView *form) override;
};
