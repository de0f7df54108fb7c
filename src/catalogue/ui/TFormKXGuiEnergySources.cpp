/*
 * Builds a window with a list of carriers on the left and the chosen carrier's fields on the
 * right, and keeps both in step with the business object. One table of rows drives the fields: the
 * constructor makes a control per row and stores the rows, and the binder later loads and writes
 * through them. A change of the current node leads to pShowEnergySource, which binds the carrier,
 * remembers its values in m_stored and sets inputs and buttons. A write by the binder comes back
 * through pWritten, which either renews the remembered value or restores it after a refusal.
 * m_suppress is raised while code rather than the user changes the tree or the fields, so signals
 * raised meanwhile do not start another load.
 */
#include "TFormKXGuiEnergySources.h"

#include "EnergySourceFields.h"
#include "MessageDialogs.h"
#include "PageClassOf.h"
#include "PageHelpers.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TKXLanguageObject.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// The fields by group, in the order they appear. Prices show three decimals here, the non-renewable share
// four; a text travels as the user typed it, and the database says when it does not fit.
constexpr PageBinding kName{.control = "AdvEdit_aName", .property = "aName", .caption = "Bezeichnung Energieträger"};
constexpr PageBinding kUnitS{.control = "AdvEdit_aUnitS", .property = "aUnitS", .caption = "Einheit Brennwert"};
constexpr PageBinding kCalculation{.control = "AdvComboBox_Calculation", .property = "eEnergySourceCalculation",
                                   .caption = "Berechnungsgrundlage für", .kind = FieldKind::List};
constexpr PageBinding kCategory{.control = "AdvComboBox_Category", .property = "eEnergySourceCategory",
                                .caption = "Kategorie", .kind = FieldKind::List};
constexpr PageBinding kF_p_Total{.control = "AdvEdit_nF_p_Total", .property = "nF_p_Total", .decimals = 3,
                                 .caption = "Primärenergiefaktor insgesamt", .unit = "[-]"};
constexpr PageBinding kF_p_notRenewable{.control = "AdvEdit_nF_p_notRenewable", .property = "nF_p_notRenewable",
                                        .decimals = 4, .caption = "nicht erneuerbarer Anteil", .unit = "[-]"};
constexpr PageBinding kF_HS_HI{.control = "AdvEdit_nF_HS_HI", .property = "nF_HS_HI", .decimals = 3,
                               .caption = "Verhältnis Brennwert/Heizwwert", .unit = "[-]"};
constexpr PageBinding kTypeOfPrimaryEnergyFactor{.control = "AdvComboBox_enumTypeOfPrimaryEnergyFactor",
                                                 .property = "eTypeOfPrimaryEnergyFactor",
                                                 .caption = "Primärenergiefaktor bezogen auf", .kind = FieldKind::List};
constexpr PageBinding kF_p{.control = "AdvEdit_nF_p", .property = "nF_p", .decimals = 3,
                           .caption = "Used primary energy factor", .unit = ""};
constexpr PageBinding kF_p_multiplied_ff_U{.control = "AdvEdit_nF_p_multiplied_ff_U", .property = "nF_p_multiplied_ff_U",
                                           .decimals = 3,
                                           .caption = "Used primary energy factor * conversion for final energy",
                                           .unit = ""};
constexpr PageBinding kF_U{.control = "AdvEdit_nF_U", .property = "nF_U", .decimals = 3,
                           .caption = "Umrechnungsfaktor für die Endenergie", .unit = ""};

// Rows that bGuarded or bHidden must recognise are named constants, so table and check use the
// same definition. The others are written in place. The order here is the order of the lines in
// the group.
constexpr PageBinding kGeneral[] = {
    kName,
    {.control = "AdvEdit_nUnitPrice", .property = "nUnitPrice", .decimals = 3, .caption = "Preis pro Einheit",
     .unit = "[-]"},
    {.control = "AdvEdit_nBasicPrice", .property = "nBasicPrice", .decimals = 3, .caption = "Grundpreis", .unit = "[-]"},
    {.control = "AdvEdit_aUnitI", .property = "aUnitI", .caption = "Mengeneinheit"},
    kUnitS,
    kCalculation,
    kCategory,
    {.control = "AdvEdit_nCostDevelopmentPercent", .property = "nCostDevelopmentPercent", .decimals = 3,
     .caption = "Preisentwicklung", .unit = "[%/a]"},
};
constexpr PageBinding kContent[] = {
    {.control = "AdvEdit_nHs", .property = "nHs", .decimals = 3, .caption = "Brennwert Hs", .unit = "[kWh/Einheit]"},
    {.control = "AdvEdit_nHi", .property = "nHi", .decimals = 3, .caption = "Heizwert Hi", .unit = "[kWh/Einheit]"},
};
constexpr PageBinding kDemand[] = {
    kF_p_Total, kF_p_notRenewable, kF_HS_HI, kTypeOfPrimaryEnergyFactor, kF_p, kF_p_multiplied_ff_U, kF_U,
};

// A read-only carrier keeps its name, kinds and factors.
bool bGuarded(const PageBinding &row)
{
    // A row not listed here lands in m_openInputs and stays editable for a read-only carrier, so a
    // new row that must be protected has to be added here as well.
    for (const PageBinding &guarded : {kName, kCalculation, kCategory, kF_p_Total, kF_p_notRenewable, kF_HS_HI,
                                       kTypeOfPrimaryEnergyFactor, kF_U})
        if (row == guarded)
            return true;
    return false;
}

// Fields the window keeps but does not show.
bool bHidden(const PageBinding &row)
{
    // Hiding affects only the visible line. A hidden row is still bound, loaded and remembered
    // like the others, and may be guarded too, as kF_U is.
    for (const PageBinding &hidden : {kUnitS, kF_p, kF_p_multiplied_ff_U, kF_U})
        if (row == hidden)
            return true;
    return false;
}

// Application data starts at Qt::UserRole, so this role cannot collide with those Qt uses for text
// or icon.
constexpr int kImageIndexRole = Qt::UserRole + 1;
constexpr int kNodeImage = 2;

// A node of the list: one carrier, guarded, so a carrier freed elsewhere reads as none.
class EnergySourceNode : public QTreeWidgetItem
{
public:
    explicit EnergySourceNode(TKXEnergySource *source) : m_source(source) {}
    TKXEnergySource *source() const { return m_source.data(); }

private:
    // Becomes null by itself when the carrier is destroyed. The delete slot relies on this to find
    // the node to remove.
    QPointer<TKXEnergySource> m_source;
};

// The bar becomes the button's parent and so owns it. The object name is set from a plain Latin-1
// literal, the text doubles as the tooltip.
QToolButton *toolButton(QToolBar *bar, const char *name, const QString &text, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(bar->style()->standardIcon(icon));
    // The field being edited keeps the focus when a button is clicked: leaving it is what writes it.
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    return button;
}

} // namespace

TFormKXGuiEnergySources::TFormKXGuiEnergySources(QWidget *parent, TKXBAObject *adapter)
    : TFormsModToolbox(parent, adapter)
{
    setObjectName(QStringLiteral("FormKXGuiEnergySources"));
    setWindowTitle(QStringLiteral("Energieträger"));

    auto *splitter = new QSplitter(Qt::Horizontal, oGetPanelMain());
    splitter->setObjectName(QStringLiteral("Splitter_EnergySources"));
    oGetPanelLayout()->addWidget(splitter);

    // Left: the list.
    auto *left = new QWidget(splitter);
    left->setObjectName(QStringLiteral("AdvPanel_EnergySources"));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout;
    auto *caption = new QLabel(QStringLiteral("Energieträger"), left);
    caption->setObjectName(QStringLiteral("Label_EnergySources"));
    m_quantity = new QLabel(QStringLiteral("(0)"), left);
    m_quantity->setObjectName(QStringLiteral("Label_EnergySourceQuantity"));
    header->addWidget(caption);
    header->addWidget(m_quantity);
    header->addStretch(1);
    leftLayout->addLayout(header);

    auto *bar = new QToolBar(left);
    bar->setObjectName(QStringLiteral("AdvToolBar_EnergySources"));
    QToolButton *insert = toolButton(bar, "AdvToolBarButton_EnergySourceInsert", QStringLiteral("Neu"),
                                     QStyle::SP_FileDialogNewFolder);
    QToolButton *remove = toolButton(bar, "AdvToolBarButton_EnergySourceDelete", QStringLiteral("Löschen"),
                                     QStyle::SP_TrashIcon);
    QToolButton *post = toolButton(bar, "AdvToolBarButton_EnergySourcePost", QStringLiteral("Speichern"),
                                   QStyle::SP_DialogSaveButton);
    // The list's popup button of old had no function: a "Menü" that opens nothing is left out rather than
    // shown to be clicked in vain.
    connect(insert, &QToolButton::clicked, this, &TFormKXGuiEnergySources::AdvToolBarButton_InsertClick);
    connect(remove, &QToolButton::clicked, this, &TFormKXGuiEnergySources::AdvToolBarButton_DeleteClick);
    connect(post, &QToolButton::clicked, this, &TFormKXGuiEnergySources::AdvToolBarButton_PostClick);
    m_insert = insert;
    m_delete = remove;
    m_post = post;
    // All three stay off until the first pShowEnergySource calls pSetButtons.
    m_insert->setEnabled(false);
    m_delete->setEnabled(false);
    m_post->setEnabled(false);
    leftLayout->addWidget(bar);

    m_tree = new QTreeWidget(left);
    m_tree->setObjectName(QStringLiteral("VirtualStringTreeEnergySources"));
    m_tree->setColumnCount(1);
    m_tree->setHeaderLabels({QStringLiteral("Bezeichnung")});
    m_tree->setRootIsDecorated(false);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setAllColumnsShowFocus(true);
    leftLayout->addWidget(m_tree, 1);
    // The signal's arguments are not needed, since pShowEnergySource asks the tree for its current
    // item. While m_suppress is set the call returns at once, which lets the tree be rebuilt
    // without loading carriers in between.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { pShowEnergySource(); });

    // Right: the chosen carrier.
    auto *pages = new QTabWidget(splitter);
    pages->setObjectName(QStringLiteral("AdvPageControl_EnergySource"));
    auto *general = new QWidget(pages);
    general->setObjectName(QStringLiteral("AdvTabSheet_General"));
    auto *generalLayout = new QVBoxLayout(general);
    auto *demand = new QWidget(pages);
    demand->setObjectName(QStringLiteral("AdvTabSheet_Demand"));
    auto *demandLayout = new QVBoxLayout(demand);
    pages->addTab(general, QStringLiteral("Allgemein"));
    pages->addTab(demand, QStringLiteral("Kennwerte für Bedarf"));

    // Without an adapter the language is null, and the lists are filled with that.
    TKXLanguageObject *language = adapter ? adapter->oGetLanguage() : nullptr;
    // Makes one group box with a line per row and records each control for later: under guarded or
    // open inputs for enabling, and its row in m_bindings for the binder. The lambda captures by
    // reference and is used only inside this constructor. After the three calls m_bindings holds 8
    // + 2 + 7 = 17 rows.
    const auto addGroup = [&](QWidget *page, QVBoxLayout *layout, const char *name, const QString &title,
                              std::span<const PageBinding> rows) {
        auto *group = new QGroupBox(title, page);
        group->setObjectName(QLatin1String(name));
        layout->addWidget(group);
        auto *grid = new QGridLayout(group);
        for (const PageBinding &row : rows) {
            const PageHelpers::FieldLine line = PageHelpers::pAddLine(grid, row);
            QWidget *control = line.control;
            // A row of kind List yields a combo box here; otherwise the line holds an edit. Both
            // signals connected below, activated and textEdited, fire only on user action, so
            // loading values from code does not switch the buttons to editing.
            if (QComboBox *combo = line.list()) {
                // Filled once, from the enumeration classes: a window first made for an empty list offers
                // every value too, and a new carrier shows its own kinds.
                EnergySourceFields::pFillChoice(combo, row.property, language);
                // The choice is written at once (the binder): the buttons pass through the editing state.
                connect(combo, &QComboBox::activated, this, [this] {
                    if (!m_suppress)
                        pSetButtons(false);
                });
            } else {
                connect(line.edit(), &QLineEdit::textEdited, this, [this] {
                    if (!m_suppress)
                        pSetButtons(false);
                });
            }
            // The language holds this window's units under their labels' older names.
            if (line.unit)
                line.unit->setObjectName(QStringLiteral("Label_Unit_") + control->objectName());
            // Needed for eventFilter to see the field lose focus, which is what ends its editing.
            control->installEventFilter(this);
            if (bHidden(row))
                PageHelpers::pSetLineVisible(line.widgets(), false);
            (bGuarded(row) ? m_guardedInputs : m_openInputs).append(control);
            // Copies the row. pShowEnergySource hands the binder a span over this vector, so it
            // must not grow once a carrier can be shown; only this constructor appends to it.
            m_bindings.push_back(row);
        }
    };
    addGroup(general, generalLayout, "AdvGroupBox_General", QStringLiteral("Allgemein"), kGeneral);
    addGroup(general, generalLayout, "AdvGroupBox_Content", QStringLiteral("Energiegehalt"), kContent);
    addGroup(demand, demandLayout, "AdvGroupBox_Demand", QStringLiteral("Kennwerte für Bedarf"), kDemand);
    generalLayout->addStretch(1);
    demandLayout->addStretch(1);
    splitter->setStretchFactor(1, 1);

    // The binder receives the address of m_suppress, not its value, so it shares the flag the
    // window raises and lowers.
    m_binder = new PageBinder(this, &m_suppress);
    connect(m_binder, &PageBinder::written, this, &TFormKXGuiEnergySources::pWritten);
    // No node is current yet, so this disables every input until a carrier is chosen.
    pEnableInputs();
}

TKXEnergySources *TFormKXGuiEnergySources::oSources() const
{
    // Yields null when there is no business object or it is of another class; callers check for
    // that.
    return qobject_cast<TKXEnergySources *>(oGetBusinessObject());
}

void TFormKXGuiEnergySources::pLoadFromObject()
{
    pFillList();
}

QTreeWidgetItem *TFormKXGuiEnergySources::oAddNode(TKXEnergySource *source)
{
    // The node is made without a parent and belongs to the tree from addTopLevelItem on. The
    // source must not be null, as its name is read at once.
    auto *node = new EnergySourceNode(source);
    node->setText(0, source->GetaName());
    node->setData(0, kImageIndexRole, kNodeImage);
    node->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    m_tree->addTopLevelItem(node);
    return node;
}

void TFormKXGuiEnergySources::pFillList()
{
    // What was typed belongs to the carrier shown so far, which stays shown when the list still holds it.
    m_binder->commit();
    // Read after the commit and before the tree is cleared, because clearing destroys the node
    // that knows the carrier. The QPointer turns null should the carrier be freed meanwhile.
    const QPointer<TKXEnergySource> focused = oGetSelectedEnergySource();
    // The former value is kept and put back instead of simply setting false. If a caller had
    // already raised the flag, it stays raised, and the pShowEnergySource at the end does nothing.
    const bool suppressed = std::exchange(m_suppress, true);
    m_quantity->setText(QStringLiteral("(0)"));
    m_tree->clear();
    QTreeWidgetItem *again = nullptr;
    if (TKXEnergySources *sources = oSources()) {
        const QList<TKXEnergySource *> master = sources->masterList();
        m_quantity->setText(QStringLiteral("(%1)").arg(master.size()));
        for (TKXEnergySource *source : master) {
            QTreeWidgetItem *node = oAddNode(source);
            if (source == focused)
                again = node;
        }
    }
    // The nodes are new, so the old selection is found again by carrier, not by position. If the
    // carrier is no longer in the list, no node becomes current and the fields are emptied.
    if (again)
        m_tree->setCurrentItem(again);
    m_suppress = suppressed;
    pShowEnergySource();
}

QTreeWidgetItem *TFormKXGuiEnergySources::oNodeOf(const TKXEnergySource *source) const
{
    // The cast without a check holds because oAddNode is the only place that adds nodes, and it
    // always makes an EnergySourceNode. Another kind of item in this tree would break it.
    for (int index = 0; index < m_tree->topLevelItemCount(); ++index)
        if (static_cast<EnergySourceNode *>(m_tree->topLevelItem(index))->source() == source)
            return m_tree->topLevelItem(index);
    return nullptr;
}

TKXEnergySource *TFormKXGuiEnergySources::oGetSelectedEnergySource() const
{
    auto *node = dynamic_cast<EnergySourceNode *>(m_tree->currentItem());
    TKXEnergySource *source = node ? node->source() : nullptr;
    // Compares the exact class, not the inheritance: an object of a class derived from
    // TKXEnergySource counts as no selection. A missing node and a freed carrier give null too.
    return source && source->metaObject() == &TKXEnergySource::staticMetaObject ? source : nullptr;
}

void TFormKXGuiEnergySources::pClearInputs()
{
    // Call this only after the binder has been loaded with null, as pShowEnergySource does, so
    // that the blanks are not taken for the carrier's values. Index -1 leaves a combo box without
    // a choice.
    for (QWidget *control : m_openInputs + m_guardedInputs) {
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->clear();
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            combo->setCurrentIndex(-1);
    }
}

void TFormKXGuiEnergySources::pShowEnergySource()
{
    if (m_suppress)
        return;
    TKXEnergySource *source = oGetSelectedEnergySource();
    m_suppress = true;
    m_stored.clear();
    // Set before pEnableInputs and pSetButtons run, since both read this flag rather than asking
    // the carrier again.
    m_shownReadOnly = source && source->GetbReadOnly();
    if (source) {
        m_binder->load(source, std::span<const PageBinding>(m_bindings));
        // The snapshot covers every bound row, hidden ones included, keyed by property name.
        // pWritten takes the value to restore from here.
        for (const PageBinding &binding : m_bindings)
            m_stored.insert(binding.property, source->property(binding.property));
    } else {
        // Nothing to edit: the fields go empty and write nowhere.
        m_binder->load(nullptr, std::span<const PageBinding>());
        pClearInputs();
    }
    m_suppress = false;
    pEnableInputs();
    pSetButtons(true);
}

void TFormKXGuiEnergySources::pEnableInputs()
{
    // With a read-only carrier the price field is enabled and the name field is not; without a
    // carrier both are off.
    const bool shown = oGetSelectedEnergySource() != nullptr;
    for (QWidget *control : std::as_const(m_openInputs))
        control->setEnabled(shown);
    for (QWidget *control : std::as_const(m_guardedInputs))
        control->setEnabled(shown && !m_shownReadOnly);
}

void TFormKXGuiEnergySources::pSetButtons(bool idle)
{
    m_post->setEnabled(!idle);
    m_insert->setEnabled(idle);
    // Being idle is not enough for deleting: a carrier must be selected and must not be read-only.
    // Call this after the selection and m_shownReadOnly are up to date.
    m_delete->setEnabled(idle && oGetSelectedEnergySource() && !m_shownReadOnly);
}

bool TFormKXGuiEnergySources::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a field ends its editing; the binder has written it by then or writes it right after, and
    // what it wrote is checked in pWritten.
    if (event->type() == QEvent::FocusOut && !m_suppress
        && (m_openInputs.contains(watched) || m_guardedInputs.contains(watched))) {
        // Committing here means the edit is handed over before the buttons return to idle. The
        // event is then passed on to the base class, so the control still handles its own loss of
        // focus.
        m_binder->commit();
        pSetButtons(true);
    }
    return TFormsModToolbox::eventFilter(watched, event);
}

void TFormKXGuiEnergySources::pWritten(QWidget *control)
{
    // The carrier comes from the binder, not from the tree, because the current node may already
    // be another one when the write is reported.
    auto *source = qobject_cast<TKXEnergySource *>(m_binder->oGetObject());
    if (!source)
        return;
    const PageBinding *row = m_binder->rowOf(control);
    if (!row)
        return;
    const QByteArray property(row->property);
    const QString refusal = source->strWriteError();
    if (refusal.isEmpty()) {
        // From now on this is the value a refusal falls back to. If a price goes from 0.25 to 0.30
        // and is accepted, a later refused entry restores 0.30, not the 0.25 first loaded.
        m_stored.insert(property, source->property(property.constData()));
        // The carrier written may be one the user just moved away from: its own node takes the name.
        if (property == "aName")
            if (QTreeWidgetItem *node = oNodeOf(source))
                node->setText(0, source->GetaName());
        pSetButtons(true);
        return;
    }
    // The database kept what it had: so does the carrier, and the field shows it again. The report is
    // answered here, so a later write that changes nothing does not raise it a second time.
    source->pReportWriteFailure(QString());
    // The old value is put back inside the loading state, which ends before the field is refreshed
    // from the carrier.
    source->SetbLoading(true);
    source->setProperty(property.constData(), m_stored.value(property));
    source->SetbLoading(false);
    m_binder->reload(control);
    pSetButtons(true);
    // Shown last, so that carrier, field and buttons agree again before the user sees the message.
    // The refusal text was copied before the report was cleared.
    pShowErrorDialog(windowTitle(), QStringLiteral("Der Energieträger konnte nicht gespeichert werden."), refusal);
}

void TFormKXGuiEnergySources::AdvToolBarButton_InsertClick()
{
    TKXEnergySources *sources = oSources();
    if (!sources)
        return;
    TKXEnergySource *source = sources->oAddNewEnergySource();
    if (!source)
        return;
    // The count is taken from the list again instead of being raised by one, so it is right
    // whether or not a reload has already updated it.
    m_quantity->setText(QStringLiteral("(%1)").arg(sources->masterList().size()));
    // A reload on the list's notification may have listed it already.
    QTreeWidgetItem *node = oNodeOf(source);
    if (!node)
        node = oAddNode(source);
    m_tree->setCurrentItem(node);
    node->setSelected(true);
    // Making the node current normally shows the carrier already. This call covers the case where
    // the node was current before and the tree sends no signal.
    pShowEnergySource();
}

void TFormKXGuiEnergySources::AdvToolBarButton_DeleteClick()
{
    TKXEnergySources *sources = oSources();
    TKXEnergySource *source = oGetSelectedEnergySource();
    // The slot is public and can be called without the button, so it checks again what pSetButtons
    // expresses by disabling it.
    if (!sources || !source || source->GetbReadOnly())
        return;
    bool deleted = false;
    sources->pDeleteEnergySource(source, deleted);
    // The list reports through the flag whether it deleted the carrier. If it did not, the
    // binding, the node and the count stay as they are.
    if (!deleted)
        return;
    // The carrier is gone: nothing may write into it any more.
    m_binder->load(nullptr, std::span<const PageBinding>());
    // Its node (and only its) now holds no carrier.
    m_suppress = true;
    // Runs backwards because taking an item shifts those after it: with three nodes, removing
    // index 1 moves index 2 to 1, which has been checked by then. takeTopLevelItem hands the item
    // to the caller, hence the delete.
    for (int index = m_tree->topLevelItemCount() - 1; index >= 0; --index)
        if (!static_cast<EnergySourceNode *>(m_tree->topLevelItem(index))->source())
            delete m_tree->takeTopLevelItem(index);
    // No neighbour takes its place: the user picks the next carrier.
    m_tree->setCurrentItem(nullptr);
    m_tree->clearSelection();
    m_quantity->setText(QStringLiteral("(%1)").arg(sources->masterList().size()));
    m_suppress = false;
    pShowEnergySource();
}

void TFormKXGuiEnergySources::AdvToolBarButton_PostClick()
{
    // The toolbar buttons take no focus, so a click on save leaves the cursor in the field. Moving
    // the focus to the list raises the focus-out event on which eventFilter commits.
    m_tree->setFocus();
    // Without a window system the focus moves nothing: the pending edit is written here as well.
    m_binder->commit();
    pSetButtons(true);
}

void TFormKXGuiEnergySources::pCommit()
{
    m_binder->commit();
}

void TFormKXGuiEnergySources::accept()
{
    // An enabled save button means an edit is still open, so it is written before the window is
    // accepted. The base accept follows even when that write was refused and reported.
    if (m_post->isEnabled())
        AdvToolBarButton_PostClick();
    TFormsModToolbox::accept();
}

void TKXBAEnergySources::pInit()
{
    TBAQDFormObject::pInit();
    // Tells the adapter which window class to make for its page.
    SetPageClass(pageClassOf<TFormKXGuiEnergySources>());
}

void TKXBAEnergySources::OnNotify(TKXObject *sender, quint8 code)
{
    TBAQDFormObject::OnNotify(sender, code);
    // The base class has already handled the notification. A language object is recognised by
    // identity or by class, so one other than the adapter's own does not cause a reload either.
    if (!sender || sender == oGetLanguage() || qobject_cast<TKXLanguageObject *>(sender))
        return;
    PageView *form = oGetForm();
    // There is no form until the window has been made. The reload goes through pFillList, which
    // commits typed text first and selects the same carrier again, so a notification in the middle
    // of an edit does not discard it. The page object must be a QWidget, as the cast result is
    // used directly.
    if (form && qobject_cast<QWidget *>(form->pageObject())->isVisible())
        form->pLoadFromObject();
}

#include "moc_TFormKXGuiEnergySources.cpp"
