/*
 * Builds the SQL text of the purchase-order, purchase-position, workshop, workshop-parts and
 * incoming-invoice queries. Each function appends condition lines to a base SELECT in a fixed
 * order and ends with ORDER BY. The filter structs from the header carry the page settings in, and
 * RepAufSuchmuster decides whether the workshop query gets a LIKE block at all.
 */
#include "PurchaseWorkshopSearchSql.h"

#include "SearchSqlCommon.h"
#include "db/Dialect.h"
#include "db/SqlLiterals.h"

namespace search {

QStringList BestKoSql(const BestSuchFilter& f)
{
    // MySQL writes the table name in lower case and, on a server with case-sensitive
    // names, no longer knows the upper-case qualifier of the LIKE lines: the alias keeps it.
    QStringList sql{db::SqlDialect() == db::DialectMysql ? QStringLiteral("SELECT * from ~BESTKO BESTKO where BESTNR > 0")
                                                         : QStringLiteral("SELECT * from ~BESTKO where BESTNR > 0")};
    // Unlike the order and invoice searches there is no minimum-length check here: the LIKE block
    // is added for every search text.
    sql << LikeBlock({QStringLiteral("   BESTKO.BESTNR  like ('%"), QStringLiteral("or BESTKO.LIEFAUFTRNR like ('%"),
                      QStringLiteral("or BESTKO.ZUAUFTRNR like ('%"), QStringLiteral("or BESTKO.ADRKURZNAME like ('%"),
                      QStringLiteral("or BESTKO.ORT       like ('%"), QStringLiteral("or BESTKO.PLZ       like ('%"),
                      QStringLiteral("or BESTKO.ADRESSE like ('%"), QStringLiteral("or BESTKO.ZUVERANSTNAME like ('%"),
                      QStringLiteral("or BESTKO.VOrtKurzname like ('%")},
                     db::LikePattern(f.suchText, false));
    // BestAlle and any unknown value fall to STATUSNR < 100.
    switch (f.filter) {
    case BestAbgeschlossen: sql << QStringLiteral(" and ( STATUSNR = 6 OR STATUSNR = 5 ) "); break;
    case BestAnfragen: sql << QStringLiteral(" and STATUSNR = 7"); break;
    case BestAuftraege: sql << QStringLiteral(" and STATUSNR = 2"); break;
    case BestStorno: sql << QStringLiteral(" and STATUSNR = 8"); break;
    case BestRahmen: sql << QStringLiteral(" and STATUSNR = 3"); break;
    default: sql << QStringLiteral(" and ( STATUSNR < 100 ) "); break;
    }
    // BestArtKeine and BestArtAlle add no condition, so every purchase kind is listed.
    if (f.bestellArt == BestArtAnmietung) sql << QStringLiteral(" and KENNZMIETEKAUF=2");
    if (f.bestellArt == BestArtEinkauf) sql << QStringLiteral(" and KENNZMIETEKAUF=1");
    if (f.bestellArt == BestArtPersonal) sql << QStringLiteral(" and KENNZMIETEKAUF=3");
    const QString order = SortFieldOrDefault(f.orderBy, QStringLiteral("BestNr"));
    sql << QStringLiteral("ORDER BY ") + order;
    // Within equal sort values the newest purchase order comes first.
    if (!order.toUpper().contains(QLatin1String("BESTNR"))) sql << QStringLiteral(",BESTNR DESC");
    return sql;
}

QStringList BestPoSql(int bestNr, int posFilter)
{
    // BestPoAlle adds no condition and leaves every position of the purchase order.
    QStringList sql{QStringLiteral("select * FROM ~BESTPO"), QStringLiteral("WHERE BESTNR=") + db::SqlInt(bestNr)};
    if (posFilter == BestPoAbgeschlossen) sql << QStringLiteral("AND StatusNr = 6");
    if (posFilter == BestPoOffene) sql << QStringLiteral("AND StatusNr in (1,2)");
    sql << QStringLiteral("ORDER BY BESTNR,POSNR,UNTPOSNR");
    return sql;
}

QString RepAufSuchmuster(const QString& suchText)
{
    // Example: " 12*3 " becomes "123"; "* *" becomes empty, and RepAufSql then adds no LIKE block.
    QString s = suchText;
    s.remove(QLatin1Char('*'));
    s.remove(QLatin1Char(' '));
    return s;
}

QStringList RepAufSql(const RepAufSuchFilter& f)
{
    QStringList sql{QStringLiteral("SELECT * from ~REPAUF REPAUF WHERE REPNR > 0")};
    if (f.statusNurAnzeigen) {
        // Each ticked box adds its number followed by a comma. Example: aktiv and fertig ticked
        // give "STATUSNR IN (1,3,99)".
        sql << QStringLiteral("AND ( STATUSNR IN (");
        if (f.vorAuftrag) sql << QStringLiteral("2,");
        if (f.aktiv) sql << QStringLiteral("1,");
        if (f.fertig) sql << QStringLiteral("3,");
        if (f.kundeBenachr) sql << QStringLiteral("4,");
        if (f.abgeschlossen) sql << QStringLiteral("6,");
        // 99 is no status: it closes the list, which stays empty when no box is ticked.
        sql << QStringLiteral("99) )");
    }
    // Each ticked box adds its own AND condition, so ticking several narrows the result to rows
    // meeting all of them; with none ticked nothing is added.
    if (f.rechnungNurAnzeigen) {
        if (f.unberechnet) sql << QStringLiteral("AND (STATUSNR IN (3,4,6) AND (RECHNR=0 OR RECHNR is null) )");
        if (f.unbezahlt) sql << QStringLiteral("AND (RECHNR > 0 AND (BEZAHLT=0 or BEZAHLT is null) )");
        if (f.zuBerechnen) sql << QStringLiteral("AND BERECHNUNGSART=1 AND (RECHNR=0 OR RECHNR is null) ");
    }
    const QString muster = RepAufSuchmuster(f.suchText);
    if (!muster.isEmpty()) {
        sql << LikeBlock({QStringLiteral("   REPAUF.REPNR        like ('%"), QStringLiteral("or REPAUF.KUNDKURZNAME like ('%"),
                          QStringLiteral("or REPAUF.REPKURZNAME  like ('%"), QStringLiteral("or REPAUF.ARTNR        like ('%"),
                          QStringLiteral("or REPAUF.SERIENNR     like ('%"), QStringLiteral("or REPAUF.INVENTARNR   like ('%"),
                          QStringLiteral("or REPAUF.BEZEICHNUNG  like ('%"), QStringLiteral("or REPAUF.FEHLERKURZ   like ('%")},
                         db::LikePattern(muster, false));
    }
    if (f.fertigAbNurAnzeigen) {
        // With zuBerechnen also set, rows that have no finish date yet stay in the result.
        if (f.zuBerechnen)
            sql << QStringLiteral(" and ( FERTIGISTDAT >=") + db::SqlDate(f.fertigAb) + QStringLiteral(" or FERTIGISTDAT is null )");
        else
            sql << QStringLiteral(" and FERTIGISTDAT >=") + db::SqlDate(f.fertigAb);
    }
    // The sort field is upper-cased after the default has been applied.
    sql << QStringLiteral("ORDER BY ") + SortFieldOrDefault(f.orderBy, QStringLiteral("REPNR")).toUpper();
    return sql;
}

QStringList RepTeileSql(int repNr)
{
    return {QStringLiteral("select * FROM ~REPTEILE"), QStringLiteral("WHERE REPNR=") + db::SqlInt(repNr),
            QStringLiteral("ORDER BY POSNR")};
}

QStringList EingRechSql(const EingRechSuchFilter& f)
{
    QStringList sql{QStringLiteral("Select * FROM ~EINGANGSRECH WHERE ID > 0 ")};
    // With the switch on, rows with an EINGRECHSTATUS_ID of 100 or more are left out; with it off,
    // every row with an ID above 0 is read.
    if (f.splitUnterdruecken) sql << QStringLiteral(" AND ") + QStringLiteral(" EINGRECHSTATUS_ID < 100");
    sql << QStringLiteral("ORDER BY ") << SortFieldOrDefault(f.sortierung, QStringLiteral("RECHNR"));
    // The direction applies to both keys. Example with the defaults: ORDER BY RECHNR DESC, then
    // RECHDAT DESC as the second key.
    if (f.absteigend) sql << QStringLiteral(" DESC");
    sql << QStringLiteral(",RECHDAT");
    if (f.absteigend) sql << QStringLiteral(" DESC");
    return sql;
}

}  // namespace search
