#include "TFormEnEVAusweis.h"

#include "PageClassOf.h"
#include "PageHelpers.h"
#include "TQDEnEVAusweis.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <span>

namespace {

// Statements that print the building's own figure while empty.
constexpr PageBinding kMainUse{.control = "DBEdit_aHauptNutzung", .property = "aHauptNutzung",
                               .caption = "Hauptnutzung/ Gebäudekategorie:"};
constexpr PageBinding kBuildingYear{.control = "DBEdit_aBaujahr_Gebaeude", .property = "aBaujahr_Gebaeude",
                                    .caption = "Baujahr Gebäude"};
constexpr PageBinding kGeneratorYear{.control = "DBEdit_aBaujahr_Erzeuger", .property = "aBaujahr_Erzeuger",
                                     .caption = "Baujahr Wärmeerzeuger"};
constexpr PageBinding kAirPlantYear{.control = "DBEdit_aBaujahr_RLT", .property = "aBaujahr_RLT",
                                    .caption = "Baujahr Klimaanlage"};

// The dialog's lines by group, in their order. Every control writes when the user leaves it, check boxes too.
const PageBinding kBindings[] = {
    {.control = "DBDateTimePicker_dGueltig", .property = "dGueltig", .caption = "Gültig bis:", .kind = FieldKind::Date},
    {.control = "DBCheckBox_bEnergiebedarf", .property = "bEnergiebedarf", .when = WriteOn::Leave,
     .caption = "Energiebedarf", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bEnergieverbrauch", .property = "bEnergieverbrauch", .when = WriteOn::Leave,
     .caption = "Energieverbrauch", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bDatenerhebungDurchEigentuemer", .property = "bDatenerhebungDurchEigentuemer",
     .when = WriteOn::Leave, .caption = "Eigentümer", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bDatenerhebungDurchAussteller", .property = "bDatenerhebungDurchAussteller",
     .when = WriteOn::Leave, .caption = "Aussteller", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bZusatzInfo", .property = "bZusatzInfo", .when = WriteOn::Leave,
     .caption = "Zusätzliche Informationen zur energetischen Qualität beigefügt (freiwillig)", .kind = FieldKind::Box},

    {.control = "DBCheckBox_bGrund_Neubau", .property = "bGrund_Neubau", .when = WriteOn::Leave, .caption = "Neubau",
     .kind = FieldKind::Box},
    {.control = "DBCheckBox_bGrund_Modernisierung", .property = "bGrund_Modernisierung", .when = WriteOn::Leave,
     .caption = "Modernisierung", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bGrund_Verkauf", .property = "bGrund_Verkauf", .when = WriteOn::Leave,
     .caption = "Vermietung / Verkauf", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bGrund_Aushang", .property = "bGrund_Aushang", .when = WriteOn::Leave,
     .caption = "Aushang bei öffentlichen Gebäuden", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bGrund_Sonstiges", .property = "bGrund_Sonstiges", .when = WriteOn::Leave,
     .caption = "Sonstiges (freiwillig)", .kind = FieldKind::Box},

    {.control = "DBCheckBox_bErneuerbareEnergien", .property = "bErneuerbareEnergien", .when = WriteOn::Leave,
     .caption = "Alternative Energieversorgungssysteme nach § 5 EnEV vor Baubeginn berücksichtigt",
     .kind = FieldKind::Box},
    {.control = "DBCheckBox_bEnergie_Heizung", .property = "bEnergie_Heizung", .when = WriteOn::Leave,
     .caption = "Heizung", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bEnergie_Warmwasser", .property = "bEnergie_Warmwasser", .when = WriteOn::Leave,
     .caption = "Warmwasser", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bEnergie_Beleuchtung", .property = "bEnergie_Beleuchtung", .when = WriteOn::Leave,
     .caption = "Beleuchtung", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bEnergie_Belueftung", .property = "bEnergie_Belueftung", .when = WriteOn::Leave,
     .caption = "Lüftung", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bEnergie_Kuehlung", .property = "bEnergie_Kuehlung", .when = WriteOn::Leave,
     .caption = "Kühlung", .kind = FieldKind::Box},

    {.control = "DBCheckBox_bVent_Fenster", .property = "bVent_Fenster", .when = WriteOn::Leave,
     .caption = "Fensterlüftung", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bVent_Schacht", .property = "bVent_Schacht", .when = WriteOn::Leave,
     .caption = "Schachtlüftung", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bVent_mWRG", .property = "bVent_mWRG", .when = WriteOn::Leave,
     .caption = "Lüftungsanlage mit Wärmerückgewinnung", .kind = FieldKind::Box},
    {.control = "DBCheckBox_bVent_oWRG", .property = "bVent_oWRG", .when = WriteOn::Leave,
     .caption = "Lüftungsanlage ohne Wärmerückgewinnung", .kind = FieldKind::Box},

    kMainUse,
    kBuildingYear,
    kGeneratorYear,
    kAirPlantYear,
};

// The groups and how many of the table's lines each holds, in the table's order.
struct Group
{
    const char *caption;
    int lines;
};
constexpr Group kGroups[] = {
    {"Angaben zum Energieausweis", 6},
    {"Ausstellungsgrund", 5},
    {"Berücksichtigung erneuerbarer Energien", 6},
    {"Lüftungskonzept", 4},
    {"Angaben zum Gebäude", 4},
};

} // namespace

TFormEnEVAusweis::TFormEnEVAusweis(QWidget *parent, TKXBAObject *adapter)
    : TFormsModToolbox(parent, adapter), m_binder(this, &m_loading)
{
    setObjectName(QStringLiteral("FormEnEVAusweis"));
    setWindowTitle(QStringLiteral("EnEV Ausweis"));
    auto *dena = new QToolButton(oGetToolBar());
    dena->setObjectName(QStringLiteral("AdvToolBarButton_Dena"));
    dena->setText(QStringLiteral("Dena-Ausweis"));
    dena->setFocusPolicy(Qt::NoFocus);
    oGetToolBar()->addWidget(dena);
    connect(dena, &QToolButton::clicked, this, &TFormEnEVAusweis::AdvToolBarButton_DenaClick);

    // The groups scroll inside the window: all of them are taller than a common screen.
    auto *groups = new QWidget;
    groups->setObjectName(QStringLiteral("Panel_Groups"));
    auto *groupsLayout = new QVBoxLayout(groups);
    groupsLayout->setContentsMargins(0, 0, 0, 0);
    std::span<const PageBinding> lines(kBindings);
    for (const Group &group : kGroups) {
        auto *box = new QGroupBox(QString::fromUtf8(group.caption), groups);
        auto *grid = new QGridLayout(box);
        for (const PageBinding &row : lines.first(group.lines)) {
            const PageHelpers::FieldLine line = PageHelpers::pAddLine(grid, row);
            if (auto *date = line.as<QDateEdit>()) {
                date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
                date->setCalendarPopup(true);
            }
        }
        lines = lines.subspan(group.lines);
        groupsLayout->addWidget(box);
    }
    Q_ASSERT(lines.empty());
    groupsLayout->addStretch();
    // Only the height scrolls: the window is as wide as its groups.
    QScrollArea *scroll = PageHelpers::oScrolledPane(groups);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(groups->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    oGetPanelLayout()->addWidget(scroll);
}

TQDEnEVAusweis *TFormEnEVAusweis::oCertificate() const
{
    return qobject_cast<TQDEnEVAusweis *>(oGetBusinessObject());
}

void TFormEnEVAusweis::pLoadFromObject()
{
    TQDEnEVAusweis *certificate = oCertificate();
    m_binder.load(certificate, kBindings);
    // An empty statement prints the building's own figure: the edit shows it greyed.
    using S = TQDEnEVAusweis::Statement;
    const std::pair<const PageBinding &, S> defaults[] = {{kMainUse, S::MainUse},
                                                         {kBuildingYear, S::BuildingYear},
                                                         {kGeneratorYear, S::GeneratorYear},
                                                         {kAirPlantYear, S::AirPlantYear}};
    for (const auto &[row, statement] : defaults)
        if (auto *edit = oControlOf<QLineEdit>(this, row))
            edit->setPlaceholderText(certificate ? certificate->strBuildingsOwn(statement) : QString());
}

void TFormEnEVAusweis::pCommit()
{
    m_binder.commit();
}

void TFormEnEVAusweis::accept()
{
    m_binder.commit();
    TFormsModToolbox::accept();
}

void TFormEnEVAusweis::AdvToolBarButton_DenaClick()
{
    TQDEnEVAusweis *certificate = oCertificate();
    if (!certificate)
        return;
    m_binder.commit();
    certificate->pExportDena();
}

void TBAEnEVAusweis::pInit()
{
    TKXBAFormObject::pInit();
    SetPageClass(pageClassOf<TFormEnEVAusweis>());
}
