// The voucher list reload against executing and fetching the same statement directly.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

#include "app/AppState.h"
#include "app/DataGrid.h"
#include "app/WorkPage.h"
#include "db/Dialect.h"
#include "db/QueryOps.h"
#include "db/TableNames.h"
#include "demo/DemoGenerator.h"
#include "demo/DemoSchema.h"
#include "vouchers/TBelegDoksPage.h"

namespace {

constexpr int kLinks = 200000;

class BenchHost : public app::PageHost {
    class NoWait : public app::WaitIndicator {
    public:
        void start(const QString&, int) override {}
        void setPosition(int) override {}
        void finish() override {}
    } m_wait;

public:
    void showMenuPage() override {}
    void showWorkPage(QWidget*) override {}
    void openOnlineHelp() override {}
    void openFileManager() override {}
    app::WaitIndicator& waitIndicator() override { return m_wait; }
    void viewDocument(const QString&) override {}
    QString browseWeb(const QString&) override { return {}; }
    void showHint(const QString&) override {}
};

// One demo database with 200,000 links and a page on it, made once for all runs.
struct VoucherListWorld {
    QTemporaryDir dir;
    app::AppState state;
    BenchHost host;
    std::unique_ptr<vouchers::TBelegDoksPage> page;
    bool ok = false;

    VoucherListWorld()
    {
        db::SetSqlDialect(db::DialectSqlite);
        if (!state.connection.open({QStringLiteral("QSQLITE"), dir.filePath(QStringLiteral("bench.sqlite")), {}, -1, {}, {}, {}}))
            return;
        QSqlDatabase d = state.connection.database();
        QString error;
        demo::DemoOptions options;
        options.kind = demo::DbKind::SQLite;
        options.docDir = dir.filePath(QStringLiteral("Dokumente"));
        options.documentLinks = kLinks;
        options.writeFiles = false;
        if (!demo::CreateSchema(d, demo::DbKind::SQLite, &error) || !demo::GenerateDemoData(d, options, &error)) {
            std::fprintf(stderr, "demo data: %s\n", qPrintable(error));
            return;
        }
        page = std::make_unique<vouchers::TBelegDoksPage>(state, host);
        page->resize(1200, 800);
        page->show();
        // Every link: the info node without the date filter, ordered by file name.
        page->chkAnzOptNurAbDatum->setChecked(false);
        page->selectNode(QStringLiteral("INFO"));
        ok = true;
    }
    static VoucherListWorld& get()
    {
        static VoucherListWorld world;
        return world;
    }
};

void BM_BelegListReload(benchmark::State& st)
{
    VoucherListWorld& w = VoucherListWorld::get();
    if (!w.ok) {
        st.SkipWithError("no demo database");
        return;
    }
    for (auto _ : st) {
        w.page->BelegDokumenteLaden(0);
        benchmark::DoNotOptimize(w.page->qryDokumentBelege().recordCount());
    }
    st.counters["rows"] = w.page->qryDokumentBelege().recordCount();
}

// Executes the statement and reads every value of every row; -1 when it fails.
int ExecuteAndFetch(const QSqlDatabase& database, const QString& statement, QString* error)
{
    QSqlQuery q(database);
    q.setForwardOnly(true);
    if (!q.exec(statement)) {
        *error = q.lastError().text();
        return -1;
    }
    const int columns = q.record().count();
    int rows = 0;
    while (q.next()) {
        for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
        ++rows;
    }
    return rows;
}

void BM_DirectExecuteAndFetch(benchmark::State& st)
{
    VoucherListWorld& w = VoucherListWorld::get();
    if (!w.ok) {
        st.SkipWithError("no demo database");
        return;
    }
    w.page->BelegDokumenteLaden(0);
    const QString statement = db::ResolveTableNames(w.page->qryDokumentBelege().statementText());
    int rows = 0;
    for (auto _ : st) {
        QString error;
        rows = ExecuteAndFetch(w.state.connection.database(), statement, &error);
        if (rows < 0) {
            st.SkipWithError(qPrintable(error));
            return;
        }
    }
    st.counters["rows"] = rows;
}

// The result itself: the page's reload divided by executing and fetching the same
// statement directly, both timed in turn within each iteration.
void BM_ReloadToDirectRatio(benchmark::State& st)
{
    VoucherListWorld& w = VoucherListWorld::get();
    if (!w.ok) {
        st.SkipWithError("no demo database");
        return;
    }
    w.page->BelegDokumenteLaden(0);
    const QString statement = db::ResolveTableNames(w.page->qryDokumentBelege().statementText());
    qint64 reloadNs = 0, directNs = 0;
    QElapsedTimer clock;
    for (auto _ : st) {
        clock.start();
        w.page->BelegDokumenteLaden(0);
        reloadNs += clock.nsecsElapsed();
        clock.start();
        QString error;
        if (ExecuteAndFetch(w.state.connection.database(), statement, &error) < 0) {
            st.SkipWithError(qPrintable(error));
            return;
        }
        directNs += clock.nsecsElapsed();
    }
    if (directNs > 0) st.counters["ratio"] = double(reloadNs) / double(directNs);
}

// The query layer alone (db::Query keeps every row as values): what the page adds on top
// of it is the difference to BM_BelegListReload.
void BM_QueryOpenOnly(benchmark::State& st)
{
    VoucherListWorld& w = VoucherListWorld::get();
    if (!w.ok) {
        st.SkipWithError("no demo database");
        return;
    }
    w.page->BelegDokumenteLaden(0);
    const QStringList lines = w.page->qryDokumentBelege().sql;
    db::Query q(&w.state.connection);
    for (auto _ : st) {
        db::QueryOpenSql(q, lines);
        benchmark::DoNotOptimize(q.recordCount());
    }
    st.counters["rows"] = q.recordCount();
}

}  // namespace

BENCHMARK(BM_BelegListReload)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_QueryOpenOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_DirectExecuteAndFetch)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ReloadToDirectRatio)->Unit(benchmark::kMillisecond)->MinTime(6.0);
