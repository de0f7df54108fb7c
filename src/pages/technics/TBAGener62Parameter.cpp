#include "TBAGener62Parameter.h"

#include "PageBinder.h"
#include "TFrameGener61GU.h"
#include "TechnicsPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace TechnicsPages;

// ---- page ------------------------------------------------------------------------------------------------

TFrameGener62Parameter::TFrameGener62Parameter(QWidget *parent, TKXBAObject *adapter) : TFramesNorDesktop(parent, adapter)
{
    m_scrollBox = new QScrollArea(oGetPanelMain());
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox->setWidgetResizable(true);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    m_content = new QVBoxLayout(content);
    m_content->addStretch();
    m_scrollBox->setWidget(content);
    oGetPanelLayout()->setContentsMargins(0, 0, 0, 0);
    oGetPanelLayout()->addWidget(m_scrollBox);
    m_binder = new PageBinder(this, &bSuppressEvents);
    connect(m_binder, &PageBinder::written, this, [this] { pSetEditState(false); });
    m_infoOnEnter = pShowInfoOnEnter(this);
}

TFrameGener62Parameter::~TFrameGener62Parameter()
{
    // Focus moves while the widgets go, after this page's part is gone: stop listening first.
    disconnect(m_infoOnEnter);
}

void TFrameGener62Parameter::showEvent(QShowEvent *event)
{
    // The captions beside the fields wrap onto a second line where the tab is narrow: the groups then fit its
    // width, the scroll box scrolls up and down only, and a field reached with Tab never pushes the captions
    // out of sight to the left. (Captions come with the pages' lines, after this base was made.)
    for (QLabel *label : m_scrollBox->widget()->findChildren<QLabel *>())
        label->setWordWrap(true);
    TFramesNorDesktop::showEvent(event);
}

QGridLayout *TFrameGener62Parameter::oAddGroup(const char *name, const QString &caption)
{
    auto *group = new QGroupBox(caption);
    group->setObjectName(QLatin1String(name));
    // Before the closing stretch: groups stand top to bottom in the order they are made.
    m_content->insertWidget(m_content->count() - 1, group);
    return new QGridLayout(group);
}

void TFrameGener62Parameter::pWatchControls()
{
    const auto typed = [this] {
        if (!bSuppressEvents)
            pSetEditState(true);
    };
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        if (!edit->objectName().isEmpty() && !edit->objectName().startsWith(QLatin1String("qt_")))
            connect(edit, &QLineEdit::textEdited, this, typed);
    for (QCheckBox *box : findChildren<QCheckBox *>())
        connect(box, &QCheckBox::clicked, this, typed);
    for (QComboBox *combo : findChildren<QComboBox *>())
        connect(combo, &QComboBox::activated, this, typed);
}

void TFrameGener62Parameter::pSetEditState(bool editing)
{
    if (auto *host = qobject_cast<TFrameGener61GU *>(oGetParentDesktop()))
        host->pSetGeneratorModified(editing);
}

void TFrameGener62Parameter::pShowInfo(QObject *sender)
{
    if (TKXBAObject *adapter = oGetAdapter(); adapter && sender)
        adapter->pShowInfo(sender->objectName());
}

TKXObject *TFrameGener62Parameter::oGetShown() const
{
    return oGetBusinessObject();
}

void TFrameGener62Parameter::pLeave()
{
    m_binder->commit();
    TFramesNorDesktop::pLeave();
}

// ---- adapter ---------------------------------------------------------------------------------------------

TBAGener62Parameter::TBAGener62Parameter(QObject *owner) : TBAQDBasicFrameObject(owner) {}

void TBAGener62Parameter::pInit()
{
    TBAQDBasicFrameObject::pInit();
    SetbFreeOnHide(false);
}

void TBAGener62Parameter::OnParentControlChanged()
{
    TBAQDBasicFrameObject::OnParentControlChanged();
    pHostPageInParent(this);
}

void TBAGener62Parameter::pShow(TKXObject *object)
{
    const bool made = oGetFrame() != nullptr;
    TBAQDBasicFrameObject::pShow(object);
    if (!made)
        pHostPageInParent(this);
    // The family's pages share the host tab: the one shown stands above the others.
    if (PageView *page = oGetFrame())
        if (auto *widget = qobject_cast<QWidget *>(page->pageObject())) {
            if (QWidget *host = widget->parentWidget())
                for (auto *other : host->findChildren<TFrameGener62Parameter *>(QString(), Qt::FindDirectChildrenOnly))
                    if (other != widget)
                        other->hide();
            widget->raise();
        }
}

void TBAGener62Parameter::pHide()
{
    // The page stays made: only hidden.
    TBAQDBasicFrameObject::pHide();
}

#include "moc_TBAGener62Parameter.cpp"
