// The zone page's tab "Teilnutzung": the zone's partial uses, each with its name, profile and area, and the
// area's share of the zone's net floor area.

#include "TBAZones40Condition.h"

#include "NameValueCodec.h"
#include "PageBinder.h"
#include "PageHelpers.h"
#include "PageListTab.h"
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

constexpr PageBinding kPartialUseName{.control = "AdvEdit_aPartialUseName", .property = "aName",
    .caption = "Bezeichnung"};
constexpr PageBinding kPartialUseArea{.control = "AdvEdit_nPartialUseArea", .property = "nPartialUseArea",
    .decimals = 2, .caption = "Nettogrundfläche der Teilnutzung", .unit = "[m²]"};
// These two rows are what m_partialUseBinder loads, also when it is given no object. The share
// stays out, because its value belongs to no property and depends on the zone as well.
const PageBinding kPartialUseBindings[] = {kPartialUseName, kPartialUseArea};
// The area as a share of the zone's: the page shows it and writes the area from it (pShareExit), its row binds
// no property.
constexpr PageBinding kPartialUseShare{.control = "AdvEdit_nPartialUseAreaPart", .property = nullptr, .decimals = 2,
    .caption = "Anteil an Nettogrundfläche", .unit = "[%]"};

// The leading "4" is no column of its own: the cells count from the entry after it, so "Name" is
// cell 1, "Profil" cell 2 and "Fläche" cell 3, the numbers pFillPartialUseRow writes to. A column
// added or moved here must be followed there and in PartialUseColumn.
const QStringList kPartialUseColumns = {QStringLiteral("4"), QStringLiteral(" =15"), QStringLiteral("Name=0"),
                                        QStringLiteral("Profil=150"), QStringLiteral("Fläche=100")};

enum PartialUseColumn { ProfileColumn = 2, AreaColumn = 3 };

// A missing partial use and one without a profile both give an empty text, so callers can show the
// result unchecked.
QString strProfileName(TQDPartialUse *use)
{
    TQDKernelProfile *profile = use ? use->oGetProfile() : nullptr;
    return profile ? profile->GetstrName() : QString();
}

} // namespace

// Builds the list and the details beside it. The other methods find the fields again by the
// control names given here, so the tab has to be built before a zone is loaded into it.
void TFrameZones40Condition::buildPartialUseTab(QWidget *tab)
{
    m_partialUses = oBuildListTab(this, tab,
                                  {QStringLiteral("PartialUse"), QStringLiteral("AdvToolBarButton9"),
                                   QStringLiteral("AdvPopupMenuPartialUse"), QStringLiteral("Mischnutzung")},
                                  [this] { pShowPartialUse(); });
    // The object handed in is ignored: pFillPartialUseRow reads it from the row itself, so a
    // refill and a first fill go the same way.
    PageHelpers::pSetRowFiller(m_partialUses.grid, [this](int row, TKXObject *) { pFillPartialUseRow(row); });
    connect(m_partialUses.insert, &QAction::triggered, this, &TFrameZones40Condition::pInsertPartialUse);
    connect(m_partialUses.post, &QAction::triggered, this, &TFrameZones40Condition::pPostPartialUse);
    connect(m_partialUses.remove, &QAction::triggered, this, &TFrameZones40Condition::pDeletePartialUse);

    auto *general = new QWidget;
    general->setObjectName(QStringLiteral("AdvOfficePage_PartialUseGeneral"));
    auto *generalLayout = new QVBoxLayout(general);
    // newGroup sets this pointer to the layout of the group it makes. Lines added after the second
    // call therefore land in "Flächenangabe", not in "Allgemein".
    QGridLayout *grid = nullptr;
    QGroupBox *names = newGroup(QStringLiteral("Allgemein"), grid);
    names->setObjectName(QStringLiteral("GroupBox_PartialUseGeneral"));
    addLine(grid, kPartialUseName);
    auto *choose = new QPushButton(QStringLiteral("Profilauswahl"));
    choose->setObjectName(QStringLiteral("Button2"));
    connect(choose, &QPushButton::clicked, this, &TFrameZones40Condition::pSelectPartialUseProfile);
    auto *profileName = new QLabel;
    profileName->setObjectName(QStringLiteral("Label_ProfileName_PartitialUse"));
    // Taken once, before the button goes in: adding the button raises rowCount(), and a second
    // call would put the profile's name one row lower.
    const int row = grid->rowCount();
    grid->addWidget(choose, row, 0);
    grid->addWidget(profileName, row, 1);
    generalLayout->addWidget(names);
    QGroupBox *areas = newGroup(QStringLiteral("Flächenangabe"), grid);
    addLine(grid, kPartialUseArea);
    addLine(grid, kPartialUseShare);
    generalLayout->addWidget(areas);
    generalLayout->addStretch();
    m_partialUses.details->addTab(general, QStringLiteral("Allgemein"));

    // Editing: typing in a detail opens "Speichern" and closes "Neu" and "Löschen"; leaving it ends that.
    auto *share = oControlOf<QLineEdit>(this, kPartialUseShare);
    for (const PageBinding &row : {kPartialUseName, kPartialUseArea, kPartialUseShare}) {
        auto *edit = oControlOf<QLineEdit>(this, row);
        // Closed until pShowPartialUse finds a partial use to edit.
        enable(edit, false);
        // textEdited comes from typing, not from setText, so filling the fields does not open
        // "Speichern".
        connect(edit, &QLineEdit::textEdited, this, [this, edit, share] {
            if (bSuppressEvents)
                return;
            // Remembers that the share was really typed. Merely passing through the field must not
            // recalculate the area from a rounded percentage: 100 m² of 300 m² shows 33,33, which
            // would turn the area into 99,99 m².
            if (edit == share)
                m_shareEdited = true;
            pPartialUseEditing(true);
        });
        // The share is turned into an area before the editing state ends, so the list is released
        // only once the object holds the new figure.
        pOnFieldExit(edit, [this, edit, share] {
            if (bSuppressEvents)
                return;
            if (edit == share)
                pShareExit();
            pPartialUseEditing(false);
        });
    }
}

TQDPartialUse *TFrameZones40Condition::oGetSelectedPartialUse() const
{
    return qobject_cast<TQDPartialUse *>(oGetGridObject(m_partialUses.grid));
}

void TFrameZones40Condition::pPartialUseEditing(bool editing)
{
    m_partialUses.pSetEditing(editing);
}

// Rebuilds the list from the zone's children, skipping those that are no partial use, and selects
// the first row. Without a zone or without partial uses the list stays empty and the details show
// zeros.
void TFrameZones40Condition::pLoadPartialUses()
{
    TQDZone *zone = m_zone;
    // Selecting a row below must not set off the page's handlers; the details are filled once, by
    // the call at the end. The rollback restores the previous value, so pShowPartialUse can set
    // the flag again inside this scope without ending the suppression early.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pClearGridObjects(m_partialUses.grid);
    pSetGridColumns(m_partialUses.grid, kPartialUseColumns);
    if (TKXDBObject *uses = zone ? zone->oGetPartialUses() : nullptr)
        for (TKXDBObject *child : uses->children())
            if (auto *use = qobject_cast<TQDPartialUse *>(child)) {
                pAddGridObject(m_partialUses.grid, use);
                pFillPartialUseRow(m_partialUses.grid->rowCount() - 1);
            }
    const bool any = m_partialUses.grid->rowCount() > 0;
    if (any)
        m_partialUses.grid->setCurrentCell(0, 0);
    m_partialUses.insert->setEnabled(true);
    m_partialUses.post->setEnabled(false);
    m_partialUses.remove->setEnabled(any);
    pShowPartialUse();
}

// Brings the details in line with the selected row. With no selection the fields are closed, the
// texts emptied and both figures set to zero.
void TFrameZones40Condition::pShowPartialUse()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TQDPartialUse *use = oGetSelectedPartialUse();
    m_shareEdited = false;
    // Comes before pShowShare, which takes the partial use from the binder and not from the grid;
    // in the other order it would show the share of the one selected before.
    m_partialUseBinder->load(use, kPartialUseBindings);
    auto *name = oControlOf<QLineEdit>(this, kPartialUseName);
    auto *area = oControlOf<QLineEdit>(this, kPartialUseArea);
    auto *share = oControlOf<QLineEdit>(this, kPartialUseShare);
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
    auto *share = oControlOf<QLineEdit>(this, kPartialUseShare);
    if (!use || !zone)
        return;
    // Percent of the zone's net floor area; a zone without area gives no share.
    const qint64 zoneArea = zone->GetnA_NGF().raw();
    // The fixed-point scale cancels out in the quotient, so the percentage is multiplied by the
    // raw value of 1.0 to become fixed-point again. With 50 m² of 200 m²: 0.25 times 100 gives 25,
    // shown with two decimals.
    const qint64 raw = zoneArea == 0 ? 0
                                     : std::llround(double(use->GetnPartialUseArea().raw()) / double(zoneArea) * 100.0
                                                    * double(TKXCurrency(1.0).raw()));
    const QSignalBlocker silent(share);
    share->setText(NameValueCodec::strFormatFixed(raw, 2));
    // The text is now calculated, not typed, so leaving the field has nothing to write.
    m_shareEdited = false;
}

// The reverse of pShowShare: a typed percentage becomes the partial use's area. It does nothing
// unless the share was typed and both the partial use and the zone are there.
void TFrameZones40Condition::pShareExit()
{
    TQDZone *zone = m_zone;
    TQDPartialUse *use = qobject_cast<TQDPartialUse *>(m_partialUseBinder->oGetObject());
    auto *share = oControlOf<QLineEdit>(this, kPartialUseShare);
    if (!m_shareEdited || !use || !zone)
        return;
    m_shareEdited = false;
    qint64 percent = 0;
    if (!NameValueCodec::bParseFixed(share->text(), percent, NameValueCodec::NumberSyntax::Field)) {
        // Not a number: the share the partial use has stays, and so does its area.
        pShowShare();
        return;
    }
    // Both factors carry the fixed-point scale, so one of them is divided out along with the 100:
    // 25 % of 200 m² gives the raw value of 50 m². Working in double keeps the fraction until
    // llround.
    const double area = double(percent) * double(zone->GetnA_NGF().raw()) / (100.0 * double(TKXCurrency(1.0).raw()));
    // Written straight to the object, past the binder, which is why the area field and the list
    // row have to be refreshed by hand below.
    use->SetnPartialUseArea(TKXCurrency::fromRaw(std::llround(area)));
    m_partialUseBinder->reload(oControlOf<QLineEdit>(this, kPartialUseArea));
    // The share in its format, as every figure stands once its field is left: "20" reads "20,00".
    pShowShare();
    pUpdatePartialUseRow();
}

void TFrameZones40Condition::OnPartialUseWritten(QWidget *control)
{
    // Only a new area changes the share; a new name just needs the list row refreshed.
    if (m_partialUseBinder->bIs(control, kPartialUseArea))
        pShowShare();
    pUpdatePartialUseRow();
}

// Goes by the object the binder holds rather than by the current row, so the refreshed row is the
// one whose fields were written.
void TFrameZones40Condition::pUpdatePartialUseRow()
{
    PageHelpers::pFollowRowsOf(m_partialUses.grid, m_partialUseBinder->oGetObject());
}

void TFrameZones40Condition::pFillPartialUseRow(int row)
{
    auto *use = qobject_cast<TQDPartialUse *>(oGetGridObject(m_partialUses.grid, row));
    if (!use)
        return;
    PageHelpers::pSetGridCell(m_partialUses.grid, row, 1, use->GetaName());
    PageHelpers::pSetGridCell(m_partialUses.grid, row, ProfileColumn, strProfileName(use));
    PageHelpers::pSetGridCell(m_partialUses.grid, row, AreaColumn, NameValueCodec::strFormatFixed(use->GetnPartialUseArea().raw(), 2));
}

void TFrameZones40Condition::pSelectPartialUseProfile()
{
    TQDPartialUse *use = oGetSelectedPartialUse();
    if (!use)
        return;
    use->pSelectProfile();
    // The selection is compared before the pointer is used again: if the choice ended with another
    // row selected, the label belongs to that one and must not get this profile's name.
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
    // Input still pending belongs to the partial use shown so far, so it is written before the
    // selection moves on.
    m_partialUseBinder->commit();
    // A copy taken before the call, since OnAddChild's result is not used here: the new child is
    // the one missing from this list. With A and B before and A, B and C after, C is the one
    // added.
    const QList<TKXDBObject *> before = uses->children();
    uses->OnAddChild(this);
    TQDPartialUse *added = nullptr;
    for (TKXDBObject *child : uses->children())
        if (!before.contains(child))
            added = qobject_cast<TQDPartialUse *>(child);
    if (!added)
        return;
    {
        // Adding and selecting the row stays silent; the details are filled once, after this
        // scope.
        const QScopedValueRollback quiet(bSuppressEvents, true);
        pAddGridObject(m_partialUses.grid, added);
        const int row = m_partialUses.grid->rowCount() - 1;
        pFillPartialUseRow(row);
        m_partialUses.grid->setCurrentCell(row, 0);
    }
    pShowPartialUse();
    m_partialUses.remove->setEnabled(true);
}

void TFrameZones40Condition::pPostPartialUse()
{
    // Leaving the field first lets its exit handler run, so a share just typed reaches the area
    // before the commit and the save.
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
    // Noted before the confirmation, because the row is removed by its number afterwards.
    const int row = m_partialUses.grid->currentRow();
    bool deleted = false;
    // The answer comes back in deleted; if it stays false, list and details are left as they are.
    use->pDeleteConfirmed(this, deleted);
    if (!deleted)
        return;
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        // The binder lets go of the object before the row that holds it goes.
        m_partialUseBinder->load(nullptr, kPartialUseBindings);
        m_partialUses.grid->removeRow(row);
        // After a deletion the first row is selected, whichever row went; with none left "Löschen"
        // closes.
        if (m_partialUses.grid->rowCount() == 0)
            m_partialUses.remove->setEnabled(false);
        else
            m_partialUses.grid->setCurrentCell(0, 0);
    }
    pShowPartialUse();
}
