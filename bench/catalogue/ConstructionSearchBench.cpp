// One search in the construction window on a catalogue of 5,000 constructions: from the refresh step (type
// and catalogue filter and search text) through the database read to the filled tree. The goal is an answer
// within 100 ms. Beside it the whole catalogue without filters, and the database read of the search alone.
#include "CatalogueBench.h"
#include "CatalogueListFilter.h"
#include "CatalogueStatements.h"
#include "TKXBPFactory.h"
#include "TKXDatabase.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kConstructions = 5000;

// Every fifth construction is a "Steildach" (sub-type 31) of the own catalogue; the rest spread over walls,
// floors and the other catalogues. Each has a description, as catalogue constructions do.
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

void showConstructions(TKXBPFactory *catalogue) { catalogue->pShowConstructions(nullptr); }

void BM_ConstructionSearch(benchmark::State &state)
{
    CatalogueBench::timeWindowSearch(state, fillCatalogue, showConstructions,
                                     {{QStringLiteral("ListBox_Types"), QStringLiteral("Dach")},
                                      {QStringLiteral("ListBox_Catalogs"), QStringLiteral("Alle")}},
                                     QStringLiteral("dach 1"));
}
BENCHMARK(BM_ConstructionSearch)->Unit(benchmark::kMillisecond)->Iterations(20);

// Every construction of every type and catalogue.
void BM_ConstructionListAll(benchmark::State &state)
{
    CatalogueBench::timeWindowSearch(state, fillCatalogue, showConstructions,
                                     {{QStringLiteral("ListBox_Types"), QStringLiteral("Alle")},
                                      {QStringLiteral("ListBox_Catalogs"), QStringLiteral("Alle")}},
                                     QString());
}
BENCHMARK(BM_ConstructionListAll)->Unit(benchmark::kMillisecond)->Iterations(10);

// The statement of the search above, read from the database without objects or tree.
class SearchFilter : public CatalogueListFilter
{
public:
    qint64 iFilterType() const override { return 3; }
    QString strFilterText() const override { return QStringLiteral("dach 1"); }
};

void BM_ConstructionSearchStatement(benchmark::State &state)
{
    CatalogueBench::withDatabase(state, fillCatalogue, [&](TKXDatabase *db) {
        const SearchFilter filter;
        const CatalogueStatement statement = CatalogueStatements::constructions(&filter);
        qsizetype rows = 0;
        for (auto _ : state) {
            QList<NameValueList> records;
            db->pReadRecordList(statement.sql, records, statement.parameters);
            rows = records.size();
        }
        state.counters["rows"] = double(rows);
    });
}
BENCHMARK(BM_ConstructionSearchStatement)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv) { return CatalogueBench::run(argc, argv); }
