/*
 * Checks how document folder paths are built: the character-cleaning table, filling brace
 * placeholders in a folder template from an OrdnerWerte set, picking the parameter variant from
 * four ids, and reading the template and the document root from ~KELPARAM rows in a test database.
 * The pure functions are driven by case tables. The database tests insert a parameter row first,
 * call the lookup through one db::Query, and expect that query to be closed afterwards. On
 * non-Windows hosts the stored root goes through the platform path mapping, which the test sets
 * and clears itself.
 */
#include <gtest/gtest.h>

#include "db/Query.h"
#include "db/SqlLiterals.h"
#include "documents/DokumentOrdner.h"
#include "platform/PathMapping.h"
#include "testsupport/DatabaseTest.h"

using namespace documents;

// In each row a raw name is paired with its cleaned form. A colon survives only as the second
// character after a letter. Dots and CR/LF are dropped. Spaces, '&', '|', '<', '>', quotes, '/',
// '*', '?' and '$' become '_', '€' becomes 'E', and round brackets become square ones. Backslashes
// are kept.
TEST(SonderzeichenErsetzen, TableInOrder) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Müller & Co.", "Müller___Co"},
        {"X:\\a:b", "X:\\a_b"},  // a drive letter keeps its colon, others do not
        {"ab:c:d", "ab_c_d"},
        {"/&+*\"'`?", "________"},
        {"v1.5.", "v15"},
        {"$€(x)", "_E[x]"},
        {"a\r\nb", "ab"},
        {"a|b>c<d", "a_b_c_d"},
        {"Ebene\\Unter", "Ebene\\Unter"},
        {"", ""},
        {":", "_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SonderzeichenErsetzen(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    // U+00B4 is written as an escape in a QStringLiteral, and it also becomes an underscore.
    EXPECT_EQ(SonderzeichenErsetzen(QStringLiteral("a\u00B4b")), QStringLiteral("a_b"));
}

TEST(DokumentOrdnerAusVorlage, PlaceholdersAndCleaning) {
    OrdnerWerte w;
    w.kontakt = QStringLiteral("Müller & Co.");
    w.rechNr = QStringLiteral("0");
    w.auftrNr = QStringLiteral("4711");
    w.bestNr = QStringLiteral("88");
    w.veranstName = QStringLiteral("Gala 1.5.");
    w.veranstOrt = QStringLiteral("Halle (Nord)");
    w.statusText = QStringLiteral("offen 1.");
    w.zuAuftrNr = QStringLiteral("4700");
    w.eingRechId = QStringLiteral("9");

    // rechNr varies per row. For {NR}, "0" or a non-number falls back to auftrNr (4711), and "815"
    // is used as is. Placeholders match in any case, and an empty {FILIALE} segment is folded away
    // together with its separator. Literal text and most values are cleaned, but {PROJNAME} and
    // {STATUS} come through raw ("offen 1." keeps its space and dot). {AUFTRNR} yields zuAuftrNr
    // (4700), while {PROJNR} yields auftrNr (4711).
    const struct {
        const char* vorlage;
        const char* rechNr;
        const char* expected;
    } cases[] = {
        {"{KONTAKT}\\{NR}", "0", "Müller___Co\\4711"},
        {"{kontakt}\\{nr}", "abc", "Müller___Co\\4711"},  // no number: the order number
        {"{KONTAKT}\\{NR}", "815", "Müller___Co\\815"},
        {"{KONTAKT}\\{FILIALE}\\{NR}", "0", "Müller___Co\\4711"},  // empty branch folded
        {"Aufträge {NR}", "0", "Aufträge_4711"},
        {"{VANAME}", "0", "Gala_15"},
        {"{PROJNAME}", "0", "Gala 1.5."},
        {"{FAHRZEUG}\\{VON-AN}", "0", "Gala_15\\Müller___Co"},
        {"{VAORT}|{STATUS}", "0", "Halle_[Nord]_offen 1."},
        {"{BESTNR}-{AUFTRNR}-{PROJNR}-{EINGRECHID}", "0", "88-4700-4711-9"},
        {"", "0", ""},
        {"A\\\\\\B", "0", "A\\\\B"},  // one pass: three backslashes become two
    };
    for (const auto& c : cases) {
        w.rechNr = QString::fromLatin1(c.rechNr);
        EXPECT_EQ(DokumentOrdnerAusVorlage(QString::fromUtf8(c.vorlage), w),
                  QString::fromUtf8(c.expected))
            << c.vorlage;
    }
}

// The last non-zero id decides the variant. All zeros give ORDNER_AUFTR, and a non-zero fourth id
// gives ORDNER_REP whatever the others hold.
TEST(OrdnerVorlageVariante, LaterRowsWin) {
    EXPECT_EQ(OrdnerVorlageVariante(0, 0, 0, 0), QStringLiteral("ORDNER_AUFTR"));
    EXPECT_EQ(OrdnerVorlageVariante(5, 0, 0, 0), QStringLiteral("ORDNER_FAKT"));
    EXPECT_EQ(OrdnerVorlageVariante(5, 6, 0, 0), QStringLiteral("ORDNER_BEST"));
    EXPECT_EQ(OrdnerVorlageVariante(5, 6, 7, 0), QStringLiteral("ORDNER_EINGRECH"));
    EXPECT_EQ(OrdnerVorlageVariante(5, 6, 7, 8), QStringLiteral("ORDNER_REP"));
}

// Parameterised database fixture. The suite macro at the end of the file instantiates its TEST_P
// cases.
class DokumentOrdnerDb : public testsupport::DatabaseTest {};

TEST_P(DokumentOrdnerDb, TemplateComesFromTheParameterTable) {
    // Only an 'Ordner_Fakt' row exists, yet the lookup finds it under 'ORDNER_FAKT'. In this call
    // the final argument supplies the {NR} value.
    exec(QStringLiteral("INSERT INTO ~KELPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1) VALUES "
                        "('Dokumente','Ordner_Fakt',") +
         db::SqlStr(QStringLiteral("Rechnungen\\{NR}")) + QLatin1Char(')'));
    db::Query query(&connection);
    const auto ermitteln = [&](const char* variante) {
        return DokumentOrdnerErmitteln(
            query, QString::fromLatin1(variante), QStringLiteral("Kunde"), QStringLiteral("0"),
            QStringLiteral("4711"), {}, {}, {}, {}, {}, QStringLiteral("0"), QStringLiteral("815"));
    };
    EXPECT_EQ(ermitteln("ORDNER_FAKT"), QStringLiteral("Rechnungen\\815"));
    EXPECT_EQ(ermitteln("ORDNER_AUFTR"), QString()) << "no row: empty template";
    // The helper must leave the shared query closed so that the caller can reuse it.
    EXPECT_FALSE(query.isOpen());
}

#ifndef Q_OS_WIN
// The document folder parameter holds a Windows workstation's path; this machine files into
// the folder the mapping gives for it.
TEST_P(DokumentOrdnerDb, DocumentFolderParameterThroughThePathMapping) {
    db::Query query(&connection);
    // With no 'Pfad' row, the root is the given base directory with "/Dokumente/" appended.
    EXPECT_EQ(DokumentVerzeichnisLesen(query, QStringLiteral("/opt/tolvana")), QStringLiteral("/opt/tolvana/Dokumente/"));
    exec(QStringLiteral("INSERT INTO ~KELPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1) VALUES ('Dokumente','Pfad',") +
         db::SqlStr(QStringLiteral("S:\\Dokumente")) + QLatin1Char(')'));
    // With no mapping that matches, the stored backslashes only turn into slashes and the drive
    // stays as "S:".
    EXPECT_EQ(DokumentVerzeichnisLesen(query, QString()), QStringLiteral("S:/Dokumente"));  // no mapping
    // The mapping key is lower case while the stored drive is "S:", so the match ignores case, and
    // the mapped prefix replaces the drive.
    platform::SetPathMappings({{QStringLiteral("s:"), QStringLiteral("/mnt/laufwerk-s")}});
    EXPECT_EQ(DokumentVerzeichnisLesen(query, QString()), QStringLiteral("/mnt/laufwerk-s/Dokumente"));
    // The mappings are process-wide, so they are cleared to keep later tests unaffected.
    platform::SetPathMappings({});
}
#endif

TOLVANA_DATABASE_TEST_SUITE(DokumentOrdnerDb);
