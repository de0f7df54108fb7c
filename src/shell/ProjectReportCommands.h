#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QDockWidget;
class QTabWidget;
class QWidget;
class TQDObjectFactory;
class TQDProjectContainer;
enum class ReportId;

// The main window's calculation and report commands: the calculation runs on the open project; the reports
// are handed with it to the program's report hook. The open project is read when a command runs, from the
// window's own members, so that this object lives as long as the window and never holds a closed project.
class ProjectReportCommands : public QObject
{
    Q_OBJECT
public:
    // The program's report hook (empty: the report commands do nothing).
    using ReportHook = std::function<void(ReportId report, TQDProjectContainer *container)>;

    ProjectReportCommands(const ReportHook &reportCommand, TQDObjectFactory *const &factory,
                          TQDProjectContainer *const &container, QWidget *window);

    // Where the messages of a calculation are shown; nothing is brought forward while none is set.
    void pSetMessageArea(QDockWidget *dock, QTabWidget *pager);
    // "Berechnen": calculates the current variant, brings its messages to the front and, when the
    // calculation succeeded, shows its overall results; otherwise says which inputs are missing.
    void pCalculateCurrentVariant();
    // A report of the open project through the program's report hook. A report that shows results is made
    // only when the current variant's calculation succeeds.
    void pRunReportCommand(ReportId report);
    // A report that shows results whose command has calculated and checked the current variant itself.
    void pRunCheckedReport(ReportId report);

private:
    const ReportHook &m_reportCommand;
    TQDObjectFactory *const &m_factory;
    TQDProjectContainer *const &m_container;
    QWidget *m_window;
    QDockWidget *m_messageDock = nullptr;
    QTabWidget *m_messagePager = nullptr;
};
