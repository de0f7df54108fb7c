#include "CatalogueWindowFixture.h"
#include "MaterialWindows.h"
#include "TKXBPMaterial.h"
#include "TKXBPMaterials.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>

namespace {

// The material catalogue on a fresh master database; the test answers the material window and the editor.
class MaterialWindows : public CatalogueWindowFixture<TFormKXBPGuiMaterialsNew, TFormKXBPGuiMaterial>
{
protected:
    void insertMaterial(int id, const QString &name, int type, int catalog, bool readOnly, double my2 = 5)
    {
        db->pExecute(QStringLiteral("INSERT INTO TKXBPMaterials (iID, aGUID, aName, nLambda, iMaterialType_ID, nMy1, nMy2, nRho, "
                                    "iCatalog_ID, aDescription, bReadOnly, bDeleted) VALUES (?, ?, ?, 0.56, ?, 5, ?, 1400, ?, "
                                    "'Eigene Beschreibung', ?, 'false')"),
                     {id, QStringLiteral("{00000000-0000-0000-0009-%1}").arg(id, 12, 10, QLatin1Char('0')), name, type, my2, catalog,
                      QString::fromLatin1(readOnly ? "true" : "false")});
    }
    int count(const QString &where, const QVariantList &parameters = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) AS N FROM TKXBPMaterials WHERE ") + where, parameters, QStringLiteral("N")).toInt();
    }
    qint32 typeID(const QString &name)
    {
        return value(QStringLiteral("SELECT iID AS N FROM vMaterialsType WHERE aName = ?"), {name}, QStringLiteral("N")).toInt();
    }

    static void enter(QWidget *form, const char *name, const QString &text)
    {
        auto *edit = form->findChild<QLineEdit *>(QLatin1String(name));
        edit->setText(text);
        emit edit->textEdited(text);
        emit edit->editingFinished();
    }
};

} // namespace

// Inserting needs a sub-type and a writable catalogue; "Alle" counts as writable and gives catalogue 0. The new
// material takes the filters' type, is edited at once and saved by accepting.
TEST_F(MaterialWindows, InsertNeedsASubTypeAndAWritableCatalogueAndSavesWithTheFilters)
{
    const qint32 limeStone = typeID(QStringLiteral("Kalksandstein"));
    ASSERT_GT(limeStone, 0);
    bool edited = false;
    onList = [&](TFormKXBPGuiMaterialsNew *window) -> int {
        EXPECT_EQ(window->windowTitle(), "Baustoffe");
        QAction *insert = action(window, "AdvToolBarButton_Insert");
        struct Case
        {
            const char *type;
            const char *subType;
            const char *catalog;
            bool enabled;
            const char *hint;   // what the disabled command names as missing
        };
        const Case cases[] = {{"Mauerwerk", "", "Alle", false, "eine Untergruppe des Baustofftyps"},
                              {"Alle", "", "Alle", false, "eine Untergruppe des Baustofftyps"},
                              {"Mauerwerk", "Kalksandstein", "Alle", true, "Neuen Baustoff anlegen"},
                              {"Mauerwerk", "Kalksandstein", "Standardwerte", false,
                               "einen Katalog, der nicht schreibgeschützt ist"}};
        for (const Case &c : cases) {
            filter(window, QString::fromUtf8(c.type), QString::fromUtf8(c.subType), QString::fromUtf8(c.catalog));
            EXPECT_EQ(insert->isEnabled(), c.enabled) << c.type << " " << c.subType << " " << c.catalog;
            // A disabled "Neu" says what to pick first.
            EXPECT_TRUE(insert->toolTip().contains(QString::fromUtf8(c.hint))) << insert->toolTip().toStdString();
        }
        // The command does nothing while disabled, whatever calls it.
        const int before = window->tree()->topLevelItemCount();
        window->AdvToolBarButton_InsertClick();
        EXPECT_EQ(window->tree()->topLevelItemCount(), before);

        filter(window, QStringLiteral("Mauerwerk"), QStringLiteral("Kalksandstein"), QStringLiteral("Alle"));
        onEditor = [&](TFormKXBPGuiMaterial *editor) {
            edited = true;
            TKXBPMaterial *material = editor->oMaterial();
            EXPECT_EQ(material->GetiID(), -1);
            EXPECT_EQ(material->GetiCatalog_ID(), 0);
            EXPECT_EQ(material->GetiMaterialType_ID(), limeStone);
            enter(editor, "AdvEdit_aName", QStringLiteral("Testkalkstein"));
            enter(editor, "AdvEdit_nLambda", QStringLiteral("0,99"));
            editor->accept();
            return KXModalResult::Ok;
        };
        insert->trigger();
        EXPECT_TRUE(edited);
        EXPECT_EQ(window->oFocusedMaterial()->GetaName(), "Testkalkstein");
        return KXModalResult::Cancel;
    };
    catalogue->pShowMaterials();
    EXPECT_EQ(count(QStringLiteral("aName = 'Testkalkstein' AND iCatalog_ID = 0 AND iMaterialType_ID = ? AND nLambda = 0.99"), {limeStone}), 1);
}

TEST_F(MaterialWindows, CancellingTheEditorOfANewMaterialRemovesItAndWritesNothing)
{
    const int stored = count(QStringLiteral("1 = 1"));
    onList = [&](TFormKXBPGuiMaterialsNew *window) -> int {
        filter(window, QStringLiteral("Mauerwerk"), QStringLiteral("Kalksandstein"), QStringLiteral("Alle"));
        const int shown = window->tree()->topLevelItemCount();
        onEditor = [](TFormKXBPGuiMaterial *editor) {
            enter(editor, "AdvEdit_aName", QStringLiteral("Verworfen"));
            editor->reject();
            return KXModalResult::Cancel;
        };
        action(window, "AdvToolBarButton_Insert")->trigger();
        EXPECT_EQ(window->tree()->topLevelItemCount(), shown);
        EXPECT_EQ(countText(window), QStringLiteral("(%1)").arg(shown));
        TKXBPMaterials *root = qobject_cast<TKXBPMaterials *>(window->oGetBusinessObject());
        EXPECT_EQ(root->oResults()->iChildCount(), shown);

        // Closed without its own closing (the runner answers): the material goes all the same.
        onEditor = [](TFormKXBPGuiMaterial *) { return KXModalResult::Cancel; };
        action(window, "AdvToolBarButton_Insert")->trigger();
        EXPECT_EQ(root->oResults()->iChildCount(), shown);
        EXPECT_FALSE(names(window).contains(QString()));
        return KXModalResult::Cancel;
    };
    catalogue->pShowMaterials();
    EXPECT_EQ(count(QStringLiteral("1 = 1")), stored);
}

// The search lists only names containing the text; the next filter click lists all matches of the filters.
TEST_F(MaterialWindows, SearchNarrowsOnceAndTheNextFilterClickListsAllAgain)
{
    onList = [&](TFormKXBPGuiMaterialsNew *window) -> int {
        filter(window, QStringLiteral("Alle"), QString(), QStringLiteral("Alle"));
        const QStringList all = names(window);
        EXPECT_GT(all.size(), 5);
        window->findChild<QLineEdit *>(QStringLiteral("AdvEdit_Search"))->setText(QStringLiteral("ZIEGEL"));
        window->findChild<QPushButton *>(QStringLiteral("AdvButton_Search"))->click();
        const QStringList found = names(window);
        EXPECT_FALSE(found.isEmpty());
        EXPECT_LT(found.size(), all.size());
        for (const QString &name : found)
            EXPECT_TRUE(name.contains(QStringLiteral("ziegel"), Qt::CaseInsensitive)) << name.toStdString();
        EXPECT_EQ(countText(window), QStringLiteral("(%1)").arg(found.size()));

        click(list(window, "ListBox_Catalogs"), QStringLiteral("Alle"));
        window->TimerTimer();
        EXPECT_EQ(names(window), all);
        return KXModalResult::Cancel;
    };
    catalogue->pShowMaterials();
}

// Numbers in general format with the decimal comma; a value of 0 shows "-"; every node has image 2.
TEST_F(MaterialWindows, TreeShowsTheValuesAndADashForZero)
{
    insertMaterial(9801, QStringLiteral("Ohne My2"), typeID(QStringLiteral("Kalksandstein")), 2, false, 0);
    onList = [&](TFormKXBPGuiMaterialsNew *window) -> int {
        filter(window, QStringLiteral("Alle"), QString(), QStringLiteral("Alle"));
        const QList<QTreeWidgetItem *> found = window->tree()->findItems(QStringLiteral("Ohne My2"), Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1);
        if (found.size() != 1)
            return KXModalResult::Cancel;
        EXPECT_EQ(found.first()->text(1), "0,56");
        EXPECT_EQ(found.first()->text(2), "5");
        EXPECT_EQ(found.first()->text(3), "-");
        EXPECT_EQ(found.first()->text(4), "1400");
        EXPECT_EQ(found.first()->data(0, Qt::UserRole + 1).toInt(), 2);
        return KXModalResult::Cancel;
    };
    catalogue->pShowMaterials();
    EXPECT_EQ(TFormKXBPGuiMaterialsNew::strNumberText(0.0), "-");
    EXPECT_EQ(TFormKXBPGuiMaterialsNew::strNumberText(0.035), "0,035");
}

// The name column shows a long name whole, wider than the window if need be; with short names it takes the
// room the figures leave, and "Rho" keeps its width instead of taking the rest.
TEST_F(MaterialWindows, NameColumnTakesTheRoomItsNamesNeedOrTheRest)
{
    const QString longName = QStringLiteral("EPS-Hartschaum WLG 035 nach DIN EN 13163 für Wärmedämmverbundsysteme der Fassade");
    const qint32 type = typeID(QStringLiteral("Kalksandstein"));
    insertMaterial(9811, longName, type, 2, false);
    insertMaterial(9812, QStringLiteral("Kurz"), type, 2, false);
    onList = [&](TFormKXBPGuiMaterialsNew *window) -> int {
        window->resize(900, 600);
        window->show();
        QTreeWidget *tree = window->tree();
        QHeaderView *header = tree->header();
        const auto search = [&](const QString &text) {
            window->findChild<QLineEdit *>(QStringLiteral("AdvEdit_Search"))->setText(text);
            window->findChild<QPushButton *>(QStringLiteral("AdvButton_Search"))->click();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        };
        search(QStringLiteral("13163"));
        EXPECT_EQ(names(window), QStringList{longName});
        // The name is drawn whole: its cell is as wide as the list's own drawing asks for it.
        const QModelIndex index = tree->model()->index(0, 0);
        QStyleOptionViewItem option;
        option.initFrom(tree->viewport());
        option.decorationSize = tree->iconSize();
        const int wanted = tree->itemDelegate()->sizeHint(option, index).width();
        EXPECT_GE(tree->visualRect(index).width(), wanted);
        EXPECT_GT(header->sectionSize(0), tree->viewport()->width() / 2);

        search(QStringLiteral("Kurz"));
        EXPECT_EQ(names(window), QStringList{QStringLiteral("Kurz")});
        int all = 0;
        for (int section = 0; section < header->count(); ++section)
            all += header->sectionSize(section);
        EXPECT_EQ(all, tree->viewport()->width());
        EXPECT_LT(header->sectionSize(4), header->sectionSize(0));
        window->hide();
        return KXModalResult::Cancel;
    };
    catalogue->pShowMaterials();
}

TEST_F(MaterialWindows, ReadOnlyMaterialOpensWithEveryFieldDisabledAndCannotBeDeleted)
{
    insertMaterial(9802, QStringLiteral("Geschützt"), typeID(QStringLiteral("Kalksandstein")), 2, true);
    insertMaterial(9803, QStringLiteral("Frei"), typeID(QStringLiteral("Kalksandstein")), 2, false);
    bool opened = false;
    onList = [&](TFormKXBPGuiMaterialsNew *window) -> int {
        filter(window, QStringLiteral("Alle"), QString(), QStringLiteral("Alle"));
        QAction *remove = action(window, "AdvToolBarButton_Delete");
        focus(window, QStringLiteral("Geschützt"));
        EXPECT_FALSE(remove->isEnabled());
        emit window->entryMenu()->aboutToShow();
        EXPECT_FALSE(action(window->entryMenu(), "mnDelete")->isEnabled());
        EXPECT_TRUE(action(window->entryMenu(), "mnEdit")->isEnabled());
        // Also called directly the command refuses, and asks nothing.
        dialogs.answer(KXModalResult::Yes);
        window->AdvToolBarButton_DeleteClick();
        EXPECT_TRUE(names(window).contains(QStringLiteral("Geschützt")));

        onEditor = [&](TFormKXBPGuiMaterial *editor) {
            opened = true;
            for (QLineEdit *edit : editor->findChildren<QLineEdit *>())
                EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
            EXPECT_FALSE(editor->findChild<QPlainTextEdit *>(QStringLiteral("Memo_aDescription"))->isEnabled());
            EXPECT_FALSE(editor->findChild<QCheckBox *>(QStringLiteral("CheckBox_bCapillaries"))->isEnabled());
            EXPECT_FALSE(editor->findChild<QWidget *>(QStringLiteral("AdvToolBarButton_Save"))->isEnabled());
            EXPECT_EQ(editor->findChild<QLabel *>(QStringLiteral("Label_ReadOnly"))->text(),
                      "Dieser Baustoff kann nicht bearbeitet werden.");
            return KXModalResult::Cancel;
        };
        window->TreeViewDblClick();

        focus(window, QStringLiteral("Frei"));
        EXPECT_TRUE(remove->isEnabled());
        remove->trigger();
        EXPECT_FALSE(names(window).contains(QStringLiteral("Frei")));
        return KXModalResult::Cancel;
    };
    catalogue->pShowMaterials();
    EXPECT_TRUE(opened);
    EXPECT_EQ(count(QStringLiteral("iID = 9802 AND bDeleted = 'false'")), 1);
    EXPECT_EQ(count(QStringLiteral("iID = 9803 AND bDeleted = 'false'")), 0);
}

// The picker answers the whole record of the accepted material, and nothing when cancelled.
TEST_F(MaterialWindows, PickerAnswersTheWholeAcceptedMaterial)
{
    insertMaterial(9804, QStringLiteral("Gewählt"), typeID(QStringLiteral("Kalksandstein")), 2, false);
    onList = [&](TFormKXBPGuiMaterialsNew *window) -> int {
        filter(window, QStringLiteral("Alle"), QString(), QStringLiteral("Alle"));
        focus(window, QStringLiteral("Gewählt"));
        EXPECT_TRUE(window->findChild<QWidget *>(QStringLiteral("AdvToolBarButton_Save"))->isEnabled());
        window->accept();
        return KXModalResult::Ok;
    };
    auto *picked = qobject_cast<TKXBPMaterial *>(catalogue->oSelectMaterial());
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->GetiID(), 9804);
    EXPECT_EQ(picked->GetiCatalog_ID(), 2);
    EXPECT_EQ(picked->GetaDescription(), "Eigene Beschreibung");

    onList = [](TFormKXBPGuiMaterialsNew *) { return KXModalResult::Cancel; };
    EXPECT_EQ(catalogue->oSelectMaterial(), nullptr);
}
