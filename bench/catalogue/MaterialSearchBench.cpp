// One search in the material window on a catalogue of 5,000 materials: from the filter step (type filter and
// search text) through the database read to the filled tree. The goal is an answer within 100 ms.
#include "CatalogueBench.h"
#include "TKXBPFactory.h"
#include "TKXDatabase.h"

#include <benchmark/benchmark.h>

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

void BM_MaterialSearch(benchmark::State &state)
{
    CatalogueBench::timeWindowSearch(state, fillCatalogue, [](TKXBPFactory *catalogue) { catalogue->pShowMaterials(); },
                                     {{QStringLiteral("ListBox_Types"), QStringLiteral("Mauerwerk")},
                                      {QStringLiteral("ListBox_SubTypes"), QStringLiteral("Mauerziegel")},
                                      {QStringLiteral("ListBox_Catalogs"), QStringLiteral("Alle")}},
                                     QStringLiteral("ziegel 1"));
}
BENCHMARK(BM_MaterialSearch)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv) { return CatalogueBench::run(argc, argv); }
