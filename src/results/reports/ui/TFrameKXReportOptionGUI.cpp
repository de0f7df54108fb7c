#include "TFrameKXReportOptionGUI.h"

#include "ReportDocument.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

struct BoxGroup
{
    const char *caption;
    QList<QPair<const char *, const char *>> boxes;   // object name, caption
};

const QList<BoxGroup> &boxGroups()
{
    static const QList<BoxGroup> groups = {
        {"Ausstellungsgrund",
         {{"checkbox_neubau", "Neubau"},
          {"checkbox_vermietung", "Vermietung / Verkauf"},
          {"checkbox_modernisierung", "Modernisierung (Änderung / Erweiterung)"},
          {"checkbox_aushang", "Aushangpflicht"},
          {"checkbox_sonstiges", "Sonstiges (freiwillig)"}}},
        {"Berücksichtigung erneuerbarer Energien",
         {{"checkbox_alt_en_s", "Erneuerbare Energien werden genutzt"},
          {"checkbox_alt_en_heiz", "Heizung"},
          {"checkbox_alt_en_dhw", "Warmwasser"},
          {"checkbox_alt_en_light", "Beleuchtung"},
          {"checkbox_alt_en_vent", "Lüftung"},
          {"checkbox_alt_en_cooling", "Kühlung"}}},
        {"Lüftungskonzept",
         {{"checkbox_vent_window", "Fensterlüftung"},
          {"checkbox_vent_schacht", "Schachtlüftung"},
          {"checkbox_vent_wrg", "Lüftungsanlage mit Wärmerückgewinnung"},
          {"checkbox_vent_no_wrg", "Lüftungsanlage ohne Wärmerückgewinnung"}}},
    };
    return groups;
}

} // namespace

TFrameKXReportOptionGUI::TFrameKXReportOptionGUI(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TFrameKXReportOptionGUI"));
    setWindowTitle(QStringLiteral("Druckoptionen-Energieausweis"));
    setModal(true);
    auto *outer = new QVBoxLayout(this);
    // The options scroll above the buttons: their groups are taller than a common screen.
    auto *options = new QWidget;
    options->setObjectName(QStringLiteral("Panel_Options"));
    auto *layout = new QVBoxLayout(options);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("Panel_Options_Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll, 1);
    auto *notice = new QLabel(QStringLiteral(
        "Die hier gewählten Angaben werden in den Energieausweis übernommen. Für ihre Richtigkeit ist der "
        "Aussteller des Energieausweises verantwortlich."), this);
    notice->setObjectName(QStringLiteral("Label_Notice"));
    notice->setWordWrap(true);
    layout->addWidget(notice);
    for (const BoxGroup &group : boxGroups()) {
        auto *box = new QGroupBox(QString::fromUtf8(group.caption), this);
        auto *boxLayout = new QVBoxLayout(box);
        for (const auto &[name, caption] : group.boxes) {
            auto *check = new QCheckBox(QString::fromUtf8(caption), box);
            check->setObjectName(QString::fromLatin1(name));
            boxLayout->addWidget(check);
        }
        layout->addWidget(box);
    }
    auto *data = new QGroupBox(QStringLiteral("Angaben zum Energieausweis"), this);
    auto *form = new QFormLayout(data);
    for (const auto &[name, caption] : {QPair<const char *, const char *>{"edit_validdate", "Gültig bis:"},
                                        QPair<const char *, const char *>{"edit_mainusage", "Hauptnutzung/ Gebäudekategorie:"}}) {
        auto *edit = new QLineEdit(data);
        edit->setObjectName(QString::fromLatin1(name));
        form->addRow(QString::fromUtf8(caption), edit);
    }
    // The main usage holds the building's name or category ("Bürogebäude, Verwaltungsgebäude"): some forty
    // letters are shown whole, not only the last few of them.
    auto *usage = findChild<QLineEdit *>(QStringLiteral("edit_mainusage"));
    usage->setMinimumWidth(usage->fontMetrics().averageCharWidth() * MainUsageLetters);
    layout->addWidget(data);
    scroll->setWidget(options);
    // Only the height scrolls: the window is as wide as its options.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(options->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Button_Ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Button_Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
}

QCheckBox *TFrameKXReportOptionGUI::checkBox(const QString &name) const
{
    return name.isEmpty() ? nullptr : findChild<QCheckBox *>(name);
}

QLineEdit *TFrameKXReportOptionGUI::edit(const QString &name) const
{
    return name.isEmpty() ? nullptr : findChild<QLineEdit *>(name);
}

void TFrameKXReportOptionGUI::pLoadOptionsFromDocument(const ReportDocument &document)
{
    // Objects without a matching control are someone else's; they are passed over.
    const auto visit = [this](const ReportParagraph &paragraph) {
        for (const ReportInline &item : paragraph.inlines) {
            if (item.kind != ReportInline::Kind::Field)
                continue;
            if (item.object.name == QLatin1String("FORMCHECKBOX")) {
                if (QCheckBox *box = checkBox(item.object.source))
                    box->setChecked(item.object.params.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
            } else if (item.object.name == QLatin1String("EDITFIELD")) {
                if (QLineEdit *line = edit(item.object.source); line && !item.text.isEmpty()) {
                    line->setText(item.text);
                    line->setCursorPosition(0);   // a text longer than the field shows its beginning
                }
            }
        }
    };
    document.body().walk(visit);
    document.header().walk(visit);
    document.footer().walk(visit);
}

void TFrameKXReportOptionGUI::pSaveOptionsToDocument(ReportDocument &document)
{
    document.walkAll([this](ReportParagraph &paragraph) {
        for (ReportInline &item : paragraph.inlines) {
            if (item.kind != ReportInline::Kind::Field)
                continue;
            if (item.object.name == QLatin1String("FORMCHECKBOX")) {
                if (const QCheckBox *box = checkBox(item.object.source))
                    item.object.params = box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
            } else if (item.object.name == QLatin1String("EDITFIELD")) {
                if (const QLineEdit *line = edit(item.object.source))
                    item.text = line->text();
            }
        }
    });
}
