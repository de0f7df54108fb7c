// The zone page's tab "Nutzungsprofil": the zone's usage profile, its occupancy density and outdoor-air basis,
// the low-heated standard profile, and the values of a consulting profile edited in place.

#include "TBAZones40Condition.h"

#include "DisplayFigures.h"
#include "NameValueCodec.h"
#include "PageBinder.h"
#include "PageCommands.h"
#include "ProjectContext.h"
#include "TBAZones40ConditionControls.h"
#include "TKXCurrency.h"
#include "TQDKernelProfile.h"
#include "TQDProfileAdministration.h"
#include "TQDZone.h"
#include "enums/TKXEnumObject.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace zonepage;

namespace {

// The profile's values as the tab shows them. A line of two or three values (from and to, one per density
// class) is captioned by its first row: each of its rows carries the line's caption and unit.
constexpr PageBinding kUseFrom{.control = "AdvEdit_tnzv", .property = "fBegin_nutz_d", .decimals = 2,
    .caption = "tägliche Nutzungszeit", .unit = "Uhr"};
constexpr PageBinding kUseTo{.control = "AdvEdit_tnzb", .property = "fEnd_nutz_d", .decimals = 2,
    .caption = "tägliche Nutzungszeit", .unit = "Uhr"};
constexpr PageBinding kUseDays{.control = "AdvEdit_jnt", .property = "fd_nutz_a", .decimals = 2,
    .caption = "jährliche Nutzungstage", .unit = "d/a"};
constexpr PageBinding kDayHours{.control = "AdvEdit_jnst", .property = "ft_day", .decimals = 2,
    .caption = "jährliche Nutzungsstunden zur Tagzeit", .unit = "h/a"};
constexpr PageBinding kNightHours{.control = "AdvEdit_jnsn", .property = "ft_night", .decimals = 2,
    .caption = "jährliche Nutzungsstunden zur Nachtzeit", .unit = "h/a"};
constexpr PageBinding kAirCoolingFrom{.control = "AdvEdit_tbrkv", .property = "fBegin_v_op_d", .decimals = 2,
    .caption = "tägliche Betriebszeit RLT und Kühlung", .unit = "Uhr"};
constexpr PageBinding kAirCoolingTo{.control = "AdvEdit_tbrkb", .property = "fEnd_v_op_d", .decimals = 2,
    .caption = "tägliche Betriebszeit RLT und Kühlung", .unit = "Uhr"};
constexpr PageBinding kPlantDays{.control = "AdvEdit_jbrkh", .property = "fd_op_a", .decimals = 2,
    .caption = "jährliche Betriebstage RLT, Kühlung, Heizung", .unit = "d/a"};
constexpr PageBinding kHeatingFrom{.control = "AdvEdit_tbhv", .property = "fBegin_h_op_d", .decimals = 2,
    .caption = "tägliche Betriebszeit Heizung", .unit = "Uhr"};
constexpr PageBinding kHeatingTo{.control = "AdvEdit_tbhb", .property = "fEnd_h_op_d", .decimals = 2,
    .caption = "tägliche Betriebszeit Heizung", .unit = "Uhr"};
// One decimal, as pLowHeatedRule also writes this field with one; changing it here alone would
// make the same field switch formats.
constexpr PageBinding kHeatingSetpoint{.control = "AdvEdit_rsh", .property = "ftheta_i_h_setpoint", .decimals = 1,
    .caption = "Raum-Solltemperatur Heizung", .unit = "°C"};
constexpr PageBinding kCoolingSetpoint{.control = "AdvEdit_rsk", .property = "ftheta_i_c_setpoint", .decimals = 1,
    .caption = "Raum-Solltemperatur Kühlung", .unit = "°C"};
constexpr PageBinding kHeatingMinimum{.control = "AdvEdit_mah", .property = "ftheta_i_h_min", .decimals = 1,
    .caption = "Minimaltemperatur Auslegung Heizung", .unit = "°C"};
constexpr PageBinding kCoolingMaximum{.control = "AdvEdit_mak", .property = "ftheta_i_c_max", .decimals = 1,
    .caption = "Maximaltemperatur Auslegung Kühlung", .unit = "°C"};
constexpr PageBinding kSetback{.control = "AdvEdit_trb", .property = "fdelta_theta_i_NA", .decimals = 1,
    .caption = "Temperaturabsenkung reduzierter Betrieb", .unit = "K"};
// The list's entries are not fixed here: pPrepareProfile fills them and gives each its stored key
// as item data.
constexpr PageBinding kHumidity{.control = "AdvComboBox_enumHumidificationRequirement",
    .property = "sType_humidification_req", .caption = "Feuchteanforderung", .kind = FieldKind::List};
// This row and kAirPerArea are the two whose writing makes OnProfileWritten pass the zone to the
// kernel as well.
constexpr PageBinding kAirPerPerson{.control = "AdvEdit_avp", .property = "fV_dot_a_people", .decimals = 2,
    .caption = "personenbezogen", .unit = "m³/(Stunde und Person)"};
constexpr PageBinding kAirPerArea{.control = "AdvEdit_avf", .property = "fV_dot_a_area", .decimals = 2,
    .caption = "flächenbezogen", .unit = "m³/(h*m²)"};
constexpr PageBinding kAirChangeFrom{.control = "AdvEdit_avlv", .property = "fV_dot_a_mech_min_experience", .decimals = 2,
    .caption = "Luftwechsel", .unit = "1/h"};
constexpr PageBinding kAirChangeTo{.control = "AdvEdit_avlb", .property = "fV_dot_a_mech_max_experience", .decimals = 2,
    .caption = "Luftwechsel", .unit = "1/h"};
constexpr PageBinding kAirOnlyFrom{.control = "AdvEdit_avfv", .property = "fV_dot_a_mech_min_onlyAir_experience", .decimals = 2,
    .caption = "Luftwechsel nur Luft", .unit = "1/h"};
constexpr PageBinding kAirOnlyTo{.control = "AdvEdit_avfb", .property = "fV_dot_a_mech_max_onlyAir_experience", .decimals = 2,
    .caption = "Luftwechsel nur Luft", .unit = "1/h"};
constexpr PageBinding kIlluminance{.control = "AdvEdit_blwb", .property = "fE_m", .decimals = 2,
    .caption = "Wartungswert der Beleuchtungsstärke", .unit = "lx"};
constexpr PageBinding kWorkPlaneHeight{.control = "AdvEdit_blhdn", .property = "fh_Ne", .decimals = 2,
    .caption = "Höhe der Nutzebene", .unit = "m"};
// With an empty unit valueLine adds no unit label to the line.
constexpr PageBinding kTaskAreaFactor{.control = "AdvEdit_blmf", .property = "fk_A", .decimals = 2,
    .caption = "Minderungsfaktor im Bereich der Sehaufgabe", .unit = ""};
constexpr PageBinding kAbsence{.control = "AdvEdit_blra", .property = "fC_A_m", .decimals = 2,
    .caption = "relative Abwesenheit", .unit = ""};
constexpr PageBinding kRoomIndex{.control = "AdvEdit_blri", .property = "fk", .decimals = 2,
    .caption = "Raumindex", .unit = ""};
constexpr PageBinding kOperatingTimeFactor{.control = "AdvEdit_blmfgb", .property = "fF_t_n", .decimals = 2,
    .caption = "Minderungsfaktor Gebäudebetriebszeit", .unit = ""};
constexpr PageBinding kDensityLow{.control = "AdvEdit_pbg", .property = "fOccupancyDensityLow_fOccupancyDensity", .decimals = 2,
    .caption = "maximale Belegungsdichte", .unit = "m² je Person"};
constexpr PageBinding kDensityMedium{.control = "AdvEdit_pbm", .property = "fOccupancyDensityMedium_fOccupancyDensity", .decimals = 2,
    .caption = "maximale Belegungsdichte", .unit = "m² je Person"};
constexpr PageBinding kDensityHigh{.control = "AdvEdit_pbh", .property = "fOccupancyDensityHigh_fOccupancyDensity", .decimals = 2,
    .caption = "maximale Belegungsdichte", .unit = "m² je Person"};
// The rows the binder loads from the profile, and also the ones pShowProfile opens or closes and
// sets to zero. A value with a property of its own has to be listed here, or it would get none of
// this. The gains' fields are missing because they have no property; they are handled through
// kGainsLines.
const PageBinding kProfileBindings[] = {
    kUseFrom, kUseTo, kUseDays, kDayHours, kNightHours, kAirCoolingFrom, kAirCoolingTo, kPlantDays,
    kHeatingFrom, kHeatingTo, kHeatingSetpoint, kCoolingSetpoint, kHeatingMinimum, kCoolingMaximum, kSetback,
    kHumidity, kAirPerPerson, kAirPerArea, kAirChangeFrom, kAirChangeTo, kAirOnlyFrom, kAirOnlyTo, kIlluminance,
    kWorkPlaneHeight, kTaskAreaFactor, kAbsence, kRoomIndex, kOperatingTimeFactor, kDensityLow, kDensityMedium,
    kDensityHigh
};

// The internal gains of persons and of equipment: the profile keeps them per day (Wh/(m²d)), as the
// calculation takes them; the tab shows, as its captions say, the full-use hours (h/d) and a power (W/m²) per
// density class, whose product is the daily heat input. A power typed is stored as power times hours: the page
// writes these fields itself, their rows bind no property.
struct GainsLine
{
    // Tells the profile which of its gains a figure of this line belongs to, both when reading and
    // when writing.
    TQDKernelProfile::Gains gains;
    // One figure of hours serves all three density classes, so changing it moves all three daily
    // heat inputs.
    PageBinding hours;
    // The index is the density class, 0 for low to 2 for high, and goes unchanged to
    // nGetGainsPower and pSetGainsPower. Reordering the fields would store powers under the wrong
    // class.
    PageBinding powers[3];
};
// Building, opening, showing and writing all loop over this table, so the order of the entries is
// the order of the lines on the tab, and each entry adds its share to the daily heat input.
const GainsLine kGainsLines[] = {
    {TQDKernelProfile::Gains::Persons,
     {.control = "AdvEdit_iwp701", .property = nullptr, .decimals = 2, .caption = "Personen (70 W je Person)",
      .unit = "h/d"},
     {{.control = "AdvEdit_iwp702", .property = nullptr, .decimals = 2, .caption = "Personen (70 W je Person)",
       .unit = "W/m²"},
      {.control = "AdvEdit_iwp703", .property = nullptr, .decimals = 2, .caption = "Personen (70 W je Person)",
       .unit = "W/m²"},
      {.control = "AdvEdit_iwp704", .property = nullptr, .decimals = 2, .caption = "Personen (70 W je Person)",
       .unit = "W/m²"}}},
    {TQDKernelProfile::Gains::Equipment,
     {.control = "AdvEdit_iwah1", .property = nullptr, .decimals = 2,
      .caption = "Arbeitshilfen (50 / 100 / 150 W je Person)", .unit = "h/d"},
     {{.control = "AdvEdit_iwah2", .property = nullptr, .decimals = 2,
       .caption = "Arbeitshilfen (50 / 100 / 150 W je Person)", .unit = "W/m²"},
      {.control = "AdvEdit_iwah3", .property = nullptr, .decimals = 2,
       .caption = "Arbeitshilfen (50 / 100 / 150 W je Person)", .unit = "W/m²"},
      {.control = "AdvEdit_iwah4", .property = nullptr, .decimals = 2,
       .caption = "Arbeitshilfen (50 / 100 / 150 W je Person)", .unit = "W/m²"}}},
};

// The stored keys of the humidification requirement, by ordinal.
const char *const kHumidificationKeys[] = {"NoRequirements", "WithTolerance", "NoTolerance"};

// The daily heat inputs the gains make, per density class: shown only (the caption's label holds their unit).
const PageBinding kDailyHeatInputs[] = {
    {.control = "AdvEdit_iwwz1", .property = nullptr, .decimals = 2, .caption = "Wärmezufuhr je Tag  Wh/(m²*d)",
     .unit = ""},
    {.control = "AdvEdit_iwwz2", .property = nullptr, .decimals = 2, .caption = "Wärmezufuhr je Tag  Wh/(m²*d)",
     .unit = ""},
    {.control = "AdvEdit_iwwz3", .property = nullptr, .decimals = 2, .caption = "Wärmezufuhr je Tag  Wh/(m²*d)",
     .unit = ""},
};

// The column labels of the occupancy densities and of the heat sources, low to high.
const char *const kOccupancyLabels[] = {"Label_OccupancyLow", "Label_OccupancyMedium", "Label_OccupancyHigh"};
// Same order as kOccupancyLabels: pOccupancyRule uses one index for both, so the two columns of a
// class are marked together.
const char *const kHeatSourceLabels[] = {"Label_HeatSourcesLow", "Label_HeatSourcesMedium", "Label_HeatSourcesHigh"};

// The setpoint a low-heated zone with a standard profile is heated to.
constexpr qint64 kLowHeatedSetpoint = 170000;

// Changes only the underline: the label's own font is copied, altered and set again, so its size
// and weight stay. A label that is not found is passed over.
void underline(QLabel *label, bool on)
{
    if (!label)
        return;
    QFont font = label->font();
    font.setUnderline(on);
    label->setFont(font);
}

// For the gains, which come as double; the fixed-point values of the other fields go through
// NameValueCodec::strFormatFixed instead.
QString strFieldNumber(double value)
{
    return DisplayFigures::strFigure(value, 2);
}

// A line of one or more values side by side: the caption of the first row, the fields made from the rows, and
// the first row's unit behind the columns of values (the third column, or behind the last field). Caption and
// unit are named after the first field, unless the caption's label has a name of its own (named).
void valueLine(QGridLayout *grid, std::initializer_list<const PageBinding *> rows, const char *named = nullptr)
{
    // Read once, before anything is added, so that caption, fields and unit all land in the same
    // row.
    const int at = grid->rowCount();
    // Needs at least one row in the list: the first one is read without a check.
    const PageBinding &first = **rows.begin();
    const QString firstName = QLatin1String(first.control);
    grid->addWidget(newLabel(named ? named : qPrintable(QStringLiteral("Label_") + firstName),
                             QString::fromUtf8(first.caption)),
                    at, 0);
    int column = 1;
    for (const PageBinding *row : rows)
        grid->addWidget(PageHelpers::oNewControl(*row), at, column++);
    // After the loop, column is the first free one. One value leaves 2 and two leave 3, so their
    // units both stand in column 3 and line up; three values leave 4, and the unit moves there.
    if (first.unit && *first.unit)
        grid->addWidget(newLabel(qPrintable(QStringLiteral("Unit_") + firstName), QString::fromUtf8(first.unit)), at,
                        std::max(3, column));
}

} // namespace

// Builds the tab group by group and leaves the values closed until pShowProfile has a profile to
// judge by. The page's save action m_post must exist by now, as the menu and the gains' fields use
// it.
void TFrameZones40Condition::buildProfileTab(QWidget *tab)
{
    auto *outer = new QVBoxLayout(tab);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("AdvPopupMenu_Profile"));
    PageCommands::oAddSaveItem(popup, m_post, QStringLiteral("mnItem_PostProfile"));
    popup->addSeparator();
    QAction *administration = popup->addAction(QStringLiteral("Profilverwaltung öffnen"));
    administration->setObjectName(QStringLiteral("mnItem_ProfileAdministration"));
    connect(administration, &QAction::triggered, this, &TFrameZones40Condition::pOpenProfileAdministration);
    outer->addWidget(toolBar(tab, QStringLiteral("AdvToolBarButton_Post2"), QStringLiteral("AdvToolBarButton4"), popup));

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    scroll->setWidget(content);
    outer->addWidget(scroll);
    auto *layout = new QVBoxLayout(content);

    // Set anew by each newGroup call, so a line goes to the group made last.
    QGridLayout *grid = nullptr;
    QGroupBox *settings = newGroup(QStringLiteral("Profileinstellungen"), grid);
    auto *choose = new QPushButton(QStringLiteral("Profilauswahl"));
    choose->setObjectName(QStringLiteral("Button1"));
    connect(choose, &QPushButton::clicked, this, &TFrameZones40Condition::pSelectZoneProfile);
    grid->addWidget(choose, 0, 0);
    // Empty for now; pShowProfile writes the profile's name into it.
    grid->addWidget(newLabel("Label_ProfileName", {}), 0, 1, 1, 2);
    // These three are not among kProfileBindings, so a certified profile does not close them.
    // Whether the low-heated box can be used is decided separately in pShowProfile.
    for (const PageBinding &row : {kOutdoorAirBasis, kOccupancyDensity, kLowHeatedProfile})
        addLine(grid, row);
    layout->addWidget(settings);

    QGroupBox *times = newGroup(QStringLiteral("Nutzungszeiten"), grid);
    // The headings take row 0, columns 1 and 2. valueLine starts at rowCount(), so its lines
    // follow below, with the from and to fields under their headings.
    grid->addWidget(newLabel("Label_From", QStringLiteral("von")), 0, 1);
    grid->addWidget(newLabel("Label_To", QStringLiteral("bis")), 0, 2);
    valueLine(grid, {&kUseFrom, &kUseTo});
    for (const PageBinding *row : {&kUseDays, &kDayHours, &kNightHours})
        valueLine(grid, {row});
    valueLine(grid, {&kAirCoolingFrom, &kAirCoolingTo});
    valueLine(grid, {&kPlantDays});
    valueLine(grid, {&kHeatingFrom, &kHeatingTo});
    layout->addWidget(times);

    QGroupBox *room = newGroup(QStringLiteral("Raumkonditionen"), grid);
    for (const PageBinding *row : {&kHeatingSetpoint, &kCoolingSetpoint, &kHeatingMinimum, &kCoolingMaximum, &kSetback})
        valueLine(grid, {row});
    addLine(grid, kHumidity);
    layout->addWidget(room);

    QGroupBox *air = newGroup(QStringLiteral("Mindestaußenluftvolumenstrom"), grid);
    // The labels of this line and the next get fixed names, because pOutdoorAirBasisRule looks
    // them up to underline the basis in use.
    valueLine(grid, {&kAirPerPerson}, "Label_PerPerson");
    valueLine(grid, {&kAirPerArea}, "Label_PerArea");
    grid->addWidget(newLabel("Label_MechanicalAirFlow", QStringLiteral("mechanischer Außenluftvolumenstrom (Praxis)")),
                    grid->rowCount(), 0, 1, 4);
    valueLine(grid, {&kAirChangeFrom, &kAirChangeTo});
    valueLine(grid, {&kAirOnlyFrom, &kAirOnlyTo});
    layout->addWidget(air);

    QGroupBox *lighting = newGroup(QStringLiteral("Beleuchtung"), grid);
    for (const PageBinding *row : {&kIlluminance, &kWorkPlaneHeight, &kTaskAreaFactor, &kAbsence, &kRoomIndex,
                                   &kOperatingTimeFactor})
        valueLine(grid, {row});
    layout->addWidget(lighting);

    QGroupBox *occupancy = newGroup(QStringLiteral("Personenbelegung"), grid);
    // Columns 1 to 3 are where valueLine puts the three densities, so each class stands above its
    // field.
    grid->addWidget(newLabel(kOccupancyLabels[0], QStringLiteral("gering")), 0, 1);
    grid->addWidget(newLabel(kOccupancyLabels[1], QStringLiteral("mittel")), 0, 2);
    grid->addWidget(newLabel(kOccupancyLabels[2], QStringLiteral("hoch")), 0, 3);
    valueLine(grid, {&kDensityLow, &kDensityMedium, &kDensityHigh}, "Label_MaxOccupancyDensity");
    layout->addWidget(occupancy);

    QGroupBox *sources = newGroup(QStringLiteral("Interne Wärmequellen"), grid);
    grid->addWidget(newLabel("Label_FullUseHours", QStringLiteral("Vollnutzungs-\nstunden (h/d)")), 0, 1);
    grid->addWidget(newLabel("Label_MaxSpecificPower", QStringLiteral("max. spezifische Leistung [W/m²]")), 0, 2, 1, 3);
    // A second heading row, starting at column 2 because column 1 holds the hours; the powers
    // below are placed at 2 plus the density class to match.
    grid->addWidget(newLabel(kHeatSourceLabels[0], QStringLiteral("tief")), 1, 2);
    grid->addWidget(newLabel(kHeatSourceLabels[1], QStringLiteral("mittel")), 1, 3);
    grid->addWidget(newLabel(kHeatSourceLabels[2], QStringLiteral("hoch")), 1, 4);
    // Their units stand in the column captions above.
    for (const GainsLine &line : kGainsLines) {
        // Laid out by hand rather than by valueLine, which would name the caption's label the same
        // way but add a unit label behind the fields.
        const int at = grid->rowCount();
        grid->addWidget(newLabel(qPrintable(QStringLiteral("Label_") + QLatin1String(line.hours.control)),
                                 QString::fromUtf8(line.hours.caption)),
                        at, 0);
        grid->addWidget(PageHelpers::oNewControl(line.hours), at, 1);
        for (int density = 0; density < 3; ++density)
            grid->addWidget(PageHelpers::oNewControl(line.powers[density]), at, 2 + density);
    }
    const int row = grid->rowCount();
    // Spans the caption and hours columns, so that each daily sum stands under the powers of its
    // own density class.
    grid->addWidget(newLabel("Label_DailyHeatInput", QString::fromUtf8(kDailyHeatInputs[0].caption)), row, 0, 1, 2);
    for (int k = 0; k < 3; ++k) {
        QWidget *input = PageHelpers::oNewControl(kDailyHeatInputs[k]);
        // Stays closed for certified and other profiles alike: the loops in pShowProfile that open
        // fields do not include these results.
        input->setEnabled(false);
        grid->addWidget(input, row, 2 + k);
    }
    layout->addWidget(sources);
    layout->addStretch();

    // The values start disabled: only a consulting profile opens them.
    for (const PageBinding &binding : kProfileBindings)
        enable(oControlOf<QWidget>(this, binding), false);
    connectSaveState(kProfileBindings);
    // Collected because the gains' fields are not in kProfileBindings and so miss the
    // connectSaveState call above; they get their save state below.
    QList<QWidget *> gainsFields;
    for (const GainsLine &line : kGainsLines)
        for (const PageBinding *field : {&line.hours, &line.powers[0], &line.powers[1], &line.powers[2]}) {
            auto *edit = oControlOf<QLineEdit>(this, *field);
            enable(edit, false);
            gainsFields.append(edit);
            // editingFinished comes on Enter as well as on leaving the field. The flag keeps the
            // page from writing back figures while it is filling the fields itself.
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
                if (!bSuppressEvents)
                    OnGainsWritten(edit);
            });
        }
    PageCommands::pConnectUserEdits(gainsFields, this,
                                    [this] {
                                        // Typing opens the save action; OnGainsWritten closes it
                                        // again once the profile has been saved.
                                        if (!bSuppressEvents)
                                            m_post->setEnabled(true);
                                    },
                                    this);
}

// Fills the list of humidity requirements and marks the labels for the zone's density and
// outdoor-air basis. It selects no entry; that comes with loading the profile.
void TFrameZones40Condition::pPrepareProfile()
{
    auto *humidity = oControlOf<QComboBox>(this, kHumidity);
    // Emptied first, so a repeated call does not list the requirements twice.
    humidity->clear();
    // The entries carry the keys the profile stores; the captions come from the profile's enumeration.
    TQDZone *zone = oGetZone();
    TQDKernelProfile *profile = zone ? zone->oGetProfile() : nullptr;
    const TKXEnumObject *texts = profile ? profile->GetoHumidificationRequirement() : nullptr;
    // The ordinal picks both the key and the caption, so kHumidificationKeys has to keep the
    // enumeration's order.
    for (int ordinal = 0; ordinal < 3; ++ordinal) {
        const QString key = QLatin1String(kHumidificationKeys[ordinal]);
        const QString caption = texts ? texts->strGetText(ordinal) : QString();
        // Without a profile or without a text the key itself is shown: ordinal 1 then reads
        // "WithTolerance". The item data is the key in either case, so what is stored does not
        // depend on the caption.
        humidity->addItem(caption.isEmpty() ? key : caption, key);
    }
    pAdjustComboDropWidth(humidity);
    pOutdoorAirBasisRule();
    pOccupancyRule();
}

// Shows the zone's profile and sets which fields can be edited. Without a zone the tab is left as
// it is; a zone without a profile gets zeros and an empty name.
void TFrameZones40Condition::pShowProfile()
{
    TQDZone *zone = m_zone;
    if (!zone)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TQDKernelProfile *profile = zone->oGetProfile();
    auto *lowHeated = oControlOf<QCheckBox>(this, kLowHeatedProfile);
    auto *name = control<QLabel>("Label_ProfileName");
    auto *humidity = oControlOf<QComboBox>(this, kHumidity);
    if (profile) {
        const bool standard = profile->GetbDINProfile();
        lowHeated->setEnabled(standard);
        // The low-heated option exists only with a standard profile, so the zone's flag is cleared
        // when the profile is another kind. This happens before the box is reloaded, which then
        // shows the cleared state.
        if (!standard)
            zone->SetbIsStandardProfileUsedForLowHeatedZone(false);
        m_binder->reload(lowHeated);
        // Two separate questions: whether the profile is standard governs the low-heated box,
        // while the certificate governs whether the values can be edited.
        const bool open = !profile->GetbCertificate();
        for (const PageBinding &binding : kProfileBindings)
            enable(oControlOf<QWidget>(this, binding), open);
        for (const GainsLine &line : kGainsLines)
            for (const PageBinding *field : {&line.hours, &line.powers[0], &line.powers[1], &line.powers[2]})
                enable(oControlOf<QWidget>(this, *field), open);
        name->setText(profile->GetstrName());
        // Must precede pLowHeatedRule: loading writes the profile's own setpoint into the field,
        // and the rule may then replace what is shown.
        m_profileBinder->load(profile, kProfileBindings);
        pLowHeatedRule();
    } else {
        // The binder lets go of the former profile before the zeros are written, so they are not
        // taken as that profile's values.
        m_profileBinder->load(nullptr, kProfileBindings);
        name->clear();
        // The humidity list is no line edit, so the lookup gives null and the loop skips it; its
        // selection is cleared separately.
        for (const PageBinding &binding : kProfileBindings)
            if (auto *edit = oControlOf<QLineEdit>(this, binding))
                edit->setText(NameValueCodec::strFormatFixed(0, binding.decimals));
        humidity->setCurrentIndex(-1);
        m_binder->reload(lowHeated);
    }
    pShowGains();
}

// Reads hours and powers from the profile and adds up the daily heat input per density class.
// Without a profile every figure is zero.
void TFrameZones40Condition::pShowGains()
{
    const TQDKernelProfile *profile = m_zone ? m_zone->oGetProfile() : nullptr;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    double daily[3] = {};
    for (const GainsLine &line : kGainsLines) {
        const double hours = profile ? profile->nGetFullUseHours(line.gains) : 0.0;
        oControlOf<QLineEdit>(this, line.hours)->setText(strFieldNumber(hours));
        for (int density = 0; density < 3; ++density) {
            const double power = profile ? profile->nGetGainsPower(line.gains, density) : 0.0;
            oControlOf<QLineEdit>(this, line.powers[density])->setText(strFieldNumber(power));
            // Adds one product per gains line. With persons at 4 W/m² for 6 h and equipment at 7
            // W/m² for 6 h the class gets 24 + 42 = 66 Wh/(m²d). The profile's own values are
            // multiplied, not the texts in the fields, so the sum can differ slightly from one
            // worked out from the rounded figures.
            daily[density] += power * hours;
        }
    }
    // What the calculation takes per day: power times hours of persons and of equipment.
    for (int density = 0; density < 3; ++density)
        oControlOf<QLineEdit>(this, kDailyHeatInputs[density])->setText(strFieldNumber(daily[density]));
}

// Writes one typed figure of the gains to the profile and saves it at once.
void TFrameZones40Condition::OnGainsWritten(QLineEdit *edit)
{
    auto *profile = m_zone ? m_zone->oGetProfile() : nullptr;
    double value = 0;
    // A missing or certified profile and a text that is no number all end the same way: nothing is
    // written, and the fields return to what the profile holds.
    if (!profile || profile->GetbCertificate()
        || !NameValueCodec::bParseNumber(edit->text(), value, NameValueCodec::NumberSyntax::Field)) {
        pShowGains();
        return;
    }
    // The field itself tells where the value goes: it is compared with each line's hours and
    // powers, and the match supplies the kind of gains and, for a power, the density class.
    for (const GainsLine &line : kGainsLines) {
        if (edit == oControlOf<QLineEdit>(this, line.hours))
            profile->pSetFullUseHours(line.gains, value);
        for (int density = 0; density < 3; ++density)
            if (edit == oControlOf<QLineEdit>(this, line.powers[density]))
                profile->pSetGainsPower(line.gains, density, value);
    }
    profile->pSave();
    // The figure has just been saved, so the save action that typing had opened closes again.
    m_post->setEnabled(false);
    // All fields are shown anew, not just the one typed in: new hours alter three daily sums, and
    // the typed text takes on its usual format.
    pShowGains();
}

// Follows up a value the binder has written: reports it where needed, saves the profile and
// refreshes what depends on it.
void TFrameZones40Condition::OnProfileWritten(QWidget *control)
{
    // Taken from the binder, not from the zone, so the profile saved is the one the field was
    // written to.
    TQDKernelProfile *profile = qobject_cast<TQDKernelProfile *>(m_profileBinder->oGetObject());
    if (!profile)
        return;
    // The requirement's setter keeps the key without reporting it; the calculation must still hear of it.
    if (m_profileBinder->bIs(control, kHumidity))
        profile->pChanged();
    profile->pSave();
    // Only the two outdoor-air values, per person and per area, are passed on to the kernel
    // through the zone here; the other values end with the save above.
    if (TQDZone *zone = m_zone;
        zone && (m_profileBinder->bIs(control, kAirPerPerson) || m_profileBinder->bIs(control, kAirPerArea)))
        zone->pTransferToKernel(0);
    // The rule decides afresh what the setpoint field shows, the fixed 17 °C or the profile's
    // value.
    if (m_profileBinder->bIs(control, kHeatingSetpoint))
        pLowHeatedRule();
}

void TFrameZones40Condition::pSelectZoneProfile()
{
    TQDZone *zone = m_zone;
    if (!zone)
        return;
    // Pending input is written to the profile it was typed for, before another one can take its
    // place.
    m_profileBinder->commit();
    zone->pSelectProfile();
    // Asks m_zone again instead of the local pointer, so the tab is refilled only if the page
    // still has a zone after the choice.
    if (m_zone)
        pShowProfile();
}

// Zone, project context and administration are each checked in turn; if one is missing, the menu
// entry does nothing.
void TFrameZones40Condition::pOpenProfileAdministration()
{
    TQDZone *zone = m_zone;
    ProjectContext *context = zone ? zone->oGetProjectContext() : nullptr;
    if (TQDProfileAdministration *administration = context ? context->oGetProfileAdministration() : nullptr)
        administration->pShow();
}

// Decides which setpoint the heating field shows. It runs after the profile is loaded and after
// the setpoint is written, since both put the profile's own value there.
void TFrameZones40Condition::pLowHeatedRule()
{
    TQDZone *zone = m_zone;
    TQDKernelProfile *profile = zone ? zone->oGetProfile() : nullptr;
    auto *setpoint = oControlOf<QLineEdit>(this, kHeatingSetpoint);
    if (!profile || !setpoint)
        return;
    // Shown only: a low-heated zone is calculated at 17 °C, while the standard profile keeps its own setpoint.
    if (zone->GetbIsStandardProfileUsedForLowHeatedZone() && profile->GetbDINProfile()) {
        const QSignalBlocker silent(setpoint);
        // The constant is fixed-point like the stored figures: 170000 stands for 17, shown with
        // one decimal. Only the text changes; the profile's property is not touched.
        setpoint->setText(NameValueCodec::strFormatFixed(kLowHeatedSetpoint, 1));
    } else {
        // Brings back the profile's own setpoint, which also removes a 17 °C left in the field
        // from before.
        m_profileBinder->reload(setpoint);
    }
}

void TFrameZones40Condition::pOccupancyRule()
{
    TQDZone *zone = oGetZone();
    // Without a zone the value is -1, which matches no class, so the loop removes every underline.
    const int density = zone ? int(zone->GeteOccupancyDensity()) : -1;
    // Each pass also switches off what does not match, so a former marking never remains. Density
    // 1 underlines "mittel" in both the occupancy and the heat-source columns.
    for (int k = 0; k < 3; ++k) {
        underline(control<QLabel>(kOccupancyLabels[k]), k == density);
        underline(control<QLabel>(kHeatSourceLabels[k]), k == density);
    }
}

void TFrameZones40Condition::pOutdoorAirBasisRule()
{
    TQDZone *zone = oGetZone();
    if (!zone)
        return;
    const int basis = int(zone->GeteMinExternalAirFlow());
    // Only 0 and 1 have a label here; with another basis the underlines stay as they were.
    if (basis != 0 && basis != 1)
        return;
    // Both labels are set each time, so at most one is marked: basis 0 underlines the value per
    // person and clears the one per area, basis 1 the reverse.
    underline(control<QLabel>("Label_PerPerson"), basis == 0);
    underline(control<QLabel>("Label_PerArea"), basis == 1);
}
