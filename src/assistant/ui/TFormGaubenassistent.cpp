#include "TFormGaubenassistent.h"

#include "NameValueCodec.h"
#include "PageBinder.h"
#include "PageClassOf.h"
#include "PageHelpers.h"
#include "TKXFieldPropertyColumn.h"
#include "TKXObjectFactory.h"
#include "TKXPropertyTree.h"
#include "TPanelBCViewerD3D.h"
#include "TQDBCDormer.h"
#include "TVLBuildingPart.h"
#include "TVLConstruction.h"
#include "TVLGaubenModel.h"
#include "TVLGeometricParameter.h"
#include "TVLSurface.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The least width of the parameters' name column; wider where a name needs it.
constexpr int kParameterNameWidth = 160;

// The areas of the dormer's parts: the walls' and the roof's its body derives, the window's the user gives
// (the column's header names the unit).
constexpr PageBinding kWalls{.control = "AdvEdit_Gaubenwaende", .property = "nGaubenwaende", .when = WriteOn::Never,
                             .caption = "Gaubenseitenwände", .unit = ""};
constexpr PageBinding kRoof{.control = "AdvEdit_Gaubendach", .property = "nGaubendach", .when = WriteOn::Never,
                            .caption = "Gaubendach", .unit = ""};
constexpr PageBinding kWindowArea{.control = "AdvEdit_Fensterflaeche", .property = "nA_Fenster",
                                  .caption = "Gaubenfenster", .unit = ""};
// What the dormer takes from the roof and adds to the volume, both derived.
constexpr PageBinding kCutOut{.control = "AdvEdit_Abzugsflaeche", .property = nullptr, .when = WriteOn::Never,
                              .caption = "Abzugsfläche(Dach)", .unit = "[m²]"};
constexpr PageBinding kVolume{.control = "AdvEdit_Volumenzuschlag", .property = nullptr, .when = WriteOn::Never,
                              .caption = "Volumenzuschlag", .unit = "[m³]"};
constexpr PageBinding kCount{.control = "AdvEdit_Anzahl", .property = "iGaubenAnzahl",
                             .caption = "Anzahl gleicher Gauben", .unit = ""};

const PageBinding kBindings[] = {kWindowArea, kCount};

// The three construction lists in the model's order: side walls, dormer roof, front window, each beside the
// area of its part.
struct ConstructionKind
{
    PageBinding list;
    const PageBinding *area;
    qint32 group;
    void (TVLGaubenModel::*set)(QObject *);
};
const ConstructionKind kKinds[3] = {
    {{.control = "ComboBox_Gaubenwand", .property = "oConstructionGaubenwand", .caption = "Gaubenseitenwände",
      .kind = FieldKind::List},
     &kWalls, AssistantGroup::DormerSideWall, &TVLGaubenModel::SetoConstructionGaubenwand},
    {{.control = "ComboBox_Gaubendach", .property = "oConstructionGaubenDach", .caption = "Gaubendach",
      .kind = FieldKind::List},
     &kRoof, AssistantGroup::DormerRoof, &TVLGaubenModel::SetoConstructionGaubenDach},
    {{.control = "ComboBox_Gaubenfenster", .property = "oConstructionFenster", .caption = "Gaubenfenster",
      .kind = FieldKind::List},
     &kWindowArea, AssistantGroup::Window, &TVLGaubenModel::SetoConstructionFenster},
};

// The type items by the dormer type they choose (1 gable, 2 pent, 3 pointed); the free form has none.
struct TypeItem
{
    const char *name;
    const char *caption;
    qint32 type;
};
const TypeItem kTypes[3] = {
    {"mnItem_Giebelgaube", "Giebelgaube", GeometryEnums::dtGable},
    {"mnItem_Schleppgaube", "Schleppgaube", GeometryEnums::dtPent},
    {"mnItem_Spitzgaube", "Spitzgaube", GeometryEnums::dtSharp},
};

DormerViewFactory &viewFactory()
{
    static DormerViewFactory factory;
    return factory;
}

// A figure's line, right-aligned; read-only where the row never writes.
QLineEdit *figureLine(QGridLayout *grid, int at, const PageBinding &row)
{
    QLineEdit *edit = PageHelpers::oAddFieldLine(grid, at, row).edit();
    edit->setReadOnly(row.when == WriteOn::Never);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

TFormGaubenassistent::TFormGaubenassistent(QWidget *parent, TKXBAObject *adapter) : TFormsModToolbox(parent, adapter)
{
    setObjectName(QStringLiteral("FormGaubenassistent"));
    setWindowTitle(QStringLiteral("Gaubenassistent"));
    resize(760, 620);
    pBuildTypeBar();
    m_pager = PageHelpers::named<QTabWidget>("AdvOfficePager_Gaube", oGetPanelMain());
    pBuildGeometryPage(m_pager);
    pBuildSurfacesPage(m_pager);
    oGetPanelLayout()->addWidget(m_pager, 1);
    auto *groups = new QWidget(oGetPanelMain());
    pBuildGroups(groups);
    oGetPanelLayout()->addWidget(groups);
    connect(m_pager, &QTabWidget::currentChanged, this, &TFormGaubenassistent::OnPageChanged);

    m_binder = new PageBinder(this, &m_loading);
    connect(m_binder, &PageBinder::written, this, &TFormGaubenassistent::OnFieldWritten);
    // Queued: the grid finishes its edit before its rows are made afresh.
    connect(m_parameters->propertyModel(), &QAbstractItemModel::dataChanged, this,
            &TFormGaubenassistent::OnParameterEdited, Qt::QueuedConnection);
}

TFormGaubenassistent::~TFormGaubenassistent()
{
    // The view goes first: it draws nothing of a dormer that its model may already have freed.
    delete m_view;
}

DormerViewFactory TFormGaubenassistent::installViewFactory(DormerViewFactory factory)
{
    return std::exchange(viewFactory(), std::move(factory));
}

void TFormGaubenassistent::pBuildTypeBar()
{
    auto *bar = new QToolBar(QStringLiteral("Gaubentyp"), oGetPanelMain());
    bar->setObjectName(QStringLiteral("AdvToolBar_Gaubentyp"));
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("AdvPopupMenu_Gaubentyp"));
    for (int i = 0; i < 3; ++i) {
        m_typeItems[i] = menu->addAction(QString::fromUtf8(kTypes[i].caption));
        m_typeItems[i]->setObjectName(QLatin1String(kTypes[i].name));
        m_typeItems[i]->setCheckable(true);
        m_typeItems[i]->setData(kTypes[i].type);
    }
    connect(menu, &QMenu::triggered, this, &TFormGaubenassistent::OnTypeChosen);
    m_typeButton = PageHelpers::oAddToolButton(bar, "AdvToolBarButton_Gaubentyp", QStringLiteral("Gaubentyp"));
    m_typeButton->setMenu(menu);
    m_typeButton->setPopupMode(QToolButton::InstantPopup);
    oGetPanelLayout()->addWidget(bar);
}

void TFormGaubenassistent::pBuildGeometryPage(QTabWidget *pager)
{
    auto *page = PageHelpers::named<QWidget>("AdvOfficePage_Geometrie", pager);
    auto *layout = new QHBoxLayout(page);
    m_parameters = PageHelpers::named<TKXPropertyTree>("KXPropertyTree_Parameter", page);
    m_parameters->oAddColumn(QStringLiteral("Parameter"), QStringLiteral("aLabel"), 2, true, kParameterNameWidth)->SetbIsReadOnly(true);
    m_parameters->oAddColumn(QStringLiteral("Wert"), QStringLiteral("nValue"), 2, true, 80)->setAlignment(Qt::AlignRight);
    m_parameters->SetbCheckObjectReadOnly(true);
    layout->addWidget(m_parameters, 2);
    m_viewPanel = PageHelpers::named<QWidget>("AdvPanel_View", page);
    auto *viewLayout = new QVBoxLayout(m_viewPanel);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_viewPanel, 3);
    pager->addTab(page, QStringLiteral("Geometrie"));
}

void TFormGaubenassistent::pBuildSurfacesPage(QTabWidget *pager)
{
    auto *page = PageHelpers::named<QWidget>("AdvOfficePage_Flaechen", pager);
    auto *layout = new QVBoxLayout(page);
    m_surfaces = PageHelpers::named<TKXPropertyTree>("KXPropertyTree_Flaechen", page);
    m_surfaces->oAddColumn(QStringLiteral("Name"), QStringLiteral("aName"), 2, true, 220)->SetbIsReadOnly(true);
    for (const auto &[caption, property] : {std::pair{"Brutto [m²]", "nWallArea"}, std::pair{"Netto [m²]", "nWallAreaNetto"},
                                            std::pair{"U-Wert [W/(m²K)]", "nU"}}) {
        TKXFieldPropertyColumn *column = m_surfaces->oAddColumn(QString::fromUtf8(caption), QString::fromLatin1(property));
        column->SetbIsReadOnly(true);
        column->setAlignment(Qt::AlignRight);
    }
    m_surfaces->oColumn(3)->SetiDigits(3);
    layout->addWidget(m_surfaces);
    pager->addTab(page, QStringLiteral("Erzeugte Flächen"));
}

void TFormGaubenassistent::pBuildGroups(QWidget *parent)
{
    auto *row = new QHBoxLayout(parent);
    row->setContentsMargins(0, 0, 0, 0);

    auto *constructions = PageHelpers::named<QGroupBox>("AdvGroupBox_Bauteilaufbauten", parent);
    constructions->setTitle(QStringLiteral("Bauteilaufbauten und Fensterfläche der Gaube"));
    auto *grid = new QGridLayout(constructions);
    auto *areaHeader = PageHelpers::named<QLabel>("Label_Flaeche", constructions);
    areaHeader->setText(QStringLiteral("Fläche[m²]"));
    grid->addWidget(areaHeader, 0, 1);
    auto *constructionHeader = PageHelpers::named<QLabel>("Label_Bauteilaufbau", constructions);
    constructionHeader->setText(QStringLiteral("Bauteilaufbau"));
    grid->addWidget(constructionHeader, 0, 2);
    // The areas first, then the lists: the tab goes down the areas before it goes down the lists.
    for (int i = 0; i < 3; ++i)
        figureLine(grid, i + 1, *kKinds[i].area);
    m_walls = oControlOf<QLineEdit>(constructions, kWalls);
    m_roof = oControlOf<QLineEdit>(constructions, kRoof);
    for (int i = 0; i < 3; ++i) {
        m_constructions[i] = static_cast<QComboBox *>(PageHelpers::oNewControl(kKinds[i].list, constructions));
        // Design-time entries; a loaded dormer puts its part's constructions in their place.
        m_constructions[i]->addItems({QStringLiteral("Massive Konstruktion"), QStringLiteral("Holzkonstruktion")});
        grid->addWidget(m_constructions[i], i + 1, 2);
        connect(m_constructions[i], &QComboBox::currentIndexChanged, this, [this, i] { OnConstructionChosen(i); });
    }
    grid->setColumnStretch(2, 1);
    row->addWidget(constructions, 3);

    auto *properties = PageHelpers::named<QGroupBox>("AdvGroupBox_Gaubeneigenschaften", parent);
    properties->setTitle(QStringLiteral("Gaubeneigenschaften"));
    auto *propertyGrid = new QGridLayout(properties);
    m_cutOut = figureLine(propertyGrid, propertyGrid->rowCount(), kCutOut);
    m_volume = figureLine(propertyGrid, propertyGrid->rowCount(), kVolume);
    figureLine(propertyGrid, propertyGrid->rowCount(), kCount);
    row->addWidget(properties, 2);
}

void TFormGaubenassistent::pLoadFromObject()
{
    TFormsModToolbox::pLoadFromObject();
    if (!m_viewMade) {
        m_viewMade = true;
        const DormerViewFactory &factory = viewFactory();
        m_view = factory ? factory(m_viewPanel) : new TPanelBCViewerD3D(m_viewPanel);
        if (m_view) {
            m_view->setRotationEnabled(false);
            m_viewPanel->layout()->addWidget(m_view);
        }
    }
    if (auto *dormer = qobject_cast<TVLGaubenModel *>(oGetBusinessObject()))
        pLoadDormer(dormer);
}

void TFormGaubenassistent::pLoadDormer(TVLGaubenModel *dormer)
{
    // What was typed for this dormer and not yet written is written before the fields show it again.
    if (m_dormer == dormer)
        m_binder->commit();
    m_dormer = dormer;
    QScopedValueRollback loading(m_loading, true);
    m_binder->load(dormer, kBindings);
    pShowDormer();
}

TVLGaubenModel *TFormGaubenassistent::oGetDormer() const
{
    return m_dormer.data();
}

void TFormGaubenassistent::pShowDormer()
{
    QScopedValueRollback loading(m_loading, true);
    TVLGaubenModel *dormer = m_dormer;
    TQDBCDormer *body = dormer ? dormer->oGetDormer() : nullptr;
    if (m_view && body)
        m_view->pShowDormer(body);
    m_parameters->SetoContainerObject(nullptr);
    m_parameters->SetoContainerObject(dormer ? dormer->oGetParameters() : nullptr);
    // The parameters' names stand whole ("Dachwinkel auf dem die Gaube steht" was cut at the column's 160 px).
    m_parameters->resizeColumnToContents(0);
    m_parameters->setColumnWidth(0, std::max(kParameterNameWidth, m_parameters->columnWidth(0)));
    m_volume->setText(NameValueCodec::strFormatFixed(body ? body->nGetVolumeFixed().raw() : 0));
    m_walls->setText(NameValueCodec::strFormatFixed(body ? body->GetnGaubenwaende().raw() : 0));
    m_roof->setText(NameValueCodec::strFormatFixed(body ? body->GetnGaubendach().raw() : 0));
    pShowRoofCutOut();
    pMarkType(nullptr);
    const qint32 type = dormer ? dormer->GetiGaubenTyp() : 0;
    for (QAction *item : m_typeItems)
        if (item->data().toInt() == type)
            pMarkType(item);
    for (int i = 0; i < 3; ++i)
        pFillConstructions(i);
    if (m_pager->currentIndex() == 1)
        m_surfaces->SetoContainerObject(dormer ? dormer->oGetSurfaces() : nullptr);
}

void TFormGaubenassistent::pShowRoofCutOut()
{
    m_cutOut->setText(NameValueCodec::strFormatFixed(m_dormer ? m_dormer->nGetRoofCutOut().raw() : 0));
}

void TFormGaubenassistent::pMarkType(QAction *item)
{
    for (QAction *one : m_typeItems)
        one->setChecked(one == item);
    m_typeButton->setText(item ? item->text()
                               : PageHelpers::strCaption(oGetAdapter(), QStringLiteral("AdvToolBarButton_Gaubentyp"),
                                                         QStringLiteral("Gaubentyp")));
}

void TFormGaubenassistent::pFillConstructions(int which)
{
    QComboBox *combo = m_constructions[which];
    QStringList names;
    QList<QObject *> objects;
    auto *part = m_dormer ? static_cast<TVLBuildingPart *>(m_dormer->oGetParentOfType(&TVLBuildingPart::staticMetaObject))
                          : nullptr;
    TVLConstructionContainer *container = part ? part->oGetUsedConstructions() : nullptr;
    if (TVLConstruction *folder = container ? container->oGetFolderOfGroup(kKinds[which].group) : nullptr)
        for (TKXDBObject *child : folder->children())
            if (auto *construction = qobject_cast<TVLConstruction *>(child)) {
                names.append(construction->GetaName());
                objects.append(construction);
            }
    PageHelpers::pFillComboFromList(combo, names, objects);
    const TVLConstruction *current = m_dormer ? m_dormer->oGetConstruction(which) : nullptr;
    PageHelpers::pSelectComboText(combo, current ? current->GetaName() : QString());
}

void TFormGaubenassistent::OnTypeChosen(QAction *item)
{
    // Loading marks the item itself; a click that arrives meanwhile changes nothing.
    if (m_loading || !m_dormer || !item)
        return;
    m_dormer->SetiGaubenTyp(item->data().toInt());
    pMarkType(item);
    m_dormer->pRebuildDormer();
    pLoadDormer(m_dormer);
}

void TFormGaubenassistent::OnParameterEdited()
{
    if (m_loading || !m_dormer)
        return;
    m_dormer->pRebuildDormer();
    pLoadDormer(m_dormer);
}

void TFormGaubenassistent::OnFieldWritten(QWidget *control)
{
    if (m_loading || !m_dormer)
        return;
    // The binder is still at work on its fields here: the rest of the dialog is shown again, the fields
    // keep what they hold.
    if (m_binder->bIs(control, kWindowArea)) {
        m_dormer->pRebuildDormer();
        pShowDormer();
    } else {
        pShowRoofCutOut();
    }
}

void TFormGaubenassistent::OnConstructionChosen(int which)
{
    if (m_loading || !m_dormer)
        return;
    QObject *construction = m_constructions[which]->currentData().value<QObject *>();
    if (!construction)
        return;
    (m_dormer.data()->*kKinds[which].set)(construction);
    // The dormer's surfaces take the construction chosen.
    m_dormer->pBuildDormerSurfaces();
    if (m_surfaces->GetoContainerObject())
        m_surfaces->pRefresh();
}

void TFormGaubenassistent::OnPageChanged(int index)
{
    if (index == 1)
        m_surfaces->SetoContainerObject(m_dormer ? m_dormer->oGetSurfaces() : nullptr);
}

void TFormGaubenassistent::pCommit()
{
    m_binder->commit();
}

void TFormGaubenassistent::done(int result)
{
    // Handing the focus over ends the grid's edit the way leaving it does; without an active window (no
    // focus to hand over) the open editor is written directly.
    if (m_parameters->isVisible())
        m_parameters->setFocus();
    // The grid edits the current row's value cell.
    const QModelIndex current = m_parameters->currentIndex();
    if (QWidget *editor = m_parameters->indexWidget(current.siblingAtColumn(m_parameters->GetValueColumn()))) {
        QAbstractItemDelegate *delegate = m_parameters->itemDelegate();
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor);
    }
    TFormsModToolbox::done(result);
}

// ---- adapter -----------------------------------------------------------------------------------------------

TBAGaubenAssistent::TBAGaubenAssistent(QObject *owner) : TBAQDFormObject(owner)
{
}

void TBAGaubenAssistent::pInit()
{
    TBAQDFormObject::pInit();
    SetPageClass(pageClassOf<TFormGaubenassistent>());
}

int TBAGaubenAssistent::iShowDormer(TVLGaubenModel *dormer)
{
    if (!dormer)
        return 0;
    // A dormer read before the adapters were made has not met its adapter yet.
    if (!qobject_cast<TBAGaubenAssistent *>(dormer->oGetAdapter()))
        if (TKXObjectFactory *factory = dormer->oGetFactory())
            dormer->pFindAdapter(factory->adapters());
    auto *adapter = qobject_cast<TBAGaubenAssistent *>(dormer->oGetAdapter());
    if (!adapter)
        return 0;
    dormer->pShow();
    return adapter->iModalResult();
}

#include "moc_TFormGaubenassistent.cpp"
