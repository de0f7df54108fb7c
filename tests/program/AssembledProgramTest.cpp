// The assembled program as a user meets it: the program's own start-up objects and class list, the real
// main window at a real size, every page reached through the real navigation tree, the edits saved through
// the ribbon and found again after reopening.
#include "../app/InstalledProgram.h"
#include "ProgramClasses.h"
#include "TFrameWelcome.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace {

// Every warning and error the program logs while a test runs.
QStringList &loggedProblems()
{
    static QStringList problems;
    return problems;
}

void recordProblems(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    fprintf(stderr, "%s\n", qPrintable(message));
    // The offscreen platform cannot raise a popup menu or let it grab the keyboard: notes of the test's
    // display, not of the program.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        loggedProblems().append(message);
}

// The page captions of the built language database: per control name, the German and the English text of
// every page section that names that control and translates it.
struct GuiCaptions
{
    QMultiHash<QString, std::pair<QString, QString>> byControl;

    static GuiCaptions read()
    {
        GuiCaptions captions;
        QFile file(QStringLiteral(KX_BINARY_DIR "/language/Kaltrex18599.xml"));
        if (!file.open(QIODevice::ReadOnly))
            return captions;
        QXmlStreamReader xml(&file);
        QString english, germanIdent;
        QStringList path;
        QHash<QString, QString> german, translated;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                path.append(xml.name().toString());
                // Languages/<ident>/EnumValue 1 names the English texts' element.
                // A page section holds the German captions directly or in its German element, the English
                // ones in the English element.
                if (path.size() == 4 && path.at(1) == QLatin1String("Languages") && path.at(3) == QLatin1String("EnumValue")) {
                    const QString number = xml.readElementText().trimmed();
                    if (number == QLatin1String("0"))
                        germanIdent = path.at(2);
                    else if (number == QLatin1String("1"))
                        english = path.at(2);
                    path.removeLast();
                } else if (path.size() == 4 && path.at(1) == QLatin1String("GUI") && path.at(3) != english
                           && path.at(3) != germanIdent) {
                    german.insert(path.at(3), xml.readElementText());
                    path.removeLast();
                } else if (path.size() == 5 && path.at(1) == QLatin1String("GUI")
                           && (path.at(3) == english || path.at(3) == germanIdent)) {
                    (path.at(3) == english ? translated : german).insert(path.at(4), xml.readElementText());
                    path.removeLast();
                }
            } else if (xml.isEndElement()) {
                if (path.size() == 3 && path.at(1) == QLatin1String("GUI")) {
                    for (auto it = german.cbegin(); it != german.cend(); ++it)
                        if (translated.contains(it.key()) && translated.value(it.key()) != it.value())
                            captions.byControl.insert(it.key(), {it.value(), translated.value(it.key())});
                    german.clear();
                    translated.clear();
                }
                path.removeLast();
            }
        }
        return captions;
    }
    // The controls below the root (the root too) that show a German caption where the database has the
    // English one for that control.
    QStringList germanLeft(QWidget *root) const
    {
        QStringList left;
        auto check = [&](const QString &name, const QString &caption) {
            if (name.isEmpty() || caption.isEmpty())
                return;
            bool german = false;
            for (const auto &[de, en] : byControl.values(name)) {
                if (caption == en)
                    return;
                german = german || caption == de;
            }
            if (german)
                left.append(name + QLatin1Char('=') + caption);
        };
        QList<QObject *> objects = {root};
        for (QObject *child : root->findChildren<QObject *>())
            objects.append(child);
        for (QObject *object : objects) {
            const QString name = object->objectName();
            if (auto *label = qobject_cast<QLabel *>(object))
                check(name, label->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(object))
                check(name, button->text());
            else if (auto *group = qobject_cast<QGroupBox *>(object))
                check(name, group->title());
            else if (auto *action = qobject_cast<QAction *>(object))
                check(name, action->text());
            else if (auto *tabs = qobject_cast<QTabWidget *>(object))
                for (int i = 0; i < tabs->count(); ++i)
                    check(tabs->widget(i)->objectName(), tabs->tabText(i));
        }
        return left;
    }
};

class AssembledProgram : public InstalledProgram
{
protected:
    static void SetUpTestSuite() { registerProgramClasses(); }

    void SetUp() override
    {
        InstalledProgram::SetUp();
        loggedProblems().clear();
        m_previousHandler = qInstallMessageHandler(recordProblems);
    }
    void TearDown() override
    {
        InstalledProgram::TearDown();
        qInstallMessageHandler(m_previousHandler);
    }

    void start()
    {
        ASSERT_TRUE(createWindow(makeProgramHooks()));
        m_window->resize(1600, 1000);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    void newProject()
    {
        m_window->oGetWelcome()->findChild<QPushButton *>(QStringLiteral("Button_NewProject"))->click();
        settle();
        ASSERT_NE(project(), nullptr);
    }

    QDockWidget *navigationDock() const
    {
        return m_window->findChild<QDockWidget *>(QStringLiteral("AdvPanel_Navigation"));
    }
    // The navigation tree of the variant tab on show.
    QTreeWidget *tree() const
    {
        for (QTreeWidget *view :
             navigationDock()->findChildren<QTreeWidget *>(QStringLiteral("VirtualStringTreeNavigation")))
            if (view->isVisible())
                return view;
        return nullptr;
    }
    QTabWidget *variantTabs() const { return navigationDock()->findChild<QTabWidget *>(); }
    QWidget *workArea() const { return m_window->findChild<QWidget *>(QStringLiteral("AdvPanel_Main")); }
    // The pages on show in the work area.
    QList<QWidget *> shownPages() const
    {
        QList<QWidget *> pages;
        for (QWidget *child : workArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child->objectName() != QLatin1String("AdvPanelMainFrame"))
                pages.append(child);
        return pages;
    }
    static QList<QTreeWidgetItem *> nodesOf(QTreeWidget *view)
    {
        QList<QTreeWidgetItem *> nodes;
        view->expandAll();
        for (QTreeWidgetItemIterator it(view); *it; ++it)
            nodes.append(*it);
        return nodes;
    }
    QTreeWidgetItem *node(const QString &text) const
    {
        QTreeWidget *view = tree();
        if (!view)
            return nullptr;
        for (QTreeWidgetItem *item : nodesOf(view))
            if (item->text(0) == text)
                return item;
        return nullptr;
    }
    // A click on the node, as the user picks it; the page it shows.
    QWidget *pick(QTreeWidgetItem *item)
    {
        QTreeWidget *view = item->treeWidget();
        view->scrollToItem(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
        settle();
        const QList<QWidget *> pages = shownPages();
        return pages.size() == 1 ? pages.first() : nullptr;
    }
    QWidget *pick(const QString &text)
    {
        QTreeWidgetItem *item = node(text);
        EXPECT_NE(item, nullptr) << text.toStdString();
        return item ? pick(item) : nullptr;
    }
    // The right mouse button on the node, then the entry of that caption.
    void runContextEntry(const QString &text, const QString &caption)
    {
        QTreeWidgetItem *item = node(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        pick(item);
        QTreeWidget *view = item->treeWidget();
        emit view->customContextMenuRequested(view->visualItemRect(item).center());
        settle();
        QMenu *menu = nullptr;
        for (QMenu *shown : m_window->findChildren<QMenu *>(QStringLiteral("AdvPopupMenuTree")))
            if (shown->isVisible())
                menu = shown;
        ASSERT_NE(menu, nullptr) << text.toStdString();
        QAction *entry = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == caption)
                entry = action;
        ASSERT_NE(entry, nullptr) << caption.toStdString() << " in " << user::entries(menu).join(" | ").toStdString();
        menu->hide();
        entry->trigger();
        settle();
    }
    // The page's tool button, then the entry of its menu.
    static void runPageCommand(QWidget *page, const char *button, const char *entry)
    {
        auto *tool = page->findChild<QToolButton *>(QLatin1String(button));
        ASSERT_TRUE(tool && tool->isVisible()) << button;
        tool->click();
        settle();
        QAction *item = page->findChild<QAction *>(QLatin1String(entry));
        ASSERT_TRUE(item && item->isEnabled()) << entry;
        for (QMenu *menu : page->findChildren<QMenu *>())
            menu->hide();
        item->trigger();
        settle();
    }
    // A click on the page's tab of that caption.
    static void showTab(QWidget *page, const QString &caption)
    {
        for (QTabWidget *tabs : page->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isVisible() && tabs->tabText(i) == caption) {
                    QTabBar *bar = tabs->tabBar();
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                    settle();
                    return;
                }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }
    QLineEdit *field(QWidget *page, const char *name) const
    {
        auto *edit = page ? page->findChild<QLineEdit *>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(edit && edit->isVisible()) << name;
        return edit;
    }
    void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setFocus(Qt::MouseFocusReason);
        settle();
        user::typeInto(edit, text);
        settle();
    }
    void save()
    {
        QAction *speichern = command(QStringLiteral("acProjectSave"));
        ASSERT_TRUE(speichern->isEnabled());
        speichern->trigger();
        settle();
    }

    // What is wrong with the page on show: not exactly one page, too small, or something on the way from
    // the page to the window that does not draw.
    std::string pageFault(const QString &text) const
    {
        const QList<QWidget *> pages = shownPages();
        if (pages.size() != 1) {
            QStringList names;
            for (QWidget *page : pages)
                names << QString::fromLatin1(page->metaObject()->className());
            return QStringLiteral("%1: %2 pages on show (%3)").arg(text).arg(pages.size()).arg(names.join(", ")).toStdString();
        }
        QWidget *page = pages.first();
        const QRect inArea = QRect(page->mapTo(workArea(), QPoint(0, 0)), page->size()).intersected(workArea()->rect());
        if (inArea.width() < 200 || inArea.height() < 200)
            return QStringLiteral("%1: page %2 is %3x%4 in the work area")
                .arg(text, QString::fromLatin1(page->metaObject()->className()))
                .arg(inArea.width())
                .arg(inArea.height())
                .toStdString();
        for (QWidget *w = page; w; w = w->parentWidget())
            if (!w->updatesEnabled())
                return QStringLiteral("%1: %2 does not draw").arg(text, QString::fromLatin1(w->metaObject()->className())).toStdString();
        // At the program's size the page's fields fit: its scroll boxes need no scroll bar.
        for (QScrollArea *box : page->findChildren<QScrollArea *>())
            if (box->isVisible() && (box->verticalScrollBar()->isVisible() || box->horizontalScrollBar()->isVisible()))
                return QStringLiteral("%1: %2 is cut (%3x%4 of %5x%6)")
                    .arg(text, box->objectName())
                    .arg(box->viewport()->width())
                    .arg(box->viewport()->height())
                    .arg(box->widget() ? box->widget()->sizeHint().width() : 0)
                    .arg(box->widget() ? box->widget()->sizeHint().height() : 0)
                    .toStdString();
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->isVisible() && !w->updatesEnabled())
                return QStringLiteral("%1: %2 inside the page does not draw")
                    .arg(text, w->objectName())
                    .toStdString();
        return {};
    }
    // Picks every node of the tree on show and checks the page each shows.
    void walkEveryNode()
    {
        QTreeWidget *view = tree();
        ASSERT_NE(view, nullptr);
        const QList<QTreeWidgetItem *> nodes = nodesOf(view);
        ASSERT_GT(nodes.size(), 10);
        for (QTreeWidgetItem *item : nodes) {
            const QString text = item->text(0);
            pick(item);
            EXPECT_EQ(pageFault(text), std::string());
            EXPECT_TRUE(loggedProblems().isEmpty()) << text.toStdString() << ": "
                                                     << loggedProblems().join(" / ").toStdString();
            loggedProblems().clear();
        }
    }
    void expectTreeShown() const
    {
        QDockWidget *dock = navigationDock();
        ASSERT_NE(dock, nullptr);
        EXPECT_TRUE(dock->isVisible());
        EXPECT_GE(dock->width(), 150);
        EXPECT_GE(dock->height(), 300);
        QTreeWidget *view = tree();
        ASSERT_NE(view, nullptr);
        EXPECT_GE(view->width(), 140);
        EXPECT_GE(view->height(), 280);
        ASSERT_GT(view->topLevelItemCount(), 0);
        EXPECT_TRUE(view->viewport()->rect().contains(view->visualItemRect(view->topLevelItem(0)).center()));
    }
    // A project as a user builds it: saved under the name while new, then given two zones with an outside
    // wall each, a heating unit and a heating circuit, and saved again.
    void buildProject(const QString &file)
    {
        newProject();
        m_dialogs.answerFile(file);
        command(QStringLiteral("acProjectSaveAs"))->trigger();
        settle();
        ASSERT_TRUE(QFileInfo::exists(file));
        const qint64 empty = QFileInfo(file).size();
        runContextEntry(QStringLiteral("Zonen"), QStringLiteral("Neue Zone"));
        QTreeWidgetItem *zones = node(QStringLiteral("Zonen"));
        ASSERT_EQ(zones->childCount(), 2);
        for (int z = 0; z < 2; ++z) {
            QTreeWidgetItem *zoneNode = zones->child(z);
            QTreeWidgetItem *elements = nullptr;
            for (int i = 0; i < zoneNode->childCount(); ++i)
                if (zoneNode->child(i)->text(0) == QLatin1String("Bauteile"))
                    elements = zoneNode->child(i);
            ASSERT_NE(elements, nullptr);
            QWidget *page = pick(elements);
            ASSERT_NE(page, nullptr);
            runPageCommand(page, "AdvToolBarButton_Insert", "mnItemNewElement");
        }
        EXPECT_EQ(elementsOf(0), 1);
        EXPECT_EQ(elementsOf(1), 1);
        runContextEntry(QStringLiteral("Erzeugung"), QStringLiteral("Neue Erzeugereinheit Heizung"));
        runContextEntry(QStringLiteral("Kreise"), QStringLiteral("Neuer Verteilkreis Heizung"));
        save();
        EXPECT_GT(QFileInfo(file).size(), empty);
    }
    // The elements listed on the zone's elements page (a new element is named "Bauteil" and its number).
    int elementsOf(int zone)
    {
        QTreeWidgetItem *zones = node(QStringLiteral("Zonen"));
        QTreeWidgetItem *zoneNode = zones ? zones->child(zone) : nullptr;
        for (int i = 0; zoneNode && i < zoneNode->childCount(); ++i)
            if (zoneNode->child(i)->text(0) == QLatin1String("Bauteile"))
                if (QWidget *page = pick(zoneNode->child(i)))
                    if (auto *list = page->findChild<QTreeWidget *>(QStringLiteral("VirtualStringTreeBauteile"))) {
                        int count = 0;
                        for (QTreeWidgetItemIterator it(list); *it; ++it)
                            count += (*it)->text(0).startsWith(QLatin1String("Bauteil ")) ? 1 : 0;
                        return count;
                    }
        return -1;
    }
    void reopen(const QString &file)
    {
        m_dialogs.answerFile(file);
        command(QStringLiteral("acProjectLoad"))->trigger();
        settle();
        ASSERT_NE(project(), nullptr);
    }

    // The tree's name of the zone at that place below "Zonen".
    QString zoneName(int index) const
    {
        QTreeWidgetItem *zones = node(QStringLiteral("Zonen"));
        return zones && index < zones->childCount() ? zones->child(index)->text(0) : QString();
    }

    QtMessageHandler m_previousHandler = nullptr;
};

TEST_F(AssembledProgram, EveryNodeOfEveryVariantShowsItsPageAloneInTheWorkArea)
{
    start();
    newProject();
    expectTreeShown();
    walkEveryNode();

    const QString file = path("Walk.qve");
    ASSERT_NO_FATAL_FAILURE(buildProject(file));
    expectTreeShown();
    // Names the program gave are words, never its class names.
    static const QRegularExpression className(QStringLiteral("^T[A-Z]{2}[A-Za-z]"));
    for (QTreeWidgetItem *item : nodesOf(tree()))
        EXPECT_FALSE(className.match(item->text(0)).hasMatch()) << item->text(0).toStdString();
    for (const QString &text : {QStringLiteral("Heizkreis 1"), QStringLiteral("Übersicht"), QStringLiteral("EnEV"),
                                QStringLiteral("Zonenergebnisse")})
        EXPECT_NE(node(text), nullptr) << text.toStdString();
    walkEveryNode();

    // A second variant gets a tree of its own; switching back shows the first one's again.
    m_dialogs.answerInput(QStringLiteral("Sanierung"));
    command(QStringLiteral("mnItemVariantNew"))->trigger();
    settle();
    ASSERT_EQ(variantTabs()->count(), 2);
    expectTreeShown();
    walkEveryNode();
    variantTabs()->setCurrentIndex(0);
    settle();
    expectTreeShown();
    walkEveryNode();

    // Closed and opened again, the tree is there at once.
    m_dialogs.answer(KXModalResult::No);
    command(QStringLiteral("acProjectClose"))->trigger();
    settle();
    reopen(file);
    expectTreeShown();
    EXPECT_FALSE(zoneName(1).isEmpty());
}

TEST_F(AssembledProgram, EditsOnTwoPagesSurviveTwoSavesAClosingAndReopening)
{
    start();
    const QString file = path("Edits.qve");
    ASSERT_NO_FATAL_FAILURE(buildProject(file));
    const qint64 built = QFileInfo(file).size();

    // The project data, then saved through the ribbon.
    QWidget *page = pick(QStringLiteral("Projektdaten"));
    ASSERT_NE(page, nullptr);
    typeInto(field(page, "AdvEdit_ObjectName1"), QStringLiteral("Rathaus Nord"));
    save();
    EXPECT_FALSE(command(QStringLiteral("acProjectSave"))->isEnabled());
    const qint64 first = QFileInfo(file).size();
    EXPECT_NE(first, built);

    // The second zone's area, saved again: the program goes on and the file takes the edit.
    const QString second = zoneName(1);
    page = pick(second);
    ASSERT_NE(page, nullptr);
    showTab(page, QStringLiteral("Geometrie"));
    typeInto(field(page, "AdvEdit_nA_NGF"), QStringLiteral("321,5"));
    save();
    EXPECT_FALSE(command(QStringLiteral("acProjectSave"))->isEnabled());
    EXPECT_NE(QFileInfo(file).size(), first);
    EXPECT_TRUE(m_dialogs.shown().isEmpty() || !m_dialogs.bShown(QStringLiteral("Das Projekt konnte nicht gespeichert werden")));

    // A third edit left unsaved is written by the close prompt's "Ja".
    page = pick(zoneName(0));
    ASSERT_NE(page, nullptr);
    showTab(page, QStringLiteral("Geometrie"));
    typeInto(field(page, "AdvEdit_nA_NGF"), QStringLiteral("45"));
    pick(QStringLiteral("Gebäude"));
    ASSERT_TRUE(command(QStringLiteral("acProjectSave"))->isEnabled());
    m_dialogs.answer(KXModalResult::Yes);
    command(QStringLiteral("acProjectClose"))->trigger();
    settle();
    EXPECT_EQ(project(), nullptr);

    reopen(file);
    expectTreeShown();
    page = pick(QStringLiteral("Projektdaten"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(field(page, "AdvEdit_ObjectName1")->text(), QStringLiteral("Rathaus Nord"));
    page = pick(second);
    ASSERT_NE(page, nullptr);
    showTab(page, QStringLiteral("Geometrie"));
    EXPECT_EQ(field(page, "AdvEdit_nA_NGF")->text(), QStringLiteral("321,50"));
    page = pick(zoneName(0));
    ASSERT_NE(page, nullptr);
    showTab(page, QStringLiteral("Geometrie"));
    EXPECT_EQ(field(page, "AdvEdit_nA_NGF")->text(), QStringLiteral("45,00"));
    // The elements, the unit and the circuit added to the saved project are there too.
    EXPECT_NE(node(QStringLiteral("Heizkreis 1")), nullptr);
    EXPECT_NE(node(QStringLiteral("Heizungserzeuger 1")), nullptr);
    EXPECT_EQ(elementsOf(0), 1);
    EXPECT_EQ(elementsOf(1), 1);
    EXPECT_TRUE(loggedProblems().isEmpty()) << loggedProblems().join(" / ").toStdString();
}

TEST_F(AssembledProgram, TheInfoBoxShowsTheTextOfTheEnteredField)
{
    start();
    newProject();
    auto *infoBox = m_window->findChild<QWidget *>(QStringLiteral("AdvOfficePage_Infobox"));
    ASSERT_NE(infoBox, nullptr);
    auto *text = infoBox->findChild<QTextEdit *>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_GE(text->width(), 100);

    QWidget *page = pick(QStringLiteral("Projektdaten"));
    ASSERT_NE(page, nullptr);
    field(page, "AdvEdit_ObjectName1")->setFocus(Qt::MouseFocusReason);
    settle();
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Energieausweis"))) << text->toPlainText().toStdString();
    field(page, "AdvEdit_ObjectPlz")->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Postleitzahl"))) << text->toPlainText().toStdString();

    // "Kontext", then a click on a field: the box shows that field's text.
    field(page, "AdvEdit_ObjectName1")->setFocus(Qt::TabFocusReason);
    settle();
    command(QStringLiteral("acKontextHelp"))->trigger();
    QLineEdit *postCode = field(page, "AdvEdit_ObjectPlz");
    QTest::mouseClick(postCode, Qt::LeftButton, {}, postCode->rect().center());
    settle();
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Postleitzahl"))) << text->toPlainText().toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // "Infobox editierbar": a text written into the box for a field is shown when the field is entered again.
    command(QStringLiteral("mnItemInfoboxEditable"))->trigger();
    settle();
    EXPECT_FALSE(text->isReadOnly());
    QLineEdit *city = field(page, "AdvEdit_ObjectCity");
    ASSERT_NE(city, nullptr);
    city->setFocus(Qt::TabFocusReason);
    settle();
    text->setFocus(Qt::MouseFocusReason);
    text->selectAll();
    for (const QChar c : QStringLiteral("Ort des Gebäudes")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(text, &press);
    }
    field(page, "AdvEdit_ObjectName1")->setFocus(Qt::TabFocusReason);
    settle();
    city->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Ort des Gebäudes"))) << text->toPlainText().toStdString();
    EXPECT_TRUE(loggedProblems().isEmpty()) << loggedProblems().join(" / ").toStdString();
}

TEST_F(AssembledProgram, ASaveThatCannotWriteSaysSoAndKeepsTheProgramAndTheChanges)
{
    start();
    const QString file = path("Locked.qve");
    newProject();
    m_dialogs.answerFile(file);
    command(QStringLiteral("acProjectSaveAs"))->trigger();
    settle();
    ASSERT_TRUE(QFileInfo::exists(file));
    // A folder stands where the file was (a file that cannot be written, even with every right).
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file));

    QWidget *page = pick(QStringLiteral("Projektdaten"));
    ASSERT_NE(page, nullptr);
    typeInto(field(page, "AdvEdit_ObjectName1"), QStringLiteral("Schule"));
    command(QStringLiteral("acProjectSave"))->trigger();
    settle();

    EXPECT_TRUE(m_dialogs.bShown(QStringLiteral("Das Projekt konnte nicht gespeichert werden")));
    EXPECT_NE(project(), nullptr);
    EXPECT_TRUE(command(QStringLiteral("acProjectSave"))->isEnabled());
    EXPECT_TRUE(QFileInfo(file).isDir());
    ASSERT_TRUE(QDir().rmdir(file));
    // Once the file can be written again, the same command writes the change.
    command(QStringLiteral("acProjectSave"))->trigger();
    settle();
    EXPECT_FALSE(command(QStringLiteral("acProjectSave"))->isEnabled());
    reopen(file);
    page = pick(QStringLiteral("Projektdaten"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(field(page, "AdvEdit_ObjectName1")->text(), QStringLiteral("Schule"));
}

} // namespace

TEST_F(AssembledProgram, InEnglishEveryPageOfTheTreeShowsTheEnglishCaptionsTheLanguageHas)
{
    const GuiCaptions captions = GuiCaptions::read();
    ASSERT_GT(captions.byControl.size(), 100);
    start();
    // English through the program's own switch, which takes effect at the next start.
    auto *switcher = m_window->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Language"));
    ASSERT_TRUE(switcher && switcher->menu());
    QAction *english = nullptr;
    for (QAction *item : switcher->menu()->actions())
        if (item->text() == QLatin1String("English"))
            english = item;
    ASSERT_NE(english, nullptr);
    english->trigger();
    settle();
    m_window->close();
    m_window.reset();
    start();
    newProject();

    QTreeWidget *view = tree();
    ASSERT_NE(view, nullptr);
    const QList<QTreeWidgetItem *> nodes = nodesOf(view);
    ASSERT_GT(nodes.size(), 10);
    for (QTreeWidgetItem *item : nodes) {
        QWidget *page = pick(item);
        ASSERT_NE(page, nullptr) << item->text(0).toStdString();
        EXPECT_EQ(captions.germanLeft(page).join(QStringLiteral(" | ")).toStdString(), std::string())
            << item->text(0).toStdString() << " (" << page->metaObject()->className() << ")";
    }
    // The docked views beside the pages.
    for (QDockWidget *dock : m_window->findChildren<QDockWidget *>())
        EXPECT_EQ(captions.germanLeft(dock).join(QStringLiteral(" | ")).toStdString(), std::string())
            << dock->objectName().toStdString();
}
