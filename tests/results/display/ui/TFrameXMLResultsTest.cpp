#include "TFrameXMLResults.h"

#include "ScriptedDialogs.h"
#include "TXMLTree.h"
#include "TestFiles.h"
#include "XMLTreeView.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString kResult = QStringLiteral(
    "<Ergebnis caption=\"Heizfall\"><Q elementtype=\"AnnualAndMonthly\" caption=\"Q_h\" unit_annual=\"kWh/a\""
    " unit_monthly=\"kWh/mth\"><Monthly><Jahreswert>1200.5</Jahreswert><Monat>100</Monat><Monat>100</Monat>"
    "<Monat>100</Monat><Monat>100</Monat><Monat>100</Monat><Monat>100</Monat><Monat>100</Monat><Monat>100</Monat>"
    "<Monat>100</Monat><Monat>100</Monat><Monat>100</Monat><Monat>100.5</Monat></Monthly></Q>"
    "<A caption=\"Fläche\" unit=\"m²\">250</A></Ergebnis>");

class XmlResultsFrame : public ::testing::Test
{
protected:
    XmlResultsFrame() : frame(nullptr, nullptr)
    {
        frame.oGetComboCase()->addItems({QStringLiteral("Heizfall"), QStringLiteral("Kühlfall")});
        frame.oGetComboView()->addItems({QStringLiteral("Nutzenergie mit Monatswerten")});
        frame.oGetComboReference()->addItems({QStringLiteral("Absolut"), QStringLiteral("Fläche")});
        frame.resize(900, 400);
        frame.show();
        frame.oGetTree()->SetXml(kResult);
    }
    ScriptedDialogs dialogs;
    TFrameXMLResults frame;
};

TEST_F(XmlResultsFrame, SavingProposesCaseAndViewAndWritesTheTreeTabSeparated)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ergebnis.txt"));
    dialogs.answerFile(file);
    frame.findChild<QToolButton *>(QStringLiteral("Button_Save"))->click();

    ASSERT_EQ(dialogs.fileDialogs().size(), 1);
    const FileDialogRequest &request = dialogs.fileDialogs().constFirst();
    EXPECT_EQ(request.mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(request.title, QStringLiteral("Ergebnis als Textdatei speichern"));
    EXPECT_EQ(request.filter, QStringLiteral("Textdatei|*.txt"));
    EXPECT_EQ(request.proposedName, QStringLiteral("Heizfall_Nutzenergie mit Monatswerten.txt"));

    const QStringList lines = QString::fromUtf8(readTestFile(file)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].split(QLatin1Char('\t')).size(), 16);
    EXPECT_EQ(lines[2], QStringLiteral("Q\t1200,50\tkWh/a\t100,00\t100,00\t100,00\t100,00\t100,00\t100,00\t100,00"
                                       "\t100,00\t100,00\t100,00\t100,00\t100,50\tkWh/mth"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Fläche\t250,00\tm²\t")));

    // Cancelled: nothing is written.
    QFile::remove(file);
    frame.pSaveToFile();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(XmlResultsFrame, CopyPutsTheWholeTreeOnTheClipboardInThreeForms)
{
    frame.oGetTreeView()->collapseAll();
    frame.findChild<QToolButton *>(QStringLiteral("Button_Copy"))->click();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    EXPECT_TRUE(mime->text().contains(QStringLiteral("Fläche;250,00;m²")));
    EXPECT_TRUE(mime->html().contains(QStringLiteral("<td>1200,50</td>")));
    EXPECT_TRUE(mime->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));
    EXPECT_TRUE(frame.oGetTreeView()->selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(XmlResultsFrame, TheViewFollowsTheTreeAcrossReloads)
{
    XMLTreeView *view = frame.oGetTreeView();
    TXMLTree *tree = frame.oGetTree();
    const QModelIndex top = tree->index(0, 0);
    EXPECT_TRUE(view->isExpanded(top));
    view->collapse(top);
    EXPECT_FALSE(tree->bExpanded(top));
    tree->SetXml(kResult);
    EXPECT_FALSE(view->isExpanded(tree->index(0, 0)));
    view->expand(tree->index(0, 0));
    view->setCurrentIndex(tree->index(1, 0, tree->index(0, 0)));
    tree->SetXml(kResult);
    EXPECT_TRUE(view->isExpanded(tree->index(0, 0)));
    EXPECT_EQ(tree->strPath(view->currentIndex()), QStringLiteral("Ergebnis/A"));
    EXPECT_EQ(view->model()->data(tree->index(0, 0), Qt::ToolTipRole).toString(), QStringLiteral("Ergebnis"));
}

} // namespace
