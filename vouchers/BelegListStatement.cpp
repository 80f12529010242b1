/*
 * Builds the document-list statement of the voucher page as lines of SQL text, and reads the
 * references of the selected row. BuildBelegListStatement joins four parts in a fixed order: the
 * select head with its joins, the optional search filter, the clause of the selected tree key, and
 * the date filter with the sort. The node clause also returns a RecordChange when it took its
 * number from the row; the caller applies that with ApplyRecordChange. Numbers are inserted
 * through SqlInt and the search text through LikePattern.
 */
#include "BelegListStatement.h"

#include <QRegularExpression>

#include "db/Query.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"

namespace vouchers {

namespace {

// A reference of the selected row; the plain fallback list lacks some columns.
int rowReference(const db::Query& list, const QString& field)
{
    // Returns 0 when the list is closed or empty or lacks the column; the fallback list lacks
    // D_BEZUG_ADRNR, D_BEZUG_EINGERCHNR and D_BEZUG_REPAUFTRNR.
    if (!list.isOpen() || list.isEmpty() || !list.hasField(field)) return 0;
    return db::FieldInt(list, field);
}

// Every number goes into the statement as an SQL integer literal.
QString num(int n) { return db::SqlInt(n); }

// The contact a contact-bound node filters by: the current one, else the row's.
QString contactClause(const CurrentRecord& record, const RowReferences& row)
{
    // A current contact of at least 1 wins, otherwise the row's contact is used; for example,
    // current 0 and row 31 give " AND D_BEZUG_ADRNR = 31". Unlike the ADR keys, this never makes
    // the row's contact current.
    return QStringLiteral(" AND D_BEZUG_ADRNR = ") + num(record.adrNr >= 1 ? record.adrNr : row.adrNr);
}

}  // namespace

// Reads the six reference columns of the row the list stands on; each is 0 where rowReference
// cannot read it.
RowReferences RowReferencesOf(const db::Query& list)
{
    RowReferences r;
    r.adrNr = rowReference(list, QStringLiteral("D_BEZUG_ADRNR"));
    r.auftrNr = rowReference(list, QStringLiteral("D_BEZUG_AUFTRNR"));
    r.rechNr = rowReference(list, QStringLiteral("D_BEZUG_RECHNNR"));
    r.bestNr = rowReference(list, QStringLiteral("D_BEZUG_BESTELLNR"));
    r.eingRechNr = rowReference(list, QStringLiteral("D_BEZUG_EINGERCHNR"));
    r.repAuftrNr = rowReference(list, QStringLiteral("D_BEZUG_REPAUFTRNR"));
    return r;
}

void ApplyRecordChange(CurrentRecord& record, const RecordChange& change)
{
    if (change.kind == RecordKind::None) return;
    // For example, {Contact, 8} on a record with order 12 and incoming invoice 3 gives contact 8,
    // order 0 and incoming invoice 3.
    if (change.kind == RecordKind::Contact) {
        record.adrNr = change.number;
        record.auftrNr = record.rechNr = record.bestNr = record.repAufRepNr = 0;
        return;
    }
    // Every other kind starts from an empty record, so {Invoice, 40} on contact 5 and order 12
    // leaves only invoice 40.
    record = CurrentRecord{};
    switch (change.kind) {
    case RecordKind::Order: record.auftrNr = change.number; break;
    case RecordKind::Invoice: record.rechNr = change.number; break;
    case RecordKind::PurchaseOrder: record.bestNr = change.number; break;
    case RecordKind::IncomingInvoice: record.eingRechId = change.number; break;
    case RecordKind::WorkshopOrder: record.repAufRepNr = change.number; break;
    default: break;
    }
}

// Later checks overwrite earlier ones, so the last set number in the order order, invoice,
// purchase order, incoming invoice, workshop order decides: order 12 with invoice 40 gives RECHNR.
QString NodeKeyForRecord(const CurrentRecord& record)
{
    QString key;
    if (record.auftrNr > 0) key = QStringLiteral("AUFTRNR");
    if (record.rechNr > 0) key = QStringLiteral("RECHNR");
    if (record.bestNr > 0) key = QStringLiteral("BESTNR");
    if (record.eingRechId > 0) key = QStringLiteral("EINGRECH_ID");
    if (record.repAufRepNr > 0) key = QStringLiteral("REPAUF_REPNR");
    return key;
}

// The plain keys fail only when neither the current record nor the row has the number, while the
// AUSTABELLE keys look at the row alone. The incoming-invoice check compares the record's
// eingRechId with the row's eingRechNr. Keys not listed never stop a reload.
QString BelegListGuardMessage(const QString& key, const CurrentRecord& record, const RowReferences& row)
{
    const QString noOrder = QStringLiteral("Es ist kein Auftrag in der Tabelle ausgewählt!");
    const QString noInvoice = QStringLiteral("Es ist keine Rechnung in der Tabelle ausgewählt!");
    const QString noPurchase = QStringLiteral("Es ist keine Bestellung in der Tabelle ausgewählt!");
    if (key == QLatin1String("AUFTRNR") && record.auftrNr == 0 && row.auftrNr == 0) return noOrder;
    if (key == QLatin1String("AUSTABELLEAUFTRNR") && row.auftrNr == 0) return noOrder;
    if (key == QLatin1String("RECHNR") && record.rechNr == 0 && row.rechNr == 0) return noInvoice;
    if (key == QLatin1String("AUSTABELLERECHNR") && row.rechNr == 0) return noInvoice;
    if (key == QLatin1String("BESTNR") && record.bestNr == 0 && row.bestNr == 0) return noPurchase;
    if (key == QLatin1String("AUSTABELLEBESTNR") && row.bestNr == 0) return noPurchase;
    if (key == QLatin1String("EINGRECH_ID") && record.eingRechId == 0 && row.eingRechNr == 0)
        return QStringLiteral("Es ist keine Eingangsrechnung in der Tabelle ausgewählt!");
    if (key == QLatin1String("REPAUF_REPNR") && record.repAufRepNr == 0 && row.repAuftrNr == 0)
        return QStringLiteral("Es ist kein Werkstattauftrag in der Tabelle ausgewählt!");
    return {};
}

// The joins give each row the contact's short name and the order's event name; "where D.ID > 0"
// gives every later filter line a WHERE to follow.
QStringList BelegListHeadLines()
{
    return {
        QStringLiteral("SELECT D.ID,D.D_DOKUMENTENART,D.D_BEZUG_ADRNR,D.D_BEZUG_AUFTRNR,D.D_BEZUG_REPAUFTRNR, D_BEZUG_EINGERCHNR, "),
        QStringLiteral("D.D_BEZUG_BESTELLNR,D.D_BEZUG_RECHNNR,D.D_PFAD,D.D_DATEINAME,"),
        QStringLiteral("D.D_BETREFF,D.D_BEMERKUNG,D.ERFDATUM,D.ERFUSER,"),
        QStringLiteral("A.ADRNR,A.KURZNAME,M.VERANSTNAME"),
        QStringLiteral("FROM ~DOKUMENT D "),
        QStringLiteral("left outer join ~ADR    A on D.D_BEZUG_ADRNR=A.ADRNR"),
        QStringLiteral("left outer join ~MAUFKO M on D.D_BEZUG_AUFTRNR=M.AUFTRNR"),
        QStringLiteral("where D.ID > 0"),
    };
}

QStringList BelegListSearchLines(const QString& searchText)
{
    // An empty search adds no lines at all.
    if (searchText.isEmpty()) return {};
    // LikePattern makes the typed text safe inside the quoted literal.
    const QString p = db::LikePattern(searchText, false);
    // Each column is tested against %text%, and the six tests are OR-ed inside one bracket so that
    // the AND before it covers them all.
    const auto like = [&p](const char* head) { return QLatin1String(head) + QStringLiteral("like ('%") + p + QStringLiteral("%')"); };
    return {
        QStringLiteral("and ("),
        like("   D.D_DATEINAME  "),
        like("or D.D_PFAD       "),
        like("or D.D_BETREFF    "),
        like("or D.D_STICHWORT  "),
        like("or D.D_VERANSTALTUNG "),
        like("or D.D_EMPF_KURZNAME "),
        QStringLiteral("    )"),
    };
}

// Only one branch of the else-if chain matches. Keys starting with ADR first get the contact
// filter from the block above, then their kind filter below.
NodeClause BelegListNodeClause(const QString& key, const CurrentRecord& record, const RowReferences& row,
                               const ReferenceLookups& lookups)
{
    NodeClause c;
    QStringList& l = c.lines;
    // Branches that fall back to the row's number record that number as the change, so the caller
    // makes the row's record current.
    const auto makeCurrent = [&c](RecordKind kind, int number) { c.change = {kind, number}; };

    // Applies to ADRADR, ADRAUFTR, ADRRECH and ADRBEST: they filter by the current contact,
    // otherwise by the row's contact, which then becomes current.
    if (key.startsWith(QLatin1String("ADR"))) {
        if (record.adrNr < 1) {
            l << QStringLiteral(" AND D_BEZUG_ADRNR = ") + num(row.adrNr);
            makeCurrent(RecordKind::Contact, row.adrNr);
        } else {
            l << QStringLiteral(" AND D_BEZUG_ADRNR = ") + num(record.adrNr);
        }
    }
    // Contact-only documents: order, purchase order and invoice are all unset, and NULL counts as
    // unset.
    if (key == QLatin1String("ADRADR")) {
        l << QStringLiteral(" AND (D_BEZUG_AUFTRNR=0 OR D_BEZUG_AUFTRNR IS NULL)")
          << QStringLiteral(" AND (D_BEZUG_BESTELLNR=0 OR D_BEZUG_BESTELLNR IS NULL)")
          << QStringLiteral(" AND (D_BEZUG_RECHNNR=0 OR D_BEZUG_RECHNNR IS NULL)");
    } else if (key == QLatin1String("ADRAUFTR")) {
        l << QStringLiteral(" AND (D_BEZUG_AUFTRNR > 0)");
    } else if (key == QLatin1String("ADRRECH")) {
        l << QStringLiteral(" AND (D_BEZUG_RECHNNR > 0)");
    } else if (key == QLatin1String("ADRBEST")) {
        l << QStringLiteral(" AND (D_BEZUG_BESTELLNR > 0)");
    } else if (key == QLatin1String("AUSTABELLEADRNR")) {
        l << QStringLiteral(" AND D_BEZUG_ADRNR = ") + num(row.adrNr);
        makeCurrent(RecordKind::Contact, row.adrNr);
    } else if (key == QLatin1String("AUFTRADR")) {
        // The contact keys of the voucher kinds filter by contact and require the kind's number,
        // but they never change the current record.
        l << contactClause(record, row) << QStringLiteral(" AND (D_BEZUG_AUFTRNR > 0)");
    } else if (key == QLatin1String("AUFTRNR")) {
        // For example, current order 0 and row order 17 give " AND D_BEZUG_AUFTRNR=17" and make
        // order 17 current; with current order 9 the filter uses 9 and nothing changes.
        if (record.auftrNr < 1) {
            l << QStringLiteral(" AND D_BEZUG_AUFTRNR=") + num(row.auftrNr);
            makeCurrent(RecordKind::Order, row.auftrNr);
        } else {
            l << QStringLiteral(" AND D_BEZUG_AUFTRNR=") + num(record.auftrNr);
        }
    } else if (key == QLatin1String("AUSTABELLEAUFTRNR")) {
        l << QStringLiteral(" AND D_BEZUG_AUFTRNR=") + num(row.auftrNr);
        makeCurrent(RecordKind::Order, row.auftrNr);
    } else if (key == QLatin1String("RECHADR")) {
        l << contactClause(record, row) << QStringLiteral(" AND (D_BEZUG_RECHNNR > 0)");
    } else if (key == QLatin1String("RECHNR")) {
        if (record.rechNr < 1) {
            l << QStringLiteral(" AND D_BEZUG_RECHNNR=") + num(row.rechNr);
            makeCurrent(RecordKind::Invoice, row.rechNr);
        } else {
            // An invoice with a parent order lists the order's documents too.
            l << QStringLiteral("AND ( D_BEZUG_RECHNNR=") + num(record.rechNr);
            // Without a look-up, the list keeps to the invoice alone; invoice 40 of order 12 gives
            // the bracket D_BEZUG_RECHNNR=40 OR D_BEZUG_AUFTRNR=12.
            const int order = lookups.parentOrderOfInvoice ? lookups.parentOrderOfInvoice(record.rechNr) : 0;
            if (order > 0) l << QStringLiteral("OR D_BEZUG_AUFTRNR=") + num(order);
            l << QStringLiteral(")");
        }
    } else if (key == QLatin1String("AUSTABELLERECHNR")) {
        l << QStringLiteral(" AND D_BEZUG_RECHNNR=") + num(row.rechNr);
        makeCurrent(RecordKind::Invoice, row.rechNr);
    } else if (key == QLatin1String("BESTADR")) {
        l << contactClause(record, row) << QStringLiteral(" AND (D_BEZUG_BESTELLNR > 0)");
    } else if (key == QLatin1String("BESTNR")) {
        if (record.bestNr < 1) {
            l << QStringLiteral(" AND D_BEZUG_BESTELLNR=") + num(row.bestNr);
            makeCurrent(RecordKind::PurchaseOrder, row.bestNr);
        } else {
            l << QStringLiteral(" AND D_BEZUG_BESTELLNR=") + num(record.bestNr);
        }
    } else if (key == QLatin1String("AUSTABELLEBESTNR")) {
        l << QStringLiteral(" AND D_BEZUG_BESTELLNR=") + num(row.bestNr);
        makeCurrent(RecordKind::PurchaseOrder, row.bestNr);
    } else if (key == QLatin1String("EINGRECH_ID")) {
        // An incoming invoice lists the documents of its purchase order too.
        if (record.eingRechId < 1) {
            // When the number comes from the row, the purchase order is the row's own column; a
            // current incoming invoice asks the look-up instead.
            l << QStringLiteral(" AND ( D_BEZUG_EINGERCHNR=") + num(row.eingRechNr);
            if (row.bestNr > 0) l << QStringLiteral(" or D_BEZUG_BESTELLNR=") + num(row.bestNr);
            l << QStringLiteral(")");
            makeCurrent(RecordKind::IncomingInvoice, row.eingRechNr);
        } else {
            l << QStringLiteral(" AND ( D_BEZUG_EINGERCHNR=") + num(record.eingRechId);
            const int purchase = lookups.purchaseOrderOfIncomingInvoice
                                     ? lookups.purchaseOrderOfIncomingInvoice(record.eingRechId)
                                     : 0;
            if (purchase > 0) l << QStringLiteral(" or D_BEZUG_BESTELLNR=") + num(purchase);
            l << QStringLiteral(")");
        }
    } else if (key == QLatin1String("EINGRECH_ADR")) {
        l << contactClause(record, row) << QStringLiteral(" AND (D_BEZUG_EINGERCHNR > 0)");
    } else if (key == QLatin1String("AUSTABELLE_EINGRECH_ID")) {
        l << QStringLiteral(" AND D_BEZUG_EINGERCHNR=") + num(row.eingRechNr);
        makeCurrent(RecordKind::IncomingInvoice, row.eingRechNr);
    } else if (key == QLatin1String("AUSTABELLE_REPAUF_REPNR")) {
        l << QStringLiteral(" AND D_BEZUG_REPAUFTRNR=") + num(row.repAuftrNr);
        makeCurrent(RecordKind::WorkshopOrder, row.repAuftrNr);
    } else if (key == QLatin1String("REPAUF_ADR")) {
        l << contactClause(record, row) << QStringLiteral(" AND (D_BEZUG_REPAUFTRNR > 0)");
    } else if (key == QLatin1String("REPAUF_REPNR")) {
        if (record.repAufRepNr < 1) {
            l << QStringLiteral(" AND D_BEZUG_REPAUFTRNR=") + num(row.repAuftrNr);
            makeCurrent(RecordKind::WorkshopOrder, row.repAuftrNr);
        } else {
            l << QStringLiteral(" AND D_BEZUG_REPAUFTRNR=") + num(record.repAufRepNr);
        }
    } else if (key.isEmpty()) {
        // Every set number of the current record; the incoming invoice is not among them.
        if (record.auftrNr > 0) l << QStringLiteral(" AND D_BEZUG_AUFTRNR = ") + num(record.auftrNr);
        if (record.rechNr > 0) l << QStringLiteral(" AND D_BEZUG_RECHNNR = ") + num(record.rechNr);
        if (record.bestNr > 0) l << QStringLiteral(" AND D_BEZUG_BESTELLNR = ") + num(record.bestNr);
        if (record.adrNr > 0) l << QStringLiteral(" AND D_BEZUG_ADRNR = ") + num(record.adrNr);
        if (record.repAufRepNr > 0) l << QStringLiteral(" AND D_BEZUG_REPAUFTRNR = ") + num(record.repAufRepNr);
    }
    // AUSTABELLE, INFO and unknown keys: all links.
    return c;
}

QStringList BelegListDateAndOrderLines(const ListOptions& options)
{
    QStringList l;
    // The date filter keeps links entered on or after fromDate.
    if (options.dateFilter) l << QStringLiteral(" AND ERFDATUM >= ") + db::SqlDate(options.fromDate);
    // The sort column comes from a column title or the settings file: only a bare column
    // name may reach the statement; anything else sorts by the default column.
    static const QRegularExpression columnName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!options.orderBy.isEmpty()) {
        // For example, "Kurzname" passes and gives ORDER BY KURZNAME, while "ID; X" fails the
        // pattern and sorts by D_DATEINAME.
        const QString column =
            columnName.match(options.orderBy).hasMatch() ? options.orderBy : QString::fromLatin1(kDefaultBelegSortierung);
        // ERFUSER alone would be ambiguous beside the joined tables.
        if (column.compare(QLatin1String("ERFUSER"), Qt::CaseInsensitive) == 0)
            l << QStringLiteral("ORDER BY ") + (QStringLiteral("D.") + column).toUpper();
        else
            l << QStringLiteral("ORDER BY ") + column.toUpper();
        // DESC follows only a sort column; with an empty orderBy the flag has no effect.
        if (options.descending) l << QStringLiteral("DESC");
    }
    return l;
}

BelegListStatement BuildBelegListStatement(const QString& key, const CurrentRecord& record,
                                           const RowReferences& row, const ListOptions& options,
                                           const ReferenceLookups& lookups)
{
    // The order of the parts matters: the filters must follow the WHERE of the head, and ORDER BY
    // must come last.
    BelegListStatement s;
    s.lines = BelegListHeadLines();
    s.lines += BelegListSearchLines(options.searchText);
    NodeClause node = BelegListNodeClause(key, record, row, lookups);
    s.lines += node.lines;
    // The change is returned, not applied, so building the statement leaves the current record
    // untouched.
    s.change = node.change;
    s.lines += BelegListDateAndOrderLines(options);
    return s;
}

// Has no joins, search, node filter or sort, so it lists every link with fewer columns than the
// full list.
QStringList BelegListFallbackLines()
{
    return {QStringLiteral("select ID,D_DOKUMENTENART,D_BEZUG_AUFTRNR,D_BEZUG_BESTELLNR,D_BEZUG_RECHNNR,D_PFAD,"
                           "D_DATEINAME,D_BETREFF,D_BEMERKUNG,ERFDATUM,ERFUSER FROM ~DOKUMENT")};
}

}  // namespace vouchers
