// Shows the voucher documents page on a fresh demo installation, with the preview on a PDF
// of the demo, for looking at the page before the main window hosts it.
// Usage: vouchers_page_show [seconds to stay open, default 20]
#include <QApplication>
#include <QMainWindow>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/AppState.h"
#include "app/DataGrid.h"
#include "app/WorkPage.h"
#include "db/Dialect.h"
#include "demo/DemoSetup.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "vouchers/TBelegDoksPage.h"

namespace {
class WindowHost : public app::PageHost {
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
}  // namespace

int main(int argc, char** argv)
{
    // Both settings must be in place before the QApplication is built: Qt WebEngine reads the
    // sandbox variable at start-up and needs shared OpenGL contexts set as an application
    // attribute first.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication a(argc, argv);
    // Without an argument the window stays open 20 seconds. A non-numeric argument gives 0 from
    // toInt, so the quit timer fires at once.
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;

    QTemporaryDir dir;
    demo::DemoOptions options;
    QString error;
    // The demo installation is built inside the temporary directory. On failure its message goes
    // to stderr and the program exits with 1.
    if (!demo::CreateDemoInstallation(dir.path(), options, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The clock is fixed to the demo's own today at 9:30, so date-dependent parts of the page
    // agree with the dates in the demo data.
    platform::Clock::setFixed(QDateTime(options.today, QTime(9, 30)));
    db::SetSqlDialect(db::DialectSqlite);

    app::AppState state;
    state.strKurzname = QStringLiteral("DEMO");
    if (!state.connection.open({QStringLiteral("QSQLITE"), dir.filePath(QStringLiteral("dornat.sqlite")), {}, -1, {}, {}, {}}))
        return 1;

    // The order with the most recent links among those with a PDF whose file is there.
    int order = 0, link = 0, best = 0;
    // Links are counted only from the last 30 days. For a demo today of 2026-06-15 this gives
    // '2026-05-16', compared as text against ERFDATUM.
    const QString since = options.today.addDays(-30).toString(Qt::ISODate);
    QSqlQuery q(state.connection.database());
    q.exec(QStringLiteral("SELECT D.D_BEZUG_AUFTRNR, D.ID, D.D_PFAD, D.D_DATEINAME, "
                          "(SELECT COUNT(*) FROM DOKUMENT X WHERE X.D_BEZUG_AUFTRNR = D.D_BEZUG_AUFTRNR "
                          "AND X.ERFDATUM >= '%1') FROM DOKUMENT D WHERE D.D_BEZUG_AUFTRNR > 0 "
                          "AND D.D_DATEINAME LIKE '%.pdf' AND D.ERFDATUM >= '%1'").arg(since));
    // A row replaces the current pick only when its count is strictly greater, so on a tie the
    // first row read wins. If no PDF file exists on disk, order and link stay 0.
    while (q.next()) {
        if (q.value(4).toInt() > best &&
            QFileInfo::exists(platform::ConfiguredPath(q.value(2).toString() + q.value(3).toString()))) {
            order = q.value(0).toInt();
            link = q.value(1).toInt();
            best = q.value(4).toInt();
        }
    }

    WindowHost host;
    QMainWindow window;
    window.setObjectName(QStringLiteral("FrmMain"));
    window.setWindowTitle(QStringLiteral("DORNAT-DivuzururuRizerud"));
    auto* page = new vouchers::TBelegDoksPage(state, host, &window);
    window.setCentralWidget(page);
    // The preview settings are written before readSettings so that the page picks them up.
    state.userSettings.set(QStringLiteral("VorschauVisible"), true);
    state.userSettings.set(QStringLiteral("WebBrowser1Height"), 420);
    page->readSettings();
    app::GridsEinrichten(&window, {}, false);
    window.setGeometry(0, 0, 1280, 1000);
    window.show();

    // The order is made current first, then the page jumps to it, and only then is the list loaded
    // with the chosen link selected.
    state.iAuftrNr = order;
    page->jumpToRecord();
    page->BelegDokumenteLaden(link);
    std::printf("order %d, link %d\n", order, link);
    std::fflush(stdout);

    QTimer::singleShot(seconds * 1000, &a, &QApplication::quit);
    return a.exec();
}
