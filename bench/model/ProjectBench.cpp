// How long a project takes to open and to save, beside the raw work on the same file: a generated project of
// two variants with N zones each (two lighting domains and 40 construction elements per zone, walls with
// their windows, a partial use, a DHW demand and the ventilation), and per variant the heating, DHW and
// cooling plant with circuits, distributions, pipes, pumps and emissions. Plant nodes are generated only
// for classes the program registers; the others would be read by nobody.
//
// Opening: decipher, unzip, parse, object tree, links. Closing: every object of the project freed. Saving:
// every variant and the document (pSaveAll), zip, encipher, file. The raw benchmarks do the same on the same file without the model.
#include "ClassRegistry.h"
#include "LanguageDatabase.h"
#include "ModelClasses.h"
#include "TQDLanguage.h"
#include "TQDObjectFactory.h"
#include "TQDProjectContainer.h"
#include "TQDProjectTree.h"
#include "TXMLProjectDB18599.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString kPassword = QStringLiteral("B3D1A7C5-2E4F-4A6B-8C9D-0E1F2A3B4C5D");

bool registered(const char *className)
{
    return ClassRegistry::instance().find(QLatin1String(className)) != nullptr;
}

class Writer
{
public:
    QByteArray text;
    int guid = 0;

    QString newGUID(int variant) { return QStringLiteral("{%1-0000-4000-8000-%2}").arg(variant, 8, 10, QLatin1Char('0')).arg(++guid, 12, 10, QLatin1Char('0')); }
    void open(const QString &name) { text += '<' + name.toUtf8() + '>'; }
    void close(const QString &name) { text += "</" + name.toUtf8() + '>'; }
    void value(const QString &name, const QString &value)
    {
        text += '<' + name.toUtf8() + '>' + value.toHtmlEscaped().toUtf8() + "</" + name.toUtf8() + '>';
    }
    // An object node with its identity.
    QString object(const QString &name, int id, const QString &caption, int variant)
    {
        open(name);
        value(QStringLiteral("iID"), QString::number(id));
        const QString g = newGUID(variant);
        value(QStringLiteral("aGUID"), g);
        value(QStringLiteral("aName"), caption);
        return g;
    }
};

// One circuit kind: list node, circuit class, and the classes below.
struct PlantRow
{
    const char *container;
    const char *listNode;
    const char *listClass;
    const char *unitNode;
    const char *unitClass;
    bool pipes;
};

void writeVariant(Writer &w, int v, int zones)
{
    const QString variantNode = QStringLiteral("Variant%1").arg(v);
    w.object(variantNode, v, QStringLiteral("Variante %1").arg(v), v);
    w.object(QStringLiteral("Building"), 1, QStringLiteral("Verwaltungsgebäude"), v);
    w.value(QStringLiteral("nL"), QStringLiteral("40"));

    // Construction elements: per zone 20 walls, each with its window.
    QList<QStringList> wallsOfZone(zones);
    w.open(QStringLiteral("Database"));
    w.open(QStringLiteral("ConstructionElements"));
    int element = 0;
    for (int z = 0; z < zones; ++z)
        for (int i = 0; i < 20; ++i) {
            const QString node = QStringLiteral("Element%1").arg(++element);
            wallsOfZone[z].append(w.object(node, element, QStringLiteral("Wand %1.%2").arg(z + 1).arg(i + 1), v));
            w.value(QStringLiteral("eConstructionType"), QStringLiteral("0"));
            w.value(QStringLiteral("nArea"), QStringLiteral("12,5"));
            w.value(QStringLiteral("eOrientation"), QString::number(i % 8));
            w.open(QStringLiteral("Elements"));
            const QString window = QStringLiteral("Element%1").arg(++element);
            w.object(window, element, QStringLiteral("Fenster %1.%2").arg(z + 1).arg(i + 1), v);
            w.value(QStringLiteral("eConstructionType"), QStringLiteral("50"));
            w.value(QStringLiteral("nArea"), QStringLiteral("2,25"));
            w.close(window);
            w.close(QStringLiteral("Elements"));
            w.close(node);
        }
    w.close(QStringLiteral("ConstructionElements"));
    w.close(QStringLiteral("Database"));

    // Zones.
    QStringList zoneGUIDs;
    for (int z = 0; z < zones; ++z)
        zoneGUIDs.append(QStringLiteral("{%1-0000-4000-9000-%2}").arg(v, 8, 10, QLatin1Char('0')).arg(z + 1, 12, 10, QLatin1Char('0')));
    const QString heatingCircuitGUID = QStringLiteral("{%1-0000-4000-A000-000000000001}").arg(v, 8, 10, QLatin1Char('0'));
    w.open(QStringLiteral("Zones"));
    for (int z = 0; z < zones; ++z) {
        const QString zoneNode = QStringLiteral("Zone%1").arg(z + 1);
        w.open(zoneNode);
        w.open(QStringLiteral("Condition"));
        w.value(QStringLiteral("iID"), QString::number(z + 1));
        w.value(QStringLiteral("aGUID"), zoneGUIDs.at(z));
        w.value(QStringLiteral("aName"), QStringLiteral("Zone %1").arg(z + 1));
        w.value(QStringLiteral("aProfileID"), QStringLiteral("u01_Single_Office"));
        w.value(QStringLiteral("nA_NGF"), QStringLiteral("250"));
        w.open(QStringLiteral("PartialUses"));
        w.object(QStringLiteral("PartialUse1"), 1, QStringLiteral("Besprechung"), v);
        w.close(QStringLiteral("PartialUse1"));
        w.close(QStringLiteral("PartialUses"));
        w.open(QStringLiteral("DHWDemands"));
        w.object(QStringLiteral("DHWDemand1"), 1, QStringLiteral("Teeküche"), v);
        w.value(QStringLiteral("aDHWDemandCoveredZoneGUID"), zoneGUIDs.at((z + 1) % zones));
        w.close(QStringLiteral("DHWDemand1"));
        w.close(QStringLiteral("DHWDemands"));
        w.open(QStringLiteral("LinkedCircuits"));
        w.object(QStringLiteral("LinkedCircuit1"), 1, QStringLiteral("Heizkreis"), v);
        w.value(QStringLiteral("aLinkedGuid"), heatingCircuitGUID);
        w.value(QStringLiteral("nRate"), QStringLiteral("100"));
        w.close(QStringLiteral("LinkedCircuit1"));
        w.close(QStringLiteral("LinkedCircuits"));
        w.close(QStringLiteral("Condition"));
        w.object(QStringLiteral("LighteningDomains"), 1, QStringLiteral("Bauteile"), v);
        for (int d = 0; d < 2; ++d) {
            const QString domainNode = QStringLiteral("Domain%1").arg(d + 1);
            w.object(domainNode, d + 1, QStringLiteral("Bereich %1").arg(d + 1), v);
            w.open(QStringLiteral("ConstructionDirs"));
            w.object(QStringLiteral("ElementDir1"), 1, QStringLiteral("Außenbauteile"), v);
            w.open(QStringLiteral("Elements"));
            for (int i = 0; i < 10; ++i)
                w.value(QStringLiteral("Element%1").arg(i), wallsOfZone.at(z).at(d * 10 + i));
            w.close(QStringLiteral("Elements"));
            w.close(QStringLiteral("ElementDir1"));
            w.close(QStringLiteral("ConstructionDirs"));
            w.open(QStringLiteral("Lightening"));
            w.open(QStringLiteral("Artificial"));
            w.object(QStringLiteral("Artificial1"), 1, QStringLiteral("Leuchten"), v);
            w.close(QStringLiteral("Artificial1"));
            w.close(QStringLiteral("Artificial"));
            w.close(QStringLiteral("Lightening"));
            w.close(domainNode);
        }
        w.close(QStringLiteral("LighteningDomains"));
        w.object(QStringLiteral("Ventilation"), 1, QStringLiteral("Lüftung"), v);
        w.value(QStringLiteral("nn_50"), QStringLiteral("2"));
        w.close(QStringLiteral("Ventilation"));
        w.close(zoneNode);
    }
    w.close(QStringLiteral("Zones"));

    // Plant: the units and circuits of the registered classes.
    static const PlantRow kPlant[] = {
        {"Circuits", "Heating", "TQDCircuitsHeat", "Heating", "TQDGUHeating", true},
        {"Circuits", "DomesticHotWater", "TQDCircuitsDHW", "DomesticHotWater", "TQDGUDHW", true},
        {"Circuits", "Cooling", "TQDCircuitsCold", "Cooling", "TQDGUCooling", false},
    };
    w.open(QStringLiteral("Technics"));
    if (registered("TQDGenerationUnits")) {
        w.open(QStringLiteral("GenerationUnits"));
        for (const PlantRow &row : kPlant) {
            if (!registered(row.unitClass))
                continue;
            w.open(QLatin1String(row.unitNode));
            w.object(QStringLiteral("Unit1"), 1, QStringLiteral("Erzeugung"), v);
            w.open(QStringLiteral("Generators"));
            w.object(QStringLiteral("Generator1"), 1, QStringLiteral("Erzeuger"), v);
            w.value(QStringLiteral("eGenerationType"), QStringLiteral("10"));
            w.close(QStringLiteral("Generator1"));
            w.close(QStringLiteral("Generators"));
            w.open(QStringLiteral("Storages"));
            w.object(QStringLiteral("Storage1"), 1, QStringLiteral("Speicher"), v);
            w.close(QStringLiteral("Storage1"));
            w.close(QStringLiteral("Storages"));
            w.close(QStringLiteral("Unit1"));
            w.close(QLatin1String(row.unitNode));
        }
        w.close(QStringLiteral("GenerationUnits"));
    }
    w.open(QStringLiteral("Circuits"));
    for (const PlantRow &row : kPlant) {
        if (!registered(row.listClass))
            continue;
        w.open(QLatin1String(row.listNode));
        const QString circuit = w.object(QStringLiteral("Circuit1"), 1, QStringLiteral("Kreis"), v);
        Q_UNUSED(circuit)
        if (registered("TQDCircuitDistributions")) {
            w.open(QStringLiteral("Distributions"));
            w.object(QStringLiteral("Distribution1"), 1, QStringLiteral("Verteilung"), v);
            if (row.pipes) {
                w.open(QStringLiteral("Pipes"));
                for (int p = 1; p <= 3; ++p) {
                    w.object(QStringLiteral("Pipe%1").arg(p), p, QStringLiteral("Rohr %1").arg(p), v);
                    w.close(QStringLiteral("Pipe%1").arg(p));
                }
                w.close(QStringLiteral("Pipes"));
            }
            w.open(QStringLiteral("Pumps"));
            w.object(QStringLiteral("Pump1"), 1, QStringLiteral("Pumpe"), v);
            w.close(QStringLiteral("Pump1"));
            w.close(QStringLiteral("Pumps"));
            w.close(QStringLiteral("Distribution1"));
            w.close(QStringLiteral("Distributions"));
        }
        if (registered("TQDCircuitEmissions")) {
            w.open(QStringLiteral("Emissions"));
            w.object(QStringLiteral("Emission1"), 1, QStringLiteral("Übergabe"), v);
            w.close(QStringLiteral("Emission1"));
            w.close(QStringLiteral("Emissions"));
        }
        w.open(QStringLiteral("LinkedZones"));
        for (int z = 0; z < zones; ++z) {
            const QString link = QStringLiteral("LinkedZone%1").arg(z + 1);
            w.object(link, z + 1, QStringLiteral("Zone %1").arg(z + 1), v);
            w.value(QStringLiteral("aLinkedGuid"), zoneGUIDs.at(z));
            w.value(QStringLiteral("nRate"), QStringLiteral("100"));
            w.close(link);
        }
        w.close(QStringLiteral("LinkedZones"));
        w.close(QStringLiteral("Circuit1"));
        w.close(QLatin1String(row.listNode));
    }
    w.close(QStringLiteral("Circuits"));
    w.close(QStringLiteral("Technics"));
    w.close(QStringLiteral("Building"));
    w.close(variantNode);
}

// Variants as a project of many variants holds them: a first one with its building, the others named only
// (each gets the building and plant a new variant starts with when it is read).
void writeNamedVariants(Writer &w, int variants)
{
    for (int v = 2; v <= variants; ++v) {
        const QString node = QStringLiteral("Variant%1").arg(v);
        w.object(node, v, QStringLiteral("Variante %1").arg(v), v);
        w.close(node);
    }
}

QByteArray generatedProject(int zones, int namedVariants = 0)
{
    Writer w;
    w.text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Travendix>";
    w.open(QStringLiteral("Administration"));
    w.open(QStringLiteral("ProjectDataName"));
    w.value(QStringLiteral("aBuildVersion"), QStringLiteral("2.2.0.184"));
    w.value(QStringLiteral("eProjectType"), QStringLiteral("4"));
    w.close(QStringLiteral("ProjectDataName"));
    w.close(QStringLiteral("Administration"));
    w.open(QStringLiteral("ProjectData"));
    w.object(QStringLiteral("ObjectData"), 0, QStringLiteral("Projektdaten"), 0);
    w.close(QStringLiteral("ObjectData"));
    w.close(QStringLiteral("ProjectData"));
    w.object(QStringLiteral("Variants"), 1, QStringLiteral("Varianten"), 0);
    if (namedVariants > 0) {
        writeVariant(w, 1, zones);
        writeNamedVariants(w, namedVariants);
    } else {
        for (int v = 1; v <= 2; ++v)
            writeVariant(w, v, zones);
    }
    w.close(QStringLiteral("Variants"));
    w.text += "</Travendix>\n";
    return w.text;
}

// The generated project as a project file in a folder of its own.
struct ProjectFile
{
    QTemporaryDir folder;
    QString path;

    explicit ProjectFile(int zones, int namedVariants = 0) : path(folder.filePath(QStringLiteral("Bench.qve")))
    {
        auto *container = kxCreate<TQDProjectContainer>(path, kPassword, true);
        QBuffer *stream = container->oGetProjectStream();
        stream->buffer() = generatedProject(zones, namedVariants);
        container->pSaveProjectContainer(true);
        container->Free();
    }
};

// The smallest of the repetitions beside the mean: on a shared machine the least disturbed run.
double minimum(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

// An opened project with the container it was read from; freed together.
struct Opened
{
    TQDProjectContainer *container = nullptr;
    std::unique_ptr<OpenedProject> project;

    void free()
    {
        project.reset();
        if (container)
            container->Free();
        container = nullptr;
    }
};

Opened openOnce(const ProjectFile &file, TKXLanguageObject *language = nullptr)
{
    Opened opened;
    opened.container = kxCreate<TQDProjectContainer>(file.path, kPassword, false);
    ProjectContextOptions options;
    options.language = language;
    opened.project = OpenedProject::open(opened.container->oGetProjectStream(), std::move(options));
    benchmark::DoNotOptimize(opened.project->context);
    return opened;
}

// Opening: decipher, unzip, parse, tree and links; closing the project again is measured on its own.
void BM_OpenProject(benchmark::State &state)
{
    ProjectFile file(int(state.range(0)));
    // One opening outside the measurement: the first one of a size also pays for growing the heap and
    // the per-class caches, which a size measured in a single iteration would otherwise carry alone.
    openOnce(file).free();
    for (auto _ : state) {
        Opened opened = openOnce(file);
        state.PauseTiming();
        opened.free();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenProject)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity()->ComputeStatistics("min", minimum);

// Closing: every object of the project freed, then the document and the container.
void BM_CloseProject(benchmark::State &state)
{
    ProjectFile file(int(state.range(0)));
    openOnce(file).free();
    for (auto _ : state) {
        state.PauseTiming();
        Opened opened = openOnce(file);
        state.ResumeTiming();
        opened.free();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CloseProject)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity()->ComputeStatistics("min", minimum);

// A project of many variants opened with the program's language database, as the program opens it: every
// enumeration of every object binds to the language object and leaves it again on closing. The time per
// variant stays the same from 50 to 2,000 variants (complexity O(N)); a list of the language object's
// observers searched from the front once made it grow with the square of the count.
void BM_OpenVariants(benchmark::State &state)
{
    LanguageDatabase language;
    QString error;
    if (!language.bOpen(QStringLiteral(KX_BINARY_DIR "/app/Kaltrex18599.lng"), QString(), error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    ProjectFile file(1, int(state.range(0)));
    openOnce(file, language.oLanguage()).free();
    for (auto _ : state) {
        Opened opened = openOnce(file, language.oLanguage());
        state.PauseTiming();
        opened.free();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["per variant"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenVariants)->Arg(50)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Decipher, unzip and parse the same file, without the model.
void openRawOnce(const ProjectFile &file)
{
    auto *container = kxCreate<TQDProjectContainer>(file.path, kPassword, false);
    auto *document = kxCreate<TXMLProjectDB18599>(nullptr, 0, nullptr, container->oGetProjectStream());
    benchmark::DoNotOptimize(document);
    document->Free();
    container->Free();
}

void BM_OpenRaw(benchmark::State &state)
{
    ProjectFile file(int(state.range(0)));
    openRawOnce(file); // warmed the same way as the model's opening
    for (auto _ : state)
        openRawOnce(file);
}
BENCHMARK(BM_OpenRaw)->Arg(50)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

void BM_SaveProject(benchmark::State &state)
{
    ProjectFile file(int(state.range(0)));
    auto *container = kxCreate<TQDProjectContainer>(file.path, kPassword, false);
    std::unique_ptr<OpenedProject> project = OpenedProject::open(container->oGetProjectStream(), {});
    for (auto _ : state) {
        project->context->pSaveAll();
        container->pSaveProjectContainer(true);
    }
    project.reset();
    container->Free();
}
BENCHMARK(BM_SaveProject)->Arg(50)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

// Serialise, zip and encipher the same document, without the model.
void BM_SaveRaw(benchmark::State &state)
{
    ProjectFile file(int(state.range(0)));
    auto *container = kxCreate<TQDProjectContainer>(file.path, kPassword, false);
    auto *document = kxCreate<TXMLProjectDB18599>(nullptr, 0, nullptr, container->oGetProjectStream());
    for (auto _ : state) {
        document->pSave();
        container->pSaveProjectContainer(true);
    }
    document->Free();
    container->Free();
}
BENCHMARK(BM_SaveRaw)->Arg(50)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerFrameworkClasses(ClassRegistry::instance());
    registerModelClasses(ClassRegistry::instance());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
