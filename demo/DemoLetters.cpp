/*
 * Writes demo documents that read like real business papers of an event-technology rental firm.
 * WriteDemoDocument chooses by extension: PNG pictures, PDF letters, .eml mails and, for any other
 * suffix, CRLF text notes. For PDFs, LetterFor fills a DemoLetter from the document kind and
 * WriteLetterPdf lays it out on one A4 page through WritePdfPage; mails reuse the letter's
 * paragraphs through MailText. A Dice seeded from the caller's seed picks signers, positions and
 * wording, so the same seed and info always give the same document.
 */
#include "DemoLetters.h"

#include <QFileInfo>
#include <QLocale>

#include "DemoCatalog.h"
#include "DemoFiles.h"

namespace demo {

namespace {

// The firm's name appears in letterheads, as recipient of partner letters and in mail names.
const QString kFirm = QStringLiteral("Nordlicht Veranstaltungstechnik GmbH");
// WriteLetterPdf joins the first two lines under the name and puts the rest on a second line.
const QStringList kFirmLines{QStringLiteral("Industriestraße 12 · 33602 Bielefeld"),
                             QStringLiteral("Telefon 0521 987650 · Fax 0521 987659"),
                             QStringLiteral("info@nordlicht-vt.example · www.nordlicht-vt.example")};
const QStringList kFirmFooter{
    QStringLiteral("Sparkasse Bielefeld · IBAN DE21 4805 0161 0044 7110 00 · BIC SPBIDE3BXXX"),
    QStringLiteral("Amtsgericht Bielefeld HRB 40711 · USt-IdNr. DE811471100 · Geschäftsführung: Heike Brandt")};
// Dice picks from these for the editor line, the closing and mail sign-offs.
const QStringList kSigners{QStringLiteral("Heike Brandt"), QStringLiteral("Jens Oberländer"),
                           QStringLiteral("Miriam Kaya"), QStringLiteral("Tobias Wendt")};

// A small deterministic sequence from the seed, so the wording varies between documents.
struct Dice {
    // The generator's whole state; the caller's seed is the start value.
    quint32 state;
    int below(int n)
    {
        // A linear congruential step; the low eight bits are dropped because they repeat over
        // short periods. below(n) lies in [0, n) and n must be positive, so pick needs a non-empty
        // list.
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(n));
    }
    template <typename T>
    const T& pick(const QList<T>& list) { return list[below(int(list.size()))]; }
};

// German formatting: 1234.5 becomes "1.234,50 €"; Amount below parses this form back, and
// PdfString maps the euro sign to its WinAnsi byte.
QString Money(double value) { return QLocale(QLocale::German).toString(value, 'f', 2) + QStringLiteral(" €"); }
QString Day(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

// Three to five positions of the catalogue with quantities.
QList<QStringList> Positions(Dice& dice, bool rental)
{
    // The catalogue's article list must not be empty.
    const auto& articles = catalog::Articles();
    QList<QStringList> rows;
    // Three to five rows; every draw advances the dice, so the order of calls shapes all later
    // wording.
    const int count = 3 + dice.below(3);
    for (int i = 0; i < count; ++i) {
        const catalog::ArticleTemplate& a = articles[dice.below(int(articles.size()))];
        // Staff (group PERSONAL) get 4 to 15, other rental articles 1 to 12, purchases 1 to 6.
        // Each row holds name, quantity and unit price as text.
        const int quantity = a.gruppe == QLatin1String("PERSONAL") ? 4 + dice.below(12) : 1 + dice.below(rental ? 12 : 6);
        rows << QStringList{a.bezeichnung, QString::number(quantity), Money(a.price)};
    }
    return rows;
}

void FirmLetterhead(DemoLetter& l)
{
    l.senderName = kFirm;
    l.senderLines = kFirmLines;
    l.footer = kFirmFooter;
}

void PartnerLetterhead(DemoLetter& l, const DemoDocInfo& info)
{
    l.senderName = info.partner;
    l.senderLines = info.partnerAddress;
    if (!info.partnerMail.isEmpty()) l.senderLines << info.partnerMail;
    l.footer = {QStringLiteral("Bankverbindung: Volksbank · IBAN DE48 4806 0036 0012 3456 78"),
                QStringLiteral("Es gelten unsere Allgemeinen Geschäftsbedingungen.")};
    // Partner letters reverse the roles: the partner is sender and the firm the recipient,
    // replacing the recipient LetterFor set before.
    l.recipient = {kFirm, QStringLiteral("Einkauf"), QStringLiteral("Industriestraße 12"),
                   QStringLiteral("33602 Bielefeld")};
}

}  // namespace

DemoLetter LetterFor(const DemoDocInfo& info, quint32 seed)
{
    Dice dice{seed};
    DemoLetter l;
    FirmLetterhead(l);
    // Set only with a partner; kinds in the last branch clear it again so no address block is
    // printed.
    if (!info.partner.isEmpty()) l.recipient = QStringList{info.partner} + info.partnerAddress;
    l.infoLines << QStringLiteral("Datum: ") + Day(info.date);
    if (!info.number.isEmpty()) l.infoLines << QStringLiteral("Nummer: ") + info.number;
    // Two separate picks, so the editor and the signer may differ.
    l.infoLines << QStringLiteral("Bearbeiter: ") + dice.pick(kSigners);
    l.salutation = QStringLiteral("Sehr geehrte Damen und Herren,");
    l.closing = dice.pick(kSigners);
    const QString& k = info.kind;
    const QString t = info.title;

    // Each branch sets subject, paragraphs and optionally positions; kind strings must match
    // exactly, and unknown kinds reach the last branch with the bare title as subject. The
    // typographic quotes and dash here map to WinAnsi in PdfString.
    if (k == QLatin1String("Angebot")) {
        l.subject = QStringLiteral("Angebot %1 – %2").arg(info.number, t);
        l.paragraphs << QStringLiteral("vielen Dank für Ihre Anfrage zu „%1“. Gern bieten wir Ihnen die "
                                       "Veranstaltungstechnik wie folgt an:").arg(t);
        l.positions = Positions(dice, true);
        l.paragraphsAfter
            << QStringLiteral("Die Preise verstehen sich je Veranstaltungstag zuzüglich der gesetzlichen "
                              "Mehrwertsteuer. Anlieferung, Aufbau und Abbau durch unsere Techniker "
                              "berechnen wir nach Aufwand; eine Pauschale nennen wir Ihnen gern nach einer "
                              "Besichtigung des Veranstaltungsortes.")
            << QStringLiteral("Das Angebot gilt vier Wochen ab Datum. Für eine verbindliche Reservierung "
                              "genügt uns Ihre kurze Bestätigung per E-Mail.")
            << QStringLiteral("Für Rückfragen stehen wir Ihnen jederzeit gern zur Verfügung.");
    } else if (k == QLatin1String("Auftragsbestätigung")) {
        l.subject = QStringLiteral("Auftragsbestätigung %1 – %2").arg(info.number, t);
        l.paragraphs << QStringLiteral("wir danken Ihnen für Ihren Auftrag und bestätigen die Vermietung "
                                       "für „%1“ zu folgenden Positionen:").arg(t);
        l.positions = Positions(dice, true);
        l.paragraphsAfter
            << QStringLiteral("Unser Team liefert am Vortag der Veranstaltung an und baut gemeinsam mit "
                              "Ihrem Haustechniker auf. Bitte sorgen Sie für einen freien Zugang zur "
                              "Bühne und einen Stromanschluss CEE 32 A in deren Nähe.")
            << QStringLiteral("Änderungen der Stückzahlen nehmen wir bis drei Tage vor der Veranstaltung "
                              "kostenfrei entgegen.");
    } else if (k == QLatin1String("Rechnung")) {
        l.subject = QStringLiteral("Rechnung %1").arg(info.number);
        // The invoice subject carries only the number; the title appears in the opening line.
        l.paragraphs << QStringLiteral("für die Vermietung zu „%1“ berechnen wir Ihnen:").arg(t);
        l.positions = Positions(dice, true);
        l.paragraphsAfter
            << QStringLiteral("Bitte überweisen Sie den Betrag innerhalb von 14 Tagen ohne Abzug unter "
                              "Angabe der Rechnungsnummer auf unser unten genanntes Konto.")
            << QStringLiteral("Wir bedanken uns für den Auftrag und freuen uns auf die nächste "
                              "Veranstaltung mit Ihnen.");
    } else if (k == QLatin1String("Zahlungserinnerung")) {
        l.subject = QStringLiteral("Zahlungserinnerung zur Rechnung %1").arg(info.number);
        l.paragraphs
            << QStringLiteral("sicher ist es Ihrer Aufmerksamkeit entgangen, dass unsere Rechnung %1 noch "
                              "nicht beglichen ist.").arg(info.number)
            << QStringLiteral("Wir bitten Sie, den offenen Betrag in den nächsten sieben Tagen zu "
                              "überweisen. Sollten Sie die Zahlung bereits veranlasst haben, betrachten "
                              "Sie dieses Schreiben bitte als gegenstandslos.")
            << QStringLiteral("Bei Fragen zur Rechnung erreichen Sie unsere Buchhaltung unter der "
                              "Durchwahl 0521 987655.");
    } else if (k == QLatin1String("Bestellung")) {
        l.subject = QStringLiteral("Bestellung %1").arg(info.number);
        l.paragraphs << QStringLiteral("wir bestellen zu Ihren bekannten Bedingungen:");
        // false: purchase quantities of 1 to 6.
        l.positions = Positions(dice, false);
        l.paragraphsAfter
            << QStringLiteral("Bitte liefern Sie frei Haus an unser Lager, Anlieferung werktags zwischen "
                              "7 und 16 Uhr, Tor 2.")
            << QStringLiteral("Bitte bestätigen Sie uns die Bestellung mit dem Liefertermin und geben Sie "
                              "unsere Bestellnummer auf allen Papieren an.");
    } else if (k == QLatin1String("Auftragsbestätigung_Lieferant") || k == QLatin1String("Lieferschein") ||
               k == QLatin1String("Eingangsrechnung")) {
        // Supplier papers: the letterhead switches to the partner, and subject, opening and
        // closing line depend on which of the three kinds this is.
        PartnerLetterhead(l, info);
        const bool delivery = k == QLatin1String("Lieferschein");
        const bool invoice = k == QLatin1String("Eingangsrechnung");
        l.subject = delivery  ? QStringLiteral("Lieferschein zu Ihrer Bestellung %1").arg(info.number)
                    : invoice ? QStringLiteral("Rechnung %1").arg(info.number)
                              : QStringLiteral("Auftragsbestätigung zu Ihrer Bestellung %1").arg(info.number);
        l.paragraphs << (delivery  ? QStringLiteral("wir liefern Ihnen heute:")
                         : invoice ? QStringLiteral("für unsere Lieferung berechnen wir Ihnen:")
                                   : QStringLiteral("vielen Dank für Ihre Bestellung, die wir wie folgt bestätigen:"));
        l.positions = Positions(dice, false);
        l.paragraphsAfter << (invoice ? QStringLiteral("Zahlbar innerhalb von 30 Tagen netto, bei Zahlung "
                                                       "innerhalb von 10 Tagen mit 2 % Skonto.")
                                      : QStringLiteral("Die Ware bleibt bis zur vollständigen Bezahlung "
                                                       "unser Eigentum."));
        l.paragraphsAfter << QStringLiteral("Wir danken für Ihren Auftrag.");
    } else if (k == QLatin1String("Kostenvoranschlag") || k == QLatin1String("Reparaturbericht")) {
        const bool report = k == QLatin1String("Reparaturbericht");
        // Both workshop kinds share this text and differ only in subject and last paragraph.
        l.subject = QStringLiteral("%1 zum Werkstattauftrag %2").arg(report ? QStringLiteral("Reparaturbericht")
                                                                             : QStringLiteral("Kostenvoranschlag"),
                                                                      info.number);
        // One of three fault findings, drawn after both signer picks.
        l.paragraphs
            << QStringLiteral("das uns übergebene Gerät haben wir in unserer Werkstatt geprüft. %1")
                   .arg(dice.pick(QStringList{QStringLiteral("Der Fehler lag an einer gebrochenen Lötstelle der Eingangsbuchse."),
                                              QStringLiteral("Der Lüfter war verschlissen und verursachte die Geräusche."),
                                              QStringLiteral("Das Netzteil zeigte Ausfälle unter Last.")}));
        // Fixed positions: one to three workshop hours at 58 € and parts of 12 to 91 €.
        l.positions = {{QStringLiteral("Arbeitszeit Werkstatt je Stunde"), QString::number(1 + dice.below(3)), Money(58)},
                       {QStringLiteral("Ersatzteile und Kleinmaterial"), QStringLiteral("1"), Money(12 + dice.below(80))}};
        l.paragraphsAfter << (report ? QStringLiteral("Nach der Reparatur haben wir eine Prüfung nach DGUV "
                                                      "Vorschrift 3 durchgeführt; das Gerät ist ohne Befund "
                                                      "und kann abgeholt werden.")
                                     : QStringLiteral("Bitte teilen Sie uns mit, ob wir die Reparatur zu "
                                                      "diesen Kosten ausführen sollen."));
    } else if (k == QLatin1String("Rahmenvertrag")) {
        l.subject = QStringLiteral("Rahmenvertrag über die Vermietung von Veranstaltungstechnik");
        l.paragraphs
            << QStringLiteral("wie besprochen übersenden wir Ihnen den Rahmenvertrag für das kommende Jahr.")
            << QStringLiteral("Für alle Mietaufträge gewähren wir Ihnen 10 % Nachlass auf unsere Listenpreise. "
                              "Reservierungen bestätigen wir innerhalb eines Werktages.")
            << QStringLiteral("Der Vertrag verlängert sich um ein Jahr, wenn er nicht drei Monate vor "
                              "Ablauf gekündigt wird.")
            << QStringLiteral("Bitte senden Sie uns ein unterschriebenes Exemplar zurück.");
    } else if (k == QLatin1String("Scan")) {
        l.subject = QStringLiteral("Rücknahmeprotokoll");
        l.paragraphs
            << QStringLiteral("die Mietgegenstände wurden vollständig zurückgegeben und von uns geprüft.")
            << QStringLiteral("Beschädigungen: keine. Fehlende Teile: keine. Verbrauchsmaterial wird "
                              "nach Verbrauch berechnet.");
    } else {
        // The firm's own papers and the articles' data sheets: no address, no signature.
        l.recipient.clear();
        l.salutation.clear();
        l.closing.clear();
        if (k == QLatin1String("AGB")) {
            l.subject = QStringLiteral("Allgemeine Geschäftsbedingungen für die Vermietung");
            l.paragraphs
                << QStringLiteral("1. Geltung. Diese Bedingungen gelten für alle Mietverträge über "
                                  "Veranstaltungstechnik, Bühnen und Mobiliar.")
                << QStringLiteral("2. Mietzeit. Die Mietzeit beginnt mit der Übergabe und endet mit der "
                                  "Rückgabe im Lager; Anlieferung und Abholung werden gesondert berechnet.")
                << QStringLiteral("3. Haftung. Der Mieter haftet für Verlust und Beschädigung der "
                                  "Mietgegenstände ab Übergabe.")
                << QStringLiteral("4. Zahlung. Rechnungen sind innerhalb von 14 Tagen ohne Abzug fällig.");
        } else if (k == QLatin1String("Preisliste")) {
            l.subject = QStringLiteral("Preisliste %1 – Mietpreise je Tag").arg(info.number);
            l.paragraphs << QStringLiteral("Alle Preise netto zuzüglich Mehrwertsteuer, ab Lager Bielefeld.");
            l.positions = Positions(dice, true);
            l.paragraphsAfter << QStringLiteral("Ab dem dritten Miettag berechnen wir den halben Tagespreis.");
        } else {
            // Manuals and data sheets get a prefix; any other kind here uses the bare title.
            l.subject = (k == QLatin1String("Bedienungsanleitung") ? QStringLiteral("Bedienungsanleitung: ")
                         : k == QLatin1String("Datenblatt")        ? QStringLiteral("Datenblatt: ")
                                                                   : QString()) + t;
            l.paragraphs
                << QStringLiteral("Dieses Blatt gehört zu „%1“ und liegt dem Gerät im Case bei.").arg(t)
                << QStringLiteral("Vor dem Einschalten Netzspannung und Absicherung prüfen. Das Gerät nur "
                                  "in trockenen Räumen oder unter Regenschutz betreiben.")
                << QStringLiteral("Nach der Veranstaltung vollständig und gereinigt in das Case legen; "
                                  "Schäden bitte auf dem Rückgabeschein vermerken.");
        }
    }
    return l;
}

namespace {

// Writes text at a position of the page in one of the two fonts (1 regular, 2 bold).
struct Page {
    // The page's content stream, handed to WritePdfPage as is.
    QByteArray content;
    // Each call is its own BT/ET block with an identity text matrix translated to x, y, so
    // positions are absolute in points from the bottom left.
    void text(int font, double size, double x, double y, const QString& s)
    {
        content += "BT /F" + QByteArray::number(font) + ' ' + QByteArray::number(size) + " Tf 1 0 0 1 " +
                   QByteArray::number(x, 'f', 1) + ' ' + QByteArray::number(y, 'f', 1) + " Tm " + PdfString(s) +
                   " Tj ET\n";
    }
    // Roughly right-aligned at `right`: Helvetica averages about half the font size a character.
    void right(int font, double size, double right, double y, const QString& s)
    {
        // Estimated width: "Gesamt" at 9 points is 6 × 9 × 0.52 = 28.08, so it starts at 539 −
        // 28.08 = 510.92.
        text(font, size, right - s.size() * size * 0.52, y, s);
    }
    void rule(double x1, double y, double x2, double width)
    {
        // Line width w, move to x1, line to x2 at height y, then stroke.
        content += QByteArray::number(width) + " w " + QByteArray::number(x1) + ' ' + QByteArray::number(y) +
                   " m " + QByteArray::number(x2) + ' ' + QByteArray::number(y) + " l S\n";
    }
};

QStringList Wrapped(const QString& paragraph, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Greedy wrap by character count; with width 10, "aaa bbb ccc" gives "aaa bbb" and "ccc".
        // A word longer than the width stands alone, and newlines inside a word stay in it.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

double Amount(const QString& money)
{
    // Reverse of Money: "49,00 €" gives 49.
    return QLocale(QLocale::German).toDouble(QString(money).remove(QStringLiteral(" €")));
}

}  // namespace

bool WriteLetterPdf(const QString& path, const DemoLetter& l)
{
    Page p;
    // Points from the bottom left of A4: 56-point margins on both sides (539 = 595 − 56), and body
    // text stops at 95, above the footer rule at 62.
    constexpr double left = 56, rightEdge = 539, bottom = 95;
    // Letterhead in the firm's colour, a rule under it.
    p.content += "0.12 0.22 0.48 rg 0.12 0.22 0.48 RG\n";
    p.text(2, 17, left, 792, l.senderName);
    p.content += "0.3 0.3 0.3 rg\n";
    // First two sender lines on one row, the rest on the next; a partner's lines follow the same
    // split.
    p.text(1, 8, left, 778, l.senderLines.mid(0, 2).join(QStringLiteral(" · ")));
    p.text(1, 8, left, 768, l.senderLines.mid(2).join(QStringLiteral(" · ")));
    p.rule(left, 758, rightEdge, 1.2);
    p.content += "0 0 0 rg 0 0 0 RG\n";

    double y = 700;
    if (!l.recipient.isEmpty()) {
        p.content += "0.4 0.4 0.4 rg\n";
        // The small grey sender line above the address block: sender name and first sender line.
        p.text(1, 7, left, 722, l.senderName + QStringLiteral(" · ") + l.senderLines.value(0));
        p.content += "0 0 0 rg\n";
        // Recipient lines run 13 points apart from 704 downward; the info column beside them uses
        // 12.
        for (int i = 0; i < l.recipient.size(); ++i) p.text(1, 10, left, 704 - 13 * i, l.recipient[i]);
        // Info lines stand in a right column at x 390, level with the address.
        for (int i = 0; i < l.infoLines.size(); ++i) p.text(1, 9, 390, 704 - 12 * i, l.infoLines[i]);
        // The body starts lower to clear the address block.
        y = 610;
    } else {
        // Without an address the info lines are right-aligned under the letterhead and the body
        // starts at 700.
        for (int i = 0; i < l.infoLines.size(); ++i) p.right(1, 9, rightEdge, 735 - 12 * i, l.infoLines[i]);
    }
    p.text(2, 12, left, y, l.subject);
    y -= 28;
    // Shares y with the table and closing below: each drawn line moves it 13.5 points down.
    auto paragraph = [&](const QString& text) {
        for (const QString& line : Wrapped(text, 92)) {
            // Lines below the bottom margin are dropped, together with the 6-point gap after the
            // paragraph.
            if (y < bottom) return;
            p.text(1, 10, left, y, line);
            y -= 13.5;
        }
        y -= 6;
    };
    // The salutation is laid out like a paragraph, so it gets the same spacing.
    if (!l.salutation.isEmpty()) paragraph(l.salutation);
    for (const QString& text : l.paragraphs) paragraph(text);

    if (!l.positions.isEmpty()) {
        p.text(2, 9, left, y, QStringLiteral("Pos."));
        p.text(2, 9, left + 30, y, QStringLiteral("Bezeichnung"));
        p.right(2, 9, 400, y, QStringLiteral("Menge"));
        p.right(2, 9, 470, y, QStringLiteral("Einzelpreis"));
        p.right(2, 9, rightEdge, y, QStringLiteral("Gesamt"));
        // The header is underlined 4 points below its baseline; rows start 17 points lower.
        p.rule(left, y - 4, rightEdge, 0.5);
        y -= 17;
        double sum = 0;
        // Rows stop 40 points above the bottom so the totals fit; sum only counts drawn rows, so
        // the totals match the page.
        for (int i = 0; i < l.positions.size() && y > bottom + 40; ++i) {
            const QStringList& row = l.positions[i];
            // Quantity times unit price read back from the text: 3 × "49,00 €" gives 147.
            const double total = row.value(1).toInt() * Amount(row.value(2));
            sum += total;
            p.text(1, 9, left, y, QString::number(i + 1));
            p.text(1, 9, left + 30, y, row.value(0));
            p.right(1, 9, 400, y, row.value(1));
            p.right(1, 9, 470, y, row.value(2));
            // The line total is formatted again with Money, so it shows in the same German form.
            p.right(1, 9, rightEdge, y, Money(total));
            y -= 13;
        }
        p.rule(360, y + 7, rightEdge, 0.5);
        y -= 4;
        p.text(1, 9, 360, y, QStringLiteral("Summe netto"));
        p.right(1, 9, rightEdge, y, Money(sum));
        y -= 12;
        p.text(1, 9, 360, y, QStringLiteral("zzgl. 19 % MwSt."));
        // With sum 147 the tax is 27,93 € and the total 174,93 €.
        p.right(1, 9, rightEdge, y, Money(sum * 0.19));
        y -= 13;
        p.text(2, 9, 360, y, QStringLiteral("Gesamtbetrag"));
        p.right(2, 9, rightEdge, y, Money(sum * 1.19));
        y -= 24;
    }
    for (const QString& text : l.paragraphsAfter) paragraph(text);
    // The greeting, signer and firm name are printed only with 40 points to spare.
    if (!l.closing.isEmpty() && y > bottom + 40) {
        paragraph(QStringLiteral("Mit freundlichen Grüßen"));
        // An 18-point gap separates the greeting from the signer's name.
        y -= 18;
        p.text(1, 10, left, y, l.closing);
        p.text(1, 10, left, y - 13.5, l.senderName);
    }
    p.content += "0.5 0.5 0.5 RG 0.4 0.4 0.4 rg\n";
    // The footer sits at fixed heights whatever the body used.
    p.rule(left, 62, rightEdge, 0.5);
    for (int i = 0; i < l.footer.size(); ++i) p.text(1, 7, left, 50 - 9 * i, l.footer[i]);
    // Font 1 is Helvetica and font 2 Helvetica-Bold, matching the numbers passed to text.
    return WritePdfPage(path, p.content, {"Helvetica", "Helvetica-Bold"});
}

namespace {

QString EncodedName(const QString& name, const QString& address)
{
    // An encoded word keeps umlauts in the display name; the address stays plain.
    return QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(name.toUtf8().toBase64()) +
           QStringLiteral("?= <") + address + QLatin1Char('>');
}

QString MailText(const DemoLetter& l, const QString& signer, const QString& firm)
{
    // Mail bodies start with the salutation; the letter's subject is not used here.
    QStringList parts{l.salutation};
    // Paragraphs are wrapped at 72 characters and separated by blank lines.
    for (const QString& text : l.paragraphs + l.paragraphsAfter) parts << Wrapped(text, 72).join(QLatin1Char('\n'));
    parts << QStringLiteral("Mit freundlichen Grüßen\n") + signer + QLatin1Char('\n') + firm;
    return parts.join(QStringLiteral("\n\n"));
}

}  // namespace

bool WriteDemoDocument(const QString& path, const DemoDocInfo& info, quint32 seed)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Hour 8 to 16 and minute come from the seed: seed 4711 gives 12:43 (4711 mod 9 = 4, 4711 / 9
    // = 523, 523 mod 60 = 43).
    const QDateTime sent(info.date, QTime(8 + int(seed % 9), int(seed / 9 % 60)));
    if (suffix == QLatin1String("png")) return WritePicture(path, seed);
    // LetterFor seeds its own Dice from the same seed, so a PDF's choices do not depend on the
    // picks below.
    if (suffix == QLatin1String("pdf")) return WriteLetterPdf(path, LetterFor(info, seed));

    // Fallbacks for documents without a partner or partner mail.
    const QString partner = info.partner.isEmpty() ? QStringLiteral("Kunde") : info.partner;
    const QString partnerMail = info.partnerMail.isEmpty() ? QStringLiteral("kunde@example.org") : info.partnerMail;
    Dice dice{seed};
    // The first draw of this Dice; the sender name and note positions follow it.
    const QString signer = dice.pick(kSigners);
    if (suffix == QLatin1String("eml")) {
        DemoLetter l;
        // MailText uses only this letter's salutation and paragraphs.
        l.salutation = QStringLiteral("Guten Tag,");
        QString from, to, subject;
        // Bookkeeping mail goes from the firm to the partner and is signed with the firm's name.
        if (info.kind == QLatin1String("Mail_Buchhaltung")) {
            from = EncodedName(QStringLiteral("Buchhaltung ") + kFirm, QStringLiteral("buchhaltung@nordlicht-vt.example"));
            to = EncodedName(partner, partnerMail);
            subject = QStringLiteral("Ihre Rechnung %1").arg(info.number);
            l.paragraphs << QStringLiteral("anbei erhalten Sie die Rechnung %1 als PDF. Bitte beachten Sie das "
                                           "Zahlungsziel von 14 Tagen.").arg(info.number)
                         << QStringLiteral("Für Rückfragen erreichen Sie uns unter 0521 987655.");
            return WriteMail(path, from, to, subject, MailText(l, signer, kFirm), sent);
        }
        // Other mails come from a random person at the partner to the firm's dispatch, signed with
        // the partner's name.
        from = EncodedName(dice.pick(catalog::FirstNames()) + QLatin1Char(' ') + dice.pick(catalog::Surnames()) +
                               QStringLiteral(" (") + partner + QLatin1Char(')'),
                           partnerMail);
        to = EncodedName(QStringLiteral("Disposition ") + kFirm, QStringLiteral("dispo@nordlicht-vt.example"));
        if (info.kind == QLatin1String("Mail_Kunde")) {
            subject = QStringLiteral("Re: %1 – Ablauf und Aufbau").arg(info.title);
            // The second paragraph holds an explicit newline; Wrapped keeps it inside a word, so
            // the mail shows two numbered lines.
            l.paragraphs << QStringLiteral("vielen Dank für die Unterlagen zu „%1“. Wir hätten noch zwei "
                                           "Fragen zum Ablauf:").arg(info.title)
                         << QStringLiteral("1. Ist ein Aufbau am Vortag ab 14 Uhr möglich? Die Halle ist ab "
                                           "dann frei.\n2. Können Sie zusätzlich zwei Funkmikrofone für die "
                                           "Begrüßung einplanen?")
                         << QStringLiteral("Der Lageplan mit den Stromanschlüssen folgt morgen.");
        } else {
            subject = QStringLiteral("Anfrage für unsere nächste Veranstaltung");
            l.paragraphs << QStringLiteral("für eine Veranstaltung mit etwa 250 Gästen suchen wir Ton- und "
                                           "Lichttechnik samt Bühne (6 x 4 m).")
                         << QStringLiteral("Könnten Sie uns bis Ende der Woche ein Angebot schicken? Eine "
                                           "Besichtigung vor Ort ist jederzeit möglich.");
        }
        return WriteMail(path, from, to, subject, MailText(l, signer, partner), sent);
    }
    // Notes: plain text with Windows line ends, as written on the workstations.
    QStringList lines;
    // Kind strings here have no umlauts, such as Pruefprotokoll, and must match exactly.
    if (info.kind == QLatin1String("Technikliste")) {
        lines << QStringLiteral("Technikliste %1").arg(info.title) << QString();
        // Quantity right-aligned to four characters, as in "  12 x  " followed by the article
        // name.
        for (const QStringList& row : Positions(dice, true)) lines << row.value(1).rightJustified(4) + QStringLiteral(" x  ") + row.value(0);
        lines << QString() << QStringLiteral("Aufbau: Vortag ab 14:00 Uhr, Abbau direkt nach Veranstaltungsende.");
    } else if (info.kind == QLatin1String("Pruefprotokoll")) {
        lines << QStringLiteral("Prüfprotokoll nach DGUV Vorschrift 3") << QStringLiteral("Gerät: ") + info.title
              << QStringLiteral("Prüfdatum: ") + Day(info.date) << QStringLiteral("Prüfer: ") + signer << QString()
              << QStringLiteral("Sichtprüfung: i. O.") << QStringLiteral("Schutzleiterwiderstand: 0,08 Ohm (i. O.)")
              << QStringLiteral("Isolationswiderstand: > 20 MOhm (i. O.)") << QStringLiteral("Ergebnis: bestanden");
    } else {
        lines << QStringLiteral("Gesprächsnotiz vom %1").arg(Day(info.date))
              << QStringLiteral("Gesprächspartner: ") + partner << QStringLiteral("Notiert von: ") + signer << QString()
              << QStringLiteral("- Termine für die nächste Saison besprochen")
              << QStringLiteral("- Wunsch nach zusätzlicher LED-Beleuchtung für den Außenbereich")
              << QStringLiteral("- Angebot bis Ende des Monats zusenden");
    }
    // Any suffix other than png, pdf and eml lands here, with CRLF line ends and a final CRLF.
    return WritePlainText(path, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

}  // namespace demo
