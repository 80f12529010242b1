#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/CurrentRecord.h"

namespace db {
class Query;
}

// The statement of the voucher document list, built as text from the selected view-tree
// key, the current record, the selected row and the page options. No widgets, no database:
// the look-ups that widen a list are handed in.
namespace vouchers {

using app::CurrentRecord;

// The six references of the row selected in the list (0 when the list is closed or empty).
struct RowReferences {
    int adrNr = 0;
    int auftrNr = 0;
    int rechNr = 0;
    int bestNr = 0;
    int eingRechNr = 0;
    int repAuftrNr = 0;
};
RowReferences RowReferencesOf(const db::Query& list);

enum class RecordKind { None, Contact, Order, Invoice, PurchaseOrder, IncomingInvoice, WorkshopOrder };

// A record the node takes from the selected row and makes current.
struct RecordChange {
    RecordKind kind = RecordKind::None;
    int number = 0;
};
// A contact keeps the incoming invoice; every other kind clears the other five numbers.
void ApplyRecordChange(CurrentRecord& record, const RecordChange& change);

// Look-ups of the suite's tables that widen the invoice and incoming-invoice lists.
struct ReferenceLookups {
    std::function<int(int invoice)> parentOrderOfInvoice;
    std::function<int(int incomingInvoice)> purchaseOrderOfIncomingInvoice;
};

// The sort column of the list unless the user chose another.
inline constexpr const char* kDefaultBelegSortierung = "D_DATEINAME";

struct ListOptions {
    QString searchText;  // as the search box holds it
    bool dateFilter = false;
    QDate fromDate;  // must be valid when the date filter is on
    QString orderBy;  // sort column; empty = unordered, not a plain column name = the default
    bool descending = false;
};

// The node to select when none is: the last positive voucher number decides; empty when
// only a contact (or nothing) is current.
QString NodeKeyForRecord(const CurrentRecord& record);

// The warning that stops a reload when the node has no record to show; empty otherwise.
QString BelegListGuardMessage(const QString& key, const CurrentRecord& record, const RowReferences& row);

QStringList BelegListHeadLines();
QStringList BelegListSearchLines(const QString& searchText);

struct NodeClause {
    QStringList lines;
    RecordChange change;
};
NodeClause BelegListNodeClause(const QString& key, const CurrentRecord& record, const RowReferences& row,
                               const ReferenceLookups& lookups);

QStringList BelegListDateAndOrderLines(const ListOptions& options);

struct BelegListStatement {
    QStringList lines;
    RecordChange change;
};
BelegListStatement BuildBelegListStatement(const QString& key, const CurrentRecord& record,
                                           const RowReferences& row, const ListOptions& options,
                                           const ReferenceLookups& lookups);

// The plain list opened when the full statement fails.
QStringList BelegListFallbackLines();

}  // namespace vouchers
