#pragma once

#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

class TFrameProje10ProjectGeneral;

// Adapter of the project's general node. Its page carries no inputs, only a pointer to the project data
// below it; the page is made once per adapter life.
class TBAProje10ProjectGeneral : public PageAdapterOf<TFrameProje10ProjectGeneral>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAProje10ProjectGeneral(QObject *owner = nullptr);

    // No info texts of its own.
    QString strGetGUIName() const override { return {}; }
};

// One tab "Projektdaten" with a line of text.
class TFrameProje10ProjectGeneral : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameProje10ProjectGeneral(QWidget *parent, TKXBAObject *adapter);
};
