/*
 * Exercises the construction catalogue window, its editor and its use as a picker against a real
 * master database. A test stores a handler in onList, onEditor or onOther and then opens the
 * window through the catalogue; the handler runs while that call is in progress, works the widgets
 * and returns the modal result. Expectations inside a handler check what is displayed, and queries
 * before and after the call check what was stored. Handlers capture test locals by reference, so
 * they have to be set before the window opens and must not run after those locals are gone. The
 * last two tests follow newly made constructions further, through the picker and into a saved and
 * reopened project.
 */
#include "CatalogueWindowFixture.h"
#include "ConstructionWindow.h"
#include "ConstructionsWindow.h"
#include "MaterialWindows.h"
#include "ModelClasses.h"
#include "ProjectServices.h"
#include "TQDBuilding.h"
#include "TQDObjectFactory.h"
#include "TQDProjectTree.h"
#include "TQDVariants.h"
#include "TKXBPConstruction.h"
#include "TKXBPConstructions.h"

#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace {

// The construction catalogue on a fresh master database with its starter constructions; the test answers
// the catalogue window and the construction editor.
class ConstructionsWindow : public CatalogueWindowFixture<TFormKXBPGuiConstructionsNew, TFormKXBPGuiConstruction>
{
protected:
    // The condition is pasted into the statement as it stands, while its question marks are bound
    // from parameters. Rows marked deleted are counted too unless the condition excludes them, so
    // "1 = 1" gives the number of records in the table.
    int count(const QString &where, const QVariantList &parameters = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) AS N FROM TKXBPConstruction WHERE ") + where, parameters, QStringLiteral("N"))
            .toInt();
    }
    // The column name goes in by text replacement because a placeholder can bind values but no
    // identifiers. The name should belong to a single undeleted construction, otherwise the answer
    // is ambiguous.
    QString column(const QString &name, const QString &column)
    {
        return value(QStringLiteral("SELECT %1 AS V FROM TKXBPConstruction WHERE aName = ? AND bDeleted = 'false'").arg(column), {name},
                     QStringLiteral("V"));
    }
    // The layers of the named construction: material, thickness, sub-layer mark and GUID, in their order.
    QStringList layers(const QString &construction)
    {
        // The GUID comes last on purpose: sections 0 to 2 of a joined line can then be compared
        // for equality and the rest, from section 3 on, for difference.
        return layerColumns(construction, {QStringLiteral("iMaterials_ID"), QStringLiteral("nThickness"), QStringLiteral("iTreeChild"),
                                           QStringLiteral("aGUID")},
                            QLatin1Char('/'));
    }
    // The stored layers of the named construction in their order, each as its columns joined by separator.
    QStringList layerColumns(const QString &construction, const QStringList &columns, QChar separator)
    {
        QList<NameValueList> rows;
        // Joining with ", l." gives every column its table prefix: iMaterials_ID and nThickness
        // become "l.iMaterials_ID, l.nThickness". Without it, names such as aGUID or aName, which
        // both tables have, would be ambiguous. Sorting by iTreeNode before iTreeChild keeps the
        // rows of one node together.
        db->pReadRecordList(QStringLiteral("SELECT l.%1 FROM TKXBPConstructionLayer l JOIN TKXBPConstruction c ON "
                                           "c.iID = l.iConstruction_ID WHERE c.aName = ? AND c.bDeleted = 'false' AND "
                                           "l.bDeleted = 'false' ORDER BY l.iTreeNode, l.iTreeChild")
                                .arg(columns.join(QStringLiteral(", l."))),
                            rows, {construction});
        QStringList found;
        for (const NameValueList &row : rows) {
            QStringList values;
            // Records are looked up by upper-case column names, so aName has to be asked for as
            // ANAME.
            for (const QString &column : columns)
                values.append(row.value(column.toUpper()));
            found.append(values.join(separator));
        }
        return found;
    }

    // Without a focused construction the answer is an empty string, so a lost focus appears as a
    // failed comparison and not as an access through a null pointer.
    static QString focusedName(TFormKXBPGuiConstructionsNew *window)
    {
        return window->oFocusedConstruction() ? window->oFocusedConstruction()->GetaName() : QString();
    }

    // Both texts are UTF-8 literals and are converted with fromUtf8 at the point of use; the
    // struct stores bare pointers and owns nothing.
    struct Layer
    {
        const char *material;
        const char *thickness; // [cm] as typed
    };
    // "Neu" in the list window, the name and each layer entered in the editor as the user does (the material
    // picked from the material catalogue, the thickness typed), then "Übernehmen".
    void newConstruction(TFormKXBPGuiConstructionsNew *window, const char *name, const QList<Layer> &layers)
    {
        // Shared by the two handlers below: the editor's handler sets the material before it
        // triggers the menu entry, and the picker's handler, running inside that trigger, reads
        // it.
        QString pickName;
        onOther = [&pickName](PageView *form) -> int {
            auto *picker = dynamic_cast<TFormKXBPGuiMaterialsNew *>(form);
            if (!picker)
                return KXModalResult::Cancel;
            // The refresh is called directly, so the tree can be searched without waiting for the
            // event loop to fire a timer.
            picker->TimerTimer();
            const QList<QTreeWidgetItem *> found = picker->tree()->findItems(pickName, Qt::MatchExactly);
            EXPECT_FALSE(found.isEmpty()) << pickName.toStdString();
            // EXPECT_FALSE records the failure but carries on, so this return is what keeps
            // first() from being called on an empty list.
            if (found.isEmpty())
                return KXModalResult::Cancel;
            picker->tree()->setCurrentItem(found.first());
            // The handler takes the place of the user's modal loop, so it both accepts the form
            // and hands back the matching result.
            picker->accept();
            return KXModalResult::Ok;
        };
        // Runs inside the Insert trigger further down, when the editor opens for the new
        // construction.
        onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
            enter(editor, "AdvEdit_aName", QString::fromUtf8(name));
            for (const Layer &layer : layers) {
                pickName = QString::fromUtf8(layer.material);
                // The menu is not really popped up here, so the signal that normally precedes its
                // display is sent by hand before the entry is used.
                emit editor->layerMenu()->aboutToShow();
                // The trigger returns after the material picker has been answered. The thickness
                // typed next is meant for the layer just added, so the two steps cannot change
                // places.
                editor->layerMenu()->findChild<QAction *>(QStringLiteral("mnAddLayer"))->trigger();
                enter(editor, "AdvEdit_Thickness", QString::fromUtf8(layer.thickness));
            }
            // A picker that was cancelled because its material was missing also shows up here, as
            // a row too few.
            EXPECT_EQ(editor->grid()->rowCount(), layers.size()) << name;
            editor->accept();
            return KXModalResult::Ok;
        };
        // The editor is opened and answered within this call, so the list's focus can be checked
        // straight afterwards.
        action(window, "AdvToolBarButton_Insert")->trigger();
        EXPECT_EQ(focusedName(window), QString::fromUtf8(name));
        // Both handlers hold references to pickName and to this method's parameters, which end
        // with the call; left installed, they would be run on dead objects by the next window.
        onOther = nullptr;
        onEditor = nullptr;
    }
    // The next showing of the list accepts the named construction of the own catalogue.
    void acceptInList(const char *name)
    {
        // The pointer is captured by value, so the text behind it has to outlive the showing, as a
        // string literal does. Filtering for all types in the own catalogue makes the construction
        // listed whatever filter was set before.
        onList = [name](TFormKXBPGuiConstructionsNew *window) -> int {
            filter(window, QStringLiteral("Alle"), QString(), QStringLiteral("Eigene Aufbauten"));
            focus(window, QString::fromUtf8(name));
            window->accept();
            return KXModalResult::Ok;
        };
    }
    // QLineEdit emits textEdited for the user's typing but not for setText, so the signals of an
    // edit are sent by hand. The name has to be the object name of a QLineEdit below the given
    // widget, since the result of the lookup is used directly.
    static void enter(QWidget *editor, const char *name, const QString &text)
    {
        auto *field = editor->findChild<QLineEdit *>(QLatin1String(name));
        field->setText(text);
        emit field->textEdited(text);
        emit field->editingFinished();
    }
    // A construction's layers as "name thickness|…", the thickness in cm with a decimal comma.
    static std::string layerText(const TKXBPConstruction *construction)
    {
        // Going through double drops trailing zeros: a thickness of 17.50 becomes "17,5" and 10.00
        // becomes "10", the form in which the tests write their expectations. The loop covers the
        // top-level layers; sub-layers are not part of the text.
        QStringList found;
        for (const TKXBPConstructionLayer *layer : construction->layers())
            found.append(layer->GetaName() + QLatin1Char(' ') +
                         QString::number(layer->GetnThickness().toDouble()).replace(QLatin1Char('.'), QLatin1Char(',')));
        return found.join(QLatin1Char('|')).toStdString();
    }
};

const QString kTypology = QStringLiteral("Vollziegelwand 17,5 cm verputzt");
// Belongs to the own catalogue and has one layer with one sub-layer, which the picker test relies
// on. The delete test removes it, which reaches no other test as long as each starts on a fresh
// database.
const QString kOwn = QStringLiteral("Holzständerwand gedämmt");

} // namespace

// The window lists the types, the catalogues with "Alle" first, and all constructions in name order.
TEST_F(ConstructionsWindow, ListsTypesCataloguesAndTheFilteredConstructions)
{
    onList = [&](TFormKXBPGuiConstructionsNew *window) -> int {
        EXPECT_EQ(window->windowTitle(), "Aufbauten");
        EXPECT_EQ(window->tree()->columnCount(), 1);
        EXPECT_EQ(list(window, "ListBox_Types")->item(0)->text(), "Alle");
        EXPECT_EQ(list(window, "ListBox_Catalogs")->item(0)->text(), "Alle");
        // Expected numbers are counted in the database and not written down, so starter
        // constructions can be added without touching this test.
        const int all = count(QStringLiteral("bDeleted = 'false'"));
        EXPECT_EQ(window->tree()->topLevelItemCount(), all);
        EXPECT_EQ(countText(window), QStringLiteral("(%1)").arg(all));
        EXPECT_EQ(window->tree()->topLevelItem(0)->data(0, Qt::UserRole + 1).toInt(), 2);

        struct Case
        {
            const char *type;
            const char *subType;
            const char *catalog;
            const char *where;
        };
        // An empty sub-type stands for the whole type: "Dach" alone has to match 3 and its
        // sub-types 31, 32 and 33, while "Steildach" narrows that to 31. The condition beside each
        // filter states the same selection independently of the window.
        const Case cases[] = {
            {"Dach", "", "Alle", "iConstructionType_ID IN (3, 31, 32, 33)"},
            {"Dach", "Steildach", "Alle", "iConstructionType_ID = 31"},
            {"Außenwand", "", "Eigene Aufbauten", "iConstructionType_ID IN (1, 2, 11, 12) AND iCatalog_ID = 1"},
            {"Alle", "", "Typologie", "iCatalog_ID = 2"},
        };
        for (const Case &c : cases) {
            filter(window, QString::fromUtf8(c.type), QString::fromUtf8(c.subType), QString::fromUtf8(c.catalog));
            const int expected = count(QStringLiteral("bDeleted = 'false' AND ") + QLatin1String(c.where));
            // Keeps a case from passing merely because both the window and the query come back
            // empty.
            EXPECT_GT(expected, 0) << c.where;
            EXPECT_EQ(window->tree()->topLevelItemCount(), expected) << c.type << " " << c.subType << " " << c.catalog;
            EXPECT_EQ(countText(window), QStringLiteral("(%1)").arg(expected));
            // Each construction once, in name order (equal names by number).
            QList<NameValueList> rows;
            // Sorting by iID after aName gives equal names a fixed order, without which the
            // comparison of the two lists would be undefined for duplicates.
            db->pReadRecordList(QStringLiteral("SELECT aName FROM TKXBPConstruction WHERE bDeleted = 'false' AND ") +
                                    QLatin1String(c.where) + QStringLiteral(" ORDER BY aName, iID"),
                                rows);
            QStringList ordered;
            for (const NameValueList &row : rows)
                ordered.append(row.value(QStringLiteral("ANAME")));
            EXPECT_EQ(names(window), ordered) << c.type << " " << c.subType << " " << c.catalog;
        }

        // The search narrows one read, in any case; the next refresh lists all matches of the filters again.
        filter(window, QStringLiteral("Alle"), QString(), QStringLiteral("Alle"));
        // Taken with the filters wide open, as the number the refresh after the search has to
        // return to.
        const int shown = window->tree()->topLevelItemCount();
        // Setting the text does not search yet; the list is read again by SearchClick. The
        // capitals have to find names stored in mixed case.
        window->findChild<QLineEdit *>(QStringLiteral("AdvEdit_Search"))->setText(QStringLiteral("KELLERDECKE"));
        window->SearchClick();
        QStringList found = names(window);
        // QStringList sorts by character code, in which capitals come before small letters, so
        // "Kellerdecke Stahlbeton …" stands ahead of "Kellerdecke mit …" in the expected list.
        // This is not the order of the window, which the cases above check.
        found.sort();
        EXPECT_EQ(found, QStringList({QStringLiteral("Kellerdecke Stahlbeton mit EPS unterseitig"),
                                      QStringLiteral("Kellerdecke Stahlbeton ungedämmt (1958-1968)"),
                                      QStringLiteral("Kellerdecke mit Dämmung unterseitig")}));
        window->TimerTimer();
        EXPECT_EQ(window->tree()->topLevelItemCount(), shown);
        return KXModalResult::Cancel;
    };
    catalogue->pShowConstructions(nullptr);
}

// Insert checks the catalogue, then the type, then whether the catalogue is writable, then the sub-type, each
// with its own message; nothing is created by a refused insert.
TEST_F(ConstructionsWindow, InsertTellsWhatIsMissingInTheOrderOfItsChecks)
{
    // Counts deleted records as well, so a construction that was stored and then marked deleted
    // would still be noticed at the end.
    const int stored = count(QStringLiteral("1 = 1"));
    onList = [&](TFormKXBPGuiConstructionsNew *window) -> int {
        struct Case
        {
            const char *type;
            const char *subType;
            const char *catalog;
            const char *instruction;
            const char *content;
        };
        const char *chooseType = "Bitte wählen Sie einen genauen Aufbautyp aus.";
        const char *otherCatalog = "Bitte wählen Sie einen anderen Katalog aus.";
        // Several rows lack more than one thing, which is what fixes the order. With no type and
        // "Alle", the type is reported before the write protection; with "Dach" and "Typologie",
        // the write protection is reported before the missing sub-type. "Dach" in the own
        // catalogue passes the first three checks and fails at the sub-type.
        const Case cases[] = {
            {"Dach", "Steildach", "", "Der Katalog ist nicht definiert!", "Bitte wählen Sie einen Katalog aus."},
            {"", "", "Eigene Aufbauten", "Der Aufbautyp ist nicht definiert!", chooseType},
            {"", "", "Alle", "Der Aufbautyp ist nicht definiert!", chooseType},
            {"Dach", "Steildach", "Alle", "Der Katalog \"Alle\" ist schreibgeschützt!", otherCatalog},
            {"Dach", "", "Typologie", "Der Katalog \"Typologie\" ist schreibgeschützt!", otherCatalog},
            {"Dach", "", "Eigene Aufbauten", "Der Aufbautyp ist nicht definiert!", chooseType},
            {"Alle", "", "Eigene Aufbauten", "Der Aufbautyp ist nicht definiert!", chooseType},
        };
        for (const Case &c : cases) {
            filter(window, QString::fromUtf8(c.type), QString::fromUtf8(c.subType), QString::fromUtf8(c.catalog));
            const int shown = window->tree()->topLevelItemCount();
            // Comparing the number of dialogs before and after proves that the refusal showed
            // exactly one message and not a second one behind it.
            const qsizetype before = dialogs.shown().size();
            action(window, "AdvToolBarButton_Insert")->trigger();
            EXPECT_EQ(dialogs.shown().size(), before + 1) << c.instruction;
            // Without a new dialog, last() would give the message of an earlier case or nothing at
            // all, so the remaining checks of this case are skipped.
            if (dialogs.shown().size() != before + 1)
                continue;
            EXPECT_EQ(dialogs.last().kind, DialogKind::Information);
            EXPECT_EQ(dialogs.last().title, "Kaltrex18599");
            EXPECT_EQ(dialogs.last().instruction, QString::fromUtf8(c.instruction));
            EXPECT_EQ(dialogs.last().content, QString::fromUtf8(c.content));
            EXPECT_EQ(window->tree()->topLevelItemCount(), shown);
        }
        return KXModalResult::Cancel;
    };
    catalogue->pShowConstructions(nullptr);
    EXPECT_EQ(count(QStringLiteral("1 = 1")), stored);
}

// A new construction takes its sub-type's surface resistances and the catalogue, opens in the editor at
// once and, accepted there, is stored and focused in the list.
TEST_F(ConstructionsWindow, NewConstructionTakesItsTypeAndCatalogueAndOpensAtOnce)
{
    // The expectations in the editor's handler count for nothing if the editor does not open; this
    // flag turns that into a failure.
    bool edited = false;
    onList = [&](TFormKXBPGuiConstructionsNew *window) -> int {
        filter(window, QStringLiteral("Dach"), QStringLiteral("Steildach"), QStringLiteral("Eigene Aufbauten"));
        onEditor = [&](TFormKXBPGuiConstruction *editor) {
            edited = true;
            TKXBPConstruction *construction = editor->oConstruction();
            // A construction that has not been written yet carries -1 in place of a number from
            // the store.
            EXPECT_EQ(construction->GetiID(), -1);
            EXPECT_EQ(construction->GetiConstructionType_ID(), 31);
            EXPECT_EQ(construction->GetiCatalog_ID(), 1);
            // The defaults for sub-type 31; the same two values are looked for again in the stored
            // record at the end.
            EXPECT_EQ(construction->GetnRsi(), TKXCurrency(0.10));
            EXPECT_EQ(construction->GetnRse(), TKXCurrency(0.04));
            auto *name = editor->findChild<QLineEdit *>(QStringLiteral("AdvEdit_aName"));
            name->setText(QStringLiteral("Neues Steildach"));
            emit name->textEdited(name->text());
            emit name->editingFinished();
            editor->accept();
            return KXModalResult::Ok;
        };
        action(window, "AdvToolBarButton_Insert")->trigger();
        EXPECT_TRUE(edited);
        EXPECT_EQ(focusedName(window), "Neues Steildach");
        // Cancelled in the editor, a new construction leaves the list with the refresh and is never stored.
        onEditor = [](TFormKXBPGuiConstruction *) { return KXModalResult::Cancel; };
        // The count already includes "Neues Steildach", so an unchanged number means that the
        // cancelled construction has gone from the list.
        const int shown = window->tree()->topLevelItemCount();
        action(window, "AdvToolBarButton_Insert")->trigger();
        EXPECT_EQ(window->tree()->topLevelItemCount(), shown);
        return KXModalResult::Cancel;
    };
    // The handler above is merely assigned at this point and runs inside the next call, so this is
    // still the count before any insert.
    const int stored = count(QStringLiteral("1 = 1"));
    catalogue->pShowConstructions(nullptr);
    // Two constructions were begun and one was accepted, hence exactly one record more. Deleted
    // records count too, so the cancelled one cannot have been stored and then marked.
    EXPECT_EQ(count(QStringLiteral("1 = 1")), stored + 1);
    EXPECT_EQ(count(QStringLiteral("aName = 'Neues Steildach' AND iConstructionType_ID = 31 AND iCatalog_ID = 1 AND nRsi = 0.1 AND "
                                   "nRse = 0.04 AND bDeleted = 'false'")),
              1);
}

// "in eigene Kopieren" stores a copy in the own catalogue under its own GUID, with copies of every layer and
// sub-layer, writable even where the original is protected, and focuses it.
TEST_F(ConstructionsWindow, CopyToOwnCatalogueCopiesEveryLayerUnderNewIdentities)
{
    // The second round works on a database that already holds the first copy. The copies have
    // different names, so the count of one per name holds in both rounds.
    for (const QString &source : {kTypology, kOwn}) {
        SCOPED_TRACE(source.toStdString());
        const QString copyName = QStringLiteral("Kopie von ") + source;
        onList = [&](TFormKXBPGuiConstructionsNew *window) -> int {
            filter(window, QStringLiteral("Alle"), QString(), QStringLiteral("Alle"));
            focus(window, source);
            QAction *copy = menuItem(window, "mnCopyToOwn");
            EXPECT_TRUE(copy->isEnabled());
            copy->trigger();
            EXPECT_EQ(focusedName(window), copyName);
            return KXModalResult::Cancel;
        };
        catalogue->pShowConstructions(nullptr);
        // Ends the test if the copy is missing or doubled, because the column comparisons below
        // need one clear record.
        ASSERT_EQ(count(QStringLiteral("aName = ? AND bDeleted = 'false'"), {copyName}), 1);
        EXPECT_EQ(column(copyName, QStringLiteral("iCatalog_ID")), "1");
        EXPECT_EQ(column(copyName, QStringLiteral("bReadOnly")), "false");
        EXPECT_EQ(column(copyName, QStringLiteral("iConstructionType_ID")), column(source, QStringLiteral("iConstructionType_ID")));
        // The list shows names only; the copy is made of the whole construction.
        EXPECT_FALSE(column(source, QStringLiteral("aDescription")).isEmpty());
        EXPECT_EQ(column(copyName, QStringLiteral("aDescription")), column(source, QStringLiteral("aDescription")));
        EXPECT_NE(column(copyName, QStringLiteral("aGUID")), column(source, QStringLiteral("aGUID")));
        const QStringList original = layers(source);
        const QStringList copied = layers(copyName);
        // The loop indexes both lists with the same i, so equal sizes have to be established by an
        // assertion that stops the test. The check for an empty list keeps the loop from passing
        // without comparing anything.
        ASSERT_EQ(copied.size(), original.size());
        ASSERT_FALSE(original.isEmpty());
        for (int i = 0; i < original.size(); ++i) {
            // Same material, thickness and place; a GUID of its own.
            EXPECT_EQ(copied.at(i).section(QLatin1Char('/'), 0, 2), original.at(i).section(QLatin1Char('/'), 0, 2));
            // For a line "m/t/s/{g}", sections 0 to 2 are "m/t/s" and section 3 is "{g}", so
            // material, thickness and place must agree while the identity must differ.
            EXPECT_NE(copied.at(i).section(QLatin1Char('/'), 3), original.at(i).section(QLatin1Char('/'), 3));
        }
        // The original stays as it was.
        EXPECT_EQ(count(QStringLiteral("aName = ? AND bDeleted = 'false'"), {source}), 1);
    }
}

// A refresh focuses the construction focused before; filter clicks and refreshes delete nothing.
TEST_F(ConstructionsWindow, RefreshKeepsTheFocusAndFilterChangesDeleteNothing)
{
    const int stored = count(QStringLiteral("bDeleted = 'false'"));
    onList = [&](TFormKXBPGuiConstructionsNew *window) -> int {
        filter(window, QStringLiteral("Außenwand"), QString(), QStringLiteral("Alle"));
        const QStringList shown = names(window);
        EXPECT_GT(shown.size(), 2);
        // Index 2 needs at least three entries. The expectation above does not stop the handler,
        // so the return does.
        if (shown.size() <= 2)
            return KXModalResult::Cancel;
        EXPECT_EQ(focusedName(window), shown.first());
        // The third entry is chosen because the first is focused by default; keeping the first
        // would not show that the focus was restored.
        focus(window, shown.at(2));
        window->TimerTimer();
        EXPECT_EQ(focusedName(window), shown.at(2));
        // A filter without it focuses the first again.
        filter(window, QStringLiteral("Bodenplatte"), QString(), QStringLiteral("Alle"));
        // value(0) gives an empty string for an empty list where at(0) would not be allowed,
        // matching what focusedName answers without a focus.
        EXPECT_EQ(focusedName(window), names(window).value(0));
        for (const char *catalog : {"Eigene Aufbauten", "Typologie", "Neubau", "Alle"})
            filter(window, QStringLiteral("Dach"), QString(), QString::fromUtf8(catalog));
        return KXModalResult::Cancel;
    };
    // The same handler goes through two showings, so the final count also covers opening the
    // window again after it has been closed.
    catalogue->pShowConstructions(nullptr);
    catalogue->pShowConstructions(nullptr);
    EXPECT_EQ(count(QStringLiteral("bDeleted = 'false'")), stored);
}

// Deleting needs a writable catalogue and a writable construction; the menu follows the commands.
TEST_F(ConstructionsWindow, DeleteOnlyWritableConstructionsOfAWritableCatalogue)
{
    // Provides the combination the delete test needs: a protected construction inside the writable
    // own catalogue. It is inserted before the window opens, so the first read already finds it.
    db->pExecute(QStringLiteral("INSERT INTO TKXBPConstruction (iID, aGUID, aName, iConstructionType_ID, iCatalog_ID, bReadOnly, "
                                "bDeleted) VALUES (9700, '{C9700}', 'Geschützter eigener Aufbau', 11, 1, 'true', 'false')"),
                 {});
    onList = [&](TFormKXBPGuiConstructionsNew *window) -> int {
        QAction *remove = action(window, "AdvToolBarButton_Delete");
        struct Case
        {
            const char *catalog;
            const char *construction;
            bool enabled;
        };
        // The first and last rows name the same construction. It cannot be deleted while "Alle" is
        // chosen and can be under "Eigene Aufbauten", so the chosen catalogue counts as well as
        // the construction's own flag.
        const Case cases[] = {{"Alle", "Holzständerwand gedämmt", false},
                              {"Eigene Aufbauten", "Geschützter eigener Aufbau", false},
                              {"Eigene Aufbauten", "Holzständerwand gedämmt", true}};
        for (const Case &c : cases) {
            filter(window, QStringLiteral("Alle"), QString(), QString::fromUtf8(c.catalog));
            focus(window, QString::fromUtf8(c.construction));
            EXPECT_EQ(remove->isEnabled(), c.enabled) << c.catalog << " " << c.construction;
            EXPECT_EQ(menuItem(window, "mnDelete")->isEnabled(), c.enabled);
            EXPECT_TRUE(menuItem(window, "mnEdit")->isEnabled());
            EXPECT_TRUE(menuItem(window, "mnCopyToOwn")->isEnabled());
            EXPECT_TRUE(menuItem(window, "mnInsert")->isEnabled());
        }
        // Refused whatever calls it: no question, nothing deleted.
        filter(window, QStringLiteral("Alle"), QString(), QStringLiteral("Eigene Aufbauten"));
        focus(window, QStringLiteral("Geschützter eigener Aufbau"));
        const qsizetype asked = dialogs.shown().size();
        // Triggering a disabled QAction does nothing and would prove little, so the click method
        // is called directly to reach the check inside it.
        window->AdvToolBarButton_DeleteClick();
        EXPECT_EQ(dialogs.shown().size(), asked);

        focus(window, kOwn);
        // The question is asked within the trigger, so its answer has to be lined up first.
        dialogs.answer(KXModalResult::Yes);
        remove->trigger();
        EXPECT_EQ(dialogs.last().kind, DialogKind::Question);
        EXPECT_FALSE(names(window).contains(kOwn));
        return KXModalResult::Cancel;
    };
    catalogue->pShowConstructions(nullptr);
    EXPECT_EQ(count(QStringLiteral("aName = 'Geschützter eigener Aufbau' AND bDeleted = 'false'")), 1);
    // Deleting marks the record, so the condition on bDeleted is what shows the effect here, not
    // the absence of a row.
    EXPECT_EQ(count(QStringLiteral("aName = ? AND bDeleted = 'false'"), {kOwn}), 0);
}

// The picker answers the accepted construction, whole with its layers; closed otherwise it answers nil, also
// after an earlier showing that accepted one.
TEST_F(ConstructionsWindow, PickerAnswersTheAcceptedConstructionAndNilWhenClosedOtherwise)
{
    onList = [&](TFormKXBPGuiConstructionsNew *window) -> int {
        filter(window, QStringLiteral("Außenwand"), QString(), QStringLiteral("Eigene Aufbauten"));
        focus(window, kOwn);
        window->accept();
        return KXModalResult::Ok;
    };
    TKXBPConstruction *chosen = catalogue->oSelectConstruction(nullptr);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetaName(), kOwn);
    // The sub-layer hangs below its layer and does not count as a layer of its own; the assertion
    // also protects the call to first() that follows.
    ASSERT_EQ(chosen->layers().size(), 1);
    EXPECT_EQ(chosen->layers().first()->subLayers().size(), 1);
    EXPECT_EQ(chosen->GetiCatalog_ID(), 1);
    EXPECT_EQ(chosen->GetaDescription(), QStringLiteral("Ständer 10 % mit Mineralwolle 90 %"));

    for (int answer : {KXModalResult::Cancel, KXModalResult::Close}) {
        onList = [&](TFormKXBPGuiConstructionsNew *window) -> int {
            // The construction is focused but not accepted, so the nil answer has to come from the
            // way the window was closed and not from a missing focus.
            focus(window, kOwn);
            return answer;
        };
        EXPECT_EQ(catalogue->oSelectConstruction(nullptr), nullptr);
    }
}

// New constructions made one after the other in the editor each keep their own layers: in the catalogue,
// opened again, and as the picker hands them on. A new layer has no number of the store before its first
// write, so none of them takes over a stored layer of another construction.
TEST_F(ConstructionsWindow, NewConstructionsSavedOneAfterTheOtherKeepTheirOwnLayers)
{
    struct Case
    {
        const char *name;
        QList<Layer> layers;
        const char *expected; // names and thicknesses [cm] as the editor shows them
    };
    // The constructions differ in their number of layers and share materials at different
    // thicknesses: "Mineralwolle WLS 035" has 10 in B and 12 in C. A layer that slipped into the
    // wrong construction would therefore change the text.
    const Case cases[] = {
        {"Test A zwei Schichten", {{"Kalkgipsputz", "1,5"}, {"Kalksandstein 1800", "17,5"}}, "Kalkgipsputz 1,5|Kalksandstein 1800 17,5"},
        {"Test B eine Schicht", {{"Mineralwolle WLS 035", "10"}}, "Mineralwolle WLS 035 10"},
        {"Test C drei Schichten",
         {{"Kalkgipsputz", "1"}, {"Mineralwolle WLS 035", "12"}, {"Kalksandstein 1800", "24"}},
         "Kalkgipsputz 1|Mineralwolle WLS 035 12|Kalksandstein 1800 24"},
    };
    // Every stored layer of the starter constructions, with the construction it belongs to.
    auto storedLayers = [this] {
        // Deleted layers are read too, and the flag is part of each entry. A starter layer that
        // was moved to another construction or marked deleted gives a different string and is
        // missed in the comparison at the end.
        QList<NameValueList> rows;
        db->pReadRecordList(QStringLiteral("SELECT iID, iConstruction_ID, bDeleted FROM TKXBPConstructionLayer ORDER BY iID"), rows);
        QStringList found;
        for (const NameValueList &row : rows)
            found.append(row.value(QStringLiteral("IID")) + QLatin1Char('/') + row.value(QStringLiteral("ICONSTRUCTION_ID")) +
                         QLatin1Char('/') + row.value(QStringLiteral("BDELETED")));
        return found;
    };
    // The thickness is used just as the read delivers it, so the comparison with the expected text
    // also depends on its form, "17,5" with a decimal comma.
    auto storedNames = [this](const QString &construction) {
        return layerColumns(construction, {QStringLiteral("aName"), QStringLiteral("nThickness")}, QLatin1Char(' '))
            .join(QLatin1Char('|'))
            .toStdString();
    };
    const QStringList starters = storedLayers();
    ASSERT_FALSE(starters.isEmpty());

    onList = [&](TFormKXBPGuiConstructionsNew *window) -> int {
        // Insert refuses to work without a sub-type and a writable catalogue, so the filter has to
        // name both before the first construction is made.
        filter(window, QStringLiteral("Außenwand"), QStringLiteral("Außenwand gegen Außenluft"), QStringLiteral("Eigene Aufbauten"));
        for (const Case &c : cases)
            newConstruction(window, c.name, c.layers);
        // Opened again with "Bearbeiten", each shows its own layers.
        for (const Case &c : cases) {
            focus(window, QString::fromUtf8(c.name));
            QStringList shown;
            // Reads the grid and cancels, so looking at a construction changes nothing. Columns 2
            // and 3 hold the material's name and the thickness as displayed.
            onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
                for (int row = 0; row < editor->grid()->rowCount(); ++row)
                    shown.append(editor->grid()->item(row, 2)->text() + QLatin1Char(' ') +
                                 editor->grid()->item(row, 3)->text());
                return KXModalResult::Cancel;
            };
            menuItem(window, "mnEdit")->trigger();
            EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), c.expected) << c.name;
        }
        return KXModalResult::Cancel;
    };
    catalogue->pShowConstructions(nullptr);

    for (const Case &c : cases)
        EXPECT_EQ(storedNames(QString::fromUtf8(c.name)), c.expected) << c.name;
    // The starter constructions keep every layer they had.
    const QStringList after = storedLayers();
    // Looks for the old entries one by one because the new constructions have added layers of
    // their own, which rules out comparing the whole lists.
    for (const QString &layer : starters)
        EXPECT_TRUE(after.contains(layer)) << layer.toStdString();

    // Picked for a project, each comes whole with its layers.
    for (const Case &c : cases) {
        acceptInList(c.name);
        TKXBPConstruction *chosen = catalogue->oSelectConstruction(nullptr);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(layerText(chosen), c.expected) << c.name;
    }
}

// Taken into a project from the catalogue ("Hinzufügen" of the building's "opake Aufbauten"), constructions
// made one after the other each come with their own layers, and keep them through saving and reopening the
// project; the surface mass follows from them.
TEST_F(ConstructionsWindow, NewConstructionsTakenIntoAProjectKeepTheirLayersThroughAReopen)
{
    registerModelClasses(ClassRegistry::instance());
    onList = [&](TFormKXBPGuiConstructionsNew *window) -> int {
        filter(window, QStringLiteral("Außenwand"), QStringLiteral("Außenwand gegen Außenluft"), QStringLiteral("Eigene Aufbauten"));
        newConstruction(window, "Test A zwei Schichten", {{"Kalkgipsputz", "1,5"}, {"Kalksandstein 1800", "17,5"}});
        newConstruction(window, "Test B eine Schicht", {{"Mineralwolle WLS 035", "10"}});
        return KXModalResult::Cancel;
    };
    catalogue->pShowConstructions(nullptr);

    QFile hand(QStringLiteral(KX_TEST_DATA_DIR "/model/tree/hand-written-project.xml"));
    ASSERT_TRUE(hand.open(QIODevice::ReadOnly));
    // The project is copied from the file into memory, so saving writes to this buffer and leaves
    // the test data untouched.
    QBuffer stream;
    stream.setData(hand.readAll());
    ASSERT_TRUE(stream.open(QIODevice::ReadWrite));
    ProjectContextOptions options;
    options.masterDatabase = db;
    // The project gets a catalogue factory of its own on the same database. The constructions made
    // above therefore reach it through their stored records, not through objects shared with the
    // fixture's catalogue. The same options serve both openings.
    options.makeCatalogueFactory = [this](TQDObjectFactory *) -> std::unique_ptr<CatalogueFactory> {
        return std::make_unique<CatalogueFactoryHandle>(kxCreate<TKXBPFactory>(db));
    };
    std::unique_ptr<OpenedProject> opened = OpenedProject::open(&stream, options);
    ASSERT_NE(opened, nullptr);
    // Takes the opened project as a parameter because the search is repeated after the reopening,
    // when the earlier building is gone.
    const auto buildingOf = [](const std::unique_ptr<OpenedProject> &project) -> TQDBuilding * {
        // Searches depth first and answers the first building found. A lambda cannot name itself,
        // so the recursion goes through a std::function captured by reference.
        std::function<TQDBuilding *(TKXDBObject *)> find = [&find](TKXDBObject *object) -> TQDBuilding * {
            if (auto *building = qobject_cast<TQDBuilding *>(object))
                return building;
            for (TKXDBObject *child : object->children())
                if (TQDBuilding *building = find(child))
                    return building;
            return nullptr;
        };
        return find(project->context->variants().oGetVariantsObject());
    };
    TQDBuilding *building = buildingOf(opened);
    ASSERT_NE(building, nullptr);

    // The order matters: GUIDs are collected in the same order, and the loop at the end pairs
    // copies and cases by index.
    const struct
    {
        const char *name;
        const char *layers;
    } cases[] = {
        {"Test A zwei Schichten", "Kalkgipsputz 1,5|Kalksandstein 1800 17,5"},
        {"Test B eine Schicht", "Mineralwolle WLS 035 10"},
    };
    QStringList copies;
    for (const auto &c : cases) {
        // Sets the handler that answers the list which the next call opens; the building then
        // returns its copy of the accepted construction.
        acceptInList(c.name);
        TKXBPConstruction *copy = building->oChooseConstructionFromCatalogue();
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_EQ(copy->GetaName().toStdString(), c.name);
        EXPECT_EQ(layerText(copy), c.layers) << c.name;
        EXPECT_GT(copy->GetnRho().toDouble(), 0) << c.name;
        // The GUID is kept and not the pointer, since the object does not outlive the first
        // project; after the reopening it is the key to find the construction again.
        copies.append(copy->GetaGUID());
    }

    ASSERT_TRUE(opened->context->pSaveAll());
    // Read after the save and kept apart from the stream, so the second opening starts from the
    // saved bytes alone.
    const QByteArray saved = stream.data();
    opened.reset();
    QBuffer again;
    again.setData(saved);
    ASSERT_TRUE(again.open(QIODevice::ReadWrite));
    opened = OpenedProject::open(&again, options);
    ASSERT_NE(opened, nullptr);
    // The old pointer belongs to the project released above and has to be replaced before it is
    // used again.
    building = buildingOf(opened);
    ASSERT_NE(building, nullptr);
    for (qsizetype i = 0; i < copies.size(); ++i) {
        const TKXBPConstruction *reopened = building->oFindProjectConstruction(copies.at(i));
        ASSERT_NE(reopened, nullptr) << cases[i].name;
        EXPECT_EQ(layerText(reopened), cases[i].layers) << cases[i].name;
    }
}
