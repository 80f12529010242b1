/*
 * Files documents from the command line without any window. The arguments are split into start
 * switches and files, the program state is created from the switches, and the user logs in
 * silently. One BelegAblage then prepares the record's folder once and files each file in turn.
 * Results go as single lines to the two streams, and the return value is one of three exit codes.
 */
#include "AblegenKommando.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "BelegAblage.h"
#include "app/AppState.h"
#include "app/CurrentRecord.h"
#include "app/Login.h"
#include "app/Params.h"
#include "app/PasswordCodec.h"
#include "app/Startup.h"
#include "db/DbError.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "documents/DokumentOrdner.h"
#include "platform/Paths.h"

namespace vouchers {

namespace {
// 0 means every file was filed without a note, 1 means at least one file was refused or filed with
// a note, and 2 means nothing started.
constexpr int kAllesAbgelegt = 0;
constexpr int kNichtAlles = 1;
constexpr int kKeinStart = 2;

// A message of several lines as the one line a script reads.
QString oneLine(const QString& text)
{
    // CRLF is replaced first so a Windows line end becomes one space, not two. simplified then
    // trims and collapses runs of spaces, so "a\r\n  b" gives "a b".
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line.simplified();
}

// The silent login of the program's start, without a window (whose messages would wait for
// a click nobody gives): false with the message.
bool anmelden(app::AppState& s, QString& fehler)
{
    if (s.strKurzname.isEmpty() || s.strPasswort.isEmpty()) {
        fehler = QStringLiteral("Für --ablegen müssen Kurzname (/U=) und Passwort (/P=) angegeben werden.");
        return false;
    }
    // Looks up the user row by short name; an empty result means the name is unknown.
    db::QueryOpenSql(s.qry1, {QStringLiteral("Select * FROM ~KELUSER WHERE KURZNAME=") + db::SqlStr(s.strKurzname)});
    bool ok = false;
    if (s.qry1.isEmpty()) {
        fehler = QStringLiteral("Falsche Anmeldung! Bitte Kurznamen überprüfen!");
    } else {
        s.qry1.first();
        // Compares the encoded password with the stored one. On success the name is taken from the
        // database and cut to 10 characters.
        ok = app::StoredPassword(s.qry1) == app::EncodePassword(s.strPasswort);
        if (ok)
            s.strKurzname = db::FieldStr(s.qry1, QStringLiteral("Kurzname")).left(10);
        else
            fehler = QStringLiteral("Falsche Anmeldung! Bitte korrektes Passwort angeben!");
    }
    // Closed on both outcomes, so the shared query is free for the steps after login.
    db::QueryClose(s.qry1);
    return ok;
}

bool anyRecord(const app::CurrentRecord& r)
{
    // True when at least one of the six numbers is above 0.
    return r.adrNr > 0 || r.auftrNr > 0 || r.rechNr > 0 || r.bestNr > 0 || r.eingRechId > 0 || r.repAufRepNr > 0;
}
}  // namespace

bool IsAblegenCommand(const QStringList& arguments) { return arguments.contains(QLatin1String(kAblegenSwitch)); }

int RunAblegenCommand(const QStringList& arguments, const QString& programFolder, QTextStream& out, QTextStream& err)
{
    QStringList switches;
    QStringList files;
    bool behalten = false;
    bool afterSwitch = false;
    // --behalten counts wherever it stands. The other arguments before --ablegen are start
    // switches and those after it are files. For example, /U=a --ablegen x.pdf --behalten y.pdf
    // gives switches [/U=a], files [x.pdf, y.pdf] and keeps the sources.
    for (const QString& a : arguments) {
        if (a == QLatin1String(kBehaltenSwitch))
            behalten = true;
        else if (a == QLatin1String(kAblegenSwitch))
            afterSwitch = true;
        else
            (afterSwitch ? files : switches) << a;
    }
    if (files.isEmpty()) {
        err << QStringLiteral("Keine Datei zum Ablegen angegeben (--ablegen DATEI...).") << Qt::endl;
        return kKeinStart;
    }

    app::AppState s;
    QString fatal;
    QString warning;
    if (!app::RunCreationStep(s, switches, programFolder, fatal, warning)) {
        err << oneLine(fatal) << Qt::endl;
        return kKeinStart;
    }
    const app::CurrentRecord record = app::CurrentRecordOf(s);
    if (!anyRecord(record)) {
        err << QStringLiteral("Kein Datensatz angegeben: Bitte einen der Schalter /ADRNR=, /AUFTRNR=, /RECHNR=, "
                              "/BESTNR=, /ERID= oder /REPNR= mit einer Nummer über 0 angeben.")
            << Qt::endl;
        return kKeinStart;
    }

    int status = kAllesAbgelegt;
    try {
        app::PrepareDateFormat(s);
        QString fehler;
        if (!anmelden(s, fehler)) {
            err << fehler << Qt::endl;
            return kKeinStart;
        }
        s.strDocDir = documents::DokumentVerzeichnisLesen(s.dmQry1, s.strAppPath);

        BelegAblage ablage(s.dmQry1, s.strDocDir, s.strKurzname);
        if (!ablage.vorbereiten(record, true, fehler)) {
            err << oneLine(fehler) << Qt::endl;
            return kNichtAlles;
        }
        for (const QString& file : files) {
            const QFileInfo info(file);
            // An absolute native path, so both the stored source and the messages name the file
            // the same way from any working directory.
            const QString quelle = QDir::toNativeSeparators(info.absoluteFilePath());
            const AblageDateiErgebnis e =
                ablage.ablegen(quelle, QStringLiteral("Datei ") + info.fileName(), behalten);
            if (e.abgelegt) out << QStringLiteral("abgelegt: ") << QDir::toNativeSeparators(e.ziel) << Qt::endl;
            if (!e.fehler.isEmpty()) err << oneLine(e.fehler) << Qt::endl;
            // A note about a filed file also sets 1, for example when the source stayed in the
            // document folder or could not be deleted.
            if (!e.abgelegt || !e.fehler.isEmpty()) status = kNichtAlles;
        }
    } catch (const db::DbError& e) {
        err << oneLine(QStringLiteral("Datenbankfehler: ") + e.message()) << Qt::endl;
        // A database error with no failure recorded yet yields 2; after a recorded failure it
        // yields 1.
        status = status == kAllesAbgelegt ? kKeinStart : kNichtAlles;
    }
    s.dmQry1.close();
    s.qry1.close();
    s.connection.close();
    return status;
}

}  // namespace vouchers
