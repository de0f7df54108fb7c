// The zone page's tab "Warmwasserbedarf": the zone's domestic hot water demands with their kind, basis and
// multiplier and the zone that covers each, and the demands of other zones this zone covers.

#include "TBAZones40Condition.h"

#include "NameValueCodec.h"
#include "PageBinder.h"
#include "PageHelpers.h"
#include "PageListTab.h"
#include "TBAZones40ConditionControls.h"
#include "TKXCurrency.h"
#include "TKXLanguageObject.h"
#include "TQDDHWDemand.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "enums/KXEnumClassesBuilding.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zonepage;

namespace {

constexpr PageBinding kDemandName{.control = "AdvEdit_aDHWDemandName", .property = "aName", .caption = "Bezeichnung"};
constexpr PageBinding kDemandGuideline{.control = "AdvComboBox_enumApproxDHWDemand", .property = "eApproxDHWDemand",
    .caption = "Richtwert Warmwasserbedarf", .kind = FieldKind::List};
constexpr PageBinding kDemandBasis{.control = "AdvComboBox_enumDemandBasedOn", .property = "eDemandBasedOn",
    .caption = "Bedarf bezogen auf", .kind = FieldKind::List};
// The multiplier's caption and unit follow the demand's basis (pDemandLabels): the page lays out its line, the
// row's caption standing for any basis without a caption of its own.
constexpr PageBinding kDemandMultiplier{.control = "AdvEdit_nDemandMultiplier", .property = "nDemandMultiplier",
    .decimals = 2, .caption = "Multiplikator", .unit = ""};
constexpr PageBinding kDemandCoveredHere{.control = "CheckBox_bDHWDemandAppearsWhere",
    .property = "bDHWDemandAppearsWhere", .caption = "Bedarf wird in dieser Zone gedeckt", .kind = FieldKind::Box};
const PageBinding kDemandBindings[] = {kDemandName, kDemandGuideline, kDemandBasis, kDemandMultiplier,
                                       kDemandCoveredHere};

// The zone that covers a demand covered elsewhere: the page stores the zone's GUID (pWriteCoveringZone), its row
// binds no property.
constexpr PageBinding kCoveringZone{.control = "AdvComboBox_DHWDemandIsCoveredInZone", .property = nullptr,
    .caption = "Bedarfsdeckung in anderer Zone", .kind = FieldKind::List};

const PageBinding kDemandDetails[] = {kDemandName, kDemandGuideline, kDemandBasis, kDemandMultiplier, kDemandCoveredHere,
                                      kCoveringZone};

const QStringList kDemandColumns = {QStringLiteral("3"), QStringLiteral(" =15"), QStringLiteral("Name=0"),
                                    QStringLiteral("Richtwert [kWh/d]=250")};

constexpr int kGuidelineColumn = 2;
// The kinds whose demand is always counted (persons, kilograms, litres): their basis is fixed to 0.
constexpr int kFirstFixedBasisKind = 13;
constexpr int kLastFixedBasisKind = 20;

struct MultiplierCaption
{
    QString label;
    QString unit;
};

// What the multiplier counts for a kind of demand on its basis (1: the area, 0: a count).
MultiplierCaption multiplierCaption(int kind, int basis)
{
    const QString squareMetres = QStringLiteral("[m²]");
    const QString persons = QStringLiteral("Anzahl der Personen in der Zone");
    const QString beds = QStringLiteral("Anzahl Betten in der Zone");
    const QString staff = QStringLiteral("Anzahl Beschäftigte in der Zone");
    if (basis == 1) {
        switch (kind) {
        case 1: return {QStringLiteral("Bürofläche"), squareMetres};
        case 2: return {QStringLiteral("Fläche der Bettenzimmer"), squareMetres};
        case 3:
        case 4: return {QStringLiteral("Fläche der Klassenräume"), squareMetres};
        case 5: return {QStringLiteral("Fläche der Verkaufsräume"), squareMetres};
        case 6: return {QStringLiteral("Werkstatt-/Betriebsfläche"), squareMetres};
        case 7:
        case 8:
        case 9: return {QStringLiteral("Fläche der Hotelzimmer"), squareMetres};
        case 10:
        case 11: return {QStringLiteral("Fläche der Zimmer"), squareMetres};
        default: return {};
        }
    }
    if (basis != 0)
        return {};
    switch (kind) {
    case 1:
    case 3:
    case 4:
    case 11:
    case 12:
    case 13: return {persons, {}};
    case 2:
    case 7:
    case 8:
    case 9: return {beds, {}};
    case 5:
    case 6:
    case 15:
    case 16:
    case 17: return {staff, {}};
    case 10: return {QStringLiteral("Anzahl Sitzplätze in der Zone"), {}};
    case 18: return {QStringLiteral("Gewaschene Wäsche pro Tag"), QStringLiteral("[kg]")};
    case 19: return {QStringLiteral("Gebrautes Bier pro Tag"), QStringLiteral("[l]")};
    case 20: return {QStringLiteral("Verarbreite Menge Milch"), QStringLiteral("[l]")};
    default: return {};
    }
}

QString strGuideline(const TQDDHWDemand *demand)
{
    return NameValueCodec::strFormatFixed(demand ? demand->nGetDHWDemandValue().raw() : 0, 2);
}

// The zones next to the zone in its list, in list order.
QList<TQDZone *> otherZones(const TQDZone *zone)
{
    QList<TQDZone *> zones;
    const TKXDBObject *list = zone ? zone->oParent() : nullptr;
    for (TKXDBObject *child : list ? list->children() : QList<TKXDBObject *>())
        if (auto *other = qobject_cast<TQDZone *>(child); other && other != zone)
            zones.append(other);
    return zones;
}

} // namespace

void TFrameZones40Condition::buildDHWDemandTab(QWidget *tab)
{
    m_demands = oBuildListTab(this, tab,
                              {QStringLiteral("DHWDemand"), QStringLiteral("AdvToolBarButton_popUpDHWDemand"),
                               QStringLiteral("AdvPopupMenu_DHWDemand"), QStringLiteral("Warmwasserbedarf")},
                              [this] { pShowDHWDemand(); });
    // "Löschen" stays open while a demand is edited: deleting commits the edit first.
    m_demands.deleteWhileEditing = true;
    PageHelpers::pSetRowFiller(m_demands.grid, [this](int row, TKXObject *) { pFillDHWDemandRow(row); });
    connect(m_demands.insert, &QAction::triggered, this, &TFrameZones40Condition::pInsertDHWDemand);
    connect(m_demands.post, &QAction::triggered, this, &TFrameZones40Condition::pPostDHWDemand);
    connect(m_demands.remove, &QAction::triggered, this, &TFrameZones40Condition::pDeleteDHWDemand);

    auto *general = new QWidget;
    general->setObjectName(QStringLiteral("AdvOfficePage_DHWDemandGeneral"));
    auto *generalLayout = new QVBoxLayout(general);
    QGridLayout *grid = nullptr;
    QGroupBox *group = newGroup(QStringLiteral("Allgemein"), grid);
    group->setObjectName(QStringLiteral("GroupBox_DHWDemandGeneral"));
    for (const PageBinding &row : {kDemandName, kDemandGuideline, kDemandBasis})
        addLine(grid, row);
    auto *label = new QLabel(QString::fromUtf8(kDemandMultiplier.caption));
    label->setObjectName(QStringLiteral("Label_Multiplikator"));
    auto *unit = new QLabel;
    unit->setObjectName(QStringLiteral("Label_EinheitMultiplikator"));
    int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(PageHelpers::oNewControl(kDemandMultiplier), row, 1);
    grid->addWidget(unit, row, 2);
    addLine(grid, kDemandCoveredHere);
    addLine(grid, kCoveringZone);
    row = grid->rowCount();
    auto *coveredCaption = new QLabel(QStringLiteral("Trinkwarmwasserbedarf anderer Zonen, der in dieser Zone gedeckt wird"));
    coveredCaption->setObjectName(QStringLiteral("Label_ListBox1"));
    grid->addWidget(coveredCaption, row, 0, 1, 3);
    auto *covered = new QListWidget;
    covered->setObjectName(QStringLiteral("ListBox1"));
    grid->addWidget(covered, row + 1, 0, 1, 3);
    generalLayout->addWidget(group);
    generalLayout->addStretch();
    m_demands.details->addTab(general, QStringLiteral("Allgemein"));

    for (const PageBinding &row : kDemandDetails) {
        auto *detail = oControlOf<QWidget>(this, row);
        enable(detail, false);
        // Leaving a detail ends its editing.
        pOnFieldExit(detail, [this] {
            if (!bSuppressEvents)
                pDHWDemandEditing(false);
        });
    }
    // Typing a name or a multiplier, or a click on the box, is editing.
    const auto editing = [this] {
        if (!bSuppressEvents)
            pDHWDemandEditing(true);
    };
    connect(oControlOf<QLineEdit>(this, kDemandName), &QLineEdit::textEdited, this, editing);
    connect(oControlOf<QLineEdit>(this, kDemandMultiplier), &QLineEdit::textEdited, this, editing);
    connect(oControlOf<QCheckBox>(this, kDemandCoveredHere), &QCheckBox::clicked, this, editing);
    auto *coveringZone = oControlOf<QComboBox>(this, kCoveringZone);
    connect(coveringZone, &QComboBox::activated, this, [this] {
        if (bSuppressEvents || !oGetSelectedDHWDemand())
            return;
        pWriteCoveringZone();
        pDHWDemandEditing(true);
    });
}

TQDDHWDemand *TFrameZones40Condition::oGetSelectedDHWDemand() const
{
    return qobject_cast<TQDDHWDemand *>(oGetGridObject(m_demands.grid));
}

void TFrameZones40Condition::pDHWDemandEditing(bool editing)
{
    m_demands.pSetEditing(editing);
}

void TFrameZones40Condition::pPrepareDHWDemands()
{
    TQDZone *zone = oGetZone();
    auto *coveringZone = oControlOf<QComboBox>(this, kCoveringZone);
    coveringZone->clear();
    // Each entry carries the GUID a demand stores for its covering zone.
    for (TQDZone *other : otherZones(zone))
        coveringZone->addItem(other->GetaName(), other->GetaGUID());
    if (coveringZone->count() > 0)
        coveringZone->setCurrentIndex(0);
    pSetGridColumns(m_demands.grid, kDemandColumns);

    // The texts of the kinds and bases in the zone's language.
    kxFree(m_demandKinds);
    kxFree(m_demandBases);
    m_demandKinds = kxCreate<TQDApproxDHWDemand>();
    m_demandBases = kxCreate<TQDDHWDemandBasedOn>();
    if (zone) {
        m_demandKinds->pSetLanguage(zone->oGetLanguage());
        m_demandBases->pSetLanguage(zone->oGetLanguage());
    }
    oControlOf<QComboBox>(this, kDemandGuideline)->clear();
    oControlOf<QComboBox>(this, kDemandBasis)->clear();
}

void TFrameZones40Condition::pLoadDHWDemands()
{
    TQDZone *zone = m_zone;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pClearGridObjects(m_demands.grid);
    pSetGridColumns(m_demands.grid, kDemandColumns);
    if (TKXDBObject *demands = zone ? zone->oGetDHWDemands() : nullptr)
        for (TKXDBObject *child : demands->children())
            if (auto *demand = qobject_cast<TQDDHWDemand *>(child)) {
                pAddGridObject(m_demands.grid, demand);
                pFillDHWDemandRow(m_demands.grid->rowCount() - 1);
            }
    const bool any = m_demands.grid->rowCount() > 0;
    if (any)
        m_demands.grid->setCurrentCell(0, 0);
    m_demands.insert->setEnabled(true);
    m_demands.post->setEnabled(false);
    m_demands.remove->setEnabled(any);

    // The demands of the other zones that this zone covers: "name (its zone)".
    auto *covered = control<QListWidget>("ListBox1");
    covered->clear();
    if (zone)
        for (TQDZone *other : otherZones(zone))
            if (TKXDBObject *demands = other->oGetDHWDemands())
                for (TKXDBObject *child : demands->children())
                    if (auto *demand = qobject_cast<TQDDHWDemand *>(child);
                        demand && zone->coveredDemands().contains(demand->GetaGUID()))
                        covered->addItem(QStringLiteral("%1 (%2)").arg(demand->GetaName(), other->GetaName()));
    pShowDHWDemand();
}

void TFrameZones40Condition::pShowDHWDemand()
{
    TQDDHWDemand *demand = oGetSelectedDHWDemand();
    auto *kind = oControlOf<QComboBox>(this, kDemandGuideline);
    auto *basis = oControlOf<QComboBox>(this, kDemandBasis);
    auto *box = oControlOf<QCheckBox>(this, kDemandCoveredHere);
    auto *coveringZone = oControlOf<QComboBox>(this, kCoveringZone);
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        if (!demand) {
            m_demandBinder->load(nullptr, kDemandBindings);
            for (const PageBinding &row : kDemandDetails)
                enable(oControlOf<QWidget>(this, row), false);
            kind->setCurrentIndex(-1);
            basis->setCurrentIndex(-1);
            oControlOf<QLineEdit>(this, kDemandName)->clear();
            oControlOf<QLineEdit>(this, kDemandMultiplier)->setText(NameValueCodec::strFormatFixed(0, 2));
            box->setChecked(true);
            coveringZone->setCurrentIndex(-1);
            return;
        }
        if (kind->count() == 0) {
            pFillComboFromEnum(kind, m_demandKinds);
            pFillComboFromEnum(basis, m_demandBases);
        }
        m_demandBinder->load(demand, kDemandBindings);
        pCoveringRule();
        pSelectCoveringZone(demand);
        for (const PageBinding &row : {kDemandName, kDemandMultiplier, kDemandCoveredHere, kDemandGuideline, kDemandBasis})
            enable(oControlOf<QWidget>(this, row), true);
        pDemandBasisRule();
        pDemandLabels();
    }
}

void TFrameZones40Condition::pSelectCoveringZone(const TQDDHWDemand *demand)
{
    auto *coveringZone = oControlOf<QComboBox>(this, kCoveringZone);
    const QString guid = demand->GetaDHWDemandCoveredZoneGUID();
    // A demand covered here offers the first other zone; a zone that is no longer there is shown as no zone,
    // never as the zone of the demand shown before.
    if (guid.isEmpty())
        coveringZone->setCurrentIndex(coveringZone->count() > 0 ? 0 : -1);
    else
        coveringZone->setCurrentIndex(coveringZone->findData(guid));
}

void TFrameZones40Condition::pDemandBasisRule()
{
    TQDDHWDemand *demand = qobject_cast<TQDDHWDemand *>(m_demandBinder->oGetObject());
    auto *basis = oControlOf<QComboBox>(this, kDemandBasis);
    enable(oControlOf<QCheckBox>(this, kDemandCoveredHere), true);
    if (!demand)
        return;
    const bool free = demand->bCanChooseDemandBasedOn();
    basis->setEnabled(free);
    if (!free) {
        const QSignalBlocker silent(basis);
        basis->setCurrentIndex(basis->findData(0));
    }
}

void TFrameZones40Condition::pDemandLabels()
{
    TQDDHWDemand *demand = qobject_cast<TQDDHWDemand *>(m_demandBinder->oGetObject());
    auto *basis = oControlOf<QComboBox>(this, kDemandBasis);
    const int kind = demand ? int(demand->GeteApproxDHWDemand()) : -1;
    const MultiplierCaption caption = multiplierCaption(kind, basis->currentIndex() < 0 ? -1 : basis->currentData().toInt());
    // Kinds without a caption of their own keep the field's general one: a figure without a caption says
    // nothing about what it counts.
    control<QLabel>("Label_Multiplikator")
        ->setText(caption.label.isEmpty() ? QString::fromUtf8(kDemandMultiplier.caption) : caption.label);
    control<QLabel>("Label_EinheitMultiplikator")->setText(caption.unit);
    m_demandBinder->reload(oControlOf<QLineEdit>(this, kDemandMultiplier));
}

void TFrameZones40Condition::pCoveringRule()
{
    auto *box = oControlOf<QCheckBox>(this, kDemandCoveredHere);
    auto *coveringZone = oControlOf<QComboBox>(this, kCoveringZone);
    coveringZone->setEnabled(!box->isChecked());
    if (coveringZone->count() == 0)
        for (TQDZone *other : otherZones(oGetZone()))
            coveringZone->addItem(other->GetaName(), other->GetaGUID());
}

void TFrameZones40Condition::pWriteCoveringZone()
{
    TQDDHWDemand *demand = qobject_cast<TQDDHWDemand *>(m_demandBinder->oGetObject());
    if (!demand)
        return;
    auto *box = oControlOf<QCheckBox>(this, kDemandCoveredHere);
    auto *coveringZone = oControlOf<QComboBox>(this, kCoveringZone);
    const bool elsewhere = !box->isChecked() && coveringZone->currentIndex() >= 0;
    demand->SetaDHWDemandCoveredZoneGUID(elsewhere ? coveringZone->currentData().toString() : QString());
}

void TFrameZones40Condition::OnDHWDemandWritten(QWidget *control)
{
    TQDDHWDemand *demand = qobject_cast<TQDDHWDemand *>(m_demandBinder->oGetObject());
    if (!demand || !control)
        return;
    if (m_demandBinder->bIs(control, kDemandGuideline)) {
        pDemandBasisRule();
        pDHWDemandEditing(true);
        // The basis follows what the list shows: the kinds with a fixed basis count.
        auto *basis = oControlOf<QComboBox>(this, kDemandBasis);
        if (basis->currentIndex() >= 0)
            demand->SeteDemandBasedOn(quint16(basis->currentData().toInt()));
        pDemandLabels();
    } else if (m_demandBinder->bIs(control, kDemandBasis)) {
        // The demand has set its multiplier from the zone's persons or area.
        m_post->setEnabled(true);
        pDemandLabels();
    } else if (m_demandBinder->bIs(control, kDemandCoveredHere)) {
        pCoveringRule();
        pWriteCoveringZone();
    }
    pUpdateDHWDemandRow();
}

void TFrameZones40Condition::pUpdateDHWDemandRow()
{
    PageHelpers::pFollowRowsOf(m_demands.grid, m_demandBinder->oGetObject());
}

void TFrameZones40Condition::pFillDHWDemandRow(int row)
{
    auto *demand = qobject_cast<TQDDHWDemand *>(oGetGridObject(m_demands.grid, row));
    if (!demand)
        return;
    PageHelpers::pSetGridCell(m_demands.grid, row, 1, demand->GetaName());
    PageHelpers::pSetGridCell(m_demands.grid, row, kGuidelineColumn, strGuideline(demand));
}

void TFrameZones40Condition::pInsertDHWDemand()
{
    TQDZone *zone = m_zone;
    TKXDBObject *demands = zone ? zone->oGetDHWDemands() : nullptr;
    if (!demands)
        return;
    m_demandBinder->commit();
    const QList<TKXDBObject *> before = demands->children();
    demands->OnAddChild(this);
    TQDDHWDemand *added = nullptr;
    for (TKXDBObject *child : demands->children())
        if (!before.contains(child))
            added = qobject_cast<TQDDHWDemand *>(child);
    if (!added)
        return;
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        pAddGridObject(m_demands.grid, added);
        const int row = m_demands.grid->rowCount() - 1;
        pFillDHWDemandRow(row);
        m_demands.grid->setCurrentCell(row, 0);
    }
    pShowDHWDemand();
    m_demands.remove->setEnabled(true);
}

void TFrameZones40Condition::pPostDHWDemand()
{
    pLeaveFocusedField();
    m_demandBinder->commit();
    if (TQDDHWDemand *demand = qobject_cast<TQDDHWDemand *>(m_demandBinder->oGetObject()))
        demand->pSave();
    pDHWDemandEditing(false);
}

void TFrameZones40Condition::pDeleteDHWDemand()
{
    TQDDHWDemand *demand = oGetSelectedDHWDemand();
    if (!demand)
        return;
    m_demandBinder->commit();
    const int row = m_demands.grid->currentRow();
    bool deleted = false;
    demand->pDeleteConfirmed(this, deleted);
    if (!deleted)
        return;
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        m_demandBinder->load(nullptr, kDemandBindings);
        m_demands.grid->removeRow(row);
        if (m_demands.grid->rowCount() == 0)
            m_demands.remove->setEnabled(false);
        else
            m_demands.grid->setCurrentCell(0, 0);
    }
    pShowDHWDemand();
}
