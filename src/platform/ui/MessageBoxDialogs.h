#pragma once

#include "MessageDialogs.h"

class QMessageBox;
class QWidget;

// The message dialogs on QMessageBox: title, main instruction, content and expandable details whose toggle
// reads "Zusatzinformationen einblenden" / "Zusatzinformationen ausblenden".
class MessageBoxDialogs : public DialogService
{
public:
    explicit MessageBoxDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    int show(const DialogRequest &request) override;
    QString strChooseFile(const FileDialogRequest &request) override;
    bool bInputQuery(const InputRequest &request, QString &value) override;

    // The dialog's filter in the form of the file dialog ("Caption (*.a *.b);;..."), the patterns as written;
    // the file dialog matches them in any case.
    static QStringList nameFilters(const QString &filter);

    // Builds the dialog without showing it (tests look at it, the service executes it).
    static QMessageBox *oCreateTaskDialog(const DialogRequest &request, QWidget *parent = nullptr);
    static QString showDetailsCaption() { return QStringLiteral("Zusatzinformationen einblenden"); }
    static QString hideDetailsCaption() { return QStringLiteral("Zusatzinformationen ausblenden"); }

private:
    QWidget *m_parent;
};
