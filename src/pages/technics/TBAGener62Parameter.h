#pragma once

#include "PageClassOf.h"
#include "TBAQDBasicFrameObject.h"
#include "TFramesNorDesktop.h"

#include <QString>

class PageBinder;
class QGridLayout;
class QGroupBox;
class QScrollArea;
class QVBoxLayout;
struct PageBinding;

namespace TechnicsPages {
class StandardPairs;
} // namespace TechnicsPages

// Base of the pages of a heat generator's parameters, shown in the tab "Kennwerte" of the unit page: one
// scroll box with the page's groups. A change the user makes puts the unit page's generator commands into
// editing ("Speichern" open, "Neu" and "Löschen" closed); writing the value ends it. Filling the controls
// holds the events, so a mere showing leaves the unit page's commands as they were.
class TFrameGener62Parameter : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameGener62Parameter(QWidget *parent, TKXBAObject *adapter);
    ~TFrameGener62Parameter() override;

    void pLeave() override;

    // Editing state of the enclosing unit page's generator commands.
    void pSetEditState(bool editing);
    // The info text of the control entered.
    void pShowInfo(QObject *sender);
    TKXObject *oGetShown() const;

protected:
    void showEvent(QShowEvent *event) override;
    // A group box of the scroll box with a grid for its lines.
    QGridLayout *oAddGroup(const char *name, const QString &caption);
    // Every edit, check box and drop-down list of the page reports the user's changes as editing, and
    // leaving one ends editing. Called once the controls stand.
    void pWatchControls();
    PageBinder *oGetBinder() const { return m_binder; }

private:
    QScrollArea *m_scrollBox = nullptr;
    QVBoxLayout *m_content = nullptr;
    PageBinder *m_binder = nullptr;
    QMetaObject::Connection m_infoOnEnter;
};

// Adapter base of the parameter pages. Its page is made once, inside the tab it is hosted in, and kept
// until the adapter goes: hiding only makes it invisible.
class TBAGener62Parameter : public TBAQDBasicFrameObject
{
    Q_OBJECT
public:
    explicit TBAGener62Parameter(QObject *owner = nullptr);

    void pShow(TKXObject *object) override;
    void pHide() override;

protected:
    void pInit() override;
    void OnParentControlChanged() override;
};

// The adapter of one parameter page class, named after it.
template <class Page>
class ParameterAdapterOf : public TBAGener62Parameter
{
public:
    using TBAGener62Parameter::TBAGener62Parameter;

    QString strGetGUIName() const override { return QString::fromLatin1(Page::staticMetaObject.className() + 1); }

protected:
    void pInit() override
    {
        TBAGener62Parameter::pInit();
        SetPageClass(pageClassOf<Page>());
    }
};
