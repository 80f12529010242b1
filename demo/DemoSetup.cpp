/*
 * Builds a demo installation on disk: folders, a database filled with generated data, and a
 * DORNAT.INI that points at both. Both public entry points follow the same order. They resolve the
 * absolute folder, prepare the subfolders, and copy the options with the database kind and
 * document folder set. Then they open a uniquely named Qt SQL connection, create schema and data
 * through Fill, remove the connection, and write the INI only when every earlier step succeeded.
 * The SQLite variant guards an existing database file and the MariaDB variant guards an existing
 * 'dokument' table; both replace existing data only with force.
 */
#include "DemoSetup.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace demo {

namespace {

// The atomic counter gives every call within the process a new suffix (0, 1, 2, …), so repeated or
// concurrent setups get distinct names in Qt's global connection registry.
QString UniqueConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("tolvana-demo-setup-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Writes the message only when a destination is given and returns false in every case, so callers
// can end with a single return Fail(...).
bool Fail(QString* error, const QString& message)
{
    if (error) *error = message;
    return false;
}

// Cleans the path first (doubled separators, "." segments, trailing slash) and then converts to
// the platform separator; on Windows "C:/demo//User/" becomes "C:\demo\User".
QString Native(const QString& path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }

// The drive the Windows workstations of a demo with Windows paths see the installation as.
const QString kWindowsDrive = QStringLiteral("S:\\");

// Prog, User and Update point at dir and its subfolders, and the caller's option lines follow
// under [Options]. Truncate replaces any earlier file, and an open failure returns the file's
// error text.
bool WriteIni(const QString& dir, const QStringList& options, bool windowsPaths, QString* error)
{
    QStringList lines{"[Path]", "Prog=" + Native(dir), "User=" + Native(dir + "/User"),
                      "Update=" + Native(dir + "/Update"), "", "[Options]"};
    lines << options;
    // Stored "S:\..." paths are this installation's folder on this machine.
    if (windowsPaths) lines << "" << "[Pfadzuordnung]" << kWindowsDrive + "=" + Native(dir) + QDir::separator();
    QFile file(dir + "/DORNAT.INI");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fail(error, "DORNAT.INI konnte nicht geschrieben werden: " + file.errorString());
    // Lines are joined with CRLF plus a final CRLF, so the file ends with a line break on every
    // platform.
    file.write((lines.join("\r\n") + "\r\n").toUtf8());
    return true;
}

// Folders of the installation; with force an old document folder is emptied first.
bool PrepareFolders(const QString& dir, bool force, QString* error)
{
    QDir root(dir);
    // Only the document folder is removed, and only with force; User and Update keep their
    // contents, and mkpath below recreates Dokumente.
    if (force) QDir(dir + "/Dokumente").removeRecursively();
    // mkpath also succeeds when a folder already exists, so a rerun without force leaves existing
    // folders in place.
    for (const char* sub : {"User", "Update", "Dokumente"})
        if (!root.mkpath(sub)) return Fail(error, "Ordner konnte nicht angelegt werden: " + dir + "/" + QLatin1String(sub));
    return true;
}

// Schema and data on an open connection.
bool Fill(QSqlDatabase& db, const DemoOptions& options, QString* error)
{
    // Data is generated only after schema creation succeeded, so error holds the first failure's
    // message.
    return CreateSchema(db, options.kind, error) && GenerateDemoData(db, options, error);
}

}  // namespace

// Each ';'-separated part is split at its first '=': "Host=db;Port=3307;password=a=b" gives host
// "db", port 3307 and password "a=b". Only the password keeps surrounding blanks. Unknown keys are
// skipped, and a non-numeric port becomes 0 through toInt.
std::optional<MariaDbServer> ParseMariaDbServer(const QString& text)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    MariaDbServer server;
    for (const QString& part : text.split(';', Qt::SkipEmptyParts)) {
        const QString key = part.section('=', 0, 0).trimmed().toLower();
        const QString value = part.section('=', 1);
        if (key == "host") server.host = value.trimmed();
        else if (key == "port") server.port = value.trimmed().toInt();
        else if (key == "user") server.user = value.trimmed();
        else if (key == "password") server.password = value;
        else if (key == "database") server.database = value.trimmed();
    }
    return server;
}

// With createDatabase it opens without a database name, runs CREATE DATABASE IF NOT EXISTS,
// closes, then sets the name and opens again. On success the connection stays registered and open
// under connectionName for the caller, who later removes it. The inner block makes sure db is
// destroyed before removeDatabase runs on failure.
bool OpenMariaDb(const MariaDbServer& server, const QString& connectionName, bool createDatabase,
                 QString* error)
{
    QString message;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", connectionName);
        db.setHostName(server.host);
        db.setPort(server.port);
        db.setUserName(server.user);
        db.setPassword(server.password);
        // A ten-second connect timeout keeps an unreachable host from stalling setup.
        db.setConnectOptions("MYSQL_OPT_CONNECT_TIMEOUT=10");
        bool ok = true;
        if (createDatabase) {
            ok = db.open();
            if (ok) {
                QSqlQuery query(db);
                // IF NOT EXISTS reuses an existing database; whether it already holds tables is
                // checked by the caller.
                ok = query.exec("CREATE DATABASE IF NOT EXISTS `" + server.database +
                                "` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
                if (!ok) message = query.lastError().text();
            } else {
                message = db.lastError().text();
            }
            db.close();
        }
        if (ok) {
            db.setDatabaseName(server.database);
            ok = db.open();
            if (ok) return true;
            message = db.lastError().text();
        }
    }
    // Reached only on failure; message holds the last driver or query error.
    QSqlDatabase::removeDatabase(connectionName);
    return Fail(error, "MariaDB: " + message);
}

// An existing dornat.sqlite is refused or deleted before any folder is touched, so a refusal
// changes nothing on disk. The INI is written last and only after a successful fill.
bool CreateDemoInstallation(const QString& dirIn, const DemoOptions& optionsIn, QString* error,
                            bool force)
{
    const QString dir = QDir(dirIn).absolutePath();
    const QString dbFile = dir + "/dornat.sqlite";
    if (QFile::exists(dbFile)) {
        if (!force) return Fail(error, dbFile + " existiert bereits (--force ersetzt es).");
        if (!QFile::remove(dbFile)) return Fail(error, dbFile + " konnte nicht gelöscht werden.");
    }
    if (!PrepareFolders(dir, force, error)) return false;

    DemoOptions options = optionsIn;
    options.kind = DbKind::SQLite;
    options.docDir = dir + "/Dokumente";
    if (options.windowsPaths) options.storedDocDir = kWindowsDrive + "Dokumente";
    const QString name = UniqueConnectionName();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(dbFile);
        // Fill runs only when the file opened; otherwise the driver's error text is reported.
        ok = db.open() ? Fill(db, options, error) : Fail(error, db.lastError().text());
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok && WriteIni(dir,
                          {"Database=DEMO", "DatabaseDriverName=SQLITE", "DatabaseName=dornat.sqlite",
                           "UseSQLUser=0"},
                          options.windowsPaths, error);
}

// Unlike the SQLite variant, the database itself is never deleted; with force only an existing
// schema is dropped and rebuilt.
bool CreateMariaDbDemoInstallation(const QString& dirIn, const MariaDbServer& server,
                                   const DemoOptions& optionsIn, QString* error, bool force)
{
    const QString dir = QDir(dirIn).absolutePath();
    if (server.database.isEmpty()) return Fail(error, "Kein Datenbankname angegeben.");
    if (!PrepareFolders(dir, force, error)) return false;

    DemoOptions options = optionsIn;
    options.kind = DbKind::MariaDB;
    options.docDir = dir + "/Dokumente";
    if (options.windowsPaths) options.storedDocDir = kWindowsDrive + "Dokumente";
    const QString name = UniqueConnectionName();
    // Creates the database when missing and leaves the connection open under name; on failure
    // OpenMariaDb has already removed it.
    if (!OpenMariaDb(server, name, true, error)) return false;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::database(name);
        QSqlQuery probe(db);
        // The 'dokument' table marks an existing schema, and the probe yields a row only when it
        // exists. finish() ends the result set before further statements run on this connection.
        const bool filled = probe.exec("SHOW TABLES LIKE 'dokument'") && probe.next();
        probe.finish();
        if (filled && !force) {
            ok = Fail(error, "Die Datenbank " + server.database + " enthält bereits Tabellen (--force ersetzt sie).");
        } else {
            // DropSchema runs only when a schema was found and force is set, so CreateSchema
            // always starts on an empty database.
            ok = (!filled || DropSchema(db, DbKind::MariaDB, error)) && Fill(db, options, error);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok && WriteIni(dir,
                          {"Database=DEMO", "DatabaseDriverName=MYSQL",
                           QStringLiteral("DatabaseServerName=%1:%2").arg(server.host).arg(server.port),
                           "DatabaseName=" + server.database, "DatabaseUser=" + server.user,
                           "DatabasePW=" + server.password, "UseSQLUser=1"},
                          options.windowsPaths, error);
}

}  // namespace demo
