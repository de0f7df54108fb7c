// The main window's geometry-assistant bar on the real modelling assistant of a project entered with it:
// "Sperren" and "Übernehmen" follow the current variant's wizard, also when the assistant's own commands
// change it.
#include "AssistantGeometryClasses.h"
#include "AssistantModelClasses.h"
#include "CalculatorClasses.h"
#include "InstalledProgram.h"
#include "TQDVariant.h"
#include "TVLBuildingPart.h"
#include "TVLProject.h"

#include <QGuiApplication>
#include <QToolBar>

namespace {

class AssistantBar : public InstalledProgram
{
protected:
    static void SetUpTestSuite()
    {
        InstalledProgram::SetUpTestSuite();
        registerAssistantGeometryClasses(ClassRegistry::instance());
        registerCalculatorClasses(ClassRegistry::instance());
        registerAssistantModelClasses(ClassRegistry::instance());
    }

    // A new non-residential project entered with the assistant; the current variant's wizard.
    TVLProjectWizard *openWithAssistant()
    {
        EXPECT_TRUE(createWindow(makeProgramHooks()));
        m_window->pOpenProject(QString(), 4, nullptr, 2, 2);
        EXPECT_NE(variant(), nullptr);
        return variant() ? qobject_cast<TVLProjectWizard *>(variant()->oGetAssistantProject()) : nullptr;
    }
    QAction *lock() const { return command(QStringLiteral("AdvToolBarButton_GeoLock")); }
    QAction *transfer() const { return command(QStringLiteral("AdvToolBarButton_GeoTransfer")); }
};

TEST_F(AssistantBar, SperrenLocksTheWizardAndUebernehmenFollowsItsChanges)
{
    TVLProjectWizard *wizard = openWithAssistant();
    ASSERT_NE(wizard, nullptr);
    ASSERT_FALSE(m_window->findChild<QToolBar *>("AdvToolBar_Geometrieassistent")->parentWidget()->isHidden());
    TVLProject *assistant = wizard->oGetProject();
    ASSERT_NE(assistant, nullptr);
    TVLBuildingPart *part = assistant->oGetBuildingPart(0);
    ASSERT_NE(part, nullptr);

    // Changed parts: the change mark reaches the bar without any command of the window.
    part->SetiStorys(part->GetiStorys() + 1);
    ASSERT_TRUE(wizard->bIsModified());
    EXPECT_FALSE(lock()->isChecked());
    EXPECT_TRUE(transfer()->isEnabled());

    lock()->trigger();
    EXPECT_TRUE(wizard->bIsLocked());
    EXPECT_TRUE(lock()->isChecked());
    EXPECT_FALSE(transfer()->isEnabled());
    lock()->trigger();
    EXPECT_FALSE(wizard->bIsLocked());
    EXPECT_FALSE(lock()->isChecked());
    EXPECT_TRUE(transfer()->isEnabled());

    // The assistant page's lock and take-over work on the project itself; the bar follows them as well.
    assistant->SetbLocked(true);
    EXPECT_TRUE(lock()->isChecked());
    EXPECT_FALSE(transfer()->isEnabled());
    assistant->SetbLocked(false);
    EXPECT_FALSE(lock()->isChecked());
    EXPECT_TRUE(transfer()->isEnabled());
    assistant->TransferToModel();
    EXPECT_FALSE(wizard->bIsModified());
    EXPECT_FALSE(transfer()->isEnabled());
    // The hourglass of the translation is gone again.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A new part, as the assistant page adds it, is a change; "Übernehmen" takes it over and is disabled
    // again.
    assistant->oGetParts()->OnAddChild(nullptr);
    ASSERT_EQ(assistant->parts().size(), 2);
    EXPECT_TRUE(transfer()->isEnabled());
    transfer()->trigger();
    EXPECT_FALSE(wizard->bIsModified());
    EXPECT_FALSE(transfer()->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
