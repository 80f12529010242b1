/*
 * Reassigns the selected link to another contact, order, invoice, purchase order or workshop
 * order. The node key chooses the search page. The picked record is confirmed for every key except
 * ZUREPAUF, and one reference column of the ~DOKUMENT row is then updated through setReference on
 * the state's qry1. The current numbers in the state and the matching header display follow the
 * picked record. The link's ID is returned once the update has been run; 0 means nothing was done.
 */
#include "BelegZuordnen.h"

#include <QLabel>

#include "BelegNummernPanel.h"
#include "BelegSuche.h"
#include "app/AppState.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "search/TDlgSuchenUniversal.h"

namespace vouchers {

namespace {
bool confirmed(const QString& templ, const QStringList& values)
{
    return db::MsgBox(templ, values, db::MsgButtons::YesNo, db::MsgKind::Confirmation) == db::mrYes;
}

// The one reference column of the link; a database error is said, not swallowed.
bool setReference(app::AppState& state, const QStringList& lines)
{
    // qry1 is closed before the statement and again after it, on both success and failure, so it
    // is never left open.
    db::QueryClose(state.qry1);
    try {
        db::QueryExecSql(state.qry1, lines);
    } catch (const db::DbError& e) {
        db::QueryClose(state.qry1);
        db::MsgBox(QStringLiteral("Das Dokument konnte nicht zugeordnet werden:[LF][LF][s]"), {e.message()},
                   db::MsgButtons::Ok, db::MsgKind::Error);
        return false;
    }
    db::QueryClose(state.qry1);
    return true;
}
}  // namespace

int BelegZuordnen(app::AppState& s, BelegNummernPanel& header, QWidget* owner, const QString& key, int id)
{
    // Without a selected link there is nothing to reassign.
    if (id <= 0) return 0;
    const QString where = QStringLiteral("WHERE ID=") + db::SqlInt(id);
    search::SuchErgebnis e;
    // A workshop order is assigned without a question, and the state's current numbers stay as
    // they were.
    if (key == QLatin1String("ZUREPAUF")) {
        if (!DatensatzSuchen(s, owner, search::SucheWerkstatt, e)) return 0;
        setReference(s, {QStringLiteral("UPDATE ~DOKUMENT SET D_BEZUG_REPAUFTRNR=") + db::SqlInt(e.iRepNr), where});
        return id;
    }
    if (key == QLatin1String("ZUADR")) {
        if (!DatensatzSuchen(s, owner, search::SucheAdr, e)) return 0;
        // The contact becomes current before the question and stays current even if the user
        // answers No.
        s.iAdrNr = e.iAdrNr;
        const bool yes = confirmed(QStringLiteral("Wollen Sie das markierte Dokument jetzt wirklich von [LF]\"[S]\"[LF][LF]"
                                                  "nach[LF][LF]\"[S]\"[LF][LF]verschieben?"),
                                   {header.labAdrKurzname->text(), e.sAdrKurzname});
        // The contact name is the recipient of the next new link: it follows the contact.
        header.KontaktAnzeigen();
        if (!yes) return 0;
        setReference(s, {QStringLiteral("UPDATE ~DOKUMENT SET D_BEZUG_ADRNR=") + db::SqlInt(e.iAdrNr), where});
        return id;
    }
    if (key == QLatin1String("ZUAUFTR")) {
        if (!DatensatzSuchen(s, owner, search::SucheAuftrag, e)) return 0;
        // The current order changes before the question; the header is refreshed only after the
        // update.
        s.iAuftrNr = e.iAuftrNr;
        if (!confirmed(QStringLiteral("Wollen Sie das markierte Dokument jetzt wirklich von Auftrag Nr. [S][LF]nach "
                                      "Auftr.Nr. [S] verschieben?"),
                       {header.labAuftrNr->text(), QString::number(e.iAuftrNr)}))
            return 0;
        // Here SET and WHERE are joined into one line with a space; ZUREPAUF and ZUADR pass WHERE
        // as its own line.
        setReference(s, {QStringLiteral("UPDATE ~DOKUMENT SET D_BEZUG_AUFTRNR=") + db::SqlInt(e.iAuftrNr) +
                         QLatin1Char(' ') + where});
        header.AuftragAnzeigen();
        return id;
    }
    if (key == QLatin1String("ZURECH")) {
        if (!DatensatzSuchen(s, owner, search::SucheRechnung, e)) return 0;
        // A picked invoice becomes the current record: its contact is taken, and order and
        // purchase order are cleared.
        s.iAuftrNr = 0;
        s.iAdrNr = e.iAdrNr;
        s.iRechNr = e.iRechNr;
        s.iBestNr = 0;
        if (!confirmed(QStringLiteral("Wollen Sie das markierte Dokument jetzt wirklich von Rechnung Nr. [S][LF]nach "
                                      "Rechn.Nr. [S] verschieben?"),
                       {header.labRechNr->text(), QString::number(e.iRechNr)}))
            return 0;
        setReference(s, {QStringLiteral("UPDATE ~DOKUMENT SET D_BEZUG_RECHNNR=") + db::SqlInt(e.iRechNr) +
                         QLatin1Char(' ') + where});
        header.RechnungAnzeigen();
        return id;
    }
    if (key == QLatin1String("ZUBEST")) {
        if (!DatensatzSuchen(s, owner, search::SucheBestellung, e)) return 0;
        // The same as for invoices: the purchase order's contact is taken, and order and invoice
        // are cleared.
        s.iAuftrNr = 0;
        s.iAdrNr = e.iAdrNr;
        s.iRechNr = 0;
        s.iBestNr = e.iBestNr;
        if (!confirmed(QStringLiteral("Wollen Sie das markierte Dokument jetzt wirklich von Bestellung Nr. [S][LF]nach "
                                      "Bestellung Nr. [S] verschieben?"),
                       {header.labBestNr->text(), QString::number(e.iBestNr)}))
            return 0;
        setReference(s, {QStringLiteral("UPDATE ~DOKUMENT SET D_BEZUG_BESTELLNR=") + db::SqlInt(e.iBestNr) +
                         QLatin1Char(' ') + where});
        header.BestellungAnzeigen();
        return id;
    }
    // Unknown keys, including the empty key of the root node, do nothing.
    return 0;
}

}  // namespace vouchers
