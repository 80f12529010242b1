// The voucher list reload against executing and fetching the same statement directly, on
// SQLite and MariaDB, and the memory the list holds for its rows against the raw size of
// their values.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QCheckBox>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>
#include <memory>

#include "BenchWorld.h"
#include "db/QueryOps.h"
#include "db/ResultRows.h"
#include "db/TableNames.h"
#include "vouchers/TBelegDoksPage.h"

namespace {

constexpr int kLinks = 200000;

// The page of a world, showing every link: the info node without the date filter.
std::unique_ptr<vouchers::TBelegDoksPage> page;

vouchers::TBelegDoksPage* VoucherPage(benchmark::State& st, QSqlDatabase* database = nullptr)
{
    static bench::DbKind pageKind = bench::DbKind::SQLite;
    const auto kind = bench::DbKind(st.range(0));
    // A page of the other database goes before that world does.
    if (page && pageKind != kind) page.reset();
    // The same world as the search benchmarks ask for, so all of them run in one process.
    demo::DemoOptions options;
    options.documentLinks = kLinks;
    options.writeFiles = false;
    options.contacts = 100000;
    QString error;
    bench::World* w = bench::World::get(kind, options, &error);
    if (!w) {
        st.SkipWithError(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(bench::DbKindName(kind)), error)));
        return nullptr;
    }
    if (!page) {
        // Gone before the world and the application (post routines run last-added first).
        static const bool closedAtQuit = [] {
            qAddPostRoutine([] { page.reset(); });
            return true;
        }();
        Q_UNUSED(closedAtQuit);
        page = std::make_unique<vouchers::TBelegDoksPage>(w->state, w->host);
        pageKind = kind;
        page->resize(1200, 800);
        page->show();
        page->chkAnzOptNurAbDatum->setChecked(false);
        page->selectNode(QStringLiteral("INFO"));
    }
    st.SetLabel(bench::DbKindName(kind));
    if (database) *database = w->state.connection.database();
    return page.get();
}

double ThreadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

struct Fetched {
    int rows = -1;
    qint64 rawBytes = 0;  // text as UTF-8, 8 bytes per number or date, nothing for NULL
};

// Executes the statement and reads every value of every row, as the page's query must.
Fetched ExecuteAndFetch(const QSqlDatabase& database, const QString& statement, QString* error, bool countBytes = false)
{
    Fetched f;
    QSqlQuery q(database);
    q.setForwardOnly(true);
    if (!q.exec(statement)) {
        *error = q.lastError().text();
        return f;
    }
    const int columns = q.record().count();
    f.rows = 0;
    while (q.next()) {
        for (int c = 0; c < columns; ++c) {
            const QVariant v = q.value(c);
            benchmark::DoNotOptimize(v);
            if (countBytes && !v.isNull())
                f.rawBytes += v.typeId() == QMetaType::QString ? v.toString().toUtf8().size() : 8;
        }
        ++f.rows;
    }
    return f;
}

QString StatementOf(vouchers::TBelegDoksPage* page)
{
    page->BelegDokumenteLaden(0);
    return db::ResolveTableNames(page->qryDokumentBelege().statementText());
}

void BM_BelegListReload(benchmark::State& st)
{
    vouchers::TBelegDoksPage* page = VoucherPage(st);
    if (!page) return;
    for (auto _ : st) {
        page->BelegDokumenteLaden(0);
        benchmark::DoNotOptimize(page->qryDokumentBelege().recordCount());
    }
    st.counters["rows"] = page->qryDokumentBelege().recordCount();
}

// The query layer alone, on the page's statement: what the page adds on top of it is the
// difference to BM_BelegListReload.
void BM_QueryOpenOnly(benchmark::State& st)
{
    vouchers::TBelegDoksPage* page = VoucherPage(st);
    if (!page) return;
    page->BelegDokumenteLaden(0);
    db::Query q(page->qryDokumentBelege().connection());
    for (auto _ : st) {
        db::QueryOpenSql(q, page->qryDokumentBelege().sql);
        benchmark::DoNotOptimize(q.recordCount());
    }
    st.counters["rows"] = q.recordCount();
}

// Filling the compact row store alone, from values fetched beforehand: its share of a reload.
void BM_RowStoreFill(benchmark::State& st)
{
    QSqlDatabase database;
    vouchers::TBelegDoksPage* page = VoucherPage(st, &database);
    if (!page) return;
    QSqlQuery q(database);
    q.setForwardOnly(true);
    if (!q.exec(StatementOf(page))) {
        st.SkipWithError(qPrintable(q.lastError().text()));
        return;
    }
    const int columns = q.record().count();
    std::vector<QVariant> values;
    while (q.next())
        for (int c = 0; c < columns; ++c) values.push_back(q.value(c));
    db::ResultRows rows;
    for (auto _ : st) {
        rows.reset(columns);
        for (size_t i = 0; i < values.size(); i += size_t(columns)) {
            for (int c = 0; c < columns; ++c) rows.append(c, values[i + size_t(c)]);
            rows.endRow();
        }
        rows.finish();
    }
    st.counters["rows"] = rows.rowCount();
}

void BM_DirectExecuteAndFetch(benchmark::State& st)
{
    QSqlDatabase database;
    vouchers::TBelegDoksPage* page = VoucherPage(st, &database);
    if (!page) return;
    const QString statement = StatementOf(page);
    Fetched f;
    for (auto _ : st) {
        QString error;
        f = ExecuteAndFetch(database, statement, &error);
        if (f.rows < 0) {
            st.SkipWithError(qPrintable(error));
            return;
        }
    }
    st.counters["rows"] = f.rows;
}

// The result itself: the page's reload divided by executing and fetching the same
// statement directly, timed in turn within each iteration (in alternating order, so that
// neither always runs on a warmer cache). Other work on the machine only ever adds time, so
// the ratio is that of the fastest runs; the median of the pairs is printed beside it. And
// the bytes the list holds for its rows divided by the raw size of their values.
void BM_ReloadToDirectRatio(benchmark::State& st)
{
    QSqlDatabase database;
    vouchers::TBelegDoksPage* page = VoucherPage(st, &database);
    if (!page) return;
    const QString statement = StatementOf(page);
    std::vector<double> reloads, directs, pairs, reloadsCpu, directsCpu;
    QElapsedTimer clock;
    for (auto _ : st) {
        double reloadNs = 0, directNs = 0;
        for (int step = 0; step < 2; ++step) {
            const bool reloadNow = (step == 0) == (reloads.size() % 2 == 0);
            const double cpu = ThreadCpuNs();
            clock.start();
            if (reloadNow) {
                page->BelegDokumenteLaden(0);
                reloadNs = double(clock.nsecsElapsed());
                reloadsCpu.push_back(ThreadCpuNs() - cpu);
            } else {
                QString error;
                if (ExecuteAndFetch(database, statement, &error).rows < 0) {
                    st.SkipWithError(qPrintable(error));
                    return;
                }
                directNs = double(clock.nsecsElapsed());
                directsCpu.push_back(ThreadCpuNs() - cpu);
            }
        }
        reloads.push_back(reloadNs);
        directs.push_back(directNs);
        pairs.push_back(reloadNs / directNs);
    }
    std::sort(pairs.begin(), pairs.end());
    const auto fastest = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    st.counters["ratio"] = fastest(reloads) / fastest(directs);
    st.counters["ratio_median"] = pairs[pairs.size() / 2];
    // The program's own processor time (SQLite works inside it; MariaDB's server does not count).
    st.counters["cpu_ratio"] = fastest(reloadsCpu) / fastest(directsCpu);
    QString error;
    const Fetched f = ExecuteAndFetch(database, statement, &error, true);
    const qint64 held = page->qryDokumentBelege().rowMemory();
    st.counters["rows"] = f.rows;
    st.counters["raw_MB"] = double(f.rawBytes) / 1e6;
    st.counters["held_MB"] = double(held) / 1e6;
    if (f.rawBytes > 0) st.counters["memory_ratio"] = double(held) / double(f.rawBytes);
}

// Every benchmark on SQLite first, then on MariaDB: each database is made once.
const bool registered = [] {
    for (const bench::DbKind kind : {bench::DbKind::SQLite, bench::DbKind::MariaDB}) {
        benchmark::RegisterBenchmark("BM_BelegListReload", BM_BelegListReload)->Arg(int(kind))->Unit(benchmark::kMillisecond)->MinTime(3.0);
        benchmark::RegisterBenchmark("BM_QueryOpenOnly", BM_QueryOpenOnly)->Arg(int(kind))->Unit(benchmark::kMillisecond)->MinTime(3.0);
        benchmark::RegisterBenchmark("BM_RowStoreFill", BM_RowStoreFill)->Arg(int(kind))->Unit(benchmark::kMillisecond)->MinTime(2.0);
        benchmark::RegisterBenchmark("BM_DirectExecuteAndFetch", BM_DirectExecuteAndFetch)->Arg(int(kind))->Unit(benchmark::kMillisecond)->MinTime(3.0);
        benchmark::RegisterBenchmark("BM_ReloadToDirectRatio", BM_ReloadToDirectRatio)->Arg(int(kind))->Unit(benchmark::kMillisecond)->Iterations(12);
    }
    return true;
}();

}  // namespace
