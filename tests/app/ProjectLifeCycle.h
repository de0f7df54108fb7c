// The project life cycle through the real main window: an installed program in a temporary home, its start
// page, its commands and the files it writes (ProjectLifeCycleTest.cpp: opening and saving; ProjectCostTest.cpp:
// what a project's variants cost while read, shown and closed).
#pragma once

#include "InstalledProgram.h"
#include "NamedVariants.h"
#include "OnScreen.h"
#include "ClassRegistry.h"
#include "IniFile.h"
#include "ModelClasses.h"
#include "PageAdapterRegistry.h"
#include "ProgramObjects.h"
#include "ProjectPages.h"
#include "ScriptedDialogs.h"
#include "TBAEasyView.h"
#include "TFormmZuzAre.h"
#include "TFrameQDVariants.h"
#include "TFrameWelcome.h"
#include "TQDObjectFactory.h"
#include "TQDProjectContainer.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "ProgramSecrets.h"
#include "TBAProje19Navigation.h"
#include "TBAZones40Condition.h"
#include "TQDZone.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QChildEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QTreeWidget>
#include <QLineEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

inline const QString kReadOnly = QStringLiteral("Die Projektdatei die Sie öffnen wollen ist mit einem Schreibschutz versehen.");
inline const QString kUnsaved = QStringLiteral("Es sind Änderungen vorhanden. Wollen Sie diese vor dem schließen speichern?");
inline const QString kMissing = QStringLiteral("Die Datei ist nicht mehr vorhanden");

inline bool bToolRuns(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return false;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// An installed program in a temporary home: language database, update scripts and kernel data beside the
// program, every dialog scripted.
class ProjectLifeCycle : public InstalledProgram
{
protected:
    void SetUp() override
    {
        InstalledProgram::SetUp();
        QDir().mkpath(m_dir.filePath("work"));
        QDir().mkpath(m_dir.filePath("other"));
    }

    TFormmZuzAre *start(const QStringList &arguments = {})
    {
        EXPECT_TRUE(createWindow(makeProgramHooks(), arguments));
        m_window->show();
        QApplication::processEvents();
        return m_window.get();
    }

    bool saveEnabled() const { return m_window->command("acProjectSave")->isEnabled(); }
    TFrameWelcome *welcome() const { return m_window->oGetWelcome(); }
    template <class T = QRadioButton> T *startControl(const QString &name) const
    {
        return welcome()->findChild<T *>(name);
    }
    int projectValue(const char *name) const { return project()->oGetProjectGeneral()->property(name).toInt(); }

    // A new non-residential project from the start page.
    void newProject()
    {
        startControl<QPushButton>("Button_NewProject")->click();
        ASSERT_NE(project(), nullptr);
    }
    // A new project saved under the name; the project stays open.
    void newProjectSavedAs(const QString &file)
    {
        newProject();
        m_dialogs.answerFile(file);
        EXPECT_TRUE(m_window->pSaveProject());
        ASSERT_TRUE(QFileInfo::exists(file));
    }
    void renameVariant(const QString &name)
    {
        m_dialogs.answerInput(name);
        command("mnItemVariantRename")->trigger();
    }
    QStringList lastFilesSetting() const
    {
        const IniFile ini(m_folders.mainSettingsFile());
        QStringList files;
        for (int i = 0; i < 5; ++i)
            if (ini.bValueExists("LastFiles", QStringLiteral("File%1").arg(i)))
                files.append(ini.strReadString("LastFiles", QStringLiteral("File%1").arg(i)));
        return files;
    }
    QStringList startPageList(int column) const
    {
        QStringList texts;
        auto *list = welcome()->findChild<QTreeWidget *>("ListView_LastFiles");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts.append(list->topLevelItem(i)->text(column));
        return texts;
    }
    // The project document of a project file as the container reads it.
    QByteArray projectDocumentOf(const QString &file)
    {
        auto *container = kxCreate<TQDProjectContainer>(file, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
        const QByteArray document = container->oGetProjectStream()->data();
        kxFree(container);
        return document;
    }
    // The plain archive of a project file as the container reads it.
    QByteArray archiveOf(const QString &file)
    {
        auto *container = kxCreate<TQDProjectContainer>(file, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
        const QByteArray image = container->baArchiveImage();
        kxFree(container);
        return image;
    }

};
