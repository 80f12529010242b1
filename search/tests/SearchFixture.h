#pragma once
#include <QString>
#include <QStringList>

namespace searchtest {
// A few rows in each table the search pages read: two contacts and an inactive one, two
// orders with positions, invoices (one unprinted, one credit note, one archived),
// purchase orders, workshop orders with parts, incoming invoices (one split booking),
// order types and cost centres. `mysql` writes backslashes as MariaDB reads them.
QStringList SearchFixtureStatements(bool mysql);
}  // namespace searchtest
