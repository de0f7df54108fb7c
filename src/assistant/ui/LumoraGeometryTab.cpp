#include "LumoraGeometryTab.h"

#include "PopupMenuExec.h"
#include "TKXFieldPropertyColumn.h"
#include "TKXPropertyTree.h"
#include "TPanelBCViewerD3D.h"
#include "TQDBCGroundPlan.h"
#include "TVLBuildingPart.h"
#include "TVLGeometricParameter.h"
#include "TVLProject.h"
#include "WindRose.h"
#include "tPicGrundriss.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The bodies whose surfaces of the selected side stand out in the view.
const char kWalls[] = "TQDBCBasement,TQDBCGroundPlan";
const char kRoof[] = "TQDBCRoof";

enum class Rows { Sides, RoofParameters };

// One topic: its button, its tree over the part's sides or roof parameters, and the tree's value column.
struct TopicSpec
{
    const char *button;
    const char *caption;
    const char *tree;
    Rows rows;
    const char *valueCaption;
    const char *valueProperty;
    int digits;
    bool editable;
    bool spin;
    bool calculator;
    // Rows of parameters that the constructor derives (IsReadOnly) take no editor and are coloured.
    bool readOnlyRows;
    // A percentage: a check box per row, the value at most 100.
    bool percent;
    const char *highlight;
};

// The orientation, windows and roof parameters name no body in the rules of the view: their sides are walls
// (orientation, windows) or name no edge (roof parameters), so they select walls and roof as they are.
const TopicSpec kTopics[LumoraGeometryTab::TopicCount] = {
    {"AdvToolButton_Grundriss", "Grundriss", "KXPropertyTree_Grundriss", Rows::Sides, "Wert [m]", "nValue", 2, true, true,
     false, true, false, kWalls},
    {"AdvToolButton_Ausrichtung", "Ausrichtung", "KXPropertyTree_Ausrichtung", Rows::Sides, "Ausrichtung", "aDirection", 2,
     false, false, false, false, false, kWalls},
    {"AdvToolButton_Dach", "Dach", "KXPropertyTree_Dach", Rows::RoofParameters, "Wert [m]", "nValue", 2, true, true, false,
     true, false, kRoof},
    {"AdvToolButton_Abzugsflaechen", "Abzugsfl.", "KXPropertyTree_Abzugsflaechen", Rows::Sides, "verdeckt [%]",
     "nPercentCovered", 2, true, true, false, false, true, kWalls},
    {"AdvToolButton_Fenster", " Fenster", "KXPropertyTree_Fenster", Rows::Sides, "Fenster [m²]", "nWindowsArea", 2, true,
     false, true, false, false, kWalls},
    {"AdvToolButton_Dachfenster", "Dachfenster", "KXPropertyTree_Dachfenster", Rows::Sides, "Dachfenster [m²]",
     "nRoofWindowsArea", 2, true, false, true, false, false, kRoof},
    {"AdvToolButton_Gauben", "Gauben", "KXPropertyTree_Gauben", Rows::Sides, "Anzahl [-]", "nGaubenCount", 0, false, false,
     false, false, false, kRoof},
};

// The value of each hot spot of the wind rose, clockwise from north.
constexpr int kHotSpotValues[8] = {315, 360, 45, 90, 135, 180, 225, 270};
// The wind rose's value and the part's orientation offset differ by this much.
constexpr int kOrientationShift = 23;
constexpr int kSketchSize = 220;
// The painter's roof drawing without roof lines.
constexpr int kNoRoofLines = 5;

QToolButton *toolButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setAutoRaise(true);
    // A field being edited keeps the focus until the button's command runs.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

LumoraGeometryTab::LumoraGeometryTab(QWidget *parent)
    : LumoraTab(parent), m_painter(std::make_unique<tPicGrundriss>())
{
    setObjectName(QStringLiteral("LumoraGeometryTab"));
    auto *layout = new QVBoxLayout(this);

    auto *topics = new QHBoxLayout;
    topics->setSpacing(2);
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int topic = 0; topic < TopicCount; ++topic) {
        QToolButton *button = toolButton(kTopics[topic].button, QString::fromUtf8(kTopics[topic].caption), this);
        button->setCheckable(true);
        group->addButton(button, topic);
        topics->addWidget(button);
        m_buttons[topic] = button;
    }
    topics->addStretch(1);
    layout->addLayout(topics);
    connect(group, &QButtonGroup::idClicked, this, [this](int topic) { pShowTopic(Topic(topic)); });

    m_treeStack = new QStackedWidget(this);
    m_treeStack->setObjectName(QStringLiteral("Panel_Trees"));
    buildTrees();
    layout->addWidget(m_treeStack, 1);

    m_pictureStack = new QStackedWidget(this);
    m_pictureStack->setObjectName(QStringLiteral("Panel_Picture"));
    m_sketchLabel = new QLabel(m_pictureStack);
    m_sketchLabel->setObjectName(QStringLiteral("Image_Grundriss"));
    m_sketchLabel->setFixedSize(kSketchSize, kSketchSize);
    m_sketchLabel->setAlignment(Qt::AlignCenter);
    m_pictureStack->addWidget(m_sketchLabel);
    m_windRose = new WindRose(QString(), m_pictureStack);
    connect(m_windRose, &WindRose::hotSpotClicked, this, &LumoraGeometryTab::pWindRoseClicked);
    m_pictureStack->addWidget(m_windRose);
    layout->addWidget(m_pictureStack, 0, Qt::AlignHCenter);

    auto *viewButtons = new QHBoxLayout;
    buildViewButtons(viewButtons);
    layout->addLayout(viewButtons);

    pApplyButtonRules();
    pShowTopic(GroundPlan);
}

LumoraGeometryTab::~LumoraGeometryTab() = default;

void LumoraGeometryTab::buildTrees()
{
    for (int topic = 0; topic < TopicCount; ++topic) {
        const TopicSpec &spec = kTopics[topic];
        auto *tree = new TKXPropertyTree(m_treeStack);
        tree->setObjectName(QLatin1String(spec.tree));
        tree->oAddColumn(QStringLiteral("Name"), QStringLiteral("aLabel"))->SetbIsReadOnly(true);
        TKXFieldPropertyColumn *value = tree->oAddColumn(QString::fromUtf8(spec.valueCaption),
                                                         QLatin1String(spec.valueProperty), spec.digits);
        value->SetbIsReadOnly(!spec.editable);
        value->SetbUseSpinButton(spec.spin);
        value->SetbUseCalculator(spec.calculator);
        if (spec.percent) {
            value->SetbUseMax(true);
            value->SetmaxVlaue(TKXCurrency(100.0));
            tree->SetTreeOptions({QStringLiteral("toCheckSupport")});
        }
        tree->SetbCheckObjectReadOnly(spec.readOnlyRows);
        tree->header()->setStretchLastSection(true);
        m_treeStack->addWidget(tree);
        m_trees[topic] = tree;

        connect(tree->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, topic] { OnRowChanged(Topic(topic)); });
        // The editors write through the objects' setters and then report the row as changed; the check
        // boxes report their own change.
        connect(tree->propertyModel(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                    if (!roles.contains(Qt::CheckStateRole))
                        pEdited();
                });
        if (spec.percent)
            connect(tree, &TKXPropertyTree::OnCheckNode, this, &LumoraGeometryTab::OnCheckNode);
        if (topic == Dormers)
            connect(tree, &QAbstractItemView::clicked, this, &LumoraGeometryTab::OnDormerCell);
    }
}

void LumoraGeometryTab::buildViewButtons(QHBoxLayout *row)
{
    const struct
    {
        const char *name;
        const char *caption;
        void (TPanelBCViewerD3D::*command)();
    } commands[] = {
        {"AdvToolButton_ZoomIn", "+", &TPanelBCViewerD3D::zoomIn},
        {"AdvToolButton_ZoomOut", "-", &TPanelBCViewerD3D::zoomOut},
        {"AdvToolButton_AnsichtWechseln", "Ansicht wechseln", &TPanelBCViewerD3D::toggleView},
        {"AdvToolButton_Zuruecksetzen", "Zurücksetzen", &TPanelBCViewerD3D::reset},
    };
    for (const auto &command : commands) {
        QToolButton *button = toolButton(command.name, QString::fromUtf8(command.caption), this);
        const auto method = command.command;
        connect(button, &QToolButton::clicked, this, [this, method] {
            if (m_view)
                (m_view->*method)();
        });
        row->addWidget(button);
    }
    m_rotation = toolButton("AdvToolButton_Rotation", QStringLiteral("Drehen"), this);
    m_rotation->setCheckable(true);
    connect(m_rotation, &QToolButton::toggled, this, [this](bool on) {
        if (!m_view)
            return;
        // The automatic rotation turns only while the view may be turned.
        if (on)
            m_view->setRotationEnabled(true);
        m_view->setAutoRotate(on);
    });
    row->addWidget(m_rotation);
    row->addStretch(1);
}

// ---- loading ----------------------------------------------------------------------------------------------

void LumoraGeometryTab::pLoad(TVLProject *project, TVLBuildingPart *part)
{
    m_project = project;
    m_part = part;
    pBindTrees();
    pApplyButtonRules();
    pShowTopic(m_topic);
    pRedrawSketch();
    pShowWindRose();
}

void LumoraGeometryTab::pCommit()
{
    for (TKXPropertyTree *tree : m_trees)
        for (QWidget *editor : tree->viewport()->findChildren<QWidget *>(QStringLiteral("INTREE")))
            if (editor->isVisible())
                emit tree->itemDelegate()->commitData(editor);
}

void LumoraGeometryTab::showEvent(QShowEvent *event)
{
    LumoraTab::showEvent(event);
    pApplyButtonRules();
    pShowTopic(m_topic);
}

void LumoraGeometryTab::pBindTrees()
{
    const QScopedValueRollback loading(m_loading, true);
    for (int topic = 0; topic < TopicCount; ++topic) {
        TKXBusinessObject *rows = nullptr;
        if (m_part)
            rows = kTopics[topic].rows == Rows::Sides ? static_cast<TKXBusinessObject *>(m_part->oGetSides())
                                                      : m_part->oGetRoofParameters();
        m_trees[topic]->SetoContainerObject(rows);
    }
    pRefreshTrees();
}

void LumoraGeometryTab::pRefreshTrees()
{
    const QScopedValueRollback loading(m_loading, true);
    for (int topic = 0; topic < TopicCount; ++topic) {
        TKXPropertyTree *tree = m_trees[topic];
        if (kTopics[topic].percent) {
            // A side counts as covered while any share of it is.
            QAbstractItemModel *model = tree->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, TKXPropertyTree::MainColumn);
                auto *side = qobject_cast<TVLGroundPlanEdge *>(tree->oObjectAt(index));
                const bool covered = side && side->GetnPercentCovered() > TKXCurrency();
                model->setData(index, covered ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            }
        }
        tree->viewport()->update();
    }
}

void LumoraGeometryTab::pApplyButtonRules()
{
    const bool windowsFromLivingArea = m_part && m_part->GetbAW2WindowArea();
    const bool roofInUse = m_part && m_part->GeteRoofConditionType() != 0;
    m_buttons[Windows]->setVisible(!windowsFromLivingArea);
    m_buttons[RoofWindows]->setVisible(!windowsFromLivingArea && roofInUse);
    m_buttons[Dormers]->setVisible(roofInUse);
}

void LumoraGeometryTab::pShowTopic(Topic topic)
{
    if (topic < 0 || topic >= TopicCount || m_buttons[topic]->isHidden())
        topic = GroundPlan;
    m_topic = topic;
    m_buttons[topic]->setChecked(true);
    m_treeStack->setCurrentWidget(m_trees[topic]);
    const bool picture = topic == GroundPlan || topic == Orientation;
    m_pictureStack->setVisible(picture);
    if (picture)
        m_pictureStack->setCurrentWidget(topic == GroundPlan ? static_cast<QWidget *>(m_sketchLabel) : m_windRose);
}

// ---- sketch and wind rose ---------------------------------------------------------------------------------

void LumoraGeometryTab::pRedrawSketch()
{
    *m_painter = tPicGrundriss();
    QList<QPointF> outline;
    TQDBCBuildingContainer *body = m_part ? m_part->oGetBuildingBody() : nullptr;
    if (TQDBCGroundPlan *plan = body ? body->oGetGroundPlan() : nullptr)
        for (const TQDBCPlanPoint &point : plan->outlinePoints())
            outline.append(QPointF(point.x.toDouble(), point.y.toDouble()));
    // The constructor's own outline, so that the sketch shows the sides where the body has them.
    m_painter->setOutline(outline);
    m_painter->setSize(m_sketchLabel->width(), m_sketchLabel->height());
    m_painter->setRoofMode(kNoRoofLines);
    m_painter->setShowNames(true);
    m_painter->setShowLengths(false);
    m_painter->setAppendUnit(false);
    m_sketch = m_painter->Draw();
    m_sketchLabel->setPicture(m_sketch);
}

int LumoraGeometryTab::iOffsetOfHotSpot(const QString &hotSpot)
{
    const int index = WindRose::iIndexOf(hotSpot);
    return index < 0 ? -1 : kHotSpotValues[index] - kOrientationShift;
}

void LumoraGeometryTab::pShowWindRose()
{
    QString picture = QLatin1String(WindRose::kNoDirection);
    for (size_t i = 0; m_part && i < WindRose::kHotSpots.size(); ++i)
        if (iOffsetOfHotSpot(QLatin1String(WindRose::kHotSpots[i])) == m_part->GetiOrientationOffset())
            picture = QLatin1String(WindRose::kPictures[i]);
    m_windRose->setPicture(picture);
}

void LumoraGeometryTab::pWindRoseClicked(const QString &hotSpot)
{
    const int offset = iOffsetOfHotSpot(hotSpot);
    if (!m_part || m_loading || offset < 0)
        return;
    if (m_part->GetiOrientationOffset() != offset) {
        m_part->SetiOrientationOffset(offset);
        // The surfaces face other directions now: the zone's elements are out of date.
        m_part->SetbChanged(true);
    }
    pAfterEdit();
}

// ---- edits ------------------------------------------------------------------------------------------------

void LumoraGeometryTab::pEdited()
{
    if (m_loading || !m_part || m_editPending)
        return;
    m_editPending = true;
    QTimer::singleShot(0, this, [this] {
        m_editPending = false;
        pAfterEdit();
    });
}

void LumoraGeometryTab::pAfterEdit()
{
    if (!m_part)
        return;
    m_part->pRebuild();
    pRefreshTrees();
    pRedrawSketch();
    pShowWindRose();
    pShowBody();
    emit partChanged();
}

void LumoraGeometryTab::pShowBody()
{
    if (m_view && m_part)
        m_view->pShowBuildingContainer(m_part->oGetBuildingBody());
}

void LumoraGeometryTab::OnRowChanged(Topic topic)
{
    if (m_loading || !m_view || topic != m_topic)
        return;
    TKXPropertyTree *tree = m_trees[topic];
    const auto *parameter = qobject_cast<TVLGeometricParameter *>(tree->oObjectAt(tree->currentIndex()));
    m_view->setSelectedEdgeName(parameter ? parameter->GetaName() : QString());
    m_view->setSelectedBodyClasses(QLatin1String(kTopics[topic].highlight));
    pShowBody();
}

void LumoraGeometryTab::OnCheckNode(QObject *object, bool checked)
{
    auto *side = qobject_cast<TVLGroundPlanEdge *>(object);
    if (m_loading || !side)
        return;
    side->SetnPercentCovered(TKXCurrency(checked ? 100.0 : 0.0));
    pEdited();
}

void LumoraGeometryTab::OnDormerCell(const QModelIndex &index)
{
    if (m_loading || index.column() != 1)
        return;
    if (auto *side = qobject_cast<TVLGroundPlanEdge *>(m_trees[Dormers]->oObjectAt(index)))
        pShowDormerMenu(side);
}

void LumoraGeometryTab::pShowDormerMenu(TVLGroundPlanEdge *side)
{
    // "Gaube bearbeiten" and "Neue Gaube" show the dormer in its dialog through the dormer's page adapter.
    KXPopupMenu menu;
    side->pFillDormerMenu(menu);
    pExecPopupMenu(this, menu, QStringLiteral("PopupMenu_Gauben"));
    pAfterEdit();
}

#include "moc_LumoraGeometryTab.cpp"
