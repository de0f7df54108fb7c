#include "LumoraSurfacesTab.h"

#include "LumoraRowColours.h"
#include "PageBinder.h"
#include "PageHelpers.h"
#include "TKXFieldPropertyColumn.h"
#include "TKXPropertyTree.h"
#include "TVLBuildingPart.h"
#include "TVLConstruction.h"
#include "TVLSurface.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

using PageHelpers::named;

// The chosen surface's name and construction; the page shows them and writes the construction chosen.
constexpr PageBinding kName{.control = "AdvEdit_BezeichnungBauteil", .property = "aName", .when = WriteOn::Never,
                            .caption = "Bezeichnung Bauteil"};
constexpr PageBinding kConstruction{.control = "AdvComboBox_GewaehlterAufbau", .property = nullptr,
                                    .caption = "Gewählter Aufbau", .kind = FieldKind::List};

} // namespace

LumoraSurfacesTab::LumoraSurfacesTab(QWidget *parent) : LumoraTab(parent)
{
    setObjectName(QStringLiteral("TabSheet_ErzeugteFlaechen"));
    auto *outer = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    m_name = PageHelpers::pAddLine(grid, kName).edit();
    m_name->setReadOnly(true);
    m_constructions = PageHelpers::pAddLine(grid, kConstruction).list();
    // Nothing makes detailed surfaces from these yet: the button stays out of sight.
    auto *detailed = named<QPushButton>("AdvButton_FlaechenErzeugen", this);
    detailed->setText(QStringLiteral("Flächen für detailierte Eingabe erzeugen"));
    detailed->setVisible(false);
    outer->addWidget(detailed);

    m_tree = named<TKXPropertyTree>("AdvPropertyTree_Flaechen", this);
    m_tree->SetiChildLevels(1);
    m_tree->oAddColumn(QStringLiteral("Name"), QStringLiteral("aName"), 2, true, 180);
    struct Value
    {
        const char *caption;
        const char *property;
        int digits;
    };
    for (const Value &v : {Value{"Netto [m²]", "nWallAreaNetto", 2}, Value{"Brutto [m²]", "nWallArea", 2},
                           Value{"Abzugsfl. [m²]", "nWallAreaCovered", 2}, Value{"U-Wert [W/(m²K)]", "nU", 3}})
        m_tree->oAddColumn(QString::fromUtf8(v.caption), QLatin1String(v.property), v.digits)
            ->setAlignment(Qt::AlignRight);
    for (int column = 0; column < m_tree->iColumnCount(); ++column)
        m_tree->oColumn(column)->SetbIsReadOnly(true);
    LumoraRowColours::pColourRows(m_tree);
    outer->addWidget(m_tree, 1);

    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { pShowSelected(); });
    connect(m_constructions, &QComboBox::activated, this, [this](int index) {
        if (!m_loading)
            pChooseConstruction(index);
    });
}

void LumoraSurfacesTab::pLoad(TVLProject *, TVLBuildingPart *part)
{
    m_part = part;
    if (isVisible())
        pShowSurfaces();
    else
        m_tree->SetoContainerObject(nullptr);
    pShowSelected();
}

void LumoraSurfacesTab::showEvent(QShowEvent *event)
{
    LumoraTab::showEvent(event);
    pShowSurfaces();
}

void LumoraSurfacesTab::pShowSurfaces()
{
    if (m_part)
        m_part->pRebuild();
    m_tree->SetoContainerObject(m_part ? m_part->oGetSurfaces() : nullptr);
    m_tree->expandAll();
    pShowSelected();
}

TVLSurface *LumoraSurfacesTab::oGetSelected() const
{
    return qobject_cast<TVLSurface *>(m_tree->oObjectAt(m_tree->currentIndex()));
}

void LumoraSurfacesTab::pShowSelected()
{
    const QScopedValueRollback quiet(m_loading, true);
    TVLSurface *surface = oGetSelected();
    m_name->setText(surface ? surface->GetaName() : QString());
    m_constructions->clear();
    TVLConstruction *own = surface ? surface->oGetConstruction() : nullptr;
    TKXDBObject *folder = own ? own->oParent() : nullptr;
    if (!folder)
        return;
    for (TKXDBObject *child : folder->children())
        if (auto *construction = qobject_cast<TVLConstruction *>(child)) {
            m_constructions->addItem(construction->GetaName(), QVariant::fromValue<QObject *>(construction));
            if (construction == own)
                m_constructions->setCurrentIndex(m_constructions->count() - 1);
        }
}

void LumoraSurfacesTab::pChooseConstruction(int index)
{
    TVLSurface *surface = oGetSelected();
    auto *chosen = qobject_cast<TVLConstruction *>(m_constructions->itemData(index).value<QObject *>());
    if (!surface || !chosen || chosen == surface->oGetConstruction())
        return;
    surface->pSetConstruction(chosen);
    // The elements made from the part take the new construction at the next take-over.
    if (m_part)
        m_part->SetbChanged(true);
    m_tree->viewport()->update();
}

#include "moc_LumoraSurfacesTab.cpp"
