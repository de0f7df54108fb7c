// The main window's certificate commands on the program's own objects: "EnEV" shows the certificate
// dialog; the dena exports go to the report factory only when the calculation and the print module are in
// order, and the consumption certificate follows the project's kind.
#include "InstalledProgram.h"
#include "DesktopServices.h"
#include "DenaWindows.h"
#include "IniFile.h"
#include "NameValueList.h"
#include "ProgramObjects.h"
#include "ReportKinds.h"
#include "TFormEnEVAusweis.h"
#include "TQDBuilding.h"
#include "TQDEnEVAusweis.h"
#include "TQDZone.h"
#include "TQDZones.h"

#include <QMenu>
#include <QToolButton>
#include <QUrl>

namespace {

const QString kSaved = QString::fromUtf8("Die Datei für das Druckprogramm der dena wurde gespeichert.");
const QString kCalculationFailed = QString::fromUtf8("Die Berechnung konnte nicht Fehlerfrei durchgeführt werden.");

class CertificateCommands : public InstalledProgram
{
protected:
    static void SetUpTestSuite()
    {
        InstalledProgram::SetUpTestSuite();
        registerDenaWindowAdapters(PageAdapterRegistry::program());
    }
    void TearDown() override
    {
        TKXBAFormObject::installModalRunner({});
        InstalledProgram::TearDown();
    }
    // The program's hooks with the report factory's dena exports recorded.
    void open(int projectKind)
    {
        MainWindowHooks hooks = makeProgramHooks();
        hooks.denaExport = [this](TQDObjectFactory *, DenaExport kind, bool residential) {
            exports.append(QStringLiteral("%1 %2").arg(int(kind)).arg(residential));
            return DenaExportResult{m_folders.dena + "epass_new.depa", desktopOpens};
        };
        hooks.reportCommand = [this](ReportId report, TQDProjectContainer *) { reports.append(ReportKinds::of(report).caption); };
        ASSERT_TRUE(createWindow(std::move(hooks)));
        m_window->pOpenProject(QString(), projectKind, nullptr, 2, 1);
        ASSERT_NE(project(), nullptr);
    }
    void nameModule(const QString &file)
    {
        IniFile ini(m_folders.mainSettingsFile());
        ini.pWriteString("DENA", "Druckmodul", file);
        ASSERT_TRUE(ini.bUpdateFile());
    }
    // A rule of the input check that the current building breaks: its calculation fails.
    void breakCalculation()
    {
        NameValueList rule;
        rule.appendNameValue("aClassName", "tqdbuilding");
        rule.appendNameValue("aAttribut", "aName");
        rule.appendNameValue("aCondition", "<>");
        rule.appendNameValue("aValue", project()->oGetCurrentBuilding()->GetaName());
        rule.appendNameValue("aRefAttribut", "");
        rule.appendNameValue("aMessage", "[ObjectName]");
        project()->consistency().pSetConsistencyRules({rule});
        project()->oGetCurrentBuilding()->SetbCalculate(true);
    }
    // A zone without a net floor area cannot be balanced: the new project's zone gets a size.
    void giveZonesASize()
    {
        auto *zones = project()->oGetCurrentBuilding()->oGetChildOfClass<TQDZones>(true);
        ASSERT_NE(zones, nullptr);
        for (TQDZone *zone : zones->zones()) {
            zone->SetnA_NGF(TKXCurrency(100.0));
            zone->SetnV(TKXCurrency(300.0));
        }
    }
    QStringList instructions() const
    {
        QStringList list;
        for (const DialogRequest &request : m_dialogs.shown())
            list << request.instruction;
        return list;
    }

    QStringList exports;
    bool desktopOpens = false;
    QStringList reports;
};

} // namespace

TEST_F(CertificateCommands, EnEVShowsTheProjectsCertificateInItsDialog)
{
    open(4);
    int shown = 0;
    TKXBAFormObject::installModalRunner([&](PageView *view) {
        auto *dialog = dynamic_cast<TFormEnEVAusweis *>(view);
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            ++shown;
            EXPECT_EQ(dialog->oGetBusinessObject(), project()->oGetCertificateData());
        }
        return int(KXModalResult::Cancel);
    });
    ASSERT_NE(qobject_cast<TQDEnEVAusweis *>(project()->oGetCertificateData()), nullptr);
    command("mnItemEnEV")->trigger();
    EXPECT_EQ(shown, 1);
}

// A failed calculation stops the export with its message; a calculation that runs exports, and without a
// print module the file's full path is shown.
TEST_F(CertificateCommands, TheDemandExportNeedsACalculationAndShowsTheFileWithoutAModule)
{
    open(4);
    breakCalculation();
    command("acPassDena")->trigger();
    EXPECT_EQ(instructions(), QStringList{kCalculationFailed});
    EXPECT_TRUE(exports.isEmpty());

    project()->consistency().pSetConsistencyRules({});
    giveZonesASize();
    command("acPassDena")->trigger();
    EXPECT_EQ(exports, QStringList{"0 0"});
    ASSERT_EQ(instructions(), (QStringList{kCalculationFailed, kSaved}));
    EXPECT_TRUE(m_dialogs.last().content.startsWith(QDir::toNativeSeparators(m_folders.dena + "epass_new.depa")));

    // A module named in the settings counts, also when its file is gone: the desktop opens the file and
    // nothing more is said.
    nameModule(path("gone/Druckmodul.exe"));
    desktopOpens = true;
    command("acPassDena")->trigger();
    EXPECT_EQ(m_dialogs.shown().size(), 2);
    EXPECT_EQ(exports.size(), 2);
}

// A dwelling's demand certificate is printed by the program once its variant is calculated; a
// non-residential project's is the print module's alone.
TEST_F(CertificateCommands, TheDemandCommandPrintsADwellingsCertificate)
{
    for (int kind : {1, 4}) {
        SCOPED_TRACE(kind);
        open(kind);
        nameModule("Druckmodul.exe");
        desktopOpens = true;
        project()->consistency().pSetConsistencyRules({});
        giveZonesASize();
        reports.clear();
        exports.clear();
        const qsizetype dialogsBefore = m_dialogs.shown().size();
        command("acPassDena")->trigger();
        EXPECT_EQ(m_dialogs.shown().size(), dialogsBefore) << instructions().join(" / ").toStdString();
        EXPECT_EQ(reports, kind == 1 ? QStringList{"Bedarfsausweis (dena)"} : QStringList());
        EXPECT_EQ(exports, QStringList{kind == 1 ? "0 1" : "0 0"});
        m_dialogs.answer(KXModalResult::No);
        m_window->close();
        m_window.reset();
    }
}

TEST_F(CertificateCommands, TheConsumptionExportFollowsTheProjectKind)
{
    const struct
    {
        int kind;
        QString expected;   // empty: nothing exported
    } cases[] = {{4, "1 0"}, {5, "1 0"}, {3, ""}, {1, "2 1"}};
    desktopOpens = true;
    for (const auto &c : cases) {
        open(c.kind);
        nameModule("Druckmodul.exe");
        for (const char *item : {"mnItemDenaConsumption", "mnItemDenaConsumptionCertificate"}) {
            exports.clear();
            command(QLatin1String(item))->trigger();
            EXPECT_EQ(exports.join(','), c.expected) << c.kind << " " << item;
        }
        EXPECT_TRUE(m_dialogs.shown().isEmpty()) << c.kind;
        m_dialogs.answer(KXModalResult::No);
        m_window->close();
        m_window.reset();
    }
}

TEST_F(CertificateCommands, TheReportMenuOffersTheConsumptionCertificateOnce)
{
    open(4);
    auto *button = m_window->findChild<QToolButton *>("AdvToolBarButton_Reports");
    ASSERT_NE(button, nullptr);
    int items = 0;
    for (QAction *item : button->menu()->actions())
        items += item->text() == "Verbrauchsausweis (dena)";
    EXPECT_EQ(items, 1);
}

TEST_F(CertificateCommands, WithoutTheModuleTheConsumptionFileIsSavedAndItsPathShown)
{
    open(4);
    command("mnItemDenaConsumption")->trigger();
    EXPECT_EQ(exports, QStringList{"1 0"});
    EXPECT_EQ(instructions(), QStringList{kSaved});
}

// The program's own export: the shipped mapping file beside the program folder, the data file in the DENA
// folder, opened through the desktop.
TEST_F(CertificateCommands, TheDemandCommandWritesTheDataFileFromTheShippedMapping)
{
    const QString originals = QDir::cleanPath(m_folders.program + "/../originals");
    QDir().mkpath(originals);
    ASSERT_TRUE(QFile::copy(QStringLiteral(KX_SOURCE_DATA_DIR "/reports/originals/bedarf_nwg.dena"),
                            originals + "/bedarf_nwg.dena"));
    QStringList opened;
    const DesktopServices::Opener previous = DesktopServices::installOpener([&opened](const QString &target) {
        opened.append(target);
        return true;
    });
    ASSERT_TRUE(createWindow(makeProgramHooks()));
    m_window->pOpenProject(QString(), 4, nullptr, 2, 1);
    ASSERT_NE(project(), nullptr);
    // The new project's empty building breaks the stored input rules; without them and with a zone size
    // it calculates.
    project()->consistency().pSetConsistencyRules({});
    giveZonesASize();
    nameModule("Druckmodul.exe");
    command("acPassDena")->trigger();
    DesktopServices::installOpener(previous);
    EXPECT_TRUE(m_dialogs.shown().isEmpty()) << instructions().join(" / ").toStdString();
    const QString written = m_folders.dena + "epass_new.depa";
    ASSERT_TRUE(QFile::exists(written));
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(written).toString()});
    EXPECT_EQ(IniFile(written, IniFile::Format::Windows1252).strReadString("Evaluierung", "Typ_Applikation"), "NWG-Druck");
}
