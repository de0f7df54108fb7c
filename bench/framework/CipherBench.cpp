/*
 * Times the cipher on its own and then a whole save through the project container, which includes
 * it. Both work on generated text that resembles a project document and has an exact size, given
 * as the benchmark's argument in bytes. The framework classes are registered in main before the
 * benchmarks run.
 */
#include "TEncryption.h"
#include "TQDProjectContainer.h"

#include "ClassRegistry.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

const QString kPassword = QStringLiteral("A7C3E1F0-5B2D-4E8A-9C6F-1D2E3F4A5B6C");

QByteArray projectLikeText(qsizetype size)
{
    QByteArray text;
    text.reserve(size);
    for (int i = 0; text.size() < size; ++i)
        text += "<Zone" + QByteArray::number(i) + "><aName>Zone " + QByteArray::number(i) + "</aName></Zone>\n";
    // The last line usually runs past the size and is cut, so the text may end within a tag.
    text.truncate(size);
    return text;
}

// Enciphering and deciphering a project-sized archive: the cost of every open and save.
void BM_EncipherDecipher(benchmark::State &state)
{
    const QByteArray plain = projectLikeText(state.range(0));
    QByteArray enciphered, back;
    for (auto _ : state) {
        TEncryption::bEncipher(kPassword, plain, enciphered);
        TEncryption::decipher(kPassword, enciphered, back);
        benchmark::DoNotOptimize(back.data());
    }
    // Each iteration handles the text twice, once in each direction.
    state.SetBytesProcessed(state.iterations() * plain.size() * 2);
}
BENCHMARK(BM_EncipherDecipher)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

// A whole save of an opened project whose document changed: flush, deflate, encipher, backup, write.
void BM_SaveProject(benchmark::State &state)
{
    QTemporaryDir dir;
    auto *container = kxCreate<TQDProjectContainer>(dir.path() + "/Bench.qve", kPassword, true);
    const QByteArray document = projectLikeText(state.range(0));
    int round = 0;
    for (auto _ : state) {
        QBuffer *stream = container->oGetProjectStream();
        // The growing number makes the document differ from the one saved before.
        stream->buffer() = document + QByteArray::number(++round);
        container->pSaveProjectContainer(true);
    }
    // Freed here, before the temporary folder is removed at the end of the function.
    container->Free();
}
BENCHMARK(BM_SaveProject)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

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
