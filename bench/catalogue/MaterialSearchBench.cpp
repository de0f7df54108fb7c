// One search in the material window on a catalogue of 5,000 materials: from the filter step (type filter and
// search text) through the database read to the filled tree. The goal is an answer within 100 ms.
#include "CatalogueAdapters.h"
#include "ClassRegistry.h"
#include "FirebirdTestSupport.h"
#include "MasterDatabaseStartup.h"
#include "MaterialWindows.h"
#include "TFirebirdDatabase.h"
#include "TKXBAFormObject.h"
#include "TKXBPFactory.h"
#include "TKXBPMaterials.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace {

constexpr int kMaterials = 5000;

// Every fifth material is a "Ziegel" of the sub-type "Mauerziegel" (2); the rest spread over the others.
void fillCatalogue(TKXDatabase *db)
{
    const char *kinds[] = {"Ziegel", "Beton", "Putz", "Dämmplatte", "Holz"};
    for (int i = 0; i < kMaterials; ++i) {
        const int kind = i % 5;
        db->pExecute(QStringLiteral("INSERT INTO TKXBPMaterials (iID, aGUID, aName, nLambda, iMaterialType_ID, nMy1, nMy2, nRho, "
                                    "iCatalog_ID, bReadOnly, bDeleted) VALUES (?, ?, ?, ?, ?, 5, 10, ?, 2, 'false', 'false')"),
                     {100000 + i, QStringLiteral("{00000000-0000-0000-0007-%1}").arg(i, 12, 10, QLatin1Char('0')),
                      QStringLiteral("%1 %2").arg(QString::fromUtf8(kinds[kind])).arg(i), 0.1 + kind * 0.2, kind == 0 ? 2 : 4 + kind,
                      500 + i % 1500});
    }
}

void select(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (!found.isEmpty()) {
        list->setCurrentItem(found.first());
        emit list->itemClicked(found.first());
    }
}

void BM_MaterialSearch(benchmark::State &state)
{
    FirebirdTestFolder folder;
    MasterDatabaseSettings settings;
    settings.strDatabaseName = folder.path(QStringLiteral("db/Halvek18599.FDB"));
    settings.strUserName = kTestUser;
    settings.bForcedWrites = false;
    TFirebirdDatabase *db = oOpenMasterDatabase(nullptr, settings, FirebirdTestFolder::scriptFile());
    if (!db) {
        state.SkipWithError("no master database");
        return;
    }
    fillCatalogue(db);
    registerCatalogueAdapters(ClassRegistry::instance());
    TFormKXBPGuiMaterialsNew::setRefreshInterval(0);
    TFormKXBPGuiMaterialsNew *window = nullptr;
    TKXBAFormObject::installModalRunner([&window](PageView *form) {
        window = dynamic_cast<TFormKXBPGuiMaterialsNew *>(form);
        return int(KXModalResult::Cancel);
    });
    auto *catalogue = kxCreate<TKXBPFactory>(db);
    catalogue->pShowMaterials();
    if (!window) {
        state.SkipWithError("no material window");
    } else {
        select(window->findChild<QListWidget *>(QStringLiteral("ListBox_Types")), QStringLiteral("Mauerwerk"));
        select(window->findChild<QListWidget *>(QStringLiteral("ListBox_SubTypes")), QStringLiteral("Mauerziegel"));
        select(window->findChild<QListWidget *>(QStringLiteral("ListBox_Catalogs")), QStringLiteral("Alle"));
        window->findChild<QLineEdit *>(QStringLiteral("AdvEdit_Search"))->setText(QStringLiteral("ziegel 1"));
        for (auto _ : state) {
            window->SearchClick();
            benchmark::DoNotOptimize(window->tree()->topLevelItemCount());
        }
        state.counters["rows"] = window->tree()->topLevelItemCount();
    }
    kxFree(catalogue);
    TKXBAFormObject::installModalRunner({});
    kxFree(db);
}
BENCHMARK(BM_MaterialSearch)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
