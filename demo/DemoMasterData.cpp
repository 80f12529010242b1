// Users, rights, parameters, look-up lists, articles and contacts of the demo.
#include <QDir>
#include <QSet>

#include "../app/PasswordCodec.h"
#include "DemoCatalog.h"
#include "DemoContext.h"
#include "DemoFolders.h"
#include "DemoUsers.h"

namespace demo::detail {

namespace {

// Writes one KELUSER row per demo user with the encoded password. KELUSE2 gets a kRightsModule row
// only when rightLevel is 0 or more, and it always gets a Disposition row at level 3.
bool GenerateUsers(Generation& g)
{
    auto users = g.batch("KELUSER", {"KURZNAME", "Passwort", "Vorname", "Nachname", "FILIALE"});
    auto rights = g.batch("KELUSE2", {"USERNAME", "KEYCODE", "CODE", "CODE2"});
    for (const DemoUser& u : DemoUsers()) {
        users.text(u.kurzname).text(app::EncodePassword(u.password)).text(u.vorname);
        // Each text/integer call fills the next column in the batch's column order, and endRow
        // reports whether the row was stored. On failure, g.fail(batch) gives the result.
        if (!users.text(u.nachname).integer(u.filiale).endRow()) return g.fail(users);
        if (u.rightLevel >= 0) {
            rights.text(u.kurzname).text(kRightsModule).integer(u.rightLevel).integer(0);
            if (!rights.endRow()) return g.fail(rights);
        }
        // Rights for the suite's other modules, so a missing row is a real gap.
        rights.text(u.kurzname).text("Disposition").integer(3).integer(0);
        if (!rights.endRow()) return g.fail(rights);
    }
    // && stops at the first failure, so rights is not finished if users fails.
    return g.finish(users) && g.finish(rights);
}

bool GenerateParameters(Generation& g)
{
    auto b = g.batch("KELPARAM", {"PARAMNAME", "PARAMVARIANTE", "PARAMTEXT1"});
    // When storedDocDir is empty, the document path is docDir cleaned and written with native
    // separators. For example, "/demo//Dokumente/" becomes "/demo/Dokumente", or backslashes on
    // Windows.
    const QList<QStringList> rows{
        {"Dokumente", "Pfad",
         g.opt.storedDocDir.isEmpty() ? QDir::toNativeSeparators(QDir::cleanPath(g.opt.docDir)) : g.opt.storedDocDir},
        {"DOKUMENTE", "ORDNER_AUFTR", kTemplateAuftr},
        {"DOKUMENTE", "ORDNER_FAKT", kTemplateFakt},
        {"DOKUMENTE", "ORDNER_BEST", kTemplateBest},
        {"DOKUMENTE", "ORDNER_EINGRECH", kTemplateEingRech},
        {"DOKUMENTE", "ORDNER_REP", kTemplateRep},
        {"MultiLager", "0", ""},
        {"Firma", "Name", "Eventtechnik Demo GmbH"},
        {"Firma", "Ort", "Bielefeld"}};
    // Each row must hold exactly three entries, one per column of the batch.
    for (const QStringList& r : rows)
        if (!b.text(r[0]).text(r[1]).text(r[2]).endRow()) return g.fail(b);
    return g.finish(b);
}

bool GenerateLookups(Generation& g)
{
    auto types = g.batch("AUFTRAGSARTEN", {"AUFTRAGSART", "AUFTRAGSART_BEZEICHNUNG"});
    const QStringList typeNames{"Ohne Zuordnung", "Miete",       "Verkauf",
                                "Veranstaltung",  "Installation", "Reparatur"};
    // Order type IDs are the list positions, so "Ohne Zuordnung" is 0 and "Reparatur" is 5.
    for (int i = 0; i < typeNames.size(); ++i)
        if (!types.integer(i).text(typeNames[i]).endRow()) return g.fail(types);

    auto kost = g.batch("KOST", {"KOSTNR", "BEZEICHNUNG"});
    const QList<QPair<int, QString>> centres{
        {0, "Ohne"}, {100, "Vermietung"}, {200, "Verkauf"}, {300, "Werkstatt"}, {400, "Verwaltung"}};
    for (const auto& [nr, name] : centres)
        if (!kost.integer(nr).text(name).endRow()) return g.fail(kost);

    auto pay = g.batch("EINGRECHZAHLART", {"ID", "BEZEICHNUNG"});
    const QStringList payments{"Scheck",   "Überweisung", "Bankeinzug", "EC-Karte",
                               "Electronic Banking", "VISA", "EUROCARD/MASTERCARD",
                               "American Express", "Kreditkarte Sonst.1", "Kreditkarte Sonst.2",
                               "Kreditkarte Sonst.3", "Bar", "Sonstiges"};
    // Payment IDs start at 1: "Scheck" is 1 and "Sonstiges" is 13.
    for (int i = 0; i < payments.size(); ++i)
        if (!pay.integer(i + 1).text(payments[i]).endRow()) return g.fail(pay);
    return g.finish(types) && g.finish(kost) && g.finish(pay);
}

// Writes three levels of article groups. The main-group sort key keeps counting across all
// templates, while group keys restart per main group and sub-group keys restart per group.
bool GenerateGroups(Generation& g)
{
    auto main = g.batch("ARTGRUPP", {"GRUPPENBEZ", "SORTKENNZ"});
    auto groups = g.batch("AGRUPPEN", {"OBERGRUPPE", "GRUPPE", "SORTKENNZ"});
    auto subs = g.batch("AGRUPP2", {"OBERGRUPPE", "GRUPPE", "UNTGRUPPE", "SORTKENNZ"});
    int sort = 0;
    for (const catalog::GroupTemplate& t : catalog::Groups()) {
        // The short-circuit advances sort only when a header row is written. For example, header
        // 10 and main group 20 are followed by a template without header at 30.
        if (!t.header.isEmpty() && !main.text(t.header).integer(sort += 10).endRow())
            return g.fail(main);
        if (!main.text(t.obergruppe).integer(sort += 10).endRow()) return g.fail(main);
        int groupSort = 0;
        for (const auto& [gruppe, untgruppen] : t.gruppen) {
            if (!groups.text(t.obergruppe).text(gruppe).integer(groupSort += 10).endRow())
                return g.fail(groups);
            // A group without sub-groups keeps one row with an empty sub-group.
            const QStringList list = untgruppen.isEmpty() ? QStringList{""} : untgruppen;
            int subSort = 0;
            for (const QString& unt : list) {
                subs.text(t.obergruppe).text(gruppe).text(unt).integer(subSort += 10);
                if (!subs.endRow()) return g.fail(subs);
            }
        }
    }
    return g.finish(main) && g.finish(groups) && g.finish(subs);
}

int ArticleKind(const catalog::ArticleTemplate& t)
{
    // The VERBRAUCH main group wins over the group checks. Otherwise TRANSPORT gives 3, PERSONAL
    // gives 4, and everything else gives 1.
    if (t.obergruppe == "VERBRAUCH") return 2;
    if (t.gruppe == "TRANSPORT") return 3;
    if (t.gruppe == "PERSONAL") return 4;
    return 1;
}

// Cycles through the article templates until g.opt.articles rows exist, and each further pass
// marks type and name with its round.
bool GenerateArticles(Generation& g)
{
    auto b = g.batch("MART", {"ARTNR", "TYP", "BEZEICHNUNG", "OBERGRUPPE", "GRUPPE", "UNTGRUPPE",
                              "HERSTELLER", "LAGERORT", "KENNZ1", "KENNZ2", "KENNZ3", "KENNZ4",
                              "KENNZ5", "ARTIKELART", "INAKTIV"});
    const auto& templates = catalog::Articles();
    for (int i = 0; i < g.opt.articles; ++i) {
        const catalog::ArticleTemplate& t = templates[i % templates.size()];
        // With 50 templates, i = 53 uses template 3 in round 1. That gives article number
        // "<prefix>-1053", type "<typ> /2" and name "<name> (Bestand 2)".
        const int round = i / int(templates.size());
        ArticleRec a;
        a.artNr = QStringLiteral("%1-%2").arg(t.prefix).arg(1000 + i);
        a.typ = round == 0 ? t.typ : QStringLiteral("%1 /%2").arg(t.typ).arg(round + 1);
        a.bezeichnung = round == 0 ? t.bezeichnung
                                   : QStringLiteral("%1 (Bestand %2)").arg(t.bezeichnung).arg(round + 1);
        a.artikelart = ArticleKind(t);
        a.price = t.price;
        // A few articles the article page never lists: kind 0 and kind NULL.
        const bool hidden = i % 41 == 40;
        b.text(a.artNr).text(a.typ).text(a.bezeichnung).text(t.obergruppe).text(t.gruppe);
        b.text(t.untgruppe).text(t.hersteller);
        // The storage place cycles through halls A–C and shelves 1–12 by row index.
        b.text(QStringLiteral("Halle %1, Regal %2").arg(QChar('A' + i % 3)).arg(1 + i % 12));
        // Every rng call moves the seeded sequence, so adding or reordering draws changes all data
        // generated after it.
        b.text(a.artikelart == 1 ? "Mietpark" : "Lager").text(g.rng.chance(0.3) ? "230V" : "");
        // KENNZ3 to KENNZ5 stay NULL, and the next value fills ARTIKELART.
        b.null().null().null();
        if (hidden && i % 2 == 0) {
            b.null();
        } else {
            b.integer(hidden ? 0 : a.artikelart);
        }
        // About 5% of articles are marked inactive.
        b.integer(g.rng.chance(0.05) ? 1 : 0);
        if (!b.endRow()) return g.fail(b);
        g.articles << a;
    }
    return g.finish(b);
}

// Uses "0", the first three digits of the postcode and a six-digit number, so postcode "33602"
// gives "0336 " followed by the random digits.
QString Phone(DemoRandom& rng, const QString& plz)
{
    return QStringLiteral("0%1 %2").arg(plz.left(3)).arg(rng.between(100000, 999999));
}

bool GenerateContacts(Generation& g)
{
    auto b = g.batch("ADR", {"ADRNR", "KURZNAME", "ANSCHRIFT", "STR", "LANDKENNZ", "PLZ", "ORT",
                             "LAND", "SPRACHE", "TELGESCH", "TELPRIV", "TELMOBIL", "TELEFAX",
                             "MAIL", "HOMEPAGE", "STICHWORT", "KUNDENNR", "LIEFERNR", "BEMERKUNG",
                             "INAKTIV", "ID_STRING", "USTID", "MatrikelNr", "RentalCustomer"});
    QSet<QString> taken;
    const QStringList suffixes{"GmbH", "KG", "e.K.", "GmbH & Co. KG", "OHG"};
    for (int i = 0; i < g.opt.contacts; ++i) {
        ContactRec c;
        c.adrNr = 10001 + i;
        // i % 4 == 3 gives a supplier only, such as i = 3 or 15. i % 10 == 5 otherwise gives both
        // roles, such as i = 5. All other contacts are customers only.
        c.supplier = i % 4 == 3 || i % 10 == 5;
        c.customer = i % 4 != 3;
        const catalog::Town& town = g.rng.pick(catalog::Towns());
        QString anschrift;
        if (i == 0) {
            c.kurzname = "Müller & Co.";  // the name whose folder needs cleaning
            anschrift = "Müller & Co. Veranstaltungstechnik GmbH";
        } else {
            // A supplier is a business of the trade, also when it hires from us as well.
            const QStringList& patterns =
                c.supplier ? catalog::SupplierPatterns() : catalog::CustomerPatterns();
            const QString pattern = g.rng.pick(patterns);
            c.kurzname = QString(pattern).replace("%1", g.rng.pick(catalog::Surnames()))
                             .replace("%2", town.ort);
            // A name already used gets its index appended. The set then holds the suffixed name.
            if (taken.contains(c.kurzname)) c.kurzname += QStringLiteral(" %1").arg(i);
            // Patterns naming the town are used as the address unchanged. All others get a random
            // legal form, such as "GmbH".
            anschrift = pattern.contains("%2") ? c.kurzname
                                               : c.kurzname + ' ' + g.rng.pick(suffixes);
        }
        taken.insert(c.kurzname);
        c.anschrift = anschrift;
        c.str = QStringLiteral("%1 %2").arg(g.rng.pick(catalog::Streets())).arg(g.rng.between(1, 120));
        c.plz = town.plz;
        c.ort = town.ort;
        const QString slug = Slug(c.kurzname);
        c.mail = "info@" + slug + ".example";
        // The first matching test wins: i = 16 gives 1, i = 22 gives 2, i = 28 gives 3, and most
        // rows get 0.
        const int inaktiv = i % 17 == 16 ? 1 : i % 23 == 22 ? 2 : i % 29 == 28 ? 3 : 0;

        b.integer(c.adrNr).text(c.kurzname).text(c.anschrift).text(c.str).text("D").text(c.plz);
        b.text(c.ort).text("Deutschland").text("de").text(Phone(g.rng, c.plz));
        b.text(g.rng.chance(0.2) ? Phone(g.rng, c.plz) : QString());
        b.text(g.rng.chance(0.5) ? QStringLiteral("0171 %1").arg(g.rng.between(1000000, 9999999))
                                 : QString());
        b.text(Phone(g.rng, c.plz)).text(c.mail).text("www." + slug + ".example");
        b.text(c.customer ? (c.supplier ? "Kunde, Lieferant" : "Kunde") : "Lieferant");
        // The customer number is 10000 + i and the supplier number is 70000 + i, or 0 without that
        // role. So i = 5 gets 10005 and 70005.
        b.integer(c.customer ? 10000 + i : 0).integer(c.supplier ? 70000 + i : 0);
        b.text(i % 5 == 0 ? "Stammkunde seit " + QString::number(2010 + i % 15) : QString());
        // Every 13th row stores NULL instead of the inaktiv value computed above.
        if (i % 13 == 12) {
            b.null();  // older rows have no status at all
        } else {
            b.integer(inaktiv);
        }
        b.text(QStringLiteral("ADR-%1").arg(c.adrNr)).text(QStringLiteral("DE%1").arg(100000000 + i * 7919));
        // MatrikelNr stays empty, and RentalCustomer is 1 for customers whose index is divisible
        // by 3.
        b.text(QString()).integer(c.customer && i % 3 == 0 ? 1 : 0);
        if (!b.endRow()) return g.fail(b);
        // customers and suppliers hold positions in g.contacts, not ADRNR values.
        const int index = int(g.contacts.size());
        g.contacts << c;
        if (c.customer) g.customers << index;
        if (c.supplier) g.suppliers << index;
    }
    // Every voucher needs a customer and every purchase a supplier.
    if (g.customers.isEmpty() && !g.contacts.isEmpty()) g.customers << 0;
    if (g.suppliers.isEmpty() && !g.contacts.isEmpty()) g.suppliers << int(g.contacts.size()) - 1;
    return g.finish(b);
}

}  // namespace

// Lower-cases the text, spells out umlauts and ß, and turns each run of other characters into one
// hyphen, with none at the ends. For example, "Müller & Co." becomes "mueller-co", and letters
// such as "é" become hyphens.
QString Slug(const QString& text)
{
    QString s = text.toLower();
    s.replace("ä", "ae").replace("ö", "oe").replace("ü", "ue").replace("ß", "ss");
    QString out;
    for (QChar c : s) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += c;
        } else if (!out.endsWith('-') && !out.isEmpty()) {
            out += '-';
        }
    }
    while (out.endsWith('-')) out.chop(1);
    return out;
}

// This draws from rng, so calling it moves the generated sequence.
QString Generation::randomUser() { return rng.pick(DemoUsers()).kurzname; }

bool GenerateMasterData(Generation& g)
{
    // The steps run in this order and stop at the first failure. Their order also fixes which
    // random numbers each step draws.
    return GenerateUsers(g) && GenerateParameters(g) && GenerateLookups(g) && GenerateGroups(g) &&
           GenerateArticles(g) && GenerateContacts(g);
}

}  // namespace demo::detail
