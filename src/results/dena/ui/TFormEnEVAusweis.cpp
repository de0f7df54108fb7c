#include "TFormEnEVAusweis.h"

#include "PageClassOf.h"
#include "PageHelpers.h"
#include "TQDEnEVAusweis.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The controls of one group: component name suffix (the property), caption; a date, a text or a flag by
// the property's first letter.
struct Control
{
    const char *property;
    const char *caption;
};

struct Group
{
    const char *caption;
    std::initializer_list<Control> controls;
};

const Group kGroups[] = {
    {"Angaben zum Energieausweis",
     {{"dGueltig", "Gültig bis:"},
      {"bEnergiebedarf", "Energiebedarf"},
      {"bEnergieverbrauch", "Energieverbrauch"},
      {"bDatenerhebungDurchEigentuemer", "Eigentümer"},
      {"bDatenerhebungDurchAussteller", "Aussteller"},
      {"bZusatzInfo", "Zusätzliche Informationen zur energetischen Qualität beigefügt (freiwillig)"}}},
    {"Ausstellungsgrund",
     {{"bGrund_Neubau", "Neubau"},
      {"bGrund_Modernisierung", "Modernisierung"},
      {"bGrund_Verkauf", "Vermietung / Verkauf"},
      {"bGrund_Aushang", "Aushang bei öffentlichen Gebäuden"},
      {"bGrund_Sonstiges", "Sonstiges (freiwillig)"}}},
    {"Berücksichtigung erneuerbarer Energien",
     {{"bErneuerbareEnergien", "Alternative Energieversorgungssysteme nach § 5 EnEV vor Baubeginn berücksichtigt"},
      {"bEnergie_Heizung", "Heizung"},
      {"bEnergie_Warmwasser", "Warmwasser"},
      {"bEnergie_Beleuchtung", "Beleuchtung"},
      {"bEnergie_Belueftung", "Lüftung"},
      {"bEnergie_Kuehlung", "Kühlung"}}},
    {"Lüftungskonzept",
     {{"bVent_Fenster", "Fensterlüftung"},
      {"bVent_Schacht", "Schachtlüftung"},
      {"bVent_mWRG", "Lüftungsanlage mit Wärmerückgewinnung"},
      {"bVent_oWRG", "Lüftungsanlage ohne Wärmerückgewinnung"}}},
    {"Angaben zum Gebäude",
     {{"aHauptNutzung", "Hauptnutzung/ Gebäudekategorie:"},
      {"aBaujahr_Gebaeude", "Baujahr Gebäude"},
      {"aBaujahr_Erzeuger", "Baujahr Wärmeerzeuger"},
      {"aBaujahr_RLT", "Baujahr Klimaanlage"}}},
};

} // namespace

// Every control writes when the user leaves it, check boxes too.
const PageBinding TFormEnEVAusweis::kBindings[] = {
    {"DBDateTimePicker_dGueltig", "dGueltig"},
    {"DBCheckBox_bEnergiebedarf", "bEnergiebedarf", -1, WriteOn::Leave},
    {"DBCheckBox_bEnergieverbrauch", "bEnergieverbrauch", -1, WriteOn::Leave},
    {"DBCheckBox_bDatenerhebungDurchEigentuemer", "bDatenerhebungDurchEigentuemer", -1, WriteOn::Leave},
    {"DBCheckBox_bDatenerhebungDurchAussteller", "bDatenerhebungDurchAussteller", -1, WriteOn::Leave},
    {"DBCheckBox_bZusatzInfo", "bZusatzInfo", -1, WriteOn::Leave},
    {"DBCheckBox_bGrund_Neubau", "bGrund_Neubau", -1, WriteOn::Leave},
    {"DBCheckBox_bGrund_Modernisierung", "bGrund_Modernisierung", -1, WriteOn::Leave},
    {"DBCheckBox_bGrund_Verkauf", "bGrund_Verkauf", -1, WriteOn::Leave},
    {"DBCheckBox_bGrund_Aushang", "bGrund_Aushang", -1, WriteOn::Leave},
    {"DBCheckBox_bGrund_Sonstiges", "bGrund_Sonstiges", -1, WriteOn::Leave},
    {"DBCheckBox_bErneuerbareEnergien", "bErneuerbareEnergien", -1, WriteOn::Leave},
    {"DBCheckBox_bEnergie_Heizung", "bEnergie_Heizung", -1, WriteOn::Leave},
    {"DBCheckBox_bEnergie_Warmwasser", "bEnergie_Warmwasser", -1, WriteOn::Leave},
    {"DBCheckBox_bEnergie_Beleuchtung", "bEnergie_Beleuchtung", -1, WriteOn::Leave},
    {"DBCheckBox_bEnergie_Belueftung", "bEnergie_Belueftung", -1, WriteOn::Leave},
    {"DBCheckBox_bEnergie_Kuehlung", "bEnergie_Kuehlung", -1, WriteOn::Leave},
    {"DBCheckBox_bVent_Fenster", "bVent_Fenster", -1, WriteOn::Leave},
    {"DBCheckBox_bVent_Schacht", "bVent_Schacht", -1, WriteOn::Leave},
    {"DBCheckBox_bVent_mWRG", "bVent_mWRG", -1, WriteOn::Leave},
    {"DBCheckBox_bVent_oWRG", "bVent_oWRG", -1, WriteOn::Leave},
    {"DBEdit_aHauptNutzung", "aHauptNutzung"},
    {"DBEdit_aBaujahr_Gebaeude", "aBaujahr_Gebaeude"},
    {"DBEdit_aBaujahr_Erzeuger", "aBaujahr_Erzeuger"},
    {"DBEdit_aBaujahr_RLT", "aBaujahr_RLT"},
};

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
    for (const Group &group : kGroups) {
        auto *box = new QGroupBox(QString::fromUtf8(group.caption), groups);
        auto *form = new QFormLayout(box);
        for (const Control &control : group.controls) {
            const QString property = QLatin1String(control.property);
            const QString caption = QString::fromUtf8(control.caption);
            if (property.startsWith(QLatin1Char('b'))) {
                auto *check = new QCheckBox(caption, box);
                check->setObjectName(QStringLiteral("DBCheckBox_") + property);
                form->addRow(check);
            } else if (property.startsWith(QLatin1Char('d'))) {
                auto *date = new QDateEdit(box);
                date->setObjectName(QStringLiteral("DBDateTimePicker_") + property);
                date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
                date->setCalendarPopup(true);
                form->addRow(caption, date);
            } else {
                auto *edit = new QLineEdit(box);
                edit->setObjectName(QStringLiteral("DBEdit_") + property);
                form->addRow(caption, edit);
            }
        }
        groupsLayout->addWidget(box);
    }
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
    const std::pair<const char *, S> defaults[] = {{"DBEdit_aHauptNutzung", S::MainUse},
                                                   {"DBEdit_aBaujahr_Gebaeude", S::BuildingYear},
                                                   {"DBEdit_aBaujahr_Erzeuger", S::GeneratorYear},
                                                   {"DBEdit_aBaujahr_RLT", S::AirPlantYear}};
    for (const auto &[name, statement] : defaults)
        if (auto *edit = findChild<QLineEdit *>(QLatin1String(name)))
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
