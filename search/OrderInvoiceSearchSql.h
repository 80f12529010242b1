#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace search {

// Entries of the order page's status radio group "Auftragsfilter:".
enum AuftrStatusFilter {
    AuftrAlle, AuftrAbgeschlossen, AuftrAusgegeben, AuftrAuftraege, AuftrAngebote,
    AuftrInterne, AuftrStorniert, AuftrHauptauftraege
};
// Entries of the area list "Bereich:".
enum AuftrBereich { BereichAlle, BereichMiete, BereichVerkauf };
// Entries of the order position filter.
enum AufPoFilter { AufPoAlle, AufPoAbgeschlossen, AufPoAusgegeben, AufPoFremdmengen };
// Entries of the invoice filter "Belegarten".
enum RechFilter {
    RechAlle, RechBezahlte, RechUnbezahlte, RechUngedruckte, RechGutschriften,
    RechUnbezahlteGutschriften, RechStorno, RechArchiv
};

// Everything the order search reads from its page.
struct AuftrSuchFilter {
    QString suchText;
    int mindestlaenge = 4;
    int status = AuftrAlle;
    int bereich = BereichAlle;
    QString auftragsart;    // chosen entry of "Auftragsart:", empty when none
    QString kostenstelle;   // chosen entry of "Kost.stelle :", empty when none
    bool abDatum = false;
    QDate abDatumVon;
    bool nurUnberechnete = false;
    QString orderBy = QStringLiteral("AuftrNr");
};

struct RechSuchFilter {
    QString suchText;
    int mindestlaenge = 1;
    int filter = RechAlle;
    QString orderBy = QStringLiteral("RechNr");
};

QStringList AuftrSql(const AuftrSuchFilter& filter);
QStringList AufPoSql(int auftrNr, int posFilter);
QStringList RechKoSql(const RechSuchFilter& filter);
QStringList RechPoSql(int rechNr);

// The condition of a status entry of the order page, empty for "Alle".
QString AuftrStatusBedingung(int status);
// The condition of an entry of the invoice filter.
QString RechFilterBedingung(int filter);

// The order type of an entry "Miete    (3)": the number between the first "(" and the
// next ")"; -1 for an entry without "(" such as "Alle".
int AuftragsartNummer(const QString& entry);
// The cost centre of an entry; 0 for "*" or any text that is not a number.
int KostenstelleNummer(const QString& entry);
// An entry of the order type list.
QString AuftragsartEintrag(int auftragsart, const QString& bezeichnung);

QStringList AuftragsartenSql();
QStringList KostenstellenSql();
// The invoice raised from an order.
QStringList RechnungZuAuftragSql(int auftrNr);

}  // namespace search
