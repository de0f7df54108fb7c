#include "ElementsFixture.h"
#include "ProgramLanguage.h"
#include "ScriptedDialogs.h"

namespace {

// Elements, lighting domains and lights bound to the program's language.
class ElementLanguageTest : public ElementsTest
{
protected:
    // The language outlives the objects bound to it, which are freed in TearDown.
    ProgramLanguage texts;
    ScriptedDialogs dialogs;
};

// Every enumeration object exists once the language is bound, has the class's texts and shows the
// property's current ordinal.
void expectShowsOrdinal(const TKXEnumObject *object, const char *className, int ordinal, const char *property)
{
    ASSERT_NE(object, nullptr) << property;
    EXPECT_STREQ(object->metaObject()->className(), className) << property;
    EXPECT_GT(object->iGetCount(), 0) << property;
    EXPECT_EQ(object->GeteValue(), ordinal) << property;
}

} // namespace

TEST_F(ElementLanguageTest, ElementsDomainsAndLightsHaveTheirEnumerationObjects)
{
    TQDZone *zone = addZone();
    TQDConstructionElement *wall = addElement(Type::Wall, zone);
    TQDLighteningDomain *domain = domainsOf(zone).first();
    auto *light = qobject_cast<TQDLighteningArtificialLight *>(domain->oGetLight()->oGetChild(0));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(wall->oGetEnumeration("eSurfaceAlpha"), nullptr);   // no language bound yet
    EXPECT_EQ(domain->GetoEmLevel(), nullptr);
    EXPECT_EQ(light->GetoLamp(), nullptr);

    wall->pSetLanguage(texts.language);
    domain->pSetLanguage(texts.language);
    light->pSetLanguage(texts.language);
    wall->SeteSurfaceAlpha(KXEnums::QDSurfaceAlpha(2));
    wall->SeteConstructionWallCeiling(3);
    wall->SetePerimeterInsualtion(1);
    wall->SeteRoomIndex(2);
    domain->SetePresenceControlType(2);
    domain->SeteRoomIndex(1);
    domain->SeteDaylightDependingControl(1);
    light->SeteLightingType(1);
    light->SeteLamp(2);
    light->SeteArtificialCalculationMode(3);   // also sets the lighting mode 3
    light->SeteLampReadingBallastType(1);

    struct Case
    {
        const TKXEnumObject *object;
        const char *className;
        int ordinal;
        const char *property;
    };
    const Case cases[] = {
        {wall->oGetEnumeration("eSurfaceAlpha"), "TQDSurfaceAlpha", 2, "eSurfaceAlpha"},
        {wall->oGetEnumeration("eInclines"), "TQDInclines", int(wall->GeteInclines()), "eInclines"},
        {wall->oGetEnumeration("eModeThermalBridge"), "TQDThermalBridge", int(wall->GeteModeThermalBridge()), "eModeThermalBridge"},
        {wall->oGetEnumeration("eAdjacentTo"), "TQDAdjacentTo", int(wall->GeteAdjacentTo()), "eAdjacentTo"},
        {wall->oGetEnumeration("eConstructionConsiderAs"), "TQDConstructionConsiderAs", 0, "eConstructionConsiderAs"},
        {wall->oGetEnumeration("eConstructionWallCeiling"), "TQDConstructionWallCeiling", 3, "eConstructionWallCeiling"},
        {wall->oGetEnumeration("eGlazingGlazedBuffer"), "TQDGlazingGlazedBuffer", 0, "eGlazingGlazedBuffer"},
        {wall->oGetEnumeration("eRoomIndex"), "TQDRoomIndex", 2, "eRoomIndex"},
        {wall->oGetEnumeration("ePerimeterInsualtion"), "TQDPerimeterInsulation", 1, "ePerimeterInsualtion"},
        {domain->GetoEmLevel(), "TQDEmLevel", domain->GeteEmLevel(), "eEmLevel"},
        {domain->GetoPresenceControlType(), "TQDPresenceControlType", 2, "ePresenceControlType"},
        {domain->GetoOperationMode(), "TQDOperationModeDomain", 1, "eOperationMode"},
        {domain->GetoRoomIndex(), "TQDRoomIndex", 1, "eRoomIndex"},
        {domain->GetoRoomIndexRoofLight(), "TQDRoomIndex", 1, "eRoomIndex (roof lights)"},
        {domain->GetoDaylightDependingControl(), "TQDDaylightDependingControl", 1, "eDaylightDependingControl"},
        {light->GetoLightingType(), "TQDLightingType", 1, "eLightingType"},
        {light->GetoLamp(), "TQDLamp", 2, "eLamp"},
        {light->GetoArtificialLightingMode(), "TQDArtificialLightingMode", 3, "eArtificialLightingMode"},
        {light->GetoArtificialCalculationMode(), "TQDArtificialCalculationMode", 3, "eArtificialCalculationMode"},
        {light->oGetEnumeration("eRoomIndex"), "TQDRoomIndex", 0, "light eRoomIndex"},
        {light->oGetEnumeration("eLampReadingBallastType"), "TQDLampReadingBallastType", 1, "eLampReadingBallastType"},
    };
    for (const Case &c : cases)
        expectShowsOrdinal(c.object, c.className, c.ordinal, c.property);
    EXPECT_NE(domain->GetoRoomIndex(), domain->GetoRoomIndexRoofLight());
    EXPECT_EQ(wall->oGetEnumeration("nArea"), nullptr);

    // Binding the language again keeps one object per property.
    wall->pSetLanguage(texts.language);
    EXPECT_EQ(wall->oGetEnumeration("eSurfaceAlpha"), cases[0].object);
}

TEST_F(ElementLanguageTest, DeletingADomainShowsWhatGoesWithItAndDeletesItsElementsOnlyWhenConfirmed)
{
    const QString separating = QStringLiteral(
        "Vorhandene Eingaben (Bauteile usw.) werden gelöscht. Trennbauteile zu anderen Bereichen werden ebenfalls "
        "gelöscht! Wenn Sie diese erhalten wollen, müssen Sie die Trennbauteile erst umkonfigurieren (z.B. als "
        "Außenwand oder einer anderen Zone zuweisen!)");
    const QString plain = QStringLiteral("Vorhandene Eingaben (Bauteile usw.) werden gelöscht und stehen nicht mehr zur Verfügung!");
    TQDZone *zone = addZone();
    TQDZone *other = addZone();
    TQDLighteningDomain *domain = addDomain(zone);
    TQDConstructionElement *wall = addElement(Type::Wall, zone);
    domain->pAddElement(wall);

    struct Case
    {
        bool separatingElement;
        int answer;
        QString details;
        bool deleted;
    };
    for (const Case &c : {Case{false, KXModalResult::No, plain, false}, Case{true, KXModalResult::No, separating, false},
                          Case{true, KXModalResult::Yes, separating, true}}) {
        wall->SetaOtherAdjacentToZoneGUID(c.separatingElement ? other->GetaGUID() : QString());
        dialogs.answer(c.answer);
        const int shown = dialogs.shown().size();
        domain->OnDelete(domain);
        ASSERT_EQ(dialogs.shown().size(), shown + 1);
        EXPECT_EQ(dialogs.last().kind, DialogKind::Question);
        EXPECT_EQ(dialogs.last().instruction, "Wollen Sie das Objekt wirklich löschen?");
        EXPECT_EQ(dialogs.last().details, c.details);
        EXPECT_EQ(!domainsOf(zone).contains(domain), c.deleted);
        EXPECT_EQ(elements->topLevelElements().contains(wall), !c.deleted);
    }
    EXPECT_FALSE(zone->oGetLightening()->children().contains(domain));
}
