#include "MainProgram.h"

#include <QTextStream>
#include <cstring>

#include "TFrmMain.h"
#include "app/ErrorReportingApplication.h"
#include "app/PasswordCodec.h"
#include "app/Startup.h"
#include "platform/Paths.h"

namespace app {

namespace {
// Administrators fill the scrambled password forms by hand with this.
int printPasswordForms(const char* text)
{
    const QString plain = QString::fromUtf8(text);
    QTextStream out(stdout);
    out << "Passwort=" << EncodePassword(plain) << "\n"
        << "DPW=" << EncodePasswordKeepCase(plain) << "\n"
        << "DPW2=" << EncodeStoredPasswordHex(plain) << "\n";
    return 0;
}
}  // namespace

int RunMainProgram(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--encode-password") == 0)
        return printPasswordForms(argc >= 3 ? argv[2] : "");

    ErrorReportingApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dornat"));
    QApplication::setOrganizationName(QStringLiteral("Kelmora"));
    QApplication::setApplicationDisplayName(kAppTitle);

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TFrmMain frmMain;
    if (!frmMain.FormCreate(arguments, platform::ProgramFolder())) return 1;
    frmMain.show();
    if (!frmMain.FormShow()) return 1;
    return QApplication::exec();
}

}  // namespace app
