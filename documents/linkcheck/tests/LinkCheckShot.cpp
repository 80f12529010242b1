// linkcheck-shot: builds the invalid-link report on a demo installation in a window of its own,
// prints how long the check took and saves a picture of the page.
// Usage: linkcheck-shot DEMO_DIR OUT.png [WIDTH]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/WaitPanel.h"
#include "db/Dialect.h"
#include "documents/BrowserView.h"
#include "documents/linkcheck/TUngueltigeVerknPage.h"
#include "app/SilentPageHost.h"

namespace {
using ShotHost = app::SilentPageHost;
}  // namespace

// Exit codes: 2 when DEMO_DIR or OUT.png is missing, 1 when the database cannot be opened,
// otherwise the event loop's result after the picture is saved.
int main(int argc, char* argv[]) {
    // Qt accepts this attribute only before the application object exists, so it must stay above
    // the QApplication line.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication a(argc, argv);
    if (argc < 3) return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);

    app::AppState state;
    // The dialect is set before anything is built, so statements and upper-casing follow SQLite
    // rules.
    db::SetSqlDialect(db::DialectSqlite);
    if (!state.connection.open(
            {QStringLiteral("QSQLITE"), QDir(dir).filePath(QStringLiteral("dornat.sqlite")), {}, -1, {}, {}, {}}))
        return 1;
    state.strKurzname = QStringLiteral("DEMO");
    // Kept with a trailing slash, e.g. "DEMO_DIR/Dokumente/".
    state.strDocDir = QDir(dir).filePath(QStringLiteral("Dokumente")) + QLatin1Char('/');

    QWidget window;
    window.setWindowTitle(QStringLiteral("DORNAT-DivuzururuRizerud"));
    // The optional third argument gives the width; text that is not a number gives 0. The height
    // is always 780.
    window.resize(argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 1260, 780);
    auto* layout = new QVBoxLayout(&window);
    auto* wait = new app::WaitPanel(&window);
    ShotHost host(wait);
    layout->addWidget(wait);
    auto* page = new documents::TUngueltigeVerknPage(state, host, &window);
    layout->addWidget(page);
    window.show();

    QElapsedTimer timer;
    timer.start();
    // The timer covers only this call; the counts printed next come from the result it leaves in
    // letztePruefung().
    page->btnUngueltigeVerknRefreshClick();
    QTextStream(stdout) << "Prüfung: " << timer.elapsed() << " ms, "
                        << page->letztePruefung().geprueft << " Dateien geprüft, "
                        << page->letztePruefung().ungueltige.size() << " ungültig\n";
    // The picture waits for the page's browser view to finish loading, then 1.5 s more before the
    // window is grabbed, saved to OUT.png and the loop ends.
    QObject::connect(page->WebBrowser1(), &documents::BrowserView::loadFinished, [&] {
        QTimer::singleShot(1500, [&] {
            window.grab().save(out);
            a.quit();
        });
    });
    return a.exec();
}
