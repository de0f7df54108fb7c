#include "TechnicsPageHelpers.h"

#include "NameValueCodec.h"
#include "PageComponents.h"
#include "PageHelpers.h"
#include "PageListTab.h"
#include "ProjectEnergySources.h"
#include "ProjectGuidIndex.h"
#include "TFramesNorDesktop.h"
#include "TKXBAObject.h"
#include "TKXDBObject.h"
#include "TKXEnergySource.h"
#include "TKXObjectFactory.h"
#include "enums/TKXEnumObject.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace TechnicsPages {

// ---- standard values -------------------------------------------------------------------------------------

StandardPairs::StandardPairs(QWidget *root, std::span<const StandardPair> pairs)
    : QObject(root), m_root(root), m_pairs(pairs)
{
    for (const StandardPair &pair : m_pairs)
        if (auto *box = PageComponents::find<QAbstractButton>(root, QLatin1String(pair.box)))
            connect(box, &QAbstractButton::clicked, this, [this] { apply(); });
}

void StandardPairs::apply() const
{
    for (const StandardPair &pair : m_pairs) {
        auto *box = PageComponents::find<QAbstractButton>(m_root, QLatin1String(pair.box));
        if (!box)
            continue;
        const bool open = pair.byKind ? box->isChecked() : !box->isChecked();
        for (const char *name : pair.edits)
            if (auto *edit = PageComponents::find<QWidget>(m_root, QLatin1String(name)))
                edit->setEnabled(open);
    }
}

// ---- lists -----------------------------------------------------------------------------------------------

namespace {

void addEnumEntries(QComboBox *combo, const TKXEnumObject *enumObject, const std::function<bool(int)> &wanted)
{
    combo->clear();
    const KXEnumTextList *values = enumObject ? enumObject->oGetValueList() : nullptr;
    if (values)
        for (const KXEnumText &value : *values)
            if (wanted(value.ordinal))
                combo->addItem(value.text, value.ordinal);
    combo->setCurrentIndex(-1);
    combo->setMaxVisibleItems(20);
    PageHelpers::pAdjustComboDropWidth(combo);
}

} // namespace

void pFillEnumCombo(QComboBox *combo, const TKXEnumObject *enumObject, const QList<int> &ordinals)
{
    combo->clear();
    const KXEnumTextList *values = enumObject ? enumObject->oGetValueList() : nullptr;
    if (values)
        for (const int ordinal : ordinals)
            for (const KXEnumText &value : *values)
                if (value.ordinal == ordinal) {
                    combo->addItem(value.text, value.ordinal);
                    break;
                }
    combo->setCurrentIndex(-1);
    combo->setMaxVisibleItems(20);
    PageHelpers::pAdjustComboDropWidth(combo);
}

void pFillEnumComboExcept(QComboBox *combo, const TKXEnumObject *enumObject, const QList<int> &removed)
{
    addEnumEntries(combo, enumObject, [&removed](int ordinal) { return !removed.contains(ordinal); });
}

const TKXEnumObject *oOwnedEnumeration(const QObject *owner, const char *className)
{
    if (owner && className)
        for (QObject *child : owner->QObject::children())
            if (qstrcmp(child->metaObject()->className(), className) == 0)
                return qobject_cast<const TKXEnumObject *>(child);
    return nullptr;
}

void pSelectOrdinal(QComboBox *combo, int ordinal)
{
    combo->setCurrentIndex(combo->findData(ordinal));
}

void pFillObjectCombo(QComboBox *combo, const QList<TKXObject *> &objects)
{
    combo->clear();
    for (TKXObject *object : objects)
        if (object)
            combo->addItem(object->property("aName").toString(), QVariant::fromValue<QObject *>(object));
    combo->setCurrentIndex(-1);
    PageHelpers::pAdjustComboDropWidth(combo);
}

void pSelectComboObject(QComboBox *combo, const QObject *object)
{
    int found = -1;
    for (int i = 0; object && i < combo->count() && found < 0; ++i)
        if (combo->itemData(i).value<QObject *>() == object)
            found = i;
    combo->setCurrentIndex(found);
}

QObject *oComboObject(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? nullptr : combo->currentData().value<QObject *>();
}

// ---- list and details ------------------------------------------------------------------------------------

ListDetailController::ListDetailController(TFramesNorDesktop *page, const Parts &parts, const QStringList &columns)
    : QObject(page), m_page(page), m_parts(parts), m_columns(columns)
{
    // A row the user clicks shows its details; rows selected by the page itself show them through the page.
    connect(parts.grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (!m_page->bSuppressEvents && row != previous)
            pRunShowSelected();
    });
    PageHelpers::pSetRowFiller(parts.grid, [this](int, TKXObject *child) { pUpdateRow(child); });
}

void ListDetailController::pLoad(TKXDBObject *list)
{
    m_list = list;
    {
        const QScopedValueRollback quiet(m_page->bSuppressEvents, true);
        m_page->pClearGridObjects(m_parts.grid);
        m_page->pSetGridColumns(m_parts.grid, m_columns);
        if (list)
            for (TKXDBObject *child : list->children())
                if (!accepts || accepts(child))
                    pAddRow(child);
        m_parts.grid->setCurrentCell(-1, -1);
    }
    pSetEditing(false);
}

TKXObject *ListDetailController::oSelected() const
{
    return PageHelpers::oGetGridObject(m_parts.grid);
}

int ListDetailController::iRowOf(const TKXObject *child) const
{
    for (int row = 0; child && row < m_parts.grid->rowCount(); ++row)
        if (PageHelpers::oGetGridObject(m_parts.grid, row) == child)
            return row;
    return -1;
}

void ListDetailController::pSelectRow(int row)
{
    {
        const QScopedValueRollback quiet(m_page->bSuppressEvents, true);
        m_parts.grid->setCurrentCell(row, row < 0 ? -1 : 0);
    }
    pRunShowSelected();
}

int ListDetailController::iRowCount() const
{
    return m_parts.grid->rowCount();
}

void ListDetailController::pUpdateRow(const TKXObject *child)
{
    const int row = iRowOf(child);
    if (row < 0)
        return;
    PageHelpers::pSetGridCell(m_parts.grid, row, 1, child->property("aName").toString());
    if (fillRow)
        fillRow(row, const_cast<TKXObject *>(child));
}

void ListDetailController::pAddRow(TKXObject *child)
{
    m_page->pAddGridObject(m_parts.grid, child);
    if (fillRow)
        fillRow(m_parts.grid->rowCount() - 1, child);
}

TKXDBObject *ListDetailController::oInsert()
{
    TKXDBObject *list = m_list;
    if (!list || (limit >= 0 && iRowCount() >= limit) || (insertAllowed && !insertAllowed()))
        return nullptr;
    const QList<TKXDBObject *> before = list->children();
    list->OnAddChild(m_page);
    TKXDBObject *added = nullptr;
    for (TKXDBObject *child : list->children())
        if (!before.contains(child) && (!accepts || accepts(child)))
            added = child;
    if (!added)
        return nullptr;
    {
        const QScopedValueRollback quiet(m_page->bSuppressEvents, true);
        pAddRow(added);
        m_parts.grid->setCurrentCell(m_parts.grid->rowCount() - 1, 0);
    }
    pSetEditing(false);
    return added;
}

bool ListDetailController::bDeleteSelected()
{
    const int row = m_parts.grid->currentRow();
    auto *child = qobject_cast<TKXDBObject *>(oSelected());
    if (!child)
        return false;
    bool deleted = false;
    child->pDeleteConfirmed(m_page, deleted);
    if (!deleted)
        return false;
    {
        const QScopedValueRollback quiet(m_page->bSuppressEvents, true);
        // The row may hold a freed object by now: only the row goes, its object is not touched.
        if (row >= 0 && row < m_parts.grid->rowCount())
            m_parts.grid->removeRow(row);
        m_parts.grid->setCurrentCell(m_parts.grid->rowCount() > 0 ? 0 : -1, 0);
    }
    pSetEditing(false);
    pRunShowSelected();
    return true;
}

void ListDetailController::pSetEditing(bool editing)
{
    const bool rows = m_parts.grid->rowCount() > 0;
    if (m_parts.insert)
        m_parts.insert->setEnabled(!editing && (limit < 0 || iRowCount() < limit) && (!insertNeedsList || m_list)
                                    && (!insertAllowed || insertAllowed()));
    if (m_parts.post)
        m_parts.post->setEnabled(editing);
    if (m_parts.remove)
        m_parts.remove->setEnabled(!editing && rows);
}

void ListDetailController::pWatchDetail(QWidget *field)
{
    auto start = [this] {
        if (!m_page->bSuppressEvents)
            pSetEditing(true);
    };
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        connect(edit, &QLineEdit::textEdited, this, start);
    else if (auto *combo = qobject_cast<QComboBox *>(field))
        connect(combo, &QComboBox::activated, this, start);
    else if (auto *button = qobject_cast<QAbstractButton *>(field))
        connect(button, &QAbstractButton::clicked, this, start);
    pOnFieldExit(field, [this] {
        if (!m_page->bSuppressEvents && m_parts.post && m_parts.post->isEnabled())
            pSetEditing(false);
    });
}

void ListDetailController::pRunShowSelected()
{
    if (showSelected)
        showSelected();
}

// ---- hosting ---------------------------------------------------------------------------------------------

void pHostPageInParent(TKXBAObject *adapter)
{
    PageView *view = adapter ? adapter->oGetPage() : nullptr;
    auto *page = view ? qobject_cast<QWidget *>(view->pageObject()) : nullptr;
    auto *parent = adapter ? qobject_cast<QWidget *>(adapter->oGetParentControl()) : nullptr;
    if (!page || !parent)
        return;
    if (page->parentWidget() != parent) {
        page->hide();
        page->setParent(parent);
    }
    QLayout *layout = parent->layout();
    if (!layout) {
        layout = new QVBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    if (layout->indexOf(page) < 0)
        layout->addWidget(page);
}

// ---- ambient temperature ---------------------------------------------------------------------------------

void pApplyAmbientRule(int ambientType, QLineEdit *annual, QWidget *zoneControl, qint64 storedRaw, int decimals)
{
    constexpr qint64 Unit = 10000;
    if (zoneControl)
        zoneControl->setVisible(ambientType == 2);
    if (!annual)
        return;
    annual->setVisible(ambientType != 2);
    annual->setEnabled(ambientType == 3);
    // The fixed temperatures are shown only: the field is closed and never written.
    const QSignalBlocker quiet(annual);
    if (ambientType == 0)
        annual->setText(NameValueCodec::strFormatFixed(20 * Unit, decimals));
    else if (ambientType == 1)
        annual->setText(NameValueCodec::strFormatFixed(13 * Unit, decimals));
    else if (ambientType == 3)
        annual->setText(NameValueCodec::strFormatFixed(storedRaw, decimals));
}

// ---- info texts ------------------------------------------------------------------------------------------

QMetaObject::Connection pShowInfoOnEnter(TFramesNorDesktop *page)
{
    return QObject::connect(qApp, &QApplication::focusChanged, page, [page](QWidget *, QWidget *now) {
        if (page->bSuppressEvents || !now || !page->isAncestorOf(now))
            return;
        TKXBAObject *adapter = page->oGetAdapter();
        if (!adapter)
            return;
        // A control's inner parts (the edit of a combo box) stand for the named control they belong to.
        for (QWidget *w = now; w && w != page; w = w->parentWidget())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
                adapter->pShowInfo(w->objectName());
                return;
            }
    });
}

// ---- check lists of objects -----------------------------------------------------------------------------

void pFillObjectCheckList(QListWidget *list, const QList<TKXObject *> &objects)
{
    const QSignalBlocker quiet(list);
    list->clear();
    for (TKXObject *object : objects) {
        if (!object)
            continue;
        auto *item = new QListWidgetItem(object->property("aName").toString(), list);
        item->setData(Qt::UserRole, QVariant::fromValue<QObject *>(object));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

namespace {

QString strItemGuid(const QListWidgetItem *item)
{
    const QObject *object = item->data(Qt::UserRole).value<QObject *>();
    return object ? object->property("aGUID").toString() : QString();
}

} // namespace

void pCheckObjectGuids(QListWidget *list, const QStringList &guids)
{
    const QSignalBlocker quiet(list);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        const QString guid = strItemGuid(item);
        item->setCheckState(!guid.isEmpty() && guids.contains(guid) ? Qt::Checked : Qt::Unchecked);
    }
}

QString strCheckedObjectGuids(const QListWidget *list)
{
    QStringList guids;
    for (int i = 0; i < list->count(); ++i)
        if (const QListWidgetItem *item = list->item(i); item->checkState() == Qt::Checked) {
            const QString guid = strItemGuid(item);
            if (!guid.isEmpty())
                guids << guid;
        }
    return guids.join(QLatin1Char(','));
}

// ---- captions --------------------------------------------------------------------------------------------

// ---- energy-source menus ---------------------------------------------------------------------------------

void pFillEnergySourceMenu(QMenu *menu, const TKXEnergySources::EntryList &list, const std::function<void(QAction *)> &handler)
{
    if (!menu || !handler)
        return;
    menu->clear();
    for (const TKXEnergySources::Entry &entry : list) {
        if (!entry.source)
            continue;
        QAction *item = menu->addAction(entry.source->GetaName());
        item->setData(entry.source->GetaGUID());
        QObject::connect(item, &QAction::triggered, menu, [item, handler] { handler(item); });
    }
}

// ---- field lines -----------------------------------------------------------------------------------------

QString strPagerStyle(quint8 style)
{
    static const char *const names[] = {"psOffice2007Obsidian", "psOffice2007Luna", "psOffice2007Silver",
                                        "psOffice2003Olive",    "psOffice2003Silver", "psOffice2003Blue",
                                        "psWindowsXP"};
    return style < std::size(names) ? QString::fromLatin1(names[style]) : QString();
}

namespace {
QList<TKXObject *> zonesOf(const TKXBusinessObject *object)
{
    QList<TKXObject *> zones;
    if (ProjectGuidIndex *index = ProjectGuidIndex::of(object)) {
        QList<TKXBusinessObject *> found;
        index->pGetZones(found, true);
        for (TKXBusinessObject *zone : std::as_const(found))
            zones << zone;
    }
    return zones;
}
} // namespace

QList<TKXObject *> oBuildingZones(const TKXObject *object)
{
    return zonesOf(qobject_cast<const TKXBusinessObject *>(object));
}

// ---- zone lists ------------------------------------------------------------------------------------------

void pFillZoneComboOf(QComboBox *combo, const TKXBusinessObject *object)
{
    pFillObjectCombo(combo, zonesOf(object));
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

// ---- energy-source menus -------------------------------------------------------------------------------

TKXEnergySource *oProjectCopyOfItem(const QAction *item, const TKXObject *object)
{
    const auto *part = qobject_cast<const TKXBusinessObject *>(object);
    ProjectEnergySources *sources = ProjectEnergySources::of(part);
    return item && sources ? sources->oGetProjectEnergySource(item->data().toString()) : nullptr;
}

} // namespace TechnicsPages
