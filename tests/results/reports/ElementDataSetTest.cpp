/*
 * Checks the data sets that supply reports with texts and RTF tables for construction elements and
 * lighting domains. Each test binds a data set to an object of the sample project, then compares
 * its texts with the enum texts, names and numbers of that object. Tables are checked as raw RTF
 * first and, where a converter is available, as plain text. Some tests add or free objects in the
 * sample, which each test gets anew from the fixture.
 */
#include "ClassRegistry.h"
#include "ReportClasses.h"
#include "ReportTexts.h"
#include "RtfText.h"
#include "SampleProject.h"
#include "TBADataSetConstElement.h"
#include "TBADataSetLDomain.h"
#include "TestOutput.h"
#include "TKXBPConstruction.h"
#include "TKXBPWindow.h"
#include "TKXField.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementsDB.h"
#include "TQDLighteningDomain.h"
#include "TQDObjectFactory.h"
#include "TQDZone.h"


#include <gtest/gtest.h>

#include <memory>

namespace {

// The unique_ptr takes over the field and frees it after the text is copied out. An invalid field
// is reported with its name but does not stop the test, so the caller still gets whatever text it
// holds.
QString tableOf(const TKXBADataSet &set, const QString &name)
{
    const std::unique_ptr<TKXField> field(set.oGetField(name));
    EXPECT_TRUE(field->bValid) << name.toStdString();
    return field->aText;
}

// Reduces the rows to their captions in table order, so tests can check order and number without
// the values.
QStringList captionsOf(const QList<ReportTables::Row> &rows)
{
    QStringList captions;
    for (const ReportTables::Row &row : rows)
        captions << row.caption;
    return captions;
}

// Collects the elements depth first, each parent before its children. The walk goes on below a
// matching element, so nested ones such as a window inside a wall would be found as well. A
// building without an elements database gives an empty list.
QList<TQDConstructionElement *> elementsOf(TQDBuilding *building)
{
    QList<TQDConstructionElement *> elements;
    auto *all = building->oGetChildOfClass<TQDConstructionElementsDB>(true);
    const std::function<void(TKXDBObject *)> walk = [&](TKXDBObject *node) {
        for (TKXDBObject *child : node->children()) {
            if (auto *element = qobject_cast<TQDConstructionElement *>(child))
                elements << element;
            walk(child);
        }
    };
    if (all)
        walk(all);
    return elements;
}

class ElementDataSets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The classes are registered before anything is looked up, since a test finds a class by
        // name in this registry. An empty element list would let the loops below pass without
        // checking anything, hence the assertion.
        registerReportClasses(ClassRegistry::instance());
        building = sample.currentBuilding();
        elements = elementsOf(building);
        ASSERT_FALSE(elements.isEmpty());
    }
    // Gives the first match in the order of the walk, or nullptr if the building has no element of
    // this type.
    TQDConstructionElement *firstOfType(KXEnums::QDConstructionType type) const
    {
        for (TQDConstructionElement *element : elements)
            if (element->GeteConstructionType() == type)
                return element;
        return nullptr;
    }

    // The pointers below refer to objects inside this sample project, so they are valid only as
    // long as it lives.
    SampleProject sample;
    TQDBuilding *building = nullptr;
    QList<TQDConstructionElement *> elements;
};

TEST_F(ElementDataSets, ConstructionTextNamesGlazingConstructionOrDash)
{
    TQDConstructionElement *window = firstOfType(KXEnums::QDConstructionType::Window);
    TQDConstructionElement *wall = firstOfType(KXEnums::QDConstructionType::Wall);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(wall, nullptr);

    // A window without a transparent construction keeps the text it had.
    TBADataSetConstElement bare;
    // The data set is new, so the text it "had" is empty. A wall in the same situation gets a dash
    // instead, as checked further down.
    bare.pSetObject(window);
    EXPECT_TRUE(bare.GetaConstruction().isEmpty());

    auto *glazing = sample.context()->oCreate<TKXBPTransparentConstruction>(
        QString(), qobject_cast<TKXDBObject *>(building->oGetTransparentConstructionsDB()));
    ASSERT_NE(glazing, nullptr);
    glazing->SeteGlazing(1);
    glazing->SeteSunProtection(2);
    glazing->SeteTypeSolarProtection(1);
    // The window refers to its glazing by GUID. The next line checks that the GUID leads back to
    // the object just created, because the texts below depend on that link.
    window->SetaBPTransparentConstructionGUID(glazing->GetaGUID());
    ASSERT_EQ(window->oGetTransparentConstruction(), glazing);
    // The numbers match the three values set on the glazing above. The texts are taken from the
    // enum classes, so the test does not depend on their wording.
    const QString a = ReportTexts::strEnumClassText(window, "TQDGlazing", 1);
    const QString b = ReportTexts::strEnumClassText(window, "TQDSunProtection", 2);
    const QString c = ReportTexts::strEnumClassText(window, "TQDTypeSolarProtection", 1);
    // With empty parts the expected text would shrink to its separators and a failed lookup could
    // go unnoticed.
    ASSERT_FALSE(a.isEmpty() || b.isEmpty() || c.isEmpty());
    TBADataSetConstElement glazed;
    glazed.pSetObject(window);
    EXPECT_EQ(glazed.GetaConstruction(), a + QStringLiteral(" - ") + b + QStringLiteral(" - ") + c);
    EXPECT_EQ(glazed.oObjects().size(), 2);   // the element and its transparent construction
    EXPECT_EQ(glazed.GetaConstructionType(), ReportTexts::strEnumText(window, "oConstructionType"));

    TBADataSetConstElement plain;
    plain.pSetObject(wall);
    EXPECT_EQ(plain.GetaConstruction(), QStringLiteral("-"));
    auto *construction = sample.context()->oCreate<TKXBPConstruction>(
        QString(), qobject_cast<TKXDBObject *>(building->oGetChildOfClass(
                       ClassRegistry::instance().find(QStringLiteral("TQDConstructionsDB")), true)));
    ASSERT_NE(construction, nullptr);
    construction->SetaName(QStringLiteral("Außenwand 36,5"));
    wall->SetaConstructionGUID(construction->GetaGUID());
    ASSERT_EQ(wall->oGetConstruction(), construction);
    // The same data set is bound a second time, so the dash from the first binding must give way
    // to the name of the construction.
    plain.pSetObject(wall);
    EXPECT_EQ(plain.GetaConstruction(), QStringLiteral("Außenwand 36,5"));
}

TEST_F(ElementDataSets, ElementListShowsEveryElementWithItsUValueAndNetArea)
{
    TBADataSetConstElementsDB set;
    set.pSetBuilding(building);
    const QString table = tableOf(set, QStringLiteral("TabelleConstructionElements"));
    // Checked before the conversion, so that this much is tested even where the text converter is
    // missing and the rest is skipped.
    EXPECT_TRUE(table.startsWith(QStringLiteral("{\\rtf1")));
    const auto text = rtfAsText(table);
    if (!text)
        GTEST_SKIP() << "unrtf is not installed";
    for (const char *caption : {"Name", "Typ", "Orientierung", "U-Wert [W/Km²]", "Fx[-]", "Fläche[m²]"})
        EXPECT_TRUE(text->contains(QString::fromUtf8(caption))) << caption;
    for (TQDConstructionElement *element : elements) {
        SCOPED_TRACE(element->GetaName().toStdString());
        EXPECT_TRUE(text->contains(element->GetaName()));
        // QString::number writes a point whatever the locale, while the report uses a comma: 0.238
        // is looked for as "0,24". The search covers the whole table, so it shows that the number
        // occurs but not in which row.
        const QString u = QString::number(element->GetnUWert().toDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        const QString area =
            QString::number(element->GetnAreaNetto().toDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        EXPECT_TRUE(text->contains(u)) << u.toStdString();
        EXPECT_TRUE(text->contains(area)) << area.toStdString();
    }
}

TEST_F(ElementDataSets, LightingDomainTableJoinsDomainAndArtificialLight)
{
    TQDZone *zone = SampleProject::zonesOf(building).first();
    // The cast result is assigned on every pass, so the pointer is null again after a child of
    // another class. It stays set only when the loop breaks at the first lighting domain.
    TQDLighteningDomain *domain = nullptr;
    for (TKXDBObject *child : zone->oGetConstructionElements()->children())
        if ((domain = qobject_cast<TQDLighteningDomain *>(child)))
            break;
    ASSERT_NE(domain, nullptr);
    TQDLighteningArtificialLight *light = TBADataSetLDomain::oArtificialLightOf(domain);
    ASSERT_NE(light, nullptr);

    const QStringList rows = captionsOf(TBADataSetLDomain::oDomainRows(domain));
    EXPECT_EQ(rows.first(), QStringLiteral("Bezeichnung:"));
    // Each control under its own caption, as the lighting page names them.
    EXPECT_EQ(rows.count(QStringLiteral("Präsenzerfassung:")), 1);
    // The last two rows are compared as a pair, which fixes their order as well as their captions.
    EXPECT_EQ(rows.mid(rows.size() - 2), (QStringList{QStringLiteral("Art des tageslichtabhängigen Kontrollsystems:"),
                                                      QStringLiteral("Präsenzerfassung:")}));
    // The first captions of the two grids differ by one letter. The checks on the joined table use
    // this to tell the domain's part from the light's part.
    EXPECT_EQ(captionsOf(TBADataSetLDomain::oArtificialLightRows(light)).first(), QStringLiteral("Bezeichung:"));

    TBADataSetLDomain set;
    set.pSetObject(domain);
    EXPECT_EQ(set.oObjects().size(), 3);
    EXPECT_EQ(set.GetaLightingType1(), ReportTexts::strEnumText(light, "oLightingType"));
    EXPECT_FALSE(set.GetaLightingType1().isEmpty());
    const QString table = tableOf(set, QStringLiteral("Tabelle_LD"));
    EXPECT_TRUE(table.startsWith(QStringLiteral("{\\rtf1")));
    keepFile(QStringLiteral("Tabelle_LD.rtf"), table.toLatin1());
    if (const auto text = rtfAsText(table)) {
        EXPECT_TRUE(text->contains(QStringLiteral("Bezeichnung:")));
        EXPECT_TRUE(text->contains(QStringLiteral("Bezeichung:")));
    }

    // Without an artificial light: empty texts and an empty second grid.
    kxFree(light);
    // The light has been freed, so from here on only the domain is used. This confirms that the
    // domain no longer finds it before the empty case is tested.
    ASSERT_EQ(TBADataSetLDomain::oArtificialLightOf(domain), nullptr);
    EXPECT_TRUE(TBADataSetLDomain::oArtificialLightRows(nullptr).isEmpty());
    // A new data set, so no text from the earlier binding can remain in it.
    TBADataSetLDomain without;
    without.pSetObject(domain);
    for (const QString &text : {without.GetaLightingType1(), without.GetaLamp1(), without.GetaArtificialLightingMode1(),
                                without.GetaRoomIndex1(), without.GetaDayLightControlType()})
        EXPECT_TRUE(text.isEmpty());
    // This spelling does not occur inside "Bezeichnung", so its absence shows that the light's
    // rows are gone even though the domain's own caption is still there.
    EXPECT_FALSE(tableOf(without, QStringLiteral("Tabelle_LD")).contains(QStringLiteral("Bezeichung")));
}

} // namespace
