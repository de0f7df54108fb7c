#include "TBAProje20Condition.h"

#include "PageBinder.h"
#include "PageCommands.h"
#include "PageClassOf.h"
#include "PageHelpers.h"
#include "ProjectContext.h"
#include "TKXObjectFactory.h"
#include "TQDBuilding.h"
#include "TQDKernelClimaticZones.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnumClassesEnvelope.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using PageHelpers::newEdit;
using PageHelpers::newCheck;
using PageHelpers::newCombo;
using PageHelpers::newLabel;

PageClass &residentialPageHook()
{
    static PageClass pageClass = nullptr;
    return pageClass;
}

// The table of the page: control, property, decimals. The climatic zone is written by its name's key.
const PageBinding kBindings[] = {
    {"AdvEdit_aBezeichnungArbeitszone", "aName"},
    {"AdvComboBox_enumBuildingType", "eBuildingType"},
    {"AdvEdit_iBuildingAge", "iBuildingAge"},
    {"AdvComboBox_enumTypeOfPrimaryEnergyFactor", "eTypeOfPrimaryEnergyFactor"},
    {"CheckBox_bApplyIfPossibleSimplifiedCalculationForNRBuilding", "bApplyIfPossibleSimplifiedCalculationForNRBuilding"},
    {"AdvComboBox_enumBuildingTypesForSimplifiedCalculation", "eBuildingTypeForSimplifiedCalculation"},
    {"AdvEdit_iNumberOfSeatsForOffice_BuildingsWithRestaurant", "iNumberOfSeatsForOffice_BuildingsWithRestaurant"},
    {"CheckBox_bSchoolBuildingWithShowers", "bSchoolBuildingWithShowers"},
    {"CheckBox_bCooledServerRoom", "bCooledServerRoom"},
    {"AdvEdit_nAreaOfCooledServerRoom", "nAreaOfCooledServerRoom", 1},
    {"CheckBox_bCooledServiceArea", "bCooledServiceArea"},
    {"AdvEdit_nAreaOfCooledServiceArea", "nAreaOfCooledServiceArea", 1},
    {"AdvEdit_nA_NGF", "nA_NGF", 1, WriteOn::Never},
    {"AdvEdit_nA", "nA", 1, WriteOn::Never},
    {"AdvEdit_nV_e", "nV_e", 1, WriteOn::Never},
    {"AdvEdit_nV", "nV", 1, WriteOn::Never},
    {"AdvEdit_in_G", "in_G"},
    {"AdvEdit_nh_G", "nh_g", 2},
    {"AdvEdit_nL", "nL", 2},
    {"AdvEdit_nB", "nB", 2},
    {"AdvComboBox_enumGroundType", "eGroundType"},
    {"AdvEdit_nLambda", "nLambda", 2},
    {"AdvEdit_nRhoc", "nRhoc", 2},
    {"AdvEdit_nV2", "nV2", 2},
    {"AdvComboBox_enumLocation", "eLocation"},
    {"AdvEdit_nf_w", "nf_w", 2},
};

// The derived values: shown, never written.
const char *const kDerived[] = {"AdvEdit_nA_NGF", "AdvEdit_nA", "AdvEdit_nV_e", "AdvEdit_nV"};

// Ground type and location whose values the user gives.
constexpr int kUserValues = 3;

// An edit of whole numbers from the lowest value up to what the property holds (16 bits).
QLineEdit *newIntegerEdit(const char *name, int lowest)
{
    QLineEdit *edit = newEdit(name);
    edit->setValidator(new QIntValidator(lowest, 65535, edit));
    return edit;
}

QGroupBox *newGroup(const QString &caption, QGridLayout *&grid)
{
    auto *group = new QGroupBox(caption);
    group->setObjectName(PageHelpers::strGroupName(caption));
    grid = new QGridLayout(group);
    return group;
}

// One line of a group: caption, control, unit; the labels carry names so the language source reaches them.
void addLine(QGridLayout *grid, QLabel *caption, QWidget *control, QLabel *unit = nullptr, QWidget *extra = nullptr)
{
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    grid->addWidget(control, row, 1);
    if (unit)
        grid->addWidget(unit, row, 2);
    if (extra)
        grid->addWidget(extra, row, 3);
}

QString labelName(const char *control, const char *prefix = "Label_")
{
    const QString name = QLatin1String(control);
    return QLatin1String(prefix) + name.mid(name.indexOf(QLatin1Char('_')) + 1);
}

// Caption and unit labels named after the control: Label_<property> and LabelUnit_<property>.
void addNamedLine(QGridLayout *grid, const QString &caption, QWidget *control, const QString &unit = {})
{
    const QByteArray name = control->objectName().toLatin1();
    QLabel *label = newLabel(nullptr, caption);
    label->setObjectName(labelName(name.constData()));
    QLabel *unitLabel = nullptr;
    if (!unit.isEmpty()) {
        unitLabel = newLabel(nullptr, unit);
        unitLabel->setObjectName(labelName(name.constData(), "LabelUnit_"));
    }
    addLine(grid, label, control, unitLabel);
}

bool bTicked(const QCheckBox *box)
{
    return box && box->isChecked();
}

void enable(QWidget *control, bool on)
{
    if (control)
        control->setEnabled(on);
}

void setShown(QWidget *control, bool on)
{
    if (control)
        control->setVisible(on);
}

} // namespace

// ---- adapter ------------------------------------------------------------------------------------------

TBAProje20Condition::TBAProje20Condition(QObject *owner) : PageAdapterOf(owner)
{
}

void TBAProje20Condition::pInit()
{
    PageAdapterOf::pInit();
    m_residential = nullptr;
    m_nonResidential = nullptr;
}

void TBAProje20Condition::pDone()
{
    m_residential = nullptr;
    m_nonResidential = nullptr;
    PageAdapterOf::pDone();
}

void TBAProje20Condition::SetResidentialPageClass(PageClass pageClass)
{
    residentialPageHook() = pageClass;
}

PageClass TBAProje20Condition::residentialPageClass()
{
    return residentialPageHook();
}

TFrameProje20Condition *TBAProje20Condition::oGetPage() const
{
    return qobject_cast<TFrameProje20Condition *>(m_nonResidential.data());
}

void TBAProje20Condition::pShow(TKXObject *object)
{
    if (qobject_cast<TQDBuilding *>(object)) {
        const auto *context = dynamic_cast<const ProjectContext *>(oGetFactory());
        const bool residential = context && context->bIsResidentalProject();
        QPointer<QObject> &kept = residential ? m_residential : m_nonResidential;
        SetPageClass(residential ? residentialPageClass() : pageClassOf<TFrameProje20Condition>());
        if (residential && !residentialPageClass())
            qWarning("building page: no residential building page is registered");
        // The adapter holds one page at a time: a page of the other kind gives way (a project keeps its
        // kind while it is open, so this happens only when the adapter serves another project).
        PageView *open = oGetFrame();
        if (open && open->pageObject() != kept.data()) {
            if (bActive() && oGetObject())
                open->pLeave();
            pFreePage();
        }
        PageAdapterOf::pShow(object);
        if (PageView *page = oGetFrame())
            kept = page->pageObject();
        return;
    }
    PageAdapterOf::pShow(object);
}

void TBAProje20Condition::pCertificationModeChanged()
{
    if (TFrameProje20Condition *page = oGetPage(); page && page == dynamic_cast<TFrameProje20Condition *>(oGetFrame()))
        page->pApplyCertificateRule();
}

// ---- page ---------------------------------------------------------------------------------------------

TFrameProje20Condition::TFrameProje20Condition(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter), m_binder(new PageBinder(this, &bSuppressEvents))
{
    pOpenInParent(parent, "FrameProje20Condition");

    const PageCommands::SaveCommand save = PageCommands::oNewSaveCommand(this, QStringLiteral("Action_BuildingPost"));
    m_post = save.action;
    m_popup = save.popup;
    m_postItem = save.item;
    connect(m_post, &QAction::triggered, this, &TFrameProje20Condition::pPost);

    QTabWidget *pager = oGetPager();
    // The residential page shares the first tab's name with its own caption; this page's caption has a line of its own.
    pager->setTabText(0, PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_FirstTab"),
                                                 QStringLiteral("Randbedingungen Gebäude")));
    buildConditionTab(oGetFirstTabContent());
    auto *geometry = new QWidget;
    geometry->setObjectName(QStringLiteral("AdvOfficePage_Geometry"));
    buildGeometryTab(geometry);
    pager->addTab(geometry, QStringLiteral("Geometrie"));
    auto *ground = new QWidget;
    ground->setObjectName(QStringLiteral("AdvOfficePage_Ground"));
    buildGroundTab(ground);
    pager->addTab(ground, QStringLiteral("unterer Gebäudeabschluss"));
    buildListTabs();

    for (const char *name : kDerived)
        enable(control<QLineEdit>(name), false);
    pSetSaveEnabled(false);

    connect(m_binder, &PageBinder::written, this, &TFrameProje20Condition::OnWritten);
    connectSaveState();
    connect(control<QToolButton>("SpeedButton_ClimaticZoneParameters"), &QToolButton::clicked, this, [this] {
        if (TQDBuilding *building = m_building)
            building->pEditClimaticZone();
    });
    // The rules of the check boxes follow their state, whoever set it.
    for (const char *name : {"CheckBox_bApplyIfPossibleSimplifiedCalculationForNRBuilding", "CheckBox_bCooledServerRoom",
                             "CheckBox_bCooledServiceArea"})
        connect(control<QCheckBox>(name), &QCheckBox::toggled, this, &TFrameProje20Condition::pSimplifiedEnableRule);
}

TFrameProje20Condition::~TFrameProje20Condition()
{
    bSuppressEvents = true;
}

QWidget *TFrameProje20Condition::toolBar(QWidget *tab, const char *postName, const char *menuName)
{
    auto *bar = new QToolBar(tab);
    bar->setObjectName(QStringLiteral("AdvToolBar_") + tab->objectName());
    auto *post = new QToolButton(bar);
    post->setObjectName(QLatin1String(postName));
    post->setText(QStringLiteral("Speichern"));
    post->setFocusPolicy(Qt::NoFocus);
    connect(post, &QToolButton::clicked, this, &TFrameProje20Condition::pPostField);
    bar->addWidget(post);
    m_saveButtons.append(post);
    auto *menu = new QToolButton(bar);
    menu->setObjectName(QLatin1String(menuName));
    menu->setText(QStringLiteral("Menü"));
    menu->setFocusPolicy(Qt::NoFocus);
    connect(menu, &QToolButton::clicked, this, [this] { m_popup->popup(QCursor::pos()); });
    bar->addWidget(menu);
    return bar;
}

void TFrameProje20Condition::buildConditionTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(toolBar(oGetFirstTab(), "AdvToolBarButton_Post", "AdvToolBarButton_popUp"));

    QGridLayout *grid = nullptr;
    QGroupBox *general = newGroup(QStringLiteral(" Allgemein "), grid);
    addNamedLine(grid, QStringLiteral("Bezeichnung Gebäude"), newEdit("AdvEdit_aBezeichnungArbeitszone"));
    addNamedLine(grid, QStringLiteral("Gebäudetyp"), newCombo("AdvComboBox_enumBuildingType"));
    addNamedLine(grid, QStringLiteral("Baujahr Gebäude"), newIntegerEdit("AdvEdit_iBuildingAge", 0));
    layout->addWidget(general);

    QGroupBox *climate = newGroup(QStringLiteral(" Klima "), grid);
    m_climaticZone = newCombo("AdvComboBox_enumClimaticZone");
    auto *parameters = new QToolButton;
    parameters->setObjectName(QStringLiteral("SpeedButton_ClimaticZoneParameters"));
    parameters->setText(QStringLiteral("…"));
    addLine(grid, newLabel("Label_enumClimaticZone", QStringLiteral("Klimazone")), m_climaticZone, nullptr, parameters);
    addNamedLine(grid, QStringLiteral("Primärenergiefaktoren bezogen auf"), newCombo("AdvComboBox_enumTypeOfPrimaryEnergyFactor"));
    layout->addWidget(climate);

    QGroupBox *simplified = newGroup(QStringLiteral("vereinfachtes Verfahren nach EnEV Anlage 2 Nummer 3"), grid);
    grid->addWidget(newCheck("CheckBox_bApplyIfPossibleSimplifiedCalculationForNRBuilding",
                             QStringLiteral("Projekt nach dem vereinfachten Verfahren nach EnEV berechnen (Einzoner)")),
                    0, 0, 1, 3);
    addLine(grid, newLabel("Label_enumBuildingTypesForSimplifiedCalculation", QStringLiteral("Gebäudetyp")),
            newCombo("AdvComboBox_enumBuildingTypesForSimplifiedCalculation"));
    addNamedLine(grid, QStringLiteral("Anzahl Sitzplätze im Restaurant"),
                 newIntegerEdit("AdvEdit_iNumberOfSeatsForOffice_BuildingsWithRestaurant", 0), QStringLiteral("[-]"));
    grid->addWidget(newCheck("CheckBox_bSchoolBuildingWithShowers", QStringLiteral("Duschen vorhanden")),
                    grid->rowCount(), 0, 1, 3);
    grid->addWidget(newCheck("CheckBox_bCooledServerRoom",
                             QStringLiteral("Serverraum vorhanden - die Nennleistung des Gerätes für den Kältebedarf  "
                                            "übersteigt nicht 12 kW")),
                    grid->rowCount(), 0, 1, 3);
    addNamedLine(grid, QStringLiteral("Fläche des gekühlten Serverraums"), newEdit("AdvEdit_nAreaOfCooledServerRoom"),
                 QStringLiteral("[m²]"));
    grid->addWidget(newCheck("CheckBox_bCooledServiceArea",
                             QStringLiteral("gekühlte Verkaufseinrichtung, Gewerbebetrieb oder Gaststätte mit weniger "
                                            "als 450 m² vorhanden")),
                    grid->rowCount(), 0, 1, 3);
    addNamedLine(grid, QStringLiteral("gekühlte Fläche"), newEdit("AdvEdit_nAreaOfCooledServiceArea"), QStringLiteral("[m²]"));
    layout->addWidget(simplified);
    layout->addStretch();
}

void TFrameProje20Condition::buildGeometryTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(toolBar(tab, "AdvToolBarButton_Post1", "AdvToolBarButton2"));
    const QString squareMetres = QStringLiteral("[m²]");
    const QString cubicMetres = QStringLiteral("[m³]");
    const QString metres = QStringLiteral("[m]");

    QGridLayout *grid = nullptr;
    QGroupBox *areas = newGroup(QStringLiteral("Flächen"), grid);
    addNamedLine(grid, QStringLiteral("Nettogrundfläche"), newEdit("AdvEdit_nA_NGF"), squareMetres);
    addNamedLine(grid, QStringLiteral("wärmeübertragende Umfassungsfläche"), newEdit("AdvEdit_nA"), squareMetres);
    layout->addWidget(areas);

    QGroupBox *volumes = newGroup(QStringLiteral("Volumina"), grid);
    addNamedLine(grid, QStringLiteral("Bruttovolumen"), newEdit("AdvEdit_nV_e"), cubicMetres);
    addNamedLine(grid, QStringLiteral("Nettovolumen"), newEdit("AdvEdit_nV"), cubicMetres);
    // No building has fewer than one storey.
    addNamedLine(grid, QStringLiteral("Anzahl der Geschosse"), newIntegerEdit("AdvEdit_in_G", 1), QStringLiteral("[-]"));
    addNamedLine(grid, QStringLiteral("Geschosshöhe"), newEdit("AdvEdit_nh_G"), metres);
    layout->addWidget(volumes);

    QGroupBox *sizes = newGroup(QStringLiteral("Maße"), grid);
    addNamedLine(grid, QStringLiteral("charakteristische Länge"), newEdit("AdvEdit_nL"), metres);
    addNamedLine(grid, QStringLiteral("charakteristische Breite"), newEdit("AdvEdit_nB"), metres);
    layout->addWidget(sizes);
    layout->addStretch();
}

void TFrameProje20Condition::buildGroundTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(toolBar(tab, "AdvToolBarButton_PostUG", "AdvToolBarButton3"));
    QGridLayout *grid = nullptr;
    QGroupBox *ground = newGroup(QStringLiteral("Randbedingungen DIN EN ISO 13370"), grid);
    QLabel *heading = newLabel("Label_GroundHeading",
                               QStringLiteral("Randbedingungen des Gebäudes für die Berechnung der Wärmeübertragung über das "
                                              "Erdreich gemäß DIN EN ISO 13370. Bei der Berechnung ausschließlich mit "
                                              "Temperaturkorrekturfaktoren sind hier keine Angaben notwendig"));
    heading->setWordWrap(true);
    grid->addWidget(heading, 0, 0, 1, 3);
    addNamedLine(grid, QStringLiteral("Wärmetechnische Eigenschaften Erdreich"), newCombo("AdvComboBox_enumGroundType"));
    addNamedLine(grid, QStringLiteral("Wärmeleitfähigkeit Erdreich"), newEdit("AdvEdit_nLambda"), QStringLiteral("[W/(m K)]"));
    addNamedLine(grid, QStringLiteral("volumenbez. Wärmekapazität Erdreich"), newEdit("AdvEdit_nRhoc"),
                 QStringLiteral("[J/(m³ K)]"));
    addNamedLine(grid, QStringLiteral("mittlere Windgeschwindigkeit in 10 m Höhe"), newEdit("AdvEdit_nV2"), QStringLiteral("[m/s]"));
    addNamedLine(grid, QStringLiteral("Lage Windabschirmung"), newCombo("AdvComboBox_enumLocation"));
    addNamedLine(grid, QStringLiteral("Windabschirmfaktor"), newEdit("AdvEdit_nf_w"), QStringLiteral("[-]"));
    layout->addWidget(ground);
    layout->addStretch();
}

void TFrameProje20Condition::connectSaveState()
{
    // A change makes the building worth saving; leaving the field (which writes it) ends that.
    const auto changed = [this] {
        if (!bSuppressEvents)
            pSetSaveEnabled(true);
    };
    QList<QWidget *> fields;
    for (const PageBinding &binding : kBindings)
        if (QWidget *field = findChild<QWidget *>(QLatin1String(binding.control)))
            fields.append(field);
    fields.append(m_climaticZone);
    PageCommands::pConnectUserEdits(fields, this, changed, this);
    // The climatic zone is complete once chosen.
    pOnUserChoice(m_climaticZone, [this] { pWriteClimaticZone(); });
}

bool TFrameProje20Condition::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && !bSuppressEvents
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == m_climaticZone)
            pWriteClimaticZone();
        pSetSaveEnabled(false);
    }
    return TFrameQDParent::eventFilter(watched, event);
}

void TFrameProje20Condition::pSetSaveEnabled(bool enabled)
{
    for (QToolButton *button : std::as_const(m_saveButtons))
        button->setEnabled(enabled);
    m_post->setEnabled(enabled);
}

TQDBuilding *TFrameProje20Condition::oGetBuilding() const
{
    return qobject_cast<TQDBuilding *>(oGetBusinessObject());
}

void TFrameProje20Condition::pPrepare()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDParent::pPrepare();
    TQDBuilding *building = oGetBuilding();
    if (!building)
        return;
    pFillClimaticZones();
    m_enums.pCreate<TQDTypeOfPrimaryEnergyFactor, TQDBuildingType, TQDGroundType, TQDLocation,
                    TQDBuildingTypesForSimplifiedCalculation>(nullptr, building->oGetLanguage());
    const std::pair<const char *, TKXEnumObject *> combos[] = {
        {"AdvComboBox_enumTypeOfPrimaryEnergyFactor", m_enums.oGet<TQDTypeOfPrimaryEnergyFactor>()},
        {"AdvComboBox_enumBuildingType", m_enums.oGet<TQDBuildingType>()},
        {"AdvComboBox_enumGroundType", m_enums.oGet<TQDGroundType>()},
        {"AdvComboBox_enumLocation", m_enums.oGet<TQDLocation>()},
        {"AdvComboBox_enumBuildingTypesForSimplifiedCalculation", m_enums.oGet<TQDBuildingTypesForSimplifiedCalculation>()},
    };
    for (const auto &[name, values] : combos) {
        auto *combo = control<QComboBox>(name);
        if (!combo)
            continue;
        combo->clear();
        if (values)
            pFillComboFromEnum(combo, values);
    }
    pPrepareLists();
}

void TFrameProje20Condition::pFillClimaticZones()
{
    m_climaticZone->clear();
    TQDBuilding *building = oGetBuilding();
    TQDKernelClimaticZones *zones = building ? building->oGetClimaticZones() : nullptr;
    if (!zones)
        return;
    int selected = -1;
    for (const QString &line : zones->zones()) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.left(equals) == building->GetaClimaticZoneID() && selected < 0)
            selected = m_climaticZone->count();
        m_climaticZone->addItem(line.mid(equals + 1));
    }
    m_climaticZone->setCurrentIndex(selected);
}

void TFrameProje20Condition::pWriteClimaticZone()
{
    TQDBuilding *building = m_building;
    if (!building)
        return;
    TQDKernelClimaticZones *zones = building->oGetClimaticZones();
    // Without a choice the key is empty; of two zones of one name the later one counts.
    const QString key = zones && m_climaticZone->currentIndex() >= 0 ? zones->strGetZoneID(m_climaticZone->currentText())
                                                                       : QString();
    building->SetaClimaticZoneID(key);
}

void TFrameProje20Condition::pLoadFromObject()
{
    TQDBuilding *building = oGetBuilding();
    m_building = building;
    if (!building)
        return;
    pShowTransparentConstructions();
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        m_binder->load(building, kBindings);
        pApplyCertificateRule();
        pGroundTypeRule();
        pLocationRule();
        pSimplifiedEnableRule();
        pSimplifiedVisibilityRule();
    }
    pSetSaveEnabled(false);
    pLoadProfiles();
    pLoadEnergySources();
}

void TFrameProje20Condition::pLeave()
{
    TFrameQDParent::pLeave();
    m_binder->commit();
}

void TFrameProje20Condition::pPostField()
{
    // Leaving the field in focus writes it, as a click elsewhere would.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        if (QWidget *next = focused->nextInFocusChain())
            next->setFocus(Qt::TabFocusReason);
    m_binder->commit();
    pSetSaveEnabled(false);
}

void TFrameProje20Condition::pPost()
{
    pPostField();
    if (TQDBuilding *building = m_building)
        building->pSave();
    pSetSaveEnabled(false);
}

void TFrameProje20Condition::OnWritten(QWidget *written)
{
    const QString name = written ? written->objectName() : QString();
    if (name == QLatin1String("AdvComboBox_enumGroundType")) {
        pGroundTypeRule();
    } else if (name == QLatin1String("AdvComboBox_enumLocation")) {
        pLocationRule();
    } else if (name == QLatin1String("AdvComboBox_enumBuildingTypesForSimplifiedCalculation")) {
        pSimplifiedVisibilityRule();
    } else if (name == QLatin1String("CheckBox_bApplyIfPossibleSimplifiedCalculationForNRBuilding")) {
        TQDBuilding *building = m_building;
        auto *type = control<QComboBox>("AdvComboBox_enumBuildingTypesForSimplifiedCalculation");
        // Turned on: the chosen type again, which gives the zone its profile.
        if (building && bTicked(control<QCheckBox>(name.toLatin1().constData())) && type->currentIndex() >= 0)
            building->SeteBuildingTypeForSimplifiedCalculation(type->currentData().toInt());
        pSimplifiedVisibilityRule();
    } else if (name == QLatin1String("CheckBox_bCooledServerRoom")) {
        m_binder->reload(control<QLineEdit>("AdvEdit_nAreaOfCooledServerRoom"));
    } else if (name == QLatin1String("CheckBox_bCooledServiceArea")) {
        m_binder->reload(control<QLineEdit>("AdvEdit_nAreaOfCooledServiceArea"));
    }
}

void TFrameProje20Condition::pApplyCertificateRule()
{
    TQDBuilding *building = m_building;
    auto *basis = control<QComboBox>("AdvComboBox_enumTypeOfPrimaryEnergyFactor");
    if (!building || !basis)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    const bool certificate = building->bIsCertificationMode();
    basis->setEnabled(!certificate);
    // The building reads the first basis in certificate mode and its own choice otherwise.
    m_binder->reload(basis);
    if (certificate && basis->count() > 0)
        basis->setCurrentIndex(0);
}

void TFrameProje20Condition::pGroundTypeRule()
{
    TQDBuilding *building = m_building;
    if (!building)
        return;
    // Outside the user's own values the building reads the standard values of its ground type.
    const bool own = building->GeteGroundType() == kUserValues;
    for (const char *name : {"AdvEdit_nLambda", "AdvEdit_nRhoc"}) {
        auto *edit = control<QLineEdit>(name);
        m_binder->reload(edit);
        enable(edit, own);
    }
}

void TFrameProje20Condition::pLocationRule()
{
    TQDBuilding *building = m_building;
    if (!building)
        return;
    auto *edit = control<QLineEdit>("AdvEdit_nf_w");
    m_binder->reload(edit);
    enable(edit, building->GeteLocation() == kUserValues);
}

void TFrameProje20Condition::pSimplifiedEnableRule()
{
    const bool on = bTicked(control<QCheckBox>("CheckBox_bApplyIfPossibleSimplifiedCalculationForNRBuilding"));
    for (const char *name : {"AdvComboBox_enumBuildingTypesForSimplifiedCalculation",
                             "AdvEdit_iNumberOfSeatsForOffice_BuildingsWithRestaurant", "CheckBox_bSchoolBuildingWithShowers",
                             "CheckBox_bCooledServerRoom", "CheckBox_bCooledServiceArea"})
        enable(control<QWidget>(name), on);
    enable(control<QLineEdit>("AdvEdit_nAreaOfCooledServerRoom"), on && bTicked(control<QCheckBox>("CheckBox_bCooledServerRoom")));
    enable(control<QLineEdit>("AdvEdit_nAreaOfCooledServiceArea"), on && bTicked(control<QCheckBox>("CheckBox_bCooledServiceArea")));
}

void TFrameProje20Condition::pSimplifiedVisibilityRule()
{
    TQDBuilding *building = m_building;
    if (!building)
        return;
    const bool restaurant = building->GetIsSimplifiedRestaurant();
    for (const char *name : {"AdvEdit_iNumberOfSeatsForOffice_BuildingsWithRestaurant",
                             "Label_iNumberOfSeatsForOffice_BuildingsWithRestaurant",
                             "LabelUnit_iNumberOfSeatsForOffice_BuildingsWithRestaurant"})
        setShown(control<QWidget>(name), restaurant);
    setShown(control<QWidget>("CheckBox_bSchoolBuildingWithShowers"), building->GetIsSimplifiedSchool());
    const bool business = building->GetIsSimplifiedOfficeWithBusiness();
    for (const char *name : {"CheckBox_bCooledServiceArea", "Label_nAreaOfCooledServiceArea", "LabelUnit_nAreaOfCooledServiceArea",
                             "AdvEdit_nAreaOfCooledServiceArea"})
        setShown(control<QWidget>(name), business);
}

#include "moc_TBAProje20Condition.cpp"
