// The online import commands of the real main window: the question, the new project when none is open, the
// file dialog, the consumption survey's import and the project data page at the end.
#include "InstalledProgram.h"
#include "ConsumptionClasses.h"
#include "ProgramObjects.h"
#include "ScriptedDialogs.h"
#include "TFormmZuzAre.h"
#include "TQDConsumptionHeating.h"
#include "TQDConsumptionSurvey.h"
#include "TQDObjectFactory.h"
#include "TQDProjectData.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>

namespace {

// Drives the import command of a running main window and checks what lands in the project's data
// objects. Each test queues its scripted answers before triggering the command, since the dialogs
// come up while the trigger runs. The fixture writes the survey file, and its lookups search the
// open project afresh on each call, so they follow whatever project the command left open.
const QString kQuestion = QStringLiteral("Onlineverbrauchserfassung in Projekt einlesen?");

class OnlineImportCommand : public InstalledProgram
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a window.
    void SetUp() override
    {
        InstalledProgram::SetUp();
        registerConsumptionClasses(ClassRegistry::instance());
        ASSERT_TRUE(createWindow(makeProgramHooks()));
        m_window->show();
        QApplication::processEvents();
    }
    QString surveyFile(const QByteArray &bytes)
    {
        // Every call reuses this one path and opening for writing truncates it, so a later call
        // replaces the earlier survey. The bytes are flushed when the local QFile is destroyed on
        // return, before the command reads them.
        const QString file = path(QStringLiteral("erfassung.qvv"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
    TQDConsumptionSurvey *survey() const
    {
        // Without a project the loop runs over an empty list and the result is null; otherwise the
        // first survey found wins.
        for (TKXDataObject *object : project() ? project()->objects() : QList<TKXDataObject *>())
            if (auto *found = qobject_cast<TQDConsumptionSurvey *>(object))
                return found;
        return nullptr;
    }
    TQDProjectData *projectData() const { return project() ? qobject_cast<TQDProjectData *>(project()->oGetProjectData()) : nullptr; }

    static constexpr const char *kFile =
        "<data><g name=\"gebaeudedaten\"><i name=\"gebaeude_ort\" value=\"14467 Potsdam\"/></g>"
        "<g name=\"abrechnungszeitraum1\"><i name=\"von1\" value=\"01.01.2007\"/><i name=\"menge1\" value=\"500\"/></g></data>";
};

TEST_F(OnlineImportCommand, WithoutProjectANewResidentialProjectTakesTheSurvey)
{
    ASSERT_EQ(project(), nullptr);
    m_dialogs.answerFile(surveyFile(kFile));
    command(QStringLiteral("mnItemOnlineConsumption"))->trigger();
    ASSERT_NE(project(), nullptr);
    EXPECT_FALSE(m_dialogs.bShown(kQuestion));
    EXPECT_EQ(project()->GeteProjectType(), 1);
    ASSERT_NE(survey(), nullptr);
    // The file's single place value "14467 Potsdam" arrives split into post code and city.
    EXPECT_EQ(projectData()->GetaObjectPostCode(), QStringLiteral("14467"));
    EXPECT_EQ(projectData()->GetaObjectCity(), QStringLiteral("Potsdam"));
    // Fatal on purpose: first() below needs a non-empty list.
    ASSERT_EQ(survey()->oGetHeating()->children().size(), 1);
    EXPECT_EQ(qobject_cast<TQDConsumptionHeating *>(survey()->oGetHeating()->children().first())->GetiYear(), 2007);
}

TEST_F(OnlineImportCommand, AnOpenProjectIsAskedFirstAndErrorsAreShown)
{
    m_dialogs.answerFile(surveyFile(kFile));
    command(QStringLiteral("mnItemOnlineConsumption"))->trigger();
    ASSERT_NE(survey(), nullptr);
    // Baseline after the first import; the later steps compare with it.
    const qsizetype periods = survey()->oGetHeating()->children().size();

    // "No": nothing is read.
    m_dialogs.answer(KXModalResult::No);
    command(QStringLiteral("mnItemOnlineConsumption"))->trigger();
    EXPECT_TRUE(m_dialogs.bShown(kQuestion));
    EXPECT_EQ(survey()->oGetHeating()->children().size(), periods);

    // "Yes" with a file of another kind: the error is reported, nothing changes.
    m_dialogs.answer(KXModalResult::Yes);
    // Well-formed XML, but its root is "daten" where the valid survey has "data".
    m_dialogs.answerFile(surveyFile("<daten/>"));
    command(QStringLiteral("mnItemOnlineConsumption"))->trigger();
    EXPECT_TRUE(m_dialogs.bShown(QStringLiteral("Die Onlineerfassung konnte nicht eingelesen werden")));
    EXPECT_TRUE(m_dialogs.last().content.contains(TQDConsumptionSurvey::kInvalidFile));
    EXPECT_EQ(survey()->oGetHeating()->children().size(), periods);

    // "Yes" with the survey: one more period.
    m_dialogs.answer(KXModalResult::Yes);
    m_dialogs.answerFile(surveyFile(kFile));
    command(QStringLiteral("mnItemOnlineConsumption"))->trigger();
    // The same period read twice is appended, not merged: 1 becomes 2.
    EXPECT_EQ(survey()->oGetHeating()->children().size(), periods + 1);
}

} // namespace
