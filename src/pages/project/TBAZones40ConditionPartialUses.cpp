// The zone page's tab "Teilnutzung": the zone's partial uses, each with its name, profile and area, and the
// area's share of the zone's net floor area.

#include "TBAZones40Condition.h"

#include "NameValueCodec.h"
#include "PageBinder.h"
#include "TBAZones40ConditionControls.h"
#include "TKXCurrency.h"
#include "TQDKernelProfile.h"
#include "TQDPartialUse.h"
#include "TQDZone.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace zonepage;

namespace {

const PageBinding kPartialUseBindings[] = {
    {"AdvEdit_aPartialUseName", "aName"},
    {"AdvEdit_nPartialUseArea", "nPartialUseArea", 2},
};

const QStringList kPartialUseColumns = {QStringLiteral("4"), QStringLiteral(" =15"), QStringLiteral("Name=0"),
                                        QStringLiteral("Profil=150"), QStringLiteral("Fläche=100")};

enum PartialUseColumn { ProfileColumn = 2, AreaColumn = 3 };

QAction *newAction(QObject *page, const char *name, const QString &caption, const char *category)
{
    auto *action = new QAction(caption, page);
    action->setObjectName(QLatin1String(name));
    action->setProperty("category", QLatin1String(category));
    return action;
}

QToolButton *newActionButton(QToolBar *bar, const char *name, QAction *action)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setDefaultAction(action);
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    return button;
}

QString strProfileName(TQDPartialUse *use)
{
    TQDKernelProfile *profile = use ? use->oGetProfile() : nullptr;
    return profile ? profile->GetstrName() : QString();
}

void setCell(QTableWidget *grid, int row, int column, const QString &text)
{
    if (row < 0 || row >= grid->rowCount())
        return;
    if (QTableWidgetItem *item = grid->item(row, column))
        item->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}

// Filters a field's exit for the page: the field's own handler runs once the field is left.
class ExitFilter : public QObject
{
public:
    ExitFilter(QObject *parent, std::function<void()> onExit) : QObject(parent), m_onExit(std::move(onExit)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            m_onExit();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onExit;
};

} // namespace

void TFrameZones40Condition::buildPartialUseTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    m_partialUseInsert = newAction(this, "Action_PartialUseInsert", QStringLiteral("Neu"), "PartialUse");
    m_partialUsePost = newAction(this, "Action_PartialUsePost", QStringLiteral("Speichern"), "PartialUse");
    m_partialUseDelete = newAction(this, "Action_PartialUseDelete", QStringLiteral("Löschen"), "PartialUse");
    m_partialUsePost->setEnabled(false);
    m_partialUseDelete->setEnabled(false);
    connect(m_partialUseInsert, &QAction::triggered, this, &TFrameZones40Condition::pInsertPartialUse);
    connect(m_partialUsePost, &QAction::triggered, this, &TFrameZones40Condition::pPostPartialUse);
    connect(m_partialUseDelete, &QAction::triggered, this, &TFrameZones40Condition::pDeletePartialUse);

    auto *bar = new QToolBar(tab);
    bar->setObjectName(QStringLiteral("AdvToolBar_PartialUse"));
    newActionButton(bar, "AdvToolBarButton_InsertPartialUse", m_partialUseInsert);
    newActionButton(bar, "AdvToolBarButton_PostPartialUse", m_partialUsePost);
    newActionButton(bar, "AdvToolBarButton_DeletePartialUse", m_partialUseDelete);
    auto *menuButton = new QToolButton(bar);
    menuButton->setObjectName(QStringLiteral("AdvToolBarButton9"));
    menuButton->setText(QStringLiteral("Menü"));
    QMenu *menu = oCreateActionMenu(QStringLiteral("PartialUse"));
    menu->setObjectName(QStringLiteral("AdvPopupMenuPartialUse"));
    menuButton->setMenu(menu);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(menuButton);
    layout->addWidget(bar);

    auto *panel = new QGroupBox(QStringLiteral("Mischnutzung"));
    auto *panelLayout = new QVBoxLayout(panel);
    m_partialUseGrid = new QTableWidget(panel);
    m_partialUseGrid->setObjectName(QStringLiteral("AdvStringGrid_PartialUse"));
    m_partialUseGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_partialUseGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_partialUseGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    panelLayout->addWidget(m_partialUseGrid);
    layout->addWidget(panel, 1);
    connect(m_partialUseGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (!bSuppressEvents && row != previous)
            pShowPartialUse();
    });

    auto *details = new QTabWidget;
    details->setObjectName(QStringLiteral("AdvOfficePager_PartialUse"));
    auto *general = new QWidget;
    auto *generalLayout = new QVBoxLayout(general);
    QGridLayout *grid = nullptr;
    QGroupBox *names = newGroup(QStringLiteral("Allgemein"), grid);
    addLine(grid, QStringLiteral("Bezeichnung"), newEdit("AdvEdit_aPartialUseName"));
    auto *choose = new QPushButton(QStringLiteral("Profilauswahl"));
    choose->setObjectName(QStringLiteral("Button2"));
    connect(choose, &QPushButton::clicked, this, &TFrameZones40Condition::pSelectPartialUseProfile);
    auto *profileName = new QLabel;
    profileName->setObjectName(QStringLiteral("Label_ProfileName_PartitialUse"));
    const int row = grid->rowCount();
    grid->addWidget(choose, row, 0);
    grid->addWidget(profileName, row, 1);
    generalLayout->addWidget(names);
    QGroupBox *areas = newGroup(QStringLiteral("Flächenangabe"), grid);
    addLine(grid, QStringLiteral("Nettogrundfläche der Teilnutzung"), newEdit("AdvEdit_nPartialUseArea"), QStringLiteral("[m²]"));
    addLine(grid, QStringLiteral("Anteil an Nettogrundfläche"), newEdit("AdvEdit_nPartialUseAreaPart"), QStringLiteral("[%]"));
    generalLayout->addWidget(areas);
    generalLayout->addStretch();
    details->addTab(general, QStringLiteral("Allgemein"));
    layout->addWidget(details);

    // Editing: typing in a detail opens "Speichern" and closes "Neu" and "Löschen"; leaving it ends that.
    auto *share = control<QLineEdit>("AdvEdit_nPartialUseAreaPart");
    for (const char *name : {"AdvEdit_aPartialUseName", "AdvEdit_nPartialUseArea", "AdvEdit_nPartialUseAreaPart"}) {
        auto *edit = control<QLineEdit>(name);
        enable(edit, false);
        connect(edit, &QLineEdit::textEdited, this, [this, edit, share] {
            if (bSuppressEvents)
                return;
            if (edit == share)
                m_shareEdited = true;
            pPartialUseEditing(true);
        });
        edit->installEventFilter(new ExitFilter(edit, [this, edit, share] {
            if (bSuppressEvents)
                return;
            if (edit == share)
                pShareExit();
            pPartialUseEditing(false);
        }));
    }
}

TQDPartialUse *TFrameZones40Condition::oGetSelectedPartialUse() const
{
    return qobject_cast<TQDPartialUse *>(oGetGridObject(m_partialUseGrid));
}

void TFrameZones40Condition::pPartialUseEditing(bool editing)
{
    m_partialUsePost->setEnabled(editing);
    m_partialUseInsert->setEnabled(!editing);
    m_partialUseDelete->setEnabled(!editing && m_partialUseGrid->rowCount() > 0);
}

void TFrameZones40Condition::pLoadPartialUses()
{
    TQDZone *zone = m_zone;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pClearGridObjects(m_partialUseGrid);
    pSetGridColumns(m_partialUseGrid, kPartialUseColumns);
    if (TKXDBObject *uses = zone ? zone->oGetPartialUses() : nullptr)
        for (TKXDBObject *child : uses->children())
            if (auto *use = qobject_cast<TQDPartialUse *>(child)) {
                pAddGridObject(m_partialUseGrid, use);
                const int row = m_partialUseGrid->rowCount() - 1;
                setCell(m_partialUseGrid, row, ProfileColumn, strProfileName(use));
                setCell(m_partialUseGrid, row, AreaColumn, NameValueCodec::strFormatFixed(use->GetnPartialUseArea().raw(), 2));
            }
    const bool any = m_partialUseGrid->rowCount() > 0;
    if (any)
        m_partialUseGrid->setCurrentCell(0, 0);
    m_partialUseInsert->setEnabled(true);
    m_partialUsePost->setEnabled(false);
    m_partialUseDelete->setEnabled(any);
    pShowPartialUse();
}

void TFrameZones40Condition::pShowPartialUse()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TQDPartialUse *use = oGetSelectedPartialUse();
    m_shareEdited = false;
    m_partialUseBinder->load(use, kPartialUseBindings);
    auto *name = control<QLineEdit>("AdvEdit_aPartialUseName");
    auto *area = control<QLineEdit>("AdvEdit_nPartialUseArea");
    auto *share = control<QLineEdit>("AdvEdit_nPartialUseAreaPart");
    for (QLineEdit *edit : {name, area, share})
        edit->setEnabled(use != nullptr);
    auto *profileName = control<QLabel>("Label_ProfileName_PartitialUse");
    if (use) {
        pShowShare();
        profileName->setText(strProfileName(use));
    } else {
        name->clear();
        area->setText(NameValueCodec::strFormatFixed(0, 2));
        share->setText(NameValueCodec::strFormatFixed(0, 2));
        profileName->clear();
    }
}

void TFrameZones40Condition::pShowShare()
{
    TQDZone *zone = m_zone;
    TQDPartialUse *use = qobject_cast<TQDPartialUse *>(m_partialUseBinder->oGetObject());
    auto *share = control<QLineEdit>("AdvEdit_nPartialUseAreaPart");
    if (!use || !zone)
        return;
    // Percent of the zone's net floor area; a zone without area gives no share.
    const qint64 zoneArea = zone->GetnA_NGF().raw();
    const qint64 raw = zoneArea == 0 ? 0
                                     : std::llround(double(use->GetnPartialUseArea().raw()) / double(zoneArea) * 100.0
                                                    * double(TKXCurrency(1.0).raw()));
    const QSignalBlocker silent(share);
    share->setText(NameValueCodec::strFormatFixed(raw, 2));
    m_shareEdited = false;
}

void TFrameZones40Condition::pShareExit()
{
    TQDZone *zone = m_zone;
    TQDPartialUse *use = qobject_cast<TQDPartialUse *>(m_partialUseBinder->oGetObject());
    auto *share = control<QLineEdit>("AdvEdit_nPartialUseAreaPart");
    if (!m_shareEdited || !use || !zone)
        return;
    m_shareEdited = false;
    qint64 percent = 0;
    if (!NameValueCodec::bParseFixed(share->text(), percent, NameValueCodec::NumberSyntax::Field)) {
        // Not a number: the share the partial use has stays, and so does its area.
        pShowShare();
        return;
    }
    const double area = double(percent) * double(zone->GetnA_NGF().raw()) / (100.0 * double(TKXCurrency(1.0).raw()));
    use->SetnPartialUseArea(TKXCurrency::fromRaw(std::llround(area)));
    m_partialUseBinder->reload(control<QLineEdit>("AdvEdit_nPartialUseArea"));
    pUpdatePartialUseRow();
}

void TFrameZones40Condition::OnPartialUseWritten(QWidget *control)
{
    if (control && control->objectName() == QLatin1String("AdvEdit_nPartialUseArea"))
        pShowShare();
    pUpdatePartialUseRow();
}

void TFrameZones40Condition::pUpdatePartialUseRow()
{
    TQDPartialUse *use = qobject_cast<TQDPartialUse *>(m_partialUseBinder->oGetObject());
    if (!use)
        return;
    for (int row = 0; row < m_partialUseGrid->rowCount(); ++row)
        if (oGetGridObject(m_partialUseGrid, row) == use) {
            setCell(m_partialUseGrid, row, 1, use->GetaName());
            setCell(m_partialUseGrid, row, ProfileColumn, strProfileName(use));
            setCell(m_partialUseGrid, row, AreaColumn, NameValueCodec::strFormatFixed(use->GetnPartialUseArea().raw(), 2));
        }
}

void TFrameZones40Condition::pSelectPartialUseProfile()
{
    TQDPartialUse *use = oGetSelectedPartialUse();
    if (!use)
        return;
    use->pSelectProfile();
    if (oGetSelectedPartialUse() != use)
        return;
    control<QLabel>("Label_ProfileName_PartitialUse")->setText(strProfileName(use));
    pUpdatePartialUseRow();
}

void TFrameZones40Condition::pInsertPartialUse()
{
    TQDZone *zone = m_zone;
    TKXDBObject *uses = zone ? zone->oGetPartialUses() : nullptr;
    if (!uses)
        return;
    m_partialUseBinder->commit();
    const QList<TKXDBObject *> before = uses->children();
    uses->OnAddChild(this);
    TQDPartialUse *added = nullptr;
    for (TKXDBObject *child : uses->children())
        if (!before.contains(child))
            added = qobject_cast<TQDPartialUse *>(child);
    if (!added)
        return;
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        pAddGridObject(m_partialUseGrid, added);
        const int row = m_partialUseGrid->rowCount() - 1;
        setCell(m_partialUseGrid, row, ProfileColumn, strProfileName(added));
        setCell(m_partialUseGrid, row, AreaColumn, NameValueCodec::strFormatFixed(added->GetnPartialUseArea().raw(), 2));
        m_partialUseGrid->setCurrentCell(row, 0);
    }
    pShowPartialUse();
    m_partialUseDelete->setEnabled(true);
}

void TFrameZones40Condition::pPostPartialUse()
{
    pLeaveFocusedField();
    m_partialUseBinder->commit();
    if (TQDPartialUse *use = qobject_cast<TQDPartialUse *>(m_partialUseBinder->oGetObject()))
        use->pSave();
    pPartialUseEditing(false);
}

void TFrameZones40Condition::pDeletePartialUse()
{
    TQDPartialUse *use = oGetSelectedPartialUse();
    if (!use)
        return;
    m_partialUseBinder->commit();
    const int row = m_partialUseGrid->currentRow();
    bool deleted = false;
    use->pDeleteConfirmed(this, deleted);
    if (!deleted)
        return;
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        // The binder lets go of the object before the row that holds it goes.
        m_partialUseBinder->load(nullptr, kPartialUseBindings);
        m_partialUseGrid->removeRow(row);
        if (m_partialUseGrid->rowCount() == 0)
            m_partialUseDelete->setEnabled(false);
        else
            m_partialUseGrid->setCurrentCell(0, 0);
    }
    pShowPartialUse();
}
