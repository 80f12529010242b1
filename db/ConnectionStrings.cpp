/*
 * Builds the German texts shown when a connection cannot be set up, and the provider-style
 * connection strings for each database kind. Each string builder starts from a fixed provider
 * prefix and appends "key=value;" pairs, mostly only for settings that are not empty. The login
 * part depends on useDatabaseLogin: when it is off, the Windows account segment is written; when
 * it is on and a user name is given, the user and password are written. For example, MSSQL with
 * database login on, user "u", password "p", database "d" and no server gives the prefix followed
 * by "User ID=u;Password=p;database=d;".
 */
#include "ConnectionStrings.h"

namespace db {

QString MsgLoginFailed()
{
    return QStringLiteral(
        "Anmeldung an Server nicht erfolgreich! Entweder ist der Server nicht erreichbar oder "
        "die Einstellungen sind falsch.");
}

QString MsgDatabaseNameMissing()
{
    return QStringLiteral(
        "Datenbank-Name fehlt in Konfiguration, Verbindung kann nicht hergestellt werden!");
}

QString MsgServerNameMissing()
{
    return QStringLiteral(
        "Server-Name fehlt in Konfiguration, Verbindung kann nicht hergestellt werden!");
}

// %1 takes the file path as given, placed inside quotes.
QString MsgSqliteFileMissing(const QString& file)
{
    return QStringLiteral("Die SQLite-Datenbank \"%1\" wurde nicht gefunden!").arg(file);
}

QString MsgSqliteFileDamaged(const QString& file)
{
    return QStringLiteral("Die Datei \"%1\" ist beschädigt oder keine SQLite-Datenbank!").arg(file);
}

QString MsgSqliteFileEmpty(const QString& file)
{
    return QStringLiteral("Die SQLite-Datenbank \"%1\" ist leer, sie enthält keine Tabellen!").arg(file);
}

// Shared by the MSSQL and Oracle strings, and added only when database login is off; the user ID
// is written as an empty quoted value.
static QString windowsLogin() { return QStringLiteral("Integrated Security=SSPI;User ID=\"\";"); }

QString MssqlConnectionString(const ConnectionSettings& s)
{
    QString c = QStringLiteral(
        "Provider=SQLOLEDB.1;Persist Security Info=True;Current Language=German;");
    if (!s.useDatabaseLogin) c += windowsLogin();
    // This condition and the one above it exclude each other, so with database login on but no
    // user name, neither login segment is written.
    if (!s.userName.isEmpty() && s.useDatabaseLogin)
        c += QStringLiteral("User ID=") + s.userName + QStringLiteral(";Password=") + s.password + ';';
    if (!s.databaseName.isEmpty()) c += QStringLiteral("database=") + s.databaseName + ';';
    if (!s.serverName.isEmpty()) c += QStringLiteral("Server=") + s.serverName + ';';
    return c;
}

QString MysqlDataSourceConnectionString(const ConnectionSettings& s)
{
    QString c = QStringLiteral("Provider=MSDASQL;");
    // Only the data source name identifies the database here; serverName and databaseName are not
    // used in this form.
    if (!s.dataSourceName.isEmpty()) c += QStringLiteral("DSN=") + s.dataSourceName + ';';
    if (!s.userName.isEmpty() && s.useDatabaseLogin)
        c += QStringLiteral("User=") + s.userName + QStringLiteral(";Password=") + s.password + ';';
    return c;
}

QString MysqlDriverConnectionString(const ConnectionSettings& s)
{
    QString c = QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};");
    if (!s.serverName.isEmpty()) c += QStringLiteral("SERVER=") + s.serverName + ';';
    if (!s.databaseName.isEmpty()) c += QStringLiteral("DATABASE=") + s.databaseName + ';';
    // The driver form writes user and password whenever a user name is set, whatever
    // useDatabaseLogin says, and never writes the Windows segment.
    if (!s.userName.isEmpty())
        c += QStringLiteral("USER=") + s.userName + QStringLiteral(";PASSWORD=") + s.password + ';';
    // OPTION is always appended, as the last pair.
    c += QStringLiteral("OPTION=3;");
    return c;
}

QString OracleConnectionString(const ConnectionSettings& s)
{
    // Data Source is always written, so an empty serverName gives "Data Source=;".
    QString c = QStringLiteral("Provider=MSDAORA.1; Data Source=") + s.serverName + ';';
    if (!s.useDatabaseLogin) c += windowsLogin();
    if (!s.userName.isEmpty() && s.useDatabaseLogin)
        c += QStringLiteral("User ID=") + s.userName + QStringLiteral(";Password=") + s.password + ';';
    return c;
}

}  // namespace db
