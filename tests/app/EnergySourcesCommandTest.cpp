// The main window's "Energieträger" commands on the program's own objects: the carrier list window of the
// current building, shown modally.
#include "InstalledProgram.h"
#include "CatalogueWindows.h"
#include "TFormKXGuiEnergySources.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDBuilding.h"

#include <QLabel>
#include <QTreeWidget>

namespace {

class EnergySourcesCommand : public InstalledProgram
{
protected:
    static void SetUpTestSuite()
    {
        InstalledProgram::SetUpTestSuite();
        registerCatalogueWindowAdapters(PageAdapterRegistry::program());
    }
    void TearDown() override
    {
        TKXBAFormObject::installModalRunner({});
        InstalledProgram::TearDown();
    }
};

} // namespace

TEST_F(EnergySourcesCommand, ShowsTheCurrentBuildingsCarrierListModally)
{
    ASSERT_TRUE(createWindow(makeProgramHooks()));
    m_window->pOpenProject(QString(), 4, nullptr, 2, 1);
    ASSERT_NE(project(), nullptr);
    TQDBuilding *building = project()->oGetCurrentBuilding();
    ASSERT_NE(building, nullptr);
    TKXEnergySources *list = nullptr;
    for (TKXDBObject *child : building->children())
        if (auto *found = qobject_cast<TKXEnergySources *>(child))
            list = found;
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->masterList().isEmpty());

    for (const char *name : {"mnItemEnergySources", "mnItemDatabaseEnergySources"}) {
        // The modal runner stands in for the window's own modal loop: it runs only for a modal showing.
        QList<TFormKXGuiEnergySources *> shown;
        TKXBAFormObject::installModalRunner([&](PageView *view) {
            auto *form = dynamic_cast<TFormKXGuiEnergySources *>(view);
            EXPECT_NE(form, nullptr) << name;
            if (!form)
                return int(KXModalResult::Cancel);
            shown.append(form);
            EXPECT_EQ(form->oGetBusinessObject(), list);
            EXPECT_EQ(form->findChild<QLabel *>("Label_EnergySourceQuantity")->text(),
                      QStringLiteral("(%1)").arg(list->masterList().size()));
            EXPECT_EQ(form->findChild<QTreeWidget *>("VirtualStringTreeEnergySources")->topLevelItemCount(),
                      list->masterList().size());
            // A dialog of the main window, above it.
            EXPECT_EQ(form->window()->parentWidget() ? form->window()->parentWidget()->window() : nullptr,
                      m_window.get());
            return int(KXModalResult::Cancel);
        });
        command(QLatin1String(name))->trigger();
        ASSERT_EQ(shown.size(), 1) << name;
    }
}
