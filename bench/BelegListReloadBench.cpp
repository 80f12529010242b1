// The voucher list reload against executing and fetching the same statement directly.
#include <benchmark/benchmark.h>

#include <QCheckBox>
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
        QSqlQuery q(w.state.connection.database());
        q.setForwardOnly(true);
        if (!q.exec(statement)) {
            st.SkipWithError(qPrintable(q.lastError().text()));
            return;
        }
        const int columns = q.record().count();
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
    }
    st.counters["rows"] = rows;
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
