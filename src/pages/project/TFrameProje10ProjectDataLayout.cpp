// The controls of the project data page, tab by tab, and the colours of its picture cards.

#include "TBAProje10ProjectData.h"

#include "PageCommands.h"
#include "PageHelpers.h"
#include "TFrameProje10ProjectDataRows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>
#include <span>

namespace {

// Names the object and returns the same pointer with its concrete type, so that creating, naming
// and assigning fit in one expression. It serves actions as well as widgets.
template <class T> T *named(T *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

using namespace ProjectDataRows;

// The row has to be one for which oNewControl makes a QDateEdit, because the result of the cast is
// used at once. The fifth of March 2024 is shown as 05.03.2024.
QDateEdit *newDate(const PageBinding &row)
{
    auto *date = qobject_cast<QDateEdit *>(PageHelpers::oNewControl(row));
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return date;
}

// The grid comes back through the reference and replaces the caller's pointer. The builders reuse
// one variable for group after group, so lines added after this call go into the newest group. The
// group gets its parent when the caller adds it to the tab's layout.
QGroupBox *newGroup(const QString &caption, QGridLayout *&grid)
{
    auto *group = new QGroupBox(caption);
    grid = new QGridLayout(group);
    return group;
}

// One line of a group: the caption of the first row, shown by a label named by the key under which the language
// holds its translation (no caption without a key: a further line under the one before), and the controls of
// one or more rows beside each other. The control made from a row carries its caption as its accessible name.
void addLine(QGridLayout *grid, const QString &languageKey, QList<QWidget *> controls)
{
    // An empty QGridLayout already counts one row, so the first line lands in row 1 and the
    // following ones in 2, 3 and so on. In the group "Objektdaten" the three object names thus
    // take rows 1 to 3, with column 0 left empty beside the second and third so that the controls
    // stay aligned.
    const int at = grid->rowCount();
    if (!languageKey.isEmpty())
        grid->addWidget(named(new QLabel(controls.first()->accessibleName()), languageKey), at, 0);
    auto *line = new QHBoxLayout;
    for (QWidget *control : controls)
        line->addWidget(control);
    grid->addLayout(line, at, 1);
}

// Makes the controls in the order of the rows, left to right, and passes them to the overload
// above. Callers that have to adjust a control first, as newDate does, make it themselves and use
// that overload directly.
void addLine(QGridLayout *grid, const QString &languageKey, std::initializer_list<PageBinding> rows)
{
    QList<QWidget *> controls;
    for (const PageBinding &row : rows)
        controls << PageHelpers::oNewControl(row);
    addLine(grid, languageKey, controls);
}

// The row of the contact's table that shows the property.
const PageBinding &rowShowing(std::span<const PageBinding> table, const char *property)
{
    // The names are compared by content, not by pointer. The reference returned points into the
    // table, so the table has to outlive its use.
    for (const PageBinding &row : table)
        if (std::strcmp(row.property, property) == 0)
            return row;
    // A property missing from the table is undefined behaviour here, not an error that is
    // reported. A name asked for has to stand in the table of that role: "aName3" is requested for
    // owner and architect, "ExhibitorNumber" for the processor.
    Q_UNREACHABLE();
}

QToolButton *newButton(const QString &name, const QString &caption)
{
    auto *button = named(new QToolButton, name);
    button->setText(caption);
    // A click leaves the focus where it was, so an edit in use is not left merely because one of
    // these buttons is pressed.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// The tabs share one post action and one popup menu; just the names differ. The bar's own name is
// derived from the post button's, for example "AdvToolBar_AdvToolBarButton_Post2" on the
// architect's tab.
QWidget *TFrameProje10ProjectData::toolBar(QWidget *tab, const QString &postName, const QString &menuName)
{
    return PageCommands::oNewToolBar(tab, QStringLiteral("AdvToolBar_") + postName, {{postName, m_post}}, menuName, m_popup,
                                     PageCommands::MenuOpens::AtPointer);
}

void TFrameProje10ProjectData::buildGeneralTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(toolBar(tab, QStringLiteral("AdvToolBarButton_Post"), QStringLiteral("AdvToolBarButton_popUp")));

    QGridLayout *grid = nullptr;
    QGroupBox *general = newGroup(QStringLiteral("Allgemein"), grid);
    general->setObjectName(QStringLiteral("AdvGroupBox_General"));
    addLine(grid, QStringLiteral("Label_ProjectName"), {kProjectName});
    // The dates are passed as finished controls because newDate sets their calendar popup and
    // format after making them.
    addLine(grid, QStringLiteral("Label_Created"), {newDate(kCreated)});
    addLine(grid, QStringLiteral("Label_Changed"), {newDate(kChanged)});
    layout->addWidget(general);

    QGroupBox *object = newGroup(QStringLiteral("Objektdaten"), grid);
    object->setObjectName(QStringLiteral("AdvGroupBox_Object"));
    addLine(grid, QStringLiteral("Label_ObjectName"), {kObjectName1});
    addLine(grid, {}, {kObjectName2});
    addLine(grid, {}, {kObjectName3});
    addLine(grid, QStringLiteral("Label_ObjectDistrict"), {kObjectDistrict});
    addLine(grid, QStringLiteral("Label_ObjectFieldPart"), {kObjectFieldPart});
    addLine(grid, QStringLiteral("Label_ObjectStreet"), {kObjectStreet});
    addLine(grid, QStringLiteral("Label_ObjectCity"), {kObjectPostCode, kObjectCity});
    addLine(grid, QStringLiteral("Label_ObjectPart"), {kObjectPart});
    layout->addWidget(object);

    QGroupBox *remark = newGroup(QStringLiteral("Bemerkung"), grid);
    remark->setObjectName(QStringLiteral("AdvGroupBox_Remark"));
    // The remark needs no label, as the group's title already names it, so the control goes
    // straight into the grid without addLine.
    grid->addWidget(PageHelpers::oNewControl(kObjectDescription), 0, 0);
    layout->addWidget(remark);
    // The stretch takes the spare height, which keeps the groups together at the top of the tab.
    layout->addStretch();
}

// The role has to be exactly "Owner", "Architect" or "Processor". It selects the tab number, the
// caption and the binding table, and it becomes part of the object names, so changing its spelling
// also changes the names under which controls and labels can be found.
void TFrameProje10ProjectData::buildContactTab(QWidget *tab, const QString &role)
{
    // The tabs share one layout; each control's name carries its contact ("AdvEdit_ArchitectStreet").
    const auto name = [&role](const char *prefix, const char *suffix) {
        // With the role "Architect", name("Label_", "Street") gives "Label_ArchitectStreet".
        return QLatin1String(prefix) + role + QLatin1String(suffix);
    };
    const bool processor = role == QLatin1String("Processor");
    // The number tells the shared bar's buttons apart by name: the owner's tab gets
    // "AdvToolBarButton_Post1" and "AdvToolBarButton_popUp1", while the general tab uses the names
    // without a number.
    const int tabNumber = role == QLatin1String("Owner") ? 1 : role == QLatin1String("Architect") ? 2 : 3;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(toolBar(tab, QStringLiteral("AdvToolBarButton_Post%1").arg(tabNumber),
                              QStringLiteral("AdvToolBarButton_popUp%1").arg(tabNumber)));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(newButton(name("SpeedButton_Address", ""), QStringLiteral("Adressen")));
    if (processor) {
        QToolButton *save = newButton(QStringLiteral("JvSpeedButton_SaveProcessor"), QStringLiteral("Bearbeiter speichern"));
        save->setToolTip(QStringLiteral("Die Eintragungen des Bearbeiters für weitere Projekte merken"));
        QToolButton *load = newButton(QStringLiteral("JvSpeedButton_LoadProcessor"), QStringLiteral("Bearbeiter laden"));
        load->setToolTip(QStringLiteral("Die gemerkten Eintragungen des Bearbeiters übernehmen"));
        m_remember = named(new QCheckBox(QStringLiteral("Eintragungen merken")), QStringLiteral("CheckBox_Remember"));
        // The box is hidden explicitly, so it does not appear along with the tab; it needs its own
        // call to become visible. The member is set on the processor's tab alone.
        m_remember->setVisible(false);
        buttons->addWidget(save);
        buttons->addWidget(load);
        buttons->addWidget(m_remember);
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    QGridLayout *grid = nullptr;
    const QString caption = role == QLatin1String("Owner")       ? QStringLiteral("Bauherr / Eigentürmer")
                            : role == QLatin1String("Architect") ? QStringLiteral("Architekt")
                                                                 : QStringLiteral("Bearbeiter");
    QGroupBox *names = newGroup(caption, grid);
    names->setObjectName(name("AdvGroupBox_", "Name"));
    using Table = std::span<const PageBinding>;
    // The arrays are wrapped in spans because the branches of the choice need one common type,
    // whatever the length of each array.
    const Table table = role == QLatin1String("Owner")       ? Table(kOwnerBindings)
                        : role == QLatin1String("Architect") ? Table(kArchitectBindings)
                                                             : Table(kProcessorBindings);
    // Rows are looked up by property, so the same layout code serves the three contacts although
    // each table names its own controls.
    const auto row = [table](const char *property) { return rowShowing(table, property); };
    // The processor has two name lines, each with its own label, and the exhibitor number. The
    // other roles show three name lines under a single label, which is why the second and third
    // pass an empty key.
    if (processor) {
        addLine(grid, QStringLiteral("Label_ProcessorName1"), {row("aName1")});
        addLine(grid, QStringLiteral("Label_ProcessorName2"), {row("aName2")});
        addLine(grid, QStringLiteral("Label_ProcessorDena"), {row("ExhibitorNumber")});
    } else {
        addLine(grid, name("Label_", "Name"), {row("aName1")});
        addLine(grid, {}, {row("aName2")});
        addLine(grid, {}, {row("aName3")});
    }
    layout->addWidget(names);

    if (processor) {
        QGroupBox *qualification = newGroup(QStringLiteral("Qualifikation"), grid);
        qualification->setObjectName(QStringLiteral("AdvGroupBox_ProcessorQualification"));
        // As with the dates, the row has to yield a combo box, since the cast's result is used
        // without a test.
        auto *combo = qobject_cast<QComboBox *>(PageHelpers::oNewControl(kProcessorQualification));
        // The items as the enumeration offers them; these stand until the page is prepared.
        combo->addItems({QStringLiteral("Bauvorlagenberechtigter"), QStringLiteral("Vor-Ort-Berater oder Energieberater VBZ"),
                         QStringLiteral("ausstellungsberechtigt nach § 13 EnEV"),
                         QStringLiteral("geprüfter Gebäudeenergieberater im Handwerk")});
        grid->addWidget(combo, 0, 0);
        layout->addWidget(qualification);
    }

    QGroupBox *address = newGroup(QStringLiteral("Anschrift"), grid);
    address->setObjectName(name("AdvGroupBox_", "Address"));
    addLine(grid, name("Label_", "Street"), {row("aStreet")});
    addLine(grid, name("Label_", "City"), {row("aPostCode"), row("aCity")});
    layout->addWidget(address);

    QGroupBox *phone = newGroup(QStringLiteral("Tel / Fax"), grid);
    phone->setObjectName(name("AdvGroupBox_", "Phone"));
    addLine(grid, name("Label_", "TelOffice"), {row("aTelOffice")});
    addLine(grid, name("Label_", "TelPrivate"), {row("aTelPrivate")});
    addLine(grid, name("Label_", "Mobile"), {row("aMobile")});
    addLine(grid, name("Label_", "FaxOffice"), {row("aFaxOffice")});
    addLine(grid, name("Label_", "FaxPrivate"), {row("aFaxPrivate")});
    layout->addWidget(phone);

    QGroupBox *internet = newGroup(QStringLiteral("Internet"), grid);
    internet->setObjectName(name("AdvGroupBox_", "Internet"));
    addLine(grid, name("Label_", "Email"), {row("aEmail")});
    addLine(grid, name("Label_", "Web"), {row("aWeb")});
    layout->addWidget(internet);

    QGroupBox *information = newGroup(QStringLiteral("Information"), grid);
    information->setObjectName(name("AdvGroupBox_", "Information"));
    grid->addWidget(PageHelpers::oNewControl(row("aDescription")), 0, 0);
    layout->addWidget(information);
    layout->addStretch();
}

// This tab has its own bar and menu instead of the shared ones. Loading and deleting can each be
// started from a button or a menu item, and both ways lead to the same slot.
void TFrameProje10ProjectData::buildPicturesTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    auto *bar = named(new QToolBar(tab), QStringLiteral("AdvToolBar_Pictures"));
    m_openPicture = newButton(QStringLiteral("SpeedButtonOpenImage"), QStringLiteral("Bild laden"));
    m_deletePicture = newButton(QStringLiteral("SpeedButtonDeleteImage"), QStringLiteral("Bild löschen"));
    QToolButton *menuButton = newButton(QStringLiteral("AdvToolBarButton_PopUpPicture"), QStringLiteral("Menü"));
    bar->addWidget(m_openPicture);
    bar->addWidget(m_deletePicture);
    bar->addWidget(menuButton);
    layout->addWidget(bar);

    m_pictureMenu = named(new QMenu(this), QStringLiteral("AdvPopupMenuBilder"));
    QAction *load = named(m_pictureMenu->addAction(QStringLiteral("Bild laden")), QStringLiteral("mnItemBildLaden_"));
    QAction *remove = named(m_pictureMenu->addAction(QStringLiteral("Bild löschen")), QStringLiteral("mnItemBildLoeschen_"));
    connect(m_openPicture, &QToolButton::clicked, this, &TFrameProje10ProjectData::pLoadPicture);
    // The menu item loads a further picture also while the button is closed.
    connect(load, &QAction::triggered, this, &TFrameProje10ProjectData::pLoadPicture);
    connect(m_deletePicture, &QToolButton::clicked, this, &TFrameProje10ProjectData::pDeletePicture);
    connect(remove, &QAction::triggered, this, &TFrameProje10ProjectData::pDeletePicture);
    // The menu's corner is asked for ten pixels below the pointer, and popup() returns at once
    // without waiting for a choice.
    connect(menuButton, &QToolButton::clicked, this, [this] { m_pictureMenu->popup(QCursor::pos() + QPoint(0, 10)); });

    auto *row = new QHBoxLayout;
    auto *overview = new QVBoxLayout;
    overview->addWidget(named(new QLabel(QStringLiteral("Übersicht")), QStringLiteral("Label_Overview")));
    m_cards = named(new QListWidget, QStringLiteral("AdvCardListImages"));
    m_cards->setViewMode(QListView::IconMode);
    m_cards->setIconSize(QSize(160, 120));
    m_cards->setResizeMode(QListView::Adjust);
    // Icon mode lets the user drag items about by default; static movement keeps the cards in
    // their places, while the resize mode above arranges them anew when the list changes its
    // width.
    m_cards->setMovement(QListView::Static);
    m_cards->setSelectionMode(QAbstractItemView::SingleSelection);
    overview->addWidget(m_cards);
    // The stretch factors 1 here and 2 for the picture share the width roughly one to two: of 900
    // pixels the cards get about 300 and the picture about 600.
    row->addLayout(overview, 1);
    auto *shown = new QVBoxLayout;
    shown->addWidget(named(new QLabel(QStringLiteral("Objektbild")), QStringLiteral("Label_Picture")));
    m_picture = named(new QLabel, QStringLiteral("ImageObjektbild"));
    // The image is scaled to the label, and the ignored size policy keeps the image's own size out
    // of the layout. Without it a photo 4000 pixels wide would push the page apart; as it is, the
    // label takes the room it is given, down to 200 by 150.
    m_picture->setScaledContents(true);
    m_picture->setMinimumSize(200, 150);
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    shown->addWidget(m_picture, 1);
    row->addLayout(shown, 2);
    layout->addLayout(row, 1);

    // The selected card's picture is the one shown, however it was selected.
    connect(m_cards, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *current) { pShowCardPicture(current); });
    // Clicking the card that is already current does not change the current item, so this
    // connection shows its picture again. A click on another card runs pShowCardPicture through
    // both connections, so it has to bear repetition. The connection above can also pass null,
    // when the list loses its current card.
    connect(m_cards, &QListWidget::itemClicked, this, [this](QListWidgetItem *card) { pShowCardPicture(card); });
}

// Has to run after buildPicturesTab, which creates m_cards and gives it the object name that the
// style rules select by; renaming the list means changing the rules too. The rule for the selected
// card stands after the one for hovering, so a selected card keeps its colour under the pointer.
void TFrameProje10ProjectData::pAfterCreate()
{
    oGetPager()->setCurrentIndex(0);
    // Cards: light border, a pale body, warm gradients for the hovered and the selected card, all vertical.
    m_cards->setStyleSheet(QStringLiteral(
        "QListWidget#AdvCardListImages::item { border: 1px solid #E0E0FF;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #F9F8F0); }"
        "QListWidget#AdvCardListImages::item:hover {"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #EBF1FE, stop:1 #B9CFFC); }"
        "QListWidget#AdvCardListImages::item:selected {"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F7DA7C, stop:1 #E87F08); }"));
}
