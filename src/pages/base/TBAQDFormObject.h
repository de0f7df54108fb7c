#pragma once

#include "TKXBAFormObject.h"

// Adapter base of the program's tool windows: like the input pages, their check boxes, radio buttons, group
// boxes and pager tabs take their captions from the language too, and the caption of the window's own name
// is its title.
class TBAQDFormObject : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAQDFormObject(QObject *owner = nullptr);

protected:
    void pSetControlCaption(QObject *control, const QString &text) override;
};
