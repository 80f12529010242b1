// The demo installation: configuration file, folders and database in one step.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "DemoSetup.h"

namespace demo::test {
namespace {

// Checks the configuration keys, the created folders and the rows in the SQLite file after one
// call.
TEST(DemoSetup, InstallationHasIniFoldersAndDatabase)
{
    QTemporaryDir dir;
    DemoOptions options;
    // The count checked against the DOKUMENT rows below.
    options.documentLinks = 50;
    QString error;
    ASSERT_TRUE(CreateDemoInstallation(dir.path(), options, &error)) << error.toStdString();

    QSettings ini(dir.filePath("DORNAT.INI"), QSettings::IniFormat);
    // Paths are stored with native separators, so on Windows they contain backslashes.
    EXPECT_EQ(ini.value("Path/Prog").toString(), QDir::toNativeSeparators(dir.path()));
    EXPECT_EQ(ini.value("Path/User").toString(), QDir::toNativeSeparators(dir.filePath("User")));
    EXPECT_EQ(ini.value("Path/Update").toString(), QDir::toNativeSeparators(dir.filePath("Update")));
    EXPECT_EQ(ini.value("Options/Database").toString(), "DEMO");
    EXPECT_EQ(ini.value("Options/DatabaseDriverName").toString(), "SQLITE");
    EXPECT_EQ(ini.value("Options/DatabaseName").toString(), "dornat.sqlite");
    EXPECT_EQ(ini.value("Options/UseSQLUser").toInt(), 0);
    EXPECT_TRUE(QDir(dir.filePath("User")).exists());
    // QDir::isEmpty is also true for a folder that does not exist, so this fails both when the
    // folder is missing and when it is empty.
    EXPECT_FALSE(QDir(dir.filePath("Dokumente")).isEmpty());

    {
        // A named connection keeps clear of the default one; the block ends db and query before
        // removeDatabase, which Qt warns about while handles are still alive.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "demo-setup-check");
        db.setDatabaseName(dir.filePath("dornat.sqlite"));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // next() is needed so that value(0) reads the single result row.
        ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM DOKUMENT") && query.next());
        EXPECT_EQ(query.value(0).toInt(), 50);
        ASSERT_TRUE(query.exec("SELECT PARAMTEXT1 FROM KELPARAM WHERE PARAMNAME='Dokumente'") && query.next());
        EXPECT_EQ(query.value(0).toString(), QDir::toNativeSeparators(dir.filePath("Dokumente")));
    }
    QSqlDatabase::removeDatabase("demo-setup-check");
}

TEST(DemoSetup, ExistingDatabaseIsReplacedOnlyWithForce)
{
    QTemporaryDir dir;
    DemoOptions options;
    options.documentLinks = 5;
    QString error;
    ASSERT_TRUE(CreateDemoInstallation(dir.path(), options, &error)) << error.toStdString();
    // Removing the configuration file lets the check below see whether the refused call wrote
    // anything.
    QFile::remove(dir.filePath("DORNAT.INI"));

    // Refused because the database file from the first call still exists; the error names that
    // file.
    EXPECT_FALSE(CreateDemoInstallation(dir.path(), options, &error));
    EXPECT_TRUE(error.contains("dornat.sqlite")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("DORNAT.INI")));  // nothing was touched

    // The fourth argument forces the existing database to be replaced.
    EXPECT_TRUE(CreateDemoInstallation(dir.path(), options, &error, true)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("DORNAT.INI")));
}

// Links as the Windows workstations store them, and the mapping that finds their files here.
TEST(DemoSetup, WindowsPathsAreStoredWithADriveLetterAndMapped)
{
    QTemporaryDir dir;
    DemoOptions options;
    options.documentLinks = 80;
    options.windowsPaths = true;
    QString error;
    ASSERT_TRUE(CreateDemoInstallation(dir.path(), options, &error)) << error.toStdString();

    // Read as raw text rather than through QSettings, because the section header and the CRLF line
    // endings are compared literally.
    QFile iniFile(dir.filePath("DORNAT.INI"));
    ASSERT_TRUE(iniFile.open(QIODevice::ReadOnly));
    const QString ini = QString::fromUtf8(iniFile.readAll());
    // For an installation folder /tmp/x on Linux this is "[Pfadzuordnung]\r\nS:\=/tmp/x/\r\n": the
    // drive, then the folder with a trailing separator.
    const QString mapping = "[Pfadzuordnung]\r\nS:\\=" + QDir::toNativeSeparators(dir.path()) + QDir::separator() + "\r\n";
    EXPECT_TRUE(ini.contains(mapping)) << ini.toStdString();

    // "S:\" stands for the installation folder: every stored folder lies below S:\Dokumente\,
    // with "\" between its levels, and names its file there (unless left out on purpose).
    const auto local = [&](QString stored) {
        // Drops the first three characters ("S:\") and turns backslashes into slashes, so
        // "S:\Dokumente\a\b.pdf" becomes the folder path plus "/Dokumente/a/b.pdf". The parameter
        // is a copy, so replace does not touch the caller's string.
        return dir.path() + "/" + stored.mid(3).replace('\\', '/');
    };
    // Counts only the rows whose file was checked for existence.
    int files = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "demo-windows-check");
        db.setDatabaseName(dir.filePath("dornat.sqlite"));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("SELECT PARAMTEXT1 FROM KELPARAM WHERE PARAMNAME='Dokumente'") && query.next());
        EXPECT_EQ(query.value(0).toString(), "S:\\Dokumente");
        // DOKUMENT rows without a path are left out; MARTBILD rows are all taken, with path and
        // name in the same column positions.
        ASSERT_TRUE(query.exec("SELECT D_PFAD, D_DATEINAME FROM DOKUMENT WHERE D_PFAD <> '' "
                               "UNION ALL SELECT PFADNAME, DATEINAME FROM MARTBILD"));
        while (query.next()) {
            const QString pfad = query.value(0).toString();
            const QString name = query.value(1).toString();
            EXPECT_TRUE(pfad.startsWith("S:\\Dokumente\\") && pfad.endsWith('\\') && !pfad.contains('/'))
                << pfad.toStdString();
            // Names containing "_entfernt" are expected to have no file, so they are only checked
            // for the path form.
            if (name.contains("_entfernt")) continue;
            EXPECT_TRUE(QFile::exists(local(pfad + name))) << (pfad + name).toStdString();
            ++files;
        }
    }
    QSqlDatabase::removeDatabase("demo-windows-check");
    // Rows from both tables of the union are counted toward this bound.
    EXPECT_GT(files, 100);
}

TEST(DemoSetup, MariaDbSettingsAreParsedWithDefaults)
{
    // An empty setting gives no server at all, not a server with defaults.
    EXPECT_FALSE(ParseMariaDbServer("").has_value());
    const auto full = ParseMariaDbServer("host=10.0.0.5;port=3307;user=tester;password=a=b");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->host, "10.0.0.5");
    EXPECT_EQ(full->port, 3307);
    EXPECT_EQ(full->user, "tester");
    EXPECT_EQ(full->password, "a=b");  // only the first "=" separates
    const auto partial = ParseMariaDbServer("PORT=3310;password=");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->host, "127.0.0.1");
    EXPECT_EQ(partial->port, 3310);
    EXPECT_EQ(partial->user, "root");
    EXPECT_TRUE(partial->password.isEmpty());
}

TEST(DemoSetup, MariaDbInstallationNamesTheServer)
{
    // Skipped unless the environment variable names a server.
    auto server = ParseMariaDbServer(qEnvironmentVariable("TOLVANA_TEST_MARIADB"));
    if (!server) GTEST_SKIP() << "TOLVANA_TEST_MARIADB is not set";
    server->database = "tolvana_demo_setup_test";
    QTemporaryDir dir;
    DemoOptions options;
    options.documentLinks = 20;
    QString error;
    // The database name is fixed, so force replaces one left behind by a run that ended before its
    // drop.
    ASSERT_TRUE(CreateMariaDbDemoInstallation(dir.path(), *server, options, &error, true))
        << error.toStdString();
    // Without force, the now-filled database makes the call fail, and the error points to the
    // "--force" option.
    EXPECT_FALSE(CreateMariaDbDemoInstallation(dir.path(), *server, options, &error));  // filled
    EXPECT_TRUE(error.contains("--force")) << error.toStdString();

    QSettings ini(dir.filePath("DORNAT.INI"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Options/DatabaseDriverName").toString(), "MYSQL");
    EXPECT_EQ(ini.value("Options/DatabaseServerName").toString(),
              QStringLiteral("%1:%2").arg(server->host).arg(server->port));
    EXPECT_EQ(ini.value("Options/DatabaseName").toString(), "tolvana_demo_setup_test");

    QString dropError;
    // Cleanup runs only if this connection opens; the temporary handles end with each statement,
    // so removeDatabase below finds none alive.
    if (OpenMariaDb(*server, "demo-setup-drop", false, &dropError)) {
        QSqlQuery(QSqlDatabase::database("demo-setup-drop")).exec("DROP DATABASE tolvana_demo_setup_test");
        QSqlDatabase::database("demo-setup-drop").close();
    }
    QSqlDatabase::removeDatabase("demo-setup-drop");
}

}  // namespace
}  // namespace demo::test
