// The report factory of the program: made when a project has been opened, freed when it closes.
#include "InstalledProgram.h"
#include "ProgramObjects.h"
#include "TKXDataProvider.h"
#include "TKXField.h"
#include "TQDReportObjectFactory.h"

#include <memory>

namespace {
class ReportFactoryHook : public InstalledProgram
{
};
} // namespace

TEST_F(ReportFactoryHook, ComesWithAnOpenedProjectAndGoesWithIt)
{
    ASSERT_TRUE(createWindow(makeProgramHooks()));
    EXPECT_EQ(programReportFactory(), nullptr);
    m_window->pOpenProject(QString(), 4, nullptr, 2, 1);
    ASSERT_NE(project(), nullptr);
    const QPointer<TQDReportObjectFactory> factory = programReportFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->oContext(), project());

    // Its providers answer from the open project, charts drawn at the asked size.
    TKXDataProvider *main = factory->oGetDataProvider(QStringLiteral("par13"));
    ASSERT_NE(main, nullptr);
    const std::unique_ptr<TKXField> scale(main->oGetField(QStringLiteral("Charts.PrimaryEnergyScale"), 300, 200));
    ASSERT_NE(scale, nullptr);
    EXPECT_TRUE(scale->bIsPicture);
    EXPECT_EQ(scale->oPicture.size(), QSize(300, 200));

    ASSERT_TRUE(m_window->pCloseProject());
    EXPECT_TRUE(factory.isNull());
    EXPECT_EQ(programReportFactory(), nullptr);
}
