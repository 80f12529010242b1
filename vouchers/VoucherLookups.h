#pragma once

namespace app {
struct AppState;
}

// Small reads of the suite's voucher tables on the data module's query.
namespace vouchers {

// The parent order (ZUAUFTRNR) of an invoice; 0 when there is none. Database errors are thrown.
int RechnungZuAuftrag(app::AppState& state, int rechNr);
// The purchase order (BESTELLNR) of an incoming invoice; 0 when there is none or the read
// failed, which leaves its code and text in state.iErrorCode / state.sErrorMessage.
int EingangsRechnungBestellung(app::AppState& state, int eingRechId);

}  // namespace vouchers
