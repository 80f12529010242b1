// Customer orders, invoices, purchase orders, workshop orders and incoming invoices,
// each head with its positions.
#include <cmath>

#include "DemoCatalog.h"
#include "DemoContext.h"

namespace demo::detail {

namespace {

// Rounds half away from zero to cents: 0.125 becomes 12.5, then 13, then 0.13.
double Round2(double v) { return std::round(v * 100.0) / 100.0; }

// A status number paired with the text written next to it.
struct StatusChoice {
    int nr;
    const char* text;
};

// Order status: 1 issued, 2 order, 3 offer, 4 internal, 5/6 closed, 9 cancelled;
// the same plus 100 for archived orders.
StatusChoice OrderStatus(DemoRandom& rng)
{
    // Duplicate entries weight the draw: "Auftrag" comes up twice as often as each other entry.
    // Numbers 5 and 6 share the text "Abgeschl.".
    static const StatusChoice choices[] = {{3, "Angebot"},   {2, "Auftrag"},   {2, "Auftrag"},
                                           {1, "Ausgegeben"}, {6, "Abgeschl."}, {5, "Abgeschl."},
                                           {9, "Storno"},    {4, "Intern"}};
    StatusChoice s = choices[rng.below(std::size(choices))];
    // Callers test the kind of status with nr % 100, so an archived 105 still counts as closed.
    if (rng.chance(0.1)) s.nr += 100;
    return s;
}

// Whole hours padded to two digits, so 7 gives "07:00"; this fits the five-character time columns.
QString Time(DemoRandom& rng) { return QStringLiteral("%1:00").arg(rng.between(7, 18), 2, 10, QChar('0')); }

// One line item shared by order, invoice and purchase rows. The amounts are computed on demand, so
// every table gets the same rounded figures. Example: menge 3, einzpreis 25.00, faktor 1.5,
// rabattPro 10 gives gesPreis 112.50, rabattBetr 11.25 and gesBetrag 101.25.
struct Position {
    int article;
    double menge, einzpreis, faktor, rabattPro;
    double gesPreis() const { return Round2(menge * einzpreis * faktor); }
    double rabattBetr() const { return Round2(gesPreis() * rabattPro / 100.0); }
    double gesBetrag() const { return Round2(gesPreis() - rabattBetr()); }
};

// Draws count random articles, with repeats allowed; an empty article list yields an empty list
// instead of a bad index. For artikelart 1 the faktor is 1.0 plus a multiple of 0.5 (a draw of 3
// gives 2.5), otherwise 1.0. The discount is either 10 % or none.
QList<Position> MakePositions(Generation& g, int count)
{
    QList<Position> list;
    for (int i = 0; i < count && !g.articles.isEmpty(); ++i) {
        const int a = g.rng.below(int(g.articles.size()));
        list.push_back({a, double(g.rng.between(1, 20)), g.articles[a].price,
                        g.articles[a].artikelart == 1 ? 1.0 + g.rng.below(5) * 0.5 : 1.0,
                        g.rng.chance(0.3) ? 10.0 : 0.0});
    }
    return list;
}

// Writes each order head and then its positions through two batches. The positions are also
// collected in positions, index-aligned with g.orders, because GenerateInvoices reuses them. An
// order joins g.orders only after its rows are written, so at step i exactly i earlier orders can
// be referenced.
bool GenerateOrders(Generation& g, QList<QList<Position>>& positions)
{
    auto head = g.batch("MAUFKO",
                        {"AUFTRNR", "STATUSNR", "STATUSTEXT", "SONDERSTATUS", "ADRNR", "ADRKURZNAME",
                         "ADRESSE", "ABTEILUNG", "STR", "LANDKENNZ", "PLZ", "ORT", "FILIALE",
                         "ABHOLERNAME", "BESTNR", "VERANSTNAME", "VERANSTORT", "VERANSTRAUM",
                         "VERANSTVONDAT", "VERANSTVONZEIT", "VERANSTBISDAT", "VERANSTBISZEIT",
                         "BEARBEITER", "ANSPRPARTNER", "BEMERKUNG", "DATUMVON", "ZEITVON",
                         "DATUMBIS", "ZEITBIS", "PRODMI", "KOTRNR", "KOSTNR", "AENDKENNZ",
                         "BEZAHLT", "BERECHNET", "VERTRNR", "PRO_LEITER_PERSNR",
                         "PRO_LEITER_KURZZEICHEN", "TECH_LEITER_PERSNR", "TECH_LEITER_KURZZEICHEN",
                         "ZUAUFTRNR", "BEREICH", "AUFTRAGSART"});
    auto pos = g.batch("MAUFPO",
                       {"AUFTRNR", "POSNR", "UNTPOSNR", "STATUSNR", "STATUSTEXT", "ARTNR", "TYP",
                        "BEZEICHNUNG", "ARTIKELART", "KENNZMIETEVERKAUF", "AUFTRMENGE", "EINHEIT",
                        "DATVON", "ZEITVON", "DATBIS", "ZEITBIS", "FAKTOR", "ALTERNATIV",
                        "STLISTKENNZ", "EINZPREIS", "GESPREIS", "RABATTPRO", "RABATTBETR",
                        "GESBETRAG", "FREMDMENGE", "RESERVEMENGE", "AKTAUSGMENGE",
                        "AUSGFREMDMENGE", "BISHRUECKMENGE", "BISHRUECKFREMDMENGE", "ID_STRING",
                        "ZentralLagerMenge", "RepNr", "TransferMenge", "AusgTransferMenge",
                        "BishRueckTransferMenge"});
    for (int i = 0; i < g.opt.orders; ++i) {
        OrderRec o;
        // Orders count from 20001, invoices from 30001, purchase orders from 40001 and repairs
        // from 50001, so the number ranges stay apart while each count stays below 10000.
        o.auftrNr = 20001 + i;
        o.contact = g.rng.pick(g.customers);
        const ContactRec& c = g.contacts[o.contact];
        const StatusChoice status = OrderStatus(g.rng);
        o.statusText = status.text;
        o.von = g.daysAgo(g.rng.between(-60, 700));
        o.bis = o.von.addDays(g.rng.between(0, 4));
        // The creation date lies 14 to 120 days before the start and is capped at today.
        o.angelegt = std::min(o.von.addDays(-g.rng.between(14, 120)), g.opt.today);
        o.veranstOrt = QString(g.rng.pick(catalog::Venues())).arg(c.ort);
        o.veranstName = i == 1 ? QStringLiteral("Gala 1.5.")  // dots and blanks to clean
                               : QStringLiteral("%1 %2").arg(g.rng.pick(catalog::EventKinds()), c.ort);
        // Some orders belong to an earlier main order.
        if (i > 3 && g.rng.chance(0.15)) o.zuAuftrNr = g.orders[g.rng.below(i)].auftrNr;
        const int bereich = g.rng.chance(0.8) ? 2 : 1;
        // % 100 strips the archive offset, so 105 and 106 count as closed just like 5 and 6.
        const bool closed = status.nr % 100 == 5 || status.nr % 100 == 6;

        // Each chained call fills the next column of the list passed to batch, so this line writes
        // AUFTRNR, STATUSNR, STATUSTEXT and SONDERSTATUS 0. Adding or moving a column means
        // changing both lists together.
        head.integer(o.auftrNr).integer(status.nr).text(o.statusText).integer(0);
        head.integer(c.adrNr).text(c.kurzname).text(c.anschrift).text(QString()).text(c.str);
        // LANDKENNZ is always "D"; FILIALE alternates between 1 and 2 with the order index.
        head.text("D").text(c.plz).text(c.ort).integer(1 + i % 2);
        head.text(g.rng.pick(catalog::FirstNames()) + ' ' + g.rng.pick(catalog::Surnames()));
        head.text(g.rng.chance(0.4) ? QStringLiteral("PO-%1").arg(g.rng.between(1000, 9999)) : QString());
        head.text(o.veranstName).text(o.veranstOrt).text(g.rng.chance(0.5) ? "Saal 1" : "");
        head.date(o.von).text(Time(g.rng)).date(o.bis).text(Time(g.rng));
        head.text(g.randomUser()).text(g.rng.pick(catalog::FirstNames()) + ' ' + g.rng.pick(catalog::Surnames()));
        head.text(g.rng.chance(0.3) ? "Aufbau am Vortag" : "");
        head.date(o.von.addDays(-1)).text("08:00").date(o.bis.addDays(1)).text("12:00");
        // PRODMI empty, KOTRNR 0, KOSTNR 100 for bereich 2 and 200 otherwise, AENDKENNZ 0.
        head.text(QString()).integer(0).integer(bereich == 2 ? 100 : 200).integer(0);
        // BEZAHLT is set only for closed orders; BERECHNET is set for closed ones and about 30 %
        // of the rest.
        head.integer(closed ? 1 : 0).integer(closed || g.rng.chance(0.3) ? 1 : 0);
        head.text(QString()).integer(0).text(g.randomUser()).integer(0).text(QString());
        head.integer(o.zuAuftrNr).integer(bereich).integer(g.rng.between(0, 5));
        // A failed row returns at once. Because GenerateVouchers chains the generators with &&,
        // none of the later tables are written either.
        if (!head.endRow()) return g.fail(head);

        const QList<Position> list = MakePositions(g, g.rng.between(1, 6));
        for (int p = 0; p < list.size(); ++p) {
            const Position& x = list[p];
            const ArticleRec& a = g.articles[x.article];
            // Positions of closed orders all get status 6 ("Zurück"); others get 1 or 2 at random.
            const int posStatus = closed ? 6 : (g.rng.chance(0.5) ? 1 : 2);
            const double fremd = g.rng.chance(0.1) ? double(g.rng.between(1, 5)) : 0.0;
            pos.integer(o.auftrNr).integer(1).integer(p + 1).integer(posStatus);
            pos.text(posStatus == 6 ? "Zurück" : posStatus == 1 ? "Ausgeg." : "Offen");
            pos.text(a.artNr).text(a.typ).text(a.bezeichnung).integer(a.artikelart);
            // KENNZMIETEVERKAUF is 2 for artikelart 1 and 1 otherwise.
            pos.integer(a.artikelart == 1 ? 2 : 1).decimal(x.menge, 3).text("Stk");
            pos.date(o.von).text("08:00").date(o.bis).text("18:00").decimal(x.faktor, 3);
            pos.integer(0).integer(0).decimal(x.einzpreis).decimal(x.gesPreis());
            pos.decimal(x.rabattPro).decimal(x.rabattBetr()).decimal(x.gesBetrag());
            // AKTAUSGMENGE equals the quantity only for issued positions (status 1), and
            // BISHRUECKMENGE on the next line only for returned ones (6), so the quantities agree
            // with the status.
            pos.decimal(fremd, 3).decimal(0, 3).decimal(posStatus == 1 ? x.menge : 0, 3);
            pos.decimal(0, 3).decimal(posStatus == 6 ? x.menge : 0, 3).decimal(0, 3);
            // ID_STRING such as "AP-20001-2"; invoice positions rebuild the same string to point
            // back at the order position.
            pos.text(QStringLiteral("AP-%1-%2").arg(o.auftrNr).arg(p + 1)).decimal(0, 3);
            pos.integer(0).decimal(0, 3).decimal(0, 3).decimal(0, 3);
            if (!pos.endRow()) return g.fail(pos);
        }
        // Appended even when empty, so positions stays aligned with g.orders.
        positions << list;
        g.orders << o;
    }
    // Batches are finished only after the loop, heads first; pos is finished only if the head
    // batch succeeded.
    return g.finish(head) && g.finish(pos);
}

// Needs the positions from GenerateOrders, index-aligned with g.orders. Invoice i uses order i
// while there are enough orders; later ones pick a random order, so one order can have several
// invoices.
bool GenerateInvoices(Generation& g, const QList<QList<Position>>& orderPositions)
{
    auto head = g.batch("RECHKO",
                        {"RECHNR", "ZUAUFTRNR", "STATUSNR", "STATUSTEXT", "BERECHNET", "BEZAHLT",
                         "DruckDat", "RechDat", "ADRNR", "ADRKURZNAME", "ADRESSE", "ABTEILUNG",
                         "STR", "LANDKENNZ", "PLZ", "ORT", "FILIALE", "ABHOLERNAME", "BESTNR",
                         "VERANSTNAME", "VERANSTORT", "VERANSTRAUM", "VERANSTVONDAT",
                         "VERANSTVONZEIT", "VERANSTBISDAT", "VERANSTBISZEIT", "BEARBEITER",
                         "ANSPRPARTNER", "BEMERKUNG", "DATUMVON", "ZEITVON", "DATUMBIS",
                         "ZEITBIS", "PRODMI", "KOTRNR", "KOSTNR", "AENDKENNZ"});
    auto totals = g.batch("RECHFU", {"RECHNR", "NETTOBETRAG1", "MWSTBETRAG1", "GESBETRAG", "ZAHLBED",
                                     "SKONTOPROZ", "SKONTOBETR", "ZAHLDAT", "SKONTODAT",
                                     "BISHERBEZAHLT"});
    auto pos = g.batch("RECHPO",
                       {"RECHNR", "POSNR", "UNTPOSNR", "STATUSNR", "STATUSTEXT", "ZUAUFTRNR",
                        "ARTNR", "TYP", "BEZEICHNUNG", "STLISTE", "ARTIKELART",
                        "KENNZMIETEVERKAUF", "AUFTRMENGE", "EINHEIT", "DATVON", "ZEITVON",
                        "DATBIS", "ZEITBIS", "BEREINHEIT", "BERECHNEN", "STDIST", "FAKTOR",
                        "ALTERNATIV", "STLISTKENNZ", "EINZPREIS", "GESPREIS", "ZWISUMME",
                        "RABATTPRO", "RABATTBETR", "GESBETRAG", "FREMDMENGE", "RESERVEMENGE",
                        "MIETPREIS_A_B", "PREISART", "BER_EINHEIT", "MWSTKENNZ", "KAP_PAUSCHAL",
                        "AUS_AUFTRPOS_ID_STRING", "FaktorManuell"});
    for (int i = 0; i < g.opt.invoices; ++i) {
        InvoiceRec r;
        r.rechNr = 30001 + i;
        // Most invoices come from an order; one in ten stands alone.
        const bool fromOrder = !g.orders.isEmpty() && !g.rng.chance(0.1);
        QList<Position> list;
        QString veranstName, veranstOrt;
        // A standalone invoice covers a single random day; an order-based one takes the order's
        // period below.
        QDate von = g.daysAgo(g.rng.between(0, 700)), bis = von;
        if (fromOrder) {
            r.order = i < g.orders.size() ? i : g.rng.below(int(g.orders.size()));
            const OrderRec& o = g.orders[r.order];
            r.contact = o.contact;
            r.zuAuftrNr = o.auftrNr;
            list = orderPositions[r.order];
            veranstName = o.veranstName;
            veranstOrt = o.veranstOrt;
            von = o.von;
            bis = o.bis;
        } else {
            r.contact = g.rng.pick(g.customers);
            list = MakePositions(g, g.rng.between(1, 3));
        }
        const ContactRec& c = g.contacts[r.contact];
        // The invoice date is 1 to 10 days after the end and never after today.
        r.rechDat = std::min(bis.addDays(g.rng.between(1, 10)), g.opt.today);

        // 1/2 invoices (rental, sale), 6 credit note, 7 cancellation; +100 archived.
        int statusNr = g.rng.chance(0.8) ? (g.rng.chance(0.5) ? 1 : 2) : (g.rng.chance(0.5) ? 6 : 7);
        // The text is chosen before the archive offset is added. About 15 % of ordinary invoices
        // read "RRE" whether their number is 1 or 2.
        const char* statusText = statusNr == 6 ? "GUT" : statusNr == 7 ? "STOR"
                                 : g.rng.chance(0.15)              ? "RRE"
                                 : statusNr == 1                   ? "MRE"
                                                                   : "VRE";
        if (g.rng.chance(0.1)) statusNr += 100;
        const bool printed = !g.rng.chance(0.15);
        // Credit notes (6) are either 3 or 0; all others take g.rng.below(3).
        const int bezahlt = statusNr % 100 == 6 ? (g.rng.chance(0.5) ? 3 : 0) : g.rng.below(3);

        double net = 0;
        // Sums the already rounded position amounts and rounds again to remove floating drift. Net
        // 100.00 gives VAT 19.00 and gross 119.00, so the cash discount below is 2.38 and a half
        // payment is 59.50.
        for (const Position& x : list) net += x.gesBetrag();
        net = Round2(net);
        const double vat = Round2(net * 0.19), gross = Round2(net + vat);
        // Codes 1 and 3 mean fully paid, 2 means half paid, and anything else means unpaid.
        const double paid = bezahlt == 1 || bezahlt == 3 ? gross : bezahlt == 2 ? Round2(gross / 2) : 0.0;

        head.integer(r.rechNr);
        // Standalone invoices alternate between NULL (even i) and 0 (odd i) in ZUAUFTRNR, so both
        // empty forms occur in the data.
        if (r.zuAuftrNr > 0) {
            head.integer(r.zuAuftrNr);
        } else if (i % 2 == 0) {
            head.null();
        } else {
            head.integer(0);
        }
        head.integer(statusNr).text(statusText).integer(printed ? 1 : 0).integer(bezahlt);
        // Unprinted invoices pass a null QDate as DruckDat; RechDat is always set.
        head.date(printed ? r.rechDat : QDate()).date(r.rechDat);
        head.integer(c.adrNr).text(c.kurzname).text(c.anschrift).text(QString()).text(c.str);
        head.text("D").text(c.plz).text(c.ort).integer(1).text(QString()).text(QString());
        head.text(veranstName).text(veranstOrt).text(QString()).date(von).text("10:00");
        head.date(bis).text("23:00").text(g.randomUser()).text(QString()).text(QString());
        head.date(von).text("08:00").date(bis).text("12:00").text(QString()).integer(0);
        // KOSTNR 100 and AENDKENNZ 0 close the head row.
        head.integer(100).integer(0);
        if (!head.endRow()) return g.fail(head);

        totals.integer(r.rechNr).decimal(net).decimal(vat).decimal(gross);
        // SKONTOPROZ 2 and SKONTOBETR at 2 % of gross; ZAHLDAT is 30 and SKONTODAT 14 days after
        // the invoice date, matching the payment terms text.
        totals.text("14 Tage 2 % Skonto, 30 Tage netto").decimal(2).decimal(Round2(gross * 0.02));
        totals.date(r.rechDat.addDays(30)).date(r.rechDat.addDays(14)).decimal(paid);
        if (!totals.endRow()) return g.fail(totals);

        for (int p = 0; p < list.size(); ++p) {
            const Position& x = list[p];
            const ArticleRec& a = g.articles[x.article];
            pos.integer(r.rechNr).integer(1).integer(p + 1).integer(statusNr).text(statusText);
            pos.integer(r.zuAuftrNr).text(a.artNr).text(a.typ).text(a.bezeichnung).text(QString());
            pos.integer(a.artikelart).integer(a.artikelart == 1 ? 2 : 1).decimal(x.menge, 3);
            pos.text("Stk").date(von).text("08:00").date(bis).text("18:00").text("Tag");
            // BERECHNEN and FAKTOR both receive the position's faktor, with STDIST 0 between them.
            pos.decimal(x.faktor, 3).integer(0).decimal(x.faktor, 3).integer(0).integer(0);
            // ZWISUMME equals GESPREIS.
            pos.decimal(x.einzpreis).decimal(x.gesPreis()).decimal(x.gesPreis());
            pos.decimal(x.rabattPro).decimal(x.rabattBetr()).decimal(x.gesBetrag());
            // FREMDMENGE and RESERVEMENGE 0, MIETPREIS_A_B "A", PREISART 1, BER_EINHEIT "Tag",
            // MWSTKENNZ 1, KAP_PAUSCHAL 0.
            pos.decimal(0, 3).decimal(0, 3).text("A").integer(1).text("Tag").integer(1).integer(0);
            // Order-based invoices reuse the order's position list in the same order, so p + 1
            // rebuilds exactly that order position's ID_STRING.
            pos.text(r.zuAuftrNr > 0 ? QStringLiteral("AP-%1-%2").arg(r.zuAuftrNr).arg(p + 1) : QString());
            pos.integer(0);
            if (!pos.endRow()) return g.fail(pos);
        }
        g.invoices << r;
    }
    return g.finish(head) && g.finish(totals) && g.finish(pos);
}

// Creates one head per purchase order for a random supplier, with about 60 % tied to an existing
// order whose event name and place are copied. Positions come from MakePositions but are priced at
// 60 % of the article price. Each record is added to g.purchases, which GenerateIncoming reads.
bool GeneratePurchases(Generation& g)
{
    auto head = g.batch("BESTKO",
                        {"BESTNR", "STATUSNR", "STATUSTEXT", "KENNZMIETEKAUF", "ADRNR", "ADRKURZNAME",
                         "ADRESSE", "STR", "PLZ", "ORT", "LIEFAUFTRNR", "LIEFAUFTRBESTDAT",
                         "LIEFERSOLLDAT", "ZUAUFTRNR", "ZUVERANSTNAME", "VOrtKurzname", "DATUMVON",
                         "ZEITVON", "DATUMBIS", "ZEITBIS", "BEARBEITERKURZN", "VERSANDART",
                         "VERSANDTEXT", "BEMERKUNG", "BERECHNEN", "BEREINHEIT", "FILIALE",
                         "KOSTNR", "KOTRNR"});
    auto pos = g.batch("BESTPO",
                       {"BESTNR", "POSNR", "UNTPOSNR", "STATUSNR", "STATUSTEXT", "ARTNR", "TYP",
                        "BEZEICHNUNG", "AUFTRMENGE", "BISHLIEFERMENGE", "EINHEIT", "EINZPREIS",
                        "GESPREIS", "RABATTPRO", "RABATTBETR", "GESBETRAG", "DATVON", "ZEITVON",
                        "DATBIS", "ZEITBIS", "KENNZMIETEKAUF", "BERECHNEN", "BEREINHEIT",
                        "MWSTKENNZ", "MWSTSATZ"});
    // "Bestellt" appears twice, so it is drawn twice as often as each other status.
    static const StatusChoice statuses[] = {{2, "Bestellt"}, {2, "Bestellt"}, {7, "Anfrage"},
                                            {6, "Erledigt"}, {5, "Erledigt"}, {8, "Storno"},
                                            {3, "Rahmen"}};
    for (int i = 0; i < g.opt.purchaseOrders; ++i) {
        PurchaseRec p;
        p.bestNr = 40001 + i;
        p.contact = g.rng.pick(g.suppliers);
        p.date = g.daysAgo(g.rng.between(0, 700));
        const ContactRec& c = g.contacts[p.contact];
        StatusChoice status = statuses[g.rng.below(std::size(statuses))];
        // The archive offset goes only into the written number; the position logic below tests
        // status.nr without it.
        const int statusNr = status.nr + (g.rng.chance(0.08) ? 100 : 0);
        const int kind = g.rng.between(1, 3);  // 1 purchase, 2 hire-in, 3 staff
        QString event, place;
        if (!g.orders.isEmpty() && g.rng.chance(0.6)) {
            const OrderRec& o = g.rng.pick(g.orders);
            p.zuAuftrNr = o.auftrNr;
            event = o.veranstName;
            // Cut to 40 characters to fit VOrtKurzname.
            place = o.veranstOrt.left(40);
        }
        head.integer(p.bestNr).integer(statusNr).text(status.text).integer(kind);
        head.integer(c.adrNr).text(c.kurzname).text(c.anschrift).text(c.str).text(c.plz).text(c.ort);
        head.text(g.rng.chance(0.5) ? QStringLiteral("AB-%1").arg(g.rng.between(10000, 99999)) : QString());
        head.date(p.date.addDays(1)).date(p.date.addDays(g.rng.between(2, 14)));
        head.integer(p.zuAuftrNr).text(event).text(place).date(p.date.addDays(3)).text("08:00");
        head.date(p.date.addDays(5)).text("18:00").text(g.randomUser());
        head.text(g.rng.chance(0.5) ? "Spedition" : "Abholung").text(QString());
        head.text(QStringLiteral("Bestellung %1 bei %2").arg(p.bestNr).arg(c.kurzname));
        // Only hire-in (kind 2) bills 3 "Tag"; KOSTNR is 400 for staff and 100 otherwise.
        head.decimal(kind == 2 ? 3 : 0, 3).text(kind == 2 ? "Tag" : "").integer(1);
        head.integer(kind == 3 ? 400 : 100).integer(0);
        if (!head.endRow()) return g.fail(head);

        const QList<Position> list = MakePositions(g, g.rng.between(1, 4));
        for (int n = 0; n < list.size(); ++n) {
            const Position& x = list[n];
            const ArticleRec& a = g.articles[x.article];
            // Positions of finished orders (5 or 6) are delivered, and BISHLIEFERMENGE equals the
            // quantity only then.
            const int posStatus = status.nr == 5 || status.nr == 6 ? 6 : g.rng.between(1, 2);
            pos.integer(p.bestNr).integer(1).integer(n + 1).integer(posStatus);
            pos.text(posStatus == 6 ? "Geliefert" : "Offen").text(a.artNr).text(a.typ);
            pos.text(a.bezeichnung).decimal(x.menge, 3).decimal(posStatus == 6 ? x.menge : 0, 3);
            // Purchase price is 60 % of the article price: einzpreis 25.00 and menge 4 give a unit
            // price of 15.00 and a total of 60.00. With no discount, GESBETRAG equals GESPREIS.
            pos.text("Stk").decimal(Round2(x.einzpreis * 0.6)).decimal(Round2(x.menge * x.einzpreis * 0.6));
            pos.decimal(0).decimal(0).decimal(Round2(x.menge * x.einzpreis * 0.6));
            pos.date(p.date.addDays(3)).text("08:00").date(p.date.addDays(5)).text("18:00");
            pos.integer(kind).decimal(kind == 2 ? 3 : 0, 3).text(kind == 2 ? "Tag" : "");
            // MWSTKENNZ 1 and MWSTSATZ 19.
            pos.integer(1).decimal(19);
            if (!pos.endRow()) return g.fail(pos);
        }
        g.purchases << p;
    }
    return g.finish(head) && g.finish(pos);
}

// Writes one repair per iteration. About a quarter are internal, with contact -1 and empty
// customer columns. Money columns are filled only for invoiced repairs.
bool GenerateWorkshop(Generation& g)
{
    auto head = g.batch("REPAUF",
                        {"REPNR", "ARTNR", "LFDNR", "BEZEICHNUNG", "TYP", "SERIENNR", "INVENTARNR",
                         "FEHLERKURZ", "FEHLERBESCHR", "KUNDADRNR", "KUNDKURZNAME", "KUNDORT",
                         "BEMERKUNG", "REPKURZNAME", "REPORT", "STATUSNR", "STATUSTEXT",
                         "FERTIGISTDAT", "INTEXTKENNZ", "RECHNR", "KUNDRECHNETTOGES",
                         "KUNDRECHMWSTSATZ", "KUNDRECHMWSTBETRAG", "KUNDRECHGESBETRAG", "BEZAHLT",
                         "FILIALE", "BERECHNUNGSART"});
    auto parts = g.batch("REPTEILE", {"REPNR", "POSNR", "MENGE", "BEZEICHNUNG", "TYP", "EKPREIS",
                                      "GESPREIS", "VKPREIS", "EARTNR"});
    static const StatusChoice statuses[] = {{2, "Vor-Auftrag"}, {1, "Aktiv"},
                                            {3, "Fertig"},      {4, "Kunde benachr."},
                                            {6, "Abgeschlossen"}};
    for (int i = 0; i < g.opt.workshopOrders; ++i) {
        WorkshopRec w;
        w.repNr = 50001 + i;
        const bool internal = g.rng.chance(0.25);  // own equipment, no customer
        w.contact = internal ? -1 : g.rng.pick(g.customers);
        w.date = g.daysAgo(g.rng.between(0, 400));
        // With no articles, a default ArticleRec fills the article columns.
        const ArticleRec& a = g.articles.isEmpty() ? ArticleRec() : g.rng.pick(g.articles);
        const StatusChoice status = statuses[g.rng.below(std::size(statuses))];
        // Status 3, 4 and 6 count as done and get a completion date capped at today.
        const bool done = status.nr >= 3;
        // Internal repairs use 4; customer repairs use 1 in 60 % of cases, otherwise a random
        // value from 0 to 6.
        const int berechnungsart = internal ? 4 : g.rng.chance(0.6) ? 1 : g.rng.between(0, 6);
        // Only done repairs with berechnungsart 1 can be invoiced, and half of them are.
        const bool invoiced = done && berechnungsart == 1 && g.rng.chance(0.5);
        const double net = double(g.rng.between(20, 400));
        const QString fault = g.rng.pick(catalog::FaultDescriptions());

        head.integer(w.repNr).text(a.artNr).integer(g.rng.between(1, 12)).text(a.bezeichnung);
        head.text(a.typ).text(QStringLiteral("SN%1").arg(g.rng.between(100000, 999999)));
        head.text(QStringLiteral("INV-%1").arg(g.rng.between(1000, 9999))).text(fault);
        head.text(fault + ", bitte prüfen");
        if (internal) {
            head.integer(0).text("").text("");
        } else {
            const ContactRec& c = g.contacts[w.contact];
            head.integer(c.adrNr).text(c.kurzname).text(c.ort);
        }
        head.text(QString()).text(g.randomUser()).text(g.rng.chance(0.8) ? "Werkstatt" : "Extern");
        if (done) w.fertig = std::min(w.date.addDays(g.rng.between(1, 10)), g.opt.today);
        head.integer(status.nr).text(status.text).date(w.fertig);
        head.integer(internal ? 1 : 0);
        if (invoiced) {
            // Points into the generated invoice number range from 30001 upward; std::max keeps the
            // bound at 1 when no invoices are generated.
            head.integer(30001 + g.rng.below(std::max(1, g.opt.invoices)));
        } else if (i % 2) {
            head.null();
        } else {
            head.integer(0);
        }
        // An invoiced net of 200 gives VAT 38.00 and gross 238.00; non-invoiced repairs write
        // zeros but still rate 19.
        head.decimal(invoiced ? net : 0).decimal(19).decimal(invoiced ? Round2(net * 0.19) : 0);
        head.decimal(invoiced ? Round2(net * 1.19) : 0).integer(invoiced && g.rng.chance(0.5) ? 1 : 0);
        head.integer(1).integer(berechnungsart);
        if (!head.endRow()) return g.fail(head);

        // Between 0 and 3 parts, so a repair may have none.
        const int partCount = g.rng.between(0, 3);
        for (int n = 0; n < partCount; ++n) {
            const double ek = double(g.rng.between(2, 80));
            const double menge = double(g.rng.between(1, 4));
            parts.integer(w.repNr).integer(n + 1).decimal(menge, 3);
            parts.text(g.rng.pick(QStringList{"Sicherung 2A", "Kabelbinder", "Lüfter 80 mm",
                                               "Netzteil", "XLR-Buchse", "Schraubensatz"}));
            // Sale price is 1.5 times the purchase price: ek 10 and menge 3 give GESPREIS 45.00
            // and VKPREIS 15.00; TYP stays empty.
            parts.text(QString()).decimal(ek).decimal(Round2(ek * menge * 1.5)).decimal(Round2(ek * 1.5));
            parts.text(QStringLiteral("ET-%1").arg(g.rng.between(100, 999)));
            if (!parts.endRow()) return g.fail(parts);
        }
        g.workshops << w;
    }
    return g.finish(head) && g.finish(parts);
}

// Relies on g.purchases from GeneratePurchases for linking; IDs count from 1.
bool GenerateIncoming(Generation& g)
{
    auto b = g.batch("EINGANGSRECH",
                     {"ID", "EINGRECHSTATUS_ID", "RECHNR", "ADRNR", "ADRKURZNAME", "ADRORT",
                      "ADRKUNDENNR", "BUCHNR", "BUCHLFDNR", "EINGDAT", "RECHDAT",
                      "LIEFERBEZEICHNUNG", "LIEFERBEZEICHNUNG2", "LIEFERBEZEICHNUNGSONSTIGES",
                      "BRUTTORECHBETRAG", "NETTORECHBETRAG", "LIEFERNR", "EINGRECHZAHLART_ID",
                      "ZAHLARTTEXT", "BISJETZTBEZAHLT", "SKONTOBETRAG", "SKONTODAT", "BEMERKUNGEN",
                      "FAELLIGAM", "ZAHLENAM", "BEZAHLTAM", "AUFTRNR", "BESTELLNR",
                      "RECHUNGGESPERRT", "SCHECKNR", "ZAHLBETRAG", "GEGENKONTO", "KOSTNR",
                      "KOSTBEZEICHNUNG", "KOTRNR", "KOTRBEZEICHNUNG", "ERFDATUM", "ERFUSER",
                      "AENDDATUM", "AENDUSER", "EINGRECHSPLITERN_ID", "FILIALE", "FREIGEGEBEN_AM",
                      "FREIGEGEBEN_DURCH", "AUFBANK", "AUFBLZ", "AUFKONTO", "AUFKTOINHABER"});
    for (int i = 0; i < g.opt.incomingInvoices; ++i) {
        IncomingRec e;
        e.id = 1 + i;
        e.contact = g.rng.pick(g.suppliers);
        // Half of them settle a purchase order of the same supplier when there is one; the
        // invoice comes after the order.
        const PurchaseRec* settled = nullptr;
        // Walks the purchases in order and stops at the first one of the same supplier that passes
        // a 50 % draw, so earlier purchase orders are chosen more often. Without a match the
        // invoice stays unlinked.
        for (const PurchaseRec& p : g.purchases) {
            if (p.contact == e.contact && g.rng.chance(0.5)) {
                settled = &p;
                break;
            }
        }
        e.date = g.daysAgo(g.rng.between(0, 700));
        if (settled) {
            e.bestellNr = settled->bestNr;
            // A linked invoice is dated 3 to 30 days after its purchase order and capped at today,
            // replacing the random date.
            e.date = std::min(settled->date.addDays(g.rng.between(3, 30)), g.opt.today);
        }
        // Invoice number like "RE-<year>-0042": the random part is zero-padded to four digits.
        e.rechNr = QStringLiteral("RE-%1-%2").arg(e.date.year()).arg(g.rng.between(100, 9999), 4, 10, QChar('0'));
        const ContactRec& c = g.contacts[e.contact];
        // 1 paid, 2 part, 3..7 unpaid and reminders, 8 released, 9 blocked; 100/101 split bookings.
        const int status = i % 15 == 14 ? 100 + g.rng.below(2) : g.rng.between(1, 9);
        const double net = double(g.rng.between(50, 5000));
        const double gross = Round2(net * 1.19);
        // A part payment is a third of gross, so 119.00 gives 39.67.
        const double paid = status == 1 ? gross : status == 2 ? Round2(gross / 3) : 0.0;
        const int zahlart = g.rng.between(1, 13);

        b.integer(e.id).integer(status).text(e.rechNr).integer(c.adrNr).text(c.kurzname);
        // ADRKUNDENNR and LIEFERNR come from the contact index (10000 and 70000 upward), so one
        // supplier always gets the same numbers.
        b.text(c.ort).integer(10000 + e.contact).integer(5000 + i).integer(1).date(e.date);
        b.date(e.date.addDays(-g.rng.between(0, 5))).text("Lieferung " + c.kurzname);
        b.text(QString()).text(QString()).decimal(gross).decimal(net).integer(70000 + e.contact);
        b.integer(zahlart).text(g.rng.pick(catalog::Banks())).decimal(paid);
        b.decimal(Round2(gross * 0.02)).date(e.date.addDays(10)).text(QString());
        b.date(e.date.addDays(30)).date(e.date.addDays(28)).date(status == 1 ? e.date.addDays(20) : QDate());
        b.integer(0).integer(e.bestellNr).integer(status == 9 ? 1 : 0).text(QString());
        // ZAHLBETRAG is the open remainder, gross minus paid.
        b.decimal(Round2(gross - paid)).text("1600").integer(100).text("Vermietung").integer(0);
        b.text(QString()).date(e.date).text(g.randomUser()).date(QDate()).text(QString());
        // EINGRECHSPLITERN_ID is 2 for split bookings; the release date and releasing user are set
        // only for status 8.
        b.integer(status >= 100 ? 2 : 0).integer(1).date(status == 8 ? e.date.addDays(2) : QDate());
        b.text(status == 8 ? "DEMO" : "").text(g.rng.pick(catalog::Banks())).text("48050161");
        // The account holder is cut to 60 characters to fit AUFKTOINHABER.
        b.text(QStringLiteral("DE%1").arg(g.rng.between(10000000, 99999999))).text(c.anschrift.left(60));
        if (!b.endRow()) return g.fail(b);
        g.incoming << e;
    }
    return g.finish(b);
}

}  // namespace

// The order is fixed. Invoices read the orders and their positions, purchase orders link to
// orders, and incoming invoices link to purchase orders. && stops at the first failure and leaves
// the later tables unwritten.
bool GenerateVouchers(Generation& g)
{
    QList<QList<Position>> orderPositions;
    return GenerateOrders(g, orderPositions) && GenerateInvoices(g, orderPositions) &&
           GeneratePurchases(g) && GenerateWorkshop(g) && GenerateIncoming(g);
}

}  // namespace demo::detail
