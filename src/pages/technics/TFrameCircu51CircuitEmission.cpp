#include "TFrameCircu51CircuitEmission.h"

#include "ClassRegistry.h"
#include "NameValueCodec.h"
#include "PageBinder.h"
#include "PageCommands.h"
#include "PageHelpers.h"
#include "PageListTab.h"
#include "ProjectGuidIndex.h"
#include "TQDCircuit.h"
#include "TQDCircuitEmission.h"
#include "TQDZone.h"
#include "TechnicsPageHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace TechnicsPages;

namespace {

enum Column { ZoneColumn = 2, ShareColumn = 3 };

constexpr PageBinding kName{.control = "AdvEdit_aNameEmission", .property = "aName",
    .caption = "Bezeichnung Übergabe"};
constexpr PageBinding kContribution{.control = "AdvEdit_fContribution", .property = "nContribution", .decimals = 1,
    .caption = "Deckungsanteil", .unit = "[%]"};
constexpr PageBinding kDemandZone{.control = "AdvComboBox_ZoneDemand", .property = "aDemandZone",
    .caption = "Bedarfsdeckung in Zone", .kind = FieldKind::List};
const PageBinding kBindings[] = {kName, kContribution, kDemandZone};
// The type: each kind binds it to its own property and names it in its own words.
constexpr PageBinding kType{.control = "AdvComboBox_enumEmissionType", .property = nullptr,
    .caption = "Art der Wärmeübergabe (Type)", .kind = FieldKind::List};

} // namespace

// ---- adapter ---------------------------------------------------------------------------------------------

TBACircu51Emission::TBACircu51Emission(QObject *owner) : TBAQDBasicFrameObject(owner) {}

void TBACircu51Emission::OnParentControlChanged()
{
    TBAQDBasicFrameObject::OnParentControlChanged();
    pHostPageInParent(this);
}

// ---- page ------------------------------------------------------------------------------------------------

TFrameCircu51CircuitEmission::TFrameCircu51CircuitEmission(QWidget *parent, TKXBAObject *adapter)
    : TFramesNorDesktop(parent, adapter)
{
    m_pagerStyle = new QObject(this);
    m_pagerStyle->setObjectName(QStringLiteral("AdvOfficePagerOfficeStyler_Emission"));
    m_insert = oNewAction(this, "Action_EmissionInsert", QStringLiteral("Neu"), true);
    m_post = oNewAction(this, "Action_EmissionPost", QStringLiteral("Speichern"), false);
    m_delete = oNewAction(this, "Action_EmissionDelete", QStringLiteral("Löschen"), false);

    auto *panel = new QGroupBox(QStringLiteral("Übergabe"), oGetPanelMain());
    panel->setObjectName(QStringLiteral("AdvPanel_Emission"));
    oGetPanelLayout()->addWidget(panel);
    auto *panelLayout = new QVBoxLayout(panel);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("AdvPopupMenu_Emission"));
    menu->addActions({m_insert, m_post, m_delete});
    panelLayout->addWidget(PageCommands::oNewToolBar(panel, QStringLiteral("AdvToolBar5"),
                                                     {{QStringLiteral("AdvToolBarButton_Insert"), m_insert},
                                                      {QStringLiteral("AdvToolBarButton_Post"), m_post},
                                                      {QStringLiteral("AdvToolBarButton_delete"), m_delete}},
                                                     QStringLiteral("AdvToolBarButton_PopUp"), menu));

    m_grid = oNewListGrid(QStringLiteral("AdvStringGridUebergabe"));
    m_grid->installEventFilter(this);

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_grid);
    m_pager = new QTabWidget;
    m_pager->setObjectName(QStringLiteral("AdvOfficePagerFrame"));
    auto *first = new QWidget;
    first->setObjectName(QStringLiteral("AdvOfficePageFirstPage"));
    auto *firstLayout = new QVBoxLayout(first);
    firstLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ScrollBox_Emission"));
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    m_firstPageLayout = new QVBoxLayout(content);
    scroll->setWidget(content);
    firstLayout->addWidget(scroll);
    m_pager->addTab(first, QStringLiteral("Allgemein"));
    splitter->addWidget(PageHelpers::oScrolledPane(m_pager));
    PageHelpers::pOpenPaneAtContent(splitter, 1);
    panelLayout->addWidget(splitter, 1);

    auto *general = new QGroupBox(QStringLiteral("Allgemein"));
    general->setObjectName(QStringLiteral("GroupBox_General"));
    m_generalGrid = new QGridLayout(general);
    m_name = oAddFieldLine(m_generalGrid, 0, kName).edit();
    const FieldLine type = oAddFieldLine(m_generalGrid, 1, kType);
    m_type = type.list();
    m_typeLine = type.widgets();
    const FieldLine zone = oAddFieldLine(m_generalGrid, 2, kDemandZone);
    m_zone = zone.list();
    m_zoneLine = zone.widgets();
    m_share = oAddFieldLine(m_generalGrid, 3, kContribution).edit();
    m_firstPageLayout->addWidget(general);

    m_list = new ListDetailController(this, {m_grid, m_insert, m_post, m_delete}, {});
    m_list->accepts = [](TKXDBObject *child) { return qobject_cast<TQDCircuitEmission *>(child) != nullptr; };
    m_list->fillRow = [this](int row, TKXObject *child) { pFillRow(row, qobject_cast<TQDCircuitEmission *>(child)); };
    m_list->showSelected = [this] { pShowSelected(); };
    m_list->pWatchDetail(m_name);
    m_list->pWatchDetail(m_zone);
    m_list->pWatchDetail(m_type);
    // The share is the exception: leaving it writes the share and keeps the editing state, so "Speichern"
    // stays open until another field is left or the emission is saved.
    connect(m_share, &QLineEdit::textEdited, this, [this] { pSetEditing(true); });

    connect(m_insert, &QAction::triggered, this, &TFrameCircu51CircuitEmission::pInsertEmission);
    connect(m_post, &QAction::triggered, this, &TFrameCircu51CircuitEmission::pPostEmission);
    connect(m_delete, &QAction::triggered, this, &TFrameCircu51CircuitEmission::pDeleteEmission);

    m_binder = new PageBinder(this, &bSuppressEvents);
    connect(m_binder, &PageBinder::written, this, &TFrameCircu51CircuitEmission::pOnWritten);
    m_kindBinder = new PageBinder(this, &bSuppressEvents);
    connect(m_kindBinder, &PageBinder::written, this, [this](QWidget *control) { pKindWritten(control); });
    m_infoOnEnter = pShowInfoOnEnter(this);
}

TFrameCircu51CircuitEmission::~TFrameCircu51CircuitEmission()
{
    // Focus moves while the widgets go, after this page's part is gone: stop listening first.
    disconnect(m_infoOnEnter);
}

bool TFrameCircu51CircuitEmission::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::Resize)
        AdvStringGridUebergabeResize();
    return TFramesNorDesktop::eventFilter(watched, event);
}

QStringList TFrameCircu51CircuitEmission::columns() const
{
    return {QStringLiteral("4"), QStringLiteral(" =25"), QStringLiteral("Bezeichnung=0"), QStringLiteral("Zone=120"),
            QStringLiteral("Deckungsanteil=120")};
}

void TFrameCircu51CircuitEmission::AdvStringGridUebergabeResize()
{
    pSetGridColumns(m_grid, columns());
}

TQDBasicCircuit *TFrameCircu51CircuitEmission::oGetCircuit() const
{
    TKXObject *list = oGetBusinessObject();
    auto *part = qobject_cast<TKXDBObject *>(list);
    return part ? qobject_cast<TQDBasicCircuit *>(part->oParent()) : nullptr;
}

bool TFrameCircu51CircuitEmission::bCircuitIs(const char *circuitClass) const
{
    TQDBasicCircuit *circuit = oGetCircuit();
    return circuit && ClassRegistry::bIsExactly(circuit, circuitClass);
}

void TFrameCircu51CircuitEmission::pFillZones(bool (*offered)(const TQDZone *zone), const QString &noZone,
                                              const QString &key)
{
    QList<TKXObject *> zones;
    auto *list = qobject_cast<TKXBusinessObject *>(oGetBusinessObject());
    if (ProjectGuidIndex *index = ProjectGuidIndex::of(list)) {
        QList<TKXBusinessObject *> all;
        index->pGetZones(all, true);
        for (TKXBusinessObject *object : all)
            if (auto *zone = qobject_cast<TQDZone *>(object); zone && offered(zone))
                zones.append(zone);
    }
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pFillObjectCombo(m_zone, zones);
    m_zone->setPlaceholderText(zones.isEmpty() ? PageHelpers::strCaption(oGetAdapter(), key, noZone) : QString());
}

void TFrameCircu51CircuitEmission::pPrepare()
{
    TFramesNorDesktop::pPrepare();
    if (!m_prepared) {
        // Named after its kind's class, without the "T".
        setObjectName(QString::fromLatin1(metaObject()->className() + 1));
        pAddKindBindings(m_kindTable);
        m_prepared = true;
    }
    AdvStringGridUebergabeResize();
    pFillZoneList();
}

void TFrameCircu51CircuitEmission::pLoadFromObject()
{
    auto *emissions = qobject_cast<TKXDBObject *>(oGetBusinessObject());
    if (!emissions)
        return;
    m_list->pLoad(emissions);
    const bool rows = m_list->iRowCount() > 0;
    pEnableDetails(rows);
    m_list->pSelectRow(rows ? 0 : -1);
}

void TFrameCircu51CircuitEmission::pLeave()
{
    m_binder->commit();
    m_kindBinder->commit();
    TFramesNorDesktop::pLeave();
}

void TFrameCircu51CircuitEmission::pSetStyle(quint8 styleNumber)
{
    TFramesNorDesktop::pSetStyle(styleNumber);
    const QString style = strPagerStyle(styleNumber);
    if (!style.isEmpty())
        m_pagerStyle->setProperty("Style", style);
    PageHelpers::pApplyGridStyle(m_grid);
}

void TFrameCircu51CircuitEmission::pFillRow(int row, TQDCircuitEmission *emission)
{
    if (!emission)
        return;
    const QString zoneGuid = emission->GetaDemandZone();
    if (!zoneGuid.isEmpty()) {
        if (TQDObject *zone = emission->oGetZoneByGUID(zoneGuid)) {
            PageHelpers::pSetGridCell(m_grid, row, ZoneColumn, zone->GetaName());
            PageHelpers::pSetGridCell(m_grid, row, ShareColumn,
                                      NameValueCodec::strFormatFixed(emission->GetnContribution().raw(), 2));
        } else {
            // The zone is gone: the emission forgets it.
            emission->SetaDemandZone(QString());
        }
    }
    pAfterAddRow(emission);
}

TQDCircuitEmission *TFrameCircu51CircuitEmission::oSelectedEmission() const
{
    return qobject_cast<TQDCircuitEmission *>(m_list->oSelected());
}

void TFrameCircu51CircuitEmission::pShowSelected()
{
    pShowEmission(oSelectedEmission());
}

void TFrameCircu51CircuitEmission::pShowEmission(TQDCircuitEmission *emission)
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    if (!emission) {
        m_name->clear();
        return;
    }
    if (m_type->count() == 0)
        pFillTypeLists(emission);
    m_binder->load(emission, kBindings);
    if (emission->GetaDemandZone().isEmpty())
        m_zone->setCurrentIndex(-1);
    m_kindBinder->load(bIsKindEmission(emission) ? emission : nullptr, std::span<const PageBinding>(m_kindTable));
}

void TFrameCircu51CircuitEmission::pEnableDetails(bool enabled)
{
    for (QWidget *control : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_type),
                             static_cast<QWidget *>(m_share), static_cast<QWidget *>(m_zone)})
        control->setEnabled(enabled);
}

void TFrameCircu51CircuitEmission::pSetEditing(bool editing)
{
    if (!bSuppressEvents)
        m_list->pSetEditing(editing);
}

void TFrameCircu51CircuitEmission::pShowShare(TQDCircuitEmission *emission)
{
    m_binder->reload(m_share);
    const int row = m_list->iRowOf(emission);
    if (row >= 0)
        PageHelpers::pSetGridCell(m_grid, row, ShareColumn,
                                  NameValueCodec::strFormatFixed(emission->GetnContribution().raw(), 2));
}

void TFrameCircu51CircuitEmission::pOnWritten(QWidget *control)
{
    auto *emission = qobject_cast<TQDCircuitEmission *>(m_binder->oGetObject());
    if (!emission)
        return;
    const int row = m_list->iRowOf(emission);
    if (control == m_name) {
        PageHelpers::pSetGridCell(m_grid, row, 1, emission->GetaName());
    } else if (control == m_share) {
        // A share the model refused leaves the stored one, which field and row show again.
        pShowShare(emission);
    } else if (control == m_zone) {
        if (TQDObject *zone = emission->oGetZoneByGUID(emission->GetaDemandZone()))
            PageHelpers::pSetGridCell(m_grid, row, ZoneColumn, zone->GetaName());
        pZoneWritten();
    }
}

void TFrameCircu51CircuitEmission::pInsertEmission()
{
    m_binder->commit();
    m_kindBinder->commit();
    auto *emission = qobject_cast<TQDCircuitEmission *>(m_list->oInsert());
    if (!emission)
        return;
    pEnableDetails(true);
    PageHelpers::pSetGridCell(m_grid, m_list->iRowOf(emission), ShareColumn,
                              NameValueCodec::strFormatFixed(emission->GetnContribution().raw(), 2));
    m_list->pSelectRow(m_list->iRowCount() - 1);
}

void TFrameCircu51CircuitEmission::pPostEmission()
{
    m_grid->setFocus();
    m_binder->commit();
    m_kindBinder->commit();
    if (TQDCircuitEmission *emission = oSelectedEmission())
        emission->pSave();
    m_list->pSetEditing(false);
}

void TFrameCircu51CircuitEmission::pDeleteEmission()
{
    m_binder->commit();
    m_kindBinder->commit();
    if (!m_list->bDeleteSelected())
        return;
    pEnableDetails(m_list->iRowCount() > 0);
}

#include "moc_TFrameCircu51CircuitEmission.cpp"
