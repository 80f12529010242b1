#pragma once
#include <QString>
#include <QtGlobal>

namespace search {

// Colours as the suite stores them: $00BBGGRR, $FF0000nn the system colour nn.
inline constexpr quint32 kClBlack = 0x000000;
inline constexpr quint32 kClWhite = 0xFFFFFF;
inline constexpr quint32 kClRed = 0x0000FF;
inline constexpr quint32 kClLime = 0x00FF00;
inline constexpr quint32 kClYellow = 0x00FFFF;
inline constexpr quint32 kClGrey = 0x808080;
inline constexpr quint32 kClWindow = 0xFF000005;
inline constexpr quint32 kClHighlight = 0xFF00000D;
// The alternating row colour of every result grid (a light blue).
inline constexpr quint32 kAlternateRowColour = 0xFFE3C6;

// The background of a payment state: red "Nein", green "Ja", orange "Teilzahlung",
// white otherwise.
quint32 PaymentColor(int bezahlt);
// Black on the light backgrounds of the suite's palette, white on every other.
quint32 ContrastTextColor(quint32 background);

// What the colours of an invoice row depend on.
struct RechKoZeile {
    bool statusLeer = false;    // STATUSNR empty
    bool druckDatLeer = false;  // DruckDat empty: not printed yet
    int bezahlt = 0;            // BEZAHLT, empty as 0
    QString statusText;
    double gesBetrag = 0;
    double bisherBezahlt = 0;
};

struct ZellFarben {
    quint32 hintergrund = kClWindow;
    quint32 text = kClBlack;
    bool fett = false;
};

// The colours of one cell of the invoice list. `grundFarbe` is the grid's colour for the
// row (plain or alternating); `hervorgehoben` a cell the grid paints as highlighted.
ZellFarben RechKoZellFarben(const QString& feld, const RechKoZeile& zeile, quint32 grundFarbe,
                            bool hervorgehoben, bool aktuelleZeile);

}  // namespace search
