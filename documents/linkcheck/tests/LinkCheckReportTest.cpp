// The invalid-link report as text: its fixed frame, the cells of each section, the counts of
// the summary rows, escaping, and the action addresses the dispatch reads back.
#include <gtest/gtest.h>

#include "documents/HtmlWriter.h"
#include "documents/linkcheck/UngueltigeVerknBericht.h"
#include "documents/linkcheck/VerknAktion.h"

using namespace documents;

namespace {
// A fixed time, printed in the "Stand:" line as 12.12.2026 09:05:07.
const QDateTime kStand(QDate(2026, 12, 12), QTime(9, 5, 7));

// An invalid article link in section 1. werte holds the five visible cells in report order:
// number, type, name, folder and file.
UngueltigeVerkn artikelLink(const QString& artNr, const QString& lfdNr, const QString& datei) {
    UngueltigeVerkn v;
    v.abschnitt = 1;
    v.artNr = artNr;
    v.lfdNr = lfdNr;
    v.pfad = QStringLiteral("C:\\Bilder\\");
    v.datei = datei;
    v.werte = {artNr, QStringLiteral("SPOT 575"), QStringLiteral("Spot"), v.pfad, datei};
    return v;
}

// An invalid document link. Only section 2 fills the first cell, with "17"; the other sections
// leave it empty.
UngueltigeVerkn dokumentLink(int abschnitt, int id, const QString& datei) {
    UngueltigeVerkn v;
    v.abschnitt = abschnitt;
    v.id = id;
    v.pfad = QStringLiteral("C:\\Dok\\");
    v.datei = datei;
    v.werte = {abschnitt == 2 ? QStringLiteral("17") : QString(),
               QStringLiteral("Angebot/01.12.2026"), QStringLiteral("MÜLLER"), v.pfad, datei};
    return v;
}

// The lines between the page head and its end.
QStringList rumpf(const QStringList& lines) {
    // Drops everything up to and including "<body>" and the last three lines. For example, with
    // "<body>" at index 5 of 20 lines, mid(6, 11) keeps indices 6 to 16.
    const qsizetype body = lines.indexOf(QStringLiteral("<body>"));
    return lines.mid(body + 1, lines.size() - body - 4);
}

// The expected text of a left-aligned, top-aligned cell with an optional class, built by the same
// HtmlZelle call the report is compared against. Only the first line is kept.
QString zelle(const QString& inhalt, const QString& klasse = {}) {
    QStringList l;
    HtmlZelle(l, inhalt, QStringLiteral("left"), {}, klasse, QStringLiteral("top"), 0, {}, 0, 1);
    return l.first();
}

// An expected header cell: bold class, centered, with the given width.
QString kopf(const QString& text, const QString& breite) {
    QStringList l;
    HtmlZelle(l, text, QStringLiteral("left"), breite, QStringLiteral("fett"),
              QStringLiteral("center"), 0, {}, 0, 1);
    return l.first();
}

QStringList kopfZeile(const QStringList& texte) {
    // The six column widths add up to 100%.
    const QStringList breiten{"10%", "15%", "25%", "20%", "20%", "10%"};
    QStringList l{QStringLiteral("<tr>")};
    for (int i = 0; i < 6; ++i) l << kopf(texte[i], breiten[i]);
    return l << QStringLiteral("</tr>");
}

// An expected summary row: the count text in the first cell, then five blank cells.
QStringList summe(int n) {
    QStringList l{QStringLiteral("<tr>"),
                  zelle(QString::number(n) + "&nbsp;ungültige Dokumenten-Verknüpfungen.")};
    for (int i = 0; i < 5; ++i) l << zelle(QStringLiteral("&nbsp;"));
    return l << QStringLiteral("</tr>");
}
}  // namespace

// With no links the report still has the page head and page end. Between them come a title, the
// time, four header rows, and a zero summary after each of the last two sections only.
TEST(LinkCheckReport, WithoutInvalidLinksShowsTheFrameHeadersAndZeroCounts) {
    const QStringList lines = UngueltigeVerknBericht(kStand, {});
    QStringList head;
    HtmlKopf(head);
    EXPECT_EQ(lines.mid(0, head.size()), head);
    QStringList ende;
    HtmlEnde(ende);
    EXPECT_EQ(lines.mid(lines.size() - 3), ende);

    QStringList erwartet{
        "<h3>Ungültige Verknüpfungen</h3>",
        "<p>Stand: 12.12.2026 09:05:07</p>",
        "<table align=\"left\" border=\"0\" width=\"100%\">",
        "<tr> <td width=\"100%\" align=\"left\">",
        "<table align=\"left\" width=100% border=\"1\" bordercolorlight=\"#e1e1e1\" "
        "bordercolordark=\"#828282\">"};
    erwartet << kopfZeile({"ArtNr.", "Typ", "Bezeichnung", "Datei-Pfad", "Datei-Name", "Aktion"})
             << kopfZeile({"Eing.Rechn.Nr.", "Buch.Nr./Datum", "Lieferant", "Datei-Pfad",
                           "Datei-Name", "Aktion"})
             << kopfZeile({"Zu Auftr.Nr.", "Betreff", "Kunde", "Datei-Pfad", "Datei-Name", "Aktion"})
             << summe(0)
             << kopfZeile({"Sonst.Verkn.", "Betreff", "Kunde", "Datei-Pfad", "Datei-Name", "Aktion"})
             << summe(0) << "</table>" << "</td> </tr>" << "</table>" << "</td> </tr>";
    EXPECT_EQ(rumpf(lines), erwartet);
}

// The summary counts run over all sections. The two article links plus re.pdf and c.pdf give 4 at
// the end of section 3, and d.pdf raises it to 5 at the end of section 4.
TEST(LinkCheckReport, RowsCarryTheirCellsAndTheSummaryRowsCountRunning) {
    const QList<UngueltigeVerkn> links{artikelLink("K-1", "1", "a.pdf"),
                                       artikelLink("K-2", "3", "b.pdf"),
                                       dokumentLink(2, 40, "re.pdf"),
                                       dokumentLink(3, 41, "c.pdf"),
                                       dokumentLink(4, 42, "d.pdf")};
    const QStringList lines = UngueltigeVerknBericht(kStand, links);

    // An article row: five cells with "&nbsp;", then the two actions.
    const qsizetype k1 = lines.indexOf(zelle("K-1&nbsp;"));
    // The row starts one line before its first cell and spans eight lines: <tr>, five value cells,
    // the action cell and </tr>.
    ASSERT_GT(k1, 0);
    EXPECT_EQ(lines.mid(k1 - 1, 8),
              (QStringList{"<tr>", zelle("K-1&nbsp;"), zelle("SPOT 575&nbsp;"), zelle("Spot&nbsp;"),
                           zelle("C:\\Bilder\\&nbsp;"), zelle("a.pdf&nbsp;"),
                           zelle("<a href=\"#VerknNeu(K-1/1)\">Neu verkn.&nbsp;|&nbsp;</a>"
                                 "<a href=\"#VerknLoe(K-1/1)\"> Löschen</a>",
                                 "kleinnormal"),
                           "</tr>"}));
    // A document row: the joined second cell has no "&nbsp;"; an empty order number is just
    // "&nbsp;".
    const qsizetype d41 = lines.indexOf(zelle("<a href=\"#DokVerknLoe(41)\"> Löschen</a>", "kleinnormal"));
    ASSERT_GT(d41, 0);
    // These are the five cells before the action cell of document 41, which offers only the delete
    // action.
    EXPECT_EQ(lines.mid(d41 - 5, 5),
              (QStringList{zelle("&nbsp;"), zelle("Angebot/01.12.2026"), zelle("MÜLLER&nbsp;"),
                           zelle("C:\\Dok\\&nbsp;"), zelle("c.pdf&nbsp;")}));
    EXPECT_TRUE(lines.contains(zelle("17&nbsp;")));

    // The rows stay in their sections and in the order given; the counts run on.
    const QString text = lines.join('\n');
    EXPECT_LT(text.indexOf("K-1&nbsp;"), text.indexOf("K-2&nbsp;"));
    EXPECT_LT(text.indexOf("re.pdf"), text.indexOf("Zu Auftr.Nr."));
    EXPECT_LT(text.indexOf("c.pdf"), text.indexOf("Sonst.Verkn."));
    EXPECT_TRUE(text.contains(summe(4).join('\n')));
    EXPECT_TRUE(text.contains(summe(5).join('\n')));
    // The count 4 stands before the section-4 row, so the counts run on rather than being one
    // total.
    EXPECT_LT(text.indexOf(summe(4).join('\n')), text.indexOf("d.pdf"));
}

TEST(LinkCheckReport, ValuesAreEscapedAndKeysEncodedSoTheDispatchReadsThemBack) {
    // The article number holds "/", ")" and "(", which could break the action address, and the
    // file name holds markup and "&".
    UngueltigeVerkn v = artikelLink("A/1)(x", "2", "<b>Preis & Maß</b>.pdf");
    const QStringList lines = UngueltigeVerknBericht(kStand, {v});
    const QString text = lines.join('\n');
    EXPECT_FALSE(text.contains("<b>Preis")) << "no markup from a file name";
    EXPECT_TRUE(text.contains(zelle("&lt;b&gt;Preis &amp; Maß&lt;/b&gt;.pdf&nbsp;")));

    const QString adresse = ArtikelAktionsAdresse(kVerknLoe, v.artNr, v.lfdNr);
    EXPECT_TRUE(text.contains("href=\"" + adresse + "\""));
    // A full URL in front of the action part is accepted, and the decoded article number and
    // sequence number must match the originals.
    const VerknAktion a = VerknAktionAus("http://tolvana.invalid/aktion" + adresse);
    EXPECT_EQ(a.art, VerknAktionArt::ArtikelLoeschen);
    EXPECT_EQ(a.artNr, "A/1)(x");
    EXPECT_EQ(a.lfdNr, 2);
}

// With exactly one found folder, a relink link to it is added under the actions. With two folders
// they are only listed, joined by "; " and escaped, and no relink address appears.
TEST(LinkCheckReport, AFileFoundOnceIsOfferedForRelinkingSeveralAreOnlyListed) {
    UngueltigeVerkn einmal = artikelLink("K-1", "1", "a.pdf");
    einmal.fundOrdner = {"S:\\Neu\\"};
    UngueltigeVerkn mehrfach = dokumentLink(3, 41, "c.pdf");
    mehrfach.fundOrdner = {"S:\\X\\", "S:\\Y & Z\\"};
    UngueltigeVerkn dokEinmal = dokumentLink(4, 42, "d.pdf");
    dokEinmal.fundOrdner = {"S:\\D\\"};
    const QString text = UngueltigeVerknBericht(kStand, {einmal, mehrfach, dokEinmal}).join('\n');
    EXPECT_TRUE(text.contains("<br><a href=\"#VerknNach(K-1/1)\">Neu verkn. nach S:\\Neu\\</a>"));
    EXPECT_TRUE(text.contains("<br>Mehrfach gefunden: S:\\X\\; S:\\Y &amp; Z\\"));
    EXPECT_FALSE(text.contains("#DokVerknNach(41)"));
    EXPECT_TRUE(text.contains("<br><a href=\"#DokVerknNach(42)\">Neu verkn. nach S:\\D\\</a>"));
}

// The cases cover a full URL in front, a percent-encoded "/" and UTF-8 letters in the article
// number, and document ids. Unreadable numbers, a zero id, a missing sequence number, missing
// parentheses and an unknown anchor give Keine, with all fields empty or zero.
TEST(LinkCheckReport, DispatchReadsTheActionOfAnAddress) {
    const struct {
        const char* adresse;
        VerknAktionArt art;
        const char* artNr;
        int lfdNr;
        int id;
    } faelle[] = {
        {"http://x/aktion#VerknNeu(K-1/3)", VerknAktionArt::ArtikelNeu, "K-1", 3, 0},
        {"#VerknLoe(K-1/12)", VerknAktionArt::ArtikelLoeschen, "K-1", 12, 0},
        {"#VerknLoe(A%2F1/2)", VerknAktionArt::ArtikelLoeschen, "A/1", 2, 0},
        {"#VerknLoe(K%C3%96/2)", VerknAktionArt::ArtikelLoeschen, "KÖ", 2, 0},
        {"#DokVerknLoe(77)", VerknAktionArt::DokumentLoeschen, "", 0, 77},
        {"#VerknNach(K-1/3)", VerknAktionArt::ArtikelNach, "K-1", 3, 0},
        {"#DokVerknNach(78)", VerknAktionArt::DokumentNach, "", 0, 78},
        // Unreadable numbers name no action.
        {"#VerknLoe(K-1/x)", VerknAktionArt::Keine, "", 0, 0},
        {"#VerknLoe(K-1)", VerknAktionArt::Keine, "", 0, 0},
        {"#DokVerknLoe(7a)", VerknAktionArt::Keine, "", 0, 0},
        {"#DokVerknLoe(0)", VerknAktionArt::Keine, "", 0, 0},
        {"#VerknLoe", VerknAktionArt::Keine, "", 0, 0},
        {"#oben", VerknAktionArt::Keine, "", 0, 0},
    };
    for (const auto& f : faelle) {
        const VerknAktion a = VerknAktionAus(QString::fromUtf8(f.adresse));
        EXPECT_EQ(a.art, f.art) << f.adresse;
        EXPECT_EQ(a.artNr, QString::fromUtf8(f.artNr)) << f.adresse;
        EXPECT_EQ(a.lfdNr, f.lfdNr) << f.adresse;
        EXPECT_EQ(a.id, f.id) << f.adresse;
    }
}
