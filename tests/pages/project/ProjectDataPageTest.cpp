#include "NullCatalogueFactory.h"
#include "OpenProjectFixture.h"

#include "EKXException.h"
#include "TBAProje10ProjectData.h"
#include "TBAProje10ProjectGeneral.h"
#include "TQDContact.h"
#include "TQDProcessor.h"
#include "TQDProjectData.h"
#include "TQDProjectGeneral.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace pagetest;
using namespace pagetest::user;

namespace {

// The address book of the master data: the contact chosen there is copied into the target. Counts the
// factories that are alive, so a test sees each one freed.
struct AddressBook
{
    // Goes up with each factory constructed and never down, so a test can tell one opened address
    // book from two.
    int made = 0;
    // Goes up in the constructor and down in the destructor; 0 after a click means that no factory
    // outlived it, also when the call threw.
    int alive = 0;
    // When true, pShowContacts throws before it touches the target, which lets a test check that
    // the contact stayed as it was.
    bool raise = false;
    // Borrowed: the fixture creates and frees this contact. While it is null, pShowContacts copies
    // nothing.
    TQDContact *entry = nullptr;
};

// Takes the place of the master data's factory and copies one prepared contact instead of letting
// the user choose. Its counters live in the AddressBook and not in the object, because they are
// read after the object is gone.
class FakeCatalogue : public NullCatalogueFactory
{
public:
    explicit FakeCatalogue(AddressBook &book) : m_book(book)
    {
        ++m_book.made;
        ++m_book.alive;
    }
    ~FakeCatalogue() override { --m_book.alive; }
    void pShowContacts(TKXDBObject *target) override
    {
        if (m_book.raise)
            throw EKXException(QStringLiteral("Die Stammdatenbank ist nicht erreichbar."), QStringLiteral("pShowContacts"));
        // AssignTo copies from the entry into the target, so the button that was clicked decides
        // which contact is filled by the target it hands over.
        if (m_book.entry && target)
            m_book.entry->AssignTo(target);
    }

private:
    // A reference, so the book has to outlive each factory. The fixture holds it as a member and
    // closes the project in TearDown, before its members are destroyed.
    AddressBook &m_book;
};

// The kind-4 project opened with the page adapters of this library; the user's settings folder is a
// temporary one.
class ProjectDataPage : public OpenPage<TBAProje10ProjectData>
{
protected:
    // The settings folder is redirected before the project is opened, so that nothing done while
    // opening sees the user's own folder. The book's entry is set last; the factory holds a
    // reference to the book and reads the entry only when pShowContacts runs.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        OpenProject::SetUp();
        bookEntry = kxCreate<TQDContact>();
        bookEntry->SetaName1(QStringLiteral("Planungsbüro Nord"));
        bookEntry->SetaStreet(QStringLiteral("Hafenstraße 3"));
        bookEntry->SetaEmail(QStringLiteral("post@planung-nord.de"));
        book.entry = bookEntry;
    }
    // The project goes first, while the contact and the redirected folder still exist. A null
    // savedConfigHome means the variable was not set before the test; it is then removed rather
    // than set to an empty text, and otherwise gets its old value back.
    void TearDown() override
    {
        OpenProject::TearDown();
        kxFree(bookEntry);
        if (savedConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfigHome);
    }

    // Called by each open(), and so by reopen() too, which gives every context opened that way the
    // fake address book. The lambda keeps the fixture's address and makes a new factory per call,
    // all of them counting in the same book.
    ProjectContextOptions options() override
    {
        ProjectContextOptions made = OpenProject::options();
        made.makeCatalogueFactory = [this](TQDObjectFactory *) { return std::make_unique<FakeCatalogue>(book); };
        return made;
    }
    // Looked up in the current context at each call. A pointer kept from before open() or reopen()
    // belongs to a project that has been closed.
    TQDProjectData *data() const { return qobject_cast<TQDProjectData *>(context->oGetProjectData()); }
    // Goes through the object's own pShow() and then fetches the adapter's page, which also sets
    // the page member used by field(), edit() and button(). Calling it again makes the page read
    // values that a test has set directly in the model.
    TFrameProje10ProjectData *show()
    {
        data()->pShow();
        return pageShown();
    }
    QListWidget *cards() const { return field<QListWidget>("AdvCardListImages"); }
    // False both when the label is missing and when it holds no picture, so a test that expects
    // true checks the two together.
    bool pictureShown() const
    {
        const QLabel *box = field<QLabel>("ImageObjektbild");
        return box && !box->pixmap().isNull();
    }
    // The five save commands, each enabled or not.
    QList<bool> saveCommands() const
    {
        // The order is the four tool buttons, then the menu item. kAllOpen and kAllClosed list
        // five values in the same order, so a failed comparison shows by its position which
        // command differs.
        QList<bool> states;
        for (const char *name : {"AdvToolBarButton_Post", "AdvToolBarButton_Post1", "AdvToolBarButton_Post2",
                                 "AdvToolBarButton_Post3"})
            states.append(button(name)->isEnabled());
        states.append(action("mnItemPost")->isEnabled());
        return states;
    }
    // A picture of one colour with a noisy top band (so that its coded data is long); halved: the file
    // ends in the middle of that data.
    QString writeJpeg(const QString &name, Qt::GlobalColor colour, bool halved = false) const
    {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(colour);
        // Only rows 0 to 59 of 240 are noisy, which leaves the middle of the picture in its plain
        // colour for the tests that read the centre pixel. The noise is computed and so the same
        // in each run: x = 1, y = 2 gives red 37 + 22 = 59, green 2 and blue 7 ^ 26 = 29.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x * 7 ^ y * 13) % 256));
        const QString path = home.filePath(name);
        // Encoded in memory first, because the length has to be known before the data can be
        // halved. The format is given as JPEG and does not depend on the extension in the name.
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        EXPECT_TRUE(image.save(&bytes, "JPEG", 95));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // With halved set, 40001 coded bytes would become 20000: the start of the file is that of
        // a real JPEG, but the picture data breaks off.
        file.write(halved ? bytes.data().left(bytes.data().size() / 2) : bytes.data());
        return path;
    }

    // Holds the redirected settings as well as the pictures the tests write. QTemporaryDir removes
    // the folder when the fixture is destroyed, so no test finds the processor file of another.
    QTemporaryDir home;
    QByteArray savedConfigHome;
    AddressBook book;
    // Owned by the fixture: made in SetUp after the project is open and freed in TearDown after it
    // is closed.
    TQDContact *bookEntry = nullptr;
};

const QList<bool> kAllOpen{true, true, true, true, true};
const QList<bool> kAllClosed{false, false, false, false, false};

} // namespace

// The values are set in the model before show(), so finding them in the edits proves that the page
// reads the model. Merely filling the controls must not count as a change, which is why all save
// commands are still closed.
TEST_F(ProjectDataPage, ShowsItsTabsAndTheProjectsValuesWithTheSaveCommandsClosed)
{
    data()->SetaProjectName(QStringLiteral("Rathaus Nord"));
    data()->SetaObjectCity(QStringLiteral("Kiel"));
    data()->oGetOwner()->SetaName1(QStringLiteral("Stadt Kiel"));
    ASSERT_NE(show(), nullptr);
    QTabWidget *pager = page->oGetPager();
    QStringList tabs;
    for (int i = 0; i < pager->count(); ++i)
        tabs.append(pager->tabText(i));
    EXPECT_EQ(tabs, (QStringList{"Allgemein Projekt", "Eigentümer", "Architekt", "Bearbeiter", "Bilder"}));
    EXPECT_EQ(pager->currentIndex(), 0);
    EXPECT_EQ(edit("AdvEdit_ProjectName")->text(), "Rathaus Nord");
    EXPECT_EQ(edit("AdvEdit_ObjectCity")->text(), "Kiel");
    EXPECT_EQ(edit("AdvEdit_OwnerName1")->text(), "Stadt Kiel");
    EXPECT_EQ(field<QDateEdit>("DateTimePicker_Created")->date(), data()->GetdDateCreated().date());
    EXPECT_EQ(saveCommands(), kAllClosed);
    EXPECT_FALSE(field<QCheckBox>("CheckBox_Remember")->isVisibleTo(page));
    EXPECT_EQ(context->oGetAdapter(&TBAProje10ProjectData::staticMetaObject)->strGetGUIName(), "FrameProje10ProjectData");
}

TEST_F(ProjectDataPage, TypingOpensTheSaveCommandsAndLeavingWritesTheNameAndClosesThem)
{
    show();
    typeInto(edit("AdvEdit_ProjectName"), QStringLiteral("Schule Süd"));
    EXPECT_EQ(saveCommands(), kAllOpen);
    // Typing alone leaves the model as it was; the value is written only when the field is left.
    EXPECT_NE(data()->GetaProjectName(), "Schule Süd");
    leave(edit("AdvEdit_ProjectName"));
    EXPECT_EQ(data()->GetaProjectName(), "Schule Süd");
    EXPECT_EQ(saveCommands(), kAllClosed);

    // The save command writes what is still being typed and closes the commands.
    typeInto(edit("AdvEdit_ObjectDistrict"), QStringLiteral("Gaarden"));
    ASSERT_EQ(saveCommands(), kAllOpen);
    action("mnItemPost")->trigger();
    EXPECT_EQ(data()->GetaObjectDistrict(), "Gaarden");
    EXPECT_EQ(saveCommands(), kAllClosed);

    // reopen() clears the page, so these checks ask the newly read model and not the controls.
    reopen();
    EXPECT_EQ(data()->GetaProjectName(), "Schule Süd");
    EXPECT_EQ(data()->GetaObjectDistrict(), "Gaarden");
}

TEST_F(ProjectDataPage, ContactFieldsTypedAndLeftLandInTheirContact)
{
    // The reader takes the data object as an argument instead of capturing it. The same table can
    // then be used on the project before the save and on the new objects after reopening.
    struct Case
    {
        const char *control;
        QString text;
        std::function<QString(TQDProjectData *)> stored;
    };
    const Case cases[] = {
        {"AdvEdit_OwnerStreet", "Lindenweg 4", [](TQDProjectData *d) { return d->oGetOwner()->GetaStreet(); }},
        {"AdvEdit_OwnerEmail", "stadt@kiel.de", [](TQDProjectData *d) { return d->oGetOwner()->GetaEmail(); }},
        {"AdvEdit_ArchitectStreet", "Am Markt 1", [](TQDProjectData *d) { return d->oGetArchitect()->GetaStreet(); }},
        {"AdvEdit_ArchitectEmail", "bau@atelier.de", [](TQDProjectData *d) { return d->oGetArchitect()->GetaEmail(); }},
        {"AdvEdit_ProcessorStreet", "Ringstraße 9", [](TQDProjectData *d) { return d->oGetProcessor()->GetaStreet(); }},
        {"AdvEdit_ProcessorEmail", "ing@buero.de", [](TQDProjectData *d) { return d->oGetProcessor()->GetaEmail(); }},
        {"AdvEdit_ProcessorDena", "DE-4711", [](TQDProjectData *d) { return d->oGetProcessor()->GetExhibitorNumber(); }},
        {"AdvEdit_ArchitectName3", "Partner", [](TQDProjectData *d) { return d->oGetArchitect()->GetaName3(); }},
        {"AdvEdit_OwnerWeb", "www.kiel.de", [](TQDProjectData *d) { return d->oGetOwner()->GetaWeb(); }},
        {"Memo_ProcessorDescr", "Zeile eins\nZeile zwei",
         [](TQDProjectData *d) { return d->oGetProcessor()->GetaDescription(); }},
        {"Memo_ObjectDescr", "Altbau\nDach saniert", [](TQDProjectData *d) { return d->GetaObjectDescr(); }},
    };
    show();
    for (const Case &c : cases) {
        QWidget *control = widget(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        typeInto(control, c.text);
        // Each case ends with the commands closed, so finding them open here is the effect of this
        // control and not a leftover of the one before. The two memos run through the same steps
        // with a text of two lines.
        EXPECT_EQ(saveCommands(), kAllOpen) << c.control;
        leave(control);
        EXPECT_EQ(c.stored(data()), c.text) << c.control;
        EXPECT_EQ(saveCommands(), kAllClosed) << c.control;
    }
    reopen();
    for (const Case &c : cases)
        EXPECT_EQ(c.stored(data()), c.text) << c.control << " after reopening";
}

TEST_F(ProjectDataPage, AChosenCreationDateIsKeptInTheReopenedProject)
{
    show();
    const QDate chosen(2019, 3, 14);
    auto *created = field<QDateEdit>("DateTimePicker_Created");
    enter(created);
    created->setDate(chosen);
    EXPECT_EQ(saveCommands(), kAllOpen);
    leave(created);
    // The control holds only a date; it is stored with the time 00:00. 14 March 2019 thus becomes
    // 2019-03-14 at midnight, whatever time the creation date had before.
    EXPECT_EQ(data()->GetdDateCreated(), QDateTime(chosen, QTime(0, 0)));
    EXPECT_EQ(saveCommands(), kAllClosed);
    reopen();
    EXPECT_EQ(data()->GetdDateCreated().date(), chosen);
}

TEST_F(ProjectDataPage, TheQualificationComboShowsOnlyListedValuesAndWritesTheOrdinalChosen)
{
    // The list has four entries, and 9 matches none of them. The combo then has to show nothing
    // (index -1) rather than fall back to an entry the project does not hold.
    data()->oGetProcessor()->SeteQualification(9);
    show();
    auto *combo = field<QComboBox>("AdvComboBox_ProcessorQualification");
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(2), "ausstellungsberechtigt nach § 13 EnEV");
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->setCurrentIndex(3);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex(), so the
    // test emits it to stand for the click.
    emit combo->activated(3);
    EXPECT_EQ(data()->oGetProcessor()->GeteQualification(), 3);
    data()->oGetProcessor()->SeteQualification(1);
    // The combo pointer from the first show() is used again below, so this also relies on the page
    // being refilled and not built anew.
    show();
    EXPECT_EQ(combo->currentText(), "Vor-Ort-Berater oder Energieberater VBZ");
}

TEST_F(ProjectDataPage, PicturesLoadAsCardsAndTheButtonsFollowWhetherThereIsOne)
{
    show();
    EXPECT_EQ(cards()->count(), 0);
    EXPECT_TRUE(button("SpeedButtonOpenImage")->isEnabled());
    EXPECT_FALSE(button("SpeedButtonDeleteImage")->isEnabled());

    // The answer is put in place before the click, because the file dialog is asked for and
    // answered while the click is being handled.
    dialogs.answerFile(writeJpeg("rot.jpg", Qt::red));
    button("SpeedButtonOpenImage")->click();
    ASSERT_EQ(dialogs.fileDialogs().size(), 1);
    EXPECT_EQ(dialogs.fileDialogs().first().filter,
              "Alle (*.jpg;*.jpeg)|*.jpg;*.jpeg|JPEG-Grafikdatei (*.jpg)|*.jpg|JPEG-Grafikdatei (*.jpeg)|*.jpeg");
    EXPECT_EQ(cards()->count(), 1);
    EXPECT_EQ(data()->images().size(), 1);
    EXPECT_TRUE(pictureShown());
    EXPECT_FALSE(button("SpeedButtonOpenImage")->isEnabled());
    EXPECT_TRUE(button("SpeedButtonDeleteImage")->isEnabled());

    // The menu item adds a further picture while the button is closed; the new card is the selected one.
    dialogs.answerFile(writeJpeg("blau.JPEG", Qt::blue));
    action("mnItemBildLaden_")->trigger();
    EXPECT_EQ(cards()->count(), 2);
    EXPECT_EQ(cards()->currentRow(), 1);

    reopen();
    ASSERT_EQ(data()->images().size(), 2);
    show();
    EXPECT_EQ(cards()->count(), 2);
    // The first card is selected and its picture is the one shown.
    EXPECT_EQ(cards()->currentRow(), 0);
    const QImage shown = field<QLabel>("ImageObjektbild")->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    // JPEG loses a little colour, hence a threshold instead of an exact 255. The centre lies below
    // the noisy band, so a high red value identifies the first picture, as a high blue one does
    // the second.
    EXPECT_GT(qRed(shown.pixel(shown.width() / 2, shown.height() / 2)), 200);
    // Changing the row is enough to change the picture shown; no click on the card is needed.
    cards()->setCurrentRow(1);
    const QImage second = field<QLabel>("ImageObjektbild")->pixmap().toImage();
    EXPECT_GT(qBlue(second.pixel(second.width() / 2, second.height() / 2)), 200);
}

TEST_F(ProjectDataPage, DeletingThePictureEmptiesTheBoxAndOpensTheLoadButtonAgain)
{
    show();
    dialogs.answerFile(writeJpeg("bild.jpeg", Qt::green));
    button("SpeedButtonOpenImage")->click();
    ASSERT_EQ(cards()->count(), 1);
    // Deletes through the menu item, while the button's state is checked afterwards; the page has
    // to keep both in step with the number of pictures. Reopening then shows that the picture is
    // gone from the saved project too.
    action("mnItemBildLoeschen_")->trigger();
    EXPECT_EQ(cards()->count(), 0);
    EXPECT_TRUE(data()->images().isEmpty());
    EXPECT_FALSE(pictureShown());
    EXPECT_TRUE(button("SpeedButtonOpenImage")->isEnabled());
    EXPECT_FALSE(button("SpeedButtonDeleteImage")->isEnabled());
    reopen();
    EXPECT_TRUE(data()->images().isEmpty());
}

TEST_F(ProjectDataPage, FilesThatAreNoWholeJpegAddNothing)
{
    struct Case
    {
        QString file;
        bool message;
    };
    const QString png = home.filePath("bild.png");
    QImage(8, 8, QImage::Format_RGB32).save(png, "PNG");
    const QString garbage = home.filePath("kaputt.jpg");
    QFile text(garbage);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("kein Bild");
    // Closed here so that the bytes are in the file before the page reads it; the QFile object
    // itself lives on until the end of the test.
    text.close();
    const Case cases[] = {
        {png, false},                                          // another extension: ignored without a word
        {writeJpeg("halb.jpg", Qt::yellow, true), true},       // cut short
        {garbage, true},                                       // no picture at all
        {home.filePath("fehlt.jpg"), true},                    // gone before it was read
    };
    show();
    for (const Case &c : cases) {
        // Counted anew for each case, since earlier cases leave their messages in the list. The
        // difference has to be 1 for an unreadable JPEG and 0 for the file with another extension.
        const int messages = dialogs.count(DialogKind::Error);
        dialogs.answerFile(c.file);
        action("mnItemBildLaden_")->trigger();
        EXPECT_EQ(cards()->count(), 0) << c.file.toStdString();
        EXPECT_TRUE(data()->images().isEmpty()) << c.file.toStdString();
        EXPECT_EQ(dialogs.count(DialogKind::Error) - messages, c.message ? 1 : 0) << c.file.toStdString();
    }
}

TEST_F(ProjectDataPage, TheProcessorKeptInOneProjectFillsAnotherWhoseProcessorKeepsItsIdentity)
{
    // Read from the test data again and not from the open project's stream, so the second project
    // knows nothing of the processor entered in the first.
    const QByteArray original = kindFourProject();
    show();
    TQDProcessor *processor = data()->oGetProcessor();
    processor->SetaGUID(QStringLiteral("{0A0A0A0A-0000-0000-0000-00000000000A}"));
    processor->SetaMobile(QStringLiteral("0170 1234"));
    processor->SetaPostCode(QStringLiteral("24103"));
    processor->SetaCity(QStringLiteral("Kiel"));
    processor->SeteQualification(2);
    // The values above went straight into the model; showing the page again brings them into its
    // controls before the typing starts.
    show();
    typeInto(edit("AdvEdit_ProcessorName1"), QStringLiteral("Erika Muster"));
    leave(edit("AdvEdit_ProcessorName1"));
    typeInto(edit("AdvEdit_ProcessorName2"), QStringLiteral("Energie & Bau GmbH"));
    leave(edit("AdvEdit_ProcessorName2"));
    typeInto(edit("AdvEdit_ProcessorStreet"), QStringLiteral("Ringstraße 9"));
    leave(edit("AdvEdit_ProcessorStreet"));
    // Still being typed when the button is clicked.
    typeInto(edit("AdvEdit_ProcessorDena"), QStringLiteral("SH-2024-17"));
    // The number in the last edit has not been left yet. It is expected in the second project
    // further down, so saving has to take over the pending text before it writes the file.
    button("JvSpeedButton_SaveProcessor")->click();
    const QString file = TFrameProje10ProjectData::strProcessorFile();
    EXPECT_TRUE(file.startsWith(home.path()));
    ASSERT_TRUE(QFile::exists(file));

    open(original);
    show();
    // open() destroyed the first project and its processor with it, so the pointer has to be
    // fetched again before it is used.
    processor = data()->oGetProcessor();
    const QString ownGuid = processor->GetaGUID();
    const qint32 ownId = processor->GetiID();
    // Without these two conditions the checks below would prove nothing: an equal GUID could not
    // show which identity was kept, and an equal name could not show that anything was loaded.
    ASSERT_NE(ownGuid, "{0A0A0A0A-0000-0000-0000-00000000000A}");
    ASSERT_NE(processor->GetaName1(), "Erika Muster");
    button("JvSpeedButton_LoadProcessor")->click();
    EXPECT_EQ(processor->GetaName1(), "Erika Muster");
    EXPECT_EQ(processor->GetaName2(), "Energie & Bau GmbH");
    EXPECT_EQ(processor->GetaStreet(), "Ringstraße 9");
    EXPECT_EQ(processor->GetaPostCode(), "24103");
    EXPECT_EQ(processor->GetaCity(), "Kiel");
    EXPECT_EQ(processor->GetaMobile(), "0170 1234");
    EXPECT_EQ(processor->GetExhibitorNumber(), "SH-2024-17");
    EXPECT_EQ(processor->GeteQualification(), 2);
    EXPECT_EQ(processor->GetaGUID(), ownGuid);
    EXPECT_EQ(processor->GetiID(), ownId);
    // The page shows what was loaded.
    EXPECT_EQ(edit("AdvEdit_ProcessorName1")->text(), "Erika Muster");
    // The comparison uses the ordinal stored as the entry's data, not its position in the list.
    EXPECT_EQ(field<QComboBox>("AdvComboBox_ProcessorQualification")->currentData().toInt(), 2);
    reopen();
    EXPECT_EQ(data()->oGetProcessor()->GetaName1(), "Erika Muster");
    EXPECT_EQ(data()->oGetProcessor()->GetaGUID(), ownGuid);
}

TEST_F(ProjectDataPage, AnEarlierProcessorFileInTheWindowsCodePageGivesOnlyTheContactsData)
{
    show();
    TQDProcessor *processor = data()->oGetProcessor();
    // Gives the description a value of its own, so that the test notices if the one in the file
    // replaces it.
    processor->SetaDescription(QStringLiteral("eigene Notiz"));
    const QString ownGuid = processor->GetaGUID();
    const qint32 ownId = processor->GetiID();
    const QString ownName = processor->GetaName();
    const QString file = TFrameProje10ProjectData::strProcessorFile();
    // The settings folder is a new one, and opening a file for writing does not create the
    // directories above it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // The file mixes fields to be taken (name, street, city, number, qualification) with some that
    // belong to the node itself (GUID, ids, node name) and a description. toLatin1() gives the
    // letters used here the same bytes as the Windows code page, for example ü as 0xFC, which is
    // not valid UTF-8 on its own.
    earlier.write(QStringLiteral("aGUID={FFFFFFFF-0000-0000-0000-000000000001}\r\niID=999\r\niMaxChildID=5\r\n"
                                 "aName=Fremder Knoten\r\naName1=Jürgen Groß\r\naStreet=Weißer Weg 2\r\n"
                                 "aCity=Lübeck\r\naDescription=nicht übernehmen\r\nExhibitorNr=HL-1\r\n"
                                 "Qualification=3\r\n")
                      .toLatin1());
    earlier.close();
    button("JvSpeedButton_LoadProcessor")->click();
    EXPECT_EQ(processor->GetaName1(), "Jürgen Groß");
    EXPECT_EQ(processor->GetaStreet(), "Weißer Weg 2");
    EXPECT_EQ(processor->GetaCity(), "Lübeck");
    EXPECT_EQ(processor->GetExhibitorNumber(), "HL-1");
    EXPECT_EQ(processor->GeteQualification(), 3);
    // Identity, node name and description keep the values read before loading. Taking over a
    // foreign id such as 999 would change which object this node is within its project.
    EXPECT_EQ(processor->GetaGUID(), ownGuid);
    EXPECT_EQ(processor->GetiID(), ownId);
    EXPECT_EQ(processor->GetaName(), ownName);
    EXPECT_EQ(processor->GetaDescription(), "eigene Notiz");
    EXPECT_EQ(edit("AdvEdit_ProcessorName1")->text(), "Jürgen Groß");
}

TEST_F(ProjectDataPage, WithoutProcessorFileTheLoadButtonOnlyReloadsThePage)
{
    show();
    ASSERT_FALSE(QFile::exists(TFrameProje10ProjectData::strProcessorFile()));
    const QString before = data()->oGetProcessor()->GetaName1();
    const qsizetype messages = dialogs.shown().size();
    // Makes the edit differ from the model on purpose. Only a reload can bring back the value in
    // before, so the check shows that the button still does this much without a file.
    edit("AdvEdit_ProcessorName1")->setText(QStringLiteral("nur angezeigt"));
    button("JvSpeedButton_LoadProcessor")->click();
    EXPECT_EQ(edit("AdvEdit_ProcessorName1")->text(), before);
    EXPECT_EQ(dialogs.shown().size(), messages);
}

TEST_F(ProjectDataPage, RememberingWritesTheProcessorFileAndForgettingDeletesIt)
{
    show();
    auto *remember = field<QCheckBox>("CheckBox_Remember");
    const QString file = TFrameProje10ProjectData::strProcessorFile();
    // The first click ticks the box and writes the file at once; the second clears it and deletes
    // the file. Neither waits for the project to be saved.
    remember->click();
    EXPECT_TRUE(QFile::exists(file));
    remember->click();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ProjectDataPage, TheAddressBookFillsTheContactOfItsButtonAndIsFreedAfterwards)
{
    show();
    button("SpeedButton_AddressOwner")->click();
    // One click makes one factory, and it is already gone when click() returns.
    EXPECT_EQ(book.made, 1);
    EXPECT_EQ(book.alive, 0);
    EXPECT_EQ(data()->oGetOwner()->GetaName1(), "Planungsbüro Nord");
    EXPECT_EQ(edit("AdvEdit_OwnerName1")->text(), "Planungsbüro Nord");
    EXPECT_EQ(edit("AdvEdit_OwnerStreet")->text(), "Hafenstraße 3");
    EXPECT_EQ(edit("AdvEdit_OwnerEmail")->text(), "post@planung-nord.de");
    // The owner's button must fill the owner only; the architect is the neighbour that would show
    // a wrong target.
    EXPECT_NE(data()->oGetArchitect()->GetaName1(), "Planungsbüro Nord");

    // A failing address book is reported; its factory is freed all the same.
    const int errors = dialogs.count(DialogKind::Error);
    // From here on the factory throws. The page has to turn the exception into one error dialog
    // and still release the factory, or alive would stay at 1.
    book.raise = true;
    button("SpeedButton_AddressArchitect")->click();
    EXPECT_EQ(book.made, 2);
    EXPECT_EQ(book.alive, 0);
    EXPECT_EQ(dialogs.count(DialogKind::Error), errors + 1);
    EXPECT_NE(data()->oGetArchitect()->GetaName1(), "Planungsbüro Nord");
}

TEST_F(ProjectDataPage, AChangedLanguageTranslatesThePage)
{
    show();
    EXPECT_EQ(field<QLabel>("Label_ProjectName")->text(), "Bezeichnung");
    // There is no show() after this, so the page has to follow the language change by itself,
    // labels and button texts alike.
    german.language->SetiLanguage(1);
    EXPECT_EQ(field<QLabel>("Label_ProjectName")->text(), "Name");
    EXPECT_EQ(field<QLabel>("Label_OwnerStreet")->text(), "Street and number");
    EXPECT_EQ(button("JvSpeedButton_SaveProcessor")->text(), "Save processor");
}

TEST_F(ProjectDataPage, TheProjectGeneralPageHoldsOnlyItsText)
{
    auto *general = qobject_cast<TKXBusinessObject *>(context->oGetProjectGeneral());
    ASSERT_NE(general, nullptr);
    general->pShow();
    // The fixture's page helpers are bound to the other adapter class, so this adapter and its
    // page are fetched by hand and the controls searched with findChild.
    auto *adapter = qobject_cast<TBAProje10ProjectGeneral *>(context->oGetAdapter(&TBAProje10ProjectGeneral::staticMetaObject));
    ASSERT_NE(adapter, nullptr);
    EXPECT_TRUE(adapter->strGetGUIName().isEmpty());
    TFrameProje10ProjectGeneral *generalPage = adapter->oGetPage();
    ASSERT_NE(generalPage, nullptr);
    ASSERT_EQ(generalPage->oGetPager()->count(), 1);
    EXPECT_EQ(generalPage->oGetPager()->tabText(0), "Projektdaten");
    EXPECT_EQ(generalPage->findChild<QLabel *>("Label_ProjectGeneral")->text(),
              "Spezifizieren Sie hier generelle Projektinformationen und Verbrauchsdaten.");
    EXPECT_TRUE(generalPage->findChildren<QLineEdit *>().isEmpty());
}

TEST_F(ProjectDataPage, TheMenuButtonsPopUpTheirMenus)
{
    show();
    struct Case
    {
        const char *button;
        const char *menu;
    };
    // Four buttons share one menu, and the picture button has its own.
    const Case cases[] = {
        {"AdvToolBarButton_popUp", "AdvPopupMenuPopup"},   {"AdvToolBarButton_popUp1", "AdvPopupMenuPopup"},
        {"AdvToolBarButton_popUp2", "AdvPopupMenuPopup"},  {"AdvToolBarButton_popUp3", "AdvPopupMenuPopup"},
        {"AdvToolBarButton_PopUpPicture", "AdvPopupMenuBilder"},
    };
    for (const Case &c : cases) {
        auto *menu = field<QMenu>(c.menu);
        ASSERT_NE(menu, nullptr) << c.menu;
        ASSERT_NE(button(c.button), nullptr) << c.button;
        button(c.button)->click();
        // Reaching this line with the menu open means the click did not wait for a choice; a menu
        // run with exec() would hold the test here until it was closed.
        EXPECT_TRUE(menu->isVisible()) << c.button;
        // Hidden again because the next button may open the same menu, and a menu left open would
        // let that check pass without the click having done anything.
        menu->hide();
    }
    // The picture menu offers its items whatever the buttons' state.
    EXPECT_EQ(action("mnItemBildLaden_")->text(), "Bild laden");
    EXPECT_EQ(action("mnItemBildLoeschen_")->text(), "Bild löschen");
    EXPECT_EQ(action("mnItemPost")->text(), "Speichern");
}

// Post codes are German ones: five digits, or none. Anything else is refused with the reason and the
// stored code stays; the object's code still picks the weather station only when it is valid.
TEST_F(ProjectDataPage, PostCodeFieldsTakeFiveDigitsOrNothingAndSayWhyOtherwise)
{
    struct Case
    {
        const char *text;
        bool taken;
    };
    // Besides a plain code and an empty one, the cases cover letters, four and six digits, a space
    // inside and a letter at the end. 01067 shows that a leading zero is kept, so the code must be
    // handled as text and not as a number.
    const Case cases[] = {{"24103", true}, {"", true},     {"ABCDE", false}, {"2410", false},
                          {"241030", false}, {"24 103", false}, {"2410A", false}, {"01067", true}};
    const struct
    {
        const char *control;
        std::function<QString(TQDProjectData *)> stored;
    } fields[] = {
        {"AdvEdit_ObjectPlz", [](TQDProjectData *d) { return d->GetaObjectPostCode(); }},
        {"AdvEdit_OwnerPostCode", [](TQDProjectData *d) { return d->oGetOwner()->GetaPostCode(); }},
        {"AdvEdit_ArchitectPostCode", [](TQDProjectData *d) { return d->oGetArchitect()->GetaPostCode(); }},
        {"AdvEdit_ProcessorPostCode", [](TQDProjectData *d) { return d->oGetProcessor()->GetaPostCode(); }},
    };
    show();
    for (const auto &f : fields) {
        // Holds the last accepted code and moves on with each one taken. After 24103 and then the
        // empty text it is empty, so the five refused texts must each leave the field and the
        // model empty, until 01067 is taken.
        QString before = f.stored(data());
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(f.control) + " " + c.text);
            const qsizetype shownBefore = dialogs.shown().size();
            typeInto(edit(f.control), QString::fromLatin1(c.text));
            if (!*c.text) {
                // Emptied: the selected text deleted with one key.
                QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
                // sendEvent() delivers the event before it returns and does not take ownership, so
                // the event may live on the stack.
                QApplication::sendEvent(edit(f.control), &erase);
            }
            leave(edit(f.control));
            if (c.taken) {
                EXPECT_EQ(f.stored(data()), QString::fromLatin1(c.text));
                EXPECT_EQ(dialogs.shown().size(), shownBefore);
                before = f.stored(data());
            } else {
                EXPECT_EQ(f.stored(data()), before);
                EXPECT_EQ(edit(f.control)->text(), before);
                // An assertion that ends the test, because last() below needs a dialog to look at.
                // Exactly one more is expected, so the same refusal must not be reported twice.
                ASSERT_EQ(dialogs.shown().size(), shownBefore + 1);
                EXPECT_TRUE(dialogs.bShown(QStringLiteral("Eine Postleitzahl hat fünf Ziffern (oder bleibt leer).")));
                // The message has to quote the refused text, since the edit has already gone back
                // to the stored code by then.
                EXPECT_TRUE(dialogs.last().content.contains(QString::fromLatin1(c.text)));
            }
        }
    }
}
