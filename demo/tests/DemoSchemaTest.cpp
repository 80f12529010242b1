// The schema must hold every column the program's statements use, on each kind.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "DemoSchema.h"
#include "ScratchDatabase.h"

namespace demo::test {
namespace {

// Puts the table names of a statement written with the marker into the kind's case.
QString Resolve(DbKind kind, QString sql)
{
    // Matches a "~" followed by letters, digits or underscores and captures the name without the
    // "~", so "FROM ~MAUFKO M" yields the capture "MAUFKO".
    static const QRegularExpression marker(QStringLiteral("~([A-Za-z0-9_]+)"));
    QRegularExpressionMatch m;
    // Each pass searches from the start again because a replacement shifts every later offset; the
    // "~" disappears with the replaced text, so the next match is the next unresolved marker.
    // TableName must not return text that matches the marker again, or the loop never ends.
    while ((m = marker.match(sql)).hasMatch())
        sql.replace(m.capturedStart(), m.capturedLength(), TableName(kind, m.captured(1)));
    return sql;
}

// Statements as the program sends them (abridged to one of each shape), so a
// missing or misspelt column fails here and not in some page's test. Columns
// qualified by a table name get an alias of that name: with case-sensitive table
// names (MariaDB on Linux) "ADR.ADRNR" does not find the table "adr".
const QStringList& ProgramStatements()
{
    // Built once on the first call and shared by every test and kind; each table is written with
    // the "~" marker so Resolve can put it into the case of the kind under test.
    static const QStringList list{
        "Select * FROM ~KELUSER WHERE KURZNAME='DEMO'",
        "SELECT USERNAME,KEYCODE,CODE,CODE2 FROM ~KELUSE2 WHERE USERNAME='DEMO' AND "
        "UPPER(KEYCODE)='X'",
        "SELECT PARAMNAME,PARAMVARIANTE,PARAMTEXT1 FROM ~KELPARAM where UPPER(PARAMNAME)='DOKUMENTE'",
        "SELECT FILIALE FROM ~KELUSER where KURZNAME='DEMO'",
        "SELECT KURZNAME FROM ~ADR WHERE ADRNR=1",
        "SELECT STATUSTEXT,VERANSTNAME,VERANSTORT,ZUAUFTRNR,ADRNR FROM ~MAUFKO WHERE AUFTRNR=1",
        "SELECT count(*) as N FROM ~ARTGRUPP",
        "SELECT * FROM ~ARTGRUPP ORDER BY SORTKENNZ",
        "SELECT * FROM ~AGRUPPEN WHERE OBERGRUPPE='TON' ORDER BY SORTKENNZ",
        "SELECT * FROM ~AGRUPP2 WHERE OBERGRUPPE='TON' AND UPPER(GRUPPE)='X' ORDER BY SORTKENNZ",
        "select ARTNR,OBERGRUPPE,GRUPPE,UNTGRUPPE,TYP,BEZEICHNUNG,HERSTELLER,INAKTIV,LAGERORT,KENNZ1,"
        "KENNZ2,KENNZ3,KENNZ4,KENNZ5,ARTIKELART,(select COUNT(*) from ~MARTBILD  MARTBILD where "
        "MART.ARTNR = MARTBILD.ARTNR) as ANZBILDER FROM ~MART MART where MART.ARTIKELART > 0 and "
        "(ARTNR like ('%K%') or TYP like ('%K%') or BEZEICHNUNG like ('%K%') or HERSTELLER like "
        "('%K%')) ORDER BY ARTNR",
        "select ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT, BILDKENNZ FROM ~MARTBILD WHERE ARTNR='X' ORDER "
        "BY ARTNR,LFDNR",
        "INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('X',1,'a.pdf','/d/','')",
        "UPDATE ~MARTBILD SET BILDKENNZ=1 WHERE ARTNR='X' and LFDNR=1",
        "select ADRNR,KURZNAME,ORT,TELGESCH,TELPRIV,TELMOBIL,TELEFAX,MAIL,ANSCHRIFT,BEMERKUNG,HOMEPAGE,"
        "LANDKENNZ,PLZ,STR,STICHWORT,KUNDENNR,LIEFERNR,(select COUNT(*) from ~DOKUMENT DOKUMENT where "
        "ADR.ADRNR = DOKUMENT.D_BEZUG_ADRNR) as ANZAHL from ~ADR ADR where ADRNR > 0 AND (INAKTIV = 0 or "
        "INAKTIV is null) ORDER BY KURZNAME",
        "select ADRNR, KURZNAME, ANSCHRIFT, STR, LANDKENNZ, PLZ, ORT, LAND, SPRACHE, TELGESCH, "
        "TELMOBIL, TELEFAX, MAIL, STICHWORT, KUNDENNR, LIEFERNR, BEMERKUNG, HOMEPAGE, INAKTIV, "
        "ID_STRING, USTID, MatrikelNr, RentalCustomer\tStorageCustomer from ~ADR where ADRNR > 0 and "
        "(KURZNAME like ('%a%') or KUNDENNR like ('%1%')) order by KURZNAME",
        "INSERT INTO ~DOKUMENT (D_BEZUG_ADRNR,D_EMPF_KURZNAME,D_BEZUG_FORMULAR,D_DOKUMENTENART,"
        "D_BEZUG_AUFTRNR,D_BEZUG_BESTELLNR, D_BEZUG_RECHNNR,D_BEZUG_EINGERCHNR,D_BEZUG_REPAUFTRNR,"
        "D_PFAD,D_DATEINAME,D_BETREFF,D_BEMERKUNG,ERFDATUM,ERFUSER) VALUES (1,'K',3,1,0,0,0,0,0,'/d/',"
        "'a.pdf','','','2026-12-12','DEMO')",
        "SELECT D.ID,D.D_DOKUMENTENART,D.D_BEZUG_ADRNR,D.D_BEZUG_AUFTRNR,D.D_BEZUG_REPAUFTRNR, "
        "D_BEZUG_EINGERCHNR, D.D_BEZUG_BESTELLNR,D.D_BEZUG_RECHNNR,D.D_PFAD,D.D_DATEINAME,D.D_BETREFF,"
        "D.D_BEMERKUNG,D.ERFDATUM,D.ERFUSER,A.ADRNR,A.KURZNAME,M.VERANSTNAME FROM ~DOKUMENT D left "
        "outer join ~ADR    A on D.D_BEZUG_ADRNR=A.ADRNR left outer join ~MAUFKO M on "
        "D.D_BEZUG_AUFTRNR=M.AUFTRNR where D.ID > 0 and (D.D_STICHWORT like ('%X%') or "
        "D.D_VERANSTALTUNG like ('%X%') or D.D_EMPF_KURZNAME like ('%X%')) AND ERFDATUM >= "
        "'2026-01-01' ORDER BY D.ERFUSER DESC",
        "select DOKUMENT.ID, DOKUMENT.D_BEZUG_EINGERCHNR, DOKUMENT.D_EMPF_KURZNAME, DOKUMENT.D_PFAD, "
        "DOKUMENT.D_DATEINAME, EINGANGSRECH.ERFDATUM, EINGANGSRECH.BUCHNR FROM ~DOKUMENT DOKUMENT "
        "left outer join ~EINGANGSRECH EINGANGSRECH on EINGANGSRECH.ID=DOKUMENT.D_BEZUG_EINGERCHNR "
        "where D_BEZUG_EINGERCHNR > 0 ORDER BY EINGANGSRECH.ID",
        "SELECT VERANSTNAME FROM ~RECHKO WHERE RECHNR=1",
        "SELECT BEMERKUNG FROM ~BESTKO WHERE BESTNR=1",
        "select BESTELLNR from ~EINGANGSRECH where ID=1",
        "select AUFTRAGSART,AUFTRAGSART_BEZEICHNUNG from ~AUFTRAGSARTEN order by AUFTRAGSART",
        "SELECT KOSTNR FROM ~KOST WHERE KOSTNR > 0 ORDER BY KOSTNR",
        "SELECT AUFTRNR,STATUSNR,STATUSTEXT,SONDERSTATUS,ADRNR,ADRKURZNAME,FILIALE,ADRESSE,ABTEILUNG,"
        "STR,LANDKENNZ,PLZ,ORT,ABHOLERNAME,BESTNR,VERANSTNAME,VERANSTORT,VERANSTRAUM,VERANSTVONDAT,"
        "VERANSTVONZEIT,VERANSTBISDAT,VERANSTBISZEIT,BEARBEITER,ANSPRPARTNER,BEMERKUNG,DATUMVON,"
        "ZEITVON,DATUMBIS,ZEITBIS,PRODMI,KOTRNR,KOSTNR,AENDKENNZ, BEZAHLT, BERECHNET,VERTRNR,"
        "PRO_LEITER_PERSNR,PRO_LEITER_KURZZEICHEN,TECH_LEITER_PERSNR,TECH_LEITER_KURZZEICHEN FROM "
        "~MAUFKO where AUFTRNR > 0 AND BEREICH=2 and AUFTRAGSART=1 and KOSTNR=100 ORDER BY ADRNR, "
        "AUFTRNR",
        "SELECT AUFTRNR, POSNR, UNTPOSNR, STATUSNR, STATUSTEXT, ARTNR, TYP, BEZEICHNUNG, ARTIKELART, "
        "KENNZMIETEVERKAUF, AUFTRMENGE, EINHEIT, DATVON, ZEITVON, DATBIS, ZEITBIS, FAKTOR, ALTERNATIV, "
        "STLISTKENNZ, EINZPREIS, GESPREIS, RABATTPRO, RABATTBETR, GESBETRAG, FREMDMENGE, RESERVEMENGE, "
        "AKTAUSGMENGE, AUSGFREMDMENGE, BISHRUECKMENGE, BISHRUECKFREMDMENGE, ID_STRING, "
        "ZentralLagerMenge, RepNr, TransferMenge, AusgTransferMenge, BishRueckTransferMenge from "
        "~MAUFPO MAUFPO where AUFTRNR=1 order by POSNR,UNTPOSNR",
        "SELECT RECHKO.RECHNR, RECHKO.ZUAUFTRNR,RECHKO.STATUSNR,RECHKO.STATUSTEXT,RECHKO.ADRNR,"
        "RECHKO.ADRKURZNAME,RECHKO.FILIALE,RECHKO.BERECHNET, RECHKO.BEZAHLT,RECHKO.DruckDat, "
        "RECHKO.RechDat,RECHKO.ADRESSE,RECHKO.ABTEILUNG,RECHKO.STR,RECHKO.LANDKENNZ,RECHKO.PLZ,"
        "RECHKO.ORT,RECHKO.ABHOLERNAME,RECHKO.BESTNR,RECHKO.VERANSTNAME,RECHKO.VERANSTORT,"
        "RECHKO.VERANSTRAUM,RECHKO.VERANSTVONDAT,RECHKO.VERANSTVONZEIT,RECHKO.VERANSTBISDAT,"
        "RECHKO.VERANSTBISZEIT,RECHKO.BEARBEITER,RECHKO.ANSPRPARTNER,RECHKO.BEMERKUNG,RECHKO.DATUMVON,"
        "RECHKO.ZEITVON,RECHKO.DATUMBIS,RECHKO.ZEITBIS,RECHKO.PRODMI,RECHKO.KOTRNR,RECHKO.KOSTNR,"
        "RECHKO.AENDKENNZ,RECHFU.NETTOBETRAG1,RECHFU.GESBETRAG,RECHFU.ZAHLBED,RECHFU.SKONTOPROZ,"
        "RECHFU.SKONTOBETR,RECHFU.ZAHLDAT,RECHFU.SKONTODAT,RECHFU.BISHERBEZAHLT, (RECHFU.GESBETRAG - "
        "RECHFU.BISHERBEZAHLT) as RESTBETRAG FROM ~RECHKO RECHKO left outer join ~RECHFU RECHFU on "
        "RECHKO.RECHNR=RECHFU.RECHNR where RECHKO.RECHNR > 0 and STATUSNR < 99 ORDER BY RECHKO.RechNr",
        // (A bare "ORDER BY RechNr" is ambiguous to SQLite beside RECHFU.RECHNR; MariaDB takes
        // the select-list column.)
        "select RECHNR,POSNR,UNTPOSNR,STATUSNR,STATUSTEXT,ZUAUFTRNR,ARTNR,TYP,BEZEICHNUNG,STLISTE,"
        "ARTIKELART,KENNZMIETEVERKAUF,AUFTRMENGE,EINHEIT,DATVON,ZEITVON,DATBIS,ZEITBIS,BEREINHEIT,"
        "BERECHNEN,STDIST,FAKTOR,ALTERNATIV,STLISTKENNZ,EINZPREIS,GESPREIS,ZWISUMME,RABATTPRO,"
        "RABATTBETR,GESBETRAG,FREMDMENGE,RESERVEMENGE,MIETPREIS_A_B,PREISART,BER_EINHEIT,MWSTKENNZ,"
        "KAP_PAUSCHAL,AUS_AUFTRPOS_ID_STRING,FaktorManuell from ~RECHPO RECHPO where RECHNR=1 order by "
        "POSNR,UNTPOSNR",
        "SELECT * from ~BESTKO BESTKO where BESTNR > 0 and (BESTKO.LIEFAUFTRNR like ('%1%') or "
        "BESTKO.ZUVERANSTNAME like ('%1%') or BESTKO.VOrtKurzname like ('%1%')) and KENNZMIETEKAUF=2 "
        "ORDER BY ADRKURZNAME ,BESTNR DESC",
        "select * FROM ~BESTPO WHERE BESTNR=1 AND StatusNr in (1,2) ORDER BY BESTNR,POSNR,UNTPOSNR",
        "SELECT * from ~REPAUF REPAUF WHERE REPNR > 0 AND (STATUSNR IN (3,4,6) AND (RECHNR=0 OR RECHNR "
        "is null) ) AND BERECHNUNGSART=1 and (REPAUF.SERIENNR like ('%1%') or REPAUF.FEHLERKURZ like "
        "('%1%')) and ( FERTIGISTDAT >='2026-01-01' or FERTIGISTDAT is null ) ORDER BY REPNR",
        "select * FROM ~REPTEILE WHERE REPNR=1 ORDER BY POSNR",
        "Select * FROM ~EINGANGSRECH WHERE ID > 0 AND EINGRECHSTATUS_ID < 100 ORDER BY RECHNR DESC "
        ",RECHDAT DESC",
        "select MARTBILD.ARTNR, MARTBILD.LFDNR, MARTBILD.DATEINAME, MARTBILD.PFADNAME, MARTBILD.TEXT, "
        "MARTBILD.BILDKENNZ, MART.TYP, MART.BEZEICHNUNG from ~MARTBILD MARTBILD left outer join ~MART "
        "MART on MART.ARTNR=MARTBILD.ARTNR WHERE MARTBILD.DATEINAME='a.pdf' ORDER BY "
        "MARTBILD.ARTNR,MARTBILD.DATEINAME",
        "SELECT ID, BEZEICHNUNG FROM ~EINGRECHZAHLART"};
    // The reference stays valid for the whole run because it points at the function's static list.
    return list;
}

// Holds no state; each test builds its own ScratchDatabase for the DbKind it is given.
class DemoSchemaTest : public ::testing::TestWithParam<DbKind> {};

// Runs every listed statement in order against an empty schema and checks only that exec succeeds,
// not row counts or results. Inserts and updates run too, so the MARTBILD insert happens before
// the update of that row.
TEST_P(DemoSchemaTest, ProgramStatementsRunOnTheFreshSchema)
{
    // The destructor removes the database again at the end of the test's scope.
    ScratchDatabase scratch(GetParam());
    // Must come before db(): when a MariaDB server is missing, the connection name has been
    // cleared and db() gives no usable connection.
    DEMO_SKIP_IF_UNAVAILABLE(scratch);
    QSqlDatabase db = scratch.db();
    QString error;
    // ASSERT stops the test here, so no statement runs against a partial schema; error carries
    // CreateSchema's own message.
    ASSERT_TRUE(CreateSchema(db, GetParam(), &error)) << error.toStdString();

    // One query object is reused; each exec drops the previous result.
    QSqlQuery query(db);
    for (const QString& statement : ProgramStatements()) {
        const QString sql = Resolve(GetParam(), statement);
        // EXPECT rather than ASSERT, so one bad statement does not hide failures in the ones after
        // it; the message shows the driver's error followed by the resolved SQL.
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << "\n"
                                     << sql.toStdString();
    }
}

// Checks that the database, not the caller, fills in DOKUMENT.ID and that the values rise.
TEST_P(DemoSchemaTest, DatabaseAssignsDocumentIds)
{
    ScratchDatabase scratch(GetParam());
    DEMO_SKIP_IF_UNAVAILABLE(scratch);
    QSqlDatabase db = scratch.db();
    QString error;
    ASSERT_TRUE(CreateSchema(db, GetParam(), &error)) << error.toStdString();

    QSqlQuery query(db);
    // Only D_DATEINAME is given, so every other DOKUMENT column has to accept the insert without a
    // value, and ID has to be generated.
    const QString insert = Resolve(GetParam(), "INSERT INTO ~DOKUMENT (D_DATEINAME) VALUES ('x')");
    ASSERT_TRUE(query.exec(insert));
    // The identical second insert has to succeed too, so D_DATEINAME may hold duplicates.
    ASSERT_TRUE(query.exec(insert));
    // Sorting by ID makes the first row the smaller id.
    ASSERT_TRUE(query.exec(Resolve(GetParam(), "SELECT ID FROM ~DOKUMENT ORDER BY ID")));
    ASSERT_TRUE(query.next());
    const int first = query.value(0).toInt();
    ASSERT_TRUE(query.next());
    // Ids 1 and 2 pass, and so would 1 and 5, since gaps are allowed; an id of 0, or two equal
    // ids, fails.
    EXPECT_GT(first, 0);
    EXPECT_GT(query.value(0).toInt(), first);
}

// CreateSchema on tables that already exist must fail, and its error must name the failing CREATE
// TABLE statement.
TEST_P(DemoSchemaTest, SecondCreateFailsAndNamesTheStatement)
{
    ScratchDatabase scratch(GetParam());
    DEMO_SKIP_IF_UNAVAILABLE(scratch);
    QSqlDatabase db = scratch.db();
    QString error;
    ASSERT_TRUE(CreateSchema(db, GetParam(), &error));
    EXPECT_FALSE(CreateSchema(db, GetParam(), &error));
    EXPECT_TRUE(error.contains("CREATE TABLE")) << error.toStdString();
    // Dropping makes room for a fresh schema.
    ASSERT_TRUE(DropSchema(db, GetParam(), &error)) << error.toStdString();
    // Succeeds only if DropSchema left nothing behind that makes a create statement fail.
    EXPECT_TRUE(CreateSchema(db, GetParam(), &error)) << error.toStdString();
}

// Inspects only the generated statement text, so it runs without any database or server.
TEST(DemoSchemaNames, TablesAreLowerCaseOnMariaDbOnly)
{
    EXPECT_TRUE(SchemaStatements(DbKind::MariaDB).join('\n').contains("CREATE TABLE dokument ("));
    // Only the first MariaDB statement is checked for the engine and character-set suffix.
    EXPECT_TRUE(SchemaStatements(DbKind::MariaDB).first().endsWith("ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"));
    EXPECT_TRUE(SchemaStatements(DbKind::SQLite).join('\n').contains("CREATE TABLE DOKUMENT ("));
}

// Runs each parameterized test once per kind; KindName gives the suffix, as in
// "Kinds/DemoSchemaTest.DatabaseAssignsDocumentIds/SQLite".
INSTANTIATE_TEST_SUITE_P(Kinds, DemoSchemaTest, ::testing::Values(DbKind::SQLite, DbKind::MariaDB),
                         [](const auto& info) { return std::string(KindName(info.param)); });

}  // namespace
}  // namespace demo::test
