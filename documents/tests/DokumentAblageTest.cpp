/*
 * Tests how documents are filed into a folder built from a template. AblageBezugLesen reads the
 * record a document belongs to (contact name, order data, branch) for a user and a set of ids.
 * AblageOrdnerBereitstellen then makes the target folder under the document folder from the
 * 'DOKUMENTE' template for that kind of record. DokumentAblegen copies the staged file there and
 * inserts one ~DOKUMENT link row. Each failing path has to show a message box, which Modal::expect
 * names before the call. The fixture fixes the clock and seeds one address, one order and one
 * user, so every folder and file name below can be predicted.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "db/Messages.h"
#include "db/Query.h"
#include "db/SqlLiterals.h"
#include "documents/DokumentAblage.h"
#include "platform/Clock.h"
#include "platform/Modal.h"
#include "platform/PathMapping.h"
#include "platform/Paths.h"
#include "testsupport/DatabaseTest.h"

#include <QProcess>

#include "documents/LinkPath.h"

using namespace documents;
using platform::Modal;

// Database fixture: tempDir, connection, exec, execAll, scalar and isMariaDb come from
// testsupport::DatabaseTest, and every test runs once for each instantiation made by the suite
// macro at the end.
class DokumentAblageDb : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Without a working database the base leaves a fatal failure, and seeding would only add
        // more errors.
        if (HasFatalFailure()) return;
        // Fixed at 24.12.2016 14:05, so a name collision gets the predictable suffix
        // "_24-12-2016-14-05".
        platform::Clock::setFixed(QDateTime(QDate(2016, 12, 24), QTime(14, 5)));
        // The document folder itself is not made here: the refusal tests check that filing never
        // creates it when it fails.
        docDir = QDir::toNativeSeparators(tempDir.filePath(QStringLiteral("Dokumente")));
        staging = QDir::toNativeSeparators(tempDir.filePath(QStringLiteral("Ablage")));
        QDir().mkpath(staging);
        // Order 4711 belongs to address 9, not 7, so a test can tell the order's address from the
        // reference address; ADMIN's branch 3 only shows with MultiLager.
        execAll(
            {QStringLiteral("INSERT INTO ~ADR (ADRNR,KURZNAME) VALUES (7,'Müller & Co.')"),
             QStringLiteral(
                 "INSERT INTO ~MAUFKO (AUFTRNR,ADRNR,STATUSTEXT,VERANSTNAME,VERANSTORT,ZUAUFTRNR) "
                 "VALUES (4711,9,'offen','Gala 1.5.','Halle',4700)"),
             QStringLiteral("INSERT INTO ~KELUSER (KURZNAME,FILIALE) VALUES ('ADMIN',3)")});
    }
    // One template row per kind of record: the variant (ORDNER_AUFTR, ORDNER_BEST) picks the
    // record kind, and PARAMTEXT1 holds the folder pattern with "\" between levels.
    void setTemplate(const QString& variante, const QString& text) {
        exec(
            QStringLiteral(
                "INSERT INTO ~KELPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1) VALUES ('DOKUMENTE',") +
            db::SqlStr(variante) + QLatin1Char(',') + db::SqlStr(text) + QLatin1Char(')'));
    }
    // Writes the content into the staging folder and returns the path whether or not the write
    // succeeded.
    QString stage(const QString& name, const QByteArray& content) {
        const QString path = platform::JoinPath(staging, name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(content);
        return path;
    }
    // All link rows in insertion order, each as folder + file name, a blank, then the subject,
    // joined by " | "; the table is named directly, in lower case on MariaDB.
    QString links() {
        db::Query q(&connection);
        q.openStatement(
            QStringLiteral("SELECT D_PFAD, D_DATEINAME, D_BETREFF FROM %1 ORDER BY ID")
                .arg(isMariaDb() ? QStringLiteral("dokument") : QStringLiteral("DOKUMENT")));
        QStringList rows;
        for (; !q.eof(); q.next())
            rows << q.value(QStringLiteral("D_PFAD")).toString() +
                        q.value(QStringLiteral("D_DATEINAME")).toString() + QLatin1Char(' ') +
                        q.value(QStringLiteral("D_BETREFF")).toString();
        // Gives one comparable string, so a single EXPECT_EQ checks order, names and subjects
        // together.
        return rows.join(QStringLiteral(" | "));
    }

    // Shared by every call under test; it is built on the base's connection.
    db::Query query{&connection};
    QString docDir;
    QString staging;
};

// Template {KONTAKT}\{NR} with address 7 and order 4711 gives the folder
// <docDir>/Müller___Co/4711/.
TEST_P(DokumentAblageDb, FilesIntoTheTemplateFolderAndNeverOverwrites) {
    setTemplate(QStringLiteral("ORDNER_AUFTR"), QStringLiteral("{KONTAKT}\\{NR}"));
    // Address 7 and order 4711; the other ids are zero.
    const AblageBezug bezug = AblageBezugLesen(query, QStringLiteral("ADMIN"), {7, 4711, 0, 0, 0, 0});
    EXPECT_EQ(bezug.kurzname, QStringLiteral("Müller & Co."));
    EXPECT_EQ(bezug.veranstName, QStringLiteral("Gala 1.5."));
    // The order's ZUAUFTRNR 4700 is read as text, while auftragAdrNr is the order's own ADRNR 9.
    EXPECT_EQ(bezug.zuAuftrNr, QStringLiteral("4700"));
    EXPECT_EQ(bezug.auftragAdrNr, 9);
    EXPECT_EQ(bezug.filiale, QString()) << "only with MultiLager";

    QString ziel;
    ASSERT_TRUE(AblageOrdnerBereitstellen(query, docDir, bezug, ziel));
    // "Müller & Co." becomes "Müller___Co": blank, ampersand and blank each turn into an
    // underscore, and the final dot is gone.
    const QString expected = platform::JoinPath(docDir, QStringLiteral("Müller___Co")) +
                             platform::PathDelim() + QStringLiteral("4711") + platform::PathDelim();
    EXPECT_EQ(ziel, expected);
    // The folder exists on disk, not only as a returned string.
    EXPECT_TRUE(QDir(ziel).exists());

    // Three files of one name in the same minute: the name, the time suffix, then a counter.
    for (const char* content : {"1", "2", "3"}) {
        // The contents differ, so the check on the first file later shows that no copy overwrote
        // an earlier one.
        const QString source = stage(QStringLiteral("Scan.pdf"), content);
        EXPECT_TRUE(DokumentAblegen(query, ziel, source, QStringLiteral("Datei Scan.pdf"), bezug,
                                    QStringLiteral("ADMIN")));
        // The staged source outside the document folder is removed once it is filed.
        EXPECT_FALSE(QFile::exists(source));
    }
    // First the plain name, then at 14:05 the time suffix, then the suffix with "_2" when that is
    // taken too.
    EXPECT_EQ(links(), expected + QStringLiteral("Scan.pdf Datei Scan.pdf | ") + expected +
                           QStringLiteral("Scan_24-12-2016-14-05.pdf Datei Scan.pdf | ") +
                           expected + QStringLiteral("Scan_24-12-2016-14-05_2.pdf Datei Scan.pdf"));
    // The first file still holds "1": the later files went under new names.
    QFile first(ziel + QStringLiteral("Scan.pdf"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), QByteArray("1"));
    // Every row carries the reference address and order, the contact's short name as recipient and
    // the filing user.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT COUNT(*) FROM ~DOKUMENT WHERE D_BEZUG_ADRNR=7 AND D_BEZUG_AUFTRNR=4711 "
                  "AND D_EMPF_KURZNAME='Müller & Co.' AND ERFUSER='ADMIN'")),
              QStringLiteral("3"));
}

// With no template row and an empty reference the target is the document folder itself.
TEST_P(DokumentAblageDb, CopyIsNamedAsTheLinkStoresIt) {
    QString ziel;
    ASSERT_TRUE(AblageOrdnerBereitstellen(query, docDir, AblageBezug{}, ziel));
    // The link stores "´" for "'" and no blank at the ends: the copy must match it.
    const QString source = stage(QStringLiteral(" O'Neil.pdf"), "x");
    EXPECT_TRUE(DokumentAblegen(query, ziel, source, QStringLiteral("t"), AblageBezug{},
                                QStringLiteral("ADMIN")));
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(links(), ziel + QStringLiteral("O´Neil.pdf t"));
    EXPECT_TRUE(QFile::exists(ziel + QStringLiteral("O´Neil.pdf")));
}

TEST_P(DokumentAblageDb, EmptyTemplateFilesIntoTheDocumentFolderItself) {
    // Address only, and no template row: no subfolder is added.
    const AblageBezug bezug = AblageBezugLesen(query, QStringLiteral("ADMIN"), {7, 0, 0, 0, 0, 0});
    QString ziel;
    ASSERT_TRUE(AblageOrdnerBereitstellen(query, docDir, bezug, ziel));
    // The result ends with a path delimiter, as every target folder here does, so a file name can
    // be appended directly.
    EXPECT_EQ(ziel, platform::IncludeTrailingPathDelim(docDir));
}

TEST_P(DokumentAblageDb, BranchOnlyWithMultiLagerAndVariantByRecord) {
    // Only this parameter makes AblageBezugLesen fill filiale with the user's branch.
    exec(QStringLiteral(
        "INSERT INTO ~KELPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1) VALUES ('MultiLager','1','')"));
    setTemplate(QStringLiteral("ORDNER_BEST"), QStringLiteral("Best\\{FILIALE}\\{BESTNR}"));
    // The fourth id, 66, fills {BESTNR}; the template variant ORDNER_BEST is chosen by the ids
    // given.
    const AblageBezug bezug = AblageBezugLesen(query, QStringLiteral("ADMIN"), {7, 0, 5, 66, 0, 0});
    EXPECT_EQ(bezug.filiale, QStringLiteral("3"));
    QString ziel;
    ASSERT_TRUE(AblageOrdnerBereitstellen(query, docDir, bezug, ziel));
    EXPECT_TRUE(ziel.endsWith(QStringLiteral("Best") + platform::PathDelim() + QStringLiteral("3") +
                              platform::PathDelim() + QStringLiteral("66") + platform::PathDelim()))
        << ziel.toStdString();
}

// Each "\" in the status text is read as a level, so "..\..\..\fremd" would resolve outside the
// document folder.
TEST_P(DokumentAblageDb, FolderOutsideTheDocumentFolderIsRefused) {
    // The status text goes into the folder unchanged.
    exec(QStringLiteral("UPDATE ~MAUFKO SET STATUSTEXT=") +
         db::SqlStr(QStringLiteral("..\\..\\..\\fremd")) + QStringLiteral(" WHERE AUFTRNR=4711"));
    setTemplate(QStringLiteral("ORDNER_AUFTR"), QStringLiteral("{STATUS}"));
    const AblageBezug bezug = AblageBezugLesen(query, QStringLiteral("ADMIN"), {7, 4711, 0, 0, 0, 0});
    // Set beforehand so the test can see that the failure clears it.
    QString ziel = QStringLiteral("vorher");
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk,
                  QStringLiteral("liegt nicht im Dokumenten-Verzeichnis"));
    EXPECT_FALSE(AblageOrdnerBereitstellen(query, docDir, bezug, ziel));
    EXPECT_TRUE(ziel.isEmpty());
    // Neither the outside folder nor the document folder is created: the check comes before any
    // folder is made.
    EXPECT_FALSE(QDir(tempDir.filePath(QStringLiteral("fremd"))).exists());
    EXPECT_FALSE(QDir(docDir).exists());
}

TEST_P(DokumentAblageDb, FolderThatCannotBeMadeShowsItsMessage) {
    // A plain file where the document folder should be makes creating the folder fail.
    QFile blocker(docDir);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setTemplate(QStringLiteral("ORDNER_AUFTR"), QStringLiteral("X"));
    QString ziel;
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk,
                  QStringLiteral("Verzeichnis konnte nicht angelegt werden:"));
    EXPECT_FALSE(AblageOrdnerBereitstellen(query, docDir, AblageBezug{}, ziel));
}

// The source path was never staged, so the copy fails: no link row is written and the message is
// shown.
TEST_P(DokumentAblageDb, FailedCopyWritesNoLinkAndKeepsTheSource) {
    QString ziel;
    ASSERT_TRUE(AblageOrdnerBereitstellen(query, docDir, AblageBezug{}, ziel));
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk,
                  QStringLiteral("Es wurde keine Verknüpfung angelegt"));
    EXPECT_FALSE(DokumentAblegen(query, ziel,
                                 platform::JoinPath(staging, QStringLiteral("fehlt.pdf")),
                                 QString(), AblageBezug{}, QStringLiteral("ADMIN")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ~DOKUMENT")), QStringLiteral("0"));

#ifndef Q_OS_WIN
    // A staged name with "\\" would be read as a way out of the folder: it is filed under a
    // safe name, inside the folder.
    for (const char* name : {"..\\..\\fremd.pdf", "a\\.."}) {
        const QString odd = stage(QString::fromLatin1(name), "x");
        EXPECT_TRUE(DokumentAblegen(query, ziel, odd, QString(), AblageBezug{}, QStringLiteral("ADMIN"))) << name;
        EXPECT_FALSE(QFile::exists(odd));
    }
    // QDir::Hidden is needed because ".._.._fremd.pdf" starts with a dot and would otherwise not
    // be listed.
    EXPECT_EQ(QDir(ziel).entryList(QDir::Files | QDir::Hidden), (QStringList{".._.._fremd.pdf", "a_.."}));
    exec(QStringLiteral("DELETE FROM ~DOKUMENT"));
#endif

    // A failing insert removes the copy again and leaves the source.
    const QString source = stage(QStringLiteral("a.pdf"), "a");
    // Without the table the insert throws after the copy; the copy is removed again and the source
    // stays.
    exec(QStringLiteral("DROP TABLE ~DOKUMENT"));
    EXPECT_ANY_THROW(
        DokumentAblegen(query, ziel, source, QString(), AblageBezug{}, QStringLiteral("ADMIN")));
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_FALSE(QFile::exists(ziel + QStringLiteral("a.pdf")));
}

// Every link row names an existing file: folder and name as stored, through the mapping.
#define EXPECT_EVERY_LINK_NAMES_ITS_FILE()                                                          \
    do {                                                                                           \
        db::Query q(&connection);                                                                  \
        q.openStatement(QStringLiteral("SELECT D_PFAD, D_DATEINAME FROM %1")                       \
                            .arg(isMariaDb() ? QStringLiteral("dokument") : QStringLiteral("DOKUMENT"))); \
        for (; !q.eof(); q.next())                                                                 \
            EXPECT_TRUE(QFileInfo(LocalLinkFile(q.value(QStringLiteral("D_PFAD")).toString(),      \
                                                q.value(QStringLiteral("D_DATEINAME")).toString())) \
                            .isFile())                                                             \
                << q.value(QStringLiteral("D_PFAD")).toString().toStdString();                     \
    } while (false)

// Template values and the document folder go into the folder unchanged; an apostrophe in
// them must not give a link whose folder does not exist.
TEST_P(DokumentAblageDb, ApostrophesInTheFolderGiveTheSameFolderOnDiskAndInTheLink) {
    // Apostrophes in both template values and in the document folder's own name.
    exec(QStringLiteral("UPDATE ~MAUFKO SET STATUSTEXT=") + db::SqlStr(QStringLiteral("Kunde's Ware")) +
         QStringLiteral(", VERANSTNAME=") + db::SqlStr(QStringLiteral("Rock'n'Roll")) +
         QStringLiteral(" WHERE AUFTRNR=4711"));
    setTemplate(QStringLiteral("ORDNER_AUFTR"), QStringLiteral("{STATUS}\\{PROJNAME}"));
    docDir = QDir::toNativeSeparators(tempDir.filePath(QStringLiteral("O'Dokumente")));
    const AblageBezug bezug = AblageBezugLesen(query, QStringLiteral("ADMIN"), {7, 4711, 0, 0, 0, 0});
    QString ziel;
    ASSERT_TRUE(AblageOrdnerBereitstellen(query, docDir, bezug, ziel));
    // Not even the apostrophe in "O'Dokumente" survives, so the folder on disk and the stored
    // folder are the same string.
    EXPECT_FALSE(ziel.contains(QLatin1Char('\'')));
    EXPECT_TRUE(QDir(ziel).exists());
    EXPECT_TRUE(DokumentAblegen(query, ziel, stage(QStringLiteral("a.pdf"), "a"), QString(), bezug,
                                QStringLiteral("ADMIN")));
    // The stored folder is exactly the returned target, so the link and the disk agree.
    EXPECT_EQ(scalar(QStringLiteral("SELECT D_PFAD FROM ~DOKUMENT")), ziel);
    EXPECT_EVERY_LINK_NAMES_ITS_FILE();
}

#ifndef Q_OS_WIN
// A symbolic link "offen" inside the document folder points at a folder outside it, and the status
// text 'offen' leads the template through it.
TEST_P(DokumentAblageDb, ALinkInsideTheDocumentFolderDoesNotCarryFilesOut) {
    const QString aussen = tempDir.filePath(QStringLiteral("aussen"));
    ASSERT_TRUE(QDir().mkpath(aussen));
    ASSERT_TRUE(QDir().mkpath(docDir));
    ASSERT_TRUE(QFile::link(aussen, platform::JoinPath(docDir, QStringLiteral("offen"))));
    exec(QStringLiteral("UPDATE ~MAUFKO SET STATUSTEXT='offen' WHERE AUFTRNR=4711"));
    setTemplate(QStringLiteral("ORDNER_AUFTR"), QStringLiteral("{STATUS}\\{PROJNR}"));
    const AblageBezug bezug = AblageBezugLesen(query, QStringLiteral("ADMIN"), {7, 4711, 0, 0, 0, 0});
    QString ziel;
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("liegt nicht im Dokumenten-Verzeichnis"));
    EXPECT_FALSE(AblageOrdnerBereitstellen(query, docDir, bezug, ziel));
    // The refusal comes before anything is written through the link.
    EXPECT_TRUE(QDir(aussen).isEmpty());

    // A target name that is a link to a file outside: not written through.
    ASSERT_TRUE(AblageOrdnerBereitstellen(query, docDir, AblageBezug{}, ziel));
    // A dangling link named like the file to be filed, pointing at a file outside.
    ASSERT_TRUE(QFile::link(aussen + QStringLiteral("/neu.pdf"), ziel + QStringLiteral("b.pdf")));
    const QString source = stage(QStringLiteral("b.pdf"), "b");
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("kann nicht abgelegt werden"));
    // Filing refuses rather than write through the link; the source stays and nothing appears
    // outside.
    EXPECT_FALSE(DokumentAblegen(query, ziel, source, QString(), AblageBezug{}, QStringLiteral("ADMIN")));
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_TRUE(QDir(aussen).isEmpty());
}
#endif

// D_PFAD and D_DATEINAME hold 200 characters: longer texts are refused before the copy.
TEST_P(DokumentAblageDb, NamesAndFoldersLongerThanTheirColumnsAreRefusedBeforeTheCopy) {
    // Both columns hold 200 characters.
    QString ziel;
    ASSERT_TRUE(AblageOrdnerBereitstellen(query, docDir, AblageBezug{}, ziel));
    // 197 + ".pdf" gives 201 characters, one over the limit; it is refused before the copy, so the
    // folder stays empty.
    const QString lang = stage(QString(197, QLatin1Char('n')) + QStringLiteral(".pdf"), "x");
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("höchstens 200 Zeichen"));
    EXPECT_FALSE(DokumentAblegen(query, ziel, lang, QString(), AblageBezug{}, QStringLiteral("ADMIN")));
    EXPECT_TRUE(QFile::exists(lang));
    EXPECT_TRUE(QDir(ziel).isEmpty());
    // Exactly 200 fits; the same name once more would need the longer collision name.
    const QString passt = stage(QString(196, QLatin1Char('p')) + QStringLiteral(".pdf"), "x");
    EXPECT_TRUE(DokumentAblegen(query, ziel, passt, QString(), AblageBezug{}, QStringLiteral("ADMIN")));
    // Same name again: the collision name adds "_24-12-2016-14-05", 217 characters, so it is
    // refused and only one row stays.
    const QString nochmal = stage(QString(196, QLatin1Char('p')) + QStringLiteral(".pdf"), "y");
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("höchstens 200 Zeichen"));
    EXPECT_FALSE(DokumentAblegen(query, ziel, nochmal, QString(), AblageBezug{}, QStringLiteral("ADMIN")));
    EXPECT_TRUE(QFile::exists(nochmal));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ~DOKUMENT")), QStringLiteral("1"));

    // With the document folder in front, a 200-character level already makes the folder longer
    // than D_PFAD, and it is refused before it is made.
    setTemplate(QStringLiteral("ORDNER_AUFTR"), QString(200, QLatin1Char('o')));
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("höchstens 200 Zeichen"));
    EXPECT_FALSE(AblageOrdnerBereitstellen(query, docDir, AblageBezug{}, ziel));
    EXPECT_FALSE(QDir(platform::JoinPath(docDir, QString(200, QLatin1Char('o')))).exists());
}

// A file of the document folder may be named by other links: filing copies it and keeps it.
TEST_P(DokumentAblageDb, ASourceInsideTheDocumentFolderIsCopiedAndKept) {
    QString ziel;
    // {PROJNR} for order 4711 gives a subfolder, so the source in the document folder is not in
    // the target folder.
    setTemplate(QStringLiteral("ORDNER_AUFTR"), QStringLiteral("{PROJNR}"));
    ASSERT_TRUE(AblageOrdnerBereitstellen(query, docDir, AblageBezugLesen(query, QStringLiteral("ADMIN"), {7, 4711, 0, 0, 0, 0}), ziel));
    const QString verlinkt = platform::JoinPath(docDir, QStringLiteral("verlinkt.pdf"));
    QFile(verlinkt).open(QIODevice::WriteOnly);
    // The last argument names the document folder: a source inside it is copied and not deleted.
    EXPECT_TRUE(DokumentAblegen(query, ziel, verlinkt, QString(), AblageBezug{}, QStringLiteral("ADMIN"), docDir));
    EXPECT_TRUE(QFile::exists(verlinkt));
    EXPECT_TRUE(QFile::exists(ziel + QStringLiteral("verlinkt.pdf")));
    // Without the document folder given, a source in the target folder itself is kept.
    EXPECT_TRUE(DokumentAblegen(query, ziel, ziel + QStringLiteral("verlinkt.pdf"), QString(), AblageBezug{},
                                QStringLiteral("ADMIN")));
    EXPECT_TRUE(QFile::exists(ziel + QStringLiteral("verlinkt.pdf")));
    EXPECT_EVERY_LINK_NAMES_ITS_FILE();
}

#ifndef Q_OS_WIN
// chattr +i makes the staged file undeletable; the test is skipped where that fails, for example
// without the right to set it.
TEST_P(DokumentAblageDb, ASourceThatCannotBeDeletedIsReported) {
    QString ziel;
    ASSERT_TRUE(AblageOrdnerBereitstellen(query, docDir, AblageBezug{}, ziel));
    const QString source = stage(QStringLiteral("bleibt.pdf"), "x");
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), source}) != 0)
        GTEST_SKIP() << "no undeletable file possible on this machine";
    // Clears the flag again on every exit, so the temporary folder can be removed afterwards.
    struct Thaw {
        QString path;
        ~Thaw() { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path}); }
    } thaw{source};
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("konnte aber nicht gelöscht werden"));
    // Filing still succeeds and only reports the source it could not delete; the link names the
    // copy.
    EXPECT_TRUE(DokumentAblegen(query, ziel, source, QString(), AblageBezug{}, QStringLiteral("ADMIN")));
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_EVERY_LINK_NAMES_ITS_FILE();
}

// A document folder on a drive the Windows workstations call "S:": the link is stored as
// they name it, with "\\" between the levels.
TEST_P(DokumentAblageDb, FiledLinksAreStoredInTheFormOfTheWindowsWorkstations) {
    // Stands in for a drive that Windows workstations call "S:".
    const QString laufwerk = tempDir.filePath(QStringLiteral("laufwerk-s"));
    platform::SetPathMappings({{QStringLiteral("S:\\"), laufwerk}});
    // Resets the mapping even when an ASSERT ends the test early, so later tests see no mapping.
    struct Reset { ~Reset() { platform::SetPathMappings({}); } } reset;
    setTemplate(QStringLiteral("ORDNER_AUFTR"), QStringLiteral("{KONTAKT}\\{NR}"));
    const AblageBezug bezug = AblageBezugLesen(query, QStringLiteral("ADMIN"), {7, 4711, 0, 0, 0, 0});
    QString ziel;
    // LocalPath turns "S:\Dokumente" into laufwerk-s/Dokumente on this machine.
    ASSERT_TRUE(AblageOrdnerBereitstellen(query, platform::LocalPath(QStringLiteral("S:\\Dokumente")), bezug, ziel));
    // The target is returned in local form with "/" between levels.
    EXPECT_EQ(ziel, laufwerk + QStringLiteral("/Dokumente/Müller___Co/4711/"));
    EXPECT_TRUE(DokumentAblegen(query, ziel, stage(QStringLiteral("Scan.pdf"), "s"), QString(), bezug,
                                QStringLiteral("ADMIN")));
    // The stored folder is in the workstations' form, "S:\Dokumente\Müller___Co\4711\", even
    // though the file was written to the local path.
    EXPECT_EQ(scalar(QStringLiteral("SELECT D_PFAD FROM ~DOKUMENT")),
              QStringLiteral("S:\\Dokumente\\Müller___Co\\4711\\"));
    EXPECT_EVERY_LINK_NAMES_ITS_FILE();
}
#endif

// Instantiates the parameterized fixture, which is what makes every TEST_P above run.
TOLVANA_DATABASE_TEST_SUITE(DokumentAblageDb);
