/*
 * Builds the SQL statements that fill the voucher page test database: contacts, orders, invoices,
 * a purchase order and incoming invoices first, then one ~DOKUMENT row per link. Each Link record
 * expands into one insert, dated kToday minus its age in days.
 */
#include "VoucherFixture.h"

#include "db/SqlLiterals.h"

namespace vouchers::fixture {

namespace {
struct Link {
    int id, adr;
    // These are put into the statement unquoted, so "NULL" becomes SQL NULL while "0" stays a
    // number meaning no reference.
    QString auftr, rech, best, eing, rep;  // "NULL" or a number
    QString datei, betreff;
    // ERFDATUM is kToday minus this; kOrder100Old's 180 lies outside the 30-day default filter,
    // kOrder100New's 14 inside it.
    int daysAgo;
};
}  // namespace

QStringList VoucherFixtureStatements(const QString& docFolder)
{
    QStringList s = {
        "INSERT INTO ~ADR (ADRNR,KURZNAME) VALUES (1,'MEIER')",
        "INSERT INTO ~ADR (ADRNR,KURZNAME) VALUES (2,'SCHULZ')",
        "INSERT INTO ~MAUFKO (AUFTRNR,ADRNR,VERANSTNAME) VALUES (100,1,'Sommerfest')",
        "INSERT INTO ~MAUFKO (AUFTRNR,ADRNR,VERANSTNAME) VALUES (200,2,'Messe')",
        "INSERT INTO ~RECHKO (RECHNR,ZUAUFTRNR,ADRNR,VERANSTNAME) VALUES (500,100,1,'Sommerfest Rechnung')",
        "INSERT INTO ~RECHKO (RECHNR,ZUAUFTRNR,ADRNR,VERANSTNAME) VALUES (600,NULL,2,'Einzelrechnung')",
        "INSERT INTO ~BESTKO (BESTNR,ADRNR,BEMERKUNG) VALUES (30,2,'Traversen')",
        "INSERT INTO ~EINGANGSRECH (ID,ADRNR,BESTELLNR) VALUES (7,2,30)",
        "INSERT INTO ~EINGANGSRECH (ID,ADRNR,BESTELLNR) VALUES (8,2,NULL)",
    };
    // The first field of each row is the ID from FixtureLink, so tests can address rows by those
    // names.
    const QList<Link> links = {
        {kOrder100New, 1, "100", "0", "0", "0", "0", "Angebot.pdf", "Angebot Sommerfest", 14},
        {kOrder100Old, 1, "100", "0", "0", "0", "0", "Anfrage.txt", "Anfrage", 180},
        {kContact1Only, 1, "0", "0", "0", "0", "0", "Notiz.txt", "Notiz", 13},
        {kInvoice500, 1, "0", "500", "0", "0", "0", "Rechnung500.pdf", "Rechnung", 12},
        {kOrder200, 2, "200", "0", "0", "0", "0", "Messeplan.txt", "Hallenplan O'Neil", 11},
        {kPurchase30, 2, "0", "0", "30", "0", "0", "Bestellung30.txt", "Bestellung", 10},
        {kIncoming7, 2, "0", "0", "0", "7", "0", "Eingang7.txt", "Eingangsrechnung", 9},
        {kContact1Nulls, 1, "NULL", "NULL", "NULL", "NULL", "NULL", "Brief.txt", "Brief", 8},
        {kInvoice600, 2, "0", "600", "0", "0", "0", "Rechnung600.txt", "Rechnung", 7},
        {kWorkshop40, 2, "0", "0", "0", "0", "40", "Reparatur.txt", "Reparatur", 6},
        {kOrder100Invoice500, 1, "100", "500", "0", "0", "0", "Lieferschein.txt", "Lieferschein", 5},
        {kWebLink, 2, "0", "0", "0", "0", "0", "https://www.example.com/", "Webseite", 4},
    };
    for (const Link& l : links) {
        // A link with "://" counts as a web address and gets an empty D_PFAD instead of docFolder.
        const bool web = l.datei.contains(QLatin1String("://"));
        // Numeric fields go in as they stand, text and date through db::SqlStr and db::SqlDate.
        // The last four values are filled in one multi-argument arg() call, which substitutes in a
        // single pass, so a "%" in a file name or subject is not replaced again.
        s << QStringLiteral("INSERT INTO ~DOKUMENT (ID,D_DOKUMENTENART,D_BEZUG_FORMULAR,D_BEZUG_ADRNR,D_BEZUG_AUFTRNR,"
                            "D_BEZUG_RECHNNR,D_BEZUG_BESTELLNR,D_BEZUG_EINGERCHNR,D_BEZUG_REPAUFTRNR,D_PFAD,"
                            "D_DATEINAME,D_BETREFF,ERFDATUM,ERFUSER) VALUES (%1,1,3,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,'TEST')")
                 .arg(l.id)
                 .arg(l.adr)
                 .arg(l.auftr, l.rech, l.best, l.eing, l.rep)
                 .arg(db::SqlStr(web ? QString() : docFolder), db::SqlStr(l.datei), db::SqlStr(l.betreff),
                      db::SqlDate(kToday.addDays(-l.daysAgo)));
    }
    return s;
}

}  // namespace vouchers::fixture
