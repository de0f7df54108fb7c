#include "OpenProjectFixture.h"

#include "CatalogueFactory.h"
#include "TBAProje11Constructions.h"
#include "TBAProje20Condition.h"
#include "TBAUsedTransparentConstructions.h"
#include "TKXBPConstruction.h"
#include "TKXBPWindow.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementsDB.h"
#include "TQDConstructionsDB.h"
#include "TQDKernelProfile.h"
#include "TQDProfileAdministration.h"
#include "NameValueCodec.h"
#include "TQDZone.h"
#include "TXMLProjectDB18599.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

using namespace pagetest;

namespace {

const QString kConstructionGUID = QStringLiteral("{A1000000-0000-0000-0000-000000000010}");
const QString kGasGUID = QStringLiteral("{A1000000-0000-0000-0000-000000000012}");
const QString kUsedQuestion = QStringLiteral("Der Aufbau wird noch in einem Bauteil verwendet.\n\r"
                                             "Wollen Sie den ausgewählten Aufbau wirklich löschen?");

// The master catalogue as the fake factories see it: its constructions, what the chooser returns, what
// the editors do, and how many factories live.
struct Shelf
{
    ~Shelf() { qDeleteAll(entries); }
    QList<TKXBPConstruction *> entries;
    TKXBPConstruction *chosen = nullptr;
    std::function<void(TKXBusinessObject *)> editConstruction;
    std::function<void(TKXBusinessObject *)> editTransparent;
    int made = 0;
    int alive = 0;
    int nextID = 500;
};

class FakeCatalogue : public CatalogueFactory
{
public:
    explicit FakeCatalogue(Shelf &shelf) : m_shelf(shelf)
    {
        ++m_shelf.made;
        ++m_shelf.alive;
    }
    ~FakeCatalogue() override { --m_shelf.alive; }
    TKXBPConstruction *oChooseConstruction(TQDBuildingContainer *) override { return m_shelf.chosen; }
    TKXBPWindow *oChooseWindow(TQDBuildingContainer *) override { return nullptr; }
    TKXBPSunProtection *oChooseSunProtection(TQDBuildingContainer *) override { return nullptr; }
    void pEditConstruction(TKXBusinessObject *object) override
    {
        if (m_shelf.editConstruction)
            m_shelf.editConstruction(object);
    }
    void pEditTransparentConstruction(TKXBusinessObject *object) override
    {
        if (m_shelf.editTransparent)
            m_shelf.editTransparent(object);
    }
    void pEditWindow(TKXBusinessObject *) override {}
    void pEditSunProtection(TKXBusinessObject *) override {}
    TKXBPConstruction *oLoadConstruction(const QString &guid) override
    {
        for (TKXBPConstruction *entry : std::as_const(m_shelf.entries))
            if (entry->GetaGUID() == guid)
                return entry;
        return nullptr;
    }
    TKXBPConstruction *oStoreConstruction(const TKXBPConstruction *project) override
    {
        auto *entry = kxCreate<TKXBPConstruction>();
        const QString guid = entry->GetaGUID();
        entry->Assign(project);
        entry->SetaGUID(guid);
        entry->SetaGUID_DB(QString());
        entry->SetiID(++m_shelf.nextID);
        entry->SetiCatalog_ID(1);
        m_shelf.entries.append(entry);
        return entry;
    }

private:
    Shelf &m_shelf;
};

class BuildingUsedLists : public OpenProject
{
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        open(kindFourProject());
    }
    void open(const QByteArray &bytes)
    {
        opened.reset();
        stream.close();
        stream.setData(bytes);
        stream.open(QIODevice::ReadWrite);
        ProjectContextOptions options;
        options.navigation = &trees;
        options.desktop = &desktop;
        options.language = german.language;
        options.makeCatalogueFactory = [this](TQDObjectFactory *) { return std::make_unique<FakeCatalogue>(shelf); };
        opened = OpenedProject::open(&stream, options);
        ASSERT_NE(opened, nullptr);
        context = opened->context;
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        building = qobject_cast<TQDBuilding *>(find(variant(0), "TQDBuilding"));
        ASSERT_NE(building, nullptr);
    }
    void saveAndReopen()
    {
        opened->document->pSave();
        const QByteArray saved = stream.data();
        open(saved);
    }
    TFrameProje20Condition *show()
    {
        tree(0)->pSelectObject(building);
        auto *adapter = qobject_cast<TBAProje20Condition *>(context->oGetAdapter(&TBAProje20Condition::staticMetaObject));
        page = adapter ? adapter->oGetPage() : nullptr;
        return page;
    }
    TQDConstructionsDB *constructions() const { return qobject_cast<TQDConstructionsDB *>(building->oGetConstructionsDB()); }
    TQDTransparentConstructionsDB *transparents() const
    {
        return qobject_cast<TQDTransparentConstructionsDB *>(building->oGetTransparentConstructionsDB());
    }
    TQDConstructionElementsDB *elements() const { return building->oGetChildOfClass<TQDConstructionElementsDB>(true); }
    TQDConstructionElement *wall() const
    {
        for (TQDConstructionElement *element : elements()->allElements())
            if (element->GetaName() == QStringLiteral("Außenwand Süd"))
                return element;
        return nullptr;
    }
    TQDConstructionElement *window() const
    {
        for (TQDConstructionElement *element : elements()->allElements())
            if (element->GetaName() == QStringLiteral("Fenster Süd"))
                return element;
        return nullptr;
    }
    TKXEnergySources *energySources() const { return building->oGetChildOfClass<TKXEnergySources>(true); }
    template <class T> T *in(QWidget *root, const char *name) const { return root->findChild<T *>(QLatin1String(name)); }
    template <class T> T *field(const char *name) const { return in<T>(page, name); }
    QWidget *constructionTab() const { return field<QWidget>("AdvOfficePage_Constructions"); }
    QTableWidget *grid(const char *name) const { return field<QTableWidget>(name); }
    QAction *item(QMenu *menu, const char *name) const { return menu->findChild<QAction *>(QLatin1String(name)); }
    // The menu's items as they are when it pops up.
    void popUp(QMenu *menu) { emit menu->aboutToShow(); }
    QStringList column(QTableWidget *table, int index) const
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << (table->item(row, index) ? table->item(row, index)->text() : QString());
        return texts;
    }
    QStringList headers(QTableWidget *table) const
    {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c)
            texts << (table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString());
        return texts;
    }
    void select(QTableWidget *table, int row) { table->setCurrentCell(row, 0); }
    TFrameUsedTransparentConstructions *transparentPage() const
    {
        return page ? page->oGetTransparentTab()->findChild<TFrameUsedTransparentConstructions *>() : nullptr;
    }
    TKXBPTransparentConstruction *addTransparent(const QString &name, double uValue)
    {
        auto *glazing = context->oCreate<TKXBPTransparentConstruction>(QString(), transparents());
        glazing->SetaName(name);
        glazing->SetbUValueUserDefined(true);
        glazing->SetnUValue(TKXCurrency(uValue));
        glazing->pSave();
        return glazing;
    }

    Shelf shelf;
    TQDBuilding *building = nullptr;
    TFrameProje20Condition *page = nullptr;
};

} // namespace

TEST_F(BuildingUsedLists, TheListTabsFollowTheBuildingTabs)
{
    ASSERT_NE(show(), nullptr);
    QTabWidget *pager = page->oGetPager();
    ASSERT_EQ(pager->count(), 7);
    EXPECT_EQ(pager->tabText(3), "opake Aufbauten");
    EXPECT_EQ(pager->tabText(4), " transp. Aufbauten");
    EXPECT_EQ(pager->tabText(5), "verwendete Profile");
    EXPECT_EQ(pager->tabText(6), "verwendete Energieträger");
    EXPECT_EQ(headers(grid("AdvStringGrid_Construction")),
              (QStringList{" ", "Name", "U-Wert [W/m²K]", "Flächengewicht [kg/m²]", "Fläche [m²]"}));
    EXPECT_EQ(headers(grid("AdvStringGrid_Profiles")), (QStringList{" ", "Bezeichnung"}));
    EXPECT_EQ(headers(grid("AdvStringGrid_EnergySources")), (QStringList{" ", "Bezeichnung"}));
    QStringList items;
    for (QAction *action : page->oGetConstructionMenu()->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{"Aufbau zum Projekt hinzufügen", "Aufbau aus Projekt löschen", "Aufbau bearbeiten",
                                  "Aufbau in der Datenbank speichern", "Aufbau im Projekt kopieren"}));
    EXPECT_EQ(field<QLabel>("Label_nF_p_notRenewable")->text(), "Primärenergiefaktor (nicht erneuerbarer Anteil)");

    // In English the captions come from the language source.
    german.language->SetiLanguage(1);
    EXPECT_EQ(field<QLabel>("Label_nF_p_notRenewable")->text(), "Primary energy factor (non-renewable part)");
    EXPECT_EQ(item(page->oGetConstructionMenu(), "mnItemSaveConstructionToDB")->text(), "Save construction in the database");
    EXPECT_EQ(item(page->oGetProfileMenu(), "mnItemSaveProfileToDB")->text(), "Save profile in the database");
    EXPECT_EQ(field<QAction>("Action_DeleteEnergySource")->text(), "Delete");
}

TEST_F(BuildingUsedLists, TheConstructionRowShowsItsValuesAndTheAreaOfItsElements)
{
    show();
    QTableWidget *table = grid("AdvStringGrid_Construction");
    ASSERT_EQ(table->rowCount(), 1);
    auto *construction = qobject_cast<TKXBPConstruction *>(page->oGetConstructionGrid()->item(0, 0)->data(Qt::UserRole).value<QObject *>());
    ASSERT_NE(construction, nullptr);
    EXPECT_EQ(table->item(0, 1)->text(), "Außenwand Mauerwerk");
    // The wall's net area: 42 m² less its window.
    EXPECT_EQ(table->item(0, 4)->text(), "35,50");
    EXPECT_EQ(table->item(0, 2)->text(), NameValueCodec::strFormatFixed(construction->GetnUValue().raw(), 2));
    EXPECT_EQ(table->item(0, 3)->text(), NameValueCodec::strFormatFixed(construction->GetnRho().raw(), 2));
    EXPECT_TRUE(in<QToolButton>(constructionTab(), "AdvToolBarButton_Delete")->isEnabled());
}

TEST_F(BuildingUsedLists, AUsedConstructionAsksAndOnYesStaysDeletedAfterSaveAndReopen)
{
    show();
    QTableWidget *table = grid("AdvStringGrid_Construction");
    auto *remove = in<QToolButton>(constructionTab(), "AdvToolBarButton_Delete");
    ASSERT_EQ(table->rowCount(), 1);

    dialogs.answer(KXModalResult::No);
    remove->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().title, "Halvek18599");
    EXPECT_EQ(dialogs.last().instruction, "Aufbau löschen");
    EXPECT_EQ(dialogs.last().content, kUsedQuestion);
    EXPECT_EQ(dialogs.last().buttons, KXButtons::YesNo);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_NE(building->oFindProjectConstruction(kConstructionGUID), nullptr);
    EXPECT_EQ(wall()->GetaConstructionGUID(), kConstructionGUID);

    dialogs.answer(KXModalResult::Yes);
    remove->click();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(building->oFindProjectConstruction(kConstructionGUID), nullptr);
    EXPECT_TRUE(wall()->GetaConstructionGUID().isEmpty());

    saveAndReopen();
    EXPECT_TRUE(constructions()->children().isEmpty());
    EXPECT_TRUE(wall()->GetaConstructionGUID().isEmpty());
    show();
    EXPECT_EQ(grid("AdvStringGrid_Construction")->rowCount(), 0);
}

TEST_F(BuildingUsedLists, ACopyIsNamedKopieVonAndAsUnusedGoesAfterTheCommonConfirmation)
{
    show();
    QTableWidget *table = grid("AdvStringGrid_Construction");
    item(page->oGetConstructionMenu(), "mnItemCopyConstruction")->trigger();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(column(table, 1), (QStringList{"Außenwand Mauerwerk", "Kopie von Außenwand Mauerwerk"}));
    // No element uses the copy yet.
    EXPECT_EQ(table->item(1, 4)->text(), "0,00");

    select(table, 1);
    dialogs.answer(KXModalResult::No);
    item(page->oGetConstructionMenu(), "mnItemDeleteConstruction")->trigger();
    EXPECT_EQ(dialogs.last().instruction, "Wollen Sie das Objekt wirklich löschen?");
    EXPECT_EQ(table->rowCount(), 2);

    select(table, 1);
    dialogs.answer(KXModalResult::Yes);
    item(page->oGetConstructionMenu(), "mnItemDeleteConstruction")->trigger();
    EXPECT_EQ(column(table, 1), QStringList{"Außenwand Mauerwerk"});
    EXPECT_EQ(dialogs.count(DialogKind::Question), 2);
    EXPECT_EQ(wall()->GetaConstructionGUID(), kConstructionGUID);

    saveAndReopen();
    ASSERT_EQ(constructions()->children().size(), 1);
    EXPECT_EQ(constructions()->children().first()->GetaGUID(), kConstructionGUID);
}

TEST_F(BuildingUsedLists, StoringInTheDatabaseIsOfferedExactlyWhenTheCatalogueLacksTheConstructionUnchanged)
{
    show();
    TKXBPConstruction *construction = building->oFindProjectConstruction(kConstructionGUID);
    ASSERT_NE(construction, nullptr);
    // The catalogue entry the construction was taken from, unchanged.
    auto *entry = kxCreate<TKXBPConstruction>();
    const QString entryGUID = entry->GetaGUID();
    entry->Assign(construction);
    entry->SetaGUID(entryGUID);
    shelf.entries.append(entry);
    construction->SetaGUID_DB(entryGUID);

    QMenu *menu = page->oGetConstructionMenu();
    QAction *store = item(menu, "mnItemSaveConstructionToDB");
    struct Case
    {
        const char *what;
        std::function<void()> change;
        bool offered;
    };
    const Case cases[] = {
        {"unchanged", [] {}, false},
        {"edited in the project", [&] { construction->layers().first()->SetnThickness(TKXCurrency(0.02)); }, true},
        {"without catalogue entry", [&] { construction->SetaGUID_DB(QStringLiteral("{0F000000-0000-0000-0000-000000000001}")); }, true},
        {"own GUID unknown to the catalogue", [&] { construction->SetaGUID_DB(QString()); }, true},
    };
    for (const Case &c : cases) {
        c.change();
        select(grid("AdvStringGrid_Construction"), 0);
        popUp(menu);
        EXPECT_EQ(store->isEnabled(), c.offered) << c.what;
        EXPECT_TRUE(item(menu, "mnItemDeleteConstruction")->isEnabled()) << c.what;
        EXPECT_TRUE(item(menu, "mnItemEditConstruction")->isEnabled()) << c.what;
        EXPECT_EQ(shelf.alive, 0) << c.what;
    }

    const qint32 ownID = construction->GetiID();
    store->trigger();
    ASSERT_EQ(shelf.entries.size(), 2);
    TKXBPConstruction *stored = shelf.entries.last();
    EXPECT_NE(stored->GetaGUID(), construction->GetaGUID());
    EXPECT_EQ(construction->GetaGUID_DB(), stored->GetaGUID());
    EXPECT_EQ(construction->GetiCatalog_ID(), 1);
    EXPECT_EQ(construction->GetiID(), ownID);
    EXPECT_EQ(shelf.alive, 0);
    // Now the catalogue holds it unchanged.
    popUp(menu);
    EXPECT_FALSE(store->isEnabled());

    saveAndReopen();
    EXPECT_EQ(building->oFindProjectConstruction(kConstructionGUID)->GetaGUID_DB(), stored->GetaGUID());
}

TEST_F(BuildingUsedLists, AddingAndEditingGoThroughTheCatalogueAndRebuildTheList)
{
    show();
    QTableWidget *table = grid("AdvStringGrid_Construction");
    auto *chosen = kxCreate<TKXBPConstruction>();
    chosen->SetaName(QStringLiteral("Flachdach Beton"));
    shelf.entries.append(chosen);
    shelf.chosen = chosen;
    in<QToolButton>(constructionTab(), "AdvToolBarButton_Add")->click();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 1)->text(), "Flachdach Beton");
    EXPECT_EQ(building->oFindEqualConstruction(chosen)->GetaGUID_DB(), chosen->GetaGUID());

    // Nothing chosen: the list stays.
    shelf.chosen = nullptr;
    item(page->oGetConstructionMenu(), "mnItemAddConstruction")->trigger();
    EXPECT_EQ(table->rowCount(), 2);

    shelf.editConstruction = [](TKXBusinessObject *object) { object->SetaName(QStringLiteral("Außenwand gedämmt")); };
    select(table, 0);
    emit table->cellDoubleClicked(0, 1);
    EXPECT_EQ(table->item(0, 1)->text(), "Außenwand gedämmt");
    EXPECT_EQ(shelf.alive, 0);
}

TEST_F(BuildingUsedLists, ProfilesAreListedStoredOnceAndDeletedOnlyWhenUnused)
{
    show();
    QTableWidget *table = grid("AdvStringGrid_Profiles");
    TQDProfileAdministration *administration = context->oGetProfileAdministration();
    ASSERT_NE(administration, nullptr);
    QList<ProfileEntry> profiles;
    administration->pGetBuildingProfiles(profiles);
    ASSERT_FALSE(profiles.isEmpty());
    ASSERT_EQ(table->rowCount(), profiles.size());
    EXPECT_EQ(table->item(0, 1)->text(), profiles.first().profile->GetstrName());
    auto *remove = field<QToolButton>("AdvToolBarButton_ProfilesDelete");
    EXPECT_TRUE(remove->isEnabled());

    // Stored once, the profile is in the master data and not offered again.
    QMenu *menu = page->oGetProfileMenu();
    QAction *store = item(menu, "mnItemSaveProfileToDB");
    select(table, 0);
    TQDKernelProfile *profile = profiles.first().profile;
    ASSERT_FALSE(administration->bIsProfileInDB(profile));
    popUp(menu);
    EXPECT_TRUE(store->isEnabled());
    store->trigger();
    EXPECT_TRUE(administration->bIsProfileInDB(profile));
    popUp(menu);
    EXPECT_FALSE(store->isEnabled());

    // A zone that uses the profile keeps it.
    TQDZone *first = zone(0, 0);
    const QString before = first->GetaProfileID();
    if (profile->GetstrObjectID().isEmpty())
        profile->SetstrObjectID(QStringLiteral("p_EigenesBuero"));
    first->SetaProfileID(profile->GetstrObjectID());
    ASSERT_EQ(first->oGetProfile(), profile);
    const int rows = table->rowCount();
    select(table, 0);
    remove->click();
    EXPECT_EQ(dialogs.count(DialogKind::Question), 0);
    ASSERT_EQ(dialogs.count(DialogKind::Information), 1);
    EXPECT_EQ(dialogs.last().content, "Das Profil wird noch verwendet.");
    EXPECT_EQ(table->rowCount(), rows);

    // Unused again, it goes after the confirmation; No keeps it.
    first->SetaProfileID(before);
    select(table, 0);
    dialogs.answer(KXModalResult::No);
    remove->click();
    EXPECT_EQ(table->rowCount(), rows);
    dialogs.answer(KXModalResult::Yes);
    remove->click();
    EXPECT_EQ(table->rowCount(), rows - 1);
    profiles.clear();
    administration->pGetBuildingProfiles(profiles);
    EXPECT_EQ(profiles.size(), rows - 1);
}

TEST_F(BuildingUsedLists, EnergySourceDetailsAreShownNotEditedAndAnUnusedSourceIsDeleted)
{
    show();
    QTableWidget *table = grid("AdvStringGrid_EnergySources");
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 1)->text(), "Erdgas H");
    EXPECT_EQ(field<QLineEdit>("AdvEdit_aName")->text(), "Erdgas H");
    for (const char *group : {"GroupBox_EnergySourceGeneral", "GroupBox_EnergyContent", "GroupBox_EnergySourceDemand"})
        EXPECT_FALSE(field<QGroupBox>(group)->isEnabled()) << group;
    for (const char *edit : {"AdvEdit_aName", "AdvEdit_nUnitPrice", "AdvEdit_nHi", "AdvEdit_nF_p_notRenewable"})
        EXPECT_FALSE(field<QLineEdit>(edit)->isEnabled()) << edit;
    EXPECT_TRUE(field<QLineEdit>("AdvEdit_aUnitS")->isHidden());
    EXPECT_TRUE(field<QComboBox>("AdvComboBox_TypeOfPrimaryEnergyFactor")->isHidden());
    EXPECT_GT(field<QComboBox>("AdvComboBox_Category")->count(), 0);
    EXPECT_FALSE(field<QAction>("Action_NewEnergySource")->isEnabled());
    EXPECT_FALSE(field<QAction>("Action_PostEnergySource")->isEnabled());
    QAction *remove = field<QAction>("Action_DeleteEnergySource");
    EXPECT_TRUE(remove->isEnabled());

    dialogs.answer(KXModalResult::No);
    remove->trigger();
    EXPECT_EQ(table->rowCount(), 1);
    dialogs.answer(KXModalResult::Yes);
    remove->trigger();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_TRUE(energySources()->projectList().isEmpty());
}

TEST_F(BuildingUsedLists, AnEnergySourceAGeneratorNamesIsNotDeleted)
{
    QByteArray bytes = kindFourProject();
    bytes.replace("<eGenerationType>0</eGenerationType>",
                  "<eGenerationType>0</eGenerationType><aEnergySourceID>" + kGasGUID.toLatin1() + "</aEnergySourceID>");
    open(bytes);
    show();
    ASSERT_TRUE(energySources()->bIsEnergySourceUsed(energySources()->projectList().value(0)));
    field<QAction>("Action_DeleteEnergySource")->trigger();
    EXPECT_EQ(dialogs.count(DialogKind::Question), 0);
    ASSERT_EQ(dialogs.count(DialogKind::Information), 1);
    EXPECT_EQ(dialogs.last().content, "Der Energieträger wird noch verwendet.");
    EXPECT_EQ(grid("AdvStringGrid_EnergySources")->rowCount(), 1);
    EXPECT_EQ(energySources()->projectList().size(), 1);
}

TEST_F(BuildingUsedLists, TheTransparentTabShowsTheCollectionsPageEmptyWithOnlyTheHeader)
{
    ASSERT_NE(transparents(), nullptr);
    show();
    TFrameUsedTransparentConstructions *frame = transparentPage();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->findChild<QGroupBox *>("AdvPanel_TransparentConstructions")->title(), "transparente Aufbauten");
    QTableWidget *table = frame->oGetGrid();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(headers(table), (QStringList{" ", "Name", "U-Wert [W/m²K]", "g-total", "Fläche [m²]"}));
    EXPECT_FALSE(frame->oGetDeleteButton()->isEnabled());
    EXPECT_FALSE(item(frame->oGetMenu(), "mnItemDeleteTransparentConstruction")->isEnabled());
    EXPECT_FALSE(item(frame->oGetMenu(), "mnItemEditTransparentConstruction")->isEnabled());
    auto *adapter = qobject_cast<TBAUsedTransparentConstructions *>(transparents()->oGetAdapter());
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->strGetGUIName(), "FrameUsedTransparentConstructions");

    // Shown again with the building, the same collection fills the page again.
    addTransparent(QStringLiteral("Wärmeschutzglas"), 1.1);
    zone(0, 0)->pShow();
    show();
    ASSERT_NE(transparentPage(), nullptr);
    EXPECT_EQ(column(transparentPage()->oGetGrid(), 1), QStringList{"Wärmeschutzglas"});
}

TEST_F(BuildingUsedLists, TransparentConstructionsAreAddedEditedAndDeletedAsTheirUseAllows)
{
    show();
    TFrameUsedTransparentConstructions *frame = transparentPage();
    ASSERT_NE(frame, nullptr);
    QTableWidget *table = frame->oGetGrid();
    shelf.editTransparent = [](TKXBusinessObject *object) { object->SetaName(QStringLiteral("Dreifachglas")); };
    frame->findChild<QToolButton *>("AdvToolBarButton_Add")->click();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 1)->text(), "Dreifachglas");
    EXPECT_TRUE(frame->oGetDeleteButton()->isEnabled());
    EXPECT_TRUE(item(frame->oGetMenu(), "mnItemEditTransparentConstruction")->isEnabled());

    TKXBPTransparentConstruction *used = addTransparent(QStringLiteral("Wärmeschutzglas"), 1.3);
    window()->SetaBPTransparentConstructionGUID(used->GetaGUID());
    frame->pPrepare();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(column(table, 4), (QStringList{"0,00", "6,50"}));
    EXPECT_EQ(table->item(1, 2)->text(), "1,30");

    // A double-click edit keeps the row.
    shelf.editTransparent = [](TKXBusinessObject *object) { object->SetaName(QStringLiteral("Dreifachglas neu")); };
    select(table, 0);
    emit table->cellDoubleClicked(0, 1);
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_EQ(table->item(0, 1)->text(), "Dreifachglas neu");

    // The used one asks, and stays on No.
    select(table, 1);
    dialogs.answer(KXModalResult::No);
    frame->oGetDeleteButton()->click();
    ASSERT_EQ(dialogs.count(DialogKind::Question), 1);
    EXPECT_EQ(dialogs.last().title, "Halvek18599");
    EXPECT_EQ(dialogs.last().content, kUsedQuestion);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(window()->GetaBPTransparentConstructionGUID(), used->GetaGUID());

    // The unused one goes without a question.
    select(table, 0);
    frame->oGetDeleteButton()->click();
    EXPECT_EQ(dialogs.count(DialogKind::Question), 1);
    EXPECT_EQ(column(table, 1), QStringList{"Wärmeschutzglas"});

    // The last row goes on Yes; delete is disabled then.
    dialogs.answer(KXModalResult::Yes);
    item(frame->oGetMenu(), "mnItemDeleteTransparentConstruction")->trigger();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(frame->oGetDeleteButton()->isEnabled());
    EXPECT_TRUE(window()->GetaBPTransparentConstructionGUID().isEmpty());
}

TEST_F(BuildingUsedLists, TheProjectConstructionsWindowOpensModallyWithItsEmptyGrid)
{
    QStringList seen;
    const auto before = TKXBAFormObject::installModalRunner([&](PageView *form) {
        auto *window = dynamic_cast<TFormProje11Constructions *>(form);
        if (!window)
            return int(KXModalResult::Cancel);
        seen << window->windowTitle();
        auto *pager = window->findChild<QTabWidget *>("AdvOfficePager1");
        seen << (pager ? pager->tabText(0) : QString());
        seen << QString::number(window->oGetGrid()->rowCount());
        for (int c = 0; c < window->oGetGrid()->columnCount(); ++c)
            seen << window->oGetGrid()->horizontalHeaderItem(c)->text();
        return int(KXModalResult::Cancel);
    });
    constructions()->pShow();
    TKXBAFormObject::installModalRunner(before);
    EXPECT_EQ(seen, (QStringList{"Konstruktionen", "DIN-Bauteile", "0", "", "Bereich", "Schicht", "Dicke", "U-Wert"}));
    auto *adapter = qobject_cast<TBAProje11Constructions *>(constructions()->oGetAdapter());
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->strGetGUIName(), "FormProje11Constructions");

    // In English the window and its tab are captioned in English.
    german.language->SetiLanguage(1);
    TFormProje11Constructions *window = adapter->oGetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Constructions");
    EXPECT_EQ(window->findChild<QTabWidget *>("AdvOfficePager1")->tabText(0), "DIN elements");
}
