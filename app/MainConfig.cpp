/*
 * Checks and reads the main configuration file into the application state. MainConfigProblem
 * checks only that the file exists, is a regular file and opens for reading, and returns the
 * message to show otherwise. ReadMainConfig, called after it, installs the path mappings first,
 * then reads the paths through platform::ConfiguredPath and the database options, each with a
 * default.
 */
#include "MainConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "AppState.h"
#include "PasswordCodec.h"
#include "platform/IniFile.h"
#include "platform/PathMapping.h"
#include "platform/Paths.h"

namespace app {

namespace {
QString withoutOneTrailingDelim(const QString& path)
{
    // Drops one trailing separator only: a path ending in two separators keeps one.
    if (path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/'))) return path.left(path.size() - 1);
    return path;
}

// Every "\\" becomes "\", from left to right.
QString singleBackslashes(QString path)
{
    qsizetype at = 0;
    while ((at = path.indexOf(QStringLiteral("\\\\"), at)) >= 0) path.remove(at, 1), ++at;
    return path;
}
}  // namespace

QString MainConfigProblem(const QString& iniFile)
{
    const QFileInfo info(iniFile);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    // A missing file is told apart from an unreadable one; the path shown is absolute and in
    // native separators.
    if (!info.exists())
        return QStringLiteral("Die Konfigurationsdatei \"%1\" wurde nicht gefunden!\r\nDas Programm wird beendet.")
            .arg(shown);
    QFile file(iniFile);
    // A directory of that name exists but is not a file, so it counts as unreadable; the QFile
    // closes itself on return.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Konfigurationsdatei \"%1\" kann nicht gelesen werden!\r\nDas Programm wird beendet.")
            .arg(shown);
    return {};
}

void ReadMainConfig(AppState& s, const QString& programFolder)
{
    const platform::IniFile ini(s.strIniFile);
    platform::SetPathMappings(platform::ReadPathMappings(ini));
    const QString path = QStringLiteral("Path");
    const QString options = QStringLiteral("Options");

    // Path/Prog defaults to the program folder with a trailing separator, which
    // withoutOneTrailingDelim takes off again, so strAppPath ends without one; User and Update
    // default to subfolders of it.
    s.strAppPath = platform::ConfiguredPath(withoutOneTrailingDelim(
        ini.readString(path, QStringLiteral("Prog"), platform::IncludeTrailingPathDelim(programFolder))));
    // Only the User path has its doubled backslashes collapsed.
    s.strUserDir = platform::ConfiguredPath(singleBackslashes(
        ini.readString(path, QStringLiteral("User"), platform::JoinPath(s.strAppPath, QStringLiteral("User")))));
    s.strUpdatePath = platform::ConfiguredPath(
        ini.readString(path, QStringLiteral("Update"), platform::JoinPath(s.strAppPath, QStringLiteral("Update"))));

    s.strDataBase = ini.readString(options, QStringLiteral("Database"), QStringLiteral("DORNAT"));
    s.bUseSQLUser = ini.readBool(options, QStringLiteral("UseSQLUser"), false);
    s.sDriverID = ini.readString(options, QStringLiteral("DatabaseDriverName"), QStringLiteral("MSSQL"));
    s.strSQLServerName = ini.readString(options, QStringLiteral("DatabaseServerName"));
    s.strDatabaseName = ini.readString(options, QStringLiteral("DatabaseName"), QStringLiteral("DORNAT"));
    s.sSQLUser = ini.readString(options, QStringLiteral("DatabaseUser"), QStringLiteral("DORNAT"));

    // The first form that yields a password wins.
    s.sSQLPW = DecodeStoredPasswordHex(ini.readString(options, QStringLiteral("DPW2")));
    // An empty result from DPW2, whether the key is missing or decodes to nothing, falls through
    // to the shifted DPW form, then to the plain DatabasePW value.
    if (s.sSQLPW.isEmpty()) s.sSQLPW = DecodePassword(ini.readString(options, QStringLiteral("DPW")));
    if (s.sSQLPW.isEmpty()) s.sSQLPW = ini.readString(options, QStringLiteral("DatabasePW"));
}

}  // namespace app
