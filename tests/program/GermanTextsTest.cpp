// The German program speaks German on every page: numbers with the decimal comma, no English words among
// the captions. Every node of a project with units and circuits of every kind is walked, every tab shown.
#include "AssembledProgram.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

// A number written with a decimal point: "0.00", "2.5". Three digits after a point are a thousands
// separator ("1.234").
const QRegularExpression kDecimalPoint(QStringLiteral("(^|[^\\d.,])-?\\d+\\.(\\d{1,2}|\\d{4,})($|[^\\d.,])"));
// English words once found among the German captions. (The program's own short captions and units "yr",
// "d/mth" and "kWh/mth" are not looked for here; "yr" carries its words in a tooltip.)
const QRegularExpression kEnglish(QStringLiteral("\\b(post|Save|Delete|Cancel|New)\\b"));

class GermanTexts : public AssembledProgram
{
protected:
    // Every text the page shows, with the control that shows it.
    static QStringList shownTexts(QWidget *page)
    {
        QStringList texts;
        const auto add = [&texts](const QWidget *w, const QString &text) {
            if (!text.isEmpty())
                texts << onscreen::nameOf(w) + QStringLiteral(": ") + text;
        };
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                add(w, edit->text());
            else if (auto *label = qobject_cast<QLabel *>(w))
                add(w, label->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                add(w, button->text());
            else if (auto *box = qobject_cast<QGroupBox *>(w))
                add(w, box->title());
            else if (auto *grid = qobject_cast<QTableWidget *>(w)) {
                for (int row = 0; row < grid->rowCount(); ++row)
                    for (int column = 0; column < grid->columnCount(); ++column)
                        if (grid->item(row, column))
                            add(w, grid->item(row, column)->text());
            } else if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    for (int column = 0; column < tree->columnCount(); ++column)
                        add(w, (*it)->text(column));
            }
        }
        return texts;
    }
};

TEST_F(GermanTexts, EveryPageShowsNumbersWithTheDecimalCommaAndNoEnglishWord)
{
    start();
    newProject();
    for (const char *entry : {"Neue Erzeugereinheit Heizung", "Neue Erzeugereinheit Trinkwarmwasser",
                              "Neue Erzeugereinheit Kälte", "Neue Erzeugereinheit RLT"})
        runContextEntry(QStringLiteral("Erzeugung"), QString::fromUtf8(entry));
    for (const char *entry : {"Neuer Verteilkreis Heizung", "Neuer Verteilkreis Trinkwarmwasser", "Neuer Verteilkreis Kühlung"})
        runContextEntry(QStringLiteral("Kreise"), QString::fromUtf8(entry));
    QStringList faults;
    for (QTreeWidgetItem *item : nodesOf(tree())) {
        QWidget *page = pick(item);
        if (!page)
            continue;
        QList<QPair<QTabWidget *, int>> tabs;
        for (QTabWidget *pager : page->findChildren<QTabWidget *>())
            for (int i = 0; i < pager->count(); ++i)
                tabs.append({pager, i});
        tabs.prepend({nullptr, -1});   // the page as it opens
        for (const auto &[pager, index] : tabs) {
            if (pager && (!pager->isVisible() || !pager->isTabVisible(index) || !pager->isTabEnabled(index)))
                continue;
            if (pager) {
                pager->setCurrentIndex(index);
                settle();
            }
            for (const QString &text : shownTexts(page))
                // Sections of a standard ("DIN V 18599-3 8.3") are numbered with points.
                if ((kDecimalPoint.match(text).hasMatch() && !text.contains(QLatin1String("DIN ")))
                    || kEnglish.match(text).hasMatch())
                    faults << item->text(0) + QStringLiteral(" / ") + text;
        }
    }
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), std::string());
}

} // namespace
