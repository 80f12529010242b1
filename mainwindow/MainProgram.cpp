#include "MainProgram.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <cstring>

#include "StartMessung.h"
#include "TFrmMain.h"
#include "app/ApplicationIdentity.h"
#include "app/ErrorReportingApplication.h"
#include "app/PasswordForms.h"
#include "app/Startup.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "documents/BrowserView.h"
#include "documents/linkcheck/LinkCheckCommand.h"
#include "platform/Account.h"
#include "platform/Paths.h"
#include "vouchers/AblegenKommando.h"

namespace app {

namespace {
// Administrators fill the scrambled password forms by hand with this: exactly three lines
// on standard output, notes and errors on standard error.
int printPasswordForms(int argc, char** argv) {
    QTextStream err(stderr);
    if (argc != 3) {
        err << QStringLiteral(
            "Aufruf: tolvana --encode-password PASSWORT\n"
            "(ein Passwort mit Leerzeichen in Anführungszeichen angeben)\n");
        return 2;
    }
    const QString plain = QString::fromUtf8(argv[2]);
    QTextStream(stdout) << PasswordFormsText(plain);
    if (const QString warning = PasswordFormsWarning(plain); !warning.isEmpty())
        err << warning << QLatin1Char('\n');
    return 0;
}

// The embedded browser views (document viewer, voucher preview) need this before the
// application object exists. Their renderer refuses to start under the administrator
// account unless its sandbox is off, and would take the whole program down with it.
// The views' shared OpenGL context is not asked for here (Qt::AA_ShareOpenGLContexts):
// it would load the system's OpenGL driver at every start; the browser view makes it the
// first time a view is shown.
void prepareBrowserViews() {
    if (platform::RunningAsAdministrator() && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// Qt's own dialogs (file and folder pickers, calendars, button texts) and the browser's
// pages speak German like the rest of the program. "qt_de" gathers the catalogues of all
// Qt modules; where only the base catalogue is installed (or shipped beside the program)
// that one is enough for the dialogs.
void useGermanTexts(QApplication& application) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& catalogue : {QStringLiteral("qt_de"), QStringLiteral("qtbase_de")}) {
        for (const QString& folder : folders) {
            auto* translator = new QTranslator(&application);
            if (translator->load(catalogue, folder)) {
                QCoreApplication::installTranslator(translator);
                return;
            }
            delete translator;
        }
    }
}

// Filing from the command line (scanner and mail hooks, scripts) and the scheduled link
// check run without a window;
// -1 when the command line asks for none of these.
int runCommandWithoutWindow(int argc, char** argv) {
    QStringList raw;
    for (int i = 1; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    if (documents::IsLinkCheckCommand(raw)) return documents::RunLinkCheckMain(argc, argv);
    if (!vouchers::IsAblegenCommand(raw)) return -1;
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return vouchers::RunAblegenCommand(raw, platform::ProgramFolder(), out, err);
}

// For the start-up measurement: TOLVANA_MESS_START holding a document's path shows it in
// the document viewer, waits until it has loaded and hides the viewer before the main
// window is closed from its menu page.
MessSchritt dokumentAnsehenVorDemSchliessen(TFrmMain& frmMain) {
    const QString dokument = StartMessungWert();
    if (dokument.isEmpty() || dokument == QLatin1String("1")) return {};
    return [&frmMain, dokument](std::function<void()> fertig) {
        frmMain.viewDocument(dokument);
        auto* view = frmMain.findChild<documents::BrowserView*>();
        auto* ende = new QTimer(&frmMain);
        ende->setSingleShot(true);
        const auto schliessen = [view, ende, fertig] {
            if (ende->property("fertig").toBool()) return;  // the first completed load counts
            ende->setProperty("fertig", true);
            ende->stop();
            if (view) view->window()->hide();
            fertig();
        };
        if (view) QObject::connect(view, &documents::BrowserView::documentCompleted, ende, schliessen);
        QObject::connect(ende, &QTimer::timeout, ende, schliessen);
        ende->start(30000);
    };
}
}  // namespace

int RunMainProgram(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--encode-password") == 0)
        return printPasswordForms(argc, argv);
    if (const int code = runCommandWithoutWindow(argc, argv); code >= 0) return code;

    prepareBrowserViews();
    ErrorReportingApplication application(argc, argv);
    useGermanTexts(application);
    SetApplicationIdentity();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TFrmMain frmMain;
    if (!frmMain.FormCreate(arguments, platform::ProgramFolder())) return frmMain.exitCode();
    // The show step runs before the window appears: update check and login come first.
    // A database error inside it is shown and ends the run, since the program is only
    // usable after a complete login.
    try {
        if (!frmMain.FormShow()) return frmMain.exitCode();
    } catch (const db::DbError& e) {
        db::ShowError(e.message());
        return 1;
    }
    StartMessungEinrichten(&frmMain, dokumentAnsehenVorDemSchliessen(frmMain));
    frmMain.show();
    return QApplication::exec();
}

}  // namespace app
