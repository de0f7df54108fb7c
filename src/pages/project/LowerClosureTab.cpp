#include "LowerClosureTab.h"

#include "TBAZones40ConditionControls.h"
#include "TKXObject.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace LowerClosureTab {

namespace {

using zonepage::enable;
using zonepage::newCheck;
using zonepage::newCombo;
using zonepage::newEdit;

struct Kind
{
    const char *box;
    const char *noPerimeter;
    const char *perimeter;
    QList<const char *> others;
};

const Kind kKinds[] = {
    {"CheckBox_bFloorToGround", "CheckBox_bFloorToGround_HasNoPerimeter", "AdvEdit_nP_FloorToGround",
     {"AdvEdit_nw_FloorToGround"}},
    {"CheckBox_bElevatedFloor", "CheckBox_bElevatedFloor_HasNoPerimeter", "AdvEdit_nP_Elevated_Floor",
     {"AdvEdit_nw_Elevated_Floor", "AdvEdit_nH", "AdvEdit_nUw", "AdvEdit_nRg", "AdvEdit_nEpsilon"}},
    {"CheckBox_bBasement", "CheckBox_bBasement_HasNoPerimeter", "AdvEdit_nP_Basement", {"AdvEdit_nw_Basement"}},
};

const char *const kHorizontalFields[] = {"AdvEdit_nDn2_horizontal", "AdvEdit_ndn_horizontal", "AdvEdit_nRn_horizontal"};
const char *const kVerticalFields[] = {"AdvEdit_nDn2_vertical", "AdvEdit_ndn_vertical", "AdvEdit_nRn_vertical"};

template <class T> T *control(const QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

bool bTicked(const QCheckBox *box)
{
    return box && box->isChecked();
}

QGroupBox *newGroup(const Look &look, const char *name, const QString &caption, QGridLayout *&grid)
{
    auto *group = new QGroupBox(caption);
    if (look.namedGroups)
        group->setObjectName(QLatin1String(name));
    grid = new QGridLayout(group);
    return group;
}

void addWide(QGridLayout *grid, QWidget *field, int row)
{
    grid->addWidget(field, row, 0, 1, 3);
}

void addNoPerimeter(const Look &look, QGridLayout *grid, const char *name)
{
    if (look.perimeterBoxes)
        addWide(grid, newCheck(name, QStringLiteral("kein Perimeter vorhanden")), 0);
}

// A ticked kind shows what the object holds; an unticked one 0, which is never written.
void pShowKindValue(PageBinder *binder, QLineEdit *edit, bool ticked)
{
    if (!edit)
        return;
    if (ticked) {
        binder->reload(edit);
    } else {
        const QSignalBlocker silent(edit);
        edit->setText(QStringLiteral("0"));
    }
}

} // namespace

void pBuild(QWidget *tab, QWidget *toolBar, const Look &look)
{
    auto *outer = new QVBoxLayout(tab);
    outer->addWidget(toolBar);
    auto *scroll = new QScrollArea(tab);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    scroll->setWidget(content);
    outer->addWidget(scroll);
    auto *layout = new QVBoxLayout(content);
    const auto addLine = [&look](QGridLayout *grid, const QString &caption, QWidget *field, const QString &unit) {
        if (look.addLine)
            look.addLine(grid, caption, field, unit, nullptr);
        else
            PageHelpers::pAddLine(grid, caption, field, unit);
    };

    QGridLayout *grid = nullptr;
    QGroupBox *kinds = newGroup(look, "AdvGroupBox_LowerClosure", QStringLiteral("Art des unteren Gebäudeabschlusses"), grid);
    grid->addWidget(newCheck("CheckBox_bFloorToGround", QStringLiteral("Bodenplatte auf Erdreich")), 0, 0);
    grid->addWidget(newCheck("CheckBox_bElevatedFloor", QStringLiteral("Aufgeständerte Bodenplatte")), 0, 1);
    grid->addWidget(newCheck("CheckBox_bBasement", QStringLiteral("Keller")), 0, 2);
    layout->addWidget(kinds);

    const QString metre = QStringLiteral("[m]");
    const QString resistance = QStringLiteral("[m²K/W]");
    const QString wall = QStringLiteral("Dicke der Umfassungswände in Höhe Erdreichoberkante");
    const QString perimeter = QStringLiteral("Perimeter (Umfang)");
    QGroupBox *floor = newGroup(look, "AdvGroupBox_FloorToGround", QStringLiteral("Bodenplatte auf Erdreich"), grid);
    addNoPerimeter(look, grid, "CheckBox_bFloorToGround_HasNoPerimeter");
    addLine(grid, perimeter, newEdit("AdvEdit_nP_FloorToGround"), metre);
    addLine(grid, wall, newEdit("AdvEdit_nw_FloorToGround"), metre);
    addWide(grid, newCheck("CheckBox_bAdditionalEdgeInsulation", QStringLiteral("Randdämmung vorhanden")), grid->rowCount());
    addLine(grid, QStringLiteral("Orientierung der Randdämmung"), newCombo("AdvComboBox_enumGroundEdgeInsulationOrientation"), {});
    addLine(grid, QStringLiteral("Breite der waagerechten Randdämmung"), newEdit("AdvEdit_nDn2_horizontal"), metre);
    addLine(grid, QStringLiteral("Dicke der waagerechten Randdämmung"), newEdit("AdvEdit_ndn_horizontal"), metre);
    addLine(grid, QStringLiteral("Wärmedurchlasswiderstand der waagerechten Randdämmung"), newEdit("AdvEdit_nRn_horizontal"),
            resistance);
    addLine(grid, QStringLiteral("Tiefe der senkrechten Randdämmung unterhalb Erdreichoberkante"),
            newEdit("AdvEdit_nDn2_vertical"), metre);
    addLine(grid, QStringLiteral("Dicke der senkrechten Randdämmung"), newEdit("AdvEdit_ndn_vertical"), metre);
    addLine(grid, QStringLiteral("Wärmedurchlasswiderstand der senkrechten Randdämmung"), newEdit("AdvEdit_nRn_vertical"),
            resistance);
    layout->addWidget(floor);

    QGroupBox *elevated = newGroup(look, "AdvGroupBox_ElevatedFloor", QStringLiteral("Aufgeständerte Bodenplatte"), grid);
    addNoPerimeter(look, grid, "CheckBox_bElevatedFloor_HasNoPerimeter");
    addLine(grid, perimeter, newEdit("AdvEdit_nP_Elevated_Floor"), metre);
    addLine(grid, wall, newEdit("AdvEdit_nw_Elevated_Floor"), metre);
    addLine(grid, QStringLiteral("Höhe Bodenplattenoberkante über Erdreichoberkante"), newEdit("AdvEdit_nH"), metre);
    // A heat transfer coefficient: watts per square metre and kelvin.
    addLine(grid, QStringLiteral("Wärmedurchgangskoeffizient Wände oberhalb Erdreichoberkante"), newEdit("AdvEdit_nUw"),
            QStringLiteral("[W/(m²K)]"));
    addLine(grid, QStringLiteral("Wärmedurchlasswiderstand Dämmung Unterseite"), newEdit("AdvEdit_nRg"), resistance);
    addLine(grid, QStringLiteral("auf Umfang Bodenplatte bezogene Fläche der Lüftungsöffnungen"), newEdit("AdvEdit_nEpsilon"),
            QStringLiteral("[m²/m]"));
    layout->addWidget(elevated);

    QGroupBox *basement = newGroup(look, "AdvGroupBox_Basement", QStringLiteral("Keller"), grid);
    addNoPerimeter(look, grid, "CheckBox_bBasement_HasNoPerimeter");
    addLine(grid, perimeter, newEdit("AdvEdit_nP_Basement"), metre);
    addLine(grid, wall, newEdit("AdvEdit_nw_Basement"), metre);
    layout->addWidget(basement);
    layout->addStretch();
}

std::vector<PageBinding> bindings(std::span<const PageBinding> pageRows, bool perimeterBoxes, WriteOn kinds)
{
    std::vector<PageBinding> rows(pageRows.begin(), pageRows.end());
    rows.insert(rows.end(), {
        {"CheckBox_bFloorToGround", "bFloorToGround", -1, kinds},
        {"CheckBox_bElevatedFloor", "bElevatedFloor", -1, kinds},
        {"CheckBox_bBasement", "bBasement", -1, kinds},
        {"CheckBox_bFloorToGround_HasNoPerimeter", "bFloorToGround_HasNoPerimeter"},
        {"AdvEdit_nP_FloorToGround", "nP_FloorToGround", 2},
        {"AdvEdit_nw_FloorToGround", "nw_FloorToGround", 2},
        {"CheckBox_bAdditionalEdgeInsulation", "bAdditionalEdgeInsulation"},
        {"AdvComboBox_enumGroundEdgeInsulationOrientation", "eGroundEdgeInsulationOrientation"},
        // The width (or depth) of an edge insulation is nDn2, its thickness ndn.
        {"AdvEdit_nDn2_horizontal", "nDn2_horizontal", 2},
        {"AdvEdit_ndn_horizontal", "ndn_horizontal", 2},
        {"AdvEdit_nRn_horizontal", "nRn_horizontal", 3},
        {"AdvEdit_nDn2_vertical", "nDn2_vertical", 2},
        {"AdvEdit_ndn_vertical", "ndn_vertical", 2},
        {"AdvEdit_nRn_vertical", "nRn_vertical", 3},
        {"CheckBox_bElevatedFloor_HasNoPerimeter", "bElevatedFloor_HasNoPerimeter"},
        {"AdvEdit_nP_Elevated_Floor", "nP_Elevated_Floor", 2},
        {"AdvEdit_nw_Elevated_Floor", "nw_Elevated_Floor", 2},
        {"AdvEdit_nH", "nH", 2},
        {"AdvEdit_nUw", "nUw", 3},
        {"AdvEdit_nRg", "nRg", 3},
        {"AdvEdit_nEpsilon", "nEpsilon", 2},
        {"CheckBox_bBasement_HasNoPerimeter", "bBasement_HasNoPerimeter"},
        {"AdvEdit_nP_Basement", "nP_Basement", 2},
        {"AdvEdit_nw_Basement", "nw_Basement", 2},
    });
    if (!perimeterBoxes)
        std::erase_if(rows, [](const PageBinding &row) { return QByteArray(row.control).endsWith("_HasNoPerimeter"); });
    return rows;
}

void pApplyRule(QWidget *page, PageBinder *binder)
{
    for (const Kind &kind : kKinds) {
        const bool ticked = bTicked(control<QCheckBox>(page, kind.box));
        // A page without the "no perimeter" boxes always asks for the perimeter of a ticked kind.
        auto *noPerimeter = control<QCheckBox>(page, kind.noPerimeter);
        enable(noPerimeter, ticked);
        auto *perimeter = control<QLineEdit>(page, kind.perimeter);
        enable(perimeter, ticked && !bTicked(noPerimeter));
        pShowKindValue(binder, perimeter, ticked);
        for (const char *name : kind.others) {
            auto *edit = control<QLineEdit>(page, name);
            enable(edit, ticked);
            pShowKindValue(binder, edit, ticked);
        }
    }
    const bool floor = bTicked(control<QCheckBox>(page, "CheckBox_bFloorToGround"));
    auto *edge = control<QCheckBox>(page, "CheckBox_bAdditionalEdgeInsulation");
    enable(edge, floor);
    auto *orientation = control<QComboBox>(page, "AdvComboBox_enumGroundEdgeInsulationOrientation");
    enable(orientation, floor && bTicked(edge));
    if (floor)
        binder->reload(orientation);
    else if (orientation && orientation->count() > 0)
        orientation->setCurrentIndex(0);
    for (const char *name : kHorizontalFields)
        pShowKindValue(binder, control<QLineEdit>(page, name), floor);
    for (const char *name : kVerticalFields)
        pShowKindValue(binder, control<QLineEdit>(page, name), floor);
    pApplyOrientationRule(page);
}

void pApplyOrientationRule(QWidget *page)
{
    auto *orientation = control<QComboBox>(page, "AdvComboBox_enumGroundEdgeInsulationOrientation");
    if (!orientation)
        return;
    const bool on = orientation->isEnabled();
    const int entry = orientation->currentIndex();
    for (const char *name : kHorizontalFields)
        enable(control<QLineEdit>(page, name), on && entry != 1);
    for (const char *name : kVerticalFields)
        enable(control<QLineEdit>(page, name), on && entry != 0);
}

bool bFollowedByRule(const PageBinding &row)
{
    for (const Kind &kind : kKinds)
        if (row == PageBinding{kind.box, nullptr})
            return true;
    return row == PageBinding{"CheckBox_bAdditionalEdgeInsulation", nullptr}
        || row == PageBinding{"AdvComboBox_enumGroundEdgeInsulationOrientation", nullptr};
}

QList<QCheckBox *> oNoPerimeterBoxes(const QWidget *page)
{
    QList<QCheckBox *> boxes;
    for (const Kind &kind : kKinds)
        if (auto *box = control<QCheckBox>(page, kind.noPerimeter))
            boxes.append(box);
    return boxes;
}

QComboBox *oOrientationList(const QWidget *page)
{
    return control<QComboBox>(page, "AdvComboBox_enumGroundEdgeInsulationOrientation");
}

} // namespace LowerClosureTab
