/*
 * Runs the "--ablegen" command end to end against a freshly built demo installation, once per
 * database kind. SetUp creates the configuration, database and document folder under a temporary
 * directory, fixes the clock, and reads the first order and its contact through a separate probe
 * connection. Each test writes files into the inbox and calls RunAblegenCommand through run(). It
 * then checks the exit status, the lines on the two captured streams, the files on disk and the
 * DOKUMENT rows read back by linkedFiles. TearDown resets the clock and, for MariaDB, drops the
 * per-test database.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include "FileFaults.h"
#include "demo/DemoSetup.h"
#include "platform/Clock.h"
#include "testsupport/DatabaseTest.h"
#include "vouchers/AblegenKommando.h"

using namespace vouchers;
using namespace vouchers::fixture;

// "--ablegen" end to end: a demo installation with its configuration file, database and
// document folder, the command as a hook would run it, and what it left behind.
class AblegenKommando : public testing::TestWithParam<testsupport::DbKind> {
protected:
    void SetUp() override
    {
        // The fixed minute appears in the collision name that the first test expects for the
        // second Scan.pdf.
        platform::Clock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(9, 41)));
        demo::DemoOptions options;
        options.contacts = 8;
        options.articles = 4;
        options.articleLinks = 4;
        options.orders = 6;
        options.invoices = 4;
        options.purchaseOrders = 3;
        options.workshopOrders = 3;
        options.incomingInvoices = 3;
        options.documentLinks = 10;
        QString error;
        // MariaDB runs share one server, so each fixture gets a database with a random name, which
        // TearDown drops later.
        if (GetParam() == testsupport::DbKind::MariaDB) {
            server = *demo::ParseMariaDbServer(qEnvironmentVariable("TOLVANA_TEST_MARIADB"));
            server.database = QStringLiteral("ablegen_%1").arg(QRandomGenerator::global()->bounded(1 << 30));
            ASSERT_TRUE(demo::CreateMariaDbDemoInstallation(dir.path(), server, options, &error)) << error.toStdString();
        } else {
            ASSERT_TRUE(demo::CreateDemoInstallation(dir.path(), options, &error)) << error.toStdString();
        }
        // The first order and its contact, read beside the program.
        const QString name = QStringLiteral("ablegen-probe");
        {
            QSqlDatabase d = openProbe(name);
            QSqlQuery q(d);
            // The lowest order number and its ADRNR are the record the tests file against and the
            // contact their links must name.
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT M.AUFTRNR, M.ADRNR FROM %1 M WHERE M.AUFTRNR=(SELECT MIN(AUFTRNR) "
                                              "FROM %1)")
                                   .arg(table("MAUFKO"))) &&
                        q.next());
            auftrNr = q.value(0).toInt();
            adrNr = q.value(1).toInt();
        }
        // The connection name is removed only after the QSqlDatabase copies of the block above
        // have gone out of scope.
        QSqlDatabase::removeDatabase(name);
        // Ends with a separator so that file names can be appended directly.
        inbox = QDir::toNativeSeparators(dir.filePath(QStringLiteral("Eingang"))) + QDir::separator();
    }
    void TearDown() override
    {
        platform::Clock::setFixed({});
        // SQLite lives in the temporary directory and goes with it; only a named MariaDB database
        // needs dropping.
        if (GetParam() != testsupport::DbKind::MariaDB || server.database.isEmpty()) return;
        const QString name = QStringLiteral("ablegen-drop");
        {
            QSqlDatabase d = openProbe(name);
            QSqlQuery(d).exec(QStringLiteral("DROP DATABASE ") + server.database);
        }
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase openProbe(const QString& name)
    {
        if (GetParam() == testsupport::DbKind::MariaDB) {
            QString error;
            EXPECT_TRUE(demo::OpenMariaDb(server, name, false, &error)) << error.toStdString();
            return QSqlDatabase::database(name);
        }
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(dir.filePath(QStringLiteral("dornat.sqlite")));
        EXPECT_TRUE(d.open());
        return d;
    }
    QString table(const char* name) const
    {
        // Lower-cased for MariaDB and unchanged for SQLite, matching how the probe queries reach
        // the demo tables.
        return GetParam() == testsupport::DbKind::MariaDB ? QString::fromLatin1(name).toLower() : QString::fromLatin1(name);
    }
    // The stored folder and name of the links with that subject, each as one path.
    QStringList linkedFiles(const QString& betreff, const QString& extraWhere = {})
    {
        QStringList files;
        const QString name = QStringLiteral("ablegen-links");
        {
            QSqlDatabase d = openProbe(name);
            QSqlQuery q(d);
            // extraWhere is pasted in as SQL, so it must begin with AND. Rows come in ID order,
            // which the first test compares with the order of filing.
            q.prepare(QStringLiteral("SELECT D_PFAD, D_DATEINAME FROM %1 WHERE D_BETREFF=? %2 ORDER BY ID")
                          .arg(table("DOKUMENT"), extraWhere));
            q.addBindValue(betreff);
            EXPECT_TRUE(q.exec());
            while (q.next()) files << q.value(0).toString() + q.value(1).toString();
        }
        QSqlDatabase::removeDatabase(name);
        return files;
    }
    int run(const QStringList& args)
    {
        // Both buffers are cleared first, so out and err hold only this call's output.
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        const int status = RunAblegenCommand(args, dir.path(), o, e);
        o.flush();
        e.flush();
        return status;
    }
    QStringList login() const
    {
        // /K gives the configuration by its base name DORNAT inside the installation; /U and /P
        // are the demo login.
        return {QStringLiteral("/K=") + dir.filePath(QStringLiteral("DORNAT")), QStringLiteral("/U=DEMO"),
                QStringLiteral("/P=demo")};
    }

    QTemporaryDir dir;
    demo::MariaDbServer server;
    int auftrNr = 0;
    int adrNr = 0;
    QString inbox;
    QString out, err;
};

TEST_P(AblegenKommando, FilesEveryFileOfABatchAndReportsTheOneThatFails)
{
    // Three arguments: a file in the inbox, one that was never written, and a file of the same
    // name in subfolder 2, which must not overwrite the first.
    const QString a = inbox + "Scan.pdf", missing = inbox + "fehlt.pdf", b = inbox + "2" + QDir::separator() + "Scan.pdf";
    ASSERT_TRUE(writeFile(a, "erster"));
    ASSERT_TRUE(writeFile(b, "zweiter"));
    const int status =
        run(login() + QStringList{QStringLiteral("/AUFTRNR=%1").arg(auftrNr), "--ablegen", a, missing, b});
    // Exit status 1: the batch ran with one failed file while the other two were filed.
    EXPECT_EQ(status, 1) << err.toStdString();

    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("abgelegt: "));
    // mid(10) drops the ten characters of "abgelegt: ", leaving the target path.
    const QString first = lines[0].mid(10), second = lines[1].mid(10);
    EXPECT_EQ(QFileInfo(first).fileName(), "Scan.pdf");
    // Same name in the same folder, so the second copy gets the fixed clock's day and minute
    // appended.
    EXPECT_EQ(QFileInfo(second).fileName(), "Scan_12-12-2026-09-41.pdf");
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(second).absolutePath());
    EXPECT_TRUE(first.startsWith(QDir::toNativeSeparators(dir.filePath("Dokumente")))) << first.toStdString();
    EXPECT_EQ(readFile(first), "erster");
    EXPECT_EQ(readFile(second), "zweiter");
    // Without --behalten, the filed sources are removed.
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(b));

    const QStringList errLines = err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(errLines.size(), 1) << err.toStdString();
    // The missing file is reported once, on stderr alone.
    EXPECT_TRUE(errLines[0].contains("fehlt.pdf wurde nicht gefunden")) << err.toStdString();

    // The links name the filed files, for the order and its contact.
    EXPECT_EQ(linkedFiles("Datei Scan.pdf",
                          QStringLiteral("AND D_BEZUG_AUFTRNR=%1 AND D_BEZUG_ADRNR=%2 AND ERFUSER='DEMO'").arg(auftrNr).arg(adrNr)),
              QStringList({first, second}));
}

TEST_P(AblegenKommando, KeepsTheSourcesWhenAskedAndExitsZero)
{
    const QString a = inbox + "Lieferschein.pdf";
    ASSERT_TRUE(writeFile(a, "L"));
    // --behalten given before the record switch still applies: exit 0, nothing on stderr, and the
    // source stays.
    EXPECT_EQ(run(login() + QStringList{"--behalten", QStringLiteral("/AUFTRNR=%1").arg(auftrNr), "--ablegen", a}), 0)
        << err.toStdString();
    EXPECT_TRUE(err.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(a));
    // The single stdout line, stripped of its prefix, is the path the link stores.
    EXPECT_EQ(linkedFiles("Datei Lieferschein.pdf"), QStringList({out.trimmed().mid(10)}));
}

TEST_P(AblegenKommando, NothingStartsWithoutLoginRecordOrFile)
{
    const QString a = inbox + "x.pdf";
    ASSERT_TRUE(writeFile(a, "x"));
    const QString order = QStringLiteral("/AUFTRNR=%1").arg(auftrNr);
    const QString ini = QStringLiteral("/K=") + dir.filePath(QStringLiteral("DORNAT"));
    // Each case leaves out or spoils one precondition; every one must exit with 2 and write
    // nothing to stdout.
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{ini, "/U=DEMO", "/P=falsch", order, "--ablegen", a}, "korrektes Passwort"},
        {{ini, "/U=NIEMAND", "/P=demo", order, "--ablegen", a}, "Kurznamen"},
        {{ini, "/U=DEMO", order, "--ablegen", a}, "/P="},
        {{ini, "/U=DEMO", "/P=demo", "--ablegen", a}, "Kein Datensatz angegeben"},
        {{ini, "/U=DEMO", "/P=demo", order, "--ablegen"}, "Keine Datei"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.message;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.message))) << err.toStdString();
        EXPECT_TRUE(out.isEmpty());
    }
    // None of the refused runs moved the file or wrote a link.
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_TRUE(linkedFiles("Datei x.pdf").isEmpty());

    // A configuration the program cannot use.
    QTemporaryDir broken;
    // The file is DORNAT.INI while /K passes DORNAT, as in login(); its driver name is not one the
    // program accepts.
    ASSERT_TRUE(writeFile(broken.filePath("DORNAT.INI"), "[Options]\r\nDatabaseDriverName=KAPUTT\r\n"));
    EXPECT_EQ(run({"/K=" + broken.filePath("DORNAT"), "/U=DEMO", "/P=demo", order, "--ablegen", a}), 2);
    EXPECT_TRUE(err.contains("Unbekannte Datenbank-Art")) << err.toStdString();
}

TEST(AblegenKommandoSwitch, IsRecognised)
{
    // Only the second list lacks "--ablegen".
    EXPECT_TRUE(IsAblegenCommand({"/K=x", "--ablegen", "a.pdf"}));
    EXPECT_FALSE(IsAblegenCommand({"/K=x", "/AUFTRNR=1"}));
}

// Instantiates every TEST_P once per entry of DatabaseKinds(), each named by DbKindName.
INSTANTIATE_TEST_SUITE_P(Db, AblegenKommando, testing::ValuesIn(testsupport::DatabaseKinds()), testsupport::DbKindName);
