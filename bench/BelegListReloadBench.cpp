// The voucher list reload against executing and fetching the same statement directly, on
// SQLite and MariaDB, and the memory the list holds for its rows against the raw size of
// their values.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QCheckBox>
#include <cstdio>
#include <memory>

#include "BenchWorld.h"
#include "db/QueryOps.h"
#include "db/TableNames.h"
#include "vouchers/TBelegDoksPage.h"

namespace {

constexpr int kLinks = 200000;

// The page of a world, showing every link: the info node without the date filter.
vouchers::TBelegDoksPage* VoucherPage(benchmark::State& st, QSqlDatabase* database = nullptr)
{
    static std::unique_ptr<vouchers::TBelegDoksPage> page;
    static const bench::World* pageWorld = nullptr;
    const auto kind = bench::DbKind(st.range(0));
    demo::DemoOptions options;
    options.documentLinks = kLinks;
    options.writeFiles = false;
    QString error;
    bench::World* w = bench::World::get(kind, options, &error);
    if (!w) {
        st.SkipWithError(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(bench::DbKindName(kind)), error)));
        return nullptr;
    }
    if (pageWorld != w || !page) {
        page = std::make_unique<vouchers::TBelegDoksPage>(w->state, w->host);
        pageWorld = w;
        page->resize(1200, 800);
        page->show();
        page->chkAnzOptNurAbDatum->setChecked(false);
        page->selectNode(QStringLiteral("INFO"));
    }
    st.SetLabel(bench::DbKindName(kind));
    if (database) *database = w->state.connection.database();
    return page.get();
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
// statement directly, both timed in turn within each iteration; and the bytes the list
// holds for its rows divided by the raw size of their values.
void BM_ReloadToDirectRatio(benchmark::State& st)
{
    QSqlDatabase database;
    vouchers::TBelegDoksPage* page = VoucherPage(st, &database);
    if (!page) return;
    const QString statement = StatementOf(page);
    qint64 reloadNs = 0, directNs = 0;
    QElapsedTimer clock;
    for (auto _ : st) {
        clock.start();
        page->BelegDokumenteLaden(0);
        reloadNs += clock.nsecsElapsed();
        clock.start();
        QString error;
        if (ExecuteAndFetch(database, statement, &error).rows < 0) {
            st.SkipWithError(qPrintable(error));
            return;
        }
        directNs += clock.nsecsElapsed();
    }
    if (directNs > 0) st.counters["ratio"] = double(reloadNs) / double(directNs);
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
        benchmark::RegisterBenchmark("BM_DirectExecuteAndFetch", BM_DirectExecuteAndFetch)->Arg(int(kind))->Unit(benchmark::kMillisecond)->MinTime(3.0);
        benchmark::RegisterBenchmark("BM_ReloadToDirectRatio", BM_ReloadToDirectRatio)->Arg(int(kind))->Unit(benchmark::kMillisecond)->MinTime(6.0);
    }
    return true;
}();

}  // namespace
