#pragma once

// The lines of the detail tabs of the construction-elements page, shared by its input files.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace ConstructionElementInputs {

// A line of a tab's grid: caption, control and unit; the caption label is "Label_<name>", the unit label
// "LabelUnit_<name>", so the rules can show and hide them with the control.
template <class T> T *addInput(QGridLayout *grid, const char *name, T *control, const QString &caption, const QString &unit = {})
{
    control->setObjectName(QLatin1String(name));
    const int row = grid->rowCount();
    // Long captions and list texts must not widen the page: the tree above shares its width.
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(12);
    }
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        box->setText(caption);
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        grid->addWidget(control, row, 0, 1, 3);
        return control;
    }
    auto *label = new QLabel(caption);
    label->setObjectName(QStringLiteral("Label_") + QLatin1String(name));
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    if (!unit.isEmpty()) {
        auto *unitLabel = new QLabel(unit);
        unitLabel->setObjectName(QStringLiteral("LabelUnit_") + QLatin1String(name));
        grid->addWidget(unitLabel, row, 2);
    }
    return control;
}

// A field that only shows its value.
inline QLineEdit *display(QLineEdit *edit)
{
    edit->setEnabled(false);
    return edit;
}

} // namespace ConstructionElementInputs
