#include "TFrameCircu51CircuitDistribution.h"

#include "ClassIdentity.h"
#include "PageCommands.h"
#include "PageHelpers.h"
#include "TKXDBObject.h"
#include "TKXLanguageObject.h"
#include "TQDCircuitPipe.h"
#include "TQDCircuitPump.h"
#include "TechnicsPageHelpers.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace TechnicsPages;

namespace {

// The name of the selected object of each list, in the order of the levels.
constexpr PageBinding kDistributionName{.control = "AdvEdit_aBezeichnungVerteilung", .property = "aName",
    .caption = "Bezeichnung Verteilung"};
constexpr PageBinding kPipeName{.control = "AdvEdit_aBezeichnungRohrabschnitt", .property = "aName",
    .caption = "Bezeichnung Rohrabschnitt"};
constexpr PageBinding kPumpName{.control = "AdvEdit_aBezeichnungPumpe", .property = "aName",
    .caption = "Bezeichnung Pumpe"};
const PageBinding kNameRows[] = {kDistributionName, kPipeName, kPumpName};

} // namespace

// ---- page ------------------------------------------------------------------------------------------------

TFrameCircu51CircuitDistribution::TFrameCircu51CircuitDistribution(QWidget *parent, TKXBAObject *adapter)
    : TFramesNorDesktop(parent, adapter)
{
    m_pagerStyle = new QObject(this);
    m_pagerStyle->setObjectName(QStringLiteral("AdvOfficePagerOfficeStyler_Distribution"));

    auto *splitter = new QSplitter(Qt::Vertical, oGetPanelMain());
    splitter->setObjectName(QStringLiteral("SplitterBottomMain"));
    oGetPanelLayout()->addWidget(splitter);

    auto *upper = new QGroupBox(QStringLiteral("Verteilung"));
    upper->setObjectName(QStringLiteral("AdvPanel_Distribution"));
    splitter->addWidget(upper);
    buildList(Level::Distribution, upper, "Distribution", {}, "AdvStringGridVerteilung");

    m_pager = new QTabWidget;
    m_pager->setObjectName(QStringLiteral("AdvOfficePager_DistributionMain"));
    splitter->addWidget(PageHelpers::oScrolledPane(m_pager));
    // The details open showing their fields; the list of the one distribution keeps the rest.
    PageHelpers::pOpenPaneAtContent(splitter, 1);
    const struct
    {
        Level level;
        const char *tab;
        const char *caption;
    } tabs[] = {{Level::Distribution, "AdvOfficePage_DistributionGeneral", "Allgemein"},
                {Level::Pipe, "AdvOfficePage_Pipes", "Rohrabschnitte"},
                {Level::Pump, "AdvOfficePage_Pumps", "Pumpen"}};
    for (const auto &t : tabs) {
        auto *tab = new QWidget;
        tab->setObjectName(QLatin1String(t.tab));
        new QVBoxLayout(tab);
        m_pager->addTab(tab, QString::fromUtf8(t.caption));
        parts(t.level).tab = tab;
    }
    // The distribution's name sits on "Allgemein"; pipes and pumps bring their lists into their tabs.
    {
        ListParts &d = parts(Level::Distribution);
        auto *group = new QGroupBox(QStringLiteral("Allgemein"));
        group->setObjectName(QStringLiteral("GroupBox_DistributionGeneral"));
        auto *grid = new QGridLayout(group);
        d.name = PageHelpers::oAddFieldLine(grid, 0, kDistributionName).edit();
        d.tab->layout()->addWidget(group);
        static_cast<QVBoxLayout *>(d.tab->layout())->addStretch();
    }
    buildList(Level::Pipe, parts(Level::Pipe).tab, "Pipe", QStringLiteral("Rohrabschnitte"),
              "AdvStringGridRohrabschnitte");
    buildList(Level::Pump, parts(Level::Pump).tab, "Pump", QStringLiteral("Pumpen"), "AdvStringGridPumpen");
    m_pager->setCurrentIndex(0);
    connect(m_pager, &QTabWidget::currentChanged, this, &TFrameCircu51CircuitDistribution::pTabChanged);

    ListParts &d = parts(Level::Distribution);
    d.list->limit = 1;
    d.list->showSelected = [this] { AdvStringGridVerteilungClick(); };
    ListParts &p = parts(Level::Pipe);
    p.list->insertNeedsList = true;
    p.list->showSelected = [this] { pShowSelected(Level::Pipe); };
    ListParts &u = parts(Level::Pump);
    u.list->limit = 1;
    u.list->insertNeedsList = true;
    u.list->showSelected = [this] { pShowSelected(Level::Pump); };
    for (Level level : {Level::Distribution, Level::Pipe, Level::Pump}) {
        ListParts &l = parts(level);
        l.list->fillRow = [this, level](int row, TKXObject *child) { pFillGridRow(parts(level).grid, row, child); };
        l.list->pWatchDetail(l.name);
        l.binder = new PageBinder(this, &bSuppressEvents);
        connect(l.binder, &PageBinder::written, this, [this, level](QWidget *control) {
            ListParts &written = parts(level);
            if (auto *object = qobject_cast<TKXObject *>(written.binder->oGetObject()))
                written.list->pUpdateRow(object);
            pOnWritten(level, control);
        });
        connect(l.insert, &QAction::triggered, this, [this, level] { pInsert(level); });
        connect(l.post, &QAction::triggered, this, [this, level] { pPost(level); });
        connect(l.remove, &QAction::triggered, this, [this, level] { pDelete(level); });
    }
    for (Level level : {Level::Distribution, Level::Pipe, Level::Pump}) {
        QLineEdit *name = parts(level).name;
        name->setEnabled(false);
    }
    m_infoOnEnter = pShowInfoOnEnter(this);
}

TFrameCircu51CircuitDistribution::~TFrameCircu51CircuitDistribution()
{
    // Focus moves while the widgets go, after this page's part is gone: stop listening first.
    disconnect(m_infoOnEnter);
}

void TFrameCircu51CircuitDistribution::buildList(Level level, QWidget *host, const char *category, const QString &title,
                                                  const char *gridName)
{
    ListParts &l = parts(level);
    const QString c = QLatin1String(category);
    l.insert = oNewAction(this, QStringLiteral("Action_%1Insert").arg(c), QStringLiteral("Neu"), true);
    l.post = oNewAction(this, QStringLiteral("Action_%1Post").arg(c), QStringLiteral("Speichern"), false);
    l.remove = oNewAction(this, QStringLiteral("Action_%1Delete").arg(c), QStringLiteral("Löschen"), false);
    for (QAction *action : {l.insert, l.post, l.remove})
        action->setProperty("Category", c);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("AdvPopupMenu_%1").arg(c));
    menu->addActions({l.insert, l.post, l.remove});

    auto *layout = qobject_cast<QVBoxLayout *>(host->layout());
    if (!layout)
        layout = new QVBoxLayout(host);
    if (!title.isEmpty()) {
        auto *caption = new QLabel(title);
        caption->setObjectName(QStringLiteral("Label_Title%1").arg(c));
        layout->addWidget(caption);
    }
    layout->addWidget(PageCommands::oNewToolBar(host, QStringLiteral("AdvToolBar_%1").arg(c),
                                                {{QStringLiteral("AdvToolBarButton_Insert%1").arg(c), l.insert},
                                                 {QStringLiteral("AdvToolBarButton_Delete%1").arg(c), l.remove},
                                                 {QStringLiteral("AdvToolBarButton_Post%1").arg(c), l.post}},
                                                QStringLiteral("AdvToolBarButton_PopUp%1").arg(c), menu));
    l.grid = oNewListGrid(QLatin1String(gridName));
    layout->addWidget(l.grid, 1);

    // The distribution's name sits on its tab "Allgemein", which the page makes below the list.
    if (level != Level::Distribution) {
        auto *group = new QGroupBox(QStringLiteral("Allgemein"));
        group->setObjectName(QStringLiteral("GroupBox_%1General").arg(c));
        auto *grid = new QGridLayout(group);
        l.name = PageHelpers::oAddFieldLine(grid, 0, kNameRows[int(level)]).edit();
        layout->addWidget(group);
    }
    l.list = new ListDetailController(this, {l.grid, l.insert, l.post, l.remove}, strBaseColumns(level));
}

QStringList TFrameCircu51CircuitDistribution::strBaseColumns(Level level)
{
    switch (level) {
    case Level::Distribution:
        return {QStringLiteral("4"), QStringLiteral(" =25"), QStringLiteral("Bezeichnung=0"),
                QStringLiteral("Art der Verteilung=120"), QStringLiteral("Art des Rohrnetzes=120")};
    case Level::Pipe:
        return {QStringLiteral("5"), QStringLiteral(" =25"), QStringLiteral("Bezeichnung=0"), QStringLiteral("Art=45"),
                QStringLiteral("U [W/(mK)]=70"), QStringLiteral("L [m]=70")};
    case Level::Pump:
        break;
    }
    return {QStringLiteral("2"), QStringLiteral(" =25"), QStringLiteral("Bezeichnung=0")};
}

TKXDBObject *TFrameCircu51CircuitDistribution::oGetDistributions() const
{
    return qobject_cast<TKXDBObject *>(oGetBusinessObject());
}

const QObject *TFrameCircu51CircuitDistribution::oCircuit() const
{
    TKXDBObject *list = oGetDistributions();
    return list ? list->oParent() : nullptr;
}

TKXObject *TFrameCircu51CircuitDistribution::oSelected(Level level) const
{
    return parts(level).list->oSelected();
}

QTableWidget *TFrameCircu51CircuitDistribution::oGetGrid(Level level) const
{
    return parts(level).grid;
}

ListDetailController *TFrameCircu51CircuitDistribution::oGetList(Level level) const
{
    return parts(level).list;
}

PageBinder *TFrameCircu51CircuitDistribution::oGetBinder(Level level) const
{
    return parts(level).binder;
}

QWidget *TFrameCircu51CircuitDistribution::oGetTab(Level level) const
{
    return parts(level).tab;
}

void TFrameCircu51CircuitDistribution::pAddBindings(Level level, std::vector<PageBinding> &table) const
{
    table.push_back(kNameRows[int(level)]);
}

void TFrameCircu51CircuitDistribution::pOnWritten(Level, QWidget *) {}

void TFrameCircu51CircuitDistribution::pPrepare()
{
    TFramesNorDesktop::pPrepare();
    if (!m_prepared) {
        // Named after its kind's class, without the "T".
        setObjectName(QString::fromLatin1(metaObject()->className() + 1));
        for (Level level : {Level::Distribution, Level::Pipe, Level::Pump})
            pAddBindings(level, parts(level).table);
        m_prepared = true;
    }
}

void TFrameCircu51CircuitDistribution::pLoadFromObject()
{
    ListParts &d = parts(Level::Distribution);
    pDefineGridColumns(d.grid);
    d.list->pLoad(oGetDistributions());
    d.list->pSelectRow(d.list->iRowCount() > 0 ? 0 : -1);
}

void TFrameCircu51CircuitDistribution::pLeave()
{
    for (Level level : {Level::Distribution, Level::Pipe, Level::Pump})
        parts(level).binder->commit();
    TFramesNorDesktop::pLeave();
    if (TKXBAObject *adapter = oGetAdapter())
        adapter->pShowInfo(QString());
}

void TFrameCircu51CircuitDistribution::pSetStyle(quint8 styleNumber)
{
    TFramesNorDesktop::pSetStyle(styleNumber);
    const QString style = strPagerStyle(styleNumber);
    if (!style.isEmpty())
        m_pagerStyle->setProperty("Style", style);
    for (Level level : {Level::Distribution, Level::Pipe, Level::Pump})
        PageHelpers::pApplyGridStyle(parts(level).grid);
}

void TFrameCircu51CircuitDistribution::pAddGridObject(QTableWidget *grid, TKXObject *object)
{
    TFramesNorDesktop::pAddGridObject(grid, object);
    if (object && oGetAdapter())
        object->pAddObserver(oGetAdapter());
}

void TFrameCircu51CircuitDistribution::pDefineGridColumns(QTableWidget *grid)
{
    for (Level level : {Level::Distribution, Level::Pipe, Level::Pump})
        if (parts(level).grid == grid)
            parts(level).list->pSetColumns(strBaseColumns(level));
}

void TFrameCircu51CircuitDistribution::pFillGridRow(QTableWidget *, int, TKXObject *) {}

void TFrameCircu51CircuitDistribution::AdvStringGridVerteilungClick()
{
    TKXObject *distribution = oSelected(Level::Distribution);
    if (distribution) {
        pShowDistribution(distribution);
        pEnableDistribution(true);
    } else {
        pEnableDistribution(false);
        pEnablePipe(false);
        pEnablePump(false);
        pClearDistribution();
    }
    pFillChildGrid(Level::Pipe, &TQDCircuitPipes::staticMetaObject);
    pFillChildGrid(Level::Pump, &TQDCircuitPumps::staticMetaObject);
}

void TFrameCircu51CircuitDistribution::pFillChildGrid(Level level, const QMetaObject *listClass)
{
    auto *distribution = qobject_cast<TKXDBObject *>(oSelected(Level::Distribution));
    TKXDBObject *childList = nullptr;
    if (distribution)
        for (TKXDBObject *child : distribution->children()) {
            // Both lists tell the page's adapter about their changes.
            if (oGetAdapter())
                child->pAddObserver(oGetAdapter());
            if (bIsExactlyOf(child, listClass))
                childList = child;
        }
    ListParts &l = parts(level);
    pDefineGridColumns(l.grid);
    l.list->pLoad(childList);
    l.list->pSelectRow(l.list->iRowCount() > 0 ? 0 : -1);
}

void TFrameCircu51CircuitDistribution::pShowSelected(Level level)
{
    TKXObject *object = oSelected(level);
    if (level == Level::Pipe) {
        if (object) {
            pShowPipe(object);
            pEnablePipe(true);
        } else {
            pEnablePipe(false);
            pClearPipe();
        }
    } else if (level == Level::Pump) {
        if (object) {
            pShowPump(object);
            pEnablePump(true);
        } else {
            pEnablePump(false);
            pClearPump();
        }
    }
}

void TFrameCircu51CircuitDistribution::pShowDistribution(TKXObject *distribution)
{
    ListParts &l = parts(Level::Distribution);
    const QScopedValueRollback quiet(bSuppressEvents, true);
    l.binder->load(distribution, std::span<const PageBinding>(l.table));
}

void TFrameCircu51CircuitDistribution::pShowPipe(TKXObject *pipe)
{
    ListParts &l = parts(Level::Pipe);
    const QScopedValueRollback quiet(bSuppressEvents, true);
    l.binder->load(pipe, std::span<const PageBinding>(l.table));
}

void TFrameCircu51CircuitDistribution::pShowPump(TKXObject *pump)
{
    ListParts &l = parts(Level::Pump);
    const QScopedValueRollback quiet(bSuppressEvents, true);
    l.binder->load(pump, std::span<const PageBinding>(l.table));
}

void TFrameCircu51CircuitDistribution::pEnableDistribution(bool enabled)
{
    parts(Level::Distribution).name->setEnabled(enabled);
}

void TFrameCircu51CircuitDistribution::pEnablePipe(bool enabled)
{
    parts(Level::Pipe).name->setEnabled(enabled);
}

void TFrameCircu51CircuitDistribution::pEnablePump(bool enabled)
{
    parts(Level::Pump).name->setEnabled(enabled);
}

namespace {

void clearDetails(TFramesNorDesktop *page, PageBinder *binder, QLineEdit *name)
{
    // The fields no longer belong to an object: nothing pending is written anywhere afterwards.
    binder->commit();
    const QScopedValueRollback quiet(page->bSuppressEvents, true);
    binder->load(nullptr, std::span<const PageBinding>());
    name->clear();
}

} // namespace

void TFrameCircu51CircuitDistribution::pClearDistribution()
{
    clearDetails(this, parts(Level::Distribution).binder, parts(Level::Distribution).name);
}

void TFrameCircu51CircuitDistribution::pClearPipe()
{
    clearDetails(this, parts(Level::Pipe).binder, parts(Level::Pipe).name);
}

void TFrameCircu51CircuitDistribution::pClearPump()
{
    clearDetails(this, parts(Level::Pump).binder, parts(Level::Pump).name);
}

void TFrameCircu51CircuitDistribution::pInsert(Level level)
{
    ListParts &l = parts(level);
    l.binder->commit();
    if (!l.list->oInsert())
        return;
    if (level == Level::Distribution)
        AdvStringGridVerteilungClick();
    else
        pShowSelected(level);
}

void TFrameCircu51CircuitDistribution::pPost(Level level)
{
    ListParts &l = parts(level);
    l.binder->commit();
    if (auto *object = qobject_cast<TKXDBObject *>(l.list->oSelected()))
        object->pSave();
    l.list->pSetEditing(false);
}

void TFrameCircu51CircuitDistribution::pDelete(Level level)
{
    ListParts &l = parts(level);
    l.binder->commit();
    l.list->bDeleteSelected();
}

void TFrameCircu51CircuitDistribution::pTabChanged(int index)
{
    if (bSuppressEvents)
        return;
    for (Level level : {Level::Pipe, Level::Pump})
        if (m_pager->widget(index) == parts(level).tab && parts(level).list->iRowCount() > 0)
            parts(level).list->pSelectRow(0);
}

// ---- adapters --------------------------------------------------------------------------------------------

TBACircu51Distribution::TBACircu51Distribution(QObject *owner) : TBAQDBasicFrameObject(owner) {}

TFrameCircu51CircuitDistribution *TBACircu51Distribution::oGetDistributionPage() const
{
    return dynamic_cast<TFrameCircu51CircuitDistribution *>(oGetFrame());
}

void TBACircu51Distribution::OnParentControlChanged()
{
    pHostPageInParent(this);
}

void TBACircu51Distribution::OnNotify(TKXObject *sender, quint8 code)
{
    TBAQDBasicFrameObject::OnNotify(sender, code);
    // The language object's own class says it is the language telling about a new language.
    if (sender && sender->metaObject()->superClass() == &TKXLanguageObject::staticMetaObject)
        return;
    TFrameCircu51CircuitDistribution *page = oGetDistributionPage();
    if (page && page->isVisible())
        page->pRefresh();
}

TBACircu51CircuitColdDistribution::TBACircu51CircuitColdDistribution(QObject *owner) : TBACircu51Distribution(owner) {}
TBACircu51AirDistribution::TBACircu51AirDistribution(QObject *owner) : TBACircu51Distribution(owner) {}
TBACircu51HeatWaterACDistribution::TBACircu51HeatWaterACDistribution(QObject *owner) : TBACircu51Distribution(owner) {}
TBACircu51ColdWaterACDistribution::TBACircu51ColdWaterACDistribution(QObject *owner) : TBACircu51Distribution(owner) {}

#include "moc_TFrameCircu51CircuitDistribution.cpp"
