// Takes the README's picture of the main window: the program's own start-up objects and main window, a new
// project made through the start page, the first zone picked in the navigation tree; the window's picture
// is saved (run under Xvfb by scripts/screenshot.sh, so the window has a real display).
#include "MessageBoxDialogs.h"
#include "ProgramClasses.h"
#include "ProgramObjects.h"
#include "TFormmZuzAre.h"
#include "TFrameWelcome.h"

#include <QApplication>
#include <QDockWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

namespace {

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The first zone below "Zonen" in the visible navigation tree.
QTreeWidgetItem *firstZone(QWidget *window)
{
    for (QTreeWidget *tree : window->findChildren<QTreeWidget *>(QStringLiteral("VirtualStringTreeNavigation"))) {
        if (!tree->isVisible())
            continue;
        tree->expandAll();
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == QLatin1String("Zonen") && (*it)->childCount() > 0)
                return (*it)->child(0);
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kaltrex18599"));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: kx_screenshot FILE.png\n");
        return 2;
    }
    registerProgramClasses();
    MessageBoxDialogs dialogs;
    DialogService::install(&dialogs);

    int result = 1;
    {
        TFormmZuzAre window(ProgramFolders::compute(FolderRoots::fromSystem()), makeProgramHooks(), {});
        if (window.bCreate()) {
            window.resize(1600, 1000);
            window.show();
            settle(500);
            if (auto *start = window.findChild<QPushButton *>(QStringLiteral("Button_NewProject")))
                start->click();
            settle(500);
            if (QTreeWidgetItem *zone = firstZone(&window)) {
                zone->treeWidget()->setCurrentItem(zone);
                settle(1000);
                if (window.grab().save(args.at(1)))
                    result = 0;
            } else {
                std::fprintf(stderr, "kx_screenshot: no zone in the navigation tree\n");
            }
            window.pEndWithoutQuestion();
        }
    }
    DialogService::install(nullptr);
    return result;
}
