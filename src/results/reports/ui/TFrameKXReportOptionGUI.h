#pragma once

#include "ReportDataSource.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

// The energy certificate's print options: reasons for issue, renewable energies, ventilation and the
// certificate's data. Its check boxes and edits are matched by object name to the Source of the document's
// check boxes and edit fields.
class TFrameKXReportOptionGUI : public QDialog, public ReportOptionForm
{
    Q_OBJECT
public:
    explicit TFrameKXReportOptionGUI(QWidget *owner = nullptr);
    // The letters the main usage field shows at least.
    static constexpr int MainUsageLetters = 46;

    void pLoadOptionsFromDocument(const ReportDocument &document);
    void pSaveOptionsToDocument(ReportDocument &document);

    void pLoadFromDocument(const ReportDocument &document) override { pLoadOptionsFromDocument(document); }
    bool pShowModal() override { return exec() == QDialog::Accepted; }
    void pStoreIntoDocument(ReportDocument &document) override { pSaveOptionsToDocument(document); }

    QCheckBox *checkBox(const QString &name) const;
    QLineEdit *edit(const QString &name) const;
};
