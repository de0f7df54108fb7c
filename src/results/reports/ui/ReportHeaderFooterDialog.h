#pragma once

#include "ReportDocument.h"

#include "ToolWindow.h"

class QTextEdit;

// The header and footer of a report, edited like the body: text with its formats and text objects. Each
// page shows them, the chapter object the page's chapter and the page number object its number.
class ReportHeaderFooterDialog : public ToolWindow
{
    Q_OBJECT
public:
    explicit ReportHeaderFooterDialog(QWidget *owner = nullptr);

    void pLoad(const ReportDocument &document);
    // Writes both texts into the document; an emptied one leaves no paragraph behind.
    void pStore(ReportDocument &document) const;

    QTextEdit *header() const { return m_header; }
    QTextEdit *footer() const { return m_footer; }

private:
    // A caption, the edit and its buttons for the chapter and page number objects.
    QTextEdit *addSection(const QString &caption, const QString &name);

    QTextEdit *m_header = nullptr;
    QTextEdit *m_footer = nullptr;
};
