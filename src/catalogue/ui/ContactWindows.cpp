#include "ContactWindows.h"

#include "KXPopupMenu.h"
#include "PageClassOf.h"
#include "TQDContact.h"
#include "TQDContacts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kNewContact = QStringLiteral("mnNewContact");
const QString kDeleteContact = QStringLiteral("mnDeleteEntry");

// Joined, trimmed, and every double blank (the mark of an empty part) made one.
QString joined(const QString &text)
{
    return text.trimmed().replace(QStringLiteral("  "), QStringLiteral(" "));
}

} // namespace

TFormContacts::TFormContacts(QWidget *parent, TKXBAObject *adapter) : TFormsModToolbox(parent, adapter)
{
    setObjectName(QStringLiteral("FormContacts"));
    setWindowTitle(QStringLiteral("Adressen"));
    QWidget *panel = oGetPanelMain();
    auto *caption = new QLabel(QStringLiteral("Adressen"), panel);
    caption->setObjectName(QStringLiteral("Label_Caption"));
    oGetPanelLayout()->addWidget(caption);

    KXPopupMenu items;
    auto add = [&items](const QString &name, const QString &text, std::function<void()> handler) {
        KXPopupMenuItem item;
        item.name = name;
        item.caption = text;
        item.handler = std::move(handler);
        items.append(std::move(item));
    };
    add(kNewContact, QStringLiteral("neue Adresse"), [this] { NewClick(); });
    add(kDeleteContact, QStringLiteral("Eintrag löschen"), [this] { DeleteClick(); });
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu_Contacts"));
    for (const KXPopupMenuItem &item : items.items()) {
        QAction *action = m_menu->addAction(item.caption);
        action->setObjectName(item.name);
        connect(action, &QAction::triggered, this, item.handler);
    }
    connect(m_menu, &QMenu::aboutToShow, this, &TFormContacts::pUpdateMenu);

    auto *tools = new QToolBar(panel);
    tools->setObjectName(QStringLiteral("AdvToolBar_Contacts"));
    QAction *insert = tools->addAction(QStringLiteral("Neu"));
    insert->setObjectName(QStringLiteral("AdvToolBarButton_Insert"));
    connect(insert, &QAction::triggered, this, &TFormContacts::NewClick);
    QAction *menu = tools->addAction(QStringLiteral("Menü"));
    menu->setObjectName(QStringLiteral("AdvToolBarButton_Menu"));
    menu->setMenu(m_menu);
    m_delete = tools->addAction(QStringLiteral("Löschen"));
    m_delete->setObjectName(QStringLiteral("AdvToolBarButton_Delete"));
    m_delete->setEnabled(false);
    connect(m_delete, &QAction::triggered, this, &TFormContacts::DeleteClick);
    oGetPanelLayout()->addWidget(tools);

    m_tree = new QTreeWidget(panel);
    m_tree->setObjectName(QStringLiteral("TreeView_Contacts"));
    m_tree->setColumnCount(3);
    m_tree->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Bezeichnung"), QStringLiteral("Anschrift")});
    m_tree->setRootIsDecorated(false);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_tree->viewport()->mapToGlobal(at)); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &TFormContacts::TreeViewDblClick);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TFormContacts::pUpdateMenu);
    oGetPanelLayout()->addWidget(m_tree);

    auto *searchRow = new QHBoxLayout;
    m_search = new QLineEdit(panel);
    m_search->setObjectName(QStringLiteral("AdvEdit_Search"));
    auto *search = new QPushButton(QStringLiteral("Suche"), panel);
    search->setObjectName(QStringLiteral("AdvButton_Search"));
    connect(search, &QPushButton::clicked, this, &TFormContacts::SearchClick);
    searchRow->addWidget(m_search);
    searchRow->addWidget(search);
    oGetPanelLayout()->addLayout(searchRow);
}

TQDContacts *TFormContacts::oBook() const { return qobject_cast<TQDContacts *>(oGetBusinessObject()); }

QString TFormContacts::strNamesText(const TQDContact *contact)
{
    return joined(contact->GetaName1() + QLatin1Char(' ') + contact->GetaName2() + QLatin1Char(' ') + contact->GetaName3());
}

QString TFormContacts::strAddressText(const TQDContact *contact)
{
    return joined(contact->GetaStreet() + QStringLiteral(", ") + contact->GetaPostCode() + QLatin1Char(' ') + contact->GetaCity());
}

void TFormContacts::pShowNode(QTreeWidgetItem *node, const TQDContact *contact)
{
    node->setText(0, contact->GetaName());
    node->setText(1, strNamesText(contact));
    node->setText(2, strAddressText(contact));
    node->setData(0, Qt::UserRole + 1, contact->bHasChildren() ? 3 : 2);
}

void TFormContacts::pLoadFromObject()
{
    m_tree->clear();
    m_contacts.clear();
    TQDContacts *book = oBook();
    if (book) {
        book->pLoad();
        for (TKXDBObject *child : book->children())
            if (auto *contact = qobject_cast<TQDContact *>(child)) {
                auto *node = new QTreeWidgetItem(m_tree);
                node->setData(0, Qt::UserRole, int(m_contacts.size()));
                m_contacts.append(contact);
                pShowNode(node, contact);
                if (!m_createdGUID.isEmpty() && contact->GetaGUID() == m_createdGUID) {
                    m_tree->setCurrentItem(node);
                    node->setSelected(true);
                }
            }
        book->SetoChosenContact(nullptr);
    }
    pUpdateMenu();
}

TQDContact *TFormContacts::oFocusedContact() const
{
    QTreeWidgetItem *node = m_tree->currentItem();
    return node ? m_contacts.value(node->data(0, Qt::UserRole).toInt()).data() : nullptr;
}

void TFormContacts::pUpdateMenu()
{
    const bool focused = oFocusedContact() != nullptr;
    m_menu->findChild<QAction *>(kDeleteContact)->setEnabled(focused);
    m_delete->setEnabled(focused);
}

void TFormContacts::SearchClick()
{
    TQDContacts *book = oBook();
    if (!book)
        return;
    book->SetaSearchText(m_search->text());
    pLoadFromObject();
    book->SetaSearchText(QString());
}

void TFormContacts::NewClick()
{
    TQDContacts *book = oBook();
    TQDContact *contact = book ? book->oCreateContact() : nullptr;
    if (!contact)
        return;
    m_createdGUID = contact->GetaGUID();
    contact->pShow();
    pLoadFromObject();
}

void TFormContacts::DeleteClick()
{
    TQDContact *contact = oFocusedContact();
    if (!contact)
        return;
    bool deleted = false;
    contact->pDeleteConfirmed(nullptr, deleted);
    pLoadFromObject();
}

void TFormContacts::TreeViewDblClick()
{
    TQDContact *contact = oFocusedContact();
    if (!contact)
        return;
    contact->pShow();
    if (QTreeWidgetItem *node = m_tree->currentItem())
        pShowNode(node, contact);
    pLoadFromObject();
}

void TFormContacts::accept()
{
    if (TQDContacts *book = oBook())
        book->SetoChosenContact(oFocusedContact());
    TFormsModToolbox::accept();
}

TBAContacts::TBAContacts(QObject *owner) : TKXBAFormObject(owner) {}

void TBAContacts::pInit()
{
    TKXBAFormObject::pInit();
    SetPageClass(pageClassOf<TFormContacts>());
}

#include "moc_ContactWindows.cpp"
