#pragma once
#include <QString>

#include "search/SearchPage.h"

class QWidget;

namespace app {
struct AppState;
}

namespace vouchers {

// Opens the record search dialog modally on the page of `suchenNach` (1 contacts, 2 orders,
// 3 purchase orders, 4 invoices, 5 workshop orders, 6 incoming invoices), owned by `owner`;
// true with the picked record's numbers when it closed with OK.
bool DatensatzSuchen(app::AppState& state, QWidget* owner, int suchenNach, search::SuchErgebnis& ergebnis);

// What a search button makes of a picked record: the current record as its kind says (the
// other voucher numbers 0, incoming invoice and workshop order kept as they were) and the
// key of the view-tree node to select.
QString GesuchtenDatensatzUebernehmen(app::AppState& state, int suchenNach, const search::SuchErgebnis& ergebnis);

}  // namespace vouchers
