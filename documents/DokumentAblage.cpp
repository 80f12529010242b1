#include "DokumentAblage.h"

#include <QFile>
#include <QFileInfo>

#include "DokumentOrdner.h"
#include "DokumentVerkn.h"
#include "FileCopy.h"
#include "LinkColumns.h"
#include "LinkNameCheck.h"
#include "LinkPath.h"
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

LinkColumns documentColumns(const db::Query& query) {
    return query.connection() ? DocumentLinkColumns(*query.connection()) : LinkColumns{};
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
    // The link stores the folder as SqlStr makes it: the folder is created under that very
    // text (an apostrophe of a status, project name, branch or of the document folder
    // itself becomes "´" in both), or the link would name a folder that does not exist.
    const QString ordner =
        AblageOrdnerText(platform::IncludeTrailingPathDelim(platform::JoinPath(docDir, relativ)));

    // Values put into the template unchanged (status, branch, ...) may hold separators or
    // "..", and a symbolic link inside the document folder may point elsewhere: the folder
    // must really lie inside the document folder.
    const auto outside = [&] {
        db::MsgBox(
            QStringLiteral("Der Ordner [s][LF]liegt nicht im Dokumenten-Verzeichnis [s].[LF][LF]"
                           "Bitte prüfen Sie die Ordner-Vorlage und die Angaben des Vorgangs. "
                           "Es wurde nichts abgelegt."),
            {ordner, docDir}, db::MsgButtons::Ok, db::MsgKind::Error);
        return false;
    };
    if (!RealPathInside(ordner, AblageOrdnerText(docDir))) return outside();
    const QString gespeichert = StoredLinkFolder(ordner);
    const int breite = documentColumns(query).folderWidth;
    if (gespeichert.size() > breite) {
        db::MsgBox(QStringLiteral("Der Ordner [s][LF]ist [s] Zeichen lang; die Verknüpfung kann höchstens [s] "
                                  "Zeichen speichern.[LF][LF]Bitte kürzen Sie die Ordner-Vorlage oder das "
                                  "Dokumenten-Verzeichnis. Es wurde nichts abgelegt."),
                   {gespeichert, QString::number(gespeichert.size()), QString::number(breite)}, db::MsgButtons::Ok,
                   db::MsgKind::Error);
        return false;
    }
    int code = 0;
    QString message;
    if (!app::VerzeichnisSicherstellen(ordner, code, message)) {
        db::MsgBox(message, {}, db::MsgButtons::Ok, db::MsgKind::Error);
        return false;
    }
    // Now that every level exists, each of them is a real folder or a resolved link.
    if (!RealPathInside(ordner, AblageOrdnerText(docDir))) return outside();
    zielOrdner = ordner;
    return true;
}

QString AblageOrdnerText(const QString& ordner) {
    QString safe = ordner;
    safe.replace(QLatin1Char('\''), QChar(0x00B4));
    return safe;
}

bool DokumentAblegen(db::Query& query, const QString& zielOrdner, const QString& quelle,
                     const QString& titel, const AblageBezug& bezug, const QString& userKurzname,
                     const QString& docDir) {
    const auto nichtAbgelegt = [&](const QString& grund) {
        db::MsgBox(QStringLiteral("Die Datei[LF][s][LF]kann nicht abgelegt werden: [s][LF][LF]"
                                  "Es wurde keine Verknüpfung angelegt; die Datei bleibt, wo sie ist."),
                   {quelle, grund}, db::MsgButtons::Ok, db::MsgKind::Error);
        return false;
    };
    const LinkColumns spalten = documentColumns(query);
    const QString gespeichert = StoredLinkFolder(zielOrdner);
    if (db::StoredText(gespeichert) != gespeichert || gespeichert.size() > spalten.folderWidth)
        return nichtAbgelegt(QStringLiteral("Den Ordner[LF]") + gespeichert +
                             QStringLiteral("[LF]kann die Verknüpfung nicht speichern."));
    // The copy carries the name the link will store: an apostrophe, a blank at either end or
    // a "\" (a plain character on Linux, a separator to every reader of the link) is made
    // safe before anything is copied.
    const QString name = SafeLinkFileName(QFileInfo(quelle).fileName());
    if (name.isEmpty()) return nichtAbgelegt(QStringLiteral("Ihr Name ist kein gültiger Dateiname."));
    QString ziel = zielOrdner + name;
    if (QFileInfo::exists(ziel)) ziel = KollisionsfreierName(ziel);
    const QString zielName = QFileInfo(ziel).fileName();
    if (const QString problem = LinkFileNameProblem(zielName, spalten.nameWidth); !problem.isEmpty())
        return nichtAbgelegt(problem);
    if (!RealPathInside(ziel, zielOrdner) || RealPathInside(zielOrdner, ziel))
        return nichtAbgelegt(QStringLiteral("Ihr Name ist kein gültiger Dateiname."));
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
    row.D_PFAD = gespeichert;
    row.D_DATEINAME = zielName;
    row.D_BETREFF = titel;
    row.ERFUSER = userKurzname;
    try {
        DokumentVerknEinfuegen(query, DokumentVerknArt::AblageDatei, row);
    } catch (const db::DbError&) {
        // Without its link the copy is of no use; the source is still there.
        QFile::remove(ziel);
        throw;
    }
    // A source in the document folder may be named by other links: it stays where it is.
    if (RealPathInside(quelle, docDir.isEmpty() ? zielOrdner : docDir)) return true;
    // A source that stays would be filed a second time: the user must know.
    if (!QFile::remove(quelle))
        db::MsgBox(QStringLiteral("Die Datei[LF][s][LF]wurde abgelegt, konnte aber nicht gelöscht werden.[LF][LF]"
                                  "Bitte löschen Sie sie selbst, damit sie nicht noch einmal abgelegt wird."),
                   {quelle}, db::MsgButtons::Ok, db::MsgKind::Warning);
    return true;
}

}  // namespace documents
