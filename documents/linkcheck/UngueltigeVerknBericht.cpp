/*
 * Builds the invalid-link report as a list of HTML lines: a heading with the check's time, then
 * one nested table in which every section gets its header row, the rows of its invalid links and,
 * from the third section on, a running count. The rows come from UngueltigeVerkn values that are
 * already filled in. Each row ends in an action cell whose addresses are made by
 * ArtikelAktionsAdresse and DokumentAktionsAdresse and are read back by VerknAktionAus. Escaping
 * happens here, at the point where each value goes into a cell.
 */
#include "UngueltigeVerknBericht.h"

#include "VerknAktion.h"
#include "VerknPruefAbschnitte.h"
#include "documents/HtmlWriter.h"

namespace documents {

namespace {
const QString kNbsp = QStringLiteral("&nbsp;");
const QString kLinks = QStringLiteral("left");

QString html(const QString& text) { return text.toHtmlEscaped(); }

QString verweis(const QString& adresse, const QString& text) {
    return QStringLiteral("<a href=\"") + adresse + QStringLiteral("\">") + text +
           QStringLiteral("</a>");
}

// Every value cell is aligned left and top and has no width of its own; only the header cells
// carry the section's widths.
void zelle(QStringList& lines, const QString& inhalt, const QString& klasse = {}) {
    HtmlZelle(lines, inhalt, kLinks, {}, klasse, QStringLiteral("top"), 0, {}, 0, 1);
}

void kopfZeile(QStringList& lines, const VerknPruefAbschnitt& a) {
    lines << QStringLiteral("<tr>");
    for (int i = 0; i < a.kopf.size(); ++i)
        HtmlZelle(lines, a.kopf[i], kLinks, a.breiten[i], QStringLiteral("fett"),
                  QStringLiteral("center"), 0, {}, 0, 1);
    lines << QStringLiteral("</tr>");
}

// What was found of a missing file elsewhere in the document folder.
QString fundText(const UngueltigeVerkn& v) {
    // Exactly one found folder becomes a relink action. Two or more are listed as plain text
    // separated by "; ", and none adds nothing.
    if (v.fundOrdner.size() == 1) {
        const QString adresse =
            v.artikel() ? ArtikelAktionsAdresse(kVerknNach, v.artNr, v.lfdNr)
                        : DokumentAktionsAdresse(kDokVerknNach, v.id);
        return QStringLiteral("<br>") +
               verweis(adresse, QStringLiteral("Neu verkn. nach ") + html(v.fundOrdner.first()));
    }
    if (v.fundOrdner.size() > 1) {
        QStringList ordner;
        for (const QString& o : v.fundOrdner) ordner << html(o);
        return QStringLiteral("<br>Mehrfach gefunden: ") + ordner.join(QStringLiteral("; "));
    }
    return {};
}

QString aktionen(const UngueltigeVerkn& v) {
    // Article links offer picking a new file and deleting, while document links offer deleting
    // only. The separator sits inside the first link's text.
    if (v.artikel())
        return verweis(ArtikelAktionsAdresse(kVerknNeu, v.artNr, v.lfdNr),
                       QStringLiteral("Neu verkn.") + QStringLiteral("&nbsp;|&nbsp;")) +
               verweis(ArtikelAktionsAdresse(kVerknLoe, v.artNr, v.lfdNr),
                       QStringLiteral(" Löschen")) +
               fundText(v);
    return verweis(DokumentAktionsAdresse(kDokVerknLoe, v.id), QStringLiteral(" Löschen")) +
           fundText(v);
}

void linkZeile(QStringList& lines, const UngueltigeVerkn& v) {
    lines << QStringLiteral("<tr>");
    // The five werte cells plus the action cell fill the six columns of the header row.
    for (int i = 0; i < v.werte.size(); ++i) {
        // The second cell of the document sections joins two values and has no blank.
        const bool ohneAbstand = i == 1 && !v.artikel();
        zelle(lines, html(v.werte[i]) + (ohneAbstand ? QString() : kNbsp));
    }
    zelle(lines, aktionen(v), QStringLiteral("kleinnormal"));
    lines << QStringLiteral("</tr>");
}

void summenZeile(QStringList& lines, int anzahl) {
    lines << QStringLiteral("<tr>");
    zelle(lines, QString::number(anzahl) + kNbsp + QStringLiteral("ungültige Dokumenten-Verknüpfungen."));
    // One counting cell and five blank cells fill the six columns.
    for (int i = 0; i < 5; ++i) zelle(lines, kNbsp);
    lines << QStringLiteral("</tr>");
}
}  // namespace

QString UngueltigeVerkn::tabelle() const {
    return artikel() ? QStringLiteral("MARTBILD") : QStringLiteral("DOKUMENT");
}

QString UngueltigeVerkn::schluessel() const {
    // For example, artNr "K-1" with lfdNr "3" gives "K-1/3", and a document with id 42 gives "42".
    return artikel() ? artNr + QLatin1Char('/') + lfdNr : QString::number(id);
}

QStringList UngueltigeVerknBericht(const QDateTime& stand, const QList<UngueltigeVerkn>& links) {
    QStringList lines;
    HtmlKopf(lines);
    lines << QStringLiteral("<h3>Ungültige Verknüpfungen</h3>")
          << QStringLiteral("<p>Stand: ") + stand.date().toString(QStringLiteral("dd.MM.yyyy")) +
                 QLatin1Char(' ') + stand.time().toString(QStringLiteral("hh:mm:ss")) +
                 QStringLiteral("</p>")
          << QStringLiteral("<table align=\"left\" border=\"0\" width=\"100%\">")
          << QStringLiteral("<tr> <td width=\"100%\" align=\"left\">")
          << QStringLiteral("<table align=\"left\" width=100% border=\"1\" "
                            "bordercolorlight=\"#e1e1e1\" bordercolordark=\"#828282\">");
    int anzahl = 0;
    // The whole list is scanned once per section and matched on abschnitt, so links keep their
    // given order within a section. A link whose number is outside 1 to 4 appears in no section.
    for (const VerknPruefAbschnitt& a : VerknPruefAbschnitte()) {
        kopfZeile(lines, a);
        for (const UngueltigeVerkn& v : links) {
            if (v.abschnitt != a.nummer) continue;
            ++anzahl;
            linkZeile(lines, v);
        }
        // anzahl is never reset between sections. With 2, 1, 4 and 3 invalid links in sections one
        // to four, the rows after the third and fourth section show 7 and 10.
        if (a.nummer >= 3) summenZeile(lines, anzahl);
    }
    lines << QStringLiteral("</table>") << QStringLiteral("</td> </tr>")
          << QStringLiteral("</table>") << QStringLiteral("</td> </tr>");
    HtmlEnde(lines);
    return lines;
}

}  // namespace documents
