// A burst of ten keys typed as a user types them, in the voucher page's search box (200,000
// links) and in the contact search of the search dialog (100,000 contacts), on SQLite and
// MariaDB: how many times the list reloads for the burst, how long after the first key the
// list shows the result, and the last reload against executing and fetching its statement
// directly.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QCheckBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <vector>
#include <memory>

#include "BenchWorld.h"
#include "db/Query.h"
#include "db/TableNames.h"
#include "search/AdrSuchSeite.h"
#include "search/TDlgSuchenUniversal.h"
#include "search/TypingPause.h"
#include "vouchers/TBelegDoksPage.h"

namespace {

constexpr int kLinks = 200000;
constexpr int kContacts = 100000;
// Gaps between the keys of a burst, in milliseconds: a practised typist, never a pause
// long enough to count as one.
constexpr int kGapsMs[] = {80, 110, 65, 95, 120, 70, 100, 60, 90, 85};
// After the last key the list is quiet when nothing has happened for this long.
constexpr int kQuietMs = 1000;

// Every benchmark of this file asks for the same world, so the world is made once per
// database: the links of the voucher list and the contacts of the contact search.
demo::DemoOptions WorldOptions()
{
    demo::DemoOptions options;
    options.documentLinks = kLinks;
    options.writeFiles = false;
    options.contacts = kContacts;
    return options;
}

bench::World* WorldOf(benchmark::State& st)
{
    const auto kind = bench::DbKind(st.range(0));
    QString error;
    bench::World* w = bench::World::get(kind, WorldOptions(), &error);
    if (!w) {
        st.SkipWithError(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(bench::DbKindName(kind)), error)));
        return nullptr;
    }
    QSqlQuery count(w->state.connection.database());
    if (!count.exec(QStringLiteral("select count(*) from ADR")) || !count.next() || count.value(0).toInt() < kContacts) {
        st.SkipWithError("the world was made with fewer contacts: run these benchmarks on their own "
                         "(--benchmark_filter=Burst) or give every benchmark the same demo options");
        return nullptr;
    }
    st.SetLabel(bench::DbKindName(kind));
    return w;
}

// Runs the event loop until `deadline` (ms of `clock`), as the program waits between keys.
void RunEventsUntil(const QElapsedTimer& clock, qint64 deadline)
{
    const qint64 left = deadline - clock.elapsed();
    if (left <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(int(left), &loop, &QEventLoop::quit);
    loop.exec();
}

// Posts one key's press and release, as the window system delivers typed keys: keys that
// come while the program is busy wait in the queue.
void PostKey(QWidget* target, QChar c)
{
    int key = Qt::Key_Space;
    if (c.isLetter()) key = Qt::Key_A + (c.toUpper().unicode() - 'A');
    else if (c.isDigit()) key = Qt::Key_0 + (c.unicode() - '0');
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c)));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(c)));
}

// Watches a list while a burst is typed: each reload from the close of the old list until
// the program waits for input again (the new list built and painted).
class ReloadWatch {
public:
    ReloadWatch(db::Query* list, const QElapsedTimer& burst) : m_burst(burst), m_context(new QObject)
    {
        QObject::connect(list, &db::Query::beforeClose, m_context.get(), [this] { start(); });
        QObject::connect(list, &db::Query::afterOpen, m_context.get(), [this] {
            if (!m_inReload || m_opened) start();  // a list that was not open before
            m_opened = true;
            ++m_reloads;
        });
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                         m_context.get(), [this] { finish(); });
    }
    int reloads() const { return m_reloads; }
    qint64 lastReloadNs() const { return m_lastNs; }
    qint64 lastEndMs() const { return m_lastEndMs; }
    bool busy() const { return m_inReload; }
    void finish()
    {
        if (!m_inReload || !m_opened) return;
        m_lastNs = m_started.nsecsElapsed();
        m_lastEndMs = m_burst.elapsed();
        m_inReload = m_opened = false;
    }

private:
    // A reload that opened its list and is followed by the next one without a wait in
    // between ends where the next one begins.
    void start()
    {
        finish();
        m_started.start();
        m_inReload = true;
        m_opened = false;
    }

    const QElapsedTimer& m_burst;
    std::unique_ptr<QObject> m_context;  // the connections end with the watch
    QElapsedTimer m_started;
    bool m_inReload = false;
    bool m_opened = false;
    int m_reloads = 0;
    qint64 m_lastNs = 0;
    qint64 m_lastEndMs = 0;
};

// A search of the window waits for the typing pause or runs.
bool SearchWaiting(const QWidget* window)
{
    for (const auto* pause : window->findChildren<search::TypingPause*>())
        if (pause->isPending() || pause->isRunning()) return true;
    return false;
}

struct Burst {
    int reloads = 0;
    qint64 lastReloadNs = 0;
    qint64 settledMs = 0;  // from the first key until the last reload has ended
};

// Types `text` into the box with the gaps above and waits until the list is quiet.
Burst TypeBurst(QLineEdit* box, db::Query* list, const QString& text)
{
    box->setText(QString());  // no key: the list stays as it is
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    ReloadWatch watch(list, clock);
    qint64 due = 0;
    for (int i = 0; i < text.size(); ++i) {
        RunEventsUntil(clock, due);
        PostKey(box, text.at(i));
        due += kGapsMs[i % std::size(kGapsMs)];
    }
    QCoreApplication::processEvents();
    // Quiet: no reload running, none waiting for the pause, nothing for a while.
    qint64 quietSince = clock.elapsed();
    int seen = watch.reloads();
    while (clock.elapsed() - quietSince < kQuietMs) {
        RunEventsUntil(clock, clock.elapsed() + 20);
        if (watch.reloads() != seen || watch.busy() || SearchWaiting(box->window())) {
            seen = watch.reloads();
            quietSince = clock.elapsed();
        }
    }
    watch.finish();
    return {watch.reloads(), watch.lastReloadNs(), watch.lastEndMs()};
}

// Executes the statement and reads every value of every row; -1 when it fails.
qint64 ExecuteAndFetchNs(const QSqlDatabase& database, const QString& statement, QString* error)
{
    QElapsedTimer clock;
    clock.start();
    QSqlQuery q(database);
    q.setForwardOnly(true);
    if (!q.exec(statement)) {
        *error = q.lastError().text();
        return -1;
    }
    const int columns = q.record().count();
    while (q.next())
        for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
    return clock.nsecsElapsed();
}

// A burst per iteration. Counters: reloads per burst (mean and most), and the last reload
// of each burst against its statement executed directly right after it: the median of the
// bursts' ratios, and the ratio of the fastest of each (other work on the machine only ever
// adds time).
void RunBursts(benchmark::State& st, bench::World* w, QLineEdit* box, db::Query* list, const QString& text)
{
    std::vector<double> lasts, directs, ratios;
    int reloads = 0, mostReloads = 0, rows = 0;
    qint64 settledMs = 0;
    TypeBurst(box, list, text);  // warms the database's cache; the first list held every link
    for (auto _ : st) {
        const Burst b = TypeBurst(box, list, text);
        st.PauseTiming();
        QString error;
        const qint64 direct =
            ExecuteAndFetchNs(w->state.connection.database(), db::ResolveTableNames(list->statementText()), &error);
        if (direct <= 0) {
            st.SkipWithError(qPrintable(error));
            return;
        }
        st.ResumeTiming();
        reloads += b.reloads;
        mostReloads = qMax(mostReloads, b.reloads);
        settledMs += b.settledMs;
        lasts.push_back(double(b.lastReloadNs));
        directs.push_back(double(direct));
        ratios.push_back(double(b.lastReloadNs) / double(direct));
        rows = list->recordCount();
    }
    if (ratios.empty()) return;
    std::sort(ratios.begin(), ratios.end());
    const double bestLast = *std::min_element(lasts.begin(), lasts.end());
    const double bestDirect = *std::min_element(directs.begin(), directs.end());
    st.counters["reloads"] = double(reloads) / double(ratios.size());
    st.counters["reloads_max"] = mostReloads;
    st.counters["rows"] = rows;
    st.counters["settled_ms"] = double(settledMs) / double(ratios.size());
    st.counters["last_ms"] = bestLast / 1e6;
    st.counters["direct_ms"] = bestDirect / 1e6;
    st.counters["ratio_last"] = ratios[ratios.size() / 2];
    st.counters["ratio_best"] = bestLast / bestDirect;
}

// The voucher page showing every link (the info node without the date filter).
void BM_VoucherSearchBurst(benchmark::State& st)
{
    static std::unique_ptr<vouchers::TBelegDoksPage> page;
    static int pageKind = -1;
    bench::World* w = WorldOf(st);
    if (!w) return;
    if (pageKind != int(w->kind()) || !page) {
        page = std::make_unique<vouchers::TBelegDoksPage>(w->state, w->host);
        qAddPostRoutine([] { page.reset(); });
        pageKind = int(w->kind());
        page->resize(1200, 800);
        page->show();
        page->chkAnzOptNurAbDatum->setChecked(false);
        page->selectNode(QStringLiteral("INFO"));
        page->BelegDokumenteLaden(0);
    }
    RunBursts(st, w, page->editSearchBelege, &page->qryDokumentBelege(), QStringLiteral("technikLis"));
}

// The search dialog on its contact page, as the voucher page's "Kontakt..." opens it.
void BM_ContactSearchBurst(benchmark::State& st)
{
    static std::unique_ptr<search::TDlgSuchenUniversal> dialog;
    static int dialogKind = -1;
    bench::World* w = WorldOf(st);
    if (!w) return;
    if (dialogKind != int(w->kind()) || !dialog) {
        dialog = std::make_unique<search::TDlgSuchenUniversal>();
        qAddPostRoutine([] { dialog.reset(); });
        dialogKind = int(w->kind());
        dialog->SetAdoConnection(&w->state.connection);
        dialog->iSuchenNach = search::SucheAdr;
        dialog->strUserFile = w->folder() + QStringLiteral("/BENCH.CFG");
        dialog->show();
    }
    search::AdrSuchSeite* page = dialog->tsSucheNachAdr;
    RunBursts(st, w, page->editSearchAdr, page->qryAdr, QStringLiteral("Zimmermann"));
}

// Every benchmark on SQLite first, then on MariaDB: each database is made once.
const bool registered = [] {
    for (const bench::DbKind kind : {bench::DbKind::SQLite, bench::DbKind::MariaDB}) {
        benchmark::RegisterBenchmark("BM_VoucherSearchBurst", BM_VoucherSearchBurst)
            ->Arg(int(kind))->Unit(benchmark::kMillisecond)->Iterations(7)->UseRealTime();
        benchmark::RegisterBenchmark("BM_ContactSearchBurst", BM_ContactSearchBurst)
            ->Arg(int(kind))->Unit(benchmark::kMillisecond)->Iterations(7)->UseRealTime();
    }
    return true;
}();

}  // namespace
