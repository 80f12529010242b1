/*
 * Makes sure folders exist. It either works silently and returns an error code and message for the
 * caller, or beeps and tells the user in message boxes. Both first correct an old program-folder
 * name in the path, then test, create with parents, and test again.
 */
#include "FolderOps.h"

#include <QDir>
#include <QFileInfo>

#include "db/Messages.h"
#include "platform/Shell.h"

namespace app {

namespace {
// Old installations name the program folder by its German display name.
QString fixProgramFiles(QString path)
{
    // ":\Programme" is 11 characters, the length replaced; only its first occurrence is changed.
    const qsizetype at = path.indexOf(QLatin1String(":\\Programme"));
    if (at >= 0) path.replace(at, 11, QStringLiteral(":\\Program Files"));
    return path;
}

// An empty path never counts as existing, and a file of that name is not a folder.
bool folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }
}  // namespace

bool VerzeichnisAnlegen(const QString& path)
{
    const QString p = path.trimmed();
    // A path that is blank after trimming creates nothing and fails.
    if (p.isEmpty()) return false;
    return QDir().mkpath(p);
}

bool VerzeichnisSicherstellen(const QString& path, int& errorCode, QString& errorMessage)
{
    // Outputs are cleared first, so a success leaves code 0 and no message.
    errorCode = 0;
    errorMessage.clear();
    const QString p = fixProgramFiles(path);
    if (folderExists(p)) return true;
    // Tested again after creation, so a reported success without a folder still fails.
    if (!VerzeichnisAnlegen(p) || !folderExists(p)) {
        errorCode = kErrFolderNotCreated;
        errorMessage = QStringLiteral("Verzeichnis konnte nicht angelegt werden:\r\n") + p;
        return false;
    }
    return true;
}

bool VerzeichnisPruefen(const QString& path, bool announce, bool checkOnly)
{
    const QString p = fixProgramFiles(path);
    if (folderExists(p)) return true;
    // With checkOnly there is no beep, no message and no creation.
    if (checkOnly) return false;
    platform::Shell::beep();
    if (announce) db::MsgBox(QStringLiteral("[s][LF]existiert nicht. Es wird daher jetzt neu angelegt!"), {p},
                             db::MsgButtons::Ok, db::MsgKind::Information);
    // The result is not used; the folder test below decides.
    VerzeichnisAnlegen(p);
    if (folderExists(p)) return true;
    platform::Shell::beep();
    db::MsgBox(QStringLiteral("[s][LF] konnte nicht angelegt werden!"), {p}, db::MsgButtons::Ok,
               db::MsgKind::Warning);
    return false;
}

}  // namespace app
