#pragma once

#include "MessageDialogs.h"
#include "TKXBAObject.h"

#include <functional>

// Adapter of a tool window: creates the window once, loads it from the current object and runs it
// modally. The modal run goes through iRunModal and, when one is installed, the program-wide modal runner,
// so no test waits for a click.
class TKXBAFormObject : public TKXBAObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBAFormObject(QObject *owner = nullptr);

    // Creates the window of the given class (replacing an existing one) and answers it.
    PageView *oCreateForm(PageClass pageClass) { return oCreatePage(pageClass); }
    PageView *oGetForm() const { return oGetPage(); }

    void pShow(TKXObject *object) override;
    // Loads the window and runs it modally; answers its modal result, 0 without a window.
    int iShowGUI() override;
    // The window commits its edits, unless it was cancelled, and closes.
    void pHide() override;
    void pCommitObject(TKXObject *object) override;

    // The modal result of the last showing.
    int iModalResult() const { return m_modalResult; }

    // Runs every tool window in place of its own modal loop (tests answer at once); an empty runner
    // restores the windows' own. Answers the runner it replaced.
    using ModalRunner = std::function<int(PageView *form)>;
    static ModalRunner installModalRunner(ModalRunner runner);
    // Runs a window without an adapter of its own (a protocol, a message window) the same way.
    static int iRunModalWindow(PageView *form);

protected:
    // Runs the window modally; the one place where the program waits for the user.
    virtual int iRunModal(PageView *form);

private:
    int m_modalResult = KXModalResult::None;
};
