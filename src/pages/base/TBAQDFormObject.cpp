#include "TBAQDFormObject.h"

#include "PageHelpers.h"
#include "PageView.h"

#include <QWidget>

TBAQDFormObject::TBAQDFormObject(QObject *owner) : TKXBAFormObject(owner)
{
}

void TBAQDFormObject::pSetControlCaption(QObject *control, const QString &text)
{
    // The window itself: its caption is its title.
    PageView *form = oGetForm();
    if (form && control == form->pageObject()) {
        if (auto *window = qobject_cast<QWidget *>(control))
            window->setWindowTitle(text);
        return;
    }
    if (!PageHelpers::bSetBoxOrTabCaption(control, text))
        TKXBAFormObject::pSetControlCaption(control, text);
}

#include "moc_TBAQDFormObject.cpp"
