#pragma once

#include "TKXBusinessObject.h"

class ClassRegistry;

// The info box of a project: shown by TBAFrameInfobox in the right dock; the info texts of the pages
// reach its page through that adapter.
class TQDInfoBox : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDInfoBox(QObject *owner = nullptr);
};

// The easy view: a tabbed overview page; the factory treats it like the variants container.
class TQDEasyView : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDEasyView(QObject *owner = nullptr);
};

void registerDesktopClasses(ClassRegistry &registry);
