/*
 * Builds the contact page's statements the same way as the article page's, reusing its column-list
 * check for the sort text.
 */
#include "KontaktSeiteSql.h"

#include "ArtikelSeiteSql.h"
#include "db/SqlLiterals.h"

namespace documents {

using db::SqlInt;
using db::SqlStr;

namespace {
// Refers to the outer alias ADR, which the contact query must keep.
const QString kAnzahlDokumente =
    QStringLiteral("(select COUNT(*) from ~DOKUMENT DOKUMENT where ADR.ADRNR = DOKUMENT.D_BEZUG_ADRNR)");
}

QString KontaktSortierung(const QString& orderBy)
{
    // "ORT DESC" is kept; "" or "ORT)" gives KURZNAME.
    return orderBy.isEmpty() || !IstSpaltenliste(orderBy) ? QStringLiteral("KURZNAME") : orderBy;
}

QStringList KontakteSuchenSql(const KontaktSuche& suche)
{
    // The table carries the alias ADR: the counting sub-query names it, and servers that
    // compare table names with case would not find "ADR" for the table "adr".
    QStringList lines{
        QStringLiteral("select ADRNR,KURZNAME,ORT,TELGESCH,TELPRIV,TELMOBIL,TELEFAX,"),
        QStringLiteral("MAIL,ANSCHRIFT,BEMERKUNG,HOMEPAGE,LANDKENNZ,PLZ,STR,STICHWORT,KUNDENNR,LIEFERNR,"),
        kAnzahlDokumente + QStringLiteral(" as ANZAHL"),
        QStringLiteral("from ~ADR ADR where ADRNR > 0"),
    };
    const QString term = db::LikePattern(suche.suchtext, false);
    if (!term.isEmpty()) {
        // Each column is upper-cased before the LIKE; the pattern goes in as LikePattern returns
        // it.
        const QString like = QStringLiteral(") LIKE('%") + term + QStringLiteral("%')");
        lines << QStringLiteral(" AND (") << QStringLiteral("   UPPER(KURZNAME") + like
              << QStringLiteral("or UPPER(ORT") + like << QStringLiteral("or UPPER(ANSCHRIFT") + like
              << QStringLiteral("or UPPER(PLZ") + like << QStringLiteral("or UPPER(STR") + like << QStringLiteral(" )");
    }
    // -1 and numbers above 3 add no condition. Active also counts rows whose INAKTIV is NULL.
    switch (suche.status) {
    case KontaktAktiv: lines << QStringLiteral(" AND (INAKTIV = 0 or INAKTIV is null)"); break;
    case KontaktInaktiv: lines << QStringLiteral(" AND (INAKTIV = 1)"); break;
    case KontaktMarketing: lines << QStringLiteral(" AND (INAKTIV = 2)"); break;
    case KontaktStorno: lines << QStringLiteral(" AND (INAKTIV = 3)"); break;
    default: break;
    }
    // "Alle" and -1 filter nothing.
    if (suche.art == KontaktNurKunden) lines << QStringLiteral(" AND KUNDENNR > 0");
    if (suche.art == KontaktNurLieferanten) lines << QStringLiteral(" AND LIEFERNR > 0");
    if (suche.nurMitDoks) lines << QStringLiteral(" and ") + kAnzahlDokumente + QStringLiteral(" > 0");
    lines << QStringLiteral("ORDER BY ") + KontaktSortierung(suche.orderBy);
    return lines;
}

QStringList KontaktDokumenteSql(int adrNr)
{
    return {QStringLiteral("select"),
            QStringLiteral("ID,D_DOKUMENTENART,D_BEZUG_AUFTRNR,D_BEZUG_BESTELLNR,D_BEZUG_RECHNNR,D_PFAD,D_DATEINAME,"
                           "D_BETREFF,D_BEMERKUNG,ERFDATUM,ERFUSER FROM ~DOKUMENT"),
            QStringLiteral("WHERE D_BEZUG_ADRNR = ") + SqlInt(adrNr), QStringLiteral("ORDER BY ERFDATUM DESC, ID DESC")};
}

QStringList KontaktDokumentLoeschenSql(int id)
{
    return {QStringLiteral("DELETE FROM ~DOKUMENT"), QStringLiteral("WHERE ID=") + SqlInt(id)};
}

QStringList KontaktDokumentDateinameSql(const QString& neuerName, int id)
{
    return {QStringLiteral("UPDATE ~DOKUMENT SET D_DATEINAME=") + SqlStr(neuerName), QStringLiteral("WHERE ID=") + SqlInt(id)};
}

}  // namespace documents
