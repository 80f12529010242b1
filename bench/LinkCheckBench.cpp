// The invalid-link check's file tests against a bare loop of one existence test per path,
// over the same 1,000,000 links on a local folder.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <vector>

#include "documents/linkcheck/DateiExistenzPruefung.h"
#include "platform/PathMapping.h"

namespace {

constexpr int kLinks = 1000000;
constexpr int kFolders = 200;
constexpr int kFilesPerFolder = 100;  // links share files, as offices link one file many times
constexpr int kMissingEvery = 20;     // every 20th link names a file that is not there

// The links twice: as stored (local folders, or a drive prefix mapped to the folder) and as
// the local paths the bare loop tests.
struct LinkWorld {
    QTemporaryDir dir;
    std::vector<documents::VerknOrt> local;
    std::vector<documents::VerknOrt> mapped;
    std::vector<QString> paths;
    bool ok = false;

    LinkWorld() {
        if (!dir.isValid()) return;
        for (int f = 0; f < kFolders; ++f) {
            const QString folder = dir.filePath(QStringLiteral("Kunde %1").arg(f));
            if (!QDir().mkpath(folder)) return;
            for (int n = 0; n < kFilesPerFolder; ++n) {
                QFile file(folder + QStringLiteral("/Angebot %1.pdf").arg(n));
                if (!file.open(QIODevice::WriteOnly)) return;
            }
        }
        local.reserve(kLinks);
        mapped.reserve(kLinks);
        paths.reserve(kLinks);
        for (int i = 0; i < kLinks; ++i) {
            const int f = i % kFolders;
            const int n = (i / kFolders) % kFilesPerFolder;
            const QString name = i % kMissingEvery == 0 ? QStringLiteral("Weg %1.pdf").arg(n)
                                                        : QStringLiteral("Angebot %1.pdf").arg(n);
            const QString folder = dir.filePath(QStringLiteral("Kunde %1/").arg(f));
            local.push_back({folder, name});
            mapped.push_back({QStringLiteral("S:\\Dokumente\\Kunde %1\\").arg(f), name});
            paths.push_back(folder + name);
        }
        ok = true;
    }
    static LinkWorld& get() {
        static LinkWorld world;
        return world;
    }
};

// Maps "S:\Dokumente\" to the local folder for the benchmarks that ask for it.
struct Mapping {
    explicit Mapping(bool on) {
        if (on)
            platform::SetPathMappings(
                {{QStringLiteral("S:\\Dokumente\\"), LinkWorld::get().dir.path() + QLatin1Char('/')}});
    }
    ~Mapping() { platform::SetPathMappings({}); }
};

qsizetype bareLoop(const std::vector<QString>& paths) {
    qsizetype missing = 0;
    for (const QString& p : paths)
        if (!QFileInfo::exists(p)) ++missing;
    return missing;
}

// The links are handed to the check and taken back, as the check of the page moves them in.
qsizetype check(std::vector<documents::VerknOrt>& links) {
    documents::DateiExistenzPruefung pruefung;
    pruefung.start(std::move(links));
    pruefung.warten();
    qsizetype missing = 0;
    for (qsizetype i = 0; i < pruefung.anzahl(); ++i)
        if (pruefung.zustand(i) == documents::DateiExistenzPruefung::Fehlt) ++missing;
    links = pruefung.orteZurueckgeben();
    return missing;
}

void BM_BareExistenceLoop(benchmark::State& st) {
    LinkWorld& w = LinkWorld::get();
    if (!w.ok) return st.SkipWithError("no link folder");
    for (auto _ : st) benchmark::DoNotOptimize(bareLoop(w.paths));
    st.counters["links"] = kLinks;
}

// arg 0: stored as local paths; 1: stored with a drive prefix mapped to the local folder.
void BM_LinkCheck(benchmark::State& st) {
    LinkWorld& w = LinkWorld::get();
    if (!w.ok) return st.SkipWithError("no link folder");
    Mapping mapping(st.range(0) == 1);
    auto& links = st.range(0) == 1 ? w.mapped : w.local;
    for (auto _ : st) benchmark::DoNotOptimize(check(links));
    st.counters["links"] = kLinks;
}

// The result itself: the check divided by the bare loop, both timed in turn within each
// iteration, and both finding the same missing files.
void BM_LinkCheckToBareLoopRatio(benchmark::State& st) {
    LinkWorld& w = LinkWorld::get();
    if (!w.ok) return st.SkipWithError("no link folder");
    Mapping mapping(st.range(0) == 1);
    auto& links = st.range(0) == 1 ? w.mapped : w.local;
    qint64 checkNs = 0, bareNs = 0;
    std::clock_t checkCpu = 0, bareCpu = 0;
    QElapsedTimer clock;
    for (auto _ : st) {
        clock.start();
        std::clock_t cpu = std::clock();
        const qsizetype a = check(links);
        checkCpu += std::clock() - cpu;
        checkNs += clock.nsecsElapsed();
        clock.start();
        cpu = std::clock();
        const qsizetype b = bareLoop(w.paths);
        bareCpu += std::clock() - cpu;
        bareNs += clock.nsecsElapsed();
        if (a != b || a != kLinks / kMissingEvery) return st.SkipWithError("different results");
    }
    // Elapsed time, and the processor time of all threads (the work, whatever else runs).
    if (bareNs > 0) st.counters["ratio"] = double(checkNs) / double(bareNs);
    if (bareCpu > 0) st.counters["cpu_ratio"] = double(checkCpu) / double(bareCpu);
}

}  // namespace

BENCHMARK(BM_BareExistenceLoop)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_LinkCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_LinkCheckToBareLoopRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(6.0);
