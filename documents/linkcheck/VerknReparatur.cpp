/*
 * Carries out the two repairs offered from the invalid-link report: choosing a new file for an
 * article link, and moving a link's folder to where its file was found. Both check the name and
 * folder before writing and warn with a beep and a message when they refuse. Each writes with a
 * single UPDATE on the link's key, and nothing is written after a refusal.
 */
#include "VerknReparatur.h"

#include "DateiExistenzPruefung.h"
#include "UngueltigeVerknBericht.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "documents/ArtikelVerkn.h"
#include "documents/DokumentDateiWaehlen.h"
#include "documents/LinkNameCheck.h"
#include "documents/LinkPath.h"
#include "platform/Shell.h"

namespace documents {

using db::SqlInt;
using db::SqlStr;

namespace {
// Column widths of the link tables.
constexpr int kArtikelDateinameLaenge = 100;
constexpr int kPfadLaenge = 200;

// The text goes in as the single [s] argument of the message, so it is shown as given.
void hinweis(const QString& text) {
    platform::Shell::beep();
    db::MsgBox(QStringLiteral("[s]"), {text}, db::MsgButtons::Ok, db::MsgKind::Warning);
}

// Empty when the stored folder survives SqlStr unchanged and fits its column.
QString ordnerProblem(const QString& gespeichert) {
    // A folder whose stored form differs from itself would be written differently from what was
    // chosen, so it is refused. The length test counts characters: a folder of 201 characters is
    // refused, while one of 200 is accepted.
    if (db::StoredText(gespeichert) != gespeichert)
        return QStringLiteral("Der Ordner\r\n%1\r\nkann so nicht in der Verknüpfung gespeichert "
                              "werden (Apostroph oder Leerzeichen am Anfang oder Ende).")
            .arg(gespeichert);
    if (gespeichert.size() > kPfadLaenge)
        return QStringLiteral("Der Ordner\r\n%1\r\nist zu lang für die Verknüpfung (höchstens %2 "
                              "Zeichen).")
            .arg(gespeichert)
            .arg(kPfadLaenge);
    return {};
}
}  // namespace

bool ArtikelVerknNeuWaehlen(db::Query& query, const QString& artNr, int lfdNr,
                            QString& startFolder) {
    // An empty result means the dialog was cancelled.
    const QString datei = DokumentDateiWaehlen(startFolder);
    if (datei.isEmpty()) return false;
    const QString name = FilePartOf(datei);
    const QString ordner = StoredLinkFolder(FolderPartOf(datei));
    // The name is checked first, and the folder check only runs when the name passed, so at most
    // one message is shown.
    QString problem = LinkFileNameProblem(name, kArtikelDateinameLaenge);
    if (problem.isEmpty()) problem = ordnerProblem(ordner);
    if (!problem.isEmpty()) {
        hinweis(problem);
        return false;
    }
    db::QueryExecSql(query, {
                                QStringLiteral("UPDATE ~MARTBILD set"),
                                QStringLiteral("DATEINAME=") + SqlStr(name) + QLatin1Char(','),
                                QStringLiteral("PFADNAME=") + SqlStr(ordner),
                                QStringLiteral("where ARTNR=") + SqlStr(artNr),
                                QStringLiteral("and LFDNR=") + SqlInt(lfdNr),
                            });
    // The next dialog starts in the folder just chosen, but only after a successful write.
    startFolder = FolderPartOf(datei);
    return true;
}

bool VerknNachOrdner(db::Query& query, const UngueltigeVerkn& link, const QString& lokalerOrdner,
                     const QString& dokumentOrdner) {
    const QString name = link.datei.trimmed();
    const QString gespeichert = StoredLinkFolder(lokalerOrdner);
    // Any answer but Yes leaves the link unchanged.
    if (db::MsgBox(QStringLiteral("Die Datei \"[s]\" wurde im Ordner[LF][s][LF]gefunden.[LF][LF]"
                                  "Soll die Verknüpfung jetzt auf diesen Ordner geändert werden?"),
                   {name, gespeichert}, db::MsgButtons::YesNo,
                   db::MsgKind::Confirmation) != db::mrYes)
        return false;
    // The disk may have changed since the check.
    const QString datei = LocalLinkFile(gespeichert, name);
    // The file is looked up again through the stored folder and must still resolve inside the
    // document folder.
    if (!VerknDateiVorhanden(datei) || !RealPathInside(datei, dokumentOrdner)) {
        hinweis(QStringLiteral("Die Datei\r\n%1\r\nist nicht mehr im Dokumenten-Ordner. Die "
                               "Verknüpfung wurde nicht geändert.")
                    .arg(datei));
        return false;
    }
    if (const QString problem = ordnerProblem(gespeichert); !problem.isEmpty()) {
        hinweis(problem);
        return false;
    }
    if (link.artikel()) {
        bool ok = false;
        // The running number arrives as text from the report row; if it does not read as a number,
        // the update is skipped without a message.
        const int lfdNr = link.lfdNr.toInt(&ok);
        if (!ok) return false;
        db::QueryExecSql(query, {QStringLiteral("UPDATE ~MARTBILD set"),
                                 QStringLiteral("PFADNAME=") + SqlStr(gespeichert),
                                 QStringLiteral("where ARTNR=") + SqlStr(link.artNr),
                                 QStringLiteral("and LFDNR=") + SqlInt(lfdNr)});
    } else {
        // Document links are addressed by id alone, and their file-name column is left as it is.
        db::QueryExecSql(query, {QStringLiteral("UPDATE ~DOKUMENT SET D_PFAD=") + SqlStr(gespeichert),
                                 QStringLiteral("WHERE ID=") + SqlInt(link.id)});
    }
    return true;
}

}  // namespace documents
