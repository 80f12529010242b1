/*
 * Logs the user in against the suite's user table ~KELUSER, either silently or through the login
 * dialog. BenutzerAnmelden drives it: a QueryCloser guard ties the general query s.qry1 to the
 * login so it is closed on every return path. With a password already in the state, silentLogin
 * looks up the short name and compares encoded passwords; otherwise the same row query is opened
 * and the dialog decides. On success takeUserRow copies the row into the state's current-user
 * fields, each cut to a fixed length.
 */
#include "Login.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "AppState.h"
#include "PasswordCodec.h"
#include "TDlgAnmeldung.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "db/ValueText.h"
#include "platform/Modal.h"

namespace app {

namespace {
// The query is closed when the login ends, whichever way it ends.
struct QueryCloser {
    // Holds a reference, so the query must outlive the guard; it is closed only when
    // BenutzerAnmelden returns, after takeUserRow has read the row.
    db::Query& query;
    ~QueryCloser() { db::QueryClose(query); }
};

bool silentLogin(AppState& s) {
    db::QueryOpenSql(s.qry1, {QStringLiteral("Select * FROM ~KELUSER WHERE KURZNAME=") +
                              db::SqlStr(s.strKurzname)});
    // No row with that short name: the login fails with the short-name message before any password
    // is compared.
    if (s.qry1.isEmpty()) {
        db::ShowError(QStringLiteral("Falsche Anmeldung!\r\nBitte Kurznamen überprüfen!"));
        return false;
    }
    s.qry1.first();
    // The typed password is upper-cased (ASCII a..z only) and shifted before the compare, so
    // lower-case letters in it count as their capitals.
    if (StoredPassword(s.qry1) != EncodePassword(s.strPasswort)) {
        db::ShowError(QStringLiteral("Falsche Anmeldung!\r\nBitte korrektes Passwort angeben!"));
        return false;
    }
    return true;
}

void takeUserRow(AppState& s) {
    const db::Query& q = s.qry1;
    const QString vorname = db::FieldStr(q, QStringLiteral("Vorname"));
    const QString nachname = db::FieldStr(q, QStringLiteral("Nachname"));
    // Each field is cut to a fixed length, for example a first name of 45 characters keeps its
    // first 40; the long name joins both names with one blank before its own cut to 100.
    s.strKurzname = db::FieldStr(q, QStringLiteral("Kurzname")).left(10);
    s.strLangname = (vorname + QLatin1Char(' ') + nachname).left(100);
    s.strVorname = vorname.left(40);
    s.strNachname = nachname.left(60);
    // The plain password is recovered from the stored one, so after a dialog login the state holds
    // it too.
    s.strPasswort = DecodePassword(StoredPassword(q)).left(10);
}
}  // namespace

QString StoredPassword(const db::Query& query) {
    if (!query.isOpen()) return {};
    QString stored = db::ValueToText(query.value(QStringLiteral("Passwort")));
    while (stored.endsWith(QLatin1Char(' '))) stored.chop(1);
    return stored;
}

bool BenutzerAnmelden(AppState& s) {
    QueryCloser closer{s.qry1};
    auto dialog = std::make_unique<TDlgAnmeldung>(s);
    dialog->labVersion->setText(s.sProgVersion);
    if (!s.strKurzname.isEmpty()) dialog->fldKurzname->setText(s.strKurzname);

    if (!s.strPasswort.isEmpty()) {
        s.bAnmeldungOk = silentLogin(s);
    } else {
        // Unlike the silent path, no row check happens here; the dialog's result alone, 1 for
        // accepted, sets bAnmeldungOk.
        db::QueryOpenSql(s.qry1, {QStringLiteral("Select * FROM ~KELUSER WHERE KURZNAME=") +
                                  db::SqlStr(s.strKurzname)});
        s.bAnmeldungOk =
            platform::Modal::execDialog(dialog.get(), QStringLiteral("Dialog:TDlgAnmeldung")) == 1;
    }
    if (s.bAnmeldungOk) takeUserRow(s);
    return s.bAnmeldungOk;
}

}  // namespace app
