/*
 * Exercises the address book and the contact window against a master database, including the
 * copying of a chosen contact into a project's owner. The fixture installs a modal runner that
 * passes an opened window to onBook or onContact, whose return value becomes the modal result. A
 * test inserts its contacts, sets the handlers and then calls pShowContacts, within which they
 * run. What the window displays is checked in the handler, while stored records and the owner are
 * checked after the call.
 */
#include "CatalogueAdapters.h"
#include "ClassRegistry.h"
#include "ContactWindows.h"
#include "MasterDataFixture.h"
#include "ModelClasses.h"
#include "PageAdapterRegistry.h"
#include "ProjectPages.h"
#include "TFormContact.h"
#include "TKXBPFactory.h"
#include "TQDContact.h"
#include "TQDContacts.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace {

// The address book on a fresh master database, its contacts inserted by each test. The address book and the
// contact's own window run through the modal runner.
class ContactWindows : public MasterDataFixture
{
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failed base setup would
        // otherwise carry on here without a usable database.
        ASSERT_FALSE(HasFatalFailure());
        registerModelClasses(ClassRegistry::instance());
        registerCatalogueAdapters(ClassRegistry::instance());
        PageAdapterRegistry pages;
        registerProjectPageAdapters(pages);
        // A window without a handler is cancelled at once, so no test hangs on a dialog it did not
        // expect. The runner captures the fixture and must be removed before the fixture ends.
        TKXBAFormObject::installModalRunner([this](PageView *form) -> int {
            if (auto *book = dynamic_cast<TFormContacts *>(form))
                return onBook ? onBook(book) : KXModalResult::Cancel;
            if (auto *contact = dynamic_cast<TFormContact *>(form))
                return onContact ? onContact(contact) : KXModalResult::Cancel;
            return KXModalResult::Cancel;
        });
        catalogue = kxCreate<TKXBPFactory>(db);
    }
    void TearDown() override
    {
        // The factory goes first, while the database it was created on is still available; the
        // runner, which points at this fixture, is cleared next, and the base ends last.
        kxFree(catalogue);
        TKXBAFormObject::installModalRunner({});
        MasterDataFixture::TearDown();
    }
    // Values are taken by position: name, the three further names, street, post code, city. A
    // shorter list leaves the rest empty, as value() answers an empty string beyond the end. The
    // number comes from the sequence and the GUID is new for each call.
    void contact(const QStringList &values)
    {
        db->pExecute(QStringLiteral("INSERT INTO TQDContacts (iID, aGUID, aName, aName1, aName2, aName3, aStreet, aPostCode, "
                                    "aCity) VALUES (NEXT VALUE FOR G_CONTACTS, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {TKXDBObject::strNewGUID(), values.value(0), values.value(1), values.value(2), values.value(3),
                      values.value(4), values.value(5), values.value(6)});
    }
    static QStringList names(TFormContacts *book)
    {
        QStringList result;
        for (int i = 0; i < book->tree()->topLevelItemCount(); ++i)
            result.append(book->tree()->topLevelItem(i)->text(0));
        // Sorted here, so expectations do not depend on the order in which the window lists the
        // contacts.
        result.sort();
        return result;
    }
    // Matches the first column exactly and answers null both for a missing name and for one that
    // occurs more than once, so callers have to check the result.
    static QTreeWidgetItem *node(TFormContacts *book, const QString &name)
    {
        const QList<QTreeWidgetItem *> found = book->tree()->findItems(name, Qt::MatchExactly);
        return found.size() == 1 ? found.first() : nullptr;
    }
    static void search(TFormContacts *book, const QString &text)
    {
        book->findChild<QLineEdit *>(QStringLiteral("AdvEdit_Search"))->setText(text);
        book->findChild<QPushButton *>(QStringLiteral("AdvButton_Search"))->click();
    }
    static void typeInto(QWidget *form, const char *name, const QString &text)
    {
        auto *edit = form->findChild<QLineEdit *>(QLatin1String(name));
        // As typed: the form takes only the user's own edits.
        edit->setText(text);
        emit edit->textEdited(text);
        emit edit->editingFinished();
    }

    // Set by the tests; while empty, the runner cancels the window concerned. onBook may replace
    // onContact while it runs, which lets one showing go through several contact windows.
    std::function<int(TFormContacts *)> onBook;
    std::function<int(TFormContact *)> onContact;
    TKXBPFactory *catalogue = nullptr;
};

} // namespace

// Column 1 joins title, first name and surname, column 2 street, post code and city; both trimmed, with the
// double blank of an empty part made one.
TEST_F(ContactWindows, NodeTextsJoinNamesAndAddressWithSingleBlanks)
{
    struct Case
    {
        QStringList row;
        const char *names;
        const char *address;
    };
    // In row B the empty first name leaves "Dr.", two blanks and "Hansen", which must become one
    // blank. The comma after the street is fixed: row C gives "Markt 1, Kiel", and the entirely
    // empty row E still keeps "," once its blanks are trimmed.
    const QList<Case> cases = {
        {{"A", "Dr.", "Jens", "Hansen", "Hafenstraße 4", "24103", "Kiel"}, "Dr. Jens Hansen", "Hafenstraße 4, 24103 Kiel"},
        {{"B", "Dr.", "", "Hansen", "", "24103", "Kiel"}, "Dr. Hansen", ", 24103 Kiel"},
        {{"C", "", "", "Hansen", "Markt 1", "", "Kiel"}, "Hansen", "Markt 1, Kiel"},
        {{"D", " Prof.", "Anna ", "", "Weg 2", "24103", ""}, "Prof. Anna", "Weg 2, 24103"},
        {{"E", "", "", "", "", "", ""}, "", ","},
    };
    for (const Case &c : cases)
        contact(c.row);
    // Without this flag the test would pass if the address book were not shown, since the other
    // expectations are in the handler.
    bool shown = false;
    onBook = [&](TFormContacts *book) {
        shown = true;
        EXPECT_EQ(book->windowTitle(), "Adressen");
        for (const Case &c : cases) {
            QTreeWidgetItem *item = node(book, c.row.first());
            if (!item) {
                // Reports the missing row and goes on, so the item is not used as null and the
                // remaining rows are still checked.
                ADD_FAILURE() << c.row.first().toStdString();
                continue;
            }
            EXPECT_EQ(item->text(1), QString::fromUtf8(c.names)) << c.row.first().toStdString();
            EXPECT_EQ(item->text(2), QString::fromUtf8(c.address)) << c.row.first().toStdString();
            EXPECT_EQ(item->data(0, Qt::UserRole + 1).toInt(), 2);
        }
        return KXModalResult::Cancel;
    };
    catalogue->pShowContacts();
    EXPECT_TRUE(shown);
}

// The search finds a text in any of the four names, letters compared as stored, and counts for one reload.
TEST_F(ContactWindows, SearchLooksAtTheFourNamesAsStoredForOneReload)
{
    insertSampleContacts(db);
    contact({"Hansen & Söhne", "", "", "", "", "", ""});
    struct Case
    {
        const char *text;
        QStringList found;
    };
    // "hansen" finds nothing because case counts, "Kiel" because the city is not searched, and "%"
    // because it is taken as a plain character and not as a wildcard. "O'Neill" shows that a quote
    // in the text does not break the query. An empty text lists the contacts without narrowing.
    const QList<Case> cases = {
        {"Hansen", {"Hansen & Söhne", "Planungsbüro Hansen"}},
        {"hansen", {}},
        {"Dipl.", {"Planungsbüro Hansen"}},
        {"Sean", {"O'Neill Immobilien"}},
        {"O'Neill", {"O'Neill Immobilien"}},
        {"Kiel", {}},
        {"%", {}},
        {"", {"Hansen & Söhne", "O'Neill Immobilien", "Planungsbüro Hansen"}},
    };
    onBook = [&](TFormContacts *book) {
        for (const Case &c : cases) {
            // A search starts from the full set and not from the previous result: "Dipl." finds
            // its contact directly after "hansen" has emptied the list.
            search(book, QString::fromUtf8(c.text));
            EXPECT_EQ(names(book), c.found) << c.text;
        }
        search(book, QStringLiteral("Sean"));
        // The field was last filled with "Sean", yet the reload brings back the three contacts:
        // the two samples and the one added above.
        book->pLoadFromObject();
        EXPECT_EQ(book->tree()->topLevelItemCount(), 3);
        return KXModalResult::Cancel;
    };
    catalogue->pShowContacts();
}

// Deleting asks, marks the record deleted and reloads; the menu offers deletion only for a focused contact.
TEST_F(ContactWindows, DeletedContactIsGoneAndItsRecordMarked)
{
    insertSampleContacts(db);
    onBook = [&](TFormContacts *book) {
        auto *remove = book->entryMenu()->findChild<QAction *>(QStringLiteral("mnDeleteEntry"));
        // Takes the focus away from any contact; the signal sent next lets the menu bring its
        // entries up to date, as it would before being displayed.
        book->tree()->setCurrentItem(nullptr);
        emit book->entryMenu()->aboutToShow();
        EXPECT_FALSE(remove->isEnabled());
        book->tree()->setCurrentItem(node(book, QStringLiteral("Planungsbüro Hansen")));
        emit book->entryMenu()->aboutToShow();
        EXPECT_TRUE(remove->isEnabled());
        // Lined up before the trigger, since the question is asked and answered within it.
        dialogs.answer(KXModalResult::Yes);
        remove->trigger();
        EXPECT_EQ(names(book), QStringList({"O'Neill Immobilien"}));
        return KXModalResult::Cancel;
    };
    catalogue->pShowContacts();
    // The record has to be there still, with its flag set; a row really removed would give no
    // "true".
    EXPECT_EQ(value(QStringLiteral("SELECT bDeleted FROM TQDContacts WHERE aName = ?"), {QStringLiteral("Planungsbüro Hansen")},
                    QStringLiteral("BDELETED")),
              "true");
}

// A new contact is saved when its window is accepted and then focused; a cancelled one leaves no record.
TEST_F(ContactWindows, NewContactIsSavedOnAcceptAndFocused)
{
    insertSampleContacts(db);
    onBook = [&](TFormContacts *book) {
        onContact = [&](TFormContact *form) {
            typeInto(form, "AdvEdit_aName", QStringLiteral("Neues Büro"));
            typeInto(form, "AdvEdit_aCity", QStringLiteral("Lübeck"));
            form->accept();
            return KXModalResult::Ok;
        };
        // The contact window is opened and answered inside this call, so the new node can be
        // looked up directly afterwards.
        book->findChild<QAction *>(QStringLiteral("AdvToolBarButton_Insert"))->trigger();
        QTreeWidgetItem *made = node(book, QStringLiteral("Neues Büro"));
        // The node is tested first so that a missing contact fails the expectation and is not
        // dereferenced.
        EXPECT_TRUE(made && book->tree()->currentItem() == made);
        // Street and post code are empty, so the fixed comma remains in front, with a single blank
        // before the city.
        EXPECT_TRUE(made && made->text(2) == ", Lübeck");

        onContact = [&](TFormContact *form) {
            typeInto(form, "AdvEdit_aName", QStringLiteral("Verworfen"));
            return KXModalResult::Cancel;
        };
        // Takes the other way to a new contact, through the menu entry, where the first one used
        // the toolbar.
        book->entryMenu()->findChild<QAction *>(QStringLiteral("mnNewContact"))->trigger();
        EXPECT_EQ(node(book, QStringLiteral("Verworfen")), nullptr);
        // Two samples and the accepted contact make three; the discarded one adds nothing.
        EXPECT_EQ(book->tree()->topLevelItemCount(), 3);
        return KXModalResult::Cancel;
    };
    catalogue->pShowContacts();
    // Counts without a condition on bDeleted, so a record that was written and then marked deleted
    // would fail the test as well.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) AS N FROM TQDContacts WHERE aName = ?"), {QStringLiteral("Verworfen")},
                    QStringLiteral("N")),
              "0");
    EXPECT_EQ(value(QStringLiteral("SELECT aCity FROM TQDContacts WHERE aName = ?"), {QStringLiteral("Neues Büro")},
                    QStringLiteral("ACITY")),
              "Lübeck");
}

// The project's owner takes the chosen contact's name and address only when the address book is accepted;
// the factory keeps one address book for every showing.
TEST_F(ContactWindows, ChosenContactIsCopiedIntoTheTargetOnlyOnAccept)
{
    insertSampleContacts(db);
    // The owner was made with kxCreate and is therefore released with kxFree, also when an
    // assertion leaves the test early.
    std::unique_ptr<TQDOwner, void (*)(TQDOwner *)> owner(kxCreate<TQDOwner>(), [](TQDOwner *o) { kxFree(o); });
    owner->SetaName(QStringLiteral("Bisheriger Eigentümer"));
    onBook = [&](TFormContacts *book) {
        // A contact is focused before cancelling, so the unchanged owner shows that the focus
        // alone copies nothing.
        book->tree()->setCurrentItem(node(book, QStringLiteral("Planungsbüro Hansen")));
        return KXModalResult::Cancel;
    };
    catalogue->pShowContacts(owner.get());
    EXPECT_EQ(owner->GetaName(), "Bisheriger Eigentümer");

    int shown = 0;
    onBook = [&](TFormContacts *book) {
        ++shown;
        book->tree()->setCurrentItem(node(book, QStringLiteral("Planungsbüro Hansen")));
        book->accept();
        return KXModalResult::Ok;
    };
    // Remembered before the copy because the owner has to keep its own identity while taking over
    // the contact's data.
    const QString ownGUID = owner->GetaGUID();
    catalogue->pShowContacts(owner.get());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(owner->GetaName(), "Planungsbüro Hansen");
    EXPECT_EQ(owner->GetaName3(), "Hansen");
    EXPECT_EQ(owner->GetaStreet(), "Hafenstraße 4");
    EXPECT_EQ(owner->GetaPostCode(), "24103");
    EXPECT_EQ(owner->GetaCity(), "Kiel");
    EXPECT_EQ(owner->GetaEmail(), "info@hansen.example");
    EXPECT_EQ(owner->GetaGUID(), ownGUID);

    int books = 0;
    // The address book was shown twice by now, so a factory that made a new one for each showing
    // would hold two.
    for (TKXDataObject *object : catalogue->objects())
        books += qobject_cast<TQDContacts *>(object) != nullptr;
    EXPECT_EQ(books, 1);
}
