#include "TFrameQDInfobox.h"

#include "InfoTextView.h"
#include "PageClassOf.h"

#include <QLabel>
#include <QVBoxLayout>

TFrameQDInfobox::TFrameQDInfobox(QWidget *parent, TKXBAObject *adapter) : TFramesNorDesktop(parent, adapter)
{
    m_view = new InfoTextView(oGetPanelMain());
    oGetPanelLayout()->addWidget(m_view);
}

void TFrameQDInfobox::pSetEditable(bool editable)
{
    m_view->pSetEditable(editable);
}

void TFrameQDInfobox::pShowInfoText(TQDInfo *info)
{
    m_view->pShowInfoText(info);
}

TBAFrameInfobox::TBAFrameInfobox(QObject *owner) : TBAQDBasicFrameObject(owner)
{
}

void TBAFrameInfobox::pInit()
{
    TBAQDBasicFrameObject::pInit();
    SetPageClass(pageClassOf<TFrameQDInfobox>());
}

TFrameQDInfobox *TBAFrameInfobox::oGetInfoboxPage() const
{
    return dynamic_cast<TFrameQDInfobox *>(oGetFrame());
}

void TBAFrameInfobox::pShow(TKXObject *object)
{
    oEnsureDockedPage(QStringLiteral("AdvOfficePage_Infobox"));
    TBAQDBasicFrameObject::pShow(object);
}

void TBAFrameInfobox::pSetEditable(bool editable)
{
    if (TFrameQDInfobox *page = oGetInfoboxPage()) {
        m_editable = editable;
        page->pSetEditable(editable);
    }
}

void TBAFrameInfobox::pShowInfoText(TQDInfo *info)
{
    if (TFrameQDInfobox *page = oGetInfoboxPage())
        page->pShowInfoText(info);
}

TFormQDGuiInfobox::TFormQDGuiInfobox(QWidget *parent, TKXBAObject *adapter) : TFormsModToolbox(parent, adapter)
{
    setWindowTitle(QStringLiteral("Infobox"));
    auto *caption = new QLabel(QStringLiteral("Infobox"), oGetPanelMain());
    caption->setObjectName(QStringLiteral("AdvPanel5"));
    oGetPanelLayout()->addWidget(caption);
    m_view = new InfoTextView(oGetPanelMain());
    oGetPanelLayout()->addWidget(m_view, 1);
}

TBAInfoBox::TBAInfoBox(QObject *owner) : TKXBAFormObject(owner)
{
}

void TBAInfoBox::pInit()
{
    TKXBAFormObject::pInit();
    SetPageClass(pageClassOf<TFormQDGuiInfobox>());
    SetbFreeOnHide(true);
}

int TBAInfoBox::iRunModal(PageView *form)
{
    form->pSetVisible(true);
    return KXModalResult::None;
}

#include "moc_TFrameQDInfobox.cpp"
