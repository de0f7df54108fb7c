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

// One line of a group: caption, control, unit (and a calculator button). The caption and the unit are named
// after the control ("Label_" and "Unit_" before its name), so the language finds them.
inline void addLine(QGridLayout *grid, const QString &caption, QWidget *control, const QString &unit = {},
             QWidget *button = nullptr)
{
    const int row = grid->rowCount();
    auto *label = new QLabel(caption);
    label->setObjectName(QStringLiteral("Label_") + control->objectName());
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    if (!unit.isEmpty()) {
        auto *unitLabel = new QLabel(unit);
        unitLabel->setObjectName(QStringLiteral("Unit_") + control->objectName());
        grid->addWidget(unitLabel, row, 2);
    }
    if (button)
        grid->addWidget(button, row, 3);
}

// The line of the control as the page's binding table describes it (caption and unit of its row), with the
// calculator's button, when given, behind the unit.
inline void addLine(QGridLayout *grid, std::span<const PageBinding> table, QWidget *control, QWidget *button = nullptr)
{
    const int row = grid->rowCount();
    PageHelpers::pAddLine(grid, table, control);
    if (button)
        grid->addWidget(button, row, 3);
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

inline void enable(QWidget *control, bool on)
{
    if (control)
        control->setEnabled(on);
}

} // namespace zonepage
