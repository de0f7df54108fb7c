// The main window's project commands on the program's own objects (language database, master database,
// kernel): the catalogue items through a recording catalogue factory, the energy sources, the support and
// editor items, the geometry-assistant bar with an assistant project stand-in, and the zone table written by
// Ctrl+M and read back.
#include "NullCatalogueFactory.h"
#include "InstalledProgram.h"
#include "AssistantProject.h"
#include "ClassIdentity.h"
#include "ClassRegistry.h"
#include "KernelCounterpart.h"
#include "ModelClasses.h"
#include "PageAdapterRegistry.h"
#include "PageView.h"
#include "ProgramObjects.h"
#include "ProjectPages.h"
#include "ScriptedDialogs.h"
#include "TBAEasyView.h"
#include "TFormmZuzAre.h"
#include "InfoTextView.h"
#include "TFrameQDInfobox.h"
#include "TQDBuilding.h"
#include "TQDObjectFactory.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TKXEnergySources.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>
#include <stdexcept>

namespace {

// The modelling assistant's project as the assistant library makes it below each variant.
class TVLProjectWizard : public TQDObject, public AssistantProject
{
    Q_OBJECT
public:
    // Q_INVOKABLE puts the constructor into the meta-object, so an instance can be made from the
    // class description alone. No test here constructs one; it is found among the variant's
    // children.
    Q_INVOKABLE explicit TVLProjectWizard(QObject *owner = nullptr) : TQDObject(owner) {}
    bool bIsLocked() const override { return locked; }
    void SetbLocked(bool flag) override { locked = flag; }
    bool bIsModified() const override { return modified; }
    // Only counts the call and leaves modified as it is, so a test that wants a project without
    // changes has to clear the flag itself.
    void pTransferToModel() override { ++transfers; }

    bool locked = false;
    bool modified = true;
    int transfers = 0;
};

// Records what the main window asks of a catalogue factory, and when it is freed.
class RecordingCatalogues : public NullCatalogueFactory
{
public:
    // The log is held by reference and must outlive the factory. The raise flag is copied, so
    // changing it later affects only the next factory made.
    RecordingCatalogues(QStringList &log, bool raise) : m_log(log), m_raise(raise) {}
    ~RecordingCatalogues() override { m_log.append("freed"); }


    // Logged directly instead of through call(), so setting the style never raises, even in the
    // raising round.
    void pSetStyle(int style) override { m_log.append(QStringLiteral("style %1").arg(style)); }
    void pShowMaterials() override { call("materials"); }
    void pShowConstructions(TQDBuildingContainer *building) override
    {
        call(building ? "constructions of a building" : "constructions");
    }
    void pShowWindows() override { call("windows"); }
    void pShowSunProtections() override { call("sun protections"); }
    TKXBusinessObject *oSelectRenewal() override
    {
        call("renewals");
        return nullptr;
    }
    void pShowContacts(TKXDBObject *target) override { call(target ? "contacts for a target" : "contacts"); }

private:
    // Logs first and raises afterwards, so the log reads the same whether or not the window fails.
    // That lets one expected list serve both rounds.
    void call(const char *what)
    {
        m_log.append(QLatin1String(what));
        if (m_raise)
            throw std::runtime_error("Katalog nicht lesbar");
    }
    QStringList &m_log;
    bool m_raise;
};

// A zone's kernel counterpart with fixed year values.
struct ZoneValues : KernelCounterpart, ZoneKernelReadOuts
{
    // Order of the values: final, net, primary energy. In the initialisers the name outside the
    // brackets is the member, the one inside the parameter.
    ZoneValues(double a, double b, double c) : a(a), b(b), c(c) {}
    void pTransferData() override {}
    void pRemoveFromKernel() override {}
    bool bCanCalculate() override { return true; }
    void pReadResults() override {}
    TKXCurrency nGetFinalEnergy() const override { return TKXCurrency(a); }
    TKXCurrency nGetNetEnergy() const override { return TKXCurrency(b); }
    TKXCurrency nGetPrimaryEnergy() const override { return TKXCurrency(c); }
    void pGetPairValues(const TQDObject *, TKXCurrency &, TKXCurrency &, qint32 &, qint32 &) const override {}
    double a, b, c;
};

// The assistant's page: prepared and shown in the window the command makes, which it then closes.
class AssistantPage : public QWidget, public PageView
{
public:
    // The holder becomes the Qt parent and so deletes the page along with itself. The log belongs
    // to the test and must outlive the page.
    AssistantPage(QWidget *holder, QStringList &log) : QWidget(holder), m_log(log) {}
    QObject *pageObject() override { return this; }
    void pPrepare() override
    {
        m_log.append("prepared");
        // A zero timer fires only when an event loop next runs, which is the dialog's own modal
        // loop. Rejecting right here would come before that loop starts and could not end it. With
        // the window as context object, the call is dropped if the window is deleted first.
        QTimer::singleShot(0, window(), [holder = window()] {
            if (auto *dialog = qobject_cast<QDialog *>(holder))
                dialog->reject();
        });
    }
    void pSetVisible(bool visible) override
    {
        m_log.append(visible ? "shown" : "hidden");
        setVisible(visible);
    }

private:
    QStringList &m_log;
};

// An installed program in a temporary home with a new project open; every dialog scripted.
class ProjectCommands : public InstalledProgram
{
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the base's function of the same name, so the base
        // registrations have to be called explicitly.
        InstalledProgram::SetUpTestSuite();
        // The registry is shared by the whole process and may already hold the class from an
        // earlier suite set-up, hence the check before adding.
        if (!ClassRegistry::instance().contains(QStringLiteral("TVLProjectWizard")))
            ClassRegistry::instance().add<TVLProjectWizard>();
    }

    void TearDown() override
    {
        InstalledProgram::TearDown();
        // The registration is static and outlives the window. The registered function refers to
        // local variables of its test, so it must not remain for the next one.
        TFormmZuzAre::pRegisterAssistantPage({});
    }

    // The program's hooks, with the catalogue factory recorded.
    TFormmZuzAre *window()
    {
        // Made on first use; later calls return the same window, so hooks are set up once per
        // test.
        if (!m_window) {
            MainWindowHooks hooks = makeProgramHooks();
            // The program's own hook is copied into the lambda before the member is overwritten.
            // It runs first, so the replacement of makeCatalogueFactory is the last word and all
            // its other services stay real.
            hooks.projectServices = [this, program = hooks.projectServices](ProjectContextOptions &options) {
                program(options);
                options.makeCatalogueFactory = [this](TQDObjectFactory *) -> std::unique_ptr<CatalogueFactory> {
                    m_catalogues.append("made");
                    // The raise flag is read each time a factory is made, so a test can switch it
                    // between two commands without a new window.
                    return std::make_unique<RecordingCatalogues>(m_catalogues, m_cataloguesRaise);
                };
            };
            // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in
            // a function that returns a pointer.
            EXPECT_TRUE(createWindow(std::move(hooks)));
        }
        return m_window.get();
    }

    // A new non-residential multi-zone project; entered with the assistant when asked.
    TQDObjectFactory *openProject(bool withAssistant = false)
    {
        window()->pOpenProject(QString(), 4, nullptr, 2, withAssistant ? 2 : 1);
        EXPECT_NE(window()->oGetObjectFactory(), nullptr);
        EXPECT_NE(currentVariant(), nullptr);
        return window()->oGetObjectFactory();
    }

    // Call only after openProject(): the window and its object factory are used without a null
    // check.
    TQDVariant *currentVariant() const
    {
        TQDVariants *variants = m_window->oGetObjectFactory()->variants().oGetVariantsObject();
        return variants ? variants->oGetCurrentVariant() : nullptr;
    }

    QAction *item(const char *name)
    {
        QAction *action = window()->command(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // Written to by factories and hooks of the window, which the base class owns. The base
    // TearDown() frees the window while this list still exists.
    QStringList m_catalogues;
    bool m_cataloguesRaise = false;
};

TEST_F(ProjectCommands, EachCatalogueMakesOneFactoryInTheStyleCallsItsWindowAndFreesIt)
{
    openProject();
    // Set once, after the project is open. Each factory is made later, by its command, and has to
    // receive this value before its window is called.
    window()->pSetStyle(3);
    struct Case
    {
        const char *item;
        const char *call;
    };
    const Case cases[] = {
        {"mnItemMaterials", "materials"},
        {"mnItemConstructions", "constructions of a building"},
        {"mnItemWindows", "windows"},
        {"mnItemSunProtections", "sun protections"},
        {"mnItemRenewals", "renewals"},
        {"mnItemContacts", "contacts"},
    };
    for (bool raise : {false, true}) {
        m_cataloguesRaise = raise;
        for (const Case &c : cases) {
            m_catalogues.clear();
            // Error dialogs add up over the whole test, so each case compares with the count just
            // before its own command.
            const qsizetype before = m_dialogs.count(DialogKind::Error);
            item(c.item)->trigger();
            // The closing "freed" is expected in the raising round too, which shows that the
            // factory is released when its window throws.
            EXPECT_EQ(m_catalogues, (QStringList{"made", "style 3", c.call, "freed"})) << c.item << raise;
            // A window that raises is reported, not passed on into the event loop.
            EXPECT_EQ(m_dialogs.count(DialogKind::Error), before + (raise ? 1 : 0)) << c.item;
            if (raise)
                EXPECT_EQ(m_dialogs.last().content, "Katalog nicht lesbar");
        }
    }
}

TEST_F(ProjectCommands, EnergySourcesOfABuildingWithoutTheirListDoNothing)
{
    openProject();
    TQDBuilding *building = window()->oGetObjectFactory()->oGetCurrentBuilding();
    ASSERT_NE(building, nullptr);
    // A copy of the list, because pRemoveChild() changes the building's children while the loop
    // runs.
    const QList<TKXDBObject *> children = building->children();
    for (TKXDBObject *child : children)
        if (bIsExactlyA<TKXEnergySources>(child))
            building->pRemoveChild(child);
    for (const char *name : {"mnItemEnergySources", "mnItemDatabaseEnergySources"})
        item(name)->trigger();
    EXPECT_TRUE(m_dialogs.shown().isEmpty());
}

TEST_F(ProjectCommands, SperrenTogglesTheAssistantLockAndRefreshesTheVariantsButtons)
{
    openProject(true);
    // isHidden() looks at the widget's own state, so the check holds even if the main window is
    // not on screen.
    ASSERT_FALSE(window()->findChild<QToolBar *>("AdvToolBar_Geometrieassistent")->parentWidget()->isHidden());
    TVLProjectWizard *wizard = nullptr;
    for (TKXDBObject *child : currentVariant()->children())
        if (auto *found = qobject_cast<TVLProjectWizard *>(child))
            wizard = found;
    ASSERT_NE(wizard, nullptr);
    QAction *lock = item("AdvToolBarButton_GeoLock");
    QAction *transfer = item("AdvToolBarButton_GeoTransfer");
    QAction *mode = item("AdvToolBarButton_Mode");

    // Locks first and unlocks second. The order matters, since the transfer below needs an enabled
    // action: a disabled one ignores trigger().
    for (bool locked : {true, false}) {
        // The mode button is set again from the variant only when the variant's refresh runs.
        mode->setText("ungesetzt");
        lock->trigger();
        EXPECT_EQ(wizard->locked, locked);
        EXPECT_EQ(lock->isChecked(), locked);
        EXPECT_EQ(transfer->isEnabled(), !locked);
        EXPECT_NE(mode->text(), "ungesetzt");
    }
    transfer->trigger();
    EXPECT_EQ(wizard->transfers, 1);
    // With no changes left to report, the next transfer is expected to end with its button
    // disabled.
    wizard->modified = false;
    transfer->trigger();
    EXPECT_FALSE(transfer->isEnabled());
}

TEST_F(ProjectCommands, ZoneTableWritesBothBlocksAndLeavesFieldsEmptyWhereTheDivisorIsZero)
{
    // The key works in the shown, active window with a project open.
    window()->show();
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    openProject();
    TQDZones *zones = window()->oGetObjectFactory()->oGetCurrentBuilding()->oGetZones();
    ASSERT_NE(zones, nullptr);
    // Removes the zones already present, so the file holds just the two added below. Index 0 is
    // used each time because the rest move up.
    while (zones->bHasChildren())
        zones->pRemoveChild(zones->oGetChild(0));
    // The store's final energy of 0 is the zero divisor in the first block; its floor area of 0,
    // set below, is the one in the second. Both objects are locals that the zones merely point to.
    ZoneValues office(200.0, 12.5, 400.0), store(0.0, 10.0, 5.0);
    TQDZone *first = zones->AddNewZone();
    first->SetaName("Büro");
    first->SetnA_NGF(TKXCurrency(100.0));
    first->pSetKernelObject(&office);
    TQDZone *second = zones->AddNewZone();
    second->SetaName("Lager");
    second->SetnA_NGF(TKXCurrency(0.0));
    second->pSetKernelObject(&store);

    const QString file = m_dir.filePath("zonen.txt");

    // Cancelled: nothing is written.
    m_dialogs.answerFile(QString());
    QTest::keyClick(window(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(m_dialogs.fileDialogs().size(), 1);
    EXPECT_EQ(m_dialogs.fileDialogs().last().filter, "Textdatei|*.txt");
    EXPECT_EQ(m_dialogs.fileDialogs().last().mode, FileDialogRequest::Mode::Save);
    EXPECT_FALSE(QFile::exists(file));

    m_dialogs.answerFile(file);
    QTest::keyClick(window(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(m_dialogs.fileDialogs().size(), 2);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Columns are name, final, net, primary, net as a percentage of final, primary as a percentage
    // of net. Büro: 12.5 / 200 gives 6.25 and 400 / 12.5 gives 3200. Lager: 10 / 0 stays empty, 5
    // / 10 gives 50. The second block divides the energies by the area, so Büro's 200 / 100 gives
    // 2, while Lager with area 0 has five empty fields.
    EXPECT_EQ(QString::fromUtf8(written.readAll()),
              "Büro;200;12,5;400;6,25;3200\n"
              "Lager;0;10;5;;50\n"
              "\n"
              "Büro;2;0,125;4;6,25;3200\n"
              "Lager;;;;;\n");
    EXPECT_TRUE(m_dialogs.shown().isEmpty());
    // Detached before the two locals go out of scope, because the project lives on until
    // TearDown().
    first->pSetKernelObject(nullptr);
    second->pSetKernelObject(nullptr);
}

TEST_F(ProjectCommands, ProjectVersionShowsTheStampedBuildVersion)
{
    TQDObjectFactory *project = openProject();
    const QString stamped = project->oGetProjectGeneral()->property("aBuildVersion").toString();
    EXPECT_EQ(stamped, TFormmZuzAre::GetProgramVersion());
    // Without this, two empty strings would also pass the comparison above.
    EXPECT_FALSE(stamped.isEmpty());
    item("mnItemProjectVersion")->trigger();
    ASSERT_EQ(m_dialogs.shown().size(), 1);
    EXPECT_EQ(m_dialogs.last().title, "Projektversion");
    EXPECT_EQ(m_dialogs.last().instruction,
              "Die Projektdatei wurde zuletzt mit dieser Programmversion bearbeitet: " + stamped);
}

TEST_F(ProjectCommands, InfoboxEditableSwitchesTheInfoBoxOfTheProject)
{
    TQDObjectFactory *project = openProject();
    auto *box = qobject_cast<TBAFrameInfobox *>(project->oGetAdapter(&TBAFrameInfobox::staticMetaObject));
    ASSERT_NE(box, nullptr);
    // The box's page in the right dock.
    ASSERT_NE(box->oCreateFrame(box->oGetPageClass()), nullptr);
    EXPECT_FALSE(box->bEditable());
    item("mnItemInfoboxEditable")->trigger();
    EXPECT_TRUE(box->bEditable());
    // The switch has to reach the view on the page as well as the flag of the box.
    EXPECT_TRUE(box->oGetInfoboxPage()->oGetView()->bEditable());
}

TEST_F(ProjectCommands, LumoraAssistentIsOfferedOnceRegisteredAndShowsItsPageModally)
{
    TQDObjectFactory *project = openProject();
    QAction *assistant = item("mnItemLumoraAssistent");
    // Emitted by hand because the menu is never opened here; the command's enabled state is
    // checked after this signal, before and after registering.
    emit window()->findChild<QMenu *>("mnGeneral")->aboutToShow();
    EXPECT_FALSE(assistant->isEnabled());

    QStringList log;
    // Turns null by itself when the page is deleted, which is how the last check can see it.
    QPointer<AssistantPage> page;
    TQDObjectFactory *given = nullptr;
    TFormmZuzAre::pRegisterAssistantPage([&](QWidget *holder, TQDObjectFactory *context) -> PageView * {
        given = context;
        page = new AssistantPage(holder, log);
        EXPECT_TRUE(qobject_cast<QDialog *>(holder));
        return page.data();
    });
    emit window()->findChild<QMenu *>("mnGeneral")->aboutToShow();
    EXPECT_TRUE(assistant->isEnabled());
    // Returns only after the modal window has closed, which the page's timer brings about, so the
    // results can be checked straight away.
    assistant->trigger();
    EXPECT_EQ(given, project);
    EXPECT_EQ(log, (QStringList{"prepared", "shown"}));
    EXPECT_TRUE(page.isNull());   // freed with its window
}

} // namespace

#include "MainWindowProjectCommandsTest.moc"
