// One search in the construction window on a catalogue of 5,000 constructions: from the refresh step (type
// and catalogue filter and search text) through the database read to the filled tree. The goal is an answer
// within 100 ms.
#include "CatalogueAdapters.h"
#include "ClassRegistry.h"
#include "ConstructionsWindow.h"
#include "FirebirdTestSupport.h"
#include "MasterDatabaseStartup.h"
#include "TFirebirdDatabase.h"
#include "TKXBAFormObject.h"
#include "TKXBPConstruction.h"
#include "TKXBPFactory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace {

constexpr int kConstructions = 5000;

// Every fifth construction is a "Steildach" (sub-type 31) of the own catalogue; the rest spread over walls,
// floors and the other catalogues.
void fillCatalogue(TKXDatabase *db)
{
    const char *kinds[] = {"Steildach", "Außenwand", "Kellerdecke", "Flachdach", "Innenwand"};
    const int types[] = {31, 11, 42, 32, 12};
    for (int i = 0; i < kConstructions; ++i) {
        const int kind = i % 5;
        db->pExecute(QStringLiteral("INSERT INTO TKXBPConstruction (iID, aGUID, aName, iConstructionType_ID, iCatalog_ID, nRsi, nRse, "
                                    "nUValue, aDescription, iBuildingArea, iSourceID, bReadOnly, bDeleted) VALUES (?, ?, ?, ?, ?, "
                                    "0.13, 0.04, ?, 'Aufbau', 0, 2, 'false', 'false')"),
                     {200000 + i, QStringLiteral("{00000000-0000-0000-0006-%1}").arg(i, 12, 10, QLatin1Char('0')),
                      QStringLiteral("%1 %2").arg(QString::fromUtf8(kinds[kind])).arg(i), types[kind], 1 + i % 3,
                      0.2 + (i % 50) * 0.01});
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

void BM_ConstructionSearch(benchmark::State &state)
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
    CatalogueListBase::setRefreshInterval(0);
    TFormKXBPGuiConstructionsNew *window = nullptr;
    TKXBAFormObject::installModalRunner([&window](PageView *form) {
        window = dynamic_cast<TFormKXBPGuiConstructionsNew *>(form);
        return int(KXModalResult::Cancel);
    });
    auto *catalogue = kxCreate<TKXBPFactory>(db);
    catalogue->pShowConstructions(nullptr);
    if (!window) {
        state.SkipWithError("no construction window");
    } else {
        select(window->findChild<QListWidget *>(QStringLiteral("ListBox_Types")), QStringLiteral("Dach"));
        select(window->findChild<QListWidget *>(QStringLiteral("ListBox_Catalogs")), QStringLiteral("Alle"));
        window->findChild<QLineEdit *>(QStringLiteral("AdvEdit_Search"))->setText(QStringLiteral("dach 1"));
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
BENCHMARK(BM_ConstructionSearch)->Unit(benchmark::kMillisecond)->Iterations(20);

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
