#include "ReportHeaderFooterDialog.h"

#include "ReportTextBridge.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

void pFillSection(QTextEdit &edit, const ReportParagraph &root)
{
    ReportTextBridge::pFillTextDocument(root, *edit.document(), true);
}

void pReadSection(const QTextEdit &edit, ReportParagraph &root)
{
    if (edit.document()->isEmpty()) {
        root.clearContent();
        return;
    }
    ReportTextBridge::pReadParagraphs(*edit.document(), root);
}

void pInsertObject(QTextEdit &edit, const ReportTextObject &object, const QString &shown)
{
    QTextCursor cursor = edit.textCursor();
    ReportTextBridge::pInsertField(cursor, object, shown, true);
    edit.setTextCursor(cursor);
}

} // namespace

ReportHeaderFooterDialog::ReportHeaderFooterDialog(QWidget *owner) : ToolWindow(owner, nullptr)
{
    setObjectName(QStringLiteral("ReportHeaderFooterDialog"));
    setWindowTitle(QStringLiteral("Kopf- und Fußzeile"));
    resize(640, 400);
    new QVBoxLayout(this);
    m_header = addSection(QStringLiteral("Kopfzeile:"), QStringLiteral("Header"));
    m_footer = addSection(QStringLiteral("Fußzeile:"), QStringLiteral("Footer"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout()->addWidget(buttons);
}

QTextEdit *ReportHeaderFooterDialog::addSection(const QString &caption, const QString &name)
{
    layout()->addWidget(new QLabel(caption, this));
    auto *edit = new QTextEdit(this);
    edit->setObjectName(QStringLiteral("Edit_") + name);
    edit->setAcceptRichText(false);
    edit->setMinimumHeight(80);
    layout()->addWidget(edit);
    auto *row = new QHBoxLayout;
    auto *chapter = new QPushButton(QStringLiteral("Kapitelname einfügen"), this);
    chapter->setObjectName(QStringLiteral("Button_%1Chapter").arg(name));
    connect(chapter, &QPushButton::clicked, this,
            [edit] { pInsertObject(*edit, {QStringLiteral("CHAPTER"), {}, {}, 0}, QStringLiteral("CHAPTER")); });
    auto *page = new QPushButton(QStringLiteral("Seitenzahl einfügen"), this);
    page->setObjectName(QStringLiteral("Button_%1PageNumber").arg(name));
    connect(page, &QPushButton::clicked, this,
            [edit] { pInsertObject(*edit, {ReportTextObject::kPageNumber, {}, {}, 0}, QStringLiteral("#")); });
    row->addWidget(chapter);
    row->addWidget(page);
    row->addStretch();
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    return edit;
}

void ReportHeaderFooterDialog::pLoad(const ReportDocument &document)
{
    pFillSection(*m_header, document.header());
    pFillSection(*m_footer, document.footer());
}

void ReportHeaderFooterDialog::pStore(ReportDocument &document) const
{
    pReadSection(*m_header, document.header());
    pReadSection(*m_footer, document.footer());
}
