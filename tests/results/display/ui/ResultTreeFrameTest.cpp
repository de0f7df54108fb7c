#include "InMemoryLanguage.h"
#include "ScriptedDialogs.h"
#include "TFrameQDResultTree.h"
#include "TKXResult.h"
#include "TestOutput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct ProgramLanguage : InMemoryLanguage
{
    ProgramLanguage() : InMemoryLanguage(QStringLiteral(KX_SOURCE_DATA_DIR "/language/Kaltrex18599.xml"), 0) {}
};

class ResultTreeFrame : public ::testing::Test
{
protected:
    ~ResultTreeFrame() override
    {
        for (TKXBusinessObject *object : owned)
            kxFree(object);
    }
    template <class T> T *make(const char *name, TKXBusinessObject *parent = nullptr)
    {
        T *object = kxCreate<T>();
        object->SetaName(QString::fromUtf8(name));
        if (parent)
            parent->pAddChild(object);
        else
            owned.append(object);
        return object;
    }
    TKXYearResult *makeYear(const char *name, double month)
    {
        auto *year = make<TKXYearResult>(name);
        year->pSetLanguage(language.language);
        for (int i = 0; i < 12; ++i)
            year->pSetMonthValue(i, month * (i + 1));
        year->SetnValue(month * 78);
        return year;
    }
    static QTreeWidgetItem *row(QTreeWidget *tree, const QString &name)
    {
        const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? nullptr : found.constFirst();
    }

    ProgramLanguage language;
    ScriptedDialogs dialogs;
    QList<TKXBusinessObject *> owned;
};

TEST_F(ResultTreeFrame, MonthColumnsComeOnceWithTheFirstYearResult)
{
    TFrameQDResultTree frame(nullptr, nullptr);
    QTreeWidget *tree = frame.oGetTree();
    QStringList fixed;
    for (int column = 0; column < tree->columnCount(); ++column)
        fixed << tree->headerItem()->text(column);
    EXPECT_EQ(fixed, QStringList({QStringLiteral("Bezeichnung"), QStringLiteral("Formelzeichen"),
                                  QStringLiteral("Wert"), QStringLiteral("Einheit")}));
    EXPECT_EQ(tree->columnWidth(0), 250);
    EXPECT_EQ(tree->columnWidth(2), 100);

    TKXYearResult *first = makeYear("Heizwärme", 1000);
    TKXYearResult *second = makeYear("Kühlung", 10);
    make<TKXResult>("Teilwert", second);   // a sub-result behind the months
    second->oGetMonth(0)->SetaName(QStringLiteral("Anders"));
    const QString january = first->oGetMonth(0)->GetaName();
    ASSERT_FALSE(january.isEmpty());

    frame.pFill({first});
    ASSERT_EQ(tree->columnCount(), 16);
    frame.pFill({second, first});
    ASSERT_EQ(tree->columnCount(), 16);
    EXPECT_EQ(tree->headerItem()->text(4), january) << "the first year result's names stay";
    EXPECT_EQ(tree->columnWidth(4), 75);

    QTreeWidgetItem *heating = row(tree, QStringLiteral("Heizwärme"));
    ASSERT_NE(heating, nullptr);
    EXPECT_EQ(heating->childCount(), 0) << "months are columns, not rows";
    EXPECT_EQ(heating->text(4), QStringLiteral("1.000,00"));
    EXPECT_EQ(heating->text(15), QStringLiteral("12.000,00"));
    EXPECT_EQ(heating->text(2), QStringLiteral("78.000,00"));
    QTreeWidgetItem *cooling = row(tree, QStringLiteral("Kühlung"));
    ASSERT_EQ(cooling->childCount(), 1);
    EXPECT_EQ(cooling->child(0)->text(0), QStringLiteral("Teilwert"));
    EXPECT_TRUE(cooling->child(0)->text(4).isEmpty()) << "a plain result has no months";
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
}

TEST_F(ResultTreeFrame, ValuesByOverviewWithThePerAreaFallback)
{
    TFrameQDResultTree frame(nullptr, nullptr);
    auto *group = make<TKXBusinessObject>("Gesamt");
    auto *absolute = make<TKXResult>("Nur absolut", group);
    absolute->SetiUnit(TKXResult::kUnitsPerYear);
    absolute->SetaSymbol(QStringLiteral("Q_p"));
    absolute->SetnValue(1234.5);
    auto *both = make<TKXResult>("Beides", group);
    both->SetiUnit(TKXResult::kUnitsPerYear);
    both->SetnValue(5000);
    both->SetnValue_qm(20);
    auto *inner = make<TKXBusinessObject>("Untergruppe", group);
    make<TKXResult>("Tief", inner);
    frame.pFill({group});
    QTreeWidget *tree = frame.oGetTree();

    struct Case { const char *row; int overview; QStringList cells; };
    const Case cases[] = {
        {"Nur absolut", 0, {QStringLiteral("Q_p"), QStringLiteral("1.234,50"), QStringLiteral("kWh/a")}},
        {"Nur absolut", 1, {QStringLiteral("Q_p"), QStringLiteral("1.234,50"), QStringLiteral("kWh/m²a")}},
        {"Beides", 0, {QString(), QStringLiteral("5.000,00"), QStringLiteral("kWh/a")}},
        {"Beides", 1, {QString(), QStringLiteral("20,00"), QStringLiteral("kWh/m²a")}},
        {"Gesamt", 1, {QString(), QString(), QString()}},
    };
    for (const Case &c : cases) {
        frame.oGetComboOverview()->setCurrentIndex(c.overview);
        QTreeWidgetItem *item = row(tree, QString::fromUtf8(c.row));
        ASSERT_NE(item, nullptr) << c.row;
        EXPECT_EQ(QStringList({item->text(1), item->text(2), item->text(3)}), c.cells) << c.row << " " << c.overview;
    }
    EXPECT_EQ(frame.oGetComboOverview()->itemText(0), QStringLiteral("Ergebnisübersicht mit Absolutwerten"));
    EXPECT_EQ(frame.oGetComboOverview()->itemText(1), QStringLiteral("Ergebnisübersicht flächenbezogen"));

    // Rows with children: bold on the top level, italic below it.
    EXPECT_TRUE(row(tree, QStringLiteral("Gesamt"))->font(0).bold());
    EXPECT_TRUE(row(tree, QStringLiteral("Untergruppe"))->font(0).italic());
    EXPECT_FALSE(row(tree, QStringLiteral("Untergruppe"))->font(0).bold());
    EXPECT_FALSE(row(tree, QStringLiteral("Tief"))->font(0).italic());
    EXPECT_TRUE(row(tree, QStringLiteral("Gesamt"))->isExpanded());
}

TEST_F(ResultTreeFrame, ZoneEnEVRowsNotConsideredAreRed)
{
    QTabWidget tabs;
    auto *page = new QWidget;
    tabs.addTab(page, QStringLiteral("EnEV Ergebnis"));
    auto *considered = make<TKXEnEVResult>("Heizung");
    considered->SetbConsidered(true);
    auto *left = make<TKXEnEVResult>("Kühlung");
    left->SetbConsidered(false);
    auto *plain = make<TKXResult>("Fläche");
    const QList<TKXBusinessObject *> list{considered, left, plain};

    EXPECT_EQ(TFrameQDResultTree::oCreateOnTab(nullptr, &list), nullptr);
    EXPECT_EQ(TFrameQDResultTree::oCreateOnTab(page, nullptr), nullptr);
    auto *frame = TFrameQDResultTree::oCreateOnTab<TFrameQDResultTree_ZoneEnEV>(page, &list);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), page);
    QTreeWidget *tree = frame->oGetTree();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    struct Case { const char *row; QColor colour; };
    for (const Case &c : {Case{"Heizung", Qt::black}, Case{"Kühlung", Qt::red}, Case{"Fläche", Qt::black}})
        for (int column : {0, 2})
            EXPECT_EQ(row(tree, QString::fromUtf8(c.row))->foreground(column).color(), c.colour)
                << c.row << " column " << column;

    // The plain frame shows the same list all black.
    TFrameQDResultTree plainFrame(nullptr, nullptr);
    plainFrame.pFill(list);
    EXPECT_EQ(row(plainFrame.oGetTree(), QStringLiteral("Kühlung"))->foreground(0).color(), QColor(Qt::black));
}

TEST_F(ResultTreeFrame, CopyAndSaveGiveEveryRow)
{
    TFrameQDResultTree frame(nullptr, nullptr);
    auto *group = make<TKXBusinessObject>("Gesamt");
    auto *value = make<TKXResult>("Wert A", group);
    value->SetnValue(1.5);
    frame.pFill({group});

    const QString file = testOutputDir() + QStringLiteral("/result-tree.csv");
    dialogs.answerFile(file);
    frame.findChild<QToolButton *>(QStringLiteral("Button_Save"))->click();
    ASSERT_EQ(dialogs.fileDialogs().size(), 1);
    EXPECT_EQ(dialogs.fileDialogs()[0].filter, QStringLiteral("Textdatei (*.csv)|*.csv"));
    EXPECT_EQ(dialogs.fileDialogs()[0].defaultSuffix, QStringLiteral(".csv"));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(saved.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, QStringList({QStringLiteral("Bezeichnung;Formelzeichen;Wert;Einheit"), QStringLiteral("Gesamt;;;"),
                                  QStringLiteral("Wert A;;1,50;m")}));

    frame.pCopyToClipboard();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Wert A\t\t1,50\tm")));
    EXPECT_TRUE(frame.oGetTree()->selectedItems().isEmpty());
}

} // namespace
