#pragma once
#include <QString>
#include <QStringList>

namespace search {

// Kinds of contact in the radio group "Alle", "Nur Kunden", "Nur Lieferanten".
enum AdrKontaktArt { KontaktArtAlle = 0, KontaktArtKunden = 1, KontaktArtLieferanten = 2 };
// Status entries "Aktiv", "Inaktiv", "Marketing", "Storno" (the value of INAKTIV) and "Alle".
inline constexpr int kKontaktStatusAlle = 4;

// Everything the address search reads from the page.
struct AdrSuchFilter {
    QString suchText;
    int kontaktArt = KontaktArtAlle;
    int kontaktStatus = 0;
    QString orderBy = QStringLiteral("KURZNAME");
};

// The address search needs at least this many characters; shorter texts open nothing.
inline constexpr int kAdrMindestlaenge = 3;

QStringList AdrSql(const AdrSuchFilter& filter);

}  // namespace search
