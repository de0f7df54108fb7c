#include "TBASPRoom.h"

#include "PageBinder.h"
#include "PageHelpers.h"
#include "TBASolarProtectionSystem.h"
#include "TQDSPRoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace {

using PageHelpers::named;
using PageHelpers::pAddLine;

const PageBinding kBindings[] = {
    {"AdvEdit_aName", "aName"},
    {"Memo_aDescription", "aDescription"},
    {"AdvEdit_nGroungFloorArea", "nGroungFloorArea", 2},
    {"AdvComboBox_enumSPConstructionType", "eSPConstructionType"},
    {"AdvEdit_nOutsideWallArea", "nOutsideWallArea", 2},
    {"AdvEdit_nOutsideRoofArea", "nOutsideRoofArea", 2},
    {"CheckBox_bNightAirConditioning", "bNightAirConditioning"},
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
    pAddLine(grid, QStringLiteral("Name"), named<QLineEdit>("AdvEdit_aName", content));
    pAddLine(grid, QStringLiteral("Beschreibung"), named<QPlainTextEdit>("Memo_aDescription", content));
    pAddLine(grid, QStringLiteral("Nettogrungfläche des Räumes"), named<QLineEdit>("AdvEdit_nGroungFloorArea", content),
            QStringLiteral("m²"));
    pAddLine(grid, QStringLiteral("Bauart"), named<QComboBox>("AdvComboBox_enumSPConstructionType", content));
    pAddLine(grid, QStringLiteral("Außenwandfläche (inkl. Fensterflächen)"),
            named<QLineEdit>("AdvEdit_nOutsideWallArea", content), QStringLiteral("m²"));
    pAddLine(grid, QStringLiteral("Dachfläche (inkl. Dachfenster)"), named<QLineEdit>("AdvEdit_nOutsideRoofArea", content),
            QStringLiteral("m²"));
    auto *night = named<QCheckBox>("CheckBox_bNightAirConditioning", content);
    night->setText(QStringLiteral("Erhöhte Nachtlüftung während der zweiten Nachthälfte n>=1,5/h"));
    grid->addWidget(night, grid->rowCount(), 0, 1, 3);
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
    auto *combo = findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumSPConstructionType"));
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
    if (control && control->objectName() != QLatin1String("Memo_aDescription"))
        pRefreshSolarProtectionOwner(this);
}

#include "moc_TBASPRoom.cpp"
