#include "TBASPRoom.h"

#include "PageBinder.h"
#include "PageHelpers.h"
#include "TBASolarProtectionSystem.h"
#include "TQDSPRoom.h"

#include <QComboBox>
#include <QGridLayout>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace {

using PageHelpers::pAddLine;

constexpr PageBinding kDescription{.control = "Memo_aDescription", .property = "aDescription",
    .caption = "Beschreibung", .kind = FieldKind::Memo};
constexpr PageBinding kConstructionType{.control = "AdvComboBox_enumSPConstructionType",
    .property = "eSPConstructionType", .caption = "Bauart", .kind = FieldKind::List};

// The page's lines, in their order.
const PageBinding kBindings[] = {
    {.control = "AdvEdit_aName", .property = "aName", .caption = "Name"},
    kDescription,
    {.control = "AdvEdit_nGroungFloorArea", .property = "nGroungFloorArea", .decimals = 2,
        .caption = "Nettogrungfläche des Räumes", .unit = "m²"},
    kConstructionType,
    {.control = "AdvEdit_nOutsideWallArea", .property = "nOutsideWallArea", .decimals = 2,
        .caption = "Außenwandfläche (inkl. Fensterflächen)", .unit = "m²"},
    {.control = "AdvEdit_nOutsideRoofArea", .property = "nOutsideRoofArea", .decimals = 2,
        .caption = "Dachfläche (inkl. Dachfenster)", .unit = "m²"},
    {.control = "CheckBox_bNightAirConditioning", .property = "bNightAirConditioning",
        .caption = "Erhöhte Nachtlüftung während der zweiten Nachthälfte n>=1,5/h", .kind = FieldKind::Box},
};

} // namespace

void pRefreshSolarProtectionOwner(QWidget *page)
{
    for (QWidget *w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *owner = qobject_cast<TFrameQDGuiSolarProtectionSystem *>(w)) {
            owner->pLoadFromObject();
            return;
        }
}

// ---- adapter ------------------------------------------------------------------------------------------

TBASPRoom::TBASPRoom(QObject *owner) : PageAdapterOf(owner) {}

// ---- page ---------------------------------------------------------------------------------------------

TFrameQDGuiSPRoom::TFrameQDGuiSPRoom(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter), m_binder(new PageBinder(this, &bSuppressEvents))
{
    pOpenInParent(parent, "FrameQDGuiSPRoom");
    oGetPager()->setTabText(0, QStringLiteral("Raum"));
    QWidget *content = oGetFirstTabContent();
    auto *grid = new QGridLayout(content);
    for (const PageBinding &line : kBindings)
        pAddLine(grid, line);
    grid->setRowStretch(grid->rowCount(), 1);
    connect(m_binder, &PageBinder::written, this, &TFrameQDGuiSPRoom::OnWritten);
}

TQDSPRoom *TFrameQDGuiSPRoom::oGetRoom() const
{
    return qobject_cast<TQDSPRoom *>(oGetBusinessObject());
}

void TFrameQDGuiSPRoom::pPrepare()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDParent::pPrepare();
    auto *combo = oControlOf<QComboBox>(this, kConstructionType);
    combo->clear();
    if (TQDSPRoom *room = oGetRoom(); room && room->oGetConstructionType())
        pFillComboFromEnum(combo, room->oGetConstructionType());
}

void TFrameQDGuiSPRoom::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    if (TQDSPRoom *room = oGetRoom())
        m_binder->load(room, kBindings);
}

void TFrameQDGuiSPRoom::pLeave()
{
    m_binder->commit();
    TFrameQDParent::pLeave();
}

void TFrameQDGuiSPRoom::OnWritten(QWidget *control)
{
    // The description does not enter the values the tree shows.
    if (control && !m_binder->bIs(control, kDescription))
        pRefreshSolarProtectionOwner(this);
}

#include "moc_TBASPRoom.cpp"
