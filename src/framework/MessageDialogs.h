#pragma once

#include <QString>

// Modal results of the message dialogs, with the numbers callers compare against (6 is Yes).
namespace KXModalResult {
constexpr int None = 0;
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
constexpr int Close = 11;
}

// Sets of standard buttons for a question.
namespace KXButtons {
constexpr int Ok = 1 << 0;
constexpr int Cancel = 1 << 1;
constexpr int Yes = 1 << 2;
constexpr int No = 1 << 3;
constexpr int Retry = 1 << 4;
constexpr int Close = 1 << 5;
constexpr int YesNo = Yes | No;
constexpr int YesNoCancel = Yes | No | Cancel;
constexpr int OkCancel = Ok | Cancel;
}

enum class DialogKind { Information, Error, Question };

struct DialogRequest
{
    DialogKind kind = DialogKind::Information;
    QString title;
    QString instruction;
    QString content;
    QString details;   // expandable text; empty for none
    int buttons = KXButtons::Ok;
};

// Shows the message dialogs. The desktop installs one on real message boxes; tests install a scripted one,
// so no test ever waits for a click. Without any, dialogs are written to the log and answered with the
// cautious choice (No, else Cancel, else OK).
class DialogService
{
public:
    virtual ~DialogService() = default;
    // Shows the dialog modally and answers the modal result of the chosen button.
    virtual int show(const DialogRequest &request) = 0;

    static DialogService &current();
    // Installs a service (not owned); nullptr restores the headless one. Answers the one it replaced.
    static DialogService *install(DialogService *service);
    // The answer the headless service gives for a set of buttons.
    static int cautiousAnswer(int buttons);
};

void pShowInfoDialog(const QString &title, const QString &instruction, const QString &content,
                     const QString &details = QString());
void pShowErrorDialog(const QString &title, const QString &instruction, const QString &content);
int iShowQuestionDialog(const QString &title, const QString &instruction, const QString &content, int buttons);
