// The catalogue links of the construction-elements page (construction, transparent construction and
// glazed-buffer construction of the element shown) and the area calculator of its area fields.

#include "TBAZones41ConstructionElements.h"

#include "NameValueCodec.h"
#include "PageBinder.h"
#include "PageHelpers.h"
#include "TBAZones41InputLines.h"
#include "TKXBPConstruction.h"
#include "TKXBPWindow.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "enums/TKXEnumObject.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QToolButton>

using namespace ConstructionElementInputs;

namespace {

// The fields and buttons that carry the menu "Flache vom Kalkulator übernehmen", by tab.
const char *const kOpaqueShapeOpeners[] = {"SpeedButton_AreaCalculator", kOpaqueArea.control};
// The window tab has one opener more than the opaque tab, the count field. Both lists are used
// twice: buildLinkControls attaches the menu to every name in them, and pTakeAreaFromCalculator
// searches them again to decide which tab's element gets the area. A new opener belongs in the
// list of its own tab.
const char *const kWindowShapeOpeners[] = {"SpeedButton_AreaCalculatorWindow", kWindowArea.control, kWindowCount.control};

// A link label: the linked entry's name in blue, underlined, clickable; without one "-" in grey.
void showLink(QLabel *label, const QString *name)
{
    // font() hands back a copy, so the underline takes effect only through setFont.
    QFont font = label->font();
    font.setUnderline(name != nullptr);
    label->setFont(font);
    if (name) {
        label->setText(*name);
        label->setStyleSheet(QStringLiteral("color: blue;"));
        label->setCursor(Qt::PointingHandCursor);
    } else {
        label->setText(QStringLiteral("-"));
        label->setStyleSheet(QStringLiteral("color: grey;"));
        label->unsetCursor();
    }
}

// The button is made without a parent; the grid it is added to gives it one and with it an owner.
// NoFocus keeps the keyboard focus in the field being edited when the button is clicked.
QToolButton *newButton(const char *name, const QString &caption)
{
    auto *button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The label starts with the text of the unlinked state; colour, underline and cursor come with the
// first showLink.
QLabel *newLinkLabel(const char *name)
{
    auto *label = new QLabel(QStringLiteral("-"));
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

// Expects the tab grids and the area and count fields to exist already, since it looks them up.
// Within the function the calculator buttons must be made before the loop over the openers, which
// finds them by object name. A second call would add a second set of rows, buttons and menus.
void TFrameZones41ConstructionElements::buildLinkControls()
{
    // "Aufbau:" rows of the opaque tab, the window tab and the glazed-buffer tab.
    const struct
    {
        const char *tab, *button, *label, *menu;
        // The method that supplies the menu entries of the row, called on this page each time the
        // menu opens.
        KXPopupMenu (TFrameZones41ConstructionElements::*entries)();
    } rows[] = {
        {"AdvOfficePage_OpakAllgemein", "SpeedButton1", "LabelConstructionLink_1", "AdvPopupMenu_ProjectConstructions",
         &TFrameZones41ConstructionElements::ProjectConstructionsMenu},
        {"AdvOfficePage_TransAllgemein", "SpeedButton_BPTransparentConstruction", "Label_BPTransparentConstruction",
         "AdvPopupMenu_ProjectTransparentConstruction", &TFrameZones41ConstructionElements::ProjectTransparentConstructionMenu},
        {"AdvOfficePage_Wintergarten", "SpeedButton_GlazedBufferConstruction", "Label_GlazedBufferConstruction",
         "AdvPopupMenu_GlazedBuffer", &TFrameZones41ConstructionElements::GlazedBufferMenu},
    };
    for (const auto &row : rows) {
        QGridLayout *grid = oTabGrid(row.tab);
        // rowCount is read once, before anything is added. With 6 rows in the grid, the caption
        // goes to row 6 and button and label to row 7. On the two tabs without a caption, row 6
        // gets no widget.
        const int at = grid->rowCount();
        if (qstrcmp(row.tab, "AdvOfficePage_Wintergarten") == 0) {
            auto *caption = new QLabel(QStringLiteral("Verglasung Wintergarten"));
            caption->setObjectName(QStringLiteral("Label_GlazedBufferCaption"));
            grid->addWidget(caption, at, 0, 1, 3);
        }
        QToolButton *button = newButton(row.button, QStringLiteral("Aufbau:"));
        QLabel *label = newLinkLabel(row.label);
        // QLabel has no clicked signal, so the page watches the label's mouse events in
        // eventFilter, which tells the labels apart by object name.
        label->installEventFilter(this);
        // The page is the parent because QToolButton::setMenu does not take ownership of the menu.
        auto *menu = new QMenu(this);
        menu->setObjectName(QLatin1String(row.menu));
        // The lambda keeps its own copy of the method pointer: the rows table is a local and is
        // gone by the time a menu is opened.
        const auto entries = row.entries;
        // Built afresh at each opening: the collections and the element's links change in between.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, entries] { pFillMenu(menu, (this->*entries)()); });
        button->setMenu(menu);
        // Pressing the button opens the menu at once; the button has no click action of its own.
        button->setPopupMode(QToolButton::InstantPopup);
        grid->addWidget(button, at + 1, 0);
        // The label spans columns 1 and 2, which leaves column 3 to the calculator buttons.
        grid->addWidget(label, at + 1, 1, 1, 2);
    }
    // The twin of the construction label is not used.
    QLabel *twin = newLinkLabel("LabelConstructionLink");
    // It still exists under its object name and has the tab as its parent. The explicit hide keeps
    // it hidden when the tab itself is shown.
    oTabGrid("AdvOfficePage_OpakAllgemein")->addWidget(twin, 0, 3);
    twin->hide();

    // One menu serves all five openers, so the action cannot tell by itself where it was called.
    // The opener is stored in m_shapeOpener just before the menu pops up.
    m_shapeMenu = new QMenu(this);
    m_shapeMenu->setObjectName(QStringLiteral("AdvPopupMenu_ShapeCalculate"));
    QAction *take = m_shapeMenu->addAction(QStringLiteral("Flache vom Kalkulator übernehmen"));
    take->setObjectName(QStringLiteral("mnItemShapeCalculate"));
    // m_shapeOpener is read when the action is triggered, not when it is connected, so it is the
    // widget of the latest right click.
    connect(take, &QAction::triggered, this, [this] { pTakeAreaFromCalculator(m_shapeOpener); });

    // Puts a "..." button in column 3 of the row in which the given field sits. The row is asked
    // from the layout instead of being fixed here, so the button follows the field if rows are
    // added above it; the field has to be an item of that same grid.
    const auto addCalculatorButton = [this](const char *tab, const char *name, const PageBinding &field,
                                            void (TFrameZones41ConstructionElements::*click)()) {
        QGridLayout *grid = oTabGrid(tab);
        QWidget *beside = oControlOf<QWidget>(this, field);
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(beside), &row, &column, &rows, &columns);
        QToolButton *button = newButton(name, QStringLiteral("..."));
        grid->addWidget(button, row, 3);
        connect(button, &QToolButton::clicked, this, click);
    };
    addCalculatorButton("AdvOfficePage_OpakAllgemein", "SpeedButton_AreaCalculator", kOpaqueArea,
                        &TFrameZones41ConstructionElements::SpeedButton_AreaCalculatorClick);
    addCalculatorButton("AdvOfficePage_TransAllgemein", "SpeedButton_AreaCalculatorWindow", kWindowArea,
                        &TFrameZones41ConstructionElements::SpeedButton_AreaCalculatorWindowClick);
    // Each opener tells the menu the tab it sits on.
    QList<const char *> openers(std::begin(kOpaqueShapeOpeners), std::end(kOpaqueShapeOpeners));
    openers.append(QList<const char *>(std::begin(kWindowShapeOpeners), std::end(kWindowShapeOpeners)));
    for (const char *name : std::as_const(openers)) {
            QWidget *opener = control<QWidget>(name);
            // With this policy a right click emits customContextMenuRequested, and a line edit no
            // longer shows its standard edit menu.
            opener->setContextMenuPolicy(Qt::CustomContextMenu);
            // Each connection captures its own opener. The position arrives in the opener's
            // coordinates, while popup expects global ones.
            connect(opener, &QWidget::customContextMenuRequested, this, [this, opener](const QPoint &at) {
                m_shapeOpener = opener;
                m_shapeMenu->popup(opener->mapToGlobal(at));
            });
        }
}

// Turns the release of the left button on one of the three link labels into a click. The event is
// not swallowed: it goes on to the base class, whose answer is returned. The labels react without
// a link too; what then happens is up to the click method.
bool TFrameZones41ConstructionElements::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const QString name = watched->objectName();
        if (name == QLatin1String("LabelConstructionLink_1"))
            LabelConstructionLink_1Click();
        else if (name == QLatin1String("Label_BPTransparentConstruction"))
            Label_BPTransparentConstructionClick();
        else if (name == QLatin1String("Label_GlazedBufferConstruction"))
            Label_GlazedBufferConstructionClick();
    }
    return TFrameQDParent::eventFilter(watched, event);
}

// ---- showing the links ----------------------------------------------------------------------------------

TQDConstructionElement *TFrameZones41ConstructionElements::oLinkElement() const
{
    return oSelectedElement();
}

// Brings the link labels and the values that depend on a link into line with the selected element.
// It runs after every label click that reached an editor and after every menu entry with a
// handler. Only the controls of the matching kind are touched, opaque or window; with nothing
// selected they stay as they are.
void TFrameZones41ConstructionElements::pShowLinks()
{
    TQDConstructionElement *element = oLinkElement();
    if (!element)
        return;
    // Raised for the rest of the method, as the fields below are filled by code and not by the
    // user. The rollback puts the former value back on leaving, so a caller that had already
    // raised the flag keeps it raised.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    if (element == m_opaque) {
        TKXBPConstruction *construction = element->oGetConstruction();
        // The name is held in a local because showLink takes a pointer to it. The null pointer,
        // not an empty name, is what stands for "no link".
        const QString name = construction ? construction->GetaName() : QString();
        showLink(control<QLabel>("LabelConstructionLink_1"), construction ? &name : nullptr);
        auto *uValue = oControlOf<QLineEdit>(this, kOpaqueU);
        // A linked construction determines the U-value, so the field can be typed in only while
        // there is no link.
        uValue->setReadOnly(construction != nullptr);
        // The order matters: reload first shows the element's own value, then a linked
        // construction's U-value is written over it. The other way round the reload would replace
        // the construction's value. After unlinking, the reload alone brings the element's value
        // back.
        m_binder->reload(uValue);
        if (construction)
            uValue->setText(NameValueCodec::strFormatFixed(construction->GetnUValue().raw(), kOpaqueU.decimals));
    }
    if (element == m_window) {
        TKXBPTransparentConstruction *construction = element->oGetTransparentConstruction();
        const QString name = construction ? construction->GetaName() : QString();
        showLink(control<QLabel>("Label_BPTransparentConstruction"), construction ? &name : nullptr);
        auto *glazing = oControlOf<QComboBox>(this, kGlazing);
        // Emptied in every case, so that without a construction the box has no entries left from
        // the element shown before.
        glazing->clear();
        const auto show = [this](const PageBinding &field, const TKXCurrency &value) {
            oControlOf<QLineEdit>(this, field)->setText(NameValueCodec::strFormatFixed(value.raw(), field.decimals));
        };
        if (construction) {
            // The glazing is the construction's: the element keeps no enumeration of its own for it. With the
            // values entered the glazing's own (its text names its g) are not the window's: the box says so.
            if (construction->bGValuesEntered()) {
                glazing->addItem(QStringLiteral("eigene Werte"));
                glazing->setCurrentIndex(0);
            } else {
                // The entries come from the first of the construction's enumerations. They must be
                // in the box before the next line, as findData searches the existing items; a
                // glazing not among them gives -1, which leaves nothing selected.
                PageHelpers::pFillComboFromEnum(glazing, qobject_cast<const TKXEnumObject *>(construction->enumerations().value(0)));
                glazing->setCurrentIndex(glazing->findData(int(construction->GeteGlazing())));
            }
            show(kGTotal, construction->GetnG_tot());
            show(kGPerpendicular, construction->GetnG_Perpendicular());
            show(kWindowU, construction->GetnUValue());
        } else {
            // Without a construction the three fields show the default value, each with its own
            // number of decimals, so no figures of a former link remain.
            for (const PageBinding &field : {kGTotal, kGPerpendicular, kWindowU})
                show(field, TKXCurrency());
        }
        // This link is independent of the transparent construction above: a window can have
        // either, both or neither.
        TKXBPTransparentConstruction *glazedBuffer = element->oGetGlazedBufferConstruction();
        const QString bufferName = glazedBuffer ? glazedBuffer->GetaName() : QString();
        showLink(control<QLabel>("Label_GlazedBufferConstruction"), glazedBuffer ? &bufferName : nullptr);
    }
    // A construction linked or unlinked brings its own U-value: the element's line shows it at once.
    pRepaintSelected();
}

// Only an existing link can be edited here; a click on "-" does nothing. The links are shown again
// afterwards because the editor may have changed the name or the U-value.
void TFrameZones41ConstructionElements::LabelConstructionLink_1Click()
{
    TQDConstructionElement *element = oLinkElement();
    if (!element || !element->oGetConstruction())
        return;
    element->pEditConstruction();
    pShowLinks();
}

// Unlike the opaque label, this one also works without a link: a click on "-" goes to the editor
// as well.
void TFrameZones41ConstructionElements::Label_BPTransparentConstructionClick()
{
    if (TQDConstructionElement *element = oLinkElement()) {
        element->pEditTransparentConstruction();
        pShowLinks();
    }
}

void TFrameZones41ConstructionElements::Label_GlazedBufferConstructionClick()
{
    if (TQDConstructionElement *element = oLinkElement()) {
        element->pEditGlazedBufferConstruction();
        pShowLinks();
    }
}

// ---- the menus ------------------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::pFillMenu(QMenu *menu, const KXPopupMenu &entries)
{
    // clear also deletes the actions the menu created at its last opening, and their connections
    // go with them, so handlers do not pile up.
    menu->clear();
    for (const KXPopupMenuItem &entry : entries.items()) {
        if (entry.bIsSeparator()) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(entry.caption);
        action->setObjectName(entry.name);
        action->setToolTip(entry.hint);
        action->setData(entry.tag);
        // An entry without a handler still appears, but choosing it does nothing. The handler is
        // copied into the lambda because the entries are a temporary that is gone once the menu is
        // filled. pShowLinks comes after the handler so that it shows the new link.
        if (entry.handler)
            connect(action, &QAction::triggered, this, [this, handler = entry.handler] {
                handler();
                pShowLinks();
            });
    }
}

// Builds the entries for the opaque element: choose, then delete and copy only if a construction
// is linked, then a separator and the project's constructions. Without a selected element the menu
// is empty.
KXPopupMenu TFrameZones41ConstructionElements::ProjectConstructionsMenu()
{
    KXPopupMenu menu;
    // The handlers run later, when an entry is chosen. The QPointer becomes null if the element is
    // deleted before that, which is why each handler tests it again.
    QPointer<TQDConstructionElement> element = oLinkElement();
    if (!element)
        return menu;
    menu.append({QStringLiteral("mnItemChooseConstruction"), QStringLiteral("Neuen Aufbau wählen"), QString(), 1,
                 [element] { if (element) element->pChooseConstruction(); }});
    if (element->oGetConstruction()) {
        menu.append({QStringLiteral("mnItemDeleteConstruction"), QStringLiteral("Zugewiesenen Aufbau löschen"), QString(), 2,
                     [this, element] {
                         if (!element)
                             return;
                         element->pClearConstruction();
                         pSetModified(true);
                     }});
        menu.append({QStringLiteral("mnItemCopyConstruction"), QStringLiteral("Aufbau nur für dieses Bauteil ändern (Kopie)"),
                     QString(), 3, [element] { if (element) element->pCopyConstruction(); }});
    }
    menu.append({QStringLiteral("mnItemSeparatorConstruction"), QStringLiteral("-"), QString(), 0, nullptr});
    // Here the collection is reached through the element's own building. Without a building or a
    // collection the menu ends after the separator.
    TQDBuildingContainer *building = element->oGetBuildingContainer();
    TQDObject *collection = building ? building->oGetConstructionsDB() : nullptr;
    for (TKXDBObject *child : collection ? collection->children() : QList<TKXDBObject *>()) {
        // Compares the exact class: objects of derived classes are left out too, which a
        // qobject_cast would let through. The static_cast below relies on this test.
        if (child->metaObject() != &TKXBPConstruction::staticMetaObject)
            continue;
        auto *construction = static_cast<TKXBPConstruction *>(child);
        // The handler keeps the GUID and not the pointer, so it does not depend on the
        // construction object still existing when the entry is chosen. The GUID also serves as the
        // entry's hint. A construction with ID 12 gets the entry name "mnItemConstruction12".
        const QString guid = construction->GetaGUID();
        menu.append({QStringLiteral("mnItemConstruction") + QString::number(construction->GetiID()), construction->GetaName(),
                     guid, 0, [element, guid] { if (element) element->pSelectProjectConstruction(guid); }});
    }
    return menu;
}

// Shared by the window's own construction and the glazed buffer. Both offer the same list of
// constructions; glazedBuffer decides which of the element's two links is tested, set, cleared or
// edited.
KXPopupMenu TFrameZones41ConstructionElements::transparentMenu(bool glazedBuffer)
{
    KXPopupMenu menu;
    QPointer<TQDConstructionElement> element = oLinkElement();
    if (!element)
        return menu;
    // The one place that chooses between the two links. A null GUID is passed to remove the link.
    // The lambda is copied into the handlers below and carries its guarded element pointer with
    // it.
    const auto link = [element, glazedBuffer](const QString &guid) {
        if (!element)
            return;
        if (glazedBuffer)
            element->pSelectGlazedBufferConstruction(guid);
        else
            element->pSelectTransparentConstruction(guid);
    };
    menu.append({QStringLiteral("mnItemNewTransparentConstruction"), QStringLiteral("Neue transparente Konstruktion wählen"),
                 QString(), 1, [element, glazedBuffer, link] {
                     // Without a link the editor makes a new construction and links it.
                     link(QString());
                     if (element && glazedBuffer)
                         element->pEditGlazedBufferConstruction();
                     else if (element)
                         element->pEditTransparentConstruction();
                 }});
    const bool linked = glazedBuffer ? element->oGetGlazedBufferConstruction() != nullptr
                                     : element->oGetTransparentConstruction() != nullptr;
    if (linked)
        menu.append({QStringLiteral("mnItemDeleteTransparentConstruction"),
                     QStringLiteral("Zugewiesene transparente Konstruktion löschen"), QString(), 2, [link] { link(QString()); }});
    menu.append({QStringLiteral("mnItemSeparatorTransparent"), QStringLiteral("-"), QString(), 0, nullptr});
    // The project's transparent constructions are those of the building the tree was last filled from.
    TQDObject *collection = m_building ? m_building->oGetTransparentConstructionsDB() : nullptr;
    // Same exact class test as in ProjectConstructionsMenu, and again only the GUID is kept for
    // the handler.
    for (TKXDBObject *child : collection ? collection->children() : QList<TKXDBObject *>()) {
        if (child->metaObject() != &TKXBPTransparentConstruction::staticMetaObject)
            continue;
        auto *construction = static_cast<TKXBPTransparentConstruction *>(child);
        const QString guid = construction->GetaGUID();
        menu.append({QStringLiteral("mnItemTransparentConstruction") + QString::number(construction->GetiID()),
                     construction->GetaName(), guid, 0, [link, guid] { link(guid); }});
    }
    return menu;
}

KXPopupMenu TFrameZones41ConstructionElements::ProjectTransparentConstructionMenu()
{
    return transparentMenu(false);
}

KXPopupMenu TFrameZones41ConstructionElements::GlazedBufferMenu()
{
    return transparentMenu(true);
}

// ---- the area calculator --------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::SpeedButton_AreaCalculatorClick()
{
    // The calculator is opened only if the opaque element is also the selected one, since the
    // field and the repainted line belong to the selection.
    TQDConstructionElement *element = m_opaque;
    if (!element || element != oSelectedElement())
        return;
    element->pShowAreaCalculator();
    auto *field = oControlOf<QLineEdit>(this, kOpaqueArea);
    // The element's area, as it stands once the calculator call returns, is compared with the
    // number in the field. If they agree, nothing is reloaded or repainted.
    if (element->GetnArea() != nShownNumber(kOpaqueArea)) {
        {
            const QScopedValueRollback quiet(bSuppressEvents, true);
            m_binder->reload(field);
        }
        pRepaintSelected();
    }
}

void TFrameZones41ConstructionElements::SpeedButton_AreaCalculatorWindowClick()
{
    // Same steps as for the opaque element, but a changed area is handed to pTakeWindowArea
    // instead of just being reloaded into its field.
    TQDConstructionElement *window = m_window;
    if (!window || window != oSelectedElement())
        return;
    window->pShowAreaCalculator();
    if (window->GetnArea() != nShownNumber(kWindowArea))
        pTakeWindowArea(window->GetnArea());
}

// Takes the calculator's total as the area without opening the calculator. Nothing happens without
// a selected element, without an opener, or if the element has no calculator rows, so an existing
// area is not replaced by the total of an empty calculation.
void TFrameZones41ConstructionElements::pTakeAreaFromCalculator(QWidget *opener)
{
    TQDConstructionElement *element = oSelectedElement();
    if (!element || !opener || !element->bHasAreaCalculatorRows())
        return;
    const TKXCurrency total = element->nGetCalculatorArea();
    const QString name = opener->objectName();
    // The opener's name tells the tab, and the selected element must be the one shown on that tab.
    // If the two do not match, both loops run through and nothing is changed.
    for (const char *candidate : kOpaqueShapeOpeners)
        if (name == QLatin1String(candidate) && element == m_opaque) {
            element->SetnArea(total);
            {
                const QScopedValueRollback quiet(bSuppressEvents, true);
                m_binder->reload(oControlOf<QWidget>(this, kOpaqueArea));
            }
            pRepaintSelected();
            return;
        }
    for (const char *candidate : kWindowShapeOpeners)
        if (name == QLatin1String(candidate) && element == m_window) {
            element->SetnArea(total);
            // Zero or less counts as not given, and 2.1 is set in its place; a positive value is
            // kept.
            if (element->GetnOrigin_fh() <= TKXCurrency()) {
                // The lintel given, the height follows from it.
                element->SetnOrigin_fh(TKXCurrency(2.1));
                pShowWindowHeight();
                AdvEdit_nWindowHeightExit();
            }
            // The sill is treated alike: zero or less is replaced by 0.8, a positive value stays.
            if (element->GetnOrigin_y() <= TKXCurrency())
                pCommitNumber(kSill, TKXCurrency(0.8));
            // Computed only after both defaults are in place. With both missing the height is 2.1
            // - 0.8 = 1.3, so a total of 2.6 gives a width of 2.0. If lintel and sill are equal
            // the height is zero; the width is then left alone, which avoids a division by zero,
            // while the new area remains set.
            const TKXCurrency height = element->GetnOrigin_fh() - element->GetnOrigin_y();
            if (height != TKXCurrency())
                pCommitNumber(kWindowWidth, total / height.toDouble());
            return;
        }
}
