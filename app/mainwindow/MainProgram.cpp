#include "MainProgram.h"

#include <QTextStream>
#include <cstring>

#include "TFrmMain.h"
#include "app/ErrorReportingApplication.h"
#include "app/PasswordCodec.h"
#include "app/Startup.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "platform/Paths.h"

namespace app {

namespace {
// Administrators fill the scrambled password forms by hand with this.
int printPasswordForms(const char* text) {
    const QString plain = QString::fromUtf8(text);
    QTextStream out(stdout);
    out << "Passwort=" << EncodePassword(plain) << "\n"
        << "DPW=" << EncodePasswordKeepCase(plain) << "\n"
        << "DPW2=" << EncodeStoredPasswordHex(plain) << "\n";
    return 0;
}
}  // namespace

int RunMainProgram(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--encode-password") == 0)
        return printPasswordForms(argc >= 3 ? argv[2] : "");

    ErrorReportingApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dornat"));
    QApplication::setOrganizationName(QStringLiteral("Kelmora"));
    QApplication::setApplicationDisplayName(kAppTitle);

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
    frmMain.show();
    return QApplication::exec();
}

}  // namespace app
