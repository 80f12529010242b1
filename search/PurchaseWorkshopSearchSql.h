#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace search {

// Entries of the purchase-order filter "Beleg-Arten".
enum BestFilter { BestAlle, BestAbgeschlossen, BestAnfragen, BestAuftraege, BestStorno, BestRahmen };
// Entries of "Bestellart:" ("Alle", "Anmietung", "Einkauf", "Personal"); -1 none chosen.
enum BestArt { BestArtKeine = -1, BestArtAlle = 0, BestArtAnmietung, BestArtEinkauf, BestArtPersonal };
// Entries of the purchase-order position filter.
enum BestPoFilter { BestPoAlle, BestPoAbgeschlossen, BestPoOffene };

struct BestSuchFilter {
    QString suchText;
    int filter = BestAlle;
    int bestellArt = BestArtKeine;
    QString orderBy = QStringLiteral("BestNr");
};

// The workshop page's check boxes and switches.
struct RepAufSuchFilter {
    QString suchText;
    bool statusNurAnzeigen = false;
    bool vorAuftrag = false, aktiv = false, fertig = false, kundeBenachr = false, abgeschlossen = false;
    bool rechnungNurAnzeigen = true;
    bool unberechnet = false, unbezahlt = false, zuBerechnen = true;
    bool fertigAbNurAnzeigen = false;
    QDate fertigAb;
    QString orderBy = QStringLiteral("RepNr");
};

// The incoming-invoice list's sort and split state.
struct EingRechSuchFilter {
    QString sortierung = QStringLiteral("RECHNR");
    bool absteigend = true;
    bool splitUnterdruecken = true;
};

QStringList BestKoSql(const BestSuchFilter& filter);
QStringList BestPoSql(int bestNr, int posFilter);
QStringList RepAufSql(const RepAufSuchFilter& filter);
QStringList RepTeileSql(int repNr);
QStringList EingRechSql(const EingRechSuchFilter& filter);

// The workshop search text without "*" and blanks; no LIKE block when nothing remains.
QString RepAufSuchmuster(const QString& suchText);

}  // namespace search
