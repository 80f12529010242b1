/*
 * Copies the six current-record numbers between the shared state and a CurrentRecord value, field
 * by field, in both directions.
 */
#include "CurrentRecord.h"

#include "AppState.h"

namespace app {

CurrentRecord CurrentRecordOf(const AppState& s)
{
    return {s.iAdrNr, s.iAuftrNr, s.iRechNr, s.iBestNr, s.iEingRechID, s.iRepAufRepNr};
}

void StoreCurrentRecord(AppState& s, const CurrentRecord& r)
{
    s.iAdrNr = r.adrNr;
    s.iAuftrNr = r.auftrNr;
    s.iRechNr = r.rechNr;
    s.iBestNr = r.bestNr;
    s.iEingRechID = r.eingRechId;
    s.iRepAufRepNr = r.repAufRepNr;
}

}  // namespace app
