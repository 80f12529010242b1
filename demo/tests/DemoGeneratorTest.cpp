// The generated demo data: counts, users, files on disk and the relations between rows.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include "../app/PasswordCodec.h"
#include "DemoGenerator.h"
#include "ScratchDatabase.h"

namespace demo::test {
namespace {

// Runs once per database backend. Each test gets a fresh scratch database, creates the schema and
// generates the demo data before the test body runs.
class DemoGeneratorTest : public ::testing::TestWithParam<DbKind> {
protected:
    void SetUp() override
    {
        scratch_ = std::make_unique<ScratchDatabase>(GetParam());
        // ScratchDatabase reports a reason when the backend cannot be used; GTEST_SKIP inside
        // SetUp skips the test body as well.
        if (!scratch_->unavailable().isEmpty()) GTEST_SKIP() << scratch_->unavailable().toStdString();
        db_ = scratch_->db();
        options_.kind = GetParam();
        // Generated files go below the scratch folder, so each run writes into its own directory.
        options_.docDir = scratch_->folder() + "/Dokumente";
        QString error;
        ASSERT_TRUE(CreateSchema(db_, GetParam(), &error)) << error.toStdString();
        ASSERT_TRUE(GenerateDemoData(db_, options_, &error)) << error.toStdString();
    }

    // Table names go through TableName for the current backend, never written raw into the SQL.
    QString table(const QString& name) const { return TableName(GetParam(), name); }

    // Returns the first column of the first row. On an exec error or an empty result it records a
    // non-fatal failure and returns an invalid QVariant, whose toInt() gives 0.
    QVariant scalar(const QString& sql)
    {
        QSqlQuery query(db_);
        if (!query.exec(sql) || !query.next()) {
            ADD_FAILURE() << query.lastError().text().toStdString() << "\n" << sql.toStdString();
            return {};
        }
        return query.value(0);
    }
    // The WHERE text is appended unquoted, so callers pass ready SQL conditions.
    int count(const QString& tableName, const QString& where = QString())
    {
        return scalar("SELECT COUNT(*) FROM " + table(tableName) +
                      (where.isEmpty() ? QString() : " WHERE " + where))
            .toInt();
    }

    std::unique_ptr<ScratchDatabase> scratch_;
    QSqlDatabase db_;
    DemoOptions options_;
};

TEST_P(DemoGeneratorTest, RowCountsFollowTheOptions)
{
    // RECHFU is expected to hold exactly one row per invoice, the same count as RECHKO.
    const QList<QPair<QString, int>> expected{
        {"ADR", options_.contacts},          {"MART", options_.articles},
        {"MARTBILD", options_.articleLinks}, {"MAUFKO", options_.orders},
        {"RECHKO", options_.invoices},       {"RECHFU", options_.invoices},
        {"BESTKO", options_.purchaseOrders}, {"REPAUF", options_.workshopOrders},
        {"EINGANGSRECH", options_.incomingInvoices}, {"DOKUMENT", options_.documentLinks}};
    for (const auto& [name, rows] : expected) EXPECT_EQ(count(name), rows) << name.toStdString();
    // For position and lookup tables the options fix no count, so only being non-empty is checked.
    for (const char* positions : {"MAUFPO", "RECHPO", "BESTPO", "AUFTRAGSARTEN", "KOST", "ARTGRUPP",
                                  "AGRUPPEN", "AGRUPP2", "EINGRECHZAHLART"})
        EXPECT_GT(count(positions), 0) << positions;
}

TEST_P(DemoGeneratorTest, UsersRightsAndDocumentFolderParameter)
{
    QSqlQuery query(db_);
    ASSERT_TRUE(query.exec("SELECT KURZNAME, Passwort FROM " + table("KELUSER") + " WHERE KURZNAME='DEMO'"));
    ASSERT_TRUE(query.next());
    // The stored password must equal the program's own encoding of "demo".
    EXPECT_EQ(query.value(1).toString(), app::EncodePassword("demo"));

    // %1 is filled with the user name. For this key DEMO must hold code 5, MEIER code 4, and GAST
    // no row at all.
    const QString rights = "SELECT CODE FROM " + table("KELUSE2") +
                           " WHERE KEYCODE='DivuzururuRizerud' AND USERNAME='%1'";
    EXPECT_EQ(scalar(rights.arg("DEMO")).toInt(), 5);
    EXPECT_EQ(scalar(rights.arg("MEIER")).toInt(), 4);
    EXPECT_EQ(count("KELUSE2", "KEYCODE='DivuzururuRizerud' AND USERNAME='GAST'"), 0);
    EXPECT_GT(count("KELUSE2", "USERNAME='GAST'"), 0);  // the user has rights elsewhere

    // The document folder parameter is stored with native separators, which are backslashes on
    // Windows.
    EXPECT_EQ(scalar("SELECT PARAMTEXT1 FROM " + table("KELPARAM") +
                     " WHERE PARAMNAME='Dokumente' AND PARAMVARIANTE='Pfad'")
                  .toString(),
              QDir::toNativeSeparators(options_.docDir));
    // The LIKE pattern matches every variant starting with ORDNER, and exactly five such rows must
    // exist.
    EXPECT_EQ(count("KELPARAM", "PARAMVARIANTE LIKE 'ORDNER%'"), 5);  // the five folder templates
}

TEST_P(DemoGeneratorTest, UmlautNameRoundTrips)
{
    // The umlaut and the ampersand have to survive as an exact key match on both backends.
    EXPECT_EQ(count("ADR", "KURZNAME='Müller & Co.'"), 1);
}

TEST_P(DemoGeneratorTest, SomeLinkedFilesExistAndSomeAreMissing)
{
    QSqlQuery query(db_);
    int existing = 0, missing = 0, pdfs = 0, pictures = 0;
    // Folder and file name are joined without a separator, so the stored folder has to end in one.
    // Rows with an empty D_PFAD hold web addresses and are left out.
    const QString sql = "SELECT D_PFAD, D_DATEINAME FROM " + table("DOKUMENT") +
                        " WHERE D_PFAD <> '' UNION ALL SELECT PFADNAME, DATEINAME FROM " +
                        table("MARTBILD");
    ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    while (query.next()) {
        const QString path = query.value(0).toString() + query.value(1).toString();
        if (!QFileInfo::exists(path)) {
            ++missing;
            continue;
        }
        ++existing;
        // The post-increment compares against 0, so only the first PDF is opened, while pdfs still
        // counts all of them; the PNG branch below works the same way.
        if (path.endsWith(".pdf") && pdfs++ == 0) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            EXPECT_TRUE(bytes.startsWith("%PDF-1.4")) << path.toStdString();
            EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
        }
        if (path.endsWith(".png") && pictures++ == 0) {
            EXPECT_FALSE(QImage(path).isNull());
        }
    }
    const int total = existing + missing;
    ASSERT_GT(total, 0);
    EXPECT_GT(missing, 0);
    // About missingFraction of the file links, with room for chance.
    EXPECT_LT(missing, total * options_.missingFraction * 3);
    EXPECT_GT(pdfs, 0);
    EXPECT_GT(pictures, 0);
    EXPECT_GT(count("DOKUMENT", "D_PFAD = '' AND D_DATEINAME LIKE 'http%'"), 0);  // web addresses
}

TEST_P(DemoGeneratorTest, ArticleLinksNumberedFromOneWithoutGaps)
{
    QSqlQuery query(db_);
    // Rows are sorted by article and then by number. expected resets to 1 whenever the article
    // changes, so any gap or duplicate fails.
    ASSERT_TRUE(query.exec("SELECT ARTNR, LFDNR FROM " + table("MARTBILD") + " ORDER BY ARTNR, LFDNR"));
    QString article;
    int expected = 0;
    while (query.next()) {
        if (query.value(0).toString() != article) {
            article = query.value(0).toString();
            expected = 1;
        }
        EXPECT_EQ(query.value(1).toInt(), expected++) << article.toStdString();
    }
    // A coarse bound: there may be no more flagged pictures than articles.
    EXPECT_LE(count("MARTBILD", "BILDKENNZ = 1"), count("MART"));
}

TEST_P(DemoGeneratorTest, EveryReferenceNamesAnExistingRecord)
{
    const QString doc = table("DOKUMENT");
    const QList<QPair<QString, QString>> references{
        {"D_BEZUG_ADRNR", "ADR.ADRNR"},          {"D_BEZUG_AUFTRNR", "MAUFKO.AUFTRNR"},
        {"D_BEZUG_RECHNNR", "RECHKO.RECHNR"},    {"D_BEZUG_BESTELLNR", "BESTKO.BESTNR"},
        {"D_BEZUG_EINGERCHNR", "EINGANGSRECH.ID"}, {"D_BEZUG_REPAUFTRNR", "REPAUF.REPNR"}};
    for (const auto& [column, target] : references) {
        // "ADR.ADRNR" splits into the table "ADR", mapped for the backend, and the key column
        // "ADRNR".
        const QString t = table(target.section('.', 0, 0)), key = target.section('.', 1);
        // Each reference column must be used at least once, or the orphan check below would pass
        // on nothing.
        EXPECT_GT(count("DOKUMENT", column + " > 0"), 0) << column.toStdString();
        // Anti-join: a LEFT JOIN whose target key stays NULL finds a reference without a target
        // row. Zero and NULL references are excluded by "> 0".
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + doc + " D LEFT JOIN " + t + " T ON D." + column +
                         " = T." + key + " WHERE D." + column + " > 0 AND T." + key + " IS NULL")
                      .toInt(),
                  0)
            << column.toStdString();
    }
    // The same orphan check for invoices pointing at orders and, below, for incoming invoices
    // pointing at purchase orders.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("RECHKO") + " R LEFT JOIN " + table("MAUFKO") +
                     " M ON R.ZUAUFTRNR = M.AUFTRNR WHERE R.ZUAUFTRNR > 0 AND M.AUFTRNR IS NULL")
                  .toInt(),
              0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("EINGANGSRECH") + " E LEFT JOIN " +
                     table("BESTKO") + " B ON E.BESTELLNR = B.BESTNR WHERE E.BESTELLNR > 0 AND "
                     "B.BESTNR IS NULL")
                  .toInt(),
              0);
}

TEST_P(DemoGeneratorTest, LinksFillEverySectionOfTheInvalidLinkReport)
{
    // Each condition fills one part of the report: incoming invoice links, contact links without
    // an incoming invoice, and links with neither.
    EXPECT_GT(count("DOKUMENT", "D_BEZUG_EINGERCHNR > 0"), 0);
    EXPECT_GT(count("DOKUMENT", "D_BEZUG_ADRNR > 0 AND (D_BEZUG_EINGERCHNR = 0 OR D_BEZUG_EINGERCHNR IS NULL)"), 0);
    EXPECT_GT(count("DOKUMENT", "(D_BEZUG_ADRNR = 0 OR D_BEZUG_ADRNR IS NULL) AND "
                                "(D_BEZUG_EINGERCHNR = 0 OR D_BEZUG_EINGERCHNR IS NULL)"),
              0);
    // Both forms of "no reference" occur, as the program's inserts leave them.
    EXPECT_GT(count("DOKUMENT", "D_BEZUG_RECHNNR IS NULL"), 0);
    EXPECT_GT(count("DOKUMENT", "D_BEZUG_RECHNNR = 0"), 0);
}

TEST_P(DemoGeneratorTest, DatesStayAroundTheReferenceDay)
{
    // ISO dates compare as strings in the same order as the dates, so text comparison works on
    // both backends.
    const QString today = options_.today.toString("yyyy-MM-dd");
    EXPECT_EQ(count("DOKUMENT", "ERFDATUM > '" + today + "'"), 0);
    // At least one document falls within the 30 days up to the reference day.
    EXPECT_GT(count("DOKUMENT", "ERFDATUM >= '" + options_.today.addDays(-30).toString("yyyy-MM-dd") + "'"), 0);
    EXPECT_EQ(count("RECHKO", "RechDat > '" + today + "'"), 0);
}

// Each document is filed on or after the day its record came to be, and in the order a
// business files them: offers before the event, reminders after the invoice.
TEST_P(DemoGeneratorTest, DocumentsAreDatedAfterTheirRecordsAndInTheirOrder)
{
    // Rows of "document date, record date, file name" for a join of the link table.
    auto pairs = [&](const QString& join, const QString& recordDate, const QString& where) {
        QList<std::tuple<QDate, QDate, QString>> rows;
        QSqlQuery query(db_);
        const QString sql = "SELECT D.ERFDATUM, R." + recordDate + ", D.D_DATEINAME FROM " +
                            table("DOKUMENT") + " D JOIN " + join + " WHERE " + where;
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << sql.toStdString();
        while (query.next())
            rows.push_back({query.value(0).toDate(), query.value(1).toDate(), query.value(2).toString()});
        return rows;
    };
    int checked = 0;
    // record.daysTo(filed) must be at least minDays. Negative values would mean the document
    // predates its record. Every row checked is counted in checked.
    auto expectAfter = [&](const QList<std::tuple<QDate, QDate, QString>>& rows, int minDays, const char* what) {
        for (const auto& [filed, record, name] : rows) {
            ++checked;
            EXPECT_GE(record.daysTo(filed), minDays)
                << what << ": " << name.toStdString() << " filed " << filed.toString(Qt::ISODate).toStdString()
                << ", record " << record.toString(Qt::ISODate).toStdString();
        }
    };
    const QString invoices = table("RECHKO") + " R ON R.RECHNR = D.D_BEZUG_RECHNNR";
    expectAfter(pairs(invoices, "RechDat", "D.D_BEZUG_RECHNNR > 0"), 0, "invoice");
    // A reminder needs at least 21 days between the invoice date and the filing date.
    expectAfter(pairs(invoices, "RechDat", "D.D_DATEINAME LIKE 'Zahlungserinnerung%'"), 21, "reminder");
    expectAfter(pairs(table("EINGANGSRECH") + " R ON R.ID = D.D_BEZUG_EINGERCHNR", "EINGDAT",
                      "D.D_BEZUG_EINGERCHNR > 0"),
                0, "incoming invoice");
    // The purchase went out the day before the supplier's date of order.
    expectAfter(pairs(table("BESTKO") + " R ON R.BESTNR = D.D_BEZUG_BESTELLNR", "LIEFAUFTRBESTDAT",
                      "D.D_BEZUG_BESTELLNR > 0 AND (D.D_BEZUG_EINGERCHNR IS NULL OR D.D_BEZUG_EINGERCHNR = 0)"),
                -1, "purchase");
    // A repair report may be filed on the finishing day but not before it.
    expectAfter(pairs(table("REPAUF") + " R ON R.REPNR = D.D_BEZUG_REPAUFTRNR", "FERTIGISTDAT",
                      "D.D_DATEINAME LIKE 'Reparaturbericht%'"),
                0, "repair report");
    // Offers, confirmations and plans come before the event.
    const auto before = pairs(table("MAUFKO") + " R ON R.AUFTRNR = D.D_BEZUG_AUFTRNR", "VERANSTVONDAT",
                              "D.D_BEZUG_RECHNNR = 0 AND (D.D_DATEINAME LIKE 'Angebot%' OR "
                              "D.D_DATEINAME LIKE 'Auftragsbest%' OR D.D_DATEINAME LIKE 'Technikliste%')");
    // Strictly earlier: a document filed on the event's first day fails.
    for (const auto& [filed, event, name] : before) {
        ++checked;
        EXPECT_LT(filed, event) << name.toStdString();
    }
    // This keeps the date checks from passing on few rows: with 400 links, more than 100 rows must
    // have been checked.
    EXPECT_GT(checked, options_.documentLinks / 4);

    // An incoming invoice that settles a purchase order comes after it.
    QSqlQuery query(db_);
    // Every incoming invoice tied to a purchase order is dated at least one day after the order
    // date.
    ASSERT_TRUE(query.exec("SELECT E.EINGDAT, B.LIEFAUFTRBESTDAT FROM " + table("EINGANGSRECH") + " E JOIN " +
                           table("BESTKO") + " B ON B.BESTNR = E.BESTELLNR"));
    while (query.next()) EXPECT_GE(query.value(1).toDate().daysTo(query.value(0).toDate()), 1);
}

// The usual demo lists each article once; suppliers are businesses of the trade.
TEST_P(DemoGeneratorTest, ArticlesAreDistinctAndSuppliersAreOfTheTrade)
{
    // The number of distinct TYP values equals the row count, so no type repeats.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT TYP) FROM " + table("MART")).toInt(), count("MART"));
    EXPECT_EQ(count("MART", "TYP LIKE '% /%' OR BEZEICHNUNG LIKE '%Bestand%'"), 0);
    QSqlQuery query(db_);
    ASSERT_TRUE(query.exec("SELECT KURZNAME FROM " + table("ADR") + " WHERE LIEFERNR > 0"));
    int suppliers = 0;
    // The loop counts suppliers while checking that no name contains a word reserved for
    // customers.
    for (; query.next(); ++suppliers) {
        const QString name = query.value(0).toString();
        for (const char* customerOnly : {"Hotel", "Kanzlei", "Gymnasium", "Schützenverein", "Tanzschule", "Gemeinde"})
            EXPECT_FALSE(name.contains(QLatin1String(customerOnly))) << name.toStdString();
    }
    EXPECT_GT(suppliers, 0);
}

TEST_P(DemoGeneratorTest, ArticleSearchForCablesOfThreeMetresFindsSome)
{
    // The article page turns "kabel 3*" into KABEL%3%.
    EXPECT_GT(count("MART", "ARTIKELART > 0 AND (BEZEICHNUNG LIKE '%KABEL%3%%' OR TYP LIKE '%KABEL%3%%')"), 0);
    // Articles with type 0 or NULL have to exist too, since the article list leaves them out.
    EXPECT_GT(count("MART", "ARTIKELART = 0 OR ARTIKELART IS NULL"), 0);  // never listed
}

// Each instance is named after its backend through KindName.
INSTANTIATE_TEST_SUITE_P(Kinds, DemoGeneratorTest, ::testing::Values(DbKind::SQLite, DbKind::MariaDB),
                         [](const auto& info) { return std::string(KindName(info.param)); });

// Returns -1 on failure, so a failed query cannot look like a count of zero.
int ScalarCount(QSqlDatabase db, const QString& sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

// Reads every row of the link table as text, to compare two generations.
QStringList DumpLinks(QSqlDatabase db)
{
    // Uses the raw table name DOKUMENT, fitting the SQLite databases used below. ORDER BY ID keeps
    // the row order stable; if the query fails, the list is empty.
    QStringList rows;
    QSqlQuery query(db);
    query.exec("SELECT * FROM DOKUMENT ORDER BY ID");
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i) values << query.value(i).toString();
        rows << values.join('|');
    }
    return rows;
}

TEST(DemoGeneratorSeed, SameSeedSameDataOtherSeedOtherData)
{
    // The first two runs share a seed and the third uses another one.
    QStringList dumps[3];
    const quint32 seeds[3] = {4711, 4711, 815};
    QTemporaryDir docs;  // one folder, so the stored paths can be compared
    for (int i = 0; i < 3; ++i) {
        ScratchDatabase scratch(DbKind::SQLite);
        QSqlDatabase db = scratch.db();
        DemoOptions options;
        options.docDir = docs.path();
        options.seed = seeds[i];
        // No files are written; the comparison covers only the rows.
        options.writeFiles = false;
        QString error;
        ASSERT_TRUE(CreateSchema(db, DbKind::SQLite, &error) && GenerateDemoData(db, options, &error))
            << error.toStdString();
        dumps[i] = DumpLinks(db);
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    EXPECT_NE(dumps[0], dumps[2]);
}

// 20000 links but only 40 files: exactly maxFiles files end up on disk, yet more than 90% of the
// links have to resolve, so many links point at the same file.
TEST(DemoGeneratorScale, ManyLinksShareTheFileBudget)
{
    ScratchDatabase scratch(DbKind::SQLite);
    QSqlDatabase db = scratch.db();
    DemoOptions options;
    options.docDir = scratch.folder() + "/Dokumente";
    options.documentLinks = 20000;
    options.articleLinks = 10;
    options.maxFiles = 40;
    QString error;
    ASSERT_TRUE(CreateSchema(db, DbKind::SQLite, &error) && GenerateDemoData(db, options, &error))
        << error.toStdString();

    int files = 0;
    for (QDirIterator it(options.docDir, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    EXPECT_EQ(files, options.maxFiles);

    QSqlQuery query(db);
    // || is SQLite's string concatenation and joins folder and file name.
    ASSERT_TRUE(query.exec("SELECT D_PFAD || D_DATEINAME FROM DOKUMENT WHERE D_PFAD <> ''"));
    int existing = 0, rows = 0;
    while (query.next()) {
        ++rows;
        // The bool from exists() adds as 0 or 1.
        existing += QFileInfo::exists(query.value(0).toString());
    }
    EXPECT_GT(existing, rows * 0.9);  // shared files, not missing ones
    // The link table's indexes are rebuilt after the bulk load.
    EXPECT_EQ(ScalarCount(db, "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='DOKUMENT'"), 7);
}

TEST(DemoGeneratorErrors, RejectsBadOptionsAndRollsBackAFailedRun)
{
    ScratchDatabase scratch(DbKind::SQLite);
    QSqlDatabase db = scratch.db();
    QString error;
    ASSERT_TRUE(CreateSchema(db, DbKind::SQLite, &error));

    DemoOptions options;
    options.writeFiles = false;
    // docDir is still empty here, so the options are rejected with an error message.
    EXPECT_FALSE(GenerateDemoData(db, options, &error));  // no document folder
    EXPECT_FALSE(error.isEmpty());
    options.docDir = scratch.folder();
    options.contacts = 0;
    // Zero contacts are rejected as well.
    EXPECT_FALSE(GenerateDemoData(db, options, &error));

    // A table missing half way: nothing of the run stays behind.
    options.contacts = 10;
    // Dropping REPAUF makes the run fail partway, after the earlier tables have been filled.
    QSqlQuery(db).exec("DROP TABLE REPAUF");
    error.clear();
    EXPECT_FALSE(GenerateDemoData(db, options, &error));
    EXPECT_TRUE(error.contains("REPAUF", Qt::CaseInsensitive)) << error.toStdString();
    QSqlQuery query(db);
    // KELUSER stays empty, which shows the rows inserted before the failure were rolled back.
    ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM KELUSER") && query.next());
    EXPECT_EQ(query.value(0).toInt(), 0);
}

}  // namespace
}  // namespace demo::test
