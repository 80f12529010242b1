#pragma once
#include <QHash>
#include <QString>

namespace search {

// Codes of the suite's voucher tables and the texts the result grids show for them
// (key: the code as the grid writes it).
using CodeTextMap = QHash<QString, QString>;

const CodeTextMap& RechnungBezahltTexte();      // RECHKO.BEZAHLT
const CodeTextMap& BestellArtTexte();           // BESTKO.KENNZMIETEKAUF
const CodeTextMap& BerechnungsartTexte();       // REPAUF.BERECHNUNGSART
const CodeTextMap& EingRechStatusTexte();       // EINGANGSRECH.EINGRECHSTATUS_ID
const CodeTextMap& EingRechZahlartTexte();      // EINGANGSRECH.EINGRECHZAHLART_ID

}  // namespace search
