#include "ClassRegistry.h"
#include "ModelFixtures.h"
#include "ModelStandIns.h"
#include "PathStandIns.h"
#include "TKXDBConnectionObject.h"
#include "TQDBuilding.h"
#include "TQDCircuitDistribution.h"
#include "TQDDBInterface.h"
#include "TQDVariant.h"
#include "TQDZones.h"
#include "TXMLDataBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace paths;

// A small object tree on an in-memory project document.
class NodePaths : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerStandIns();
        document = kxCreate<TXMLDataBase>(nullptr, QStringLiteral("Project"), QString());
        document->pNew();
        paths = kxCreate<TQDDBInterface>(document, nullptr);
    }
    void TearDown() override
    {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            (*it)->Free();
        paths->Free();
        document->Free();
    }

    template <class T>
    T *make(TKXDBObject *parent, qint32 id)
    {
        T *object = kxCreate<T>();
        object->SetiID(id);
        object->SetoDBInterface(paths);
        if (parent)
            parent->pAddChild(object);
        made.push_back(object);
        return object;
    }

    QString pathOf(TKXDBConnectionObject *object)
    {
        object->pSetDBPath(QString());
        paths->pAssignDBPath(object);
        return object->strDBPath();
    }

    TXMLDataBase *document = nullptr;
    TQDDBInterface *paths = nullptr;
    std::vector<TKXDBObject *> made;
};

TEST_F(NodePaths, ZoneOfVariantTwoAndItsDeletion)
{
    auto *variant = make<TQDVariant>(nullptr, 2);
    auto *building = make<TQDBuilding>(variant, 1);
    auto *zones = make<TQDZones>(building, 1);
    auto *zone = make<TQDZone>(zones, 3);
    auto *ventilation = make<TQDVentilation>(zone, 1);

    EXPECT_EQ(pathOf(variant), "Variants,Variant2");
    EXPECT_EQ(pathOf(building), "Variants,Variant2,Building");
    EXPECT_EQ(pathOf(zones), "Variants,Variant2,Building,Zones");
    EXPECT_EQ(pathOf(zone), "Variants,Variant2,Building,Zones,Zone3,Condition");
    EXPECT_EQ(pathOf(ventilation), "Variants,Variant2,Building,Zones,Zone3,Ventilation");

    zone->pSave();
    ventilation->pSave();
    ASSERT_TRUE(document->bExists("Variants,Variant2,Building,Zones,Zone3,Ventilation"));
    zone->pDelete();
    EXPECT_FALSE(document->bExists("Variants,Variant2,Building,Zones,Zone3"));
    EXPECT_TRUE(document->bExists("Variants,Variant2,Building,Zones"));
}

TEST_F(NodePaths, GeneratorRunsThroughItsGenerationUnit)
{
    auto *variant = make<TQDVariant>(nullptr, 1);
    auto *unit = make<TQDGUDHW>(variant, 4);
    auto *generators = make<TQDGenerators>(unit, 1);
    auto *generator = make<TQDGeneratorDHW>(generators, 2);
    EXPECT_EQ(pathOf(generator),
              "Variants,Variant1,Building,Technics,GenerationUnits,DomesticHotWater,Unit4,Generators,Generator2");
    // Without a generation unit above, a generator has no place in the document.
    auto *loose = make<TQDGenerator>(variant, 5);
    EXPECT_EQ(pathOf(loose), "");
}

TEST_F(NodePaths, ConstructionElementBelowAnElementOrAList)
{
    auto *variant = make<TQDVariant>(nullptr, 1);
    auto *list = make<TQDElementList>(variant, 1);
    list->pSetDBPath("Variants,Variant1,Building,Zones,Zone1,List");
    auto *element = make<TQDConstructionElement>(list, 6);
    auto *inner = make<TQDConstructionElement>(element, 2);
    EXPECT_EQ(pathOf(element), "Variants,Variant1,Building,Zones,Zone1,List,Element6");
    EXPECT_EQ(pathOf(inner), "Variants,Variant1,Building,Zones,Zone1,List,Element6,Elements,Element2");
}

TEST_F(NodePaths, ReferenceBuildingObjectsAreNotStored)
{
    auto *variant = make<TQDVariant>(nullptr, 1);
    auto *reference = make<paths::TQDRefBuilding>(variant, 1);
    auto *zones = make<TQDZones>(reference, 1);
    auto *zone = make<TQDZone>(zones, 1);
    EXPECT_EQ(pathOf(zones), "");
    EXPECT_EQ(pathOf(zone), "");
    zone->pSave();
    EXPECT_FALSE(document->bExists("Variants"));
}

TEST_F(NodePaths, ParentPathsComeFirstAndAnEmptyOneStopsStarredRules)
{
    auto *variant = make<TQDVariant>(nullptr, 1);
    auto *circuit = make<TQDCircuitHeat>(variant, 7);
    auto *distributions = make<TQDCircuitDistributions>(circuit, 1);
    EXPECT_EQ(pathOf(distributions), "Variants,Variant1,Building,Technics,Circuits,Heating,Circuit7,Distributions");
    EXPECT_EQ(circuit->strDBPath(), "Variants,Variant1,Building,Technics,Circuits,Heating,Circuit7");

    // A starred rule over a parent without any path gives nothing; a plain one gives a root-level path.
    auto *orphanShapes = make<TKXShapes>(nullptr, 1);
    EXPECT_EQ(pathOf(orphanShapes), "");
    auto *material = make<paths::TKXBPMaterial>(nullptr, 1);
    EXPECT_EQ(pathOf(material), "");
    // The stand-in registers as the consumption survey's heating period, whose row builds plainly on its parent.
    ClassRegistry::instance().add<TQDConsumptionHeating>(
        {.path = {NodePathRule::Scope::Always, "P,Childs,ConsumptionHeating<n>"}});
    auto *survey = make<TQDObject>(nullptr, 1);
    auto *heating = make<TQDConsumptionHeating>(survey, 4);
    EXPECT_EQ(pathOf(heating), ",Childs,ConsumptionHeating4");
}

TEST_F(NodePaths, LightNeedsALightingDomain)
{
    auto *variant = make<TQDVariant>(nullptr, 1);
    auto *building = make<TQDBuilding>(variant, 1);
    auto *zone = make<TQDZone>(building, 2);
    auto *domain = make<TQDLighteningDomain>(zone, 3);
    auto *light = make<TQDLight>(domain, 1);
    auto *dirs = make<TQDConstructionElementDirs>(zone, 1);
    EXPECT_EQ(pathOf(domain), "Variants,Variant1,Building,Zones,Zone2,LighteningDomains,Domain3");
    EXPECT_EQ(pathOf(light), "Variants,Variant1,Building,Zones,Zone2,LighteningDomains,Domain3,Lightening");
    EXPECT_EQ(pathOf(dirs), "");
}

TEST_F(NodePaths, NewIDFollowsTheLargestSibling)
{
    auto *variant = make<TQDVariant>(nullptr, 1);
    make<TQDZone>(variant, 1);
    make<TQDZone>(variant, 2);
    make<TQDZone>(variant, 7);
    auto *fresh = kxCreate<TQDZone>();
    made.push_back(fresh);
    variant->pAddChild(fresh);   // numbered by the parent first
    paths->pAssignNewID(fresh);
    EXPECT_EQ(fresh->GetiID(), 8);
    auto *second = kxCreate<TQDZone>();
    made.push_back(second);
    second->SetiID(3);
    second->SetoParent(variant);
    paths->pAssignNewID(second);
    EXPECT_EQ(second->GetiID(), fresh->GetiID() + 1);
    EXPECT_EQ(paths->strGetVariantName(second), "Variant1");
    EXPECT_EQ(paths->strGetBuildingName(second), "Building");
}

TEST_F(NodePaths, PhotosAreRewrittenAsAWhole)
{
    auto *data = make<TQDProjectData>(nullptr, 1);
    paths->pWriteProjectImages(data, {QByteArray("one"), QByteArray("two"), QByteArray("three")});
    paths->pWriteProjectImages(data, {QByteArray("\xff\xd8jpeg"), QByteArray("second")});
    QStringList names;
    document->pReadNames("ProjectData,Images", names);
    EXPECT_EQ(names, (QStringList{"IMAGE0", "IMAGE1"}));
    QList<QByteArray> images;
    paths->pReadProjectImages(data, images);
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images.at(0), QByteArray("\xff\xd8jpeg"));
    EXPECT_EQ(images.at(1), QByteArray("second"));
}

} // namespace

#include "NodePathRulesTest.moc"
