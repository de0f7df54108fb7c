#include "TBAEERenewals.h"

#include "NameValueCodec.h"
#include "PopupMenuExec.h"
#include "TKXBAObject.h"
#include "TQDEconomicEfficiency.h"
#include "TQDEERenewal.h"
#include "TQDEERenewals.h"
#include "TQDEEUpgradingOffer.h"
#include "TQDEEUpgradingOffers.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kObjectRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kStateRole = Qt::UserRole + 2;
const QColor kShade(0xFF, 0xFF, 0xA0);
const QString kHint = QStringLiteral(
    "Um eine Modernisierungsmaßnahme zu erfassen, verwenden Sie die Steuerleiste oben links oder das "
    "Kontextmenü (rechte Maustaste im oberen Bereich)");

QString money(TKXCurrency value)
{
    return value == TKXCurrency() ? QString() : QLocale(QLocale::German).toString(value.toDouble(), 'f', 2);
}

// The name with the insulation thickness in mm when there is one.
QString caption(const TQDEERenewal *renewal)
{
    QString text = renewal->GetaName();
    if (const double cm = renewal->GetnCoverThickness().toDouble(); cm != 0) {
        QString mm = NameValueCodec::strFormatDecimals(cm * 10, 1);
        if (mm.endsWith(QLatin1String(",0")))
            mm.chop(2);
        text += QStringLiteral(", d=") + mm + QStringLiteral("mm");
    }
    return text;
}

QList<TQDEEUpgradingOffer *> offersOf(const TQDEERenewals *renewals)
{
    TQDEconomicEfficiency *efficiency = TQDEconomicEfficiency::oOf(renewals);
    TQDEEUpgradingOffers *offers = efficiency ? efficiency->oFindUpgradingOffers() : nullptr;
    return offers ? offers->offers() : QList<TQDEEUpgradingOffer *>();
}

} // namespace

const QString TFrameQDGuiEERenewals::kUnchecked = QStringLiteral("☐");
const QString TFrameQDGuiEERenewals::kChecked = QStringLiteral("☑");

TBAEERenewals::TBAEERenewals(QObject *owner) : PageAdapterOf(owner) {}

TFrameQDGuiEERenewals::TFrameQDGuiEERenewals(QWidget *parent, TKXBAObject *adapter) : TFrameQDParent(parent, adapter)
{
    pOpenInParent(parent, "FrameQDGuiEERenewals");
    oGetPager()->setTabText(0, QStringLiteral("Modernisierungsmaßnahmen"));
    QWidget *content = oGetFirstTabContent();
    auto *layout = new QVBoxLayout(content);
    auto *bar = new QToolBar(QStringLiteral("Maßnahmen"), content);
    bar->setObjectName(QStringLiteral("ToolBar_Renewals"));
    m_insert = new QToolButton(bar);
    m_insert->setObjectName(QStringLiteral("ToolButton_Insert"));
    m_insert->setText(QStringLiteral("Einfügen"));
    bar->addWidget(m_insert);
    m_delete = new QToolButton(bar);
    m_delete->setObjectName(QStringLiteral("ToolButton_Delete"));
    m_delete->setText(QStringLiteral("Löschen"));
    bar->addWidget(m_delete);
    layout->addWidget(bar);

    m_tree = new QTreeWidget(content);
    m_tree->setObjectName(QStringLiteral("TreeList_Renewals"));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_tree, 1);
    m_panel = new QWidget(content);
    m_panel->setObjectName(QStringLiteral("AdvPanel_Renewal"));
    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_hint = new QLabel(kHint, m_panel);
    m_hint->setObjectName(QStringLiteral("Label_Hint"));
    m_hint->setWordWrap(true);
    panelLayout->addWidget(m_hint);
    layout->addWidget(m_panel, 1);

    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &TFrameQDGuiEERenewals::pShowMenu);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *node) {
        m_selectedByPress = QApplication::mouseButtons() != Qt::NoButton;
        if (!bSuppressEvents)
            pShowEntry(node);
    });
    // Only a click on a row that was selected already changes an offer's choice.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node, int column) {
        const bool justSelected = std::exchange(m_selectedByPress, false);
        if (!bSuppressEvents && !justSelected && node == m_tree->currentItem())
            pToggleOfferCell(node, column);
    });
    connect(m_insert, &QToolButton::clicked, this, [this] {
        if (!bSuppressEvents)
            pNew(false, false);
    });
    connect(m_delete, &QToolButton::clicked, this, [this] {
        if (!bSuppressEvents)
            pDeleteSelected();
    });
}

TQDEERenewals *TFrameQDGuiEERenewals::oGetRenewals() const
{
    return qobject_cast<TQDEERenewals *>(oGetBusinessObject());
}

TQDEERenewal *TFrameQDGuiEERenewals::oGetSelected() const
{
    QTreeWidgetItem *node = m_tree->currentItem();
    return node ? qobject_cast<TQDEERenewal *>(node->data(NameColumn, kObjectRole).value<QObject *>()) : nullptr;
}

QTreeWidgetItem *TFrameQDGuiEERenewals::oNodeOf(const TKXDBObject *object) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(NameColumn, kObjectRole).value<QObject *>() == object)
            return *it;
    return nullptr;
}

void TFrameQDGuiEERenewals::pBuildColumns()
{
    QStringList captions{QStringLiteral("Bezeichnung"), QStringLiteral("Summe [€]")};
    const QList<TQDEEUpgradingOffer *> offers = offersOf(oGetRenewals());
    for (const TQDEEUpgradingOffer *offer : offers)
        captions.append(offer->GetaName());
    m_tree->clear();
    m_tree->setColumnCount(int(captions.size()));
    m_tree->setHeaderLabels(captions);
    const QFontMetrics metrics(m_tree->header()->font());
    for (int i = 0; i < offers.size(); ++i) {
        const int column = FirstOfferColumn + i;
        m_tree->headerItem()->setToolTip(column, offers[i]->GetaGUID());
        m_tree->headerItem()->setData(column, kObjectRole, QVariant::fromValue(static_cast<QObject *>(offers[i])));
        m_tree->setColumnWidth(column, metrics.horizontalAdvance(captions[column]) + 7);
    }
    m_tree->setColumnWidth(NameColumn, 280);
}

void TFrameQDGuiEERenewals::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pBuildColumns();
    if (TQDEERenewals *renewals = oGetRenewals()) {
        int index = 0;
        for (TQDEERenewal *renewal : renewals->renewals()) {
            auto *node = new QTreeWidgetItem(m_tree);
            pFillNode(node, renewal);
            // Every second top-level entry, counted from 0, is shaded with everything below it.
            const bool shaded = index++ % 2 == 1;
            if (shaded)
                for (int c = 0; c < m_tree->columnCount(); ++c)
                    node->setBackground(c, kShade);
            pAddNodes(renewal, node, shaded);
        }
    }
    QTreeWidgetItem *focused = oNodeOf(m_current.data());
    if (!focused && m_tree->topLevelItemCount() > 0)
        focused = m_tree->topLevelItem(0);
    for (QTreeWidgetItem *up = focused ? focused->parent() : nullptr; up; up = up->parent())
        up->setExpanded(true);
    m_tree->setCurrentItem(focused);
    m_delete->setEnabled(focused != nullptr);
    bSuppressEvents = false;
    pShowEntry(focused);
}

void TFrameQDGuiEERenewals::pAddNodes(TKXDBObject *list, QTreeWidgetItem *parent, bool shaded)
{
    for (TKXDBObject *child : list->children()) {
        auto *renewal = qobject_cast<TQDEERenewal *>(child);
        if (!renewal)
            continue;
        auto *node = new QTreeWidgetItem(parent);
        pFillNode(node, renewal);
        if (shaded)
            for (int c = 0; c < m_tree->columnCount(); ++c)
                node->setBackground(c, kShade);
        pAddNodes(renewal, node, shaded);
    }
}

void TFrameQDGuiEERenewals::pFillNode(QTreeWidgetItem *node, TQDEERenewal *renewal)
{
    node->setData(NameColumn, kObjectRole, QVariant::fromValue(static_cast<QObject *>(renewal)));
    node->setText(NameColumn, caption(renewal));
    node->setText(SumColumn, money(renewal->GetnSum()));
    node->setTextAlignment(SumColumn, Qt::AlignRight | Qt::AlignVCenter);
    const bool members = renewal->bHasChildren();
    const int image = renewal->GetbGroup() ? (members ? 1 : 0) : (members ? 3 : 2);
    node->setData(NameColumn, kImageRole, image);
    node->setIcon(NameColumn, style()->standardIcon(renewal->GetbGroup() ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
    QFont marks = m_tree->header()->font();
    marks.setPointSizeF(marks.pointSizeF() + 4);
    for (int column = FirstOfferColumn; column < m_tree->columnCount(); ++column) {
        const auto *offer =
            qobject_cast<TQDEEUpgradingOffer *>(m_tree->headerItem()->data(column, kObjectRole).value<QObject *>());
        const int state = renewal->iGetOfferState(offer);
        node->setData(column, kStateRole, state);
        node->setText(column, state == 0 ? kUnchecked : kChecked);
        node->setFont(column, marks);
        node->setTextAlignment(column, Qt::AlignCenter);
        node->setForeground(column, state == 2 ? QColor(Qt::gray) : QColor(Qt::black));
    }
}

void TFrameQDGuiEERenewals::pRepaint()
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (auto *renewal = qobject_cast<TQDEERenewal *>((*it)->data(NameColumn, kObjectRole).value<QObject *>()))
            pFillNode(*it, renewal);
}

void TFrameQDGuiEERenewals::pToggleOfferCell(QTreeWidgetItem *node, int column)
{
    if (!node || column < FirstOfferColumn || column >= m_tree->columnCount())
        return;
    auto *renewal = qobject_cast<TQDEERenewal *>(node->data(NameColumn, kObjectRole).value<QObject *>());
    auto *offer = qobject_cast<TQDEEUpgradingOffer *>(m_tree->headerItem()->data(column, kObjectRole).value<QObject *>());
    if (!renewal || !offer)
        return;
    if (renewal->iGetOfferState(offer) == 1)
        offer->pToggleRenewal(renewal->GetaGUID());
    else
        offer->oChooseRenewal(renewal->GetaGUID());
    pRepaint();
}

void TFrameQDGuiEERenewals::pShowEntry(QTreeWidgetItem *node)
{
    auto *renewal = node ? qobject_cast<TQDEERenewal *>(node->data(NameColumn, kObjectRole).value<QObject *>()) : nullptr;
    m_delete->setEnabled(renewal != nullptr);
    m_hint->setVisible(renewal == nullptr);
    if (!renewal)
        return;
    if (TKXBAObject *adapter = renewal->oGetAdapter())
        adapter->pSetParentControl(m_panel);
    renewal->pShow();
    m_current = renewal;
}

void TFrameQDGuiEERenewals::pReleaseEntry()
{
    if (m_current)
        if (TKXBAObject *adapter = m_current->oGetAdapter(); adapter && adapter->oGetObject() == m_current) {
            adapter->pCommitObject(m_current);
            m_current->pHide();
        }
}

void TFrameQDGuiEERenewals::pLeave()
{
    pReleaseEntry();
    TFrameQDParent::pLeave();
}

KXPopupMenu TFrameQDGuiEERenewals::popupMenu()
{
    KXPopupMenu menu;
    const TQDEERenewal *selected = oGetSelected();
    const bool package = selected && selected->GetbGroup();
    auto add = [&menu](const char *name, const QString &text, std::function<void()> handler) {
        menu.append({QLatin1String(name), text, QString(), 0, std::move(handler)});
    };
    // An item without handler is shown disabled.
    add("mnItemImport", QStringLiteral("neue Modernisierungsmaßnahme von Datenbank"), [this] { pImport(); });
    add("mnItemNew", QStringLiteral("neue Modernisierungsmaßnahme"), [this] { pNew(false, false); });
    add("mnItemNewPackage", QStringLiteral("neue Maßnahmenpaket"), [this] { pNew(false, true); });
    add("mnItemNewInPackage", QStringLiteral("neue Modernisierungsmaßnahme im Paket"),
        package ? std::function<void()>([this] { pNew(true, false); }) : nullptr);
    add("mnItemNewPackageInPackage", QStringLiteral("neues Paket im Paket"),
        package ? std::function<void()>([this] { pNew(true, true); }) : nullptr);
    add("mnItemDelete", QStringLiteral("Eintrag löschen"),
        selected ? std::function<void()>([this] { pDeleteSelected(); }) : nullptr);
    return menu;
}

void TFrameQDGuiEERenewals::pShowMenu()
{
    pExecPopupMenu(this, popupMenu(), QStringLiteral("AdvPopupMenuRenewals"));
}

void TFrameQDGuiEERenewals::pNew(bool inPackage, bool group)
{
    TQDEERenewals *renewals = oGetRenewals();
    if (!renewals)
        return;
    TQDEERenewal *package = inPackage ? oGetSelected() : nullptr;
    if (inPackage && (!package || !package->GetbGroup()))
        return;
    TQDEERenewal *made = renewals->oAddRenewal(package);
    if (!made)
        return;
    if (group)
        made->SetbGroup(true);
    made->pSave();
    pReleaseEntry();
    m_current = made;
    pLoadFromObject();
}

void TFrameQDGuiEERenewals::pImport()
{
    TQDEERenewals *renewals = oGetRenewals();
    TQDEERenewal *made = renewals ? renewals->pImportFromCatalogue() : nullptr;
    if (!made)
        return;
    pReleaseEntry();
    m_current = made;
    pLoadFromObject();
}

void TFrameQDGuiEERenewals::pDeleteSelected()
{
    TQDEERenewal *selected = oGetSelected();
    if (!selected)
        return;
    pReleaseEntry();
    bool deleted = false;
    selected->pDeleteConfirmed(this, deleted);
    if (deleted)
        pLoadFromObject();
}

#include "moc_TBAEERenewals.cpp"
