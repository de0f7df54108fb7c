#include "LanguageDatabase.h"
#include "TKXLngDBInterface.h"
#include "TQDLanguage.h"

#include "ClassRegistry.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

const QString kProgramFolder = QStringLiteral(KX_BINARY_DIR "/app");

QStringList enumClasses(TKXLngDBInterface *dbInterface)
{
    QStringList names;
    dbInterface->bReadNames(QStringLiteral("Enums"), names);
    return names;
}

// Start-up: deciphering, parsing and reading languages, constants and result captions.
void BM_OpenLanguageDatabase(benchmark::State &state)
{
    for (auto _ : state) {
        LanguageDatabase database;
        QString error;
        benchmark::DoNotOptimize(database.bOpen(kProgramFolder + QStringLiteral("/Kaltrex18599.lng"), QString(), error));
    }
}
BENCHMARK(BM_OpenLanguageDatabase)->Unit(benchmark::kMillisecond);

// A change of language and the value lists of every enumeration class read again (what all bound
// enumeration objects cost together, since each class's list is built once).
void BM_LanguageChangeWithAllEnumerations(benchmark::State &state)
{
    LanguageDatabase database;
    QString error;
    if (!database.bOpen(kProgramFolder + QStringLiteral("/Kaltrex18599.lng"), QString(), error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    const QStringList classes = enumClasses(database.oInterface());
    int language = 0;
    for (auto _ : state) {
        language = 1 - language;
        database.oLanguage()->SetiLanguage(language);
        for (const QString &name : classes)
            benchmark::DoNotOptimize(database.oLanguage()->oGetEnumValues(name));
    }
    state.counters["classes"] = double(classes.size());
}
BENCHMARK(BM_LanguageChangeWithAllEnumerations)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerFrameworkClasses(ClassRegistry::instance());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
