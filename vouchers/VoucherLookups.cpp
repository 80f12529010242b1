/*
 * Reads one number from an invoice or an incoming invoice on the shared query state.dmQry1.
 * CloseAtEnd closes that query when the function leaves, by return or by a thrown database error,
 * so the next short read finds it closed.
 */
#include "VoucherLookups.h"

#include "app/AppState.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"

namespace vouchers {

namespace {
// Closes the query however the read ends: it is shared with other short reads.
struct CloseAtEnd {
    db::Query& query;
    ~CloseAtEnd() { db::QueryClose(query); }
};
}  // namespace

int RechnungZuAuftrag(app::AppState& state, int rechNr)
{
    db::Query& q = state.dmQry1;
    CloseAtEnd closer{q};
    db::QueryOpenSql(q, {QStringLiteral("SELECT ZUAUFTRNR FROM ~RECHKO where RECHNR=") + db::SqlInt(rechNr)});
    return db::FieldInt(q, QStringLiteral("ZUAUFTRNR"));
}

int EingangsRechnungBestellung(app::AppState& state, int eingRechId)
{
    db::Query& q = state.dmQry1;
    CloseAtEnd closer{q};
    db::QueryOpenSqlCode(q,
                         {QStringLiteral("select BESTELLNR from ~EINGANGSRECH"),
                          QStringLiteral("where ID=") + db::SqlInt(eingRechId)},
                         state.sErrorMessage, state.iErrorCode);
    // On a failed read the field is never read; the caller finds the reason in state.
    if (state.iErrorCode != 0) return 0;
    return db::FieldInt(q, QStringLiteral("BESTELLNR"));
}

}  // namespace vouchers
