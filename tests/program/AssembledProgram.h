// The assembled program as a user meets it: the program's own start-up objects and class list, the real
// main window at a real size, pages reached through the real navigation tree and filled on visible widgets.
#pragma once

#include "../app/InstalledProgram.h"
#include "BindingFaults.h"
#include "CommandFaults.h"
#include "ControlFaults.h"
#include "MessageDialogs.h"
#include "ProgramClasses.h"
#include "TFrameWelcome.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>

// Every warning and error the program logs while a test runs.
inline QStringList &loggedProblems()
{
    static QStringList problems;
    return problems;
}

inline void recordProblems(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    fprintf(stderr, "%s\n", qPrintable(message));
    failOnBindingFault(context, message);
    failOnCommandFault(context, message);
    // The offscreen platform cannot raise a popup menu or let it grab the keyboard: notes of the test's
    // display, not of the program.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        loggedProblems().append(message);
}

// What an outside tool (pdftotext, an INI reader) writes for the arguments, its errors included.
inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// The figure of the current variant in the first row of that name, after the first row of the group
// when one is named; "" when there is none.
inline QString figureOf(const QStringList &rows, const QString &name, const QString &group = QString())
{
    bool inGroup = group.isEmpty();
    for (const QString &row : rows) {
        const QStringList cells = row.split(QStringLiteral(" | "));
        if (!inGroup) {
            inGroup = cells.first() == group;
            continue;
        }
        if (cells.size() >= 4 && cells.first() == name && !cells.at(3).trimmed().isEmpty())
            return cells.at(3).trimmed();
    }
    return {};
}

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

    // Folders of the build or the sources copied beside the program folder under their names, as installed.
    void installBesideProgram(std::initializer_list<std::pair<QString, QString>> folders)
    {
        const QString installed = QDir::cleanPath(m_folders.program + "/..") + "/";
        for (const auto &[from, to] : folders) {
            QDir().mkpath(installed + to);
            const QDir shipped(from);
            for (const QString &file : shipped.entryList(QDir::Files))
                ASSERT_TRUE(QFile::copy(shipped.filePath(file), installed + to + "/" + file));
        }
    }
    // The result templates and the report templates beside the program folder.
    void installTemplates()
    {
        installBesideProgram({{QStringLiteral(KX_BINARY_DIR "/Tree"), QStringLiteral("Tree")},
                              {QStringLiteral(KX_SOURCE_DATA_DIR "/reports/originals"), QStringLiteral("originals")}});
    }

    void start(QSize size = QSize(1600, 1000))
    {
        ASSERT_TRUE(createWindow(makeProgramHooks()));
        m_window->resize(size);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        settle();
    }
    // The program maximised on the screen of that size (CommonScreens.cpp), as a user starts it there.
    void startOn(QSize size, const QStringList &arguments = {})
    {
        QScreen *screen = screenOf(size);
        ASSERT_NE(screen, nullptr) << "no screen of " << size.width() << " x " << size.height();
        ASSERT_TRUE(createWindow(makeProgramHooks(), arguments));
        m_window->setGeometry(screen->availableGeometry());
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        settle();
    }
    static QScreen *screenOf(QSize size)
    {
        for (QScreen *each : QGuiApplication::screens())
            if (each->size() == size)
                return each;
        return nullptr;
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
    // The node clicked with the mouse where it stands in the tree; the page it shows.
    QWidget *openNode(QTreeWidgetItem *item)
    {
        EXPECT_NE(item, nullptr);
        if (!item)
            return nullptr;
        onscreen::clickRow(item);
        const QList<QWidget *> pages = shownPages();
        return pages.size() == 1 ? pages.first() : nullptr;
    }
    QWidget *openNode(const QString &text)
    {
        QTreeWidgetItem *item = node(text);
        EXPECT_NE(item, nullptr) << text.toStdString();
        return item ? openNode(item) : nullptr;
    }
    // The right mouse button on the node, then the entry of that caption in the menu that opens there.
    void pickFromNodeMenu(QTreeWidgetItem *item, const QString &caption)
    {
        ASSERT_TRUE(item && item->treeWidget());
        QTreeWidget *view = item->treeWidget();
        view->scrollToItem(item);
        settle();
        ASSERT_NO_FATAL_FAILURE(
            onscreen::pickFromMenuOf(view->viewport(), caption, Qt::RightButton, view->visualItemRect(item).center()));
        settle();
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
    // A click on the page's tab of that caption, on the tab bar that shows it.
    static void showTab(QWidget *page, const QString &caption)
    {
        for (QTabWidget *tabs : page->findChildren<QTabWidget *>())
            if (tabs->isVisible())
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->tabText(i) == caption) {
                        ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(tabs, caption));
                        return;
                    }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }
    // The rows of the result tree on show: "name | unit | figure".
    static QStringList resultRows(QWidget *page)
    {
        QStringList rows;
        for (QTreeView *view : page->findChildren<QTreeView *>()) {
            if (!view->isVisible() || !view->model())
                continue;
            view->expandAll();
            QAbstractItemModel *model = view->model();
            std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
                for (int row = 0; row < model->rowCount(parent); ++row) {
                    QStringList cells;
                    for (int column = 0; column < model->columnCount(parent); ++column)
                        if (!view->isColumnHidden(column))
                            cells << model->index(row, column, parent).data().toString();
                    rows << cells.join(QStringLiteral(" | "));
                    walk(model->index(row, 0, parent));
                }
            };
            walk(QModelIndex());
        }
        return rows;
    }
    // The rows of the overview's DIN V 18599 tab, opened as a user opens it; none without the page.
    QStringList overviewRows()
    {
        QWidget *page = pick(QString::fromUtf8("Übersicht"));
        EXPECT_NE(page, nullptr);
        if (!page)
            return {};
        showTab(page, QStringLiteral("Nichtwohnbau-Ergebnisse nach DIN V 18599"));
        return resultRows(page);
    }
    // The page's control of that name; the one on show where the page holds more than one.
    template <class W = QWidget> static W *control(QWidget *page, const char *name)
    {
        W *found = nullptr;
        for (W *w : page ? page->findChildren<W *>(QLatin1String(name)) : QList<W *>())
            if (w->isVisible() || !found)
                found = w;
        EXPECT_NE(found, nullptr) << name;
        return found;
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
    // The command's button on the ribbon pressed with the mouse, its ribbon page picked first; a command the
    // ribbon does not show (a menu entry) fails.
    void press(const QString &name)
    {
        QAction *action = command(name);
        ASSERT_NE(action, nullptr);
        QToolButton *button = onscreen::buttonOf(action);
        ASSERT_NE(button, nullptr) << name.toStdString() << " has no button on the ribbon";
        ASSERT_NO_FATAL_FAILURE(showRibbonPageOf(button));
        ASSERT_NO_FATAL_FAILURE(onscreen::click(button));
        settle();
    }
    // The entry of that caption in the menu of the ribbon's drop-down button of that name, its ribbon page
    // picked first.
    void pressMenuEntry(const char *buttonName, const QString &caption)
    {
        auto *button = m_window->findChild<QToolButton *>(QLatin1String(buttonName));
        ASSERT_NE(button, nullptr) << buttonName;
        ASSERT_NO_FATAL_FAILURE(showRibbonPageOf(button));
        ASSERT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(button, caption));
        settle();
    }
    void showRibbonPageOf(QWidget *button)
    {
        auto *ribbon = m_window->findChild<QTabWidget *>(QStringLiteral("AdvToolBarPager1"));
        ASSERT_NE(ribbon, nullptr);
        for (int i = 0; i < ribbon->count(); ++i)
            if (ribbon->widget(i)->isAncestorOf(button) && ribbon->currentIndex() != i)
                ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(ribbon, i));
    }
    // Runs the action while the windows it opens are answered in turn: each step waits for a visible
    // window that holds a widget of its name and hands that widget to its handler.
    using Step = std::pair<QString, std::function<void(QWidget *)>>;
    void answerWindows(const QList<Step> &steps, const std::function<void()> &action)
    {
        qsizetype next = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
            if (next >= steps.size())
                return;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible())
                    continue;
                QWidget *found = widget->objectName() == steps[next].first ? widget : widget->findChild<QWidget *>(steps[next].first);
                if (found && found->isVisible()) {
                    const Step &step = steps[next++];
                    step.second(found);
                    // A step that failed leaves its window to the test's end: it is closed, so the run goes on.
                    if (::testing::Test::HasFatalFailure() && found->window()->isVisible())
                        found->window()->close();
                    return;
                }
            }
        });
        timer.start(20);
        action();
        timer.stop();
        settle();
        EXPECT_EQ(next, steps.size()) << (next < steps.size() ? steps[next].first.toStdString() : std::string())
                                      << " was not shown";
    }
    // The ribbon's "Berichte" button, then the entry of that caption ("Erfassungsbögen/Bedarf" for a
    // submenu's).
    void pickReport(const QString &caption)
    {
        auto *button = m_window->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Reports"));
        ASSERT_NE(button, nullptr);
        auto *ribbon = m_window->findChild<QTabWidget *>(QStringLiteral("AdvToolBarPager1"));
        ASSERT_NE(ribbon, nullptr);
        for (int i = 0; i < ribbon->count(); ++i)
            if (ribbon->widget(i)->isAncestorOf(button) && ribbon->currentIndex() != i)
                ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(ribbon, i));
        ASSERT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(button, caption));
    }

    // The report picked from "Berichte" written to PDF with the report window's "PDF erstellen" and closed
    // with "Speichern"; a certificate's print options are handed to `options` and accepted with "Ok".
    void printReport(const QString &caption, const QString &pdf, const std::function<void(QWidget *)> &options = {})
    {
        QFile::remove(pdf);
        QList<Step> steps;
        if (options)
            steps.append({QStringLiteral("TFrameKXReportOptionGUI"), [&options](QWidget *form) {
                              options(form);
                              ASSERT_NO_FATAL_FAILURE(onscreen::click(form->findChild<QWidget *>(QStringLiteral("Button_Ok"))));
                          }});
        steps.append({QStringLiteral("Button_Pdf"), [this, &pdf](QWidget *button) {
                          m_dialogs.answerFile(pdf);
                          ASSERT_NO_FATAL_FAILURE(onscreen::click(button));
                          ASSERT_NO_FATAL_FAILURE(onscreen::click(button->window()->findChild<QWidget *>(QStringLiteral("Button_Save"))));
                      }});
        answerWindows(steps, [this, &caption] { pickReport(caption); });
        ASSERT_TRUE(QFileInfo::exists(pdf)) << caption.toStdString();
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
        // A page larger than the work area scrolls, but its scroll boxes show more than a strip of it.
        for (QScrollArea *box : page->findChildren<QScrollArea *>())
            if (box->isVisible() && (box->verticalScrollBar()->isVisible() || box->horizontalScrollBar()->isVisible()) &&
                (box->viewport()->width() < 200 || box->viewport()->height() < 150))
                return QStringLiteral("%1: %2 shows a strip (%3x%4 of %5x%6)")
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
    // Each node of the tree picked with the mouse and each tab of its page shown.
    void walkEveryPage()
    {
        for (QTreeWidgetItem *item : nodesOf(tree())) {
            QWidget *page = pick(item);
            if (page)
                onscreen::everyTab(page, [](const QString &) { settle(); });
        }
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
    // A new project saved under the name through "Speichern unter".
    void saveNewProjectAs(const QString &file)
    {
        ASSERT_NO_FATAL_FAILURE(newProject());
        m_dialogs.answerFile(file);
        command(QStringLiteral("acProjectSaveAs"))->trigger();
        settle();
        ASSERT_TRUE(QFileInfo::exists(file));
    }
    // A project as a user builds it: saved under the name while new, then given two zones with an outside
    // wall each, a heating unit and a heating circuit, and saved again.
    void buildProject(const QString &file)
    {
        ASSERT_NO_FATAL_FAILURE(saveNewProjectAs(file));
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

    // The shipped tutorial as the user's own copy (writable), opened.
    void openTutorial()
    {
        const QString file = path(QStringLiteral("Tutorial.halvek18599"));
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Tutorial/Tutorial.halvek18599"), file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        reopen(file);
    }

    // The program started with the tutorial installed beside it, which the first start copies into the
    // user's example folder, and the tutorial opened from there.
    void openInstalledTutorial()
    {
        ASSERT_NO_FATAL_FAILURE(installBesideProgram({{QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Tutorial"), QStringLiteral("Tutorial")}}));
        start();
        const QString tutorial = m_folders.example + QStringLiteral("Tutorial/Tutorial.halvek18599");
        ASSERT_TRUE(QFileInfo::exists(tutorial));
        reopen(tutorial);
    }
    // "Berechnen" pressed; the instruction of the message it gave, empty for none.
    QString pressCalculate()
    {
        const qsizetype before = m_dialogs.shown().size();
        press(QStringLiteral("acCalculate"));
        return m_dialogs.shown().size() > before ? m_dialogs.last().instruction : QString();
    }
    // "Berechnen" on the ribbon, without a message.
    void calculate()
    {
        const qsizetype before = m_dialogs.shown().size();
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("acCalculate")));
        ASSERT_EQ(m_dialogs.shown().size(), before) << m_dialogs.last().instruction.toStdString() << " / "
                                                    << m_dialogs.last().content.toStdString();
    }

    QTreeWidget *statusView() const { return m_window->findChild<QTreeWidget *>(QStringLiteral("VirtualStringTree_Events")); }
    // The row of the status view whose text holds the words (its messages and their lines of detail).
    QTreeWidgetItem *messageRow(const QString &words) const
    {
        QTreeWidget *view = statusView();
        if (!view)
            return nullptr;
        view->expandAll();
        for (QTreeWidgetItemIterator it(view); *it; ++it)
            if ((*it)->text(0).contains(words))
                return *it;
        return nullptr;
    }
    // True when a message of the status view reads the text.
    bool statusShows(const QString &text) const { return messageRow(text) != nullptr; }
    // Every circuit below "Heizkreise" deleted through its context menu, each question answered "Ja".
    void deleteEveryHeatingCircuit()
    {
        QTreeWidgetItem *circuits = node(QStringLiteral("Heizkreise"));
        ASSERT_NE(circuits, nullptr);
        QStringList names;
        for (int i = 0; i < circuits->childCount(); ++i)
            names << circuits->child(i)->text(0);
        ASSERT_FALSE(names.isEmpty());
        for (const QString &name : names) {
            m_dialogs.answer(KXModalResult::Yes);
            ASSERT_NO_FATAL_FAILURE(runContextEntry(name, QString::fromUtf8("Kreis löschen")));
            EXPECT_EQ(node(name), nullptr) << name.toStdString() << " was not deleted";
        }
    }
    // The tree's name of the zone at that place below "Zonen".
    QString zoneName(int index) const
    {
        QTreeWidgetItem *zones = node(QStringLiteral("Zonen"));
        return zones && index < zones->childCount() ? zones->child(index)->text(0) : QString();
    }

    QtMessageHandler m_previousHandler = nullptr;
};
