/*
 * Creates new voucher links, either to a file the user picks or to a web address the user browses
 * to. Both fill a DokumentVerkn from the state's current numbers and write it through insert,
 * which reports database errors itself. A file link is written only when its name and stored
 * folder would read back exactly as they are. The start folder of the file dialog is remembered in
 * the user settings only after a link was written.
 */
#include "BelegVerknNeu.h"

#include <QDir>
#include <QFileInfo>

#include "app/AppState.h"
#include "app/WorkPage.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "db/SqlLiterals.h"
#include "documents/DokumentDateiWaehlen.h"
#include "documents/DokumentVerkn.h"
#include "documents/LinkNameCheck.h"
#include "documents/LinkPath.h"
#include "platform/Paths.h"

namespace vouchers {

namespace {
// Widths of D_PFAD and D_DATEINAME.
constexpr int kMaxPfad = 200;
constexpr int kMaxDateiname = 200;
// The user-settings key under which the file dialog's start folder is kept.
const QString kStartFolderKey = QStringLiteral("OpenDialog1InitialDir");

void warn(const QString& templ, const QStringList& values = {})
{
    db::MsgBox(templ, values, db::MsgButtons::Ok, db::MsgKind::Warning);
}

// Returns false after showing the error, so callers do not reload.
bool insert(app::AppState& state, documents::DokumentVerknArt art, const documents::DokumentVerkn& row)
{
    try {
        documents::DokumentVerknEinfuegen(state.dmQry1, art, row);
    } catch (const db::DbError& e) {
        db::MsgBox(QStringLiteral("Die Verknüpfung konnte nicht gespeichert werden:[LF][LF][s]"), {e.message()},
                   db::MsgButtons::Ok, db::MsgKind::Error);
        return false;
    }
    return true;
}

const QString kKeineAdresse = QStringLiteral("Hierfür muss eine Adresse ausgewählt werden!");
}  // namespace

bool VerknuepfungNeu(app::AppState& s, const RowReferences& row, const QString& kurzname)
{
    // A positive current number wins; otherwise the row's is used. Example: iAuftrNr 0 with
    // row.auftrNr 4711 gives 4711.
    const auto pick = [](int current, int fromRow) { return current > 0 ? current : fromRow; };
    documents::DokumentVerkn link;
    link.D_BEZUG_ADRNR = pick(s.iAdrNr, row.adrNr);
    // A link must have a contact; without one, nothing is asked or written.
    if (link.D_BEZUG_ADRNR <= 0) {
        warn(kKeineAdresse);
        return false;
    }
    link.D_BEZUG_AUFTRNR = pick(s.iAuftrNr, row.auftrNr);
    link.D_BEZUG_BESTELLNR = pick(s.iBestNr, row.bestNr);
    link.D_BEZUG_EINGERCHNR = pick(s.iEingRechID, row.eingRechNr);
    link.D_BEZUG_RECHNNR = pick(s.iRechNr, row.rechNr);

    const QString file = documents::DokumentDateiWaehlen(s.userSettings.text(kStartFolderKey));
    // Cancelling the file dialog returns false.
    if (file.isEmpty()) return false;
    const QFileInfo info(file);
    // The folder is kept in native separators with a trailing delimiter, the form that is both
    // stored and remembered.
    const QString folder = platform::IncludeTrailingPathDelim(QDir::toNativeSeparators(info.absolutePath()));
    // The link must name the file exactly as it is: a name or folder the database would
    // store otherwise is refused.
    if (const QString problem = documents::LinkFileNameProblem(info.fileName(), kMaxDateiname); !problem.isEmpty()) {
        warn(QStringLiteral("Die Datei kann nicht verknüpft werden:[LF][s]"), {problem});
        return false;
    }
    const QString stored = documents::StoredLinkFolder(folder);
    // StoredText differing from the text means the database would store it altered; the message
    // names apostrophes and leading or trailing spaces.
    if (db::StoredText(stored) != stored || stored.size() > kMaxPfad) {
        warn(QStringLiteral("Der Ordner [s][LF]kann nicht in einer Verknüpfung gespeichert werden (höchstens [s] "
                            "Zeichen, ohne Apostroph und ohne Leerzeichen am Anfang oder Ende)."),
             {stored, QString::number(kMaxPfad)});
        return false;
    }
    link.D_EMPF_KURZNAME = kurzname;
    link.D_PFAD = stored;
    link.D_DATEINAME = info.fileName();
    link.ERFUSER = s.strKurzname;
    if (!insert(s, documents::DokumentVerknArt::BelegDatei, link)) return false;
    s.userSettings.set(kStartFolderKey, folder);
    return true;
}

bool WebVerknuepfungNeu(app::AppState& s, app::PageHost& host, const QString& kurzname)
{
    // Only the current contact is required here; the selected row is not consulted.
    if (s.iAdrNr <= 0) {
        warn(kKeineAdresse);
        return false;
    }
    // The browser dialog starts empty; an empty or cancelled answer writes nothing.
    QString address = host.browseWeb(QString()).trimmed();
    if (address.isEmpty()) return false;
    // An apostrophe would be stored as another character; encoded it stays the same address.
    address.replace(QLatin1Char('\''), QStringLiteral("%27"));
    // The length is checked after encoding, and each apostrophe adds two characters.
    if (address.size() > kMaxDateiname) {
        warn(QStringLiteral("Die Adresse ist länger als [s] Zeichen und kann nicht verknüpft werden:[LF][s]"),
             {QString::number(kMaxDateiname), address});
        return false;
    }
    // D_PFAD stays empty, which marks the row as a web link when it is opened or counted.
    documents::DokumentVerkn link;
    link.D_BEZUG_ADRNR = s.iAdrNr;
    link.D_EMPF_KURZNAME = kurzname;
    link.D_BEZUG_AUFTRNR = s.iAuftrNr;
    link.D_BEZUG_BESTELLNR = s.iBestNr;
    link.D_BEZUG_RECHNNR = s.iRechNr;
    link.D_DATEINAME = address;
    link.ERFUSER = s.strKurzname;
    return insert(s, documents::DokumentVerknArt::WebAdresse, link);
}

}  // namespace vouchers
