#include "ProjectTreeFixture.h"

#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDLighteningDomain.h"
#include "TQDTechnic.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "ClassIdentity.h"
#include "SkeletonDocument.h"

using namespace treetest;

namespace {

// The value that changes with every opening: the project data's date.
const QStringList kLeftOut = {QStringLiteral("dDateLastChanged")};

// A heating unit added to the project, and a generator added to the unit, as the context menus do.
TQDGeneratorHeat *addHeatGenerator(Project &project)
{
    auto *units = qobject_cast<TQDGenerationUnits *>(project.objectsOf("TQDGenerationUnits").value(0));
    auto *unit = units ? qobject_cast<TQDGUHeating *>(units->oAddUnit("TQDGUsHeating", "TQDGUHeating")) : nullptr;
    if (!unit)
        return nullptr;
    TQDGenerators *generators = unit->oGetGenerators();
    generators->OnAddChild(generators);
    return qobject_cast<TQDGeneratorHeat *>(generators->children().value(0));
}

} // namespace

TEST_F(ProjectTreeTest, AProjectBuiltThroughTheModelSavedAndReopenedGivesTheSameDocument)
{
    QByteArray first;
    {
        Project built(skeletonDocument());
        TQDBuilding *building = built.context()->oGetCurrentBuilding();
        ASSERT_NE(building, nullptr);
        building->SetnL(TKXCurrency(24.5));
        TQDZone *zone = building->oGetZones()->AddNewZone();
        ASSERT_NE(zone, nullptr);
        zone->SetaName(QStringLiteral("Lager & Werkstatt"));
        // An element in the new zone's first folder, and a heating circuit.
        QList<TKXDataObject *> dirs = built.objectsOf("TQDConstructionElementDir");
        ASSERT_FALSE(dirs.isEmpty());
        auto *dir = qobject_cast<TQDConstructionElementDir *>(dirs.last());
        dir->OnAddChild(dir);
        auto *circuits = qobject_cast<TQDCircuitContainer *>(built.objectsOf("TQDCircuits").first());
        ASSERT_NE(circuits, nullptr);
        ASSERT_NE(circuits->AddCircuitOfClass("TQDCircuitsHeat", "TQDCircuitHeat"), nullptr);
        first = built.save();
    }
    QByteArray second;
    {
        Project reopened(first);
        EXPECT_EQ(reopened.objectsOf("TQDZone").size(), 2);
        EXPECT_EQ(reopened.objectsOf("TQDCircuitHeat").size(), 1);
        EXPECT_EQ(reopened.objectsOf("TQDConstructionElement").size(), 1);
        second = reopened.save();
    }
    const QByteArray canonicalFirst = canonical(first, kLeftOut);
    ASSERT_FALSE(canonicalFirst.isEmpty()) << "xmllint --c14n gave nothing";
    EXPECT_EQ(canonical(second, kLeftOut).toStdString(), canonicalFirst.toStdString());
    // The opening stamps the project data (to a few seconds, so the two stamps may well be equal).
    EXPECT_TRUE(second.contains("<dDateLastChanged>")) << "the opening stamps the project data";
}

// An element without construction keeps the U-value the user gave it: reading the roof-light choice stored
// with every element must not put the roof-light table's U-value in its place.
TEST_F(ProjectTreeTest, AnElementWithoutConstructionKeepsItsOwnUValueWhenReopened)
{
    QByteArray saved;
    {
        Project built(skeletonDocument());
        TQDZone *zone = built.context()->oGetCurrentBuilding()->oGetZones()->AddNewZone();
        ASSERT_NE(zone, nullptr);
        auto *dir = qobject_cast<TQDConstructionElementDir *>(built.objectsOf("TQDConstructionElementDir").last());
        dir->OnAddChild(dir);
        auto *element = qobject_cast<TQDConstructionElement *>(built.objectsOf("TQDConstructionElement").value(0));
        ASSERT_NE(element, nullptr);
        element->SetnUWert(TKXCurrency(0.123));
        ASSERT_EQ(element->GetnUWert(), TKXCurrency(0.123));
        saved = built.save();
    }
    Project reopened(saved);
    auto *element = qobject_cast<TQDConstructionElement *>(reopened.objectsOf("TQDConstructionElement").value(0));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetnUWert(), TKXCurrency(0.123));
}

TEST_F(ProjectTreeTest, TheHandWrittenProjectSavedTwiceGivesTheSameDocument)
{
    QByteArray first;
    {
        Project opened(handWrittenProject());
        first = opened.save();
    }
    QByteArray second;
    {
        Project reopened(first);
        second = reopened.save();
    }
    const QByteArray canonicalFirst = canonical(first, kLeftOut);
    ASSERT_FALSE(canonicalFirst.isEmpty());
    EXPECT_EQ(canonical(second, kLeftOut).toStdString(), canonicalFirst.toStdString());
}

TEST_F(ProjectTreeTest, ReopeningKeepsTheChildNumbersAndANewChildGetsTheNumberAfterTheStoredOnes)
{
    QByteArray saved;
    {
        Project opened(handWrittenProject());
        saved = opened.save();
    }
    // Three openings in a row read and write the same numbers.
    for (int round = 0; round < 3; ++round) {
        Project reopened(saved);
        const QByteArray again = reopened.save();
        ASSERT_EQ(canonical(again, kLeftOut).toStdString(), canonical(saved, kLeftOut).toStdString()) << round;
        saved = again;
    }
    Project reopened(saved);
    TQDBuilding *building = reopened.context()->oGetCurrentBuilding();
    ASSERT_NE(building, nullptr);
    TQDZones *zones = building->oGetZones();
    ASSERT_NE(zones, nullptr);
    qint32 highest = 0;
    for (TKXDBObject *child : zones->children())
        highest = std::max(highest, child->GetiID());
    ASSERT_GT(highest, 0);
    EXPECT_GE(zones->GetiMaxChildID(), highest);
    const qint32 stored = zones->GetiMaxChildID();
    TQDZone *zone = zones->AddNewZone();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetiID(), stored + 1);
    EXPECT_EQ(zones->GetiMaxChildID(), stored + 1);
}

// ---- calculator rows ----------------------------------------------------------------------------------------

namespace {

// The least a calculator list and its rows need to be read: stored objects with a name.
class TKXVolumes : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXVolumes(QObject *owner = nullptr) : TKXBusinessObject(owner) {}
};

class TKXVolume : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXVolume(QObject *owner = nullptr) : TKXBusinessObject(owner) {}
};

} // namespace

TEST_F(ProjectTreeTest, AZonesVolumeRowsAreReadWhereTheyAreStoredAndAtTheOldNamesAndSurviveReopening)
{
    ClassRegistry::instance().add<TKXVolumes>({.path = {NodePathRule::Scope::Unstored}});
    ClassRegistry::instance().add<TKXVolume>({.path = {NodePathRule::Scope::Unstored}});
    ASSERT_TRUE(registered("TKXVolumes"));
    QString text = QString::fromUtf8(handWrittenProject());
    const QString zone = QStringLiteral("<aGUID>{A1000000-0000-0000-0000-000000000040}</aGUID>");
    ASSERT_TRUE(text.contains(zone));
    text.replace(zone, zone + QStringLiteral(
                                  "<KXBruttoVolumes><iID>1</iID><KXVolume1><iID>1</iID><aName>Halle brutto</aName>"
                                  "</KXVolume1><KXVolume2><iID>2</iID><aName>Anbau brutto</aName></KXVolume2>"
                                  "</KXBruttoVolumes><HFNettoVolumes><KXVolume1><iID>1</iID><aName>Halle netto (alt)"
                                  "</aName></KXVolume1></HFNettoVolumes>"));
    const auto rows = [](Project &opened) {
        QStringList names;
        for (TKXDataObject *row : opened.objectsOf("TKXVolume"))
            names.append(static_cast<TKXBusinessObject *>(row)->GetaName());
        names.sort();
        return names;
    };
    const QStringList expected = {"Anbau brutto", "Halle brutto", "Halle netto (alt)"};
    QByteArray saved;
    {
        Project opened(text.toUtf8());
        EXPECT_EQ(rows(opened), expected);
        // The lists belong to the zone without being among its children.
        for (TKXDataObject *list : opened.objectsOf("TKXVolumes")) {
            auto *stored = static_cast<TKXDBObject *>(list);
            ASSERT_NE(stored->oParent(), nullptr);
            EXPECT_TRUE(bIsExactlyA<TQDZone>(stored->oParent()));
            EXPECT_EQ(stored->oParent()->iIndexOfChild(stored), -1);
        }
        saved = opened.save();
    }
    Project reopened(saved);
    EXPECT_EQ(rows(reopened), expected);
}

#include "ProjectTreeRoundTripTest.moc"

// A generator's parameters are read from the document under the stored generation type: reading the type
// must not write a fresh parameter object over the stored one first.
TEST_F(ProjectTreeTest, AGeneratorKeepsItsParametersWhenReopened)
{
    const struct
    {
        int generationType;
        const char *parameterClass;
        const char *property;
        double value;
    } cases[] = {
        {0, "TQDGeneratorTypeBoiler", "nQdotN", 33.0},
        {1, "TQDGeneratorTypeDistrictHeating", "nQdotN", 33.0},
        {6, "TQDCombinedHeatPowerGeneration", "nC", 2.5},
        {7, "TQDGeneratorTypeSolar", "nA_c", 7.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.parameterClass);
        QByteArray saved;
        {
            Project built(skeletonDocument());
            TQDGeneratorHeat *generator = addHeatGenerator(built);
            ASSERT_NE(generator, nullptr);
            generator->SeteGenerationType(KXEnums::QDGenerationType(c.generationType));
            TKXDBObject *parameters = generator->oGetParameters();
            ASSERT_NE(parameters, nullptr);
            ASSERT_STREQ(parameters->metaObject()->className(), c.parameterClass);
            ASSERT_TRUE(parameters->setProperty(c.property, QVariant::fromValue(TKXCurrency(c.value))));
            saved = built.save();
        }
        Project reopened(saved);
        auto *generator = qobject_cast<TQDGeneratorHeat *>(reopened.objectsOf("TQDGeneratorHeat").value(0));
        ASSERT_NE(generator, nullptr);
        EXPECT_EQ(int(generator->GeteGenerationType()), c.generationType);
        TKXDBObject *parameters = generator->oGetParameters();
        ASSERT_NE(parameters, nullptr);
        EXPECT_STREQ(parameters->metaObject()->className(), c.parameterClass);
        EXPECT_EQ(parameters->property(c.property).value<TKXCurrency>(), TKXCurrency(c.value));
    }
}

// A generator the user adds is as old as its building, and keeps that year when the project is reopened.
TEST_F(ProjectTreeTest, ANewGeneratorTakesTheBuildingsYear)
{
    QByteArray saved;
    {
        Project built(skeletonDocument());
        auto *building = qobject_cast<TQDBuildingContainer *>(built.objectsOf("TQDBuilding").value(0));
        ASSERT_NE(building, nullptr);
        building->SetiBuildingAge(2026);
        TQDGeneratorHeat *generator = addHeatGenerator(built);
        ASSERT_NE(generator, nullptr);
        EXPECT_EQ(generator->GetiGeneratorAge(), 2026);
        saved = built.save();
    }
    Project reopened(saved);
    auto *generator = qobject_cast<TQDGeneratorHeat *>(reopened.objectsOf("TQDGeneratorHeat").value(0));
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->GetiGeneratorAge(), 2026);
}
