/*
 * Reads the selected row of the voucher-link list into a BelegZeile and carries out the edit
 * operations on that link. Each operation asks for confirmation and runs its statements on the
 * state's dmQry1. WeitereVerknuepfungen counts the other links in ~DOKUMENT and ~MARTBILD that
 * name the same stored file. That count decides whether a file may be deleted, must stay at its
 * old place, or is renamed for all of its links. Moving and renaming change the file before the
 * link row and undo the file step when the database refuses. Deleting removes the row first and
 * the file after it.
 */
#include "BelegVerknAktionen.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUrl>

#include "app/AppState.h"
#include "app/TDlgInputPara.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "documents/FileCopy.h"
#include "documents/LinkNameCheck.h"
#include "documents/LinkPath.h"
#include "documents/VerknuepfteDateiUmbenennen.h"
#include "platform/Modal.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

namespace vouchers {

namespace {
// Widths of D_PFAD, D_DATEINAME, D_BETREFF and D_BEMERKUNG.
constexpr int kMaxPfad = 200;
constexpr int kMaxDateiname = 200;
constexpr int kMaxText = 200;

// Reads ANZAHL from the first row, or 0 when there is none. The query is closed afterwards so the
// shared query can take the next statement.
int count(db::Query& query, const QString& statement)
{
    db::QueryOpenSql(query, {statement});
    const int n = query.isEmpty() ? 0 : db::FieldInt(query, QStringLiteral("ANZAHL"));
    db::QueryClose(query);
    return n;
}

void warn(const QString& templ, const QStringList& values)
{
    db::MsgBox(templ, values, db::MsgButtons::Ok, db::MsgKind::Warning);
}

void databaseError(const QString& what, const db::DbError& e)
{
    // Shows the caption `what` and then the database's own message.
    db::MsgBox(QStringLiteral("[s][LF][LF][s]"), {what, e.message()}, db::MsgButtons::Ok, db::MsgKind::Error);
}

QString andereText(int andere)
{
    // Example: 1 gives "einer weiteren Verknüpfung" and 3 gives "3 weiteren Verknüpfungen", worded
    // to follow "von" in the messages.
    return andere == 1 ? QStringLiteral("einer weiteren Verknüpfung")
                       : QString::number(andere) + QStringLiteral(" weiteren Verknüpfungen");
}

// Gives a copied file the last-write time of its original.
void keepLastWriteTime(const QString& file, const QDateTime& time)
{
    QFile f(file);
    // Opening in Append mode leaves the content untouched; setFileTime needs an open file. An
    // invalid time, such as when the source's time could not be read, leaves the copy's own time.
    if (time.isValid() && f.open(QIODevice::Append)) f.setFileTime(time, QFileDevice::FileModificationTime);
}

QString pickFolder(const QString& start)
{
    static const QString caption = QStringLiteral("Dokument verschieben nach...");
    // getExistingDirectory returns an empty string on cancel, so the result is empty then.
    const QVariant answer = platform::Modal::run(QStringLiteral("Folder"), caption, [&]() -> QVariant {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, start);
    });
    return QDir::toNativeSeparators(answer.toString());
}
}  // namespace

BelegZeile BelegZeileLesen(const db::Query& list)
{
    BelegZeile z;
    // A closed or empty list, or one with no current row, gives a row with vorhanden false, which
    // every operation tests first.
    if (!list.isOpen() || list.isEmpty() || list.currentRow() < 0) return z;
    z.vorhanden = true;
    z.id = db::FieldInt(list, QStringLiteral("ID"));
    z.pfad = db::FieldStr(list, QStringLiteral("D_PFAD"));
    z.datei = db::FieldStr(list, QStringLiteral("D_DATEINAME"));
    z.betreff = db::FieldStr(list, QStringLiteral("D_BETREFF"));
    z.bemerkung = db::FieldStr(list, QStringLiteral("D_BEMERKUNG"));
    return z;
}

int WeitereVerknuepfungen(db::Query& query, const BelegZeile& zeile)
{
    // Web links have no folder and are never counted, so no query runs for them.
    if (!zeile.istDatei()) return 0;
    const QString pfad = db::SqlStr(zeile.pfad);
    const QString datei = db::SqlStr(zeile.datei);
    // The row's own ID is excluded in ~DOKUMENT. Every ~MARTBILD row with the same folder and name
    // counts. The match is on the stored text, so a file written differently elsewhere is not
    // counted.
    return count(query, QStringLiteral("SELECT COUNT(*) AS ANZAHL FROM ~DOKUMENT WHERE D_PFAD=") + pfad +
                            QStringLiteral(" AND D_DATEINAME=") + datei + QStringLiteral(" AND ID<>") +
                            db::SqlInt(zeile.id)) +
           count(query, QStringLiteral("SELECT COUNT(*) AS ANZAHL FROM ~MARTBILD WHERE PFADNAME=") + pfad +
                            QStringLiteral(" AND DATEINAME=") + datei);
}

BelegVerknAktionen::BelegVerknAktionen(app::AppState& state, QWidget* dialogParent)
    : m_state(state), m_parent(dialogParent)
{
}

void BelegVerknAktionen::dokumentOeffnen(const BelegZeile& zeile)
{
    // A row without a file name has nothing to open.
    if (!zeile.vorhanden || zeile.datei.isEmpty()) return;
    // A web link keeps its address in the file name and has no folder.
    if (zeile.pfad.isEmpty() && zeile.datei.contains(QLatin1String("://")))
        platform::Shell::openUrl(QUrl(zeile.datei));
    else
        platform::Shell::openPath(documents::LocalLinkFile(zeile.pfad, zeile.datei));
}

void BelegVerknAktionen::ordnerOeffnen(const BelegZeile& zeile)
{
    // Web links have an empty folder, so nothing opens for them.
    if (zeile.vorhanden && !zeile.pfad.isEmpty()) platform::Shell::openPath(documents::LocalLinkFolder(zeile.pfad));
}

bool BelegVerknAktionen::verknLoeschen(const BelegZeile& zeile)
{
    if (!zeile.vorhanden) return false;
    db::Query& q = m_state.dmQry1;
    // The full local path is built before the question so it can be shown and deleted later.
    const QString datei = zeile.istDatei() ? documents::LocalLinkFile(zeile.pfad, zeile.datei) : QString();
    int andere = 0;
    try {
        // If counting fails, the user is never asked and nothing is deleted.
        andere = WeitereVerknuepfungen(q, zeile);
    } catch (const db::DbError& e) {
        databaseError(QStringLiteral("Die Verknüpfungen der Datei konnten nicht gezählt werden:"), e);
        return false;
    }
    // The file goes with its link only when no other link names it and the link names
    // it as a plain name of its folder.
    const bool dateiFrage =
        zeile.istDatei() && andere == 0 && documents::LinkFileNameProblem(zeile.datei, kMaxDateiname).isEmpty();
    QString frage = QStringLiteral("Wollen Sie diese Dokumenten-Verknüpfung jetzt wirklich löschen? ");
    QStringList werte;
    // The note only tells the user that the file stays; the question asked is the same.
    if (zeile.istDatei() && andere > 0) {
        frage += QStringLiteral("[LF][LF]Die Datei [s] wird noch von [s] verwendet und bleibt daher erhalten.");
        werte << datei << andereText(andere);
    }
    // Answering No returns false and changes nothing.
    if (db::MsgBox(frage, werte, db::MsgButtons::YesNo, db::MsgKind::Confirmation) != db::mrYes) return false;
    bool dateiLoeschen = false;
    // The second question is asked only after the link deletion is confirmed, and only for a file
    // no other link uses.
    if (dateiFrage)
        dateiLoeschen = db::MsgBox(QStringLiteral("Wollen Sie die zugehörige Datei[LF][s][LF]auch löschen? "), {datei},
                                   db::MsgButtons::YesNo, db::MsgKind::Confirmation) == db::mrYes;
    try {
        db::QueryExecSql(q, {QStringLiteral("DELETE FROM ~DOKUMENT"), QStringLiteral("WHERE ID=") + db::SqlInt(zeile.id)});
    } catch (const db::DbError&) {
        platform::Shell::beep();
        warn(QStringLiteral("Das Löschen war nicht erfolgreich..."), {});
        return true;
    }
    // Only now that the link is gone.
    if (dateiLoeschen && QFileInfo::exists(datei) && !QFile::remove(datei))
        warn(QStringLiteral("Die Verknüpfung wurde gelöscht, die Datei[LF][s][LF]konnte aber nicht gelöscht werden."),
             {datei});
    return true;
}

bool BelegVerknAktionen::betreffAendern(const BelegZeile& zeile)
{
    if (!zeile.vorhanden) return false;
    // Both fields are limited to the column width of 200.
    app::TDlgInputPara dlg(m_parent);
    dlg.setWindowTitle(QStringLiteral("Betreff und Bemerkung"));
    dlg.labText->setText(QStringLiteral("Betreff und Bemerkung") + QStringLiteral(" für ") + zeile.pfad + zeile.datei +
                         QStringLiteral(" eingeben"));
    dlg.Label1->setText(QStringLiteral("Betreff:"));
    dlg.Label2->setText(QStringLiteral("Bemerkung:"));
    dlg.fldInput1->setMaxLength(kMaxText);
    dlg.fldInput2->setMaxLength(kMaxText);
    dlg.fldInput1->setText(zeile.betreff);
    dlg.fldInput2->setText(zeile.bemerkung);
    // Cancelling writes nothing.
    if (platform::Modal::execDialog(&dlg, QStringLiteral("Dialog:TDlgInputPara")) != 1) return true;
    try {
        db::QueryExecSql(m_state.dmQry1,
                         {QStringLiteral("UPDATE ~DOKUMENT SET D_BETREFF=") + db::SqlStr(dlg.fldInput1->text()) +
                              QStringLiteral(","),
                          QStringLiteral("D_BEMERKUNG=") + db::SqlStr(dlg.fldInput2->text()),
                          QStringLiteral("WHERE ID=") + db::SqlInt(zeile.id)});
    } catch (const db::DbError& e) {
        // Once the dialog was confirmed, the result is true whether or not the save worked.
        databaseError(QStringLiteral("Betreff und Bemerkung konnten nicht gespeichert werden:"), e);
    }
    return true;
}

bool BelegVerknAktionen::verschieben(const BelegZeile& zeile)
{
    if (!zeile.istDatei()) return false;
    // A name the check refuses could not be written back after the move, so the file is not moved
    // at all.
    if (const QString problem = documents::LinkFileNameProblem(zeile.datei, kMaxDateiname); !problem.isEmpty()) {
        warn(QStringLiteral("Das Dokument kann nicht verschoben werden:[LF][s]"), {problem});
        return false;
    }
    const QString quelle = documents::LocalLinkFile(zeile.pfad, zeile.datei);
    // The folder dialog starts in the file's current folder; an empty answer means cancel and
    // returns true without change.
    const QString gewaehlt = pickFolder(documents::LocalLinkFolder(zeile.pfad));
    if (gewaehlt.isEmpty()) return true;

    // The trailing delimiter lets the file name be appended directly.
    const QString zielOrdner = platform::IncludeTrailingPathDelim(gewaehlt);
    // canonicalFilePath is empty for a folder that does not exist. Comparing canonical forms
    // catches the same folder written differently, such as another separator or a symbolic link.
    const QString zielEcht = QFileInfo(zielOrdner).canonicalFilePath();
    if (!zielEcht.isEmpty() && zielEcht == QFileInfo(documents::LocalLinkFolder(zeile.pfad)).canonicalFilePath()) {
        warn(QStringLiteral("Das Dokument liegt bereits im Ordner [s]."), {zielOrdner});
        return false;
    }
    const QString gespeichert = documents::StoredLinkFolder(zielOrdner);
    // A folder the database would store altered, or one longer than 200 characters, could not be
    // found again by the link.
    if (db::StoredText(gespeichert) != gespeichert || gespeichert.size() > kMaxPfad) {
        warn(QStringLiteral("Der Ordner [s][LF]kann nicht in einer Verknüpfung gespeichert werden (höchstens [s] "
                            "Zeichen, ohne Apostroph und ohne Leerzeichen am Anfang oder Ende).[LF][LF]"
                            "Das Dokument wurde nicht verschoben."),
             {gespeichert, QString::number(kMaxPfad)});
        return false;
    }
    // A file of that name may be another link's: it is never replaced.
    QString ziel = zielOrdner + zeile.datei;
    // Example: if report.pdf already exists in the target, KollisionsfreierName supplies another
    // name. That name must pass the same check.
    if (QFileInfo::exists(ziel)) ziel = documents::KollisionsfreierName(ziel);
    const QString zielName = QFileInfo(ziel).fileName();
    if (!documents::LinkFileNameProblem(zielName, kMaxDateiname).isEmpty()) {
        warn(QStringLiteral("Im Ordner [s] gibt es für das Dokument keinen freien gültigen Namen."), {zielOrdner});
        return false;
    }
    int andere = 0;
    try {
        // Counting happens after all local checks and before the question, whose wording depends
        // on the count.
        andere = WeitereVerknuepfungen(m_state.dmQry1, zeile);
    } catch (const db::DbError& e) {
        databaseError(QStringLiteral("Die Verknüpfungen der Datei konnten nicht gezählt werden:"), e);
        return false;
    }
    QString frage = QStringLiteral("Wollen Sie die Datei[LF][LF][s][LF][LF]wirklich nach[LF][LF][s][LF][LF] verschieben? ");
    QStringList werte{quelle, ziel};
    if (andere > 0) {
        frage += QStringLiteral("[LF][LF]Die Datei wird noch von [s] verwendet und bleibt daher auch am alten Ort.");
        werte << andereText(andere);
    }
    if (db::MsgBox(frage, werte, db::MsgButtons::YesNo, db::MsgKind::Confirmation) != db::mrYes) return false;

    // The time is taken before copying, because the copy gets a new one.
    const QDateTime geaendert = QFileInfo(quelle).lastModified();
    // The source is copied, not moved, so it can stay for other links or after a database failure.
    // A failed copy returns true without touching the link.
    if (!documents::DateiKopierenMitDialog(quelle, ziel, true)) {
        warn(QStringLiteral("Das Kopieren war nicht erfolgreich..."), {});
        return true;
    }
    keepLastWriteTime(ziel, geaendert);
    // D_DATEINAME is written only when the collision check gave a new name.
    QStringList sql{QStringLiteral("UPDATE ~DOKUMENT SET D_PFAD=") + db::SqlStr(gespeichert)};
    if (zielName != zeile.datei) {
        sql[0] += QLatin1Char(',');
        sql << QStringLiteral("D_DATEINAME=") + db::SqlStr(zielName);
    }
    sql << QStringLiteral("WHERE ID=") + db::SqlInt(zeile.id);
    try {
        db::QueryExecSql(m_state.dmQry1, sql);
    } catch (const db::DbError& e) {
        // The link still names the old file: the copy goes again.
        QFile::remove(ziel);
        databaseError(QStringLiteral("Die Verknüpfung konnte nicht geändert werden; das Dokument bleibt, wo es ist:"), e);
        return true;
    }
    // The original is removed only when no other link names it. Otherwise both files remain, and
    // the other links keep the old place.
    if (andere == 0 && !QFile::remove(quelle))
        warn(QStringLiteral("Das Dokument wurde nach [s] verschoben, am alten Ort[LF][s][LF]konnte es aber nicht "
                            "gelöscht werden."),
             {ziel, quelle});
    return true;
}

bool BelegVerknAktionen::umbenennen(const BelegZeile& zeile)
{
    if (!zeile.istDatei()) return false;
    app::TDlgInputPara dlg(m_parent);
    dlg.setWindowTitle(QStringLiteral("Dokument umbenennen"));
    dlg.labText->setText(QStringLiteral("Dokument ") + zeile.pfad + zeile.datei + QStringLiteral(" umbenennen"));
    dlg.Label1->setText(QStringLiteral("Neuer Name:"));
    dlg.fldInput1->setText(zeile.datei);
    // Cancelling or keeping the same name changes nothing.
    if (platform::Modal::execDialog(&dlg, QStringLiteral("Dialog:TDlgInputPara")) != 1) return true;
    const QString neu = dlg.fldInput1->text();
    if (neu == zeile.datei) return true;
    // The new name must pass the same check as names given when linking.
    if (const QString problem = documents::LinkFileNameProblem(neu, kMaxDateiname); !problem.isEmpty()) {
        warn(QStringLiteral("[s]"), {problem});
        return false;
    }
    db::Query& q = m_state.dmQry1;
    int andere = 0;
    try {
        andere = WeitereVerknuepfungen(q, zeile);
    } catch (const db::DbError& e) {
        databaseError(QStringLiteral("Die Verknüpfungen der Datei konnten nicht gezählt werden:"), e);
        return false;
    }
    QString frage =
        QStringLiteral("Wollen Sie die Datei[LF][LF][s][LF][LF]wirklich nach[LF][LF][s][LF][LF] umbenennen? ");
    // The question shows the stored folder, not the local one.
    QStringList werte{zeile.pfad + zeile.datei, zeile.pfad + neu};
    if (andere > 0) {
        frage += QStringLiteral("[LF][LF]Die Datei wird auch von [s] verwendet; diese folgen dem neuen Namen.");
        werte << andereText(andere);
    }
    if (db::MsgBox(frage, werte, db::MsgButtons::YesNo, db::MsgKind::Confirmation) != db::mrYes) return false;

    const QString ordner = documents::LocalLinkFolder(zeile.pfad);
    // When the file could not be renamed, no link is changed.
    if (!documents::VerknuepfteDateiUmbenennen(ordner, zeile.datei, neu)) return true;

    // This link and every other link of the file follow it, all or none.
    QSqlDatabase database = m_state.connection.database();
    // transaction() returns false when none could be started; the statements then run without one,
    // and commit and rollback are skipped.
    const bool transaction = database.transaction();
    try {
        const QString pfad = db::SqlStr(zeile.pfad);
        const QString alt = db::SqlStr(zeile.datei);
        // This row is renamed first by ID, so the later statements match only the other links, by
        // folder and old name.
        db::QueryExecSql(q, {QStringLiteral("UPDATE ~DOKUMENT SET D_DATEINAME=") + db::SqlStr(neu),
                             QStringLiteral("WHERE ID=") + db::SqlInt(zeile.id)});
        if (andere > 0) {
            db::QueryExecSql(q, {QStringLiteral("UPDATE ~DOKUMENT SET D_DATEINAME=") + db::SqlStr(neu),
                                 QStringLiteral("WHERE D_PFAD=") + pfad + QStringLiteral(" AND D_DATEINAME=") + alt});
            db::QueryExecSql(q, {QStringLiteral("UPDATE ~MARTBILD SET DATEINAME=") + db::SqlStr(neu),
                                 QStringLiteral("WHERE PFADNAME=") + pfad + QStringLiteral(" AND DATEINAME=") + alt});
        }
        // A failed commit is turned into a DbError so that the same handler rolls back and renames
        // the file back.
        if (transaction && !database.commit()) throw db::DbError(database.lastError().text());
    } catch (const db::DbError& e) {
        if (transaction) database.rollback();
        // The links keep the old name, so the file takes it back.
        const bool zurueck = QFile::rename(platform::JoinPath(ordner, neu), platform::JoinPath(ordner, zeile.datei));
        databaseError(zurueck ? QStringLiteral("Die Verknüpfung konnte nicht geändert werden; die Datei behält ihren "
                                               "alten Namen:")
                              : QStringLiteral("Die Verknüpfung konnte nicht geändert werden, und die Datei konnte "
                                               "ihren alten Namen nicht zurückerhalten:"),
                      e);
    }
    // After the file was renamed, the result is true in both outcomes.
    return true;
}

}  // namespace vouchers
