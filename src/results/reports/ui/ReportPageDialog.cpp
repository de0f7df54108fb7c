#include "ReportPageDialog.h"

#include "MessageDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr double kMaxMm = 1000;
constexpr double kSizeTolerance = 0.5;

struct Paper
{
    const char *caption;
    QPageSize::PageSizeId id;
};

constexpr Paper kPapers[] = {
    {"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"A5", QPageSize::A5},
    {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal},
};

const QString kCustomPaper = QStringLiteral("Benutzerdefiniert");

QSizeF uprightMm(QPageSize::PageSizeId id)
{
    return QPageSize(id).size(QPageSize::Millimeter);
}

QDoubleSpinBox *lengthBox(QWidget *owner, const char *name)
{
    auto *box = new QDoubleSpinBox(owner);
    box->setObjectName(QString::fromLatin1(name));
    // Lengths are written with the decimal comma whatever the desktop's language.
    box->setLocale(QLocale(QLocale::German, QLocale::Germany));
    box->setDecimals(1);
    box->setRange(0, kMaxMm);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

} // namespace

ReportPageDialog::ReportPageDialog(const ReportPageSetup &setup, QWidget *owner) : ToolWindow(owner, nullptr)
{
    setObjectName(QStringLiteral("ReportPageDialog"));
    setWindowTitle(QStringLiteral("Seite einrichten"));
    auto *layout = new QVBoxLayout(this);

    auto *sheet = new QGroupBox(QStringLiteral("Papier"), this);
    auto *sheetForm = new QFormLayout(sheet);
    m_paper = new QComboBox(sheet);
    m_paper->setObjectName(QStringLiteral("ComboBox_PaperSize"));
    for (const Paper &paper : kPapers)
        m_paper->addItem(QString::fromLatin1(paper.caption), int(paper.id));
    m_paper->addItem(kCustomPaper, -1);
    sheetForm->addRow(QStringLiteral("Papierformat:"), m_paper);
    auto *orientation = new QHBoxLayout;
    m_portrait = new QRadioButton(QStringLiteral("Hochformat"), sheet);
    m_portrait->setObjectName(QStringLiteral("RadioButton_Portrait"));
    m_landscape = new QRadioButton(QStringLiteral("Querformat"), sheet);
    m_landscape->setObjectName(QStringLiteral("RadioButton_Landscape"));
    orientation->addWidget(m_portrait);
    orientation->addWidget(m_landscape);
    sheetForm->addRow(QStringLiteral("Ausrichtung:"), orientation);
    m_width = lengthBox(sheet, "SpinEdit_Width");
    m_height = lengthBox(sheet, "SpinEdit_Height");
    sheetForm->addRow(QStringLiteral("Breite:"), m_width);
    sheetForm->addRow(QStringLiteral("Höhe:"), m_height);
    layout->addWidget(sheet);

    auto *margins = new QGroupBox(QStringLiteral("Ränder"), this);
    auto *marginForm = new QFormLayout(margins);
    for (auto [box, name, caption] : {std::tuple{&m_left, "SpinEdit_Left", "Links:"},
                                      std::tuple{&m_right, "SpinEdit_Right", "Rechts:"},
                                      std::tuple{&m_top, "SpinEdit_Top", "Oben:"},
                                      std::tuple{&m_bottom, "SpinEdit_Bottom", "Unten:"},
                                      std::tuple{&m_header, "SpinEdit_Header", "Kopfzeile vom Blattrand:"},
                                      std::tuple{&m_footer, "SpinEdit_Footer", "Fußzeile vom Blattrand:"}}) {
        *box = lengthBox(margins, name);
        marginForm->addRow(QString::fromUtf8(caption), *box);
    }
    layout->addWidget(margins);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    m_left->setValue(setup.leftMm);
    m_right->setValue(setup.rightMm);
    m_top->setValue(setup.topMm);
    m_bottom->setValue(setup.bottomMm);
    m_header->setValue(setup.headerMm);
    m_footer->setValue(setup.footerMm);
    pShowSheet(setup.widthMm, setup.heightMm);

    connect(m_paper, &QComboBox::currentIndexChanged, this, &ReportPageDialog::pOnPaperChosen);
    connect(m_portrait, &QRadioButton::toggled, this, &ReportPageDialog::pOnOrientationChosen);
    connect(m_width, &QDoubleSpinBox::valueChanged, this, &ReportPageDialog::pOnSizeEdited);
    connect(m_height, &QDoubleSpinBox::valueChanged, this, &ReportPageDialog::pOnSizeEdited);
}

void ReportPageDialog::pShowSheet(double widthMm, double heightMm)
{
    m_updating = true;
    m_width->setValue(widthMm);
    m_height->setValue(heightMm);
    const QSizeF upright(qMin(widthMm, heightMm), qMax(widthMm, heightMm));
    int found = m_paper->findData(-1);
    for (const Paper &paper : kPapers) {
        const QSizeF size = uprightMm(paper.id);
        if (qAbs(size.width() - upright.width()) < kSizeTolerance && qAbs(size.height() - upright.height()) < kSizeTolerance)
            found = m_paper->findData(int(paper.id));
    }
    m_paper->setCurrentIndex(found);
    (widthMm > heightMm ? m_landscape : m_portrait)->setChecked(true);
    m_updating = false;
}

void ReportPageDialog::pOnPaperChosen()
{
    const int id = m_paper->currentData().toInt();
    if (m_updating || id < 0)
        return;
    const QSizeF size = uprightMm(QPageSize::PageSizeId(id));
    if (m_landscape->isChecked())
        pShowSheet(size.height(), size.width());
    else
        pShowSheet(size.width(), size.height());
}

void ReportPageDialog::pOnOrientationChosen()
{
    if (m_updating)
        return;
    const double a = m_width->value(), b = m_height->value();
    const bool landscape = m_landscape->isChecked();
    pShowSheet(landscape ? qMax(a, b) : qMin(a, b), landscape ? qMin(a, b) : qMax(a, b));
}

void ReportPageDialog::pOnSizeEdited()
{
    if (!m_updating)
        pShowSheet(m_width->value(), m_height->value());
}

ReportPageSetup ReportPageDialog::setup() const
{
    ReportPageSetup setup;
    setup.widthMm = m_width->value();
    setup.heightMm = m_height->value();
    setup.leftMm = m_left->value();
    setup.rightMm = m_right->value();
    setup.topMm = m_top->value();
    setup.bottomMm = m_bottom->value();
    setup.headerMm = m_header->value();
    setup.footerMm = m_footer->value();
    return setup;
}

bool ReportPageDialog::bAcceptable(const ReportPageSetup &setup)
{
    const QString problem = setup.strProblem();
    if (problem.isEmpty())
        return true;
    pShowErrorDialog(QStringLiteral("Halvek18599"), QStringLiteral("Die Seiteneinstellungen können nicht übernommen werden"),
                     problem);
    return false;
}

void ReportPageDialog::done(int result)
{
    // The dialog stays open for the user to mend the entries.
    if (result == QDialog::Accepted && !bAcceptable(setup()))
        return;
    ToolWindow::done(result);
}
