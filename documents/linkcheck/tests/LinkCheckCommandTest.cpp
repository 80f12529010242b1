// The check without a window on a demo installation (SQLite, and MariaDB when configured):
// its list on standard output, the report file, the exit status and its messages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include "db/Dialect.h"
#include "demo/DemoSetup.h"
#include "documents/linkcheck/LinkCheckCommand.h"
#include "testsupport/DatabaseTest.h"

using testsupport::DbKind;

namespace {
// The outcome of one command run: the exit status, which stays -1 until a run sets it, and the
// text written to standard output and standard error.
struct Lauf {
    int status = -1;
    QString out;
    QString err;
};

// Runs every test once per database kind. SetUp builds a small demo installation, opens a separate
// connection under kVerbindung for the test's own SQL, and replaces the link rows with four known
// ones. TearDown removes that connection again.
class LinkCheckCommand : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        demo::DemoOptions options;
        options.contacts = 3;
        options.articles = 3;
        options.articleLinks = 3;
        options.documentLinks = 3;
        options.orders = options.invoices = options.purchaseOrders = 2;
        options.workshopOrders = options.incomingInvoices = 2;
        QString error;
        if (GetParam() == DbKind::SQLite) {
            ASSERT_TRUE(demo::CreateDemoInstallation(dir.path(), options, &error)) << error.toStdString();
            QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", kVerbindung);
            d.setDatabaseName(dir.filePath("dornat.sqlite"));
            ASSERT_TRUE(d.open());
        } else {
            // The MariaDB server comes from an environment variable. The database name carries the
            // process id, so parallel test processes use separate databases, which TearDown drops.
            server = *demo::ParseMariaDbServer(qEnvironmentVariable("TOLVANA_TEST_MARIADB"));
            server.database = QStringLiteral("tolvana_lc_%1").arg(QCoreApplication::applicationPid());
            ASSERT_TRUE(demo::CreateMariaDbDemoInstallation(dir.path(), server, options, &error, true))
                << error.toStdString();
            ASSERT_TRUE(demo::OpenMariaDb(server, kVerbindung, false, &error)) << error.toStdString();
        }
        docs = dir.filePath("Dokumente") + "/";
        QDir().mkpath(docs + "Neu");
        // Each QFile is a temporary that closes at the end of its statement, leaving an empty file
        // behind.
        QFile(docs + "Neu/verschoben.pdf").open(QIODevice::WriteOnly);
        QFile(docs + "da.pdf").open(QIODevice::WriteOnly);
        // Emptying both link tables first leaves exactly four links. A/1 points to Alt/ but its
        // file lies in Neu/, K-1 points to the present da.pdf, one document names the missing
        // "a;b.pdf", and one is a web address.
        sql("DELETE FROM %1");
        sql("DELETE FROM %2");
        sql("INSERT INTO %1 (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('A/1',1,'verschoben.pdf','" +
            docs + "Alt/','')");
        sql("INSERT INTO %1 (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('K-1',2,'da.pdf','" + docs + "','')");
        sql("INSERT INTO %2 (D_BEZUG_ADRNR,D_PFAD,D_DATEINAME) VALUES (1,'" + docs + "','a;b.pdf')");
        sql("INSERT INTO %2 (D_BEZUG_ADRNR,D_PFAD,D_DATEINAME) VALUES (1,'','https://www.kelmora.de')");
    }
    void TearDown() override {
        if (GetParam() == DbKind::MariaDB && QSqlDatabase::contains(kVerbindung))
            QSqlQuery(QSqlDatabase::database(kVerbindung)).exec("DROP DATABASE " + server.database);
        QSqlDatabase::removeDatabase(kVerbindung);
    }

    // %1 and %2 are the two link tables of this database.
    void sql(const QString& statement) {
        // The two database kinds spell the table names differently, so the placeholders are
        // replaced as plain text rather than through arg().
        const bool maria = GetParam() == DbKind::MariaDB;
        QSqlQuery q(QSqlDatabase::database(kVerbindung));
        QString text = statement;
        text.replace("%1", maria ? "martbild" : "MARTBILD").replace("%2", maria ? "dokument" : "DOKUMENT");
        ASSERT_TRUE(q.exec(text))
            << q.lastError().text().toStdString();
    }
    int dokumentId(const QString& datei) {
        QSqlQuery q(QSqlDatabase::database(kVerbindung));
        q.exec(QStringLiteral("SELECT ID FROM %1 WHERE D_DATEINAME='%2'")
                   .arg(GetParam() == DbKind::MariaDB ? "dokument" : "DOKUMENT", datei));
        // Returns -1 when no document row has this file name.
        return q.next() ? q.value(0).toInt() : -1;
    }

    Lauf pruefen(QStringList argumente) {
        // An empty list stands for the usual call: the configuration path, user DEMO with password
        // demo, and the check switch.
        if (argumente.isEmpty())
            argumente = {"/K=" + dir.filePath("DORNAT"), "/U=DEMO", "/P=demo",
                         documents::kPruefeVerknuepfungen};
        Lauf lauf;
        QTextStream out(&lauf.out);
        QTextStream err(&lauf.err);
        lauf.status = documents::RunLinkCheckCommand(argumente, dir.path(), out, err);
        return lauf;
    }

    const QString kVerbindung = QStringLiteral("linkcheck-cli");
    QTemporaryDir dir;
    QString docs;
    demo::MariaDbServer server;
};
}  // namespace

TEST_P(LinkCheckCommand, ListsTheInvalidLinksAndWritesTheReport) {
    const QString html = dir.filePath("bericht.html");
    const Lauf lauf = pruefen({"/K=" + dir.filePath("DORNAT"), "/U=DEMO", "/P=demo",
                              documents::kPruefeVerknuepfungen, "--html", html});
    // Status 1 means the check ran and found invalid links.
    EXPECT_EQ(lauf.status, 1) << lauf.err.toStdString();
    // In the expected lines the article key is ARTNR/LFDNR, and the last column is the folder
    // where the moved file was found. The document name holding the separator ";" is quoted, and
    // the final empty entry comes from the closing line break.
    EXPECT_EQ(lauf.out.split('\n'),
              (QStringList{"Tabelle;Schluessel;Pfad;Datei;Gefunden",
                           "MARTBILD;A/1/1;" + docs + "Alt/;verschoben.pdf;" + docs + "Neu/",
                           QStringLiteral("DOKUMENT;%1;").arg(dokumentId("a;b.pdf")) + docs +
                               ";\"a;b.pdf\";",
                           ""}));
    EXPECT_TRUE(lauf.err.isEmpty()) << lauf.err.toStdString();
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString bericht = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(bericht.contains("<h3>Ungültige Verknüpfungen</h3>"));
    // The article number "A/1" appears percent-encoded as "A%2F1" in the action address.
    EXPECT_TRUE(bericht.contains("#VerknNach(A%2F1/1)"));
    // The count covers both invalid links, the article one and the document one.
    EXPECT_TRUE(bericht.contains("2&nbsp;ungültige Dokumenten-Verknüpfungen."));
}

TEST_P(LinkCheckCommand, NoInvalidLinkGivesStatusZero) {
    sql("DELETE FROM %1 WHERE ARTNR='A/1'");
    sql("DELETE FROM %2 WHERE D_PFAD<>''");
    const Lauf lauf = pruefen({});
    EXPECT_EQ(lauf.status, 0) << lauf.err.toStdString();
    EXPECT_EQ(lauf.out, "Tabelle;Schluessel;Pfad;Datei;Gefunden\n");
}

// Each case must end with status 2 and its message on standard error: a wrong password, an unknown
// user, missing /U= and /P=, --html as the last argument, and a report folder that does not exist.
TEST_P(LinkCheckCommand, ACheckThatCannotRunSaysWhyWithStatusTwo) {
    const struct {
        QStringList argumente;
        const char* meldung;
    } faelle[] = {
        {{"/K=" + dir.filePath("DORNAT"), "/U=DEMO", "/P=falsch", documents::kPruefeVerknuepfungen},
         "Bitte korrektes Passwort angeben!"},
        {{"/K=" + dir.filePath("DORNAT"), "/U=NIEMAND", "/P=x", documents::kPruefeVerknuepfungen},
         "Bitte Kurznamen überprüfen!"},
        {{"/K=" + dir.filePath("DORNAT"), documents::kPruefeVerknuepfungen}, "/U= und /P="},
        {{"/K=" + dir.filePath("DORNAT"), "/U=DEMO", "/P=demo", documents::kPruefeVerknuepfungen,
          "--html"},
         "Nach --html fehlt"},
        {{"/K=" + dir.filePath("DORNAT"), "/U=DEMO", "/P=demo", documents::kPruefeVerknuepfungen,
          "--html", dir.filePath("fehlt/bericht.html")},
         "Der Bericht konnte nicht geschrieben werden"},
    };
    for (const auto& f : faelle) {
        const Lauf lauf = pruefen(f.argumente);
        EXPECT_EQ(lauf.status, 2) << f.meldung;
        EXPECT_TRUE(lauf.err.contains(QString::fromUtf8(f.meldung))) << lauf.err.toStdString();
    }
    // Without a configuration file the connection fails.
    QTemporaryDir leer;
    // A fresh empty directory has no configuration file, so the run fails before any list line is
    // written.
    const Lauf lauf = pruefen({"/K=" + leer.filePath("DORNAT"), "/U=DEMO", "/P=demo",
                               documents::kPruefeVerknuepfungen});
    EXPECT_EQ(lauf.status, 2);
    EXPECT_TRUE(lauf.out.isEmpty());
    EXPECT_FALSE(lauf.err.isEmpty());
}

// Both forms of IsLinkCheckCommand are checked. With a count of 2, the switch in argv[2] lies
// outside the arguments and is not seen.
TEST(LinkCheckCommandSwitch, IsRecognisedAmongTheArguments) {
    EXPECT_TRUE(documents::IsLinkCheckCommand(QStringList{"/K=X", "--pruefe-verknuepfungen"}));
    EXPECT_FALSE(documents::IsLinkCheckCommand(QStringList{"/K=X", "--encode-password"}));
    char a0[] = "tolvana", a1[] = "/U=A", a2[] = "--pruefe-verknuepfungen";
    char* argv[] = {a0, a1, a2};
    EXPECT_TRUE(documents::IsLinkCheckCommand(3, argv));
    EXPECT_FALSE(documents::IsLinkCheckCommand(2, argv));
}

// Instantiates the suite for each kind DatabaseKinds returns, with test names from DbKindName.
INSTANTIATE_TEST_SUITE_P(Db, LinkCheckCommand, testing::ValuesIn(testsupport::DatabaseKinds()),
                         testsupport::DbKindName);
