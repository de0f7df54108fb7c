#include "CatalogueBench.h"

#include "CatalogueAdapters.h"
#include "CatalogueFilterWindow.h"
#include "ClassRegistry.h"
#include "FirebirdTestSupport.h"
#include "MasterDatabaseStartup.h"
#include "TFirebirdDatabase.h"
#include "TKXBAFormObject.h"
#include "TKXBPFactory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace CatalogueBench {

namespace {

void click(QWidget *window, const QString &listName, const QString &text)
{
    auto *list = window->findChild<QListWidget *>(listName);
    const QList<QListWidgetItem *> found = list ? list->findItems(text, Qt::MatchExactly) : QList<QListWidgetItem *>();
    if (found.isEmpty())
        return;
    list->setCurrentItem(found.first());
    emit list->itemClicked(found.first());
}

} // namespace

void withDatabase(benchmark::State &state, const std::function<void(TKXDatabase *)> &fill,
                  const std::function<void(TKXDatabase *)> &body)
{
    FirebirdTestFolder folder;
    TFirebirdDatabase *db = oOpenTestMasterDatabase(folder);
    if (!db) {
        state.SkipWithError("no master database");
        return;
    }
    fill(db);
    body(db);
    kxFree(db);
}

void timeWindowSearch(benchmark::State &state, const std::function<void(TKXDatabase *)> &fill,
                      const std::function<void(TKXBPFactory *)> &show, const Clicks &clicks, const QString &text)
{
    withDatabase(state, fill, [&](TKXDatabase *db) {
        registerCatalogueAdapters(ClassRegistry::instance());
        CatalogueListBase::setRefreshInterval(0);
        CatalogueFilterWindow *window = nullptr;
        TKXBAFormObject::installModalRunner([&window](PageView *form) {
            window = dynamic_cast<CatalogueFilterWindow *>(form);
            return int(KXModalResult::Cancel);
        });
        auto *catalogue = kxCreate<TKXBPFactory>(db);
        show(catalogue);
        if (!window) {
            state.SkipWithError("no list window");
        } else {
            for (const auto &[list, line] : clicks)
                click(window, list, line);
            window->findChild<QLineEdit *>(QStringLiteral("AdvEdit_Search"))->setText(text);
            for (auto _ : state) {
                window->SearchClick();
                benchmark::DoNotOptimize(window->tree()->topLevelItemCount());
            }
            state.counters["rows"] = window->tree()->topLevelItemCount();
        }
        kxFree(catalogue);
        TKXBAFormObject::installModalRunner({});
    });
}

int run(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}
