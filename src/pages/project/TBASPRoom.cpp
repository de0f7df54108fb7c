#include "TBASPRoom.h"

#include "PageBinder.h"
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

const PageBinding kBindings[] = {
    {"AdvEdit_aName", "aName"},
    {"Memo_aDescription", "aDescription"},
    {"AdvEdit_nGroungFloorArea", "nGroungFloorArea", 2},
    {"AdvComboBox_enumSPConstructionType", "eSPConstructionType"},
    {"AdvEdit_nOutsideWallArea", "nOutsideWallArea", 2},
    {"AdvEdit_nOutsideRoofArea", "nOutsideRoofArea", 2},
    {"CheckBox_bNightAirConditioning", "bNightAirConditioning"},
};

template <class T> T *named(const char *name, QWidget *parent)
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// Caption, control and unit in one line of the grid; the caption's label is named after the control.
void addLine(QGridLayout *grid, const QString &caption, QWidget *control, const QString &unit = {})
{
    const int row = grid->rowCount();
    auto *label = new QLabel(caption);
    label->setObjectName(QStringLiteral("Label_") + control->objectName());
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit), row, 2);
}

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
    setObjectName(QStringLiteral("FrameQDGuiSPRoom"));
    if (parent && parent->layout())
        parent->layout()->addWidget(this);
    oGetPager()->setTabText(0, QStringLiteral("Raum"));
    QWidget *content = oGetFirstTabContent();
    auto *grid = new QGridLayout(content);
    addLine(grid, QStringLiteral("Name"), named<QLineEdit>("AdvEdit_aName", content));
    addLine(grid, QStringLiteral("Beschreibung"), named<QPlainTextEdit>("Memo_aDescription", content));
    addLine(grid, QStringLiteral("Nettogrungfläche des Räumes"), named<QLineEdit>("AdvEdit_nGroungFloorArea", content),
            QStringLiteral("m²"));
    addLine(grid, QStringLiteral("Bauart"), named<QComboBox>("AdvComboBox_enumSPConstructionType", content));
    addLine(grid, QStringLiteral("Außenwandfläche (inkl. Fensterflächen)"),
            named<QLineEdit>("AdvEdit_nOutsideWallArea", content), QStringLiteral("m²"));
    addLine(grid, QStringLiteral("Dachfläche (inkl. Dachfenster)"), named<QLineEdit>("AdvEdit_nOutsideRoofArea", content),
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
