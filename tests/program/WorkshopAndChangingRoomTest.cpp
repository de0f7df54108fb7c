// A workshop hall heated by a hall heating, and a changing room aired by an exhaust system, entered on the pages
// as a new user enters them.
#include "TwoRoads.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>

using namespace tworoads;

namespace {

const QString kWorkshop = QStringLiteral("Werkstatt");
const QString kChangingRoom = QStringLiteral("Umkleide");

class PlantOnThePages : public TwoRoads
{
protected:
    // The zone's gross volume typed: the net volume the zone counts is 80 % of it, its clear height that over
    // the floor area.
    void enterGrossVolume(const QString &zone, const QString &volume)
    {
        QWidget *page = pick(zone);
        ASSERT_NE(page, nullptr);
        showTab(page, QStringLiteral("Geometrie"));
        fill(page, "AdvEdit_nV_e", volume);
    }
    // An outer wall and a roof of the zone.
    void enterEnvelope(const QString &zone, const QString &wall, const QString &roof)
    {
        QWidget *page = zonePart(zone, QStringLiteral("Bauteile"));
        ASSERT_NE(page, nullptr);
        addElement(page, QStringLiteral("Wand Süd"), QString::fromUtf8("Außenwand"), QString::fromUtf8("Süd"), wall,
                   QStringLiteral("0,4"));
        addElement(page, QStringLiteral("Dach"), QStringLiteral("Dach"), QString(), roof, QStringLiteral("0,3"));
    }
    // The tab of that caption on the emission page's pager, and whether it is shown.
    static bool pagerShows(QWidget *page, const char *tab)
    {
        auto *pager = control<QTabWidget>(page, "AdvOfficePagerFrame");
        QWidget *widget = pager ? pager->findChild<QWidget *>(QLatin1String(tab)) : nullptr;
        const int index = widget ? pager->indexOf(widget) : -1;
        return index >= 0 && pager->isTabVisible(index) && pager->tabText(index) == QLatin1String("Kennwerte");
    }
    // The circuit's "Übergabe" tab on show.
    QWidget *emissionTab(const QString &circuit)
    {
        QWidget *page = pick(circuit);
        if (page)
            showTab(page, QString::fromUtf8("Übergabe"));
        return page;
    }
    // The hall heating's "Kennwerte" clicked on the pager's tab bar (the room systems' tab of the same caption
    // stands hidden beside it); the room height it shows.
    QString heightShown(QWidget *page)
    {
        auto *pager = control<QTabWidget>(page, "AdvOfficePagerFrame");
        QWidget *hall = pager ? pager->findChild<QWidget *>(QStringLiteral("AdvOfficePage_HallHeating")) : nullptr;
        const int index = hall ? pager->indexOf(hall) : -1;
        if (index < 0 || !pager->isTabVisible(index))
            return QStringLiteral("(no hall tab)");
        onscreen::click(pager->tabBar(), Qt::LeftButton, pager->tabBar()->tabRect(index).center());
        auto *edit = control<QLineEdit>(page, "AdvEdit_nRoomHeight");
        return edit && edit->isVisible() ? edit->text() : QStringLiteral("(not shown)");
    }
    // The circuit's "Übergabe" tab shows its hall heating's "Kennwerte" and on it the room height.
    void expectHallHeight(const QString &circuit, const QString &height, const char *when = "")
    {
        SCOPED_TRACE(when);
        QWidget *page = emissionTab(circuit);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(pagerShows(page, "AdvOfficePage_HallHeating"));
        EXPECT_EQ(heightShown(page), height);
    }
    // The hall heating's room height typed over the one it shows.
    void typeHallHeight(const QString &circuit, const QString &shown, const QString &typed)
    {
        QWidget *emission = emissionTab(circuit);
        ASSERT_NE(emission, nullptr);
        ASSERT_EQ(heightShown(emission), shown);
        fill(emission, "AdvEdit_nRoomHeight", typed);
    }
};

} // namespace

// The hall heating of a workshop of 6 m clear height (400 m², 3 000 m³ gross, 2 400 m³ net), chosen before its
// zone as a user fills the form from the top: its "Kennwerte" show the zone's 6,00 m at once, after F9 and after
// a visit to another page, and after a reopen still untyped. A height typed counts (12 m lose more than the
// zone's 6 m); cleared, the zone's counts again, and the zone lowered to 3 m counts its own.
TEST_F(PlantOnThePages, AHallHeatingShowsItsZonesHeightFromTheStartAndKeepsItsTabs)
{
    QString circuit;
    ASSERT_NO_FATAL_FAILURE(step(QStringLiteral("the workshop with its hall heating"), Effect::Changes, [&] {
        ASSERT_NO_FATAL_FAILURE(newOffice(kWorkshop));
        ASSERT_NO_FATAL_FAILURE(enterZone(QStringLiteral("Zone 1"), kWorkshop, QStringLiteral("Werkstatt, Montage"), QStringLiteral("400")));
        ASSERT_NO_FATAL_FAILURE(enterGrossVolume(kWorkshop, QStringLiteral("3000")));
        ASSERT_NO_FATAL_FAILURE(enterEnvelope(kWorkshop, QStringLiteral("120"), QStringLiteral("400")));
        ASSERT_NO_FATAL_FAILURE(enterReferenceSizes());
        circuit = addCircuit(QStringLiteral("Neuer Verteilkreis Heizung"), addBoiler());
        QWidget *page = emissionTab(circuit);
        ASSERT_NE(page, nullptr);
        QWidget *panel = control(page, "AdvPanel_Emission");
        ASSERT_NE(panel, nullptr);
        clickOn(panel, "AdvToolBarButton_Insert");
        choose(page, "AdvComboBox_enumEmissionType", QStringLiteral("Hallenheizung"));
        EXPECT_TRUE(pagerShows(page, "AdvOfficePage_HallHeating"));
        choose(page, "AdvComboBox_ZoneDemand", kWorkshop);
        EXPECT_EQ(heightShown(page), QStringLiteral("6,00")) << "the zone chosen";
        saveIfPending(panel, "AdvToolBarButton_Post");
    }));
    const double untyped = zoneFigure(kWorkshop, QStringLiteral("Endenergie"), QStringLiteral("Heizung"));
    EXPECT_GT(untyped, 0.0);

    // After the step's "Berechnen" and reopen, after F9 and after a visit elsewhere.
    ASSERT_NO_FATAL_FAILURE(expectHallHeight(circuit, QStringLiteral("6,00"), "reopened"));
    ASSERT_NO_FATAL_FAILURE(onscreen::key(Qt::Key_F9));
    settle();
    ASSERT_NO_FATAL_FAILURE(expectHallHeight(circuit, QStringLiteral("6,00"), "after F9"));
    ASSERT_NE(pick(kWorkshop), nullptr);
    ASSERT_NO_FATAL_FAILURE(expectHallHeight(circuit, QStringLiteral("6,00"), "revisited"));

    ASSERT_NO_FATAL_FAILURE(step(QStringLiteral("12 m typed"), Effect::Changes, [&] {
        ASSERT_NO_FATAL_FAILURE(typeHallHeight(circuit, QStringLiteral("6,00"), QStringLiteral("12")));
    }));
    EXPECT_GT(zoneFigure(kWorkshop, QStringLiteral("Endenergie"), QStringLiteral("Heizung")), untyped);
    ASSERT_NO_FATAL_FAILURE(expectHallHeight(circuit, QStringLiteral("12,00")));

    ASSERT_NO_FATAL_FAILURE(step(QStringLiteral("the height cleared"), Effect::Changes, [&] {
        ASSERT_NO_FATAL_FAILURE(typeHallHeight(circuit, QStringLiteral("12,00"), QStringLiteral("0")));
    }));
    EXPECT_DOUBLE_EQ(zoneFigure(kWorkshop, QStringLiteral("Endenergie"), QStringLiteral("Heizung")), untyped);
    ASSERT_NO_FATAL_FAILURE(expectHallHeight(circuit, QStringLiteral("6,00")));

    ASSERT_NO_FATAL_FAILURE(step(QStringLiteral("the zone lowered to 3 m"), Effect::Changes, [&] {
        ASSERT_NO_FATAL_FAILURE(enterGrossVolume(kWorkshop, QStringLiteral("1500")));
    }));
    ASSERT_NO_FATAL_FAILURE(expectHallHeight(circuit, QStringLiteral("3,00")));
}

// A changing room (60 m², 3 m high) heated by radiators and aired by an air handling unit without thermal
// conditioning that only exhausts, then supplies and exhausts without coils: "Berechnen" calculates without a
// message about a coil nobody supplies, the fans count as the zone's ventilation electricity, and the input
// log prints the room with its air handling.
TEST_F(PlantOnThePages, AChangingRoomsExhaustSystemCalculatesAndPrints)
{
    const QString unheatedCoil = QStringLiteral("Luftbehandlung ohne Versorgung");
    ASSERT_NO_FATAL_FAILURE(step(QStringLiteral("the changing room with its radiators"), Effect::Changes, [&] {
        ASSERT_NO_FATAL_FAILURE(newOffice(kChangingRoom));
        ASSERT_NO_FATAL_FAILURE(enterZone(QStringLiteral("Zone 1"), kChangingRoom, QString::fromUtf8("WC und Sanitärräume"), QStringLiteral("60")));
        ASSERT_NO_FATAL_FAILURE(enterEnvelope(kChangingRoom, QStringLiteral("30"), QStringLiteral("60")));
        ASSERT_NO_FATAL_FAILURE(enterReferenceSizes());
        ASSERT_NO_FATAL_FAILURE(addEmission(addCircuit(QStringLiteral("Neuer Verteilkreis Heizung"), addBoiler()), kChangingRoom));
    }));
    EXPECT_DOUBLE_EQ(zoneFigure(kChangingRoom, QStringLiteral("Endenergie"), QString::fromUtf8("Lüftung")), 0.0);

    ASSERT_NO_FATAL_FAILURE(step(QStringLiteral("the exhaust system"), Effect::Changes, [&] {
        contextEntry(QStringLiteral("Erzeugung"), QStringLiteral("Neue Erzeugereinheit RLT"));
        QWidget *page = pick(kChangingRoom);
        ASSERT_NE(page, nullptr);
        showTab(page, QStringLiteral("Randbedingungen Zone"));
        choose(page, "AdvComboBox_enumAirConditioning", QStringLiteral("RLT-Anlage ohne thermische Konditionierung"));
        page = zonePart(kChangingRoom, QString::fromUtf8("Lüftung"));
        ASSERT_NE(page, nullptr);
        showTab(page, QString::fromUtf8("Mechanische Lüftung"));
        choose(page, "AdvComboBox_enumVentilationType", QStringLiteral("reine Abluftanlage"));
    }));
    EXPECT_FALSE(statusShows(unheatedCoil));
    const double exhaustFans = zoneFigure(kChangingRoom, QStringLiteral("Endenergie"), QString::fromUtf8("Lüftung"));
    EXPECT_GT(exhaustFans, 0.0);

    ASSERT_NO_FATAL_FAILURE(step(QStringLiteral("supply and exhaust without coils"), Effect::Changes, [&] {
        QWidget *page = zonePart(kChangingRoom, QString::fromUtf8("Lüftung"));
        ASSERT_NE(page, nullptr);
        showTab(page, QString::fromUtf8("Mechanische Lüftung"));
        choose(page, "AdvComboBox_enumVentilationType", QStringLiteral("Zu- und Abluftanlage"));
    }));
    EXPECT_FALSE(statusShows(unheatedCoil));
    EXPECT_GT(zoneFigure(kChangingRoom, QStringLiteral("Endenergie"), QString::fromUtf8("Lüftung")), exhaustFans);

    // Printed: the input log names the room and its air handling.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty());
    const QString pdf = path(QStringLiteral("Umkleide.pdf"));
    ASSERT_NO_FATAL_FAILURE(printReport(QStringLiteral("Eingabeprotokoll"), pdf));
    const QString text = runTool(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(kChangingRoom)) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Anlage ohne thermische Konditionierung"))) << text.toStdString();
    const QRegularExpression kind(QString::fromUtf8("Art der mechanischen Belüftung:\\s+Zu- und Abluftanlage"));
    EXPECT_TRUE(text.contains(kind)) << text.toStdString();
}
