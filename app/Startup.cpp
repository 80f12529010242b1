/*
 * Runs the start-up steps before and after the login. RunCreationStep resets the login fields,
 * reads the command line, which may set them again, and then checks and reads the configuration
 * file. It then validates the driver kind, sets the SQL dialect and connects, ending with a
 * message on any failure up to that point, and finally ensures the public folder.
 * PrepareDateFormat works on the connected state, and SetUserFolders needs the short name set by
 * the login.
 */
#include "Startup.h"

#include <QDir>
#include <QFileInfo>

#include "AppState.h"
#include "CommandLine.h"
#include "FolderOps.h"
#include "MainConfig.h"
#include "db/Dialect.h"
#include "db/QueryOps.h"
#include "platform/Paths.h"
#include "platform/Version.h"

namespace app {

QString ProgrammVersionErmitteln() { return platform::ProgramVersion(); }

bool RunCreationStep(AppState& s, const QStringList& arguments, const QString& programFolder,
                     QString& fatalMessage, QString& warning)
{
    s.sProgVersion = ProgrammVersionErmitteln();
    // Cleared before ReadCommandLine, so only this run's command line can supply a short name or
    // password.
    s.strKurzname.clear();
    s.strPasswort.clear();
    s.strIniFile = platform::JoinPath(programFolder, QStringLiteral("DORNAT.INI"));
    ReadCommandLine(arguments, s);
    fatalMessage = MainConfigProblem(s.strIniFile);
    // Nothing is read from a missing or unreadable file; the message goes back to the caller
    // unchanged.
    if (!fatalMessage.isEmpty()) return false;
    ReadMainConfig(s, programFolder);

    // The kind is checked before it chooses the dialect, and the message names the exact key to
    // correct.
    if (!db::IsKnownDriverName(s.sDriverID)) {
        fatalMessage = QStringLiteral(
                           "Unbekannte Datenbank-Art \"%1\" in der Konfiguration (%2, Abschnitt "
                           "Options, Schlüssel DatabaseDriverName)!\r\nErlaubt sind MSSQL, MYSQL, "
                           "ORACLE und SQLITE, in Großbuchstaben geschrieben. Das Programm wird "
                           "beendet.")
                           .arg(s.sDriverID,
                                QDir::toNativeSeparators(QFileInfo(s.strIniFile).absoluteFilePath()));
        return false;
    }
    db::SetSqlDialect(db::DialectFromDriverName(s.sDriverID));

    db::ConnectionSettings settings;
    settings.kindName = s.sDriverID;
    settings.dataSourceName = s.strDataBase;
    settings.serverName = s.strSQLServerName;
    settings.databaseName = s.strDatabaseName;
    settings.password = s.sSQLPW;
    settings.userName = s.sSQLUser;
    settings.useDatabaseLogin = s.bUseSQLUser;
    db::ConnectDatabase(s.connection, s.strIniFile, settings, s.sErrorMessage, s.iErrorCode, 0);
    // Only a positive error code is fatal; the message shown is the one ConnectDatabase reported.
    if (s.iErrorCode > 0) {
        fatalMessage = s.sErrorMessage;
        return false;
    }

    s.sPublicFolder = platform::IncludeTrailingPathDelim(platform::JoinPath(
        platform::PublicDocumentsFolder(),
        QStringLiteral("Kelmora") + platform::PathDelim() + QStringLiteral("Tolvana")));
    int code = 0;
    QString message;
    // A folder that cannot be ensured only yields a warning, and the step still returns true.
    if (!VerzeichnisSicherstellen(s.sPublicFolder, code, message)) warning = message;
    return true;
}

void PrepareDateFormat(AppState& s)
{
    // Other kinds take no date-order statement.
    if (s.sDriverID != QLatin1String("MSSQL")) return;
    const QString dateOrder = QStringLiteral("SET DATEFORMAT dmy");
    // A connection made again after the server was lost needs it too.
    s.connection.setSetupStatements({dateOrder});
    // The statement also runs at once on the current connection, through qry1, which is closed
    // before and after so the general query is left closed.
    db::QueryClose(s.qry1);
    db::QueryExecSql(s.qry1, {dateOrder});
    db::QueryClose(s.qry1);
}

namespace {
// The short name comes from the suite's user table; as a file name it must not lead out
// of the user folder, so separators and the names "." and ".." are written with "_".
QString userFileBaseName(const QString& shortName)
{
    QString name = shortName;
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) c = QLatin1Char('_');
    // Empty, all-blank, "." and ".." names get a leading "_" with every dot replaced, so ".."
    // becomes "___" and two blanks become "_" plus the blanks.
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name.replace(QLatin1Char('.'), QLatin1Char('_')).prepend(QLatin1Char('_'));
    return name;
}
}  // namespace

void SetUserFolders(AppState& s)
{
    VerzeichnisPruefen(s.strUserDir, false, false);
    const QString name = userFileBaseName(s.strKurzname);
    // strUserDir is replaced by the subfolder on the next line, so the file path must be built
    // first from the old value: folder D and name ab give D/ab.CFG and the new folder D/ab.
    s.strUserFile = platform::JoinPath(s.strUserDir, name + QStringLiteral(".CFG"));
    s.strUserDir = platform::JoinPath(s.strUserDir, name);
}

}  // namespace app
