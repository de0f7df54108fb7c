#include "TFormKXGuiEnergySources.h"

#include "EnergySourceFields.h"
#include "MessageDialogs.h"
#include "PageClassOf.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TKXLanguageObject.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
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

using EnergySourceFields::Kind;

enum class Group : quint8 { General, Content, Demand };

// The inputs in the order they appear. "guarded": a read-only carrier keeps the value.
struct Input
{
    const char *control;
    const char *property;
    const char *caption;
    const char *unit;
    Group group;
    bool guarded;
    bool hidden;
};

const Input kInputs[] = {
    {"AdvEdit_aName", "aName", "Bezeichnung Energieträger", "", Group::General, true, false},
    {"AdvEdit_nUnitPrice", "nUnitPrice", "Preis pro Einheit", "[-]", Group::General, false, false},
    {"AdvEdit_nBasicPrice", "nBasicPrice", "Grundpreis", "[-]", Group::General, false, false},
    {"AdvEdit_aUnitI", "aUnitI", "Mengeneinheit", "", Group::General, false, false},
    {"AdvEdit_aUnitS", "aUnitS", "Einheit Brennwert", "", Group::General, false, true},
    {"AdvComboBox_Calculation", "eEnergySourceCalculation", "Berechnungsgrundlage für", "", Group::General, true, false},
    {"AdvComboBox_Category", "eEnergySourceCategory", "Kategorie", "", Group::General, true, false},
    {"AdvEdit_nCostDevelopmentPercent", "nCostDevelopmentPercent", "Preisentwicklung", "[%/a]", Group::General, false, false},
    {"AdvEdit_nHs", "nHs", "Brennwert Hs", "[kWh/Einheit]", Group::Content, false, false},
    {"AdvEdit_nHi", "nHi", "Heizwert Hi", "[kWh/Einheit]", Group::Content, false, false},
    {"AdvEdit_nF_p_Total", "nF_p_Total", "Primärenergiefaktor insgesamt", "[-]", Group::Demand, true, false},
    {"AdvEdit_nF_p_notRenewable", "nF_p_notRenewable", "nicht erneuerbarer Anteil", "[-]", Group::Demand, true, false},
    {"AdvEdit_nF_HS_HI", "nF_HS_HI", "Verhältnis Brennwert/Heizwwert", "[-]", Group::Demand, true, false},
    {"AdvComboBox_enumTypeOfPrimaryEnergyFactor", "eTypeOfPrimaryEnergyFactor", "Primärenergiefaktor bezogen auf", "",
     Group::Demand, true, false},
    {"AdvEdit_nF_p", "nF_p", "Used primary energy factor", "", Group::Demand, false, true},
    {"AdvEdit_nF_p_multiplied_ff_U", "nF_p_multiplied_ff_U", "Used primary energy factor * conversion for final energy",
     "", Group::Demand, false, true},
    {"AdvEdit_nF_U", "nF_U", "Umrechnungsfaktor für die Endenergie", "", Group::Demand, true, true},
};

constexpr int kImageIndexRole = Qt::UserRole + 1;
constexpr int kNodeImage = 2;

// A node of the list: one carrier, guarded, so a carrier freed elsewhere reads as none.
class EnergySourceNode : public QTreeWidgetItem
{
public:
    explicit EnergySourceNode(TKXEnergySource *source) : m_source(source) {}
    TKXEnergySource *source() const { return m_source.data(); }

private:
    QPointer<TKXEnergySource> m_source;
};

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

    const auto makeGroup = [](QWidget *page, QVBoxLayout *layout, const char *name, const QString &title) {
        auto *group = new QGroupBox(title, page);
        group->setObjectName(QLatin1String(name));
        layout->addWidget(group);
        return new QFormLayout(group);
    };
    QFormLayout *forms[] = {
        makeGroup(general, generalLayout, "AdvGroupBox_General", QStringLiteral("Allgemein")),
        makeGroup(general, generalLayout, "AdvGroupBox_Content", QStringLiteral("Energiegehalt")),
        makeGroup(demand, demandLayout, "AdvGroupBox_Demand", QStringLiteral("Kennwerte für Bedarf")),
    };
    generalLayout->addStretch(1);
    demandLayout->addStretch(1);

    TKXLanguageObject *language = adapter ? adapter->oGetLanguage() : nullptr;
    for (const Input &input : kInputs) {
        const EnergySourceFields::Field *field = EnergySourceFields::find(input.property);
        Q_ASSERT(field);
        QFormLayout *form = forms[int(input.group)];
        QWidget *groupBox = form->parentWidget();
        QWidget *control = nullptr;
        int decimals = -1;
        if (field->kind == Kind::Choice) {
            // Filled once, from the enumeration classes: a window first made for an empty list offers every
            // value too, and a new carrier shows its own kinds.
            auto *combo = new QComboBox(groupBox);
            EnergySourceFields::pFillChoice(combo, input.property, language);
            control = combo;
        } else {
            auto *edit = new QLineEdit(groupBox);
            // A text travels as the user typed it; the database says when it does not fit.
            if (field->kind != Kind::Text)
                decimals = field->decimals;
            control = edit;
            connect(edit, &QLineEdit::textEdited, this, [this] {
                if (!m_suppress)
                    pSetButtons(false);
            });
        }
        control->setObjectName(QLatin1String(input.control));
        control->setProperty("kxProperty", QByteArray(input.property));
        control->installEventFilter(this);
        if (auto *combo = qobject_cast<QComboBox *>(control))
            // The choice is written at once (the binder): the buttons pass through the editing state.
            connect(combo, &QComboBox::activated, this, [this] {
                if (!m_suppress)
                    pSetButtons(false);
            });

        auto *line = new QHBoxLayout;
        line->addWidget(control, 1);
        if (*input.unit) {
            auto *unit = new QLabel(QString::fromUtf8(input.unit), groupBox);
            unit->setObjectName(QStringLiteral("Label_Unit_") + QLatin1String(input.control));
            line->addWidget(unit);
        }
        auto *label = new QLabel(QString::fromUtf8(input.caption), groupBox);
        label->setObjectName(QStringLiteral("Label_") + QLatin1String(input.control));
        form->addRow(label, line);
        if (input.hidden)
            form->setRowVisible(form->rowCount() - 1, false);
        (input.guarded ? m_guardedInputs : m_openInputs).append(control);
        m_bindings.push_back({input.control, input.property, decimals, WriteOn::Exit});
    }
    splitter->setStretchFactor(1, 1);

    m_binder = new PageBinder(this, &m_suppress);
    connect(m_binder, &PageBinder::written, this, &TFormKXGuiEnergySources::pWritten);
    pEnableInputs();
}

TKXEnergySources *TFormKXGuiEnergySources::oSources() const
{
    return qobject_cast<TKXEnergySources *>(oGetBusinessObject());
}

void TFormKXGuiEnergySources::pLoadFromObject()
{
    pFillList();
}

QTreeWidgetItem *TFormKXGuiEnergySources::oAddNode(TKXEnergySource *source)
{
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
    const QPointer<TKXEnergySource> focused = oGetSelectedEnergySource();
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
    if (again)
        m_tree->setCurrentItem(again);
    m_suppress = suppressed;
    pShowEnergySource();
}

QTreeWidgetItem *TFormKXGuiEnergySources::oNodeOf(const TKXEnergySource *source) const
{
    for (int index = 0; index < m_tree->topLevelItemCount(); ++index)
        if (static_cast<EnergySourceNode *>(m_tree->topLevelItem(index))->source() == source)
            return m_tree->topLevelItem(index);
    return nullptr;
}

TKXEnergySource *TFormKXGuiEnergySources::oGetSelectedEnergySource() const
{
    auto *node = dynamic_cast<EnergySourceNode *>(m_tree->currentItem());
    TKXEnergySource *source = node ? node->source() : nullptr;
    return source && source->metaObject() == &TKXEnergySource::staticMetaObject ? source : nullptr;
}

void TFormKXGuiEnergySources::pClearInputs()
{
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
    m_shownReadOnly = source && source->GetbReadOnly();
    if (source) {
        m_binder->load(source, std::span<const PageBinding>(m_bindings));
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
    m_delete->setEnabled(idle && oGetSelectedEnergySource() && !m_shownReadOnly);
}

bool TFormKXGuiEnergySources::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a field ends its editing; the binder has written it by then or writes it right after, and
    // what it wrote is checked in pWritten.
    if (event->type() == QEvent::FocusOut && !m_suppress && watched->property("kxProperty").isValid()) {
        m_binder->commit();
        pSetButtons(true);
    }
    return TFormsModToolbox::eventFilter(watched, event);
}

void TFormKXGuiEnergySources::pWritten(QWidget *control)
{
    auto *source = qobject_cast<TKXEnergySource *>(m_binder->oGetObject());
    if (!source)
        return;
    const QByteArray property = control->property("kxProperty").toByteArray();
    const QString refusal = source->strWriteError();
    if (refusal.isEmpty()) {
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
    source->SetbLoading(true);
    source->setProperty(property.constData(), m_stored.value(property));
    source->SetbLoading(false);
    m_binder->reload(control);
    pSetButtons(true);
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
    m_quantity->setText(QStringLiteral("(%1)").arg(sources->masterList().size()));
    // A reload on the list's notification may have listed it already.
    QTreeWidgetItem *node = oNodeOf(source);
    if (!node)
        node = oAddNode(source);
    m_tree->setCurrentItem(node);
    node->setSelected(true);
    pShowEnergySource();
}

void TFormKXGuiEnergySources::AdvToolBarButton_DeleteClick()
{
    TKXEnergySources *sources = oSources();
    TKXEnergySource *source = oGetSelectedEnergySource();
    if (!sources || !source || source->GetbReadOnly())
        return;
    bool deleted = false;
    sources->pDeleteEnergySource(source, deleted);
    if (!deleted)
        return;
    // The carrier is gone: nothing may write into it any more.
    m_binder->load(nullptr, std::span<const PageBinding>());
    // Its node (and only its) now holds no carrier.
    m_suppress = true;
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
    if (m_post->isEnabled())
        AdvToolBarButton_PostClick();
    TFormsModToolbox::accept();
}

void TKXBAEnergySources::pInit()
{
    TBAQDFormObject::pInit();
    SetPageClass(pageClassOf<TFormKXGuiEnergySources>());
}

void TKXBAEnergySources::OnNotify(TKXObject *sender, quint8 code)
{
    TBAQDFormObject::OnNotify(sender, code);
    if (!sender || sender == oGetLanguage() || qobject_cast<TKXLanguageObject *>(sender))
        return;
    PageView *form = oGetForm();
    if (form && qobject_cast<QWidget *>(form->pageObject())->isVisible())
        form->pLoadFromObject();
}

#include "moc_TFormKXGuiEnergySources.cpp"
