/*
 * Database tests for article links, rows of ~MARTBILD keyed by ARTNR with a running LFDNR, and for
 * document links, rows of ~DOKUMENT. Links are created, deleted and repointed through the
 * documents functions under test. Confirmation dialogs and file pickers are answered in advance
 * with Modal::expect. Results are read back through linksOf and scalar, not through the shared
 * query. DokumentVerknInsertSql is also checked without a database, one statement line at a time,
 * for each of the four link kinds.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "db/Messages.h"
#include "db/Query.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "documents/ArtikelVerkn.h"
#include "documents/DokumentVerkn.h"
#include "platform/Clock.h"
#include "platform/Modal.h"
#include "testsupport/DatabaseTest.h"

using namespace documents;
using platform::Modal;

// Parameterized database fixture; each TEST_P runs once for each parameter of the suite
// instantiated at the end of the file.
class LinkRecords : public testsupport::DatabaseTest {
protected:
    // The query handed to every call under test; ArtikelVerknAnlegen is expected to leave it
    // closed.
    db::Query query{&connection};

    // Lists an article's links as "LFDNR folder+name" ordered by LFDNR and joined with " | ", for
    // example "1 C:\\Daten\\Angebot.pdf | 2 C:\\Daten\\B.pdf". It returns an empty string when
    // there are none. It uses its own query so the shared one is not reopened.
    QString linksOf(const QString& artNr) {
        db::Query q(&connection);
        db::QueryOpenSql(
            q, {QStringLiteral("SELECT LFDNR, PFADNAME, DATEINAME FROM ~MARTBILD WHERE ARTNR=") +
                    db::SqlStr(artNr),
                QStringLiteral("ORDER BY LFDNR")});
        QStringList rows;
        for (; !q.eof(); q.next())
            rows << q.value(QStringLiteral("LFDNR")).toString() + QLatin1Char(' ') +
                        q.value(QStringLiteral("PFADNAME")).toString() +
                        q.value(QStringLiteral("DATEINAME")).toString();
        return rows.join(QStringLiteral(" | "));
    }
};

// Each article numbers its links separately from 1. A new link takes the highest LFDNR plus one.
// The path is split into PFADNAME, which keeps its trailing separator, and DATEINAME.
TEST_P(LinkRecords, RunningNumbersStartAtOneAndAreNeverCompacted) {
    for (const char* file : {"C:\\Daten\\Angebot.pdf", "C:\\Daten\\B.pdf", "C:\\Daten\\C.pdf"})
        ArtikelVerknAnlegen(query, QStringLiteral("A1"), QString::fromLatin1(file));
    ArtikelVerknAnlegen(query, QStringLiteral("A2"), QStringLiteral("/srv/x.png"));
    EXPECT_FALSE(query.isOpen());
    EXPECT_EQ(linksOf(QStringLiteral("A1")),
              QStringLiteral("1 C:\\Daten\\Angebot.pdf | 2 C:\\Daten\\B.pdf | 3 C:\\Daten\\C.pdf"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PFADNAME FROM ~MARTBILD WHERE ARTNR='A1' AND LFDNR=1")),
              QStringLiteral("C:\\Daten\\"));
    EXPECT_EQ(linksOf(QStringLiteral("A2")), QStringLiteral("1 /srv/x.png"));

    // Deleting the highest gives its number again; deleting one below leaves a gap.
    EXPECT_TRUE(ArtikelVerknLoeschen(query, QStringLiteral("A1"), 3, false));
    // After 3 was deleted the highest is 2, so D.pdf gets 3 again.
    ArtikelVerknAnlegen(query, QStringLiteral("A1"), QStringLiteral("C:\\Daten\\D.pdf"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT DATEINAME FROM ~MARTBILD WHERE ARTNR='A1' AND LFDNR=3")),
        QStringLiteral("D.pdf"));
    EXPECT_TRUE(ArtikelVerknLoeschen(query, QStringLiteral("A1"), 2, false));
    // Deleting 2 leaves 1 and 3, so E.pdf gets 3+1=4 and 2 stays a gap.
    ArtikelVerknAnlegen(query, QStringLiteral("A1"), QStringLiteral("C:\\Daten\\E.pdf"));
    EXPECT_EQ(linksOf(QStringLiteral("A1")),
              QStringLiteral("1 C:\\Daten\\Angebot.pdf | 3 C:\\Daten\\D.pdf | 4 C:\\Daten\\E.pdf"));
}

// The apostrophe is replaced by an acute accent in both the article number and the path, so the
// link is found under "A´1".
TEST_P(LinkRecords, ApostropheInAFileNameIsStoredAsAcute) {
    ArtikelVerknAnlegen(query, QStringLiteral("A'1"), QStringLiteral("/srv/O'Neil.pdf"));
    EXPECT_EQ(linksOf(QStringLiteral("A´1")), QStringLiteral("1 /srv/O´Neil.pdf"));
}

// A document row is inserted directly so DokumentVerknLoeschen has an ID to delete. A "No" answer
// returns false and keeps both rows. A "Yes" answer removes them, while the file on disk stays.
TEST_P(LinkRecords, DeletingAsksWhenToldAndNeverTouchesTheFile) {
    const QString file = tempDir.filePath(QStringLiteral("bleibt.pdf"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ArtikelVerknAnlegen(query, QStringLiteral("A1"), QDir::toNativeSeparators(file));
    exec(QStringLiteral(
        "INSERT INTO ~DOKUMENT (D_BEZUG_ADRNR,D_PFAD,D_DATEINAME) VALUES (5,'x','y')"));
    const int id = scalar(QStringLiteral("SELECT MAX(ID) FROM ~DOKUMENT")).toInt();

    const QString question =
        QStringLiteral("Wollen Sie diese Dokumenten-Verknüpfung jetzt wirklich löschen? ");
    // Queues the answer for the next MsgBox and checks that its text is the question.
    Modal::expect(QStringLiteral("MsgBox"), db::mrNo, question);
    EXPECT_FALSE(ArtikelVerknLoeschen(query, QStringLiteral("A1"), 1, true));
    Modal::expect(QStringLiteral("MsgBox"), db::mrNo, question);
    EXPECT_FALSE(DokumentVerknLoeschen(query, id, true));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ~MARTBILD")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ~DOKUMENT")), QStringLiteral("1"));

    Modal::expect(QStringLiteral("MsgBox"), db::mrYes, question);
    EXPECT_TRUE(ArtikelVerknLoeschen(query, QStringLiteral("A1"), 1, true));
    Modal::expect(QStringLiteral("MsgBox"), db::mrYes, question);
    EXPECT_TRUE(DokumentVerknLoeschen(query, id, true));
    // Two COUNT results concatenated: "00" means both tables are empty.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ~MARTBILD")) +
                  scalar(QStringLiteral("SELECT COUNT(*) FROM ~DOKUMENT")),
              QStringLiteral("00"));
    EXPECT_TRUE(QFile::exists(file));
}

// An empty pick from the OpenFile dialog cancels: false is returned and the start folder stays
// unchanged. A picked file replaces the stored path, and its folder, with a trailing "/", becomes
// the new start folder.
TEST_P(LinkRecords, RepointingTakesThePickedFileAndMovesTheStartFolder) {
    ArtikelVerknAnlegen(query, QStringLiteral("A1"), QStringLiteral("/alt/a.pdf"));
    QString startFolder = QStringLiteral("/start");
    Modal::expect(QStringLiteral("OpenFile"), QString());
    EXPECT_FALSE(ArtikelVerknNeu(query, QStringLiteral("A1"), 1, startFolder));
    EXPECT_EQ(startFolder, QStringLiteral("/start"));

    Modal::expect(QStringLiteral("OpenFile"), QStringLiteral("/neu/ordner/b.pdf"));
    EXPECT_TRUE(ArtikelVerknNeu(query, QStringLiteral("A1"), 1, startFolder));
    EXPECT_EQ(linksOf(QStringLiteral("A1")), QStringLiteral("1 /neu/ordner/b.pdf"));
    EXPECT_EQ(startFolder, QStringLiteral("/neu/ordner/"));
}

// Needs no database: only the generated statement lines are compared. The fixed clock makes
// ERFDATUM predictable. Every kind writes 3,1 for form and document kind. KontaktDatei writes only
// the order number. BelegDatei adds purchase-order, invoice and incoming-invoice numbers.
// WebAdresse writes no incoming-invoice number. AblageDatei writes all five numbers and is the
// only kind that writes the row's D_BETREFF; the others write ''.
TEST(DokumentVerknInsert, FourKindsWithTheirColumnsLineByLine) {
    platform::Clock::setFixed(QDateTime(QDate(2016, 12, 24), QTime(14, 5)));
    DokumentVerkn row;
    row.D_BEZUG_ADRNR = 7;
    row.D_EMPF_KURZNAME = QStringLiteral("Müller");
    row.D_BEZUG_AUFTRNR = 11;
    row.D_BEZUG_BESTELLNR = 12;
    row.D_BEZUG_RECHNNR = 13;
    row.D_BEZUG_EINGERCHNR = 14;
    row.D_BEZUG_REPAUFTRNR = 15;
    row.D_PFAD = QStringLiteral("C:\\Dok\\");
    row.D_DATEINAME = QStringLiteral("a.pdf");
    row.D_BETREFF = QStringLiteral("Datei a.pdf");
    row.ERFUSER = QStringLiteral("ADMIN");
    // ERFDATUM is written as a date literal; the clock's time of day does not appear.
    const QString date = db::SqlDate(QDate(2016, 12, 24));

    EXPECT_EQ(
        DokumentVerknInsertSql(DokumentVerknArt::KontaktDatei, row),
        (QStringList{"INSERT INTO ~DOKUMENT",
                     "(D_BEZUG_ADRNR,D_EMPF_KURZNAME,D_BEZUG_FORMULAR,D_DOKUMENTENART,D_BEZUG_"
                     "AUFTRNR,D_PFAD,D_DATEINAME,D_BETREFF,D_BEMERKUNG,ERFDATUM,ERFUSER)",
                     "VALUES (", "7,", "'Müller',", "3,1,", "0,", "'C:\\Dok\\',", "'a.pdf',", "'',",
                     "'',", date + ",", "'ADMIN')"}));
    EXPECT_EQ(
        DokumentVerknInsertSql(DokumentVerknArt::BelegDatei, row),
        (QStringList{"INSERT INTO ~DOKUMENT",
                     "(D_BEZUG_ADRNR,D_EMPF_KURZNAME,D_BEZUG_FORMULAR,D_DOKUMENTENART,",
                     "D_BEZUG_AUFTRNR,", "D_BEZUG_BESTELLNR, D_BEZUG_RECHNNR,D_BEZUG_EINGERCHNR, ",
                     "D_PFAD,D_DATEINAME,D_BETREFF,D_BEMERKUNG,ERFDATUM,ERFUSER)", "VALUES (", "7,",
                     "'Müller',", "3,1,", "11,", "12,", "13,", "14,", "'C:\\Dok\\',", "'a.pdf',",
                     "'',", "'',", date + ",", "'ADMIN')"}));
    // A web address is stored with an empty path and the address as the file name.
    row.D_PFAD.clear();
    row.D_DATEINAME = QStringLiteral("https://example.org/a");
    EXPECT_EQ(
        DokumentVerknInsertSql(DokumentVerknArt::WebAdresse, row),
        (QStringList{
            "INSERT INTO ~DOKUMENT",
            "(D_BEZUG_ADRNR,D_EMPF_KURZNAME,D_BEZUG_FORMULAR,D_DOKUMENTENART,D_BEZUG_AUFTRNR,",
            "D_BEZUG_BESTELLNR, D_BEZUG_RECHNNR,",
            "D_PFAD,D_DATEINAME,D_BETREFF,D_BEMERKUNG,ERFDATUM,ERFUSER)", "VALUES (", "7,",
            "'Müller',", "3,1,", "11,", "12,", "13,", "'',", "'https://example.org/a',", "'',",
            "'',", date + ",", "'ADMIN')"}));
    row.D_PFAD = QStringLiteral("/dok/");
    row.D_DATEINAME = QStringLiteral("scan.pdf");
    EXPECT_EQ(DokumentVerknInsertSql(DokumentVerknArt::AblageDatei, row),
              (QStringList{"INSERT INTO ~DOKUMENT",
                           "(D_BEZUG_ADRNR,D_EMPF_KURZNAME,D_BEZUG_FORMULAR,D_DOKUMENTENART,",
                           "D_BEZUG_AUFTRNR,",
                           "D_BEZUG_BESTELLNR, D_BEZUG_RECHNNR,",
                           "D_BEZUG_EINGERCHNR,",
                           "D_BEZUG_REPAUFTRNR,",
                           "D_PFAD,D_DATEINAME,D_BETREFF,D_BEMERKUNG,ERFDATUM,ERFUSER)",
                           "VALUES (",
                           "7,",
                           "'Müller',",
                           "3,1,",
                           "11,",
                           "12,",
                           "13,",
                           "14,",
                           "15,",
                           "'/dok/',",
                           "'scan.pdf',",
                           "'Datei a.pdf',",
                           "'',",
                           date + ",",
                           "'ADMIN')"}));
}

// Runs all four inserts against the real tables. All four rows carry the fixed values, with the
// apostrophe stored as an acute accent. Only one writes the repair order number, and exactly one
// stores an empty D_PFAD although the row holds "/dok/".
TEST_P(LinkRecords, InsertsRunOnTheDatabase) {
    platform::Clock::setFixed(QDateTime(QDate(2016, 12, 24), QTime(14, 5)));
    DokumentVerkn row;
    row.D_BEZUG_ADRNR = 7;
    row.D_EMPF_KURZNAME = QStringLiteral("O'Neil");
    row.D_BEZUG_REPAUFTRNR = 15;
    row.D_PFAD = QStringLiteral("/dok/");
    row.D_DATEINAME = QStringLiteral("a.pdf");
    row.ERFUSER = QStringLiteral("ADMIN");
    for (const auto art : {DokumentVerknArt::KontaktDatei, DokumentVerknArt::BelegDatei,
                           DokumentVerknArt::WebAdresse, DokumentVerknArt::AblageDatei})
        DokumentVerknEinfuegen(query, art, row);
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "SELECT COUNT(*) FROM ~DOKUMENT WHERE D_BEZUG_FORMULAR=3 AND D_DOKUMENTENART=1 "
                   "AND D_EMPF_KURZNAME='O´Neil' AND ERFUSER='ADMIN' AND ERFDATUM=") +
               db::SqlDate(QDate(2016, 12, 24))),
        QStringLiteral("4"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ~DOKUMENT WHERE D_BEZUG_REPAUFTRNR=15")),
              QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ~DOKUMENT WHERE D_PFAD=''")),
              QStringLiteral("1"));
}

TOLVANA_DATABASE_TEST_SUITE(LinkRecords);
