// "Bauteil kopieren" as the user reaches it on the elements page: the copy of an outside wall with a typed
// U-value and a window in it keeps every value of the wall and of its window. Only identity and name differ,
// read back from the saved file as another program reads it.
#include "AssembledProgram.h"
#include "SavedDocument.h"
#include "enums/KXEnums.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// What tells a copy from its source: its identity, its name and the numbering of its children.
const QStringList kIdentity = {QStringLiteral("iID"), QStringLiteral("aGUID"), QStringLiteral("aName"),
                               QStringLiteral("iMaxChildID")};

// The values in which the copy differs from its source, one "name: source / copy" per line.
std::string differences(const QMap<QString, QString> &source, const QMap<QString, QString> &copy)
{
    QStringList names = source.keys() + copy.keys();
    names.removeDuplicates();
    QStringList lines;
    for (const QString &name : std::as_const(names))
        if (!kIdentity.contains(name) && (source.value(name) != copy.value(name) || source.contains(name) != copy.contains(name)))
            lines << QStringLiteral("%1: %2 / %3").arg(name, source.value(name, "-"), copy.value(name, "-"));
    return lines.join(QLatin1Char('\n')).toStdString();
}

class CopiedElement : public AssembledProgram
{
protected:
    static QTreeWidget *elementList(QWidget *page)
    {
        return page->findChild<QTreeWidget *>(QStringLiteral("VirtualStringTreeBauteile"));
    }
    static QTreeWidgetItem *elementRow(QWidget *page, const QString &name)
    {
        for (QTreeWidgetItemIterator it(elementList(page)); *it; ++it)
            if ((*it)->text(0) == name)
                return *it;
        return nullptr;
    }
    // The page's insert button, then that entry of the menu it opens.
    static void insert(QWidget *page, const QString &entry)
    {
        ASSERT_NO_FATAL_FAILURE(
            onscreen::pickFromMenuOf(page->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Insert")), entry));
    }
    static void fill(QWidget *page, const char *name, const QString &text)
    {
        auto *edit = page->findChild<QLineEdit *>(QLatin1String(name));
        ASSERT_NO_FATAL_FAILURE(onscreen::fill(edit, text)) << name;
    }
    // The entry of that ordinal, picked by its text from the opened list.
    static void choose(QWidget *page, const char *name, int ordinal)
    {
        auto *combo = page->findChild<QComboBox *>(QLatin1String(name));
        ASSERT_NE(combo, nullptr) << name;
        const int row = combo->findData(ordinal);
        ASSERT_GE(row, 0) << name << " offers no " << ordinal;
        ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(combo, combo->itemText(row))) << name;
    }

    // A new project's elements page with an outside wall "Wand Süd" (typed U-value, no layer construction)
    // and a window "Fenster Süd" in it, entered as the user enters them.
    QWidget *wallWithWindow()
    {
        start();
        onscreen::click(m_window->oGetWelcome()->findChild<QPushButton *>(QStringLiteral("Button_NewProject")));
        if (::testing::Test::HasFatalFailure() || !project())
            return nullptr;
        QWidget *page = openNode(QStringLiteral("Bauteile"));
        if (!page)
            return nullptr;
        const auto entered = [&] {
            ASSERT_NO_FATAL_FAILURE(insert(page, QStringLiteral("Neues Bauteil")));
            ASSERT_NO_FATAL_FAILURE(fill(page, "AdvEdit_aNameOpak", QString::fromUtf8("Wand Süd")));
            ASSERT_NO_FATAL_FAILURE(fill(page, "AdvEdit_nArea", QStringLiteral("24,50")));
            ASSERT_NO_FATAL_FAILURE(fill(page, "AdvEdit_nUWert", QStringLiteral("0,28")));
            ASSERT_NO_FATAL_FAILURE(choose(page, "AdvComboBox_eOrientations", int(KXEnums::QDOrientations::oSouth)));
            ASSERT_NO_FATAL_FAILURE(insert(page, QStringLiteral("Fenster erfassen")));
            ASSERT_NO_FATAL_FAILURE(fill(page, "AdvEdit_aNameTransparent", QString::fromUtf8("Fenster Süd")));
            ASSERT_NO_FATAL_FAILURE(fill(page, "AdvEdit_nfw", QStringLiteral("2,400")));
            ASSERT_NO_FATAL_FAILURE(fill(page, "AdvEdit_nWindowHeight", QStringLiteral("1,500")));
        };
        entered();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }
};

TEST_F(CopiedElement, KeepsEveryValueOfTheWallAndItsWindowInTheSavedFile)
{
    QWidget *page = wallWithWindow();
    ASSERT_NE(page, nullptr);

    QTreeWidgetItem *wall = elementRow(page, QString::fromUtf8("Wand Süd"));
    ASSERT_NE(wall, nullptr);
    ASSERT_NO_FATAL_FAILURE(onscreen::clickRow(wall));
    ASSERT_NO_FATAL_FAILURE(insert(page, QStringLiteral("Bauteil kopieren")));
    QTreeWidgetItem *copy = elementRow(page, QString::fromUtf8("Kopie von Wand Süd"));
    ASSERT_NE(copy, nullptr) << "the copy is not listed";
    wall = elementRow(page, QString::fromUtf8("Wand Süd"));
    // The list the user reads: the same U-value, areas and orientation in both rows.
    for (int column = 1; column < elementList(page)->columnCount(); ++column)
        EXPECT_EQ(copy->text(column), wall->text(column)) << elementList(page)->headerItem()->text(column).toStdString();
    const QString file = path(QStringLiteral("copy.halvek18599"));
    m_dialogs.answerFile(file);
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("acProjectSave")));

    const QString document = saved::unpackedDocument(file, path(QStringLiteral("unpacked")));
    ASSERT_FALSE(document.isEmpty());
    const QMap<QString, QString> source = saved::values(document, QString::fromUtf8("//*[aName='Wand Süd']"));
    const QMap<QString, QString> copied = saved::values(document, QString::fromUtf8("//*[aName='Kopie von Wand Süd']"));
    ASSERT_EQ(source.value(QStringLiteral("nUWert")), QStringLiteral("0,28"));
    EXPECT_NE(copied.value(QStringLiteral("aGUID")), source.value(QStringLiteral("aGUID")));
    EXPECT_EQ(differences(source, copied), "");
    const QMap<QString, QString> window = saved::values(document, QString::fromUtf8("//*[aName='Fenster Süd']"));
    const QMap<QString, QString> copiedWindow =
        saved::values(document, QString::fromUtf8("//*[aName='Kopie von Wand Süd']//*[aName='Kopie von Fenster Süd']"));
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(differences(window, copiedWindow), "");
}

// After the copy the user goes on with the copy: it is the current row and the form shows it, whether the
// window was entered last or another row was picked before.
TEST_F(CopiedElement, TheCopyIsTheCurrentRowAndTheFormShowsIt)
{
    QWidget *page = wallWithWindow();
    ASSERT_NE(page, nullptr);
    for (const char *copyName : {"Kopie von Wand Süd", "Kopie von Kopie von Wand Süd"}) {
        const QString source = QString::fromUtf8(copyName).mid(QStringLiteral("Kopie von ").size());
        QTreeWidgetItem *row = elementRow(page, source);
        ASSERT_NE(row, nullptr) << copyName;
        ASSERT_NO_FATAL_FAILURE(onscreen::clickRow(row));
        ASSERT_NO_FATAL_FAILURE(insert(page, QStringLiteral("Bauteil kopieren")));
        QTreeWidgetItem *copy = elementRow(page, QString::fromUtf8(copyName));
        ASSERT_NE(copy, nullptr) << copyName;
        EXPECT_EQ(elementList(page)->currentItem(), copy)
            << "current: " << (elementList(page)->currentItem() ? elementList(page)->currentItem()->text(0).toStdString() : "none");
        auto *name = page->findChild<QLineEdit *>(QStringLiteral("AdvEdit_aNameOpak"));
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->isVisible());
        EXPECT_EQ(name->text().toStdString(), copyName);
    }
}

} // namespace
