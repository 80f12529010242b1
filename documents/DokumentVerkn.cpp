/*
 * Builds and runs the insert statement for a ~DOKUMENT link row, and deletes such rows by ID.
 * appendColumnLines writes the column list for the link kind and DokumentVerknInsertSql writes the
 * matching value lines, so both switches must name the same columns in the same order.
 * DokumentVerknEinfuegen executes those lines, and DokumentVerknLoeschen asks first when told to.
 */
#include "DokumentVerkn.h"

#include "VerknLoeschenFrage.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "platform/Clock.h"

namespace documents {

using db::SqlInt;
using db::SqlStr;

namespace {
// The column lists differ per kind: KontaktDatei has only the order reference, WebAdresse lacks
// the incoming-invoice and repair references, and only AblageDatei has D_BEZUG_REPAUFTRNR.
void appendColumnLines(DokumentVerknArt art, QStringList& lines) {
    switch (art) {
        case DokumentVerknArt::KontaktDatei:
            lines << QStringLiteral(
                "(D_BEZUG_ADRNR,D_EMPF_KURZNAME,D_BEZUG_FORMULAR,D_DOKUMENTENART,D_BEZUG_AUFTRNR,D_"
                "PFAD,D_DATEINAME,"
                "D_BETREFF,D_BEMERKUNG,ERFDATUM,ERFUSER)");
            break;
        case DokumentVerknArt::BelegDatei:
            lines << QStringLiteral(
                         "(D_BEZUG_ADRNR,D_EMPF_KURZNAME,D_BEZUG_FORMULAR,D_DOKUMENTENART,")
                  << QStringLiteral("D_BEZUG_AUFTRNR,")
                  << QStringLiteral("D_BEZUG_BESTELLNR, D_BEZUG_RECHNNR,D_BEZUG_EINGERCHNR, ")
                  << QStringLiteral("D_PFAD,D_DATEINAME,D_BETREFF,D_BEMERKUNG,ERFDATUM,ERFUSER)");
            break;
        case DokumentVerknArt::WebAdresse:
            lines << QStringLiteral(
                         "(D_BEZUG_ADRNR,D_EMPF_KURZNAME,D_BEZUG_FORMULAR,D_DOKUMENTENART,D_BEZUG_"
                         "AUFTRNR,")
                  << QStringLiteral("D_BEZUG_BESTELLNR, D_BEZUG_RECHNNR,")
                  << QStringLiteral("D_PFAD,D_DATEINAME,D_BETREFF,D_BEMERKUNG,ERFDATUM,ERFUSER)");
            break;
        case DokumentVerknArt::AblageDatei:
            lines << QStringLiteral(
                         "(D_BEZUG_ADRNR,D_EMPF_KURZNAME,D_BEZUG_FORMULAR,D_DOKUMENTENART,")
                  << QStringLiteral("D_BEZUG_AUFTRNR,")
                  << QStringLiteral("D_BEZUG_BESTELLNR, D_BEZUG_RECHNNR,")
                  << QStringLiteral("D_BEZUG_EINGERCHNR,") << QStringLiteral("D_BEZUG_REPAUFTRNR,")
                  << QStringLiteral("D_PFAD,D_DATEINAME,D_BETREFF,D_BEMERKUNG,ERFDATUM,ERFUSER)");
            break;
    }
}
}  // namespace

QStringList DokumentVerknInsertSql(DokumentVerknArt art, const DokumentVerkn& row) {
    QStringList lines{QStringLiteral("INSERT INTO ~DOKUMENT")};
    appendColumnLines(art, lines);
    lines << QStringLiteral("VALUES (");

    // Values start with the contact number and short name, matching the first two columns.
    // D_BEZUG_FORMULAR and D_DOKUMENTENART are always written as 3 and 1, whatever the row holds.
    QStringList values{SqlInt(row.D_BEZUG_ADRNR), SqlStr(row.D_EMPF_KURZNAME)};
    // The two constants share one line; the loop below adds its comma.
    values << QStringLiteral("3,1");
    switch (art) {
        case DokumentVerknArt::KontaktDatei:
            // The contact kind writes 0 into D_BEZUG_AUFTRNR whatever the row's order number is.
            values << SqlInt(0);
            break;
        case DokumentVerknArt::BelegDatei:
            values << SqlInt(row.D_BEZUG_AUFTRNR) << SqlInt(row.D_BEZUG_BESTELLNR)
                   << SqlInt(row.D_BEZUG_RECHNNR) << SqlInt(row.D_BEZUG_EINGERCHNR);
            break;
        case DokumentVerknArt::WebAdresse:
            values << SqlInt(row.D_BEZUG_AUFTRNR) << SqlInt(row.D_BEZUG_BESTELLNR)
                   << SqlInt(row.D_BEZUG_RECHNNR);
            break;
        case DokumentVerknArt::AblageDatei:
            values << SqlInt(row.D_BEZUG_AUFTRNR) << SqlInt(row.D_BEZUG_BESTELLNR)
                   << SqlInt(row.D_BEZUG_RECHNNR) << SqlInt(row.D_BEZUG_EINGERCHNR)
                   << SqlInt(row.D_BEZUG_REPAUFTRNR);
            break;
    }
    // A web address stores an empty D_PFAD, and only AblageDatei writes the row's D_BETREFF; the
    // other kinds write an empty subject. D_BEMERKUNG is always written empty.
    const bool fileKind = art != DokumentVerknArt::WebAdresse;
    values << SqlStr(fileKind ? row.D_PFAD : QString()) << SqlStr(row.D_DATEINAME)
           << SqlStr(art == DokumentVerknArt::AblageDatei ? row.D_BETREFF : QString())
           << SqlStr(QString()) << db::SqlDate(platform::Clock::today()) << SqlStr(row.ERFUSER);

    // Each value line ends in a comma, and the last one ends in ")". For example, KontaktDatei
    // gives 10 value lines for its 11 columns, with "3,1," holding two of them.
    for (int i = 0; i < values.size(); ++i)
        lines << values[i] + (i + 1 < values.size() ? QLatin1Char(',') : QLatin1Char(')'));
    return lines;
}

void DokumentVerknEinfuegen(db::Query& query, DokumentVerknArt art, const DokumentVerkn& row) {
    db::QueryExecSql(query, DokumentVerknInsertSql(art, row));
}

bool DokumentVerknLoeschen(db::Query& query, int iID, bool bFragen) {
    // With `bFragen` false the row is deleted without a prompt; when the user declines, no
    // statement is executed.
    if (bFragen && !VerknLoeschenBestaetigt()) return false;
    db::QueryExecSql(query, {QStringLiteral("DELETE FROM ~DOKUMENT where ID=") + SqlInt(iID)});
    return true;
}

}  // namespace documents
