#include "DokumentAblage.h"

#include <QFile>
#include <QFileInfo>

#include "DokumentOrdner.h"
#include "DokumentVerkn.h"
#include "FileCopy.h"
#include "app/FolderOps.h"
#include "app/Params.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "platform/Paths.h"

namespace documents {

namespace {
// The suite runs several stores when its parameter table holds MultiLager/1.
bool multiLager(db::Query& query) {
    return app::ParamExists(query, QStringLiteral("MultiLager"), QStringLiteral("1"));
}

QString firstValue(db::Query& query, const QString& statement, const QString& field) {
    db::QueryOpenSql(query, {statement});
    const QString value = query.isEmpty() ? QString() : db::FieldStr(query, field);
    db::QueryClose(query);
    return value;
}
}  // namespace

AblageBezug AblageBezugLesen(db::Query& query, const QString& userKurzname,
                             const app::CurrentRecord& record) {
    AblageBezug b;
    b.record = record;
    if (multiLager(query))
        b.filiale = firstValue(query,
                               QStringLiteral("SELECT FILIALE FROM ~KELUSER where KURZNAME=") +
                                   db::SqlStr(userKurzname),
                               QStringLiteral("FILIALE"));
    b.kurzname = firstValue(
        query, QStringLiteral("SELECT KURZNAME FROM ~ADR WHERE ADRNR=") + db::SqlInt(record.adrNr),
        QStringLiteral("KURZNAME"));
    if (record.auftrNr > 0) {
        db::QueryOpenSql(query,
                         {QStringLiteral("SELECT STATUSTEXT,VERANSTNAME,VERANSTORT,ZUAUFTRNR,ADRNR "
                                         "FROM ~MAUFKO WHERE AUFTRNR=") +
                          db::SqlInt(record.auftrNr)});
        if (!query.isEmpty()) {
            b.statusText = db::FieldStr(query, QStringLiteral("STATUSTEXT"));
            b.veranstName = db::FieldStr(query, QStringLiteral("VERANSTNAME"));
            b.veranstOrt = db::FieldStr(query, QStringLiteral("VERANSTORT"));
            b.zuAuftrNr = db::FieldStr(query, QStringLiteral("ZUAUFTRNR"));
            b.auftragAdrNr = db::FieldInt(query, QStringLiteral("ADRNR"));
        }
        db::QueryClose(query);
    }
    return b;
}

bool AblageOrdnerBereitstellen(db::Query& query, const QString& docDir, const AblageBezug& bezug,
                               QString& zielOrdner) {
    zielOrdner.clear();
    const QString variante =
        OrdnerVorlageVariante(bezug.record.rechNr, bezug.record.bestNr, bezug.record.eingRechId, bezug.record.repAufRepNr);
    QString relativ =
        DokumentOrdnerErmitteln(query, variante, bezug.kurzname, QString::number(bezug.record.bestNr),
                                QString::number(bezug.record.auftrNr), bezug.veranstName, bezug.veranstOrt,
                                bezug.statusText, bezug.filiale, bezug.zuAuftrNr,
                                QString::number(bezug.record.eingRechId), QString::number(bezug.record.rechNr));
    // Templates separate their levels with "\" as stored.
    relativ.replace(QLatin1Char('\\'), platform::PathDelim());
    const QString ordner = platform::IncludeTrailingPathDelim(platform::JoinPath(docDir, relativ));

    // Values put into the template unchanged (status, branch, ...) may hold separators or
    // "..": the folder must still lie inside the document folder.
    if (!platform::IsInsideFolder(ordner, docDir)) {
        db::MsgBox(
            QStringLiteral("Der Ordner [s][LF]liegt nicht im Dokumenten-Verzeichnis [s].[LF][LF]"
                           "Bitte prüfen Sie die Ordner-Vorlage und die Angaben des Vorgangs. "
                           "Es wurde nichts abgelegt."),
            {ordner, docDir}, db::MsgButtons::Ok, db::MsgKind::Error);
        return false;
    }
    int code = 0;
    QString message;
    if (!app::VerzeichnisSicherstellen(ordner, code, message)) {
        db::MsgBox(message, {}, db::MsgButtons::Ok, db::MsgKind::Error);
        return false;
    }
    zielOrdner = ordner;
    return true;
}

bool DokumentAblegen(db::Query& query, const QString& zielOrdner, const QString& quelle,
                     const QString& titel, const AblageBezug& bezug, const QString& userKurzname) {
    // The copy carries the name the link will store: an apostrophe or a blank at either
    // end would otherwise leave a link that names no file once the source is gone.
    const QString name = db::StoredText(QFileInfo(quelle).fileName());
    QString ziel = zielOrdner + name;
    // A staged name such as "..\x.pdf" is a plain name on Linux, but every reader of the link
    // takes "\" as a separator: it would point outside the folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        !platform::IsInsideFolder(ziel, zielOrdner) || platform::IsInsideFolder(zielOrdner, ziel)) {
        db::MsgBox(QStringLiteral("Die Datei[LF][s][LF]kann nicht abgelegt werden: Ihr Name ist "
                                  "kein gültiger Dateiname.[LF][LF]"
                                  "Es wurde keine Verknüpfung angelegt; die Datei bleibt, wo sie "
                                  "ist."),
                   {quelle}, db::MsgButtons::Ok, db::MsgKind::Error);
        return false;
    }
    if (QFileInfo::exists(ziel)) ziel = KollisionsfreierName(ziel);
    if (!DateiKopieren(quelle, ziel, true)) {
        db::MsgBox(
            QStringLiteral("Die Datei[LF][s][LF]konnte nicht nach[LF][s][LF]kopiert werden.[LF][LF]"
                           "Es wurde keine Verknüpfung angelegt; die Datei bleibt, wo sie ist."),
            {quelle, ziel}, db::MsgButtons::Ok, db::MsgKind::Error);
        return false;
    }

    DokumentVerkn row;
    row.D_BEZUG_ADRNR = bezug.record.adrNr;
    row.D_EMPF_KURZNAME = bezug.kurzname;
    row.D_BEZUG_AUFTRNR = bezug.record.auftrNr;
    row.D_BEZUG_BESTELLNR = bezug.record.bestNr;
    row.D_BEZUG_RECHNNR = bezug.record.rechNr;
    row.D_BEZUG_EINGERCHNR = bezug.record.eingRechId;
    row.D_BEZUG_REPAUFTRNR = bezug.record.repAufRepNr;
    row.D_PFAD = zielOrdner;
    row.D_DATEINAME = QFileInfo(ziel).fileName();
    row.D_BETREFF = titel;
    row.ERFUSER = userKurzname;
    try {
        DokumentVerknEinfuegen(query, DokumentVerknArt::AblageDatei, row);
    } catch (const db::DbError&) {
        // Without its link the copy is of no use; the source is still there.
        QFile::remove(ziel);
        throw;
    }
    QFile::remove(quelle);
    return true;
}

}  // namespace documents
