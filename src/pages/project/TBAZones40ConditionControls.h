#pragma once

// The controls of the zone page's tabs, made alike in each tab's file.

#include "PageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace zonepage {

using PageHelpers::newEdit;
using PageHelpers::newCheck;
using PageHelpers::newCombo;
using PageHelpers::newCalculatorButton;
using PageHelpers::newLabel;

inline QGroupBox *newGroup(const QString &caption, QGridLayout *&grid)
{
    auto *group = new QGroupBox(caption);
    group->setObjectName(PageHelpers::strGroupName(caption));
    grid = new QGridLayout(group);
    return group;
}

// The line of the row, with the calculator's button, when given, behind the unit.
inline PageHelpers::FieldLine addLine(QGridLayout *grid, const PageBinding &row, QWidget *button = nullptr)
{
    const int at = grid->rowCount();
    const PageHelpers::FieldLine line = PageHelpers::pAddLine(grid, row);
    if (button)
        grid->addWidget(button, at, 3);
    return line;
}

// The zone's choices of its profile: their lines stand on the tab "Nutzungsprofil", the zone's table binds them.
inline constexpr PageBinding kOutdoorAirBasis{.control = "AdvComboBox_MinExternalAirFlow",
    .property = "eMinExternalAirFlow", .caption = "Auswahl Mindestaußenluftstrom", .kind = FieldKind::List};
inline constexpr PageBinding kOccupancyDensity{.control = "AdvComboBox_OccupancyDensity", .property = "eOccupancyDensity",
    .when = WriteOn::Change, .caption = "Auswahl Personenbelegung", .kind = FieldKind::List};
inline constexpr PageBinding kLowHeatedProfile{.control = "CheckBox_bIsStandardProfileUsedForLowHeatedZone",
    .property = "bIsStandardProfileUsedForLowHeatedZone", .when = WriteOn::Click,
    .caption = "Niedrig beheiztes Standardprofil", .kind = FieldKind::Box};

inline void enable(QWidget *control, bool on)
{
    if (control)
        control->setEnabled(on);
}

} // namespace zonepage
