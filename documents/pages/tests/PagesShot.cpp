// documentpages-shot: shows the article or contact page on a demo installation in a window of
// its own and saves a picture of it. Usage: documentpages-shot DEMO_DIR artikel|kontakte OUT.png
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/DataGrid.h"
#include "app/WaitPanel.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "documents/pages/TArtikelPage.h"
#include "documents/pages/TKontaktePage.h"
#include "documents/pages/VerknDateiPruefung.h"
#include "platform/IniFile.h"
#include "platform/PathMapping.h"
#include "app/SilentPageHost.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace {
using ShotHost = app::SilentPageHost;
}  // namespace

int main(int argc, char* argv[])
{
    QApplication a(argc, argv);
    // Fewer than three arguments end with 2 before anything is opened; a database that will not
    // open ends with 1.
    if (argc < 4) return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString which = QString::fromLocal8Bit(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);

    app::AppState state;
    db::SetSqlDialect(db::DialectSqlite);
    // The demo's SQLite file dornat.sqlite is opened with the SQLite dialect already set.
    if (!state.connection.open({QStringLiteral("QSQLITE"), QDir(dir).filePath(QStringLiteral("dornat.sqlite")), {}, -1, {}, {}, {}}))
        return 1;
    state.strKurzname = QStringLiteral("DEMO");
    // A demo with Windows paths maps them to its own folder, as the program does at start-up.
    platform::SetPathMappings(platform::ReadPathMappings(platform::IniFile(QDir(dir).filePath(QStringLiteral("DORNAT.INI")))));

    QWidget window;
    window.setWindowTitle(QStringLiteral("DORNAT-DivuzururuRizerud"));
    window.resize(1260, 780);
    auto* layout = new QVBoxLayout(&window);
    auto* wait = new app::WaitPanel(&window);
    // The host is given the window's wait panel, which sits above the page.
    ShotHost host(wait);
    layout->addWidget(wait);
    if (which == QLatin1String("artikel")) {
        auto* page = new documents::TArtikelPage(state, host, &window);
        layout->addWidget(page);
        // Settings are read before the tree is built and the option is ticked.
        page->readSettings();
        page->ArtikelGruppenBaumErstellen();
        page->TreeView1->expandToDepth(1);
        page->chkArtUngueltVerknMark->setChecked(true);
        // Picks the fourth child of the second top item, so the demo data must have that many
        // groups.
        page->TreeView1Click(page->TreeView1->topLevelItem(1)->child(3));
        // An article with several links, one of them with a missing file.
        db::Query& q = page->qryArtikel();
        // Each step reads the document query again for the now current article; the loop stops on
        // the first article with at least two links and a missing file, leaving it current.
        for (q.first(); !q.eof(); q.next()) {
            db::Query& d = page->qryArtikelDokumente();
            bool missing = false;
            for (int r = 0; r < d.recordCount(); ++r)
                missing = missing || documents::VerknDateiFehlt(d.valueAt(r, d.fieldIndex("PFADNAME")).toString(),
                                                           d.valueAt(r, d.fieldIndex("DATEINAME")).toString());
            if (missing && d.recordCount() >= 2) break;
        }
    } else {
        auto* page = new documents::TKontaktePage(state, host, &window);
        layout->addWidget(page);
        page->readSettings();
        page->chkKontakteUngueltVerknMark->setChecked(true);
        // Zero restores no contact; the list just opens.
        page->KontakteSuchen(0);
        db::Query& q = page->qryKontakte();
        for (q.first(); !q.eof(); q.next()) {
            db::Query& d = page->qryKontaktDokumente();
            bool missing = false;
            for (int r = 0; r < d.recordCount(); ++r)
                missing = missing || documents::VerknDateiFehlt(d.valueAt(r, d.fieldIndex("D_PFAD")).toString(),
                                                           d.valueAt(r, d.fieldIndex("D_DATEINAME")).toString());
            // For contacts the picture needs at least five links, one of them missing.
            if (missing && d.recordCount() >= 5) break;
        }
    }
    window.show();
    // After 800 ms the window is grabbed and saved to the output file, then the event loop ends
    // and exec returns.
    QTimer::singleShot(800, [&] {
        window.grab().save(out);
        a.quit();
    });
    return a.exec();
}
