/*
 * Lets the user pick a record in the universal search dialog and makes it the current record in
 * the shared application state. DatensatzSuchen runs the dialog modally on the state's connection
 * and copies the result. GesuchtenDatensatzUebernehmen then writes the picked numbers into the
 * state and returns the view-tree key to select, so it is called after a successful search.
 */
#include "BelegSuche.h"

#include "app/AppState.h"
#include "platform/Modal.h"
#include "search/TDlgSuchenUniversal.h"

namespace vouchers {

bool DatensatzSuchen(app::AppState& state, QWidget* owner, int suchenNach, search::SuchErgebnis& ergebnis)
{
    // The dialog is owned by the owner's top-level window, or by nothing when no owner is given.
    search::TDlgSuchenUniversal dlg(owner ? owner->window() : nullptr);
    if (!dlg.SetAdoConnection(&state.connection)) return false;
    dlg.iSuchenNach = suchenNach;
    dlg.strUserFile = state.strUserFile;
    // Only result 1 counts as OK; any other result leaves `ergebnis` untouched.
    if (platform::Modal::execDialog(&dlg, QStringLiteral("Dialog:TDlgSuchenUniversal")) != 1) return false;
    // Copies only the SuchErgebnis part of the dialog.
    ergebnis = static_cast<const search::SuchErgebnis&>(dlg);
    return true;
}

QString GesuchtenDatensatzUebernehmen(app::AppState& s, int suchenNach, const search::SuchErgebnis& e)
{
    const auto setVouchers = [&s](int adr, int auftr, int rech, int best) {
        s.iAdrNr = adr;
        s.iAuftrNr = auftr;
        s.iRechNr = rech;
        s.iBestNr = best;
    };
    // Example: SucheAuftrag with iAuftrNr 4711 sets 0, 4711, 0, 0 and returns "AUFTRNR".
    // SucheWerkstatt and unknown kinds change nothing and return an empty key.
    switch (suchenNach) {
    case search::SucheAdr: setVouchers(e.iAdrNr, 0, 0, 0); return QStringLiteral("ADRALL");
    case search::SucheAuftrag: setVouchers(0, e.iAuftrNr, 0, 0); return QStringLiteral("AUFTRNR");
    case search::SucheBestellung: setVouchers(0, 0, 0, e.iBestNr); return QStringLiteral("BESTNR");
    case search::SucheRechnung: setVouchers(0, 0, e.iRechNr, 0); return QStringLiteral("RECHNR");
    case search::SucheEingangsrechnung:
        setVouchers(0, 0, 0, 0);
        s.iEingRechID = e.iEingRechID;
        return QStringLiteral("EINGRECH_ID");
    default: return {};
    }
}

}  // namespace vouchers
