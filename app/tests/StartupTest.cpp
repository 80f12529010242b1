/*
 * Tests RunCreationStep and the helpers it uses, working on configuration files written into
 * temporary folders. The cases cover a missing or unreadable configuration, SQL Server defaults
 * with no server name, path mappings, unknown database kinds, a full start on an embedded SQLite
 * file, how user folders are derived from the short name, and the application identity. Each test
 * builds its own AppState. Tests that change process-wide settings (path mappings, SQL dialect, an
 * environment variable, application and organisation names) set them back before they end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "app/ApplicationIdentity.h"
#include "app/MainConfig.h"
#include "app/Startup.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "platform/PathMapping.h"
#include "testsupport/DatabaseTest.h"

using namespace app;

namespace {
// An ASSERT inside a void helper returns only from the helper, so the calling test carries on. The
// bytes are written exactly as given, so each test controls its own line endings.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}  // namespace

// Without its configuration file the start would try SQL Server with defaults and report a
// failed server login; it names the file instead.
TEST(Startup, MissingOrUnreadableConfigurationIsNamedAndEndsTheRun)
{
    QTemporaryDir dir;
    // The message names the file with native separators, so the expected text is built the same
    // way.
    const QString ini = QDir::toNativeSeparators(dir.filePath(QStringLiteral("DORNAT.INI")));
    AppState s;
    QString fatal, warning;
    EXPECT_FALSE(RunCreationStep(s, {}, dir.path(), fatal, warning));
    EXPECT_EQ(fatal, QStringLiteral("Die Konfigurationsdatei \"%1\" wurde nicht gefunden!\r\nDas Programm wird beendet.").arg(ini));
    EXPECT_FALSE(s.connection.isOpen());

    // A folder with the file's name makes the file exist but be unreadable, which yields the
    // second message.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("DORNAT.INI")));  // there, but no file to read
    AppState t;
    EXPECT_FALSE(RunCreationStep(t, {}, dir.path(), fatal, warning));
    EXPECT_EQ(fatal, QStringLiteral("Die Konfigurationsdatei \"%1\" kann nicht gelesen werden!\r\nDas Programm wird beendet.").arg(ini));
}

TEST(Startup, SqlServerDefaultsWithoutServerNameFailAndEndTheRun)
{
    QTemporaryDir dir;
    // The file holds only a comment, so every option keeps its default: SQL Server with no server
    // name.
    writeFile(dir.filePath(QStringLiteral("DORNAT.INI")), "; leer\r\n");
    AppState s;
    QString fatal, warning;
    EXPECT_FALSE(RunCreationStep(s, {}, dir.path(), fatal, warning));
    // Either of two codes is accepted; the test pins only that the run fails and that the fatal
    // text is the stored error message.
    EXPECT_TRUE(s.iErrorCode == 5 || s.iErrorCode == 3) << s.iErrorCode;
    EXPECT_EQ(fatal, s.sErrorMessage);
    // strIniFile is set even though the run fails.
    EXPECT_EQ(s.strIniFile, dir.filePath(QStringLiteral("DORNAT.INI")));
}

// Stored paths of other workstations follow the configuration's section Pfadzuordnung.
TEST(Startup, PathMappingsOfTheConfigurationTakeEffect)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("DORNAT.INI")),
              "[Options]\r\nDatabaseDriverName=SQLITE\r\n[Pfadzuordnung]\r\nS:\\=/mnt/s/\r\n");
    AppState s;
    s.strIniFile = dir.filePath(QStringLiteral("DORNAT.INI"));
    // ReadMainConfig alone installs the mappings. The "S:\" prefix becomes "/mnt/s/" and the
    // remaining backslashes become slashes.
    ReadMainConfig(s, dir.path());
    const QString local = platform::LocalPath(QStringLiteral("S:\\Dokumente\\4711\\a.pdf"));
    // The mappings are cleared before the check, so a failing check cannot leave them in place for
    // other tests.
    platform::SetPathMappings({});
    EXPECT_EQ(local, QStringLiteral("/mnt/s/Dokumente/4711/a.pdf"));
}

TEST(Startup, UnknownDatabaseKindIsAClearStartUpError)
{
    // The kind names compare exactly: one in lower case is not SQL Server either.
    for (const char* kind : {"Postgres", "mssql"}) {
        QTemporaryDir dir;
        // The file is named X.INI to show that the /K name is used rather than DORNAT.
        writeFile(dir.filePath(QStringLiteral("X.INI")),
                  QByteArray("[Options]\nDatabaseDriverName=") + kind + "\n");
        AppState s;
        QString fatal, warning;
        EXPECT_FALSE(RunCreationStep(s, {QStringLiteral("/K=") + dir.filePath(QStringLiteral("X"))},
                                     dir.path(), fatal, warning));
        EXPECT_TRUE(fatal.startsWith(QStringLiteral("Unbekannte Datenbank-Art \"%1\"").arg(QLatin1String(kind))))
            << fatal.toStdString();
        EXPECT_TRUE(fatal.contains(QStringLiteral("DatabaseDriverName")));
        EXPECT_FALSE(s.connection.isOpen());
    }
}

TEST(Startup, EmbeddedDatabaseConnectsAndThePublicFolderIsCreated)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("DORNAT.INI")),
              "[Options]\nDatabaseDriverName=SQLITE\nDatabaseName=demo.sqlite\nDatabase=DEMO\n");
    // The database file must exist before the start opens it.
    testsupport::CreateSqliteFile(dir.filePath(QStringLiteral("demo.sqlite")));
    QTemporaryDir pub;
    const QByteArray oldPublic = qgetenv("TOLVANA_PUBLIC_DIR");
    // The public folder is redirected through the environment so the start creates it under the
    // temporary folder; the old value is restored right after the call.
    qputenv("TOLVANA_PUBLIC_DIR", pub.path().toLocal8Bit());
    AppState s;
    QString fatal, warning;
    // /U sets the short name and /AUFTRNR the order number, as the checks below show.
    ASSERT_TRUE(RunCreationStep(s, {QStringLiteral("/U=demo"), QStringLiteral("/AUFTRNR=7")}, dir.path(), fatal, warning))
        << fatal.toStdString();
    qputenv("TOLVANA_PUBLIC_DIR", oldPublic);
    EXPECT_TRUE(s.connection.isOpen());
    EXPECT_EQ(db::SqlDialect(), db::DialectSqlite);
    EXPECT_EQ(s.strKurzname, QStringLiteral("demo"));
    EXPECT_EQ(s.iAuftrNr, 7);
    // The public folder is the base folder with "Kelmora/Tolvana/" appended, and the start creates
    // it.
    EXPECT_TRUE(s.sPublicFolder.endsWith(QStringLiteral("Kelmora/Tolvana/")));
    EXPECT_TRUE(QDir(s.sPublicFolder).exists());
    EXPECT_FALSE(s.sProgVersion.isEmpty());
    EXPECT_TRUE(warning.isEmpty());

    // The date order statement goes to SQL Server only, and only for the exact kind name.
    s.sDriverID = QStringLiteral("mssql");
    // The lower-case kind neither sends the statement nor registers it for later connections.
    EXPECT_NO_THROW(PrepareDateFormat(s));
    EXPECT_TRUE(s.connection.setupStatements().isEmpty());
    s.sDriverID = QStringLiteral("MSSQL");
    EXPECT_THROW(PrepareDateFormat(s), db::DbError) << "sent, and SQLite rejects it";
    // ... and again on every connection made after a lost one.
    EXPECT_EQ(s.connection.setupStatements(), QStringList{QStringLiteral("SET DATEFORMAT dmy")});
    // Sets the process-wide dialect back after the SQLite start changed it.
    db::SetSqlDialect(db::DialectMssql);
}

TEST(Startup, UserFoldersFollowTheShortName)
{
    QTemporaryDir dir;
    AppState s;
    s.strUserDir = dir.filePath(QStringLiteral("User"));
    s.strKurzname = QStringLiteral("MEIER");
    // Creates the User folder and derives "<short name>.CFG" and the subfolder, but does not
    // create the subfolder.
    SetUserFolders(s);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("User"))).exists());
    EXPECT_EQ(s.strUserFile, dir.filePath(QStringLiteral("User/MEIER.CFG")));
    EXPECT_EQ(s.strUserDir, dir.filePath(QStringLiteral("User/MEIER")));
    EXPECT_FALSE(QDir(s.strUserDir).exists()) << "the subfolder is not created here";

    // A short name from the user table never leads out of the user folder.
    const QString userFolder = dir.filePath(QStringLiteral("User"));
    // Parent references, a backslash, a drive prefix and a blank must all still end up directly
    // inside the User folder.
    for (const QString& name : {QStringLiteral("../../X"), QStringLiteral(".."), QStringLiteral("..\\A"),
                                QStringLiteral("C:X"), QStringLiteral(" ")}) {
        AppState t;
        t.strUserDir = userFolder;
        t.strKurzname = name;
        SetUserFolders(t);
        EXPECT_EQ(QFileInfo(t.strUserFile).absolutePath(), userFolder) << name.toStdString();
        EXPECT_EQ(QFileInfo(t.strUserDir).absolutePath(), userFolder) << name.toStdString();
        EXPECT_TRUE(t.strUserFile.endsWith(QStringLiteral(".CFG")));
        EXPECT_EQ(t.strKurzname, name) << "the name itself stays as stored";
    }
}

// A display name set on the application is appended by the toolkit to every window
// caption ("... - Anmelden... — DORNAT-DivuzururuRizerud"); the program sets none, so the
// display name stays the plain application name.
TEST(Startup, ApplicationIdentityLeavesTheCaptionsAlone)
{
    // The process-wide names are saved so that they can be restored for later tests.
    const QString oldName = QCoreApplication::applicationName();
    const QString oldOrganisation = QCoreApplication::organizationName();
    SetApplicationIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Dornat"));
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Kelmora"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Dornat"));
    QCoreApplication::setApplicationName(oldName);
    QCoreApplication::setOrganizationName(oldOrganisation);
}
