#pragma once

#include "TKXBAObject.h"

// Page adapter of a page in the main window's page area: creates the page once, then on every showing
// prepares it, loads it from the current object and shows it; hiding and committing let the page write
// its pending edits to the object.
class TKXBAFrameObject : public TKXBAObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBAFrameObject(QObject *owner = nullptr);

    // Creates the page of the given class (replacing an existing one) and answers it.
    PageView *oCreateFrame(PageClass pageClass) { return oCreatePage(pageClass); }
    PageView *oGetFrame() const { return oGetPage(); }

    void pShow(TKXObject *object) override;
    int iShowGUI() override;
    void pHide() override;
    void pCommitObject(TKXObject *object) override;
};
