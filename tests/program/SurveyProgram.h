// The consumption survey driven through the assembled program: the tutorial's office opened, the survey's
// page picked in the tree, its fields filled, its lists' menus pressed and its tabs picked where a user
// finds them; the printed energy certificate and the dena consumption file read back.
#pragma once

#include "AssembledProgram.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>

// One heating bill as the consultant types it.
struct Bill
{
    const char *year;
    const char *quantity;
    const char *climateFactor;
    const char *hotWater;   // the entered hot-water energy; empty for the flat share
};

// The figures of one carrier entry: on the page with two decimals ("Verbrauch", "Warmwasser", then the
// characteristic values heating, hot water and total).
struct EntryFigures
{
    const char *energy;
    const char *hotWater;
    const char *heating;
    const char *hotWaterValue;
    const char *total;
};

struct SurveyCase
{
    const char *name;
    QList<const char *> areas;         // net floor areas of the building parts
    const char *carrier;
    bool inKWh;                        // "Eingabe in Kilowattstunden (kWh)"
    const char *unit;                  // the unit beside the quantity
    const char *hotWaterChoice;        // "Art der Berücksichtigung"
    bool hotWaterIncluded;             // "Energieverbrauch für Warmwasser enthalten"
    QList<Bill> bills;
    QList<const char *> electricity;   // meter readings in kWh, whole years
    // Expected, by hand.
    const char *area;                  // the reference area, two decimals
    QList<EntryFigures> entries;
    QList<const char *> electricityValues;   // per bill, two decimals
    // The survey's averages over the three years: heating, hot water, total (one decimal, as the
    // certificate and the dena file print them) and electricity.
    const char *heating, *hotWaterValue, *total, *electricityValue;
};

// The figure with one decimal as the certificate and the dena file print it ("130,4").
inline QString oneDecimal(const char *twoDecimals)
{
    const QString text = QString::fromLatin1(twoDecimals);
    return QString::number(QLocale(QLocale::German).toDouble(text), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

inline void PrintTo(const SurveyCase &c, std::ostream *out)
{
    *out << c.name;
}

class SurveyProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(installTemplates());
        ASSERT_NO_FATAL_FAILURE(installBesideProgram({{QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Tutorial"), QStringLiteral("Tutorial")}}));
    }

    template <class T> T *control(const char *name) const
    {
        auto *found = m_page ? m_page->findChild<T *>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char *name) const
    {
        auto *edit = control<QLineEdit>(name);
        return edit ? edit->text() : QString();
    }
    // The visible tab widget of the page that has a tab of that caption, and that tab picked.
    void showTab(const QString &caption)
    {
        for (QTabWidget *tabs : m_page->findChildren<QTabWidget *>())
            if (tabs->isVisible())
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->tabText(i) == caption && tabs->isTabVisible(i)) {
                        ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(tabs, caption));
                        return;
                    }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }
    void fill(const char *name, const QString &value) { ASSERT_NO_FATAL_FAILURE(onscreen::fill(control<QLineEdit>(name), value)); }
    void tick(const char *name)
    {
        auto *box = control<QCheckBox>(name);
        ASSERT_NE(box, nullptr);
        const bool before = box->isChecked();
        // On its box: a check box that spans the page's width takes a click only on its box and its text.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        ASSERT_NO_FATAL_FAILURE(onscreen::click(box, Qt::LeftButton, indicator.center()));
        EXPECT_NE(box->isChecked(), before) << name;
    }
    void choose(const char *name, const QString &entry) { ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(control<QComboBox>(name), entry)); }
    void fromMenu(const char *button, const QString &entry)
    {
        ASSERT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(control<QToolButton>(button), entry));
    }
    QTableWidget *grid(const char *name) const { return control<QTableWidget>(name); }
    // Every header of the grid whole, and the name column wide enough for the names it shows.
    static void expectColumnsReadable(const QTableWidget *grid)
    {
        const QFontMetrics header(grid->horizontalHeader()->font());
        for (int column = 1; column < grid->columnCount(); ++column) {
            const QString caption = grid->horizontalHeaderItem(column)->text();
            EXPECT_GE(grid->columnWidth(column), header.horizontalAdvance(caption)) << caption.toStdString();
        }
        for (int row = 0; row < grid->rowCount(); ++row)
            if (const QTableWidgetItem *name = grid->item(row, 1))
                EXPECT_GE(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(name->text()))
                    << grid->objectName().toStdString() << ": " << name->text().toStdString();
    }
    static QStringList row(const QTableWidget *grid, int r)
    {
        QStringList cells;
        for (int column = 1; column < grid->columnCount(); ++column)
            cells << (grid->item(r, column) ? grid->item(r, column)->text() : QString());
        return cells;
    }
    void clickRow(const char *name, int r)
    {
        QTableWidget *table = grid(name);
        ASSERT_TRUE(table && r < table->rowCount()) << name;
        table->scrollToItem(table->item(r, 1));
        ASSERT_NO_FATAL_FAILURE(
            onscreen::click(table->viewport(), Qt::LeftButton, table->visualItemRect(table->item(r, 1)).center()));
        ASSERT_EQ(table->currentRow(), r);
    }
    QWidget *surveyPage()
    {
        m_page = pick(QStringLiteral("Verbrauchserfassung"));
        EXPECT_NE(m_page, nullptr);
        return m_page;
    }

    // Everything the consultant types, tab by tab.
    void enter(const SurveyCase &c)
    {
        ASSERT_NE(surveyPage(), nullptr);
        ASSERT_NO_FATAL_FAILURE(showTab(QStringLiteral("Gebäudegeometrie")));
        for (const char *area : c.areas) {
            ASSERT_NO_FATAL_FAILURE(fromMenu("AdvToolBarButton_Area", QStringLiteral("Gebäudefläche hinzufügen")));
            ASSERT_NO_FATAL_FAILURE(fill("AdvEditArea_p_nA_X", QString::fromLatin1(area)));
        }

        ASSERT_NO_FATAL_FAILURE(showTab(QStringLiteral("Verbrauchserfassung - Heizung/Wärme")));
        bool first = true;
        for (const Bill &bill : c.bills) {
            ASSERT_NO_FATAL_FAILURE(fromMenu("AdvToolBarButton_Period", QStringLiteral("Abrechnungszeitraum hinzufügen")));
            ASSERT_NO_FATAL_FAILURE(showTab(QStringLiteral("Allgemein")));
            ASSERT_NO_FATAL_FAILURE(choose("AdvComboBoxPeriod_p_iYear", QString::fromLatin1(bill.year)));
            if (first && c.hotWaterIncluded)
                ASSERT_NO_FATAL_FAILURE(tick("CheckBoxPeriod_p_bDHWIncluded"));
            first = false;
            ASSERT_NO_FATAL_FAILURE(showTab(QStringLiteral("Abrechnung nach Energieträgern")));
            ASSERT_NO_FATAL_FAILURE(choose("AdvComboBoxCarrier_EnergySource", QString::fromUtf8(c.carrier)));
            if (c.inKWh)
                ASSERT_NO_FATAL_FAILURE(tick("CheckBoxCarrier_p_bkWh"));
            EXPECT_EQ(control<QLabel>("AdvLabelCarrier_Unit")->text(), QString::fromUtf8(c.unit));
            ASSERT_NO_FATAL_FAILURE(fill("AdvEditCarrier_p_nQuantityFuel", QString::fromLatin1(bill.quantity)));
            // Without a weather station the page says which factor is missing, whole.
            auto *hint = control<QLabel>("AdvLabelCarrier_NoClimateFactor");
            ASSERT_NE(hint, nullptr);
            EXPECT_TRUE(hint->isVisible());
            ASSERT_NO_FATAL_FAILURE(expectWholeText(hint));
            ASSERT_NO_FATAL_FAILURE(tick("CheckBoxCarrier_p_bSetClimaticFactor"));
            ASSERT_NO_FATAL_FAILURE(fill("AdvEditCarrier_p_nClimateFactor", QString::fromLatin1(bill.climateFactor)));
            EXPECT_FALSE(hint->isVisible());
            ASSERT_NO_FATAL_FAILURE(choose("AdvComboBoxCarrier_p_eDHWConsider", QString::fromUtf8(c.hotWaterChoice)));
            if (*bill.hotWater)
                ASSERT_NO_FATAL_FAILURE(fill("AdvEditCarrier_p_nQuantityDHW", QString::fromLatin1(bill.hotWater)));
        }

        ASSERT_NO_FATAL_FAILURE(showTab(QStringLiteral("Verbrauchserfassung - Strom")));
        for (const char *reading : c.electricity) {
            ASSERT_NO_FATAL_FAILURE(fromMenu("AdvToolBarButton_Electricity", QStringLiteral("Abrechnungszeitraum hinzufügen")));
            ASSERT_NO_FATAL_FAILURE(fill("AdvEditBill_p_nQuantityFuel", QString::fromLatin1(reading)));
        }
    }

    // A word-wrapped text shown whole: as high as its lines need, no word broken inside.
    static void expectWholeText(QLabel *label)
    {
        ASSERT_NO_FATAL_FAILURE(onscreen::expectReachable(label));
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        const QFontMetrics metrics(label->font());
        for (const QString &word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_LE(metrics.horizontalAdvance(word), label->contentsRect().width()) << word.toStdString();
    }

    // The energy certificate printed to PDF through the report window, as text.
    QString printedCertificate()
    {
        const QString pdf = QDir(m_dir.path()).filePath(QStringLiteral("Energieausweis.pdf"));
        answerWindows({{QStringLiteral("Button_Ok"), [](QWidget *ok) { onscreen::click(ok); }},
                       {QStringLiteral("Button_Pdf"),
                        [this, &pdf](QWidget *button) {
                            m_dialogs.answerFile(pdf);
                            onscreen::click(button);
                            button->window()->close();
                        }}},
                      [this] { pressMenuEntry("AdvToolBarButton_Reports", QStringLiteral("Energieausweis (Quelto)")); });
        EXPECT_TRUE(QFileInfo::exists(pdf));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        return pdftotext.isEmpty() ? QString() : runTool(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }

    // The dena consumption file as the print program's INI reader lists it: "[section]" and "key=value" lines.
    QStringList denaFile()
    {
        const QString dena = m_folders.dena + QStringLiteral("epass_new.depa");
        QFile::remove(dena);
        pressMenuEntry("AdvToolBarButton_Reports", QStringLiteral("Verbrauchsausweis (dena)"));
        EXPECT_TRUE(QFileInfo::exists(dena));
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            return {};
        return runTool(python, {QStringLiteral(KX_DENA_READER), dena}).split(QLatin1Char('\n'));
    }

    // "Öffnen" on the ribbon, the file chosen in the file dialog.
    void open(const QString &file)
    {
        m_dialogs.answerFile(file);
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("acProjectLoad")));
        ASSERT_NE(project(), nullptr);
    }

    QWidget *m_page = nullptr;
};
