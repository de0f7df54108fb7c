/*
 * Holds two pages, the outer one for the list of offers and the inner one for a single offer. The
 * outer page shows the current variant's offer once in its panel and commits it on leaving. The
 * inner page moves its text and sum fields through a PageBinder, which loads them in
 * pLoadFromObject and commits them in pLeave, while the variant list is handled by hand and saved
 * at the moment of choice. The offer's energy sources are filled anew before the carrier grid gets
 * them, since they have to match the chosen variant.
 */
#include "TBAEEUpgradingOffers.h"

#include "PageBinder.h"
#include "PageHelpers.h"
#include "PopupMenuExec.h"
#include "ProjectCalculation.h"
#include "ProjectContext.h"
#include "ProjectVariants.h"
#include "TKXEnergySource.h"
#include "TKXFieldPropertyColumn.h"
#include "TKXPropertyTree.h"
#include "TQDEEEnergySource.h"
#include "TQDEEUpgradingOffer.h"
#include "TQDEEUpgradingOffers.h"
#include "TQDVariant.h"
#include "TQDVariants.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using PageHelpers::pAddLine;

constexpr PageBinding kName{.control = "AdvEdit_aName", .property = "aName", .caption = "Bezeichnung"};
constexpr PageBinding kDescription{.control = "Memo_aDescription", .property = "aDescription",
    .caption = "Beschreibung", .kind = FieldKind::Memo};
constexpr PageBinding kAllowanceSum{.control = "AdvEdit_nAllowanceSum", .property = "nAllowanceSum", .decimals = 2,
    .caption = "Summe", .unit = "€"};
constexpr PageBinding kAllowanceDescription{.control = "Memo_aAllowanceDescription",
    .property = "aAllowanceDescription", .caption = "Beschreibung", .kind = FieldKind::Memo};

// The variant the offer is for: the page fills the list with the project's variants and writes the choice.
constexpr PageBinding kVariant{.control = "AdvComboBox_Variant", .property = "aHalvekVariantGUID",
    .caption = "Variante", .kind = FieldKind::List};

// kVariant is left out on purpose: its entries are filled by pFillVariants and its choice is
// stored by OnVariantChosen, so the binder neither loads nor commits it.
const PageBinding kBindings[] = {kName, kDescription, kAllowanceSum, kAllowanceDescription};

} // namespace

// ---- the offers list ----------------------------------------------------------------------------------

TBAEEUpgradingOffers::TBAEEUpgradingOffers(QObject *owner) : PageAdapterOf(owner) {}

TFrameQDGuiEEUpgradingOffers::TFrameQDGuiEEUpgradingOffers(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter)
{
    pOpenInParent(parent, "FrameQDGuiEEUpgradingOffers");
    oGetPager()->setTabText(0, QStringLiteral("Modernisierungsvarianten"));
    auto *layout = new QVBoxLayout(oGetFirstTabContent());
    layout->setContentsMargins(0, 0, 0, 0);
    // Becomes the parent control of the offer's adapter; the empty layout gives the embedded page
    // something to sit in.
    m_panel = new QWidget(oGetFirstTabContent());
    m_panel->setObjectName(QStringLiteral("AdvPanel_Offer"));
    new QVBoxLayout(m_panel);
    layout->addWidget(m_panel);
}

// Shows the offer at the first load that finds one. Without a current offer m_shown stays false
// and the next load tries again; afterwards a load leaves the embedded page alone.
void TFrameQDGuiEEUpgradingOffers::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    if (m_shown)
        return;
    auto *offers = qobject_cast<TQDEEUpgradingOffers *>(oGetBusinessObject());
    TQDEEUpgradingOffer *offer = offers ? offers->oGetCurrentVariantOffer() : nullptr;
    if (!offer)
        return;
    // Set before pShow, so that a load set off by showing the offer would not show it a second
    // time.
    m_shown = true;
    if (TKXBAObject *adapter = offer->oGetAdapter())
        adapter->pSetParentControl(m_panel);
    offer->pShow();
}

// Commits the offer only while its adapter still holds that very offer, and does so before the
// base class leaves the page.
void TFrameQDGuiEEUpgradingOffers::pLeave()
{
    auto *offers = qobject_cast<TQDEEUpgradingOffers *>(oGetBusinessObject());
    if (TQDEEUpgradingOffer *offer = offers ? offers->oGetCurrentVariantOffer() : nullptr)
        if (TKXBAObject *adapter = offer->oGetAdapter(); adapter && adapter->oGetObject() == offer)
            adapter->pCommitObject(offer);
    TFrameQDParent::pLeave();
}

// ---- one offer ----------------------------------------------------------------------------------------

TBAEEUpgradingOffer::TBAEEUpgradingOffer(QObject *owner) : EmbeddedPageAdapterOf(owner) {}

// The binder gets the address of bSuppressEvents, so it shares the flag that pLoadFromObject sets
// and the handlers test.
TFrameQDGuiEEUpgradingOffer::TFrameQDGuiEEUpgradingOffer(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter), m_binder(new PageBinder(this, &bSuppressEvents))
{
    pOpenInParent(parent, "FrameQDGuiEEUpgradingOffer");
    oGetPager()->setTabText(0, QStringLiteral("Modernisierungsvariante"));
    QWidget *content = oGetFirstTabContent();
    auto *layout = new QVBoxLayout(content);
    auto *general = new QGroupBox(QStringLiteral("Allgemein"), content);
    general->setObjectName(QStringLiteral("AdvGroupBox_General"));
    auto *generalGrid = new QGridLayout(general);
    pAddLine(generalGrid, kName);
    // The list is kept because the page fills and reads it itself; the other controls are reached
    // through the binder.
    m_variants = pAddLine(generalGrid, kVariant).list();
    pAddLine(generalGrid, kDescription);
    layout->addWidget(general);
    auto *subsidies = new QGroupBox(QStringLiteral("Zuschüsse"), content);
    subsidies->setObjectName(QStringLiteral("AdvGroupBox_Allowance"));
    auto *subsidyGrid = new QGridLayout(subsidies);
    pAddLine(subsidyGrid, kAllowanceSum);
    pAddLine(subsidyGrid, kAllowanceDescription);
    layout->addWidget(subsidies);
    layout->addStretch();

    auto *carrierTab = new QWidget(oGetPager());
    carrierTab->setObjectName(QStringLiteral("AdvOfficePage_EnergySources"));
    auto *carrierLayout = new QVBoxLayout(carrierTab);
    m_carriers = new TKXPropertyTree(carrierTab);
    m_carriers->setObjectName(QStringLiteral("PropertyTree_EnergySources"));
    // Without this policy the tree would not emit customContextMenuRequested, and the menu
    // connected below would never open.
    m_carriers->setContextMenuPolicy(Qt::CustomContextMenu);
    for (const auto &[caption, property] :
         {std::pair{"Energieträger", "aName"}, std::pair{"Endenergie [kWh/a]", "nSum_kWh"},
          std::pair{"Preis pro Einheit [€]", "nUnitPrice"}, std::pair{"Preis pro kWh [€]", "nPricekWh"},
          std::pair{"Menge", "nSum_Unit"}, std::pair{"Kosten [€/a]", "nSum_Money"},
          std::pair{"Preisentwicklung [%]", "nCostDevelopmentPercent"}})
        m_carriers->oAddColumn(QString::fromUtf8(caption), QString::fromLatin1(property), 2)->SetbIsReadOnly(true);
    carrierLayout->addWidget(m_carriers);
    oGetPager()->addTab(carrierTab, QStringLiteral("Energieträger"));

    connect(m_variants, &QComboBox::activated, this, &TFrameQDGuiEEUpgradingOffer::OnVariantChosen);
    connect(m_carriers, &QTreeView::doubleClicked, this, [this] {
        if (!bSuppressEvents)
            pEditCarrier();
    });
    connect(m_carriers, &QWidget::customContextMenuRequested, this,
            [this] { pExecPopupMenu(this, carrierMenu(), QStringLiteral("AdvPopupMenuEnergySources")); });
}

TQDEEUpgradingOffer *TFrameQDGuiEEUpgradingOffer::oGetOffer() const
{
    return qobject_cast<TQDEEUpgradingOffer *>(oGetBusinessObject());
}

// Needs both the calculation and the project's variants; if either is missing the flag stays false
// and the next load tries again.
void TFrameQDGuiEEUpgradingOffer::pFillVariants()
{
    const TQDEEUpgradingOffer *offer = oGetOffer();
    ProjectCalculation *calculation = offer ? ProjectCalculation::of(offer) : nullptr;
    ProjectVariants *projectVariants = offer ? ProjectVariants::of(offer) : nullptr;
    if (!calculation || !projectVariants)
        return;
    // Set before the calculation, so that a load started from within it would not fill the list
    // again.
    m_variantsFilled = true;
    calculation->pCalculateAllVariants();
    m_variants->clear();
    if (const TQDVariants *variants = projectVariants->oGetVariantsObject())
        for (int i = 0; i < variants->iVariantCount(); ++i)
            if (const TQDVariant *variant = variants->oGetVariant(i))
                m_variants->addItem(variant->GetaName(), variant->GetaGUID());
}

void TFrameQDGuiEEUpgradingOffer::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TQDEEUpgradingOffer *offer = oGetOffer();
    if (!offer)
        return;
    // Must come before setCurrentIndex below, which needs the entries to find the offer's variant.
    if (!m_variantsFilled)
        pFillVariants();
    m_binder->load(offer, kBindings);
    // A GUID that is not in the list gives -1, which leaves the list without a choice instead of
    // showing a wrong variant.
    m_variants->setCurrentIndex(m_variants->findData(offer->GetaHalvekVariantGUID()));
    offer->pFillEnergySources();
    m_carriers->SetoContainerObject(offer->oGetEnergySources());
}

// The fields are written to the offer first, while the page still holds it.
void TFrameQDGuiEEUpgradingOffer::pLeave()
{
    m_binder->commit();
    TFrameQDParent::pLeave();
}

// Stores and saves the choice at once, unlike the bound fields, which wait for pLeave. The energy
// sources are then refilled for the new variant and handed to the grid again.
void TFrameQDGuiEEUpgradingOffer::OnVariantChosen(int index)
{
    TQDEEUpgradingOffer *offer = oGetOffer();
    if (bSuppressEvents || !offer || index < 0)
        return;
    offer->SetaHalvekVariantGUID(m_variants->itemData(index).toString());
    offer->pSave();
    offer->pFillEnergySources();
    m_carriers->SetoContainerObject(offer->oGetEnergySources());
}

// Built anew at each request, so the entry follows the current row; without one it gets no action.
KXPopupMenu TFrameQDGuiEEUpgradingOffer::carrierMenu()
{
    KXPopupMenu menu;
    const bool selected = m_carriers->currentIndex().isValid();
    menu.append({QStringLiteral("mnItemEditEnergySource"), QStringLiteral("Energieträger bearbeiten"), QString(), 0,
                 selected ? std::function<void()>([this] { pEditCarrier(); }) : nullptr});
    return menu;
}

// Opens the energy source behind the current row, reached by double click or by the menu. The
// reload at the end fills the carriers again, so the grid takes up what changed in the source by
// then.
void TFrameQDGuiEEUpgradingOffer::pEditCarrier()
{
    TQDEEUpgradingOffer *offer = oGetOffer();
    const QModelIndex index = m_carriers->currentIndex();
    if (!offer || !index.isValid())
        return;
    const QList<TQDEEEnergySource *> carriers = offer->energySources();
    // The rows below a carrier belong to it, so their parent's row counts: a click on child row 1
    // under carrier row 2 gives 2, as does a click on carrier row 2 itself. This relies on the
    // tree's top rows having the order of energySources().
    const int row = index.parent().isValid() ? index.parent().row() : index.row();
    TKXEnergySource *source = row < carriers.size() ? carriers[row]->oGetEnergySource() : nullptr;
    if (!source)
        return;
    source->pShow();
    pLoadFromObject();
}

#include "moc_TBAEEUpgradingOffers.cpp"
