#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;
class TQDObjectFactory;
class TQDProjectContainer;
class TQDProjects;

// The main window's save commands ("Speichern", "Speichern als", "Speichern in DB", "Speichern als XML",
// "Speichern o. Crypt") and its project-file dialog. The open project, the save item and the folders are the
// window's own members, read (the project folder also written) when a command runs, so that this object
// lives as long as the window and never holds a closed project.
class ProjectFileCommands : public QObject
{
    Q_OBJECT
public:
    // The program's hooks: a stand-in for the save command (empty: the open project is saved here) and the
    // list of stored projects (empty: none).
    struct Hooks
    {
        const std::function<void()> &saveProject;
        const std::function<TQDProjects *()> &projectList;
    };
    // saveItem: "Speichern", enabled while there are unsaved changes; pageArea: where the focused control
    // finishes its input before a save.
    ProjectFileCommands(Hooks hooks, TQDObjectFactory *const &factory, TQDProjectContainer *const &container,
                        QAction *const &saveItem, QWidget *const &pageArea, QString &projectFolder,
                        const QString &dialogFolder, QObject *parent);

    // Each answers whether the project was written.
    bool bSave();
    bool bSaveAs();
    bool bSaveWithoutCrypt();
    // The open project as a new record of the project list in the master database.
    bool bSaveToDB();
    // "Speichern in DB": as above, and the user is told where the project went.
    void pSaveToDBCommand();
    void pSaveAsXml();
    // The project-file dialog (open or save); a name chosen for saving is remembered for the open project.
    QString strFileDialog(bool save);
    // The open project closes: the name chosen for it is forgotten.
    void pForgetChosenFile() { m_chosenFile.clear(); }

signals:
    // "Speichern" or "Speichern als" has ended, written or not: the caption shows the project's file.
    void saveEnded();

private:
    // Writes the container; a failure is shown and answers false.
    bool bWriteContainer(bool withoutPlainCopy);
    // The project is written: the ribbon's "Speichern" and every page's own go dark.
    void pMarkSaved();
    // One write to the chosen file; a failure is shown and answers false.
    bool bSaveAsFile(const QString &file);

    Hooks m_hooks;
    TQDObjectFactory *const &m_factory;
    TQDProjectContainer *const &m_container;
    QAction *const &m_saveItem;
    QWidget *const &m_pageArea;
    QString &m_projectFolder;
    const QString &m_dialogFolder;
    // The name last chosen in the save dialog for the open project.
    QString m_chosenFile;
};
