#include "VariantsFixture.h"

#include "EKXException.h"
#include "TQDContact.h"
#include "TQDProcessor.h"
#include "TQDProject.h"

// ---- project general ---------------------------------------------------------------------------------------

struct BuildCase
{
    const char *version;
    int build;
};

class BuildNumber : public ::testing::TestWithParam<BuildCase>
{
};

TEST_P(BuildNumber, IsTheFourthOfExactlyFourNumbers)
{
    EXPECT_EQ(TQDProjectGeneral::iGetBuildNumber(QString::fromUtf8(GetParam().version)), GetParam().build)
        << GetParam().version;
}

INSTANTIATE_TEST_SUITE_P(Versions, BuildNumber,
                         ::testing::Values(BuildCase{"2.2.0.184", 184}, BuildCase{" 2 . 2 . 0 . 203 ", 203},
                                           BuildCase{"1.2.3", 0}, BuildCase{"", 0}, BuildCase{"1.2.3.4.5", 0},
                                           BuildCase{"2.2.0.0", 0}, BuildCase{"1.0.0.65535", 65535}));

// Read as build 0, such a version would run every upgrade step on a recent project again.
TEST(BuildNumberText, WithAFourthPartThatIsNoBuildNumberIsRefusedWithItsMessage)
{
    for (const char *version : {"2.2.0.x", "2.2.0.1a", "2.2.0.70000", "2.2.0.-1", "2.2.0."}) {
        try {
            TQDProjectGeneral::iGetBuildNumber(QString::fromUtf8(version));
            ADD_FAILURE() << version << " was read";
        } catch (const EKXException &error) {
            EXPECT_TRUE(error.message().startsWith(TQDProjectGeneral::kInvalidBuildNumber.arg(QString::fromUtf8(version))))
                << error.message().toStdString();
        }
    }
}

TEST_F(ModelTest, AProjectWithoutBuildVersionNeedsAnUpgradeOneOfTheRunningBuildDoesNot)
{
    auto *general = make<TQDProjectGeneral>(nullptr);
    general->pSetProgramVersion("2.2.0.184");
    EXPECT_TRUE(general->bNeedsUpgrade());
    general->SetaBuildVersion("2.2.0.184");
    EXPECT_FALSE(general->bNeedsUpgrade());
    general->SetaBuildVersion("2.2.0.183");
    EXPECT_TRUE(general->bNeedsUpgrade());
    general->SetaBuildVersion("2.2.0.185");
    EXPECT_FALSE(general->bNeedsUpgrade());
}

TEST_F(ModelTest, WritingTheSameProjectKindAgainStillCountsAsAChange)
{
    auto *general = make<TQDProjectGeneral>(nullptr);
    general->SeteProjectType(4);
    context->modified.clear();
    general->SeteProjectType(4);
    general->SeteAssistentType(general->GeteAssistentType());
    general->SeteZoneCountType(general->GeteZoneCountType());
    EXPECT_EQ(context->modified.size(), 3);
}

TEST_F(VariantsTest, AReadProjectKeepsItsStoredBuildUntilTheContextStampsIt)
{
    document->bWriteValue("Administration,ProjectDataName,aBuildVersion", "2.2.0.120");
    context->SetaProgramVersion("2.2.0.184");
    bool neededUpgradeWhileRead = false;
    context->pLoadProject([&](TQDObjectFactory &c) {
        readProject(c);
        EXPECT_EQ(general->GetaBuildVersion(), "2.2.0.120");
        EXPECT_EQ(general->GetaProgramVersion(), "2.2.0.184");
        neededUpgradeWhileRead = general->bNeedsUpgrade();
    });
    EXPECT_TRUE(neededUpgradeWhileRead);
    EXPECT_EQ(general->GetaReadBuildVersion(), "2.2.0.120");
    EXPECT_EQ(general->GetaBuildVersion(), "2.2.0.184");
    EXPECT_FALSE(general->bNeedsUpgrade());
    EXPECT_EQ(document->strReadValue("Administration,ProjectDataName,aBuildVersion"), "2.2.0.184");

    // Handing over the program version again touches the stored build no more.
    context->SetaProgramVersion("2.2.0.190");
    EXPECT_EQ(general->GetaBuildVersion(), "2.2.0.184");
    EXPECT_TRUE(general->bNeedsUpgrade());
}

// ---- project data -----------------------------------------------------------------------------------------

class PostCode : public VariantsTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(PostCode, OnlyFiveCharactersMakeTheSurveyChooseItsWeatherStation)
{
    pLoadWithProject();
    auto *survey = context->oCreate<TQDConsumptionSurvey>(QString(), general);
    const QString code = QString::fromUtf8(GetParam());
    data->SetaObjectPostCode(code);
    EXPECT_EQ(data->GetaObjectPostCode(), code);
    EXPECT_EQ(document->strReadValue("ProjectData,ObjectData,aObjectPostCode"), code);
    EXPECT_EQ(survey->postCodes, code.size() == 5 ? QStringList({code}) : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Lengths, PostCode, ::testing::Values("1234", "12345", "123456"));

TEST_F(VariantsTest, ProjectDataReadsItsContactsAtTheirNodesAndWritesThemBack)
{
    document->bWriteValue("ProjectData,ObjectData,aProjectName", "Rathaus");
    document->bWriteValue("ProjectData,Owner,aName1", "Stadt Musterhausen");
    document->bWriteValue("ProjectData,Processors,Processor1,ExhibitorNr", "A-17");
    pLoadWithProject();
    EXPECT_EQ(data->GetaProjectName(), "Rathaus");
    EXPECT_EQ(data->oGetOwner()->GetaName1(), "Stadt Musterhausen");
    EXPECT_EQ(data->oGetProcessor()->GetExhibitorNumber(), "A-17");
    EXPECT_TRUE(data->GetdDateLastChanged().isValid());

    data->oGetArchitect()->SetaCity("Lindau");
    EXPECT_EQ(document->strReadValue("ProjectData,Architect,aCity"), "Lindau");
    data->oGetProcessor()->SeteQualification(2);
    EXPECT_EQ(document->strReadValue("ProjectData,Processors,Processor1,Qualification"), "2");
    EXPECT_EQ(document->strReadValue("ProjectData,Processors,Processor1,eQualification"), "2");
}

TEST_F(VariantsTest, PicturesComeBackByteForByteAlsoADamagedOne)
{
    pLoadWithProject();
    QByteArray whole("\xFF\xD8\xFF\xE0", 4);
    for (int i = 0; i < 3000; ++i)
        whole.append(char(i * 7));
    whole.append("\xFF\xD9", 2);
    const QByteArray cut = whole.left(1200);
    data->pAddImage(whole);
    data->pAddImage(cut);
    document->pSave();

    QBuffer copy;
    copy.setData(stream.data());
    copy.open(QIODevice::ReadWrite);
    auto *reopened = kxCreate<TXMLProjectDB18599>(nullptr, 4, nullptr, &copy);
    ProjectContextOptions o;
    o.projectDatabase = reopened;
    auto *other = kxCreate<TQDObjectFactory>(o);
    TQDProjectData *read = nullptr;
    other->pLoadProject([&](TQDObjectFactory &c) {
        auto *g = c.oCreate<TQDProjectGeneral>(QStringLiteral("Administration,ProjectDataName"));
        read = c.oCreate<TQDProjectData>(QStringLiteral("ProjectData,ObjectData"), g);
    });
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->images().size(), 2);
    EXPECT_EQ(read->images().at(0), whole);
    EXPECT_EQ(read->images().at(1), cut);

    read->pDeleteImage(5);
    EXPECT_EQ(read->images().size(), 2);
    read->pDeleteImage(0);
    ASSERT_EQ(read->images().size(), 1);
    QStringList names;
    reopened->pReadNames("ProjectData,Images", names);
    EXPECT_EQ(names, QStringList({"IMAGE0"}));
    kxFree(other);
    reopened->Free();
}

TEST_F(VariantsTest, AFilledProjectRecordTakesTheProjectAndKeepsTheResidentialValues)
{
    pLoadWithProject();
    data->SetaProjectName("Rathaus");
    data->SetaObjectCity("Musterhausen");
    data->SetaObjectPostCode("12345");
    data->SetaObjectStreet("Markt 1");
    general->SeteProjectType(3);

    auto *record = context->oCreate<TQDProject>();
    record->SetrQ_p(TKXCurrency(112.5));
    record->SetrQ_WE_E__Q_HE_E(TKXCurrency(0.75));
    record->SetnEnEV_QpMax(TKXCurrency(140.0));
    record->pFillFromProject(context);
    EXPECT_EQ(record->GetaGUID(), data->GetaGUID());
    EXPECT_EQ(record->GetaName(), "Rathaus");
    EXPECT_EQ(record->GetaCity(), "Musterhausen");
    EXPECT_EQ(record->GetaPostCode(), "12345");
    EXPECT_EQ(record->GetaStreet(), "Markt 1");
    EXPECT_EQ(record->GetdDateLastChanged(), data->GetdDateLastChanged());
    EXPECT_EQ(record->GeteProjectType(), 3);
    EXPECT_EQ(record->GetrQ_p(), TKXCurrency(112.5));
    EXPECT_EQ(record->GetrQ_WE_E__Q_HE_E(), TKXCurrency(0.75));
    EXPECT_EQ(record->GetnEnEV_QpMax(), TKXCurrency(140.0));

    record->pFillFromProject(nullptr);   // no project: nothing happens
    EXPECT_EQ(record->GetaName(), "Rathaus");
}
