#pragma once

namespace app {

struct AppState;

// The current record of the main window; 0 = none. It is the default reference of every
// new voucher link.
struct CurrentRecord {
    int adrNr = 0;
    int auftrNr = 0;
    int rechNr = 0;
    int bestNr = 0;
    int eingRechId = 0;
    int repAufRepNr = 0;
};

// The record held in the shared state (iAdrNr ... iRepAufRepNr), and back.
CurrentRecord CurrentRecordOf(const AppState& state);
void StoreCurrentRecord(AppState& state, const CurrentRecord& record);

}  // namespace app
