/*
 * Files single documents into the folder that belongs to a record and stores a link row for each.
 * AblageDatensatz builds a record from the current one and a row's references. BelegAblage works
 * in two steps on one query: vorbereiten reads the record's reference data, works out the target
 * folder, creates it and keeps it; ablegen then copies one file there, inserts its link and
 * removes the source. Until a vorbereiten call succeeds, ablegen refuses every file, because no
 * target folder is kept.
 */
#include "BelegAblage.h"

#include <QFile>
#include <QFileInfo>

#include "app/FolderOps.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "db/SqlLiterals.h"
#include "documents/DokumentOrdner.h"
#include "documents/DokumentVerkn.h"
#include "documents/FileCopy.h"
#include "documents/LinkNameCheck.h"
#include "documents/LinkPath.h"
#include "platform/Paths.h"

namespace vouchers {

namespace {
// Widths of D_PFAD, D_DATEINAME and D_BETREFF: a longer text would be cut (or refused) by
// the database, and a cut folder or name would leave a link that names no file.
constexpr int kMaxPfad = 200;
constexpr int kMaxDateiname = 200;
constexpr int kMaxBetreff = 200;

// A current number of 1 or more wins, otherwise the row's value is used: current 0 with row 17
// gives 17, current 5 gives 5.
int numberOr(int current, int row) { return current >= 1 ? current : row; }
}  // namespace

app::CurrentRecord AblageDatensatz(const app::CurrentRecord& current, const RowReferences& row)
{
    app::CurrentRecord r;
    // Each field is chosen on its own, so the result can mix sources: current adrNr 12 with
    // auftrNr 0, and row auftrNr 88, gives adrNr 12 and auftrNr 88.
    r.adrNr = numberOr(current.adrNr, row.adrNr);
    r.auftrNr = numberOr(current.auftrNr, row.auftrNr);
    r.rechNr = numberOr(current.rechNr, row.rechNr);
    r.bestNr = numberOr(current.bestNr, row.bestNr);
    r.eingRechId = numberOr(current.eingRechId, row.eingRechNr);
    r.repAufRepNr = numberOr(current.repAufRepNr, row.repAuftrNr);
    return r;
}

BelegAblage::BelegAblage(db::Query& query, const QString& docDir, const QString& userKurzname)
    : m_query(query), m_docDir(docDir), m_userKurzname(userKurzname)
{
}

bool BelegAblage::vorbereiten(const app::CurrentRecord& record, bool kontaktVomAuftrag, QString& fehler)
{
    // Target state is cleared first, so after any failure below ablegen refuses rather than using
    // a folder from an earlier record.
    fehler.clear();
    m_zielOrdner.clear();
    m_gespeicherterOrdner.clear();
    QString relativ;
    try {
        m_bezug = documents::AblageBezugLesen(m_query, m_userKurzname, record);
        // With no contact given and an order that has one, the data are read again with that
        // contact so the folder and the link carry it.
        if (kontaktVomAuftrag && record.adrNr < 1 && m_bezug.auftragAdrNr > 0) {
            app::CurrentRecord mitKontakt = record;
            mitKontakt.adrNr = m_bezug.auftragAdrNr;
            m_bezug = documents::AblageBezugLesen(m_query, m_userKurzname, mitKontakt);
        }
        const app::CurrentRecord& r = m_bezug.record;
        // The template variant depends on the invoice, purchase order, incoming invoice and repair
        // order numbers; the template then receives the record's fields as text.
        const QString variante = documents::OrdnerVorlageVariante(r.rechNr, r.bestNr, r.eingRechId, r.repAufRepNr);
        relativ = documents::DokumentOrdnerErmitteln(
            m_query, variante, m_bezug.kurzname, QString::number(r.bestNr), QString::number(r.auftrNr),
            m_bezug.veranstName, m_bezug.veranstOrt, m_bezug.statusText, m_bezug.filiale, m_bezug.zuAuftrNr,
            QString::number(r.eingRechId), QString::number(r.rechNr));
    } catch (const db::DbError& e) {
        // A database error here stops the step before any folder is made.
        fehler = db::MsgText(QStringLiteral("Die Angaben des Vorgangs konnten nicht gelesen werden:[LF][s][LF][LF]"
                                            "Es wurde nichts abgelegt."),
                             {e.message()});
        return false;
    }
    // Values put into the template unchanged (status, branch, ...) may hold an apostrophe,
    // which the stored folder could not keep: the folder is made with the stored form.
    relativ.replace(QLatin1Char('\''), QChar(0x00B4));
    // Template separators are backslashes; they become the platform's separator before the folder
    // is joined under the document directory.
    relativ.replace(QLatin1Char('\\'), platform::PathDelim());
    const QString ordner = platform::IncludeTrailingPathDelim(platform::JoinPath(m_docDir, relativ));

    // The folder must resolve inside the document directory; otherwise nothing is created.
    if (!documents::RealPathInside(ordner, m_docDir)) {
        fehler = db::MsgText(QStringLiteral("Der Ordner [s][LF]liegt nicht im Dokumenten-Verzeichnis [s].[LF][LF]"
                                            "Bitte prüfen Sie die Ordner-Vorlage und die Angaben des Vorgangs. "
                                            "Es wurde nichts abgelegt."),
                             {ordner, m_docDir});
        return false;
    }
    const QString gespeichert = documents::StoredLinkFolder(ordner);
    // The stored form must come back unchanged from StoredText and fit the 200-character column,
    // or a link would name a folder that is not there.
    if (db::StoredText(gespeichert) != gespeichert || gespeichert.size() > kMaxPfad) {
        fehler = db::MsgText(QStringLiteral("Der Ordner [s][LF]kann nicht in einer Verknüpfung gespeichert werden "
                                            "(höchstens [s] Zeichen, ohne Leerzeichen am Anfang oder Ende).[LF][LF]"
                                            "Es wurde nichts abgelegt."),
                             {gespeichert, QString::number(kMaxPfad)});
        return false;
    }
    int code = 0;
    QString message;
    // Creates the folder when needed; its message becomes the error text.
    if (!app::VerzeichnisSicherstellen(ordner, code, message)) {
        fehler = message;
        return false;
    }
    // Only a checked, existing folder is kept, together with the form that links store.
    m_zielOrdner = ordner;
    m_gespeicherterOrdner = gespeichert;
    return true;
}

AblageDateiErgebnis BelegAblage::ablegen(const QString& quelle, const QString& titel, bool quelleBehalten)
{
    AblageDateiErgebnis e;
    // refuse sets the message on e and returns it, so abgelegt stays false.
    const auto refuse = [&](const QString& templ, const QStringList& values) {
        e.fehler = db::MsgText(templ, values);
        return e;
    };
    if (m_zielOrdner.isEmpty())
        return refuse(QStringLiteral("Die Datei [s] wurde nicht abgelegt: Es gibt keinen Zielordner."), {quelle});
    if (!QFileInfo(quelle).isFile())
        return refuse(QStringLiteral("Die Datei [s] wurde nicht gefunden und nicht abgelegt."), {quelle});

    // The copy carries the name the link stores: a name that the database would change
    // is made safe before anything is copied.
    const QString name = documents::SafeLinkFileName(QFileInfo(quelle).fileName());
    if (const QString problem = documents::LinkFileNameProblem(name, kMaxDateiname); !problem.isEmpty())
        return refuse(QStringLiteral("Die Datei [s] wurde nicht abgelegt:[LF][s]"), {quelle, problem});
    QString ziel = m_zielOrdner + name;
    // A taken name gets a collision-free variant, which is checked again for its place in the
    // folder and its length.
    if (QFileInfo::exists(ziel)) ziel = documents::KollisionsfreierName(ziel);
    const QString zielName = QFileInfo(ziel).fileName();
    if (!documents::RealPathInside(ziel, m_zielOrdner) ||
        !documents::LinkFileNameProblem(zielName, kMaxDateiname).isEmpty())
        return refuse(QStringLiteral("Die Datei [s] wurde nicht abgelegt: Für sie gibt es im Ordner [s] keinen "
                                     "freien gültigen Namen."),
                      {quelle, m_zielOrdner});

    // Nothing is written to the database before the copy has succeeded.
    if (!documents::DateiKopieren(quelle, ziel, true))
        return refuse(QStringLiteral("Die Datei[LF][s][LF]konnte nicht nach[LF][s][LF]kopiert werden.[LF][LF]"
                                     "Es wurde keine Verknüpfung angelegt; die Datei bleibt, wo sie ist."),
                      {quelle, ziel});

    documents::DokumentVerkn row;
    const app::CurrentRecord& r = m_bezug.record;
    row.D_BEZUG_ADRNR = r.adrNr;
    row.D_EMPF_KURZNAME = m_bezug.kurzname;
    row.D_BEZUG_AUFTRNR = r.auftrNr;
    row.D_BEZUG_BESTELLNR = r.bestNr;
    row.D_BEZUG_RECHNNR = r.rechNr;
    row.D_BEZUG_EINGERCHNR = r.eingRechId;
    row.D_BEZUG_REPAUFTRNR = r.repAufRepNr;
    row.D_PFAD = m_gespeicherterOrdner;
    row.D_DATEINAME = zielName;
    // Cut to the column width so the insert is not refused for a long title.
    row.D_BETREFF = titel.left(kMaxBetreff);
    row.ERFUSER = m_userKurzname;
    try {
        documents::DokumentVerknEinfuegen(m_query, documents::DokumentVerknArt::AblageDatei, row);
    } catch (const db::DbError& err) {
        // Without its link the copy is of no use; the source is still there.
        const bool removed = QFile::remove(ziel);
        return refuse(removed ? QStringLiteral("Die Verknüpfung für die Datei [s] konnte nicht gespeichert werden:[LF]"
                                               "[s][LF][LF]Die Datei wurde nicht abgelegt; sie bleibt, wo sie ist.")
                              : QStringLiteral("Die Verknüpfung für die Datei [s] konnte nicht gespeichert werden:[LF]"
                                               "[s][LF][LF]Die Datei bleibt, wo sie ist; ihre Kopie [s] konnte nicht "
                                               "entfernt werden."),
                      {quelle, err.message(), ziel});
    }
    // From here the file counts as filed; any message set below is only a note, which the command
    // line still reports as exit code 1.
    e.abgelegt = true;
    e.ziel = ziel;
    // A file of the document folder may be another link's: it is copied, never taken away.
    if (!quelleBehalten && documents::RealPathInside(quelle, m_docDir)) {
        e.fehler = db::MsgText(QStringLiteral("Die Datei [s] liegt im Dokumenten-Verzeichnis; sie wurde nach [s] "
                                              "kopiert und bleibt auch am alten Ort, weil eine andere Verknüpfung "
                                              "sie nennen kann."),
                               {quelle, ziel});
        return e;
    }
    // The source is deleted only after its link exists, so a failed insert never loses it.
    if (!quelleBehalten && !QFile::remove(quelle))
        e.fehler = db::MsgText(QStringLiteral("Die Datei [s] wurde nach [s] abgelegt, konnte danach aber nicht "
                                              "gelöscht werden.[LF]Bitte löschen Sie sie selbst, damit sie nicht ein "
                                              "zweites Mal abgelegt wird."),
                               {quelle, ziel});
    return e;
}

}  // namespace vouchers
