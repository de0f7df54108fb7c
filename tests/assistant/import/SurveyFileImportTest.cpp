/*
 * Checks the importer as a whole: where the general items of a survey end up, which files are
 * refused, how text encodings and entities are treated, and what remains after saving and
 * reopening. Most tests write their survey inline, while two take the complete one from the test
 * data directory. Where nothing may change, a test first puts marker texts into the project and
 * looks for them afterwards. The last test leaves the direct call aside and goes through the
 * meta-object system.
 */
#include "ImportFixture.h"

#include "EKXException.h"
#include "SurveyFile.h"

namespace {

using Data = ImportFixture;
using SurveyFileImport = ImportFixture;

// KX_IMPORT_DATA_DIR has to be a string literal set by the build, since it is joined with the file
// name at compile time. If the file cannot be opened, the test is marked as failed and goes on
// with empty bytes.
QByteArray fixture()
{
    QFile file(QStringLiteral(KX_IMPORT_DATA_DIR "/erfassung.qvb"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// One group feeds several objects. The word given as the first baujahr is no number, and the
// second one is read despite the blanks around it. The town lines are split at the first blank, so
// "20095 Hamburg-Altona Nord" keeps the second blank inside the city.
TEST_F(Data, ItemsReachBuildingZonePartProjectDataAndOwner)
{
    // "zwei" is no number, so the storey count has to stay at whatever the project had before.
    const qint32 storeysBefore = part()->GetiStorys();
    ASSERT_TRUE(import(surveyDocument({surveyGroup(
        "gebaeude", {{"baujahr", "neunzehnhundert"},
                     {"baujahr", " 1968 "},
                     {"gebaeude_baujahr_anlage", "1995"},
                     {"wohnflaeche", "142,5"},
                     {"wohnungszahl", "2"},
                     {"ausweis.gebaeudeOrt", "12345 Musterstadt"},
                     {"ausweis.gebaeudeStrasse", "Kühlweg 3"},
                     {"ausweis.gebaeudetyp", "Einfamilienhaus freistehend"},
                     {"ausweis.vollgeschosse", "zwei"},
                     {"ausweis.raumhoehe", "2,6"},
                     {"ausweis.anrede", "Frau"},
                     {"ausweis.name", "Erika\r\nMuster\t"},
                     {"ausweis.strasse", "Am Ring 5"},
                     {"ausweis.ort", "20095 Hamburg-Altona Nord"},
                     {"ausweis.telefon", "040 123"},
                     {"ausweis.telefax", "040 124"},
                     {"ausweis.mobil", "0170 1"},
                     {"ausweis.email", "erika@example.org"},
                     {"ausweis.grund", "Verkauf"}})})));
    TQDBuilding *building = context->oGetCurrentBuilding();
    EXPECT_EQ(building->GetiBuildingAge(), 1968);
    EXPECT_EQ(building->GetiGeneratorAge(), 1995);
    EXPECT_EQ(zone()->GetnAWF(), TKXCurrency(142.5));
    // The single wohnungszahl item is stored twice, in the zone and in the building part.
    EXPECT_EQ(zone()->GetiNumAppartments(), 2);
    EXPECT_EQ(part()->GetiAppartments(), 2);
    EXPECT_TRUE(zone()->GetIsDetachedHouse());
    EXPECT_EQ(part()->GetiStorys(), storeysBefore);
    EXPECT_EQ(part()->GetnStoryHeight(), TKXCurrency(2.6));

    TQDProjectData *data = projectData();
    EXPECT_EQ(data->GetaObjectPostCode(), QStringLiteral("12345"));
    EXPECT_EQ(data->GetaObjectCity(), QStringLiteral("Musterstadt"));
    EXPECT_EQ(data->GetaObjectStreet(), QStringLiteral("Kühlweg 3"));
    EXPECT_EQ(data->GetaObjectName1(), QStringLiteral("Einfamilienhaus freistehend"));
    TQDContact *owner = data->oGetOwner();
    ASSERT_TRUE(owner);
    // The form of address goes to the second name field and the name itself to the first.
    EXPECT_EQ(owner->GetaName2(), QStringLiteral("Frau"));
    // The line break and the tab of the survey text are gone: one blank remains between the words
    // and none at the end.
    EXPECT_EQ(owner->GetaName1(), QStringLiteral("Erika Muster"));
    EXPECT_EQ(owner->GetaStreet(), QStringLiteral("Am Ring 5"));
    EXPECT_EQ(owner->GetaPostCode(), QStringLiteral("20095"));
    EXPECT_EQ(owner->GetaCity(), QStringLiteral("Hamburg-Altona Nord"));
    EXPECT_EQ(owner->GetaTelPrivate(), QStringLiteral("040 123"));
    EXPECT_EQ(owner->GetaFaxPrivate(), QStringLiteral("040 124"));
    EXPECT_EQ(owner->GetaMobile(), QStringLiteral("0170 1"));
    EXPECT_EQ(owner->GetaEmail(), QStringLiteral("erika@example.org"));
}

TEST_F(Data, StoreysRoundHalfToEvenAndTheBuildingTypeDecidesDetached)
{
    // Exact halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4, while 1.4 and 2.6
    // round as usual. The rows share one project and alternate between detached and not, so the
    // flag must be cleared as well as set. A trailing blank in the building type makes no
    // difference.
    const struct
    {
        const char *storeys;
        qint32 expected;
        const char *type;
        bool detached;
    } cases[] = {{"2,5", 2, "Einfamilienhaus freistehend", true},
                 {"3,5", 4, "Zweifamilienhaus", false},
                 {"1,4", 1, "Einfamilienhaus freistehend ", true},
                 {"2,6", 3, "Doppelhaushälfte", false}};
    for (const auto &c : cases) {
        ASSERT_TRUE(import(surveyDocument({surveyGroup("daten", {{"ausweis.vollgeschosse", c.storeys},
                                                                 {"ausweis.gebaeudetyp", c.type}})})));
        EXPECT_EQ(part()->GetiStorys(), c.expected) << c.storeys;
        EXPECT_EQ(zone()->GetIsDetachedHouse(), c.detached) << c.type;
    }
}

// A file that cannot be taken fails with the message and leaves project data, assistant and its text alone.
TEST_F(SurveyFileImport, RefusedFilesChangeNothing)
{
    // Markers that any partial import would overwrite.
    current()->SetaXML(QStringLiteral("vorher"));
    projectData()->SetaObjectStreet(QStringLiteral("Alte Straße 1"));
    // Valid groups that would change both the shape and the street. They stand complete in the
    // first two cases, so a reader that applied items before it had checked the whole document
    // would be caught.
    const QByteArray groups = surveyGroup("grundriss1", {{"ausweis.geometrie.gebaeudeform1", "L-Form"},
                                                         {"ausweis.geometrie.laengeA1", "6"},
                                                         {"ausweis.geometrie.laengeB1", "6"}})
                              + surveyGroup("gebaeude", {{"ausweis.gebaeudeStrasse", "Neue Straße 2"}});
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"other document element", "<daten>" + groups + "</daten>"},
        {"not well-formed", "<data>" + groups},
        {"empty", ""},
        {"blanks only", " \n\t "},
        {"external entity where the root should be",
         "<!DOCTYPE data [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>&x;"},
    };
    for (const auto &c : cases) {
        // Caught by hand instead of with EXPECT_THROW, because the message is compared too.
        try {
            import(c.bytes);
            ADD_FAILURE() << c.what << " was taken";
        } catch (const EKXException &error) {
            // Only the text up to the first carriage return is fixed; whatever follows it in the
            // message is not compared.
            EXPECT_EQ(error.message().section(QLatin1Char('\r'), 0, 0), QString::fromUtf8(SurveyFile::kInvalidFile)) << c.what;
        }
        EXPECT_EQ(current()->GetaXML(), QStringLiteral("vorher")) << c.what;
        EXPECT_EQ(projectData()->GetaObjectStreet(), QStringLiteral("Alte Straße 1")) << c.what;
        EXPECT_EQ(part()->GeteGroundPlanType(), 0) << c.what;
    }
    // A file too large for a survey is refused before it is read.
    QByteArray huge(int(SurveyFile::kMaxFileSize) + 1, ' ');
    // Replaces six blanks by the six characters of the tag, so the size stays exactly one byte
    // above the limit.
    huge.replace(0, 6, "<data>");
    EXPECT_THROW(import(huge), EKXException);
    EXPECT_EQ(current()->GetaXML(), QStringLiteral("vorher"));
}

// The elements here are called g and i instead of gruppe and item, and the values still arrive, so
// the name attributes decide. When changing the bytes, mind that a hex escape swallows every hex
// digit after it.
TEST_F(SurveyFileImport, WindowsTextAndEntitiesAreReadSafely)
{
    // No declaration and bytes that are no UTF-8: the text is Windows-1252.
    ASSERT_TRUE(import("<data><g name=\"gebaeude\"><i name=\"ausweis.gebaeudeStrasse\" value=\"K\xFChlweg 3\"/>"
                       "<i name=\"ausweis.name\" value=\"\x84M\xFCller\x93\"/></g></data>"));
    EXPECT_EQ(projectData()->GetaObjectStreet(), QStringLiteral("Kühlweg 3"));
    // In Windows-1252 the bytes 0x84 and 0x93 are the German quotation marks; in Latin-1 they
    // would be control characters.
    EXPECT_EQ(projectData()->oGetOwner()->GetaName1(), QStringLiteral("„Müller“"));
    // The kept survey text is the decoded one, with a real umlaut.
    EXPECT_TRUE(current()->GetaXML().contains(QStringLiteral("Kühlweg 3")));

    // An external entity is left as a reference: its file is never read, and the rest is imported.
    const QString secret = dir.filePath(QStringLiteral("geheim.txt"));
    {
        // The inner block closes the file, so its content is on disk before the import runs.
        QFile file(secret);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<item name=\"ausweis.gebaeudeStrasse\" value=\"GEHEIM\"/>");
    }
    const QByteArray withEntity = "<?xml version=\"1.0\"?><!DOCTYPE data [<!ENTITY x SYSTEM \"file://" + secret.toUtf8()
                                  + "\">]><data><gruppe name=\"gebaeude\">&x;<item name=\"ausweis.gebaeudeOrt\" "
                                    "value=\"12345 Musterstadt\"/></gruppe></data>";
    ASSERT_TRUE(import(withEntity));
    // Still the street of the first import. This document sets only the town, so a resolved entity
    // would have put GEHEIM here.
    EXPECT_EQ(projectData()->GetaObjectStreet(), QStringLiteral("Kühlweg 3"));
    EXPECT_EQ(projectData()->GetaObjectCity(), QStringLiteral("Musterstadt"));
    EXPECT_FALSE(current()->GetaXML().contains(QStringLiteral("GEHEIM")));
}

// The whole survey, saved with the project and opened again.
TEST_F(SurveyFileImport, ImportedValuesAndTextSurviveSaving)
{
    const QByteArray bytes = fixture();
    ASSERT_TRUE(import(bytes));
    // From here on the accessors deliver the objects of the reopened project, so nothing below can
    // pass on values that were merely left in memory.
    reopen();
    ASSERT_TRUE(part());
    EXPECT_EQ(current()->GetaXML(), QString::fromUtf8(bytes));
    EXPECT_EQ(part()->GeteGroundPlanType(), 0);
    // 112 is the offset of Süd, which side A reports as its direction below.
    EXPECT_EQ(part()->GetiOrientationOffset(), 112);
    EXPECT_EQ(side("nA")->GetnValue(), TKXCurrency(12.5));
    EXPECT_EQ(side("nB")->GetnValue(), TKXCurrency(9.0));
    EXPECT_EQ(qobject_cast<TVLGroundPlanEdge *>(side("nA"))->GetaDirection(), QStringLiteral("Süd"));
    EXPECT_EQ(part()->GeteBasementConditionType(), 2);
    EXPECT_EQ(part()->GetnBasement(), TKXCurrency(0.6));
    EXPECT_EQ(part()->GeteRoofType(), 1);
    // The storey height of 5.0 plus 0.2, as for any pitched roof. The gable height has the same
    // value and the gable width is 1.0, which is the pattern of a hip roof whose form was read
    // before its height.
    EXPECT_EQ(roofParameter("nSlopeHeight")->GetnValue(), TKXCurrency(5.2));
    EXPECT_EQ(roofParameter("nGableHeight")->GetnValue(), TKXCurrency(5.2));
    EXPECT_EQ(roofParameter("nGableWidth")->GetnValue(), TKXCurrency(1.0));
    EXPECT_EQ(roofParameter("nFlapTile")->GetnValue(), TKXCurrency(0.5));
    EXPECT_EQ(part()->GetnRoofStoryHeight(), TKXCurrency(5.0));
    EXPECT_EQ(part()->GetiStorys(), 2);
    EXPECT_EQ(part()->GetnStoryHeight(), TKXCurrency(2.6));
    // Summed over all sides, so the check does not depend on how the area was spread.
    double windows = 0;
    for (TKXDBObject *child : part()->oGetSides()->children())
        if (auto *edge = qobject_cast<TVLGroundPlanEdge *>(child))
            windows += edge->GetnWindowsArea().toDouble();
    EXPECT_NEAR(windows, 28.0, 0.001);
    EXPECT_EQ(projectData()->GetaObjectStreet(), QStringLiteral("Kühlweg 3"));
    EXPECT_EQ(projectData()->oGetOwner()->GetaCity(), QStringLiteral("Hamburg"));
    EXPECT_EQ(zone()->GetnAWF(), TKXCurrency(142.5));
}

// The main window makes the importer by class name and calls it without knowing its class; a project
// given to it is filled in place of the current variant's.
TEST_F(SurveyFileImport, MadeByClassNameAndCalledByMethodName)
{
    const QString file = write(fixture());
    bool imported = false;
    // The return value of invokeMethod only says that the method was found and called; the
    // importer's own result arrives in imported. The direct connection runs the call at once, so
    // imported is set when the next line reads it.
    ASSERT_TRUE(QMetaObject::invokeMethod(importer, "ImportSurveyFile", Qt::DirectConnection, Q_RETURN_ARG(bool, imported),
                                          Q_ARG(QString, file)));
    EXPECT_TRUE(imported);
    EXPECT_EQ(part()->GetiOrientationOffset(), 112);

    // Needs a project with a second variant that has an assistant project of its own.
    TVLProject *other = nullptr;
    for (TQDVariant *variant : all<TQDVariant>())
        if (variant != context->oGetCurrentVariant())
            other = qobject_cast<TVLProjectWizard *>(variant->oGetAssistantProject())->oGetProject();
    ASSERT_TRUE(other);
    TVLXMLImporter *second = makeImporter();
    // The value is passed as a plain QObject pointer, the way a caller without knowledge of the
    // class would do it. setProperty returns true only for a declared property that accepted the
    // value.
    ASSERT_TRUE(second->setProperty("oVLProjekt", QVariant::fromValue<QObject *>(other)));
    // The first import has already stored its text here, so a marker is needed to show that the
    // second one leaves the current project alone.
    current()->SetaXML(QStringLiteral("vorher"));
    ASSERT_TRUE(second->ImportSurveyFile(file));
    EXPECT_EQ(other->oGetBuildingPart(0)->GetiOrientationOffset(), 112);
    EXPECT_EQ(other->GetaXML(), QString::fromUtf8(fixture()));
    EXPECT_EQ(current()->GetaXML(), QStringLiteral("vorher"));
}

} // namespace
