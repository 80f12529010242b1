// Walks through the voucher page on a demo installation as a user would and photographs
// the screen after each step: a mail dropped and filed, assigned to another order, renamed,
// moved and deleted. The questions and dialogs are answered by the walk itself.
//   tolvana-belegdoks-walk <DORNAT.INI> <folder for the pictures>
// Under Xvfb: xvfb-run -a -s "-screen 0 1280x1024x24" tolvana-belegdoks-walk ...
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "BelegListStatement.h"
#include "TBelegDoksPage.h"
#include "app/AppState.h"
#include "app/ErrorReportingApplication.h"
#include "app/Login.h"
#include "app/Params.h"
#include "app/Startup.h"
#include "app/TDlgInputPara.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "platform/Modal.h"
#include "platform/Paths.h"
#include "search/TDlgSuchenUniversal.h"
#include "DropInhalte.h"
#include "TreeNodes.h"
#include "CreateLinkPanel.h"
#include "app/SilentPageHost.h"
#include <QTreeWidgetItemIterator>

namespace {
using WalkHost = app::SilentPageHost;

// Waits 400 ms so that layout and repaint settle, then saves a PNG of the whole primary screen
// (window id 0) as <folder>/<name>.png and prints that path.
void photograph(const QString& folder, const QString& name)
{
    QTest::qWait(400);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    shot.save(file);
    std::printf("Bild: %s\n", qPrintable(file));
}

// Prepares a Yes for the next message box whose text contains the given words; a step that asks
// two questions needs two calls, as the delete step shows.
void answerYes(const QString& textContains) { platform::Modal::expect(QStringLiteral("MsgBox"), db::mrYes, textContains); }
}  // namespace

int main(int argc, char** argv)
{
    app::ErrorReportingApplication application(argc, argv);
    // Both the DORNAT.INI path and the picture folder are required; exit code 2 means a wrong
    // call, 1 a failed start or an answer nobody asked for.
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: tolvana-belegdoks-walk DORNAT.INI BILDORDNER\n");
        return 2;
    }
    // Test mode is switched on before anything can raise a dialog, and its failures are printed to
    // stderr.
    platform::Modal::enableTestMode([](const QString& failure) { std::fprintf(stderr, "%s\n", qPrintable(failure)); });
    const QString ini = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString pictures = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QDir().mkpath(pictures);

    app::AppState state;
    QString fatal, warning;
    // Logs in as the demo user with the given INI, using its folder as the start folder; only the
    // fatal text is printed when the start or the login fails.
    if (!app::RunCreationStep(state, {QStringLiteral("/K=") + ini, QStringLiteral("/U=DEMO"), QStringLiteral("/P=demo")},
                              QFileInfo(ini).absolutePath(), fatal, warning) ||
        !app::BenutzerAnmelden(state)) {
        std::fprintf(stderr, "Start fehlgeschlagen: %s\n", qPrintable(fatal));
        return 1;
    }
    // The document folder comes from the Dokumente/Pfad parameter, turned into a path for this
    // platform, before the user folders and settings are read.
    state.strDocDir = platform::ConfiguredPath(app::ParamText1(state.dmQry1, QStringLiteral("Dokumente"),
                                                               QStringLiteral("Pfad"), QString()));
    app::SetUserFolders(state);
    state.userSettings.read(state.strUserFile);

    // Reads the two lowest order numbers: the first becomes the current record, and the second is
    // the order the new link is later assigned to.
    db::QueryOpenSql(state.dmQry1, {QStringLiteral("SELECT AUFTRNR FROM ~MAUFKO ORDER BY AUFTRNR")});
    const int first = db::FieldInt(state.dmQry1, QStringLiteral("AUFTRNR"));
    state.dmQry1.next();
    const int second = db::FieldInt(state.dmQry1, QStringLiteral("AUFTRNR"));
    db::QueryClose(state.dmQry1);

    WalkHost host;
    QMainWindow window;
    // The window owns the page; the silent host is the page's host for the whole walk.
    auto* page = new vouchers::TBelegDoksPage(state, host, &window);
    window.setCentralWidget(page);
    window.setWindowTitle(QStringLiteral("Beleg-Dokumente"));
    page->readSettings();
    window.resize(1270, 1000);
    window.move(0, 0);
    window.show();
    // The first order is made current before the jump, so the list opens on that order.
    state.iAuftrNr = first;
    page->jumpToRecord();
    photograph(pictures, QStringLiteral("1-liste"));

    // Drops one mail in the page's mail MIME format as raw header and body text; the panel is
    // photographed before its OK button files the mail.
    page->DropComboTarget1Drop({{QString::fromLatin1(vouchers::kMailMime),
                                 "Subject: Angebot Bühnenbau\r\nFrom: kunde@example.com\r\n\r\nBitte anbieten.\r\n"}});
    photograph(pictures, QStringLiteral("2-panel"));
    page->panCreateLink->btnListBoxFilesOKClick();
    photograph(pictures, QStringLiteral("3-abgelegt"));

    // The new link is the one with the highest ID of the list.
    db::Query& list = page->qryDokumentBelege();
    // Picks the row with the largest ID and moves the list there so the following steps act on it;
    // with an empty list, row 0 stays selected.
    int newest = 0, newestRow = 0;
    for (int r = 0; r < list.recordCount(); ++r)
        if (list.valueAt(r, list.fieldIndex(QStringLiteral("ID"))).toInt() > newest)
            newest = list.valueAt(r, list.fieldIndex(QStringLiteral("ID"))).toInt(), newestRow = r;
    list.moveTo(newestRow);

    // When the search dialog opens, it gets the second order number and returns 1, as if the user
    // had chosen that order.
    platform::Modal::expectHandler(QStringLiteral("Dialog:TDlgSuchenUniversal"), [second](const platform::ModalRequest& r) {
        static_cast<search::TDlgSuchenUniversal*>(r.dialog)->iAuftrNr = second;
        return QVariant(1);
    });
    answerYes(QStringLiteral("verschieben?"));
    // Clicks the tree node with key ZUAUFTR; the search answer and the Yes to the move question
    // must be prepared before this click.
    for (QTreeWidgetItemIterator it(page->fcTreeViewBelegeZuordnen); *it; ++it)
        if (vouchers::NodeKey(*it) == QLatin1String("ZUAUFTR")) page->fcTreeViewBelegeZuordnenClick(*it);
    photograph(pictures, QStringLiteral("4-zugeordnet"));

    // The rename dialog receives the new file name in its first input field and returns 1.
    platform::Modal::expectHandler(QStringLiteral("Dialog:TDlgInputPara"), [](const platform::ModalRequest& r) {
        static_cast<app::TDlgInputPara*>(r.dialog)->fldInput1->setText(QStringLiteral("Angebot_Buehnenbau_final.eml"));
        return QVariant(1);
    });
    answerYes(QStringLiteral("umbenennen?"));
    page->btnDokUmbenennenClick();
    photograph(pictures, QStringLiteral("5-umbenannt"));

    // The target folder Archiv below the document folder is created first, so the folder question
    // can be answered with a path that exists.
    const QString archiv = platform::JoinPath(state.strDocDir, QStringLiteral("Archiv"));
    QDir().mkpath(archiv);
    platform::Modal::expect(QStringLiteral("Folder"), archiv);
    answerYes(QStringLiteral("verschieben?"));
    page->btnDokVerschiebenClick();
    photograph(pictures, QStringLiteral("6-verschoben"));

    // Deleting the link asks twice, the second time whether the file should be deleted too; both
    // questions are answered Yes.
    answerYes(QStringLiteral("löschen?"));
    answerYes(QStringLiteral("auch löschen?"));
    page->btnVerknLoeschenClick();
    photograph(pictures, QStringLiteral("7-geloescht"));

    // Prints every question the walk was asked, with CR LF shown as " / ", then every prepared
    // answer that no dialog used.
    for (const QString& step : platform::Modal::asked()) std::printf("%s\n", qPrintable(QString(step).replace("\r\n", " / ")));
    for (const QString& left : platform::Modal::unusedAnswers()) std::printf("NICHT GEFRAGT: %s\n", qPrintable(left));
    return platform::Modal::unusedAnswers().isEmpty() ? 0 : 1;
}
