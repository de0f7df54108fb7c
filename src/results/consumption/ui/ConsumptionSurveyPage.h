// What the consumption survey page's files share: the choices and texts both the page's building and its
// loading show, the figures of its grids, and the sections the page binds.
#pragma once

#include "NameValueCodec.h"
#include "PageBinder.h"
#include "TFrameConsumptionSurvey.h"
#include "TKXCurrency.h"

#include <QComboBox>
#include <QDate>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

namespace consumptionsurvey {

struct Choice
{
    const char *text;
    int value;
};
inline constexpr Choice kResidentialDHW[] = {{"Pauschal 18%", 1}, {"Eingabewert (kWh)", 4}};
inline constexpr Choice kOtherDHW[] = {{"Pauschal 5%", 0}, {"Pauschal 50%", 2}, {"Eingabewert (kWh)", 4}, {"Sommermonate (kWh)", 5}};

// The rows whose edits the page's rules follow beyond writing them (a year that sets its bill's dates, the
// hot water's share that saves its bill, an area scale that changes every period's figures).
inline constexpr PageBinding kAreaScale{.control = "AdvComboBoxArea_p_eAreaScale", .property = "eAreaScale",
    .caption = "Flächenangabe erfolgt für", .kind = FieldKind::List};
inline constexpr PageBinding kDwellingScale{.control = "AdvComboBoxWBAreas_p_eAreaScale",
    .property = "eAreaScale", .caption = "Flächenangabe erfolgt für", .kind = FieldKind::List};
inline constexpr PageBinding kPeriodYear{.control = "AdvComboBoxPeriod_p_iYear", .property = "iYear",
    .caption = "Jahr", .kind = FieldKind::List};
inline constexpr PageBinding kCarrierDHWConsider{.control = "AdvComboBoxCarrier_p_eDHWConsider",
    .property = "eDHWConsider", .caption = "Art der Berücksichtigung", .kind = FieldKind::List};

// The lines of the controls the page fills and writes itself (a choice among the page's own entries, a name it
// shows): their rows describe the line, no table binds them.
inline constexpr PageBinding kResidentialDHWShare{.control = "AdvComboBoxWB_DHW", .property = nullptr,
    .caption = "Art der Berücksichtigung", .kind = FieldKind::List};
inline constexpr PageBinding kWeatherStationName{.control = "AdvEdit_WeatherStation", .property = nullptr,
    .caption = "Wetterstation"};
inline constexpr PageBinding kCarrierSource{.control = "AdvComboBoxCarrier_EnergySource", .property = nullptr,
    .caption = "Energieträger", .kind = FieldKind::List};

// An entry's details, which the page opens only while an entry is chosen; its hot-water amount, shown for the
// kinds of determination that take one.
inline constexpr PageBinding kCarrierQuantity{.control = "AdvEditCarrier_p_nQuantityFuel", .property = "nQuantityFuel",
    .decimals = 2, .caption = "Mengenangabe Energieträger", .unit = ""};
inline constexpr PageBinding kCarrierFrom{.control = "AdvDateEditCarrier_p_dFrom", .property = "dFrom", .caption = "Von",
    .kind = FieldKind::Date};
inline constexpr PageBinding kCarrierTo{.control = "AdvDateEditCarrier_p_dTo", .property = "dTo", .caption = "Bis",
    .kind = FieldKind::Date};
inline constexpr PageBinding kCarrierTemporalPurge{.control = "CheckBoxCarrier_p_bTemporalPurge",
    .property = "bTemporalPurge", .caption = "Zeitliche Bereinigung durchführen.", .kind = FieldKind::Box};
inline constexpr PageBinding kCarrierKWh{.control = "CheckBoxCarrier_p_bkWh", .property = "bkWh",
    .caption = "Eingabe in Kilowattstunden (kWh)", .kind = FieldKind::Box};
inline constexpr PageBinding kCarrierOwnClimateFactor{.control = "CheckBoxCarrier_p_bSetClimaticFactor",
    .property = "bSetClimaticFactor", .caption = "Klimafaktor selbst eingeben", .kind = FieldKind::Box};
inline constexpr PageBinding kCarrierClimateFactor{.control = "AdvEditCarrier_p_nClimateFactor", .property = "nClimateFactor",
    .decimals = 2, .caption = "Faktor zur Klimabereinigung", .unit = ""};
inline constexpr PageBinding kCarrierQuantityDHW{.control = "AdvEditCarrier_p_nQuantityDHW",
    .property = "nQuantityDHW", .decimals = 2, .caption = "Energiemenge Warmwasser", .unit = "[kWh]"};

inline constexpr int kObjectColumnWidth = 25;

inline const QString kNoStation = QStringLiteral("nicht gewählt!");
inline const QString kNoCarrier = QStringLiteral("Unbestimmt");
inline const QString kOnlineView = QStringLiteral("Onlineerfassung");
inline const QString kThisBuilding = QStringLiteral("dieses Gebäude");
inline const QString kForHeating = QStringLiteral("für Heizung und Warmwasser");
inline const QString kForElectricity = QStringLiteral("für Strom");
// The tips over the grids' headers, column by column after the object's own.
inline const QString kPeriodHints = QStringLiteral(
    "|Heizenergieverbrauchskennwert, witterungsbereinigt, in kWh/(m²·a)|Energieverbrauchskennwert Warmwasser in "
    "kWh/(m²·a)|Energieverbrauchskennwert für Heizung und Warmwasser in kWh/(m²·a)");
inline const QString kCarrierHints = QStringLiteral(
    "|||Energieverbrauch in kWh|davon Energie für Warmwasser in kWh|Klimafaktor (ohne Einheit)|"
    "Heizenergieverbrauchskennwert, witterungsbereinigt, in kWh/(m²·a)|Energieverbrauchskennwert Warmwasser in "
    "kWh/(m²·a)|Energieverbrauchskennwert für Heizung und Warmwasser in kWh/(m²·a)");
inline const QString kBillHints = QStringLiteral(
    "Bezeichnung des Abrechnungszeitraums|||Ablesewert Strom in kWh|Stromverbrauchskennwert in kWh/(m²·a)");

// The entries carry their values; the language's texts ("|" between them) stand in for the German ones when it
// has one for each.
template <std::size_t N> void fillChoices(QComboBox *combo, const Choice (&choices)[N], const QString &texts = {})
{
    const QStringList translated = texts.split(QLatin1Char('|'));
    combo->clear();
    for (std::size_t i = 0; i < N; ++i)
        combo->addItem(translated.size() == qsizetype(N) ? translated.at(qsizetype(i)) : QString::fromUtf8(choices[i].text),
                       choices[i].value);
}

// Header and width of each column after the object's own column.
inline QStringList columns(std::initializer_list<std::pair<const char *, int>> list)
{
    QStringList lines{QString::number(int(list.size()) + 1), QStringLiteral(" =%1").arg(kObjectColumnWidth)};
    for (const auto &[caption, width] : list)
        lines.append(QStringLiteral("%1=%2").arg(QString::fromUtf8(caption)).arg(width));
    return lines;
}

// Grid figures with the two decimals of the page's fields.
inline QString number(const TKXCurrency &value)
{
    return NameValueCodec::strFormatFixed(value.raw(), 2);
}

inline QString date(const QDate &value)
{
    return NameValueCodec::strFormatDate(value);
}

} // namespace consumptionsurvey

struct TFrameConsumptionSurvey::Section
{
    PageBinder *binder;
    std::span<const PageBinding> table;
    std::function<TKXObject *()> object;
};
