/*
 * Builds the code-to-text tables the result grids use. Each table is a function-local static,
 * built on the first call and then returned by reference to every later caller.
 */
#include "CodeTexts.h"

#include <QStringList>

namespace search {

namespace {
// Numbers the texts consecutively from first: Numbered(1, {"Einkauf", "Anmietung", "Personal"})
// gives "1" Einkauf, "2" Anmietung, "3" Personal, with keys as decimal strings.
CodeTextMap Numbered(int first, const QStringList& texts)
{
    CodeTextMap m;
    for (int i = 0; i < texts.size(); ++i) m.insert(QString::number(first + i), texts.at(i));
    return m;
}
}  // namespace

const CodeTextMap& RechnungBezahltTexte()
{
    static const CodeTextMap m = Numbered(0, {"Nein", "Ja", "Teilzahlung", "Gutgeschrieben"});
    return m;
}

const CodeTextMap& BestellArtTexte()
{
    static const CodeTextMap m = Numbered(1, {"Einkauf", "Anmietung", "Personal"});
    return m;
}

const CodeTextMap& BerechnungsartTexte()
{
    static const CodeTextMap m = Numbered(0, {"Nicht festgelegt", "Berechnen", "Garantie", "Kulanz", "Intern",
                                              "Nicht berechnen", "Gewalt-Schaden"});
    return m;
}

const CodeTextMap& EingRechStatusTexte()
{
    static const CodeTextMap m = [] {
        CodeTextMap t = Numbered(1, {"Bezahlt", "Teilzahlung", "Unbezahlt", "Unbezahlt 1. Mahnung",
                                     "Unbezahlt 2. Mahnung", "Unbezahlt 3. Mahnung",
                                     "Unbezahlt Mahnbescheid/Gericht", "Freigegeben", "Gesperrt"});
        // The split codes 100 and 101 lie outside the run 1 to 9 built above, so they are added
        // one by one.
        t.insert(QStringLiteral("100"), QStringLiteral("Splitbuchung"));
        t.insert(QStringLiteral("101"), QStringLiteral("Ungült.Splitbuchung"));
        return t;
    }();
    return m;
}

const CodeTextMap& EingRechZahlartTexte()
{
    static const CodeTextMap m =
        Numbered(1, {"Scheck", "Überweisung", "Bankeinzug", "EC-Karte", "Electronic Banking", "VISA",
                     "EUROCARD/MASTERCARD", "American Express", "Kreditkarte Sonst.1", "Kreditkarte Sonst.2",
                     "Kreditkarte Sonst.3", "Bar", "Sonstiges"});
    return m;
}

}  // namespace search
