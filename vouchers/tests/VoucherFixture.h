#pragma once
#include <QDate>
#include <QStringList>

// A small set of contacts, vouchers and links for the voucher page tests. "Today" is
// kToday; links older than 30 days fall outside the default date filter.
namespace vouchers::fixture {

inline const QDate kToday(2026, 6, 15);

// Link IDs by what they belong to.
enum FixtureLink {
    kOrder100New = 1,      // contact 1, order 100
    kOrder100Old = 2,      // contact 1, order 100, half a year old
    kContact1Only = 3,     // contact 1, references 0
    kInvoice500 = 4,       // contact 1, invoice 500 (parent order 100)
    kOrder200 = 5,         // contact 2, order 200
    kPurchase30 = 6,       // contact 2, purchase order 30
    kIncoming7 = 7,        // contact 2, incoming invoice 7 (purchase order 30)
    kContact1Nulls = 8,    // contact 1, voucher references NULL
    kInvoice600 = 9,       // contact 2, invoice 600 (no parent order)
    kWorkshop40 = 10,      // contact 2, workshop order 40
    kOrder100Invoice500 = 11,  // contact 1, order 100 and invoice 500
    kWebLink = 12,         // contact 2, web address
};

// Statements (with the table marker) that fill the fixture; `docFolder` is the D_PFAD of
// the file links (with trailing separator), the web link has none.
QStringList VoucherFixtureStatements(const QString& docFolder);

}  // namespace vouchers::fixture
