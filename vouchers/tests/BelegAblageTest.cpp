/*
 * Tests BelegAblage, the filing of files for a record, on real files and the database PageTest
 * provides. vorbereiten reads the record, resolves the folder template from KELPARAM and creates
 * the target folder. ablegen then copies one file there, writes its DOKUMENT row and removes the
 * source unless told to keep it. The fixture sets the user short name, gives each test a staging
 * folder for sources, and counts links by file name. The fault tests break one step at a time and
 * check which files and rows remain. AblageDatensatz is checked apart from the database.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "FileFaults.h"
#include "PageTestSupport.h"
#include "db/SqlLiterals.h"
#include "vouchers/BelegAblage.h"

using namespace vouchers;
using namespace vouchers::fixture;

// The one filing path of the create-link panel and the command line, on real files.
class BelegAblageTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        if (HasFatalFailure()) return;
        // Becomes ERFUSER of each link written.
        state.strKurzname = QStringLiteral("KAI");
        staging = QDir::toNativeSeparators(tempDir.filePath(QStringLiteral("staging"))) + QDir::separator();
        QDir().mkpath(staging);
    }
    void setTemplate(const QString& variante, const QString& text)
    {
        // One template per voucher kind, keyed by a PARAMVARIANTE such as ORDNER_AUFTR; with no
        // row, the target is docDir itself.
        exec(QStringLiteral("INSERT INTO ~KELPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1) VALUES ('DOKUMENTE',%1,%2)")
                 .arg(db::SqlStr(variante), db::SqlStr(text)));
    }
    QString stage(const QString& name, const QByteArray& bytes = "Inhalt")
    {
        EXPECT_TRUE(writeFile(staging + name, bytes));
        return staging + name;
    }
    int linksNamed(const QString& name)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ~DOKUMENT WHERE D_DATEINAME=") + db::SqlStr(name)).toInt();
    }
    BelegAblage ablage() { return BelegAblage(state.dmQry1, docDir, state.strKurzname); }
    QString prepared(BelegAblage& a, const app::CurrentRecord& record)
    {
        QString fehler;
        // Records a failure, with the German reason, when preparation is refused.
        EXPECT_TRUE(a.vorbereiten(record, false, fehler)) << fehler.toStdString();
        return a.zielOrdner();
    }

    QString staging;
};

TEST_P(BelegAblageTest, FilesIntoTheTemplateFolderLinksAndDeletesTheSource)
{
    // Placeholders for the contact's short name, the number and the order name; the expected path
    // shows the space between the last two as an underscore.
    setTemplate("ORDNER_AUFTR", "{KONTAKT}\\{NR} {VANAME}");
    BelegAblage a = ablage();
    // Contact 1 with order 100; the fields run adrNr, auftrNr, rechNr, bestNr, eingRechId,
    // repAufRepNr.
    const QString folder = prepared(a, {1, 100, 0, 0, 0, 0});
    const QString expected = docDir + "MEIER" + QDir::separator() + "100_Sommerfest" + QDir::separator();
    EXPECT_EQ(folder, expected);
    EXPECT_TRUE(QFileInfo(folder).isDir());

    const QString source = stage("Angebot neu.pdf", "PDF-Inhalt");
    // Subject, file name and record all land in one DOKUMENT row; false as the third argument lets
    // the source go.
    const AblageDateiErgebnis e = a.ablegen(source, "Datei Angebot neu.pdf", false);
    ASSERT_TRUE(e.abgelegt) << e.fehler.toStdString();
    EXPECT_TRUE(e.fehler.isEmpty());
    EXPECT_EQ(e.ziel, expected + "Angebot neu.pdf");
    EXPECT_EQ(readFile(e.ziel), "PDF-Inhalt");
    EXPECT_FALSE(QFileInfo::exists(source));

    const QString where = " FROM ~DOKUMENT WHERE D_DATEINAME='Angebot neu.pdf'";
    EXPECT_EQ(scalar("SELECT D_PFAD" + where), expected);
    EXPECT_EQ(scalar("SELECT D_BETREFF" + where), "Datei Angebot neu.pdf");
    // The recipient short name comes from the contact, and the filing user comes from SetUp.
    EXPECT_EQ(scalar("SELECT D_EMPF_KURZNAME" + where), "MEIER");
    EXPECT_EQ(scalar("SELECT ERFUSER" + where), "KAI");
    EXPECT_EQ(scalar("SELECT D_BEZUG_AUFTRNR" + where), "100");
    EXPECT_EQ(scalar("SELECT D_BEZUG_ADRNR" + where), "1");
    EXPECT_EQ(scalar("SELECT D_BEZUG_FORMULAR" + where), "3");
    EXPECT_EQ(a.bezug().auftragAdrNr, 1);
}

TEST_P(BelegAblageTest, TemplateKeyFollowsTheLastSetVoucherKind)
{
    for (const char* v : {"AUFTR", "FAKT", "BEST", "EINGRECH", "REP"}) setTemplate(QString("ORDNER_") + v, v);
    // Each template is just its kind's name, so the folder shows which key was chosen. The last
    // non-zero number among order, invoice, purchase order, incoming invoice and workshop order
    // picks the key: {2,0,600,30,7,40} gives REP, and a contact alone falls back to AUFTR.
    const struct {
        app::CurrentRecord record;
        const char* folder;
    } cases[] = {
        {{1, 100, 0, 0, 0, 0}, "AUFTR"},  {{1, 0, 500, 0, 0, 0}, "FAKT"},  {{2, 0, 500, 30, 0, 0}, "BEST"},
        {{2, 0, 0, 30, 7, 0}, "EINGRECH"}, {{2, 0, 600, 30, 7, 40}, "REP"}, {{1, 0, 0, 0, 0, 0}, "AUFTR"},
    };
    for (const auto& c : cases) {
        BelegAblage a = ablage();
        EXPECT_EQ(prepared(a, c.record), docDir + c.folder + QDir::separator()) << c.folder;
    }
}

TEST_P(BelegAblageTest, SameNameInOneMinuteGetsFreeCollisionNames)
{
    BelegAblage a = ablage();
    const QString folder = prepared(a, {2, 200, 0, 0, 0, 0});
    EXPECT_EQ(folder, docDir);  // no template: straight into the document folder
    // The first copy keeps its name; later ones in the same clock minute get the minute stamp,
    // then also a counter _2.
    const QStringList expected{"Scan.pdf", "Scan_15-06-2026-12-00.pdf", "Scan_15-06-2026-12-00_2.pdf"};
    for (int i = 0; i < 3; ++i) {
        // Each staged source holds its index, which shows that no copy overwrote another.
        const AblageDateiErgebnis e = a.ablegen(stage("Scan.pdf", QByteArray::number(i)), "Scan", false);
        ASSERT_TRUE(e.abgelegt) << e.fehler.toStdString();
        EXPECT_EQ(QFileInfo(e.ziel).fileName(), expected[i]);
        EXPECT_EQ(readFile(e.ziel), QByteArray::number(i));
        EXPECT_EQ(linksNamed(expected[i]), 1);
    }
}

TEST_P(BelegAblageTest, NamesTheDatabaseWouldChangeAreMadeSafeBeforeTheCopy)
{
    // The status goes into the folder unchanged; the apostrophe would not survive storing.
    exec("UPDATE ~MAUFKO SET STATUSTEXT='Bob''s' WHERE AUFTRNR=100");
    setTemplate("ORDNER_AUFTR", "{STATUS}");
    BelegAblage a = ablage();
    const QString folder = prepared(a, {0, 100, 0, 0, 0, 0});
    // Expected with the acute accent U+00B4 in place of the apostrophe, in the folder and the file
    // name alike.
    EXPECT_EQ(folder, docDir + QString("Bob\u00B4s") + QDir::separator());
    const AblageDateiErgebnis e = a.ablegen(stage("O'Neil.txt"), "Brief", false);
    ASSERT_TRUE(e.abgelegt) << e.fehler.toStdString();
    EXPECT_EQ(e.ziel, folder + QString("O\u00B4Neil.txt"));
    // The stored folder and name join to exactly the file on disk.
    const QString where = " FROM ~DOKUMENT WHERE ID=(SELECT MAX(ID) FROM ~DOKUMENT)";
    EXPECT_EQ(scalar("SELECT D_PFAD" + where) + scalar("SELECT D_DATEINAME" + where), e.ziel);
    EXPECT_TRUE(QFileInfo(e.ziel).isFile());
}

TEST_P(BelegAblageTest, AFolderOutsideTheDocumentFolderIsRefused)
{
    // A status climbing two levels up makes the template resolve outside docDir.
    exec("UPDATE ~MAUFKO SET STATUSTEXT=" + db::SqlStr("..\\..\\raus") + " WHERE AUFTRNR=100");
    setTemplate("ORDNER_AUFTR", "{STATUS}");
    BelegAblage a = ablage();
    QString fehler;
    EXPECT_FALSE(a.vorbereiten({0, 100, 0, 0, 0, 0}, false, fehler));
    EXPECT_TRUE(fehler.contains("liegt nicht im Dokumenten-Verzeichnis")) << fehler.toStdString();
    // After a refused preparation, ablegen has no folder and leaves the source in place.
    EXPECT_TRUE(a.ablegen(stage("x.txt"), "x", false).fehler.contains("keinen Zielordner"));
    EXPECT_TRUE(QFileInfo::exists(staging + "x.txt"));
}

// Each step of the filing fails in turn: no file is lost, no link names nothing, and the
// failure comes back as German text.
TEST_P(BelegAblageTest, AFolderThatCannotBeMadeFilesNothing)
{
    setTemplate("ORDNER_AUFTR", "Auftrag");
    // A plain file occupies the path the folder needs, so the folder cannot be created.
    ASSERT_TRUE(writeFile(docDir + "Auftrag", "ich bin eine Datei"));
    BelegAblage a = ablage();
    QString fehler;
    EXPECT_FALSE(a.vorbereiten({1, 100, 0, 0, 0, 0}, false, fehler));
    EXPECT_TRUE(fehler.startsWith("Verzeichnis konnte nicht angelegt werden:")) << fehler.toStdString();
}

TEST_P(BelegAblageTest, AMissingSourceIsReportedAndNothingLinked)
{
    BelegAblage a = ablage();
    // Contact alone and no template, so docDir is the target.
    prepared(a, {1, 0, 0, 0, 0, 0});
    const AblageDateiErgebnis e = a.ablegen(staging + "weg.pdf", "weg", false);
    EXPECT_FALSE(e.abgelegt);
    EXPECT_TRUE(e.fehler.contains("nicht gefunden")) << e.fehler.toStdString();
    // The missing source ends the filing before any row is written.
    EXPECT_EQ(linksNamed("weg.pdf"), 0);
}

TEST_P(BelegAblageTest, ACopyThatFailsWritesNoLinkAndKeepsTheSource)
{
    setTemplate("ORDNER_AUFTR", "Auftrag");
    BelegAblage a = ablage();
    const QString folder = prepared(a, {1, 100, 0, 0, 0, 0});
    const QString source = stage("Plan.pdf");
    // From here on, the test expects the copy into the folder to fail; FREEZE_OR_SKIP may skip the
    // test instead.
    FREEZE_OR_SKIP(frozen, folder);
    const AblageDateiErgebnis e = a.ablegen(source, "Plan", false);
    EXPECT_FALSE(e.abgelegt);
    EXPECT_TRUE(e.fehler.contains("konnte nicht nach")) << e.fehler.toStdString();
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_EQ(linksNamed("Plan.pdf"), 0);
}

TEST_P(BelegAblageTest, ALinkThatCannotBeWrittenRemovesTheCopyAndKeepsTheSource)
{
    BelegAblage a = ablage();
    const QString folder = prepared(a, {1, 100, 0, 0, 0, 0});
    const QString source = stage("Plan.pdf");
    // Dropped after preparation, so only the link insert fails; the test expects no copy left
    // behind in the folder.
    exec("DROP TABLE ~DOKUMENT");
    const AblageDateiErgebnis e = a.ablegen(source, "Plan", false);
    EXPECT_FALSE(e.abgelegt);
    EXPECT_TRUE(e.fehler.contains("konnte nicht gespeichert werden")) << e.fehler.toStdString();
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_FALSE(QFileInfo::exists(folder + "Plan.pdf"));
}

TEST_P(BelegAblageTest, ASourceThatCannotBeDeletedIsReportedAfterItsLinkExists)
{
    BelegAblage a = ablage();
    const QString folder = prepared(a, {1, 100, 0, 0, 0, 0});
    const QString source = stage("Plan.pdf");
    // Only removing the source can fail now; the result still counts as filed, with a warning,
    // because the copy and its link stand.
    FREEZE_OR_SKIP(frozen, staging);
    const AblageDateiErgebnis e = a.ablegen(source, "Plan", false);
    EXPECT_TRUE(e.abgelegt);
    EXPECT_TRUE(e.fehler.contains("nicht gelöscht werden")) << e.fehler.toStdString();
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_TRUE(QFileInfo::exists(folder + "Plan.pdf"));
    EXPECT_EQ(linksNamed("Plan.pdf"), 1);
}

TEST_P(BelegAblageTest, ADatabaseErrorWhileReadingTheRecordFilesNothing)
{
    // The record read during preparation hits the missing ADR table.
    exec("DROP TABLE ~ADR");
    BelegAblage a = ablage();
    QString fehler;
    EXPECT_FALSE(a.vorbereiten({1, 100, 0, 0, 0, 0}, false, fehler));
    EXPECT_TRUE(fehler.startsWith("Die Angaben des Vorgangs konnten nicht gelesen werden")) << fehler.toStdString();
}

TEST_P(BelegAblageTest, KeptSourcesStayAndAnOrderCanBringItsContact)
{
    BelegAblage a = ablage();
    QString fehler;
    // Called with true and no contact, preparation takes contact 2 (SCHULZ) from order 200.
    ASSERT_TRUE(a.vorbereiten({0, 200, 0, 0, 0, 0}, true, fehler)) << fehler.toStdString();
    EXPECT_EQ(a.bezug().record.adrNr, 2);
    EXPECT_EQ(a.bezug().kurzname, "SCHULZ");
    const QString source = stage("Notiz.txt");
    // True as the third argument keeps the source.
    const AblageDateiErgebnis e = a.ablegen(source, "Notiz", true);
    EXPECT_TRUE(e.abgelegt);
    EXPECT_TRUE(QFileInfo::exists(source));
}

TEST_P(BelegAblageTest, AFileOfTheDocumentFolderIsCopiedButNeverTakenAway)
{
    BelegAblage a = ablage();
    const QString folder = prepared(a, {1, 100, 0, 0, 0, 0});
    ASSERT_TRUE(writeFile(docDir + "alt" + QDir::separator() + "Notiz.txt", "alt"));
    // A source inside docDir is copied to the record's folder and kept even with false, with a
    // note in fehler.
    const AblageDateiErgebnis e = a.ablegen(docDir + "alt" + QDir::separator() + "Notiz.txt", "Notiz", false);
    EXPECT_TRUE(e.abgelegt);
    EXPECT_TRUE(e.fehler.contains("bleibt auch am alten Ort")) << e.fehler.toStdString();
    EXPECT_TRUE(QFileInfo::exists(docDir + "alt" + QDir::separator() + "Notiz.txt"));
    EXPECT_EQ(readFile(e.ziel), "alt");
}

TEST(AblageDatensatz, CurrentNumbersWinAndTheRowFillsTheRest)
{
    // Row references in record order: contact 1, order 100, invoice 500, purchase order 30,
    // incoming invoice 7, workshop order 40.
    const RowReferences row{1, 100, 500, 30, 7, 40};
    const struct {
        app::CurrentRecord current;
        app::CurrentRecord expected;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, {1, 100, 500, 30, 7, 40}},
        {{2, 200, 0, 0, 0, 0}, {2, 200, 500, 30, 7, 40}},
        {{-1, 0, 600, 0, 0, 0}, {1, 100, 600, 30, 7, 40}},
        {{3, 300, 700, 31, 8, 41}, {3, 300, 700, 31, 8, 41}},
    };
    // Each positive current number is kept and the others come from the row. For example,
    // {-1,0,600,0,0,0} keeps invoice 600 and takes contact 1 and order 100 from the row.
    for (const auto& c : cases) {
        const app::CurrentRecord r = AblageDatensatz(c.current, row);
        EXPECT_EQ(QList<int>({r.adrNr, r.auftrNr, r.rechNr, r.bestNr, r.eingRechId, r.repAufRepNr}),
                  QList<int>({c.expected.adrNr, c.expected.auftrNr, c.expected.rechNr, c.expected.bestNr,
                              c.expected.eingRechId, c.expected.repAufRepNr}));
    }
}

TOLVANA_DATABASE_TEST_SUITE(BelegAblageTest);
