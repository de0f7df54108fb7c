// Older project documents opened headless through the real context: the upgrade steps each stored build
// runs, what they change in the document, and that the stamped project is not upgraded again.

#include "ProgramLanguage.h"
#include "ProjectTreeFixture.h"
#include "ScriptedDialogs.h"
#include "TQDEventhandling.h"
#include "TQDProjectGeneral.h"
#include "TQDTransferProject.h"
#include "TQDVariant.h"
#include "TQDVariants.h"

using treetest::Project;

namespace {

const QString kProgramVersion = QStringLiteral("1.0.0.216");
// These are comma-separated node paths into the project document, each built on the one before.
// The order of definition matters, because the later constants are concatenated from kBuilding
// when the program starts.
const QString kBuilding = QStringLiteral("Variants,Variant1,Building");
const QString kElements = kBuilding + QStringLiteral(",Database,ConstructionElements");
const QString kZone = kBuilding + QStringLiteral(",Zones,Zone1");
const QString kCircuit = kBuilding + QStringLiteral(",Technics,Circuits,Heating,Circuit1");
const QString kGenerators = kBuilding + QStringLiteral(",Technics,GenerationUnits,Heating,Unit1,Generators");
const QString kCatalogue = kBuilding + QStringLiteral(",Database,TransparentConstructions");

// The stored document is one template with the marker @BUILD@ where the version belongs. Every
// case gets the same values under another version, so a difference between two results comes from
// the steps that ran, not from the data. A change to the template file therefore touches the
// expectations of many tests at once.
QByteArray oldProject(const QString &version)
{
    QByteArray bytes = treetest::readFile(QStringLiteral(KX_TEST_DATA_DIR "/model/upgrade/old-project.xml"));
    bytes.replace("@BUILD@", version.toUtf8());
    return bytes;
}

// Steps that run for a stored build of 0 or 120, in running order. Steps 0 and 11 are missing on
// purpose: 0 runs for a project without build version, 11 for builds 175 and 176 in the table
// below.
const QList<int> kEveryGatedStep = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

} // namespace

// The language and the scripted dialogs are members, so they exist before a test body opens a
// project and outlive the projects it holds as locals. The dialogs collect over the whole test,
// including a second opening of the same project.
class ProjectUpgrade : public ProjectTreeTest
{
protected:
    ProgramLanguage texts;
    ScriptedDialogs dialogs;

    // Setting programVersion is what switches the upgrade on; a Project built without these
    // options runs no step and keeps its stored version.
    ProjectContextOptions options() const
    {
        ProjectContextOptions o;
        o.programVersion = kProgramVersion;
        o.language = texts.language;
        return o;
    }
    // Opens the document and saves it, so every value the steps wrote is in the document.
    std::unique_ptr<Project> open(const QByteArray &bytes)
    {
        auto project = std::make_unique<Project>(bytes, options());
        project->save();
        return project;
    }
    // Reads from the document, not from the objects, so a change made in an object shows up after
    // a save. A path whose entry is gone reads as an empty string, which the tests use to prove a
    // removal.
    static QString value(Project &project, const QString &path)
    {
        return project.document()->strReadValue(path);
    }
    static QString element(Project &project, int number, const char *name)
    {
        return value(project, kElements + QStringLiteral(",Element%1,").arg(number) + QLatin1String(name));
    }
    // Windows and doors are nested in the Elements node of their host wall, here always Element3.
    // Number 20 thus reads ...,ConstructionElements,Element3,Elements,Element20,<name>.
    static QString window(Project &project, int number, const char *name)
    {
        return value(project, kElements + QStringLiteral(",Element3,Elements,Element%1,").arg(number) + QLatin1String(name));
    }
};

// ---- which steps run -------------------------------------------------------------------------------------

struct StepCase
{
    // The stored version text, and the steps expected for it in running order.
    const char *version;
    QList<int> steps;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the version as the
// parameter of a failing case, instead of the bytes of the struct.
void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << '"' << c.version << '"';
}

// The fixture already derives from the GoogleTest base through ProjectUpgrade, so the parameter
// comes in through WithParamInterface; TestWithParam would bring that base in a second time.
class UpgradeSteps : public ProjectUpgrade, public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(UpgradeSteps, RunInTheirOrderForTheStoredBuildAndStampTheRunningVersion)
{
    auto project = open(oldProject(QString::fromUtf8(GetParam().version)));
    // The list comparison checks order as well as content, so a step that runs too early fails
    // just like a missing one.
    EXPECT_EQ(project->context()->upgradeSteps(), GetParam().steps);
    EXPECT_EQ(value(*project, "Administration,ProjectDataName,aBuildVersion"), kProgramVersion);

    // The stamped project opens again without any step.
    Project reopened(project->save(), options());
    // An empty list here shows that the stamp alone stops a second run, which matters because
    // steps such as the renumbering or the percent conversion would change their own results
    // again.
    EXPECT_TRUE(reopened.context()->upgradeSteps().isEmpty());
}

// The rows sit on both sides of the points where steps drop out. Build 203 still runs 18 and 19
// while 204 starts at 20, and 215 runs 22 while 216 runs nothing. Step 11 breaks the pattern: it
// appears for 175 and 176, but neither for the older 143 nor for 177. Build 300, newer than the
// program's 216, runs nothing and is still stamped with the program's version.
INSTANTIATE_TEST_SUITE_P(
    StoredBuilds, UpgradeSteps,
    ::testing::Values(StepCase{"", QList<int>{0} + kEveryGatedStep}, StepCase{"1.2.3", kEveryGatedStep},
                      StepCase{"2.2.0.120", kEveryGatedStep},
                      StepCase{"2.2.0.143", {8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
                      StepCase{"2.2.0.175", {11, 15, 16, 17, 18, 19, 20, 21, 22}},
                      StepCase{"2.2.0.176", {11, 15, 16, 17, 18, 19, 20, 21, 22}},
                      StepCase{"2.2.0.177", {15, 16, 17, 18, 19, 20, 21, 22}},
                      StepCase{"2.2.0.203", {18, 19, 20, 21, 22}}, StepCase{"2.2.0.204", {20, 21, 22}},
                      StepCase{"2.2.0.215", {22}}, StepCase{"2.2.0.216", {}}, StepCase{"2.2.0.300", {}}));

// ---- what the steps change -------------------------------------------------------------------------------

TEST_F(ProjectUpgrade, AProjectWithoutBuildVersionTurnsItsCombinedGeneratorsIntoTheirLaterTypes)
{
    // The stored types are 0 for Generator1 and 13 for Generator2, as the second half of the test
    // shows. Their conversion belongs to step 0, which the table lists for a missing version
    // alone.
    auto project = open(oldProject(QString()));
    EXPECT_EQ(value(*project, kGenerators + ",Generator1,eGenerationType"), "boilercombined");   // 12
    EXPECT_EQ(value(*project, kGenerators + ",Generator2,eGenerationType"), "solarcombined");   // 7

    // Build 0 from a text without four parts runs the gated steps but not this one: the stored types stay.
    auto numbered = open(oldProject(QStringLiteral("1.2.3")));
    EXPECT_EQ(value(*numbered, kGenerators + ",Generator1,eGenerationType"), "0");
    EXPECT_EQ(value(*numbered, kGenerators + ",Generator2,eGenerationType"), "13");
}

TEST_F(ProjectUpgrade, Build120RenumbersOrientationsFixesInnerPositionsAndTurnsSharesIntoPercent)
{
    auto project = open(oldProject(QStringLiteral("2.2.0.120")));
    // The walls of the document face the old compass positions 1 to 8.
    // Ordinals 8, 7, 4, 2, 1, 3, 5, 6.
    const QStringList ordinals = {"onorth", "onortheast", "oeast", "osoutheast", "osouth", "osouthwest", "owest", "onorthwest"};
    // Positions count from 1 and the list from 0, hence the minus one. Position 3, for example,
    // becomes oeast, whose new ordinal is 4; ordinal 3 now means osouthwest.
    for (int position = 1; position <= 8; ++position)
        EXPECT_EQ(element(*project, position, "eOrientation"), ordinals.at(position - 1)) << "position " << position;
    // An inner wall stands upright facing the first direction; a ceiling lies flat without orientation.
    EXPECT_EQ(element(*project, 10, "eInclines"), "vertical");
    EXPECT_EQ(element(*project, 10, "eOrientation"), "osouth");
    EXPECT_EQ(element(*project, 11, "eInclines"), "horizontal");
    EXPECT_EQ(element(*project, 11, "eOrientation"), "onone");
    // The document stores this share as 0,5 and the upgrade multiplies it by 100. A build already
    // past this step keeps 0,5, as the tests for 203 and 216 check.
    EXPECT_EQ(value(*project, kCircuit + ",Emissions,Emission1,nContribution"), "50");
    EXPECT_EQ(value(*project, kCircuit + ",LinkedGenerationUnits,LinkedGu1,nRate"), "50");
    EXPECT_EQ(value(*project, "Administration,ProjectDataName,eProjectType"), "4");
    EXPECT_EQ(value(*project, kZone + ",LighteningDomains,Domain1,eOperationMode"), "1");
    EXPECT_EQ(value(*project, kCircuit + ",Distributions,Distribution1,Pipes,Pipe1,aAmbientZones"),
              "{B1000000-0000-0000-0000-000000000040}");
}

TEST_F(ProjectUpgrade, ElementsWithoutDomainTakeTheDomainListingThemAndTheOthersGoWithAMessage)
{
    auto project = open(oldProject(QStringLiteral("2.2.0.143")));
    // Element12 has no domain of its own but is listed by Domain1, so it receives that domain's
    // GUID. Element13 is listed by none and is removed, which leaves its name empty.
    EXPECT_EQ(element(*project, 12, "aAdjacentToDomainGUID"), "{B1000000-0000-0000-0000-000000000045}");
    EXPECT_EQ(element(*project, 13, "aName"), QString());

    const QString list = kZone + ",LighteningDomains,Domain1,ConstructionDirs,ElementDir1,Elements";
    EXPECT_EQ(value(*project, list + ",Element0"), "{B1000000-0000-0000-0000-000000000101}");
    EXPECT_EQ(value(*project, list + ",Element1"), "{B1000000-0000-0000-0000-000000000112}");
    EXPECT_EQ(value(*project, list + ",Element2"), QString()) << "an entry without element is dropped";

    // The removal is reported as an event of the first variant. The assertion stops the test
    // before the loop would follow a null pointer.
    TQDVariant *variant = project->context()->variants().oGetVariantsObject()->oGetVariant(0);
    ASSERT_NE(variant->oGetEventhandling(), nullptr);
    QStringList messages;
    for (TKXDBObject *child : variant->oGetEventhandling()->children())
        if (auto *event = qobject_cast<TQDEvent *>(child))
            messages << event->GetaEventText() + QLatin1Char('|') + event->GetaMessage();
    EXPECT_EQ(messages.size(), 1);
    // value(0) yields an empty string for an empty list, so a missing message fails this check
    // instead of ending in an index error after the size check above.
    EXPECT_TRUE(messages.value(0).contains(QStringLiteral("\"Wand ohne Bereich\""))) << messages.value(0).toStdString();
}

TEST_F(ProjectUpgrade, Build175WarnsOnceAndMatchesItsWindowsToTransparentConstructions)
{
    auto project = open(oldProject(QStringLiteral("2.2.0.175")));
    // An assertion, not an expectation, since the lines below read the last dialog and need one to
    // exist.
    ASSERT_EQ(dialogs.count(DialogKind::Information), 1);
    EXPECT_EQ(dialogs.last().title, "Kaltrex18599");
    EXPECT_EQ(dialogs.last().instruction, "Die Projektdatei könnte Fehler aufweisen!");
    EXPECT_TRUE(dialogs.last().content.contains("support@kaltrex18599.de"));

    // Equal in every value: the catalogue's entry.
    EXPECT_EQ(window(*project, 20, "aBPTransparentConstructionGUID"), "{B1000000-0000-0000-0000-000000000030}");
    // Another k2: a new entry named after the glazing's first word, with decimal commas.
    const QString made = window(*project, 21, "aBPTransparentConstructionGUID");
    // The new entry's GUID is created during the upgrade and has no fixed value. The test
    // therefore checks that it is set and differs from the stored entry's, then looks for the same
    // GUID in the catalogue.
    EXPECT_FALSE(made.isEmpty());
    EXPECT_NE(made, "{B1000000-0000-0000-0000-000000000030}");
    EXPECT_EQ(value(*project, kCatalogue + ",TransparentConstruction1,aGUID"), "{B1000000-0000-0000-0000-000000000030}")
        << "the stored entry keeps its node although the collection stored no counter";
    EXPECT_EQ(value(*project, kCatalogue + ",TransparentConstruction1,nK2"), "0,9");
    EXPECT_EQ(value(*project, kCatalogue + ",TransparentConstruction2,aGUID"), made);
    EXPECT_EQ(value(*project, kCatalogue + ",TransparentConstruction2,aName"), "Zweischeiben-Isolierverglasung U=1,3 g=0,6");
    EXPECT_EQ(value(*project, kCatalogue + ",TransparentConstruction2,nK2"), "0,8");
    EXPECT_EQ(value(*project, kCatalogue + ",TransparentConstruction2,bUValueUserDefined"), "true");
    EXPECT_EQ(value(*project, kCatalogue + ",TransparentConstruction3,aGUID"), QString()) << "one new entry only";

    // The reopened project finds the new entry again and asks nothing.
    Project reopened(project->save(), options());
    // The count covers both openings, so a total that is still 1 means the second one showed no
    // warning. Two catalogue objects, the stored and the new one, mean that window 21 matched the
    // entry made for it.
    EXPECT_EQ(dialogs.count(DialogKind::Information), 1);
    EXPECT_EQ(reopened.objectsOf("TKXBPTransparentConstruction").size(), 2);
}

TEST_F(ProjectUpgrade, Build203SwapsEdgeInsulationAlignsWindowsMapsVentilationAndSetsCalorificRatios)
{
    auto project = open(oldProject(QStringLiteral("2.2.0.203")));
    // The two edge values trade places: 1 and 2 are stored for horizontal, 3 and 4 for vertical. A
    // step that copied one over the other would leave a pair of equal numbers.
    EXPECT_EQ(value(*project, kZone + ",Condition,ndn_horizontal"), "2");
    EXPECT_EQ(value(*project, kZone + ",Condition,nDn2_horizontal"), "1");
    EXPECT_EQ(value(*project, kZone + ",Condition,ndn_vertical"), "4");
    EXPECT_EQ(value(*project, kZone + ",Condition,nDn2_vertical"), "3");
    // The host keeps its stored orientation (3, south-west); its window and door store it as their own.
    EXPECT_EQ(element(*project, 3, "eOrientation"), "3");
    // Build 203 is past the renumbering, so the stored 3 is read by the new ordinals as
    // south-west. In the build 120 test the same 3 is an old compass position and turns into
    // oeast.
    EXPECT_EQ(window(*project, 20, "eOrientation"), "osouthwest");
    EXPECT_EQ(window(*project, 22, "eOrientation"), "osouthwest");
    // Kind 1 (exhaust) is shown as kind 2 over the whole volume flow.
    EXPECT_EQ(value(*project, kZone + ",Ventilation,eGuiVentilationType"), "2");
    EXPECT_EQ(value(*project, kZone + ",Ventilation,eCoverageVolumeFlow"), "whole");
    EXPECT_EQ(value(*project, kZone + ",Ventilation,eAirTransportMode"), "calculated");
    EXPECT_EQ(value(*project, kZone + ",Ventilation,nVdot_ac_ABL_Design"), "5");
    EXPECT_EQ(value(*project, kZone + ",Ventilation,bVdot_Abl"), "false");
    EXPECT_EQ(value(*project, kZone + ",Ventilation,bVdot_ac_Design"), "true");
    EXPECT_EQ(value(*project, kBuilding + ",Database,EnergySources,EnergySource1,nF_HS_HI"), "1");
    // Older steps stay out.
    EXPECT_EQ(element(*project, 1, "eOrientation"), "1");
    EXPECT_EQ(value(*project, kCircuit + ",Emissions,Emission1,nContribution"), "0,5");
    EXPECT_EQ(dialogs.shown().size(), 0);
}

TEST_F(ProjectUpgrade, Build216KeepsEveryValue)
{
    // No step runs here, so these are the template's raw values and serve as the "before" side of
    // the other tests. The version is the exception: it is stamped even when nothing was upgraded.
    auto project = open(oldProject(QStringLiteral("2.2.0.216")));
    EXPECT_EQ(element(*project, 1, "eOrientation"), "1");
    EXPECT_EQ(element(*project, 10, "eInclines"), QString());
    EXPECT_EQ(element(*project, 10, "eOrientation"), "5");
    EXPECT_EQ(element(*project, 13, "aName"), "Wand ohne Bereich");
    EXPECT_EQ(window(*project, 21, "aBPTransparentConstructionGUID"), QString());
    EXPECT_EQ(value(*project, kZone + ",Condition,ndn_horizontal"), "1");
    EXPECT_EQ(value(*project, kCircuit + ",Emissions,Emission1,nContribution"), "0,5");
    EXPECT_EQ(value(*project, kGenerators + ",Generator1,eGenerationType"), "0");
    EXPECT_EQ(value(*project, kBuilding + ",Database,EnergySources,EnergySource1,nF_HS_HI"), "0");
    EXPECT_EQ(value(*project, "Administration,ProjectDataName,eProjectType"), "0");
    EXPECT_EQ(value(*project, "Administration,ProjectDataName,aBuildVersion"), kProgramVersion);
}

// ---- versions that cannot be upgraded -------------------------------------------------------------------

TEST_F(ProjectUpgrade, AFourthPartThatIsNoNumberStopsTheLoadWithItsMessageAndWritesNothing)
{
    const QByteArray bytes = oldProject(QStringLiteral("2.2.0.1a"));
    QBuffer stream;
    stream.setData(bytes);
    // The buffer must get its data before it is opened, since QBuffer ignores setData while open.
    // It is opened for writing too, so that the comparison of the bytes afterwards can reveal a
    // write.
    stream.open(QIODevice::ReadWrite);
    try {
        OpenedProject::open(&stream, options());
        FAIL() << "the project opened";
    } catch (const EKXException &error) {
        // The version text is nested in the build number message, and that one in the general open
        // failure. Comparing the start leaves room for further text after it.
        EXPECT_TRUE(error.message().startsWith(OpenedProject::kOpenFailed.arg(
            TQDProjectGeneral::kInvalidBuildNumber.arg(QStringLiteral("2.2.0.1a")))))
            << error.message().toStdString();
    }
    EXPECT_EQ(stream.data(), bytes);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ProjectUpgrade, WithoutProgramVersionTheProjectStaysAsStored)
{
    Project project(oldProject(QStringLiteral("2.2.0.120")));
    project.save();
    EXPECT_TRUE(project.context()->upgradeSteps().isEmpty());
    EXPECT_EQ(value(project, "Administration,ProjectDataName,aBuildVersion"), "2.2.0.120");
    EXPECT_EQ(element(project, 1, "eOrientation"), "1");
}

TEST_F(ProjectUpgrade, ANewProjectFromTheSkeletonIsUpgradedOnceAndStampedWithTheProgramsVersion)
{
    QBuffer skeletonStream;
    skeletonStream.open(QIODevice::ReadWrite);
    auto *skeleton = kxCreate<TXMLProjectDB18599>(nullptr, 4, [](const QString &name) { return name; }, &skeletonStream);
    skeleton->pSave();
    // The bytes are taken after pSave has written the skeleton and before Free releases it. The
    // buffer is declared first and so outlives the object writing to it.
    const QByteArray fresh = skeletonStream.data();
    skeleton->Free();
    // Makes sure the skeleton carries its own build version, because the steps expected below
    // follow from that stamp and not from the program's version.
    ASSERT_TRUE(fresh.contains("<aBuildVersion>" + TXMLProjectDB18599::kBuildVersion.toUtf8() + "</aBuildVersion>"));

    auto project = open(fresh);
    EXPECT_EQ(project->context()->upgradeSteps(), QList<int>({16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(value(*project, "Administration,ProjectDataName,aBuildVersion"), kProgramVersion);
    Project reopened(project->save(), options());
    EXPECT_TRUE(reopened.context()->upgradeSteps().isEmpty());
}

TEST(TransparentConstructionName, IsTheGlazingsFirstWordWithShortestDecimalCommaNumbers)
{
    // The text is cut at the first blank, so the 0,67 in the glazing's own name is dropped and g
    // comes from the argument 0.6. Whole numbers carry no decimals, as 2 gives U=2, and an empty
    // glazing name leaves the separating blank in front.
    EXPECT_EQ(TQDTransferProject::strTransparentConstructionName("Zweischeiben-Wärmeschutzverglasung (g = 0,67)", 1.1, 0.6),
              "Zweischeiben-Wärmeschutzverglasung U=1,1 g=0,6");
    EXPECT_EQ(TQDTransferProject::strTransparentConstructionName("Einfachverglasung", 5.8, 0.87),
              "Einfachverglasung U=5,8 g=0,87");
    EXPECT_EQ(TQDTransferProject::strTransparentConstructionName(QString(), 2, 0.5), " U=2 g=0,5");
}
