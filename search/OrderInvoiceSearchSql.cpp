/*
 * Builds the SQL text of the order, order-position, invoice and invoice-position searches, plus
 * the lookup queries for order types, cost centres and the invoice of an order. Each builder
 * returns its statement as a list of pieces in order: the select list with a base condition, then
 * the search-text LIKE block, the conditions chosen by the page's enum entries, and an ORDER BY.
 * The filter structs from the header carry the page state in, and the entry helpers turn list
 * texts into the numbers those conditions need.
 */
#include "OrderInvoiceSearchSql.h"

#include "SearchSqlCommon.h"
#include "db/Dialect.h"
#include "db/SqlLiterals.h"

namespace search {

namespace {
// Shared by the paid, unpaid and unprinted invoice filters; like the other status conditions here
// it names each status both as n and as n + 100.
const QString kRechnungen = QStringLiteral("(STATUSNR=2 OR STATUSNR=1 OR STATUSNR=102 OR STATUSNR=101)");
}

// Returns the condition without a leading "and"; AuftrAlle and any unknown value give an empty
// string, which AuftrSql takes as no status condition.
QString AuftrStatusBedingung(int status)
{
    switch (status) {
    case AuftrAbgeschlossen: return QStringLiteral("(STATUSNR = 6 OR STATUSNR = 5 OR STATUSNR = 106 OR STATUSNR = 105)");
    case AuftrAusgegeben: return QStringLiteral("(STATUSNR = 1 OR STATUSNR = 101)");
    case AuftrAuftraege: return QStringLiteral("(STATUSNR = 2 OR STATUSNR = 102)");
    case AuftrAngebote: return QStringLiteral("(STATUSNR = 3 OR STATUSNR = 103)");
    case AuftrInterne: return QStringLiteral("(STATUSNR = 4 OR STATUSNR = 104)");
    case AuftrStorniert: return QStringLiteral("(STATUSNR = 9 OR STATUSNR = 109)");
    // Main orders: every order that was or is carried out (new, issued, order, internal,
    // closed), without offers and cancelled orders.
    case AuftrHauptauftraege:
        return QStringLiteral("(STATUSNR = 0 OR STATUSNR = 1 OR STATUSNR = 2 OR STATUSNR = 4 OR STATUSNR = 5 "
                              "OR STATUSNR = 6 OR STATUSNR = 100 OR STATUSNR = 101 OR STATUSNR = 102 "
                              "OR STATUSNR = 104 OR STATUSNR = 105 OR STATUSNR = 106)");
    default: return {};
    }
}

int AuftragsartNummer(const QString& entry)
{
    // The number is in the last brackets: the name before it may hold brackets of its own.
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    // An entry with no "(" at all gives -1, which AuftrSql skips. Example: "Miete (Tag)    (3)"
    // finds the "(" before 3, reads "3" and yields 3.
    if (open < 0) return -1;
    const qsizetype close = entry.indexOf(QLatin1Char(')'), open + 1);
    // Without a closing bracket the rest of the entry after "(" is read, so "Miete (3" still
    // passes the text "3" on.
    const QString number = close < 0 ? entry.mid(open + 1) : entry.mid(open + 1, close - open - 1);
    return db::IntFromText(number);
}

int KostenstelleNummer(const QString& entry) { return db::IntFromText(entry); }

QString AuftragsartEintrag(int auftragsart, const QString& bezeichnung)
{
    // Writes the form AuftragsartNummer reads back: number 3 with "Miete" gives "Miete    (3)".
    return bezeichnung + QStringLiteral("    (") + QString::number(auftragsart) + QLatin1Char(')');
}

QStringList AuftrSql(const AuftrSuchFilter& f)
{
    QStringList sql{
        QStringLiteral("SELECT "),
        QStringLiteral("AUFTRNR,STATUSNR,STATUSTEXT,SONDERSTATUS,ADRNR,ADRKURZNAME,FILIALE,"),
        QStringLiteral("ADRESSE,ABTEILUNG,STR,LANDKENNZ,PLZ,ORT,ABHOLERNAME,BESTNR,"),
        QStringLiteral("VERANSTNAME,VERANSTORT,VERANSTRAUM,VERANSTVONDAT,VERANSTVONZEIT,"),
        QStringLiteral("VERANSTBISDAT,VERANSTBISZEIT,BEARBEITER,ANSPRPARTNER,BEMERKUNG,"),
        QStringLiteral("DATUMVON,ZEITVON,DATUMBIS,ZEITBIS,PRODMI,KOTRNR,KOSTNR,AENDKENNZ, BEZAHLT, BERECHNET,"),
        QStringLiteral("VERTRNR,PRO_LEITER_PERSNR,PRO_LEITER_KURZZEICHEN,TECH_LEITER_PERSNR,TECH_LEITER_KURZZEICHEN"),
        QStringLiteral("FROM ~MAUFKO "),
        QStringLiteral("where AUFTRNR > 0")};
    // A search text shorter than mindestlaenge keeps the statement valid but lets it match no row;
    // the remaining conditions are still appended. Example: with the default of 4, "Ber" returns
    // nothing.
    if (f.suchText.size() < f.mindestlaenge) {
        sql << QStringLiteral("and 0=1");
    } else {
        sql << LikeBlock({QStringLiteral("   AUFTRNR  like ('%"), QStringLiteral("or ADRKURZNAME like ('%"),
                          QStringLiteral("or ORT       like ('%"), QStringLiteral("or PLZ       like ('%"),
                          QStringLiteral("or ADRESSE like ('%"), QStringLiteral("or VERANSTNAME like ('%"),
                          QStringLiteral("or VERANSTORT like ('%")},
                         db::LikePattern(f.suchText, false));
    }
    const QString status = AuftrStatusBedingung(f.status);
    if (!status.isEmpty()) sql << QStringLiteral(" and ") + status;
    // BereichAlle adds no area condition.
    if (f.bereich == BereichMiete) sql << QStringLiteral(" AND BEREICH=2 ");
    if (f.bereich == BereichVerkauf) sql << QStringLiteral(" AND BEREICH=1 ");
    if (!f.auftragsart.isEmpty()) {
        // Only a number of 0 or more restricts the order type, so an entry without brackets leaves
        // every type.
        const int art = AuftragsartNummer(f.auftragsart);
        if (art >= 0) sql << QStringLiteral(" and AUFTRAGSART=") + db::SqlInt(art);
    }
    if (!f.kostenstelle.isEmpty()) {
        // A cost centre of 0 or below adds no condition, so an entry that yields 0 shows every
        // cost centre.
        const int kost = KostenstelleNummer(f.kostenstelle);
        if (kost > 0) sql << QStringLiteral(" and KOSTNR=") + db::SqlInt(kost);
    }
    if (f.abDatum) sql << QStringLiteral(" AND (DATUMVON >= ") + db::SqlDate(f.abDatumVon) + QLatin1Char(')');
    if (f.nurUnberechnete) sql << QStringLiteral(" AND BERECHNET=0");
    const QString order = SortFieldOrDefault(f.orderBy, QStringLiteral("AuftrNr"));
    sql << QStringLiteral("ORDER BY ") + order;
    // Rows with equal sort values stand in order-number order.
    if (order.toUpper() != QLatin1String("AUFTRNR")) sql << QStringLiteral(",") + QStringLiteral("AUFTRNR");
    return sql;
}

QStringList AufPoSql(int auftrNr, int posFilter)
{
    QStringList sql{
        QStringLiteral("SELECT "),
        QStringLiteral("AUFTRNR, POSNR, UNTPOSNR, STATUSNR, STATUSTEXT, ARTNR, TYP, BEZEICHNUNG,"),
        QStringLiteral("ARTIKELART, KENNZMIETEVERKAUF, AUFTRMENGE, EINHEIT, DATVON, ZEITVON, DATBIS, ZEITBIS,"),
        QStringLiteral("FAKTOR, ALTERNATIV, STLISTKENNZ, EINZPREIS, GESPREIS, RABATTPRO, RABATTBETR, GESBETRAG,"),
        QStringLiteral("FREMDMENGE, RESERVEMENGE, AKTAUSGMENGE, AUSGFREMDMENGE, BISHRUECKMENGE, BISHRUECKFREMDMENGE,"),
        QStringLiteral("ID_STRING, ZentralLagerMenge, RepNr, TransferMenge, AusgTransferMenge, BishRueckTransferMenge"),
        QStringLiteral("from ~MAUFPO MAUFPO"),
        QStringLiteral("where AUFTRNR=") + db::SqlInt(auftrNr)};
    // AufPoAlle and unknown values add no condition and leave every position of the order.
    if (posFilter == AufPoAbgeschlossen) sql << QStringLiteral("AND (STATUSNR = 6 OR STATUSNR = 106)");
    if (posFilter == AufPoAusgegeben) sql << QStringLiteral("AND (STATUSNR = 1 OR STATUSNR = 101)");
    if (posFilter == AufPoFremdmengen) sql << QStringLiteral("AND FREMDMENGE > 0");
    sql << QStringLiteral("order by POSNR,UNTPOSNR");
    return sql;
}

// Every value maps to a condition; RechAlle and unknown values fall to STATUSNR < 99, while
// RechArchiv takes the statuses above 99.
QString RechFilterBedingung(int filter)
{
    switch (filter) {
    // Paid means "Ja" only: part payments and credited invoices still have their own state.
    case RechBezahlte: return kRechnungen + QStringLiteral(" AND (BEZAHLT=1)");
    // A NULL BEZAHLT counts as unpaid and a NULL BERECHNET as unprinted, so rows without a stored
    // value are not lost from these filters.
    case RechUnbezahlte: return kRechnungen + QStringLiteral(" AND (BEZAHLT=0 OR BEZAHLT IS NULL)");
    case RechUngedruckte: return kRechnungen + QStringLiteral(" AND (BERECHNET=0 OR BERECHNET IS NULL)");
    case RechGutschriften: return QStringLiteral("(STATUSNR=6 OR STATUSNR=106)");
    case RechUnbezahlteGutschriften:
        return QStringLiteral("( (STATUSNR=6 OR STATUSNR=106) AND (BEZAHLT=0 OR BEZAHLT IS NULL) )");
    case RechStorno: return QStringLiteral("(STATUSNR=7 OR STATUSNR=107)");
    case RechArchiv: return QStringLiteral("STATUSNR > 99");
    default: return QStringLiteral("STATUSNR < 99");
    }
}

QStringList RechKoSql(const RechSuchFilter& f)
{
    // The left outer join keeps invoices without a RECHFU row; their amount columns, and so
    // RESTBETRAG, then come back NULL.
    QStringList sql{
        QStringLiteral("SELECT RECHKO.RECHNR, RECHKO.ZUAUFTRNR,RECHKO.STATUSNR,RECHKO.STATUSTEXT,RECHKO.ADRNR,"
                       "RECHKO.ADRKURZNAME,RECHKO.FILIALE,"),
        QStringLiteral("RECHKO.BERECHNET, RECHKO.BEZAHLT,RECHKO.DruckDat, RECHKO.RechDat,"),
        QStringLiteral("RECHKO.ADRESSE,RECHKO.ABTEILUNG,RECHKO.STR,RECHKO.LANDKENNZ,RECHKO.PLZ,RECHKO.ORT,"
                       "RECHKO.ABHOLERNAME,RECHKO.BESTNR,"),
        QStringLiteral("RECHKO.VERANSTNAME,RECHKO.VERANSTORT,RECHKO.VERANSTRAUM,RECHKO.VERANSTVONDAT,"
                       "RECHKO.VERANSTVONZEIT,"),
        QStringLiteral("RECHKO.VERANSTBISDAT,RECHKO.VERANSTBISZEIT,RECHKO.BEARBEITER,RECHKO.ANSPRPARTNER,"
                       "RECHKO.BEMERKUNG,"),
        QStringLiteral("RECHKO.DATUMVON,RECHKO.ZEITVON,RECHKO.DATUMBIS,RECHKO.ZEITBIS,RECHKO.PRODMI,RECHKO.KOTRNR,"
                       "RECHKO.KOSTNR,RECHKO.AENDKENNZ,"),
        QStringLiteral("RECHFU.NETTOBETRAG1,RECHFU.GESBETRAG,RECHFU.ZAHLBED,RECHFU.SKONTOPROZ,RECHFU.SKONTOBETR,"),
        QStringLiteral("RECHFU.ZAHLDAT,RECHFU.SKONTODAT,RECHFU.BISHERBEZAHLT, (RECHFU.GESBETRAG - "
                       "RECHFU.BISHERBEZAHLT) as RESTBETRAG"),
        QStringLiteral("FROM ~RECHKO RECHKO"),
        QStringLiteral("left outer join ~RECHFU RECHFU on RECHKO.RECHNR=RECHFU.RECHNR"),
        QStringLiteral("where RECHKO.RECHNR > 0")};
    // Unlike AuftrSql, a too-short search text returns at once, without the filter condition and
    // without ORDER BY.
    if (f.suchText.size() < f.mindestlaenge) {
        sql << QStringLiteral("and 0=1");
        return sql;
    }
    sql << LikeBlock({QStringLiteral("   RECHKO.RECHNR  like ('%"), QStringLiteral("or RECHKO.ZUAUFTRNR like ('%"),
                      QStringLiteral("or RECHKO.ADRKURZNAME like ('%"), QStringLiteral("or RECHKO.ORT       like ('%"),
                      QStringLiteral("or RECHKO.PLZ       like ('%"), QStringLiteral("or RECHKO.ADRESSE like ('%"),
                      QStringLiteral("or RECHKO.VERANSTNAME like ('%"), QStringLiteral("or RECHKO.VERANSTORT like ('%")},
                     db::LikePattern(f.suchText, false));
    // RechFilterBedingung returns a condition for every value, so this " and " is never left
    // without one.
    sql << QStringLiteral(" and ") + RechFilterBedingung(f.filter);
    QString order = SortFieldOrDefault(f.orderBy, QStringLiteral("RechNr"));
    // SQLite does not take a bare RECHNR as the output column of the join: both tables
    // have one. The other kinds resolve it against the select list.
    if (db::SqlDialect() == db::DialectSqlite && order.compare(QLatin1String("RECHNR"), Qt::CaseInsensitive) == 0)
        order = QStringLiteral("RECHKO.") + order;
    // Example: on SQLite a sort field "RechNr" becomes "RECHKO.RechNr"; any other field, or any
    // other dialect, is left as it is.
    sql << QStringLiteral("ORDER BY ") + order;
    return sql;
}

QStringList RechPoSql(int rechNr)
{
    // Positions come in POSNR, then UNTPOSNR order, the same order AufPoSql uses for order
    // positions.
    return {QStringLiteral("select"),
            QStringLiteral("RECHNR,POSNR,UNTPOSNR,STATUSNR,STATUSTEXT,ZUAUFTRNR,"),
            QStringLiteral("ARTNR,TYP,BEZEICHNUNG,STLISTE,ARTIKELART,KENNZMIETEVERKAUF,AUFTRMENGE,EINHEIT,"),
            QStringLiteral("DATVON,ZEITVON,DATBIS,ZEITBIS,BEREINHEIT,BERECHNEN,STDIST,FAKTOR,ALTERNATIV,STLISTKENNZ,"),
            QStringLiteral("EINZPREIS,GESPREIS,ZWISUMME,RABATTPRO,RABATTBETR,GESBETRAG,"),
            QStringLiteral("FREMDMENGE,RESERVEMENGE,MIETPREIS_A_B,PREISART,BER_EINHEIT,MWSTKENNZ,KAP_PAUSCHAL,"),
            QStringLiteral("AUS_AUFTRPOS_ID_STRING,FaktorManuell"),
            QStringLiteral("from ~RECHPO RECHPO"),
            QStringLiteral("where RECHNR=") + db::SqlInt(rechNr),
            QStringLiteral("order by POSNR,UNTPOSNR")};
}

QStringList AuftragsartenSql()
{
    return {QStringLiteral("select AUFTRAGSART,AUFTRAGSART_BEZEICHNUNG from ~AUFTRAGSARTEN order by AUFTRAGSART")};
}

QStringList KostenstellenSql()
{
    // Numbers of 0 or below are left out, the same range in which a cost centre from
    // KostenstelleNummer adds no condition in AuftrSql.
    return {QStringLiteral("SELECT KOSTNR FROM ~KOST "), QStringLiteral("WHERE KOSTNR > 0 ORDER BY KOSTNR")};
}

QStringList RechnungZuAuftragSql(int auftrNr)
{
    // Matches on ZUAUFTRNR, the same column RechKoSql selects and searches for each invoice.
    return {QStringLiteral("select RECHNR from ~RECHKO where ZUAUFTRNR=") + db::SqlInt(auftrNr)};
}

}  // namespace search
