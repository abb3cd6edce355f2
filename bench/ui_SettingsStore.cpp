#include "ui/platform/services/QSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <sys/stat.h>
#include <utime.h>

using namespace tallymere;

// The store's load (the file read, then every value read back through the folded names)
// and its save (every value written, then the file put on disk) for files of 100 and
// 10,000 keys in sections of ten. items_per_second is per key: the large file's should be
// within 1.2 times the small one's, as the names are found in an index, not a rescan.

namespace {

std::string Section(int i)
{
    return "Section" + std::to_string(i / 10);
}

std::string Key(int i)
{
    return "key" + std::to_string(i);
}

QString MakeStore(const QTemporaryDir& dir, int keys)
{
    const QString path = dir.filePath(QStringLiteral("store-%1.conf").arg(keys));
    QFile::remove(path);
    QSettingsStore store(path);
    for (int i = 0; i < keys; ++i)
        store.WriteText(Section(i), Key(i), "value " + std::to_string(i));
    store.Sync();
    return path;
}

// QSettings keeps a file it has read while it is unchanged on disk: a new time makes
// the next store read it again, as a new program would.
void Touch(const QString& path, long& stamp)
{
    ++stamp;
    struct utimbuf times = { stamp, stamp };
    utime(QFile::encodeName(path).constData(), &times);
}

void StoreLoad(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = MakeStore(dir, keys);
    long stamp = 1'000'000;
    for (auto _ : state) {
        state.PauseTiming();
        Touch(path, stamp);
        state.ResumeTiming();
        QSettingsStore store(path);
        // Spelt otherwise than in the file: every lookup folds case.
        for (int i = 0; i < keys; ++i)
            benchmark::DoNotOptimize(store.ReadText("SECTION" + std::to_string(i / 10), Key(i)));
    }
    state.SetItemsProcessed(state.iterations() * keys);
}

void StoreOpen(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = MakeStore(dir, keys);
    long stamp = 1'000'000;
    for (auto _ : state) {
        state.PauseTiming();
        Touch(path, stamp);
        state.ResumeTiming();
        QSettingsStore store(path);
        benchmark::DoNotOptimize(store.ReadText("SECTION0", "key0"));
    }
    state.SetItemsProcessed(state.iterations() * keys);
}

void StoreSave(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = MakeStore(dir, keys);
    QSettingsStore store(path);
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < keys; ++i)
            store.WriteInt(Section(i), Key(i), round + i);
        store.Sync();
    }
    state.SetItemsProcessed(state.iterations() * keys);
}

} // namespace

BENCHMARK(StoreLoad)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreOpen)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreSave)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
