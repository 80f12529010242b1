/*
 * Works out the background, text colour and boldness of one cell in the invoice list from the
 * row's data and the grid's paint state. RechKoZellFarben applies its rules in a fixed order, each
 * later rule overriding earlier ones, and calls PaymentColor and ContrastTextColor for the payment
 * columns and the readable text colour.
 */
#include "InvoiceCellColours.h"

#include <algorithm>
#include <array>

namespace search {

quint32 PaymentColor(int bezahlt)
{
    switch (bezahlt) {
    case 0: return kClRed;
    case 1: return kClLime;
    case 2: return 0x6092FB;  // orange
    default: return kClWhite;
    }
}

quint32 ContrastTextColor(quint32 background)
{
    static constexpr std::array<quint32, 39> kLight{
        0x008080, 0x808000, 0x808080, 0x7C7C7C, 0x00FFFF, 0x28FFFF, 0x8CFFFF, 0x93FFFF,
        0x9FFFFF, 0xFFFF00, 0xFFFFFF, 0xFFFFD7, 0xCDCDCD, 0xDDDDDD, 0xEAEAEA, 0xCAA935,
        0xDCC77C, 0x00FF00, 0x9DFF9D, 0x84FF84, 0x8CFB86, 0x00D5D5, 0xA9ADFE, 0xB7B7FF,
        0x7DBEFF, 0x7DA8FF, 0xFFCCCC, 0xFFA6A6, 0xFFE3C6, 0xFF000004, 0xFF000005, 0xFF00000E,
        0xFF00000F, 0xFF000010, 0xFF000011, 0xFF000013, 0xFF000014, 0xFF000016, 0xFF000018};
    // Any background not in the table gets white text, including every system colour that is not
    // listed.
    return std::find(kLight.begin(), kLight.end(), background) != kLight.end() ? kClBlack : kClWhite;
}

ZellFarben RechKoZellFarben(const QString& feld, const RechKoZeile& z, quint32 grundFarbe,
                            bool hervorgehoben, bool aktuelleZeile)
{
    const QString f = feld.toUpper();
    ZellFarben c;
    c.hintergrund = grundFarbe;
    c.text = kClBlack;
    // A highlighted cell skips the field-based backgrounds of the else branch, but the
    // current-row, status-text and amount rules below can still change it.
    if (hervorgehoben) {
        c.hintergrund = kClBlack;
        c.text = 0xFFFF80;
    } else {
        if (z.statusLeer) c.hintergrund = kClYellow;
        if (f == QLatin1String("RECHNR") && z.druckDatLeer) {
            c.hintergrund = kClRed;
            c.fett = true;
        }
        if (f == QLatin1String("BERECHNET") || f == QLatin1String("BEZAHLT")) c.hintergrund = PaymentColor(z.bezahlt);
        // The text colour follows the background this branch ended with, so a red unprinted
        // invoice number or a payment cell gets its matching contrast colour.
        c.text = ContrastTextColor(c.hintergrund);
    }
    // The current row replaces both the highlighted and the field colours with the system
    // highlight colour and white text.
    if (aktuelleZeile) {
        c.hintergrund = kClHighlight;
        c.text = kClWhite;
    }
    // These status backgrounds come after the current-row step, so they stay visible on the
    // selected row; the text colour set above is left as it is.
    if (f == QLatin1String("STATUSTEXT")) {
        if (z.statusText == QLatin1String("MRE")) c.hintergrund = 0x00FF00;
        else if (z.statusText == QLatin1String("VRE")) c.hintergrund = 0x00FFFF;
        else if (z.statusText == QLatin1String("RRE")) c.hintergrund = 0xFD4A4A;
        else if (z.statusText == QLatin1String("GUT")) c.hintergrund = 0x535BFD;
        else if (z.statusText == QLatin1String("STOR")) c.hintergrund = 0x7C7C7C;
    }
    if (f == QLatin1String("GESBETRAG")) c.fett = true;
    // Example: BEZAHLT 0, GESBETRAG 100 and BISHERBEZAHLT 40 give a bold white amount on red; with
    // BEZAHLT 1 or 3 the amount is drawn in its own background colour.
    if (f == QLatin1String("RESTBETRAG")) {
        if (z.bezahlt == 1 || z.bezahlt == 3) {
            c.text = c.hintergrund;  // a settled invoice shows no remaining amount
        } else if (z.gesBetrag > z.bisherBezahlt) {
            c.hintergrund = kClRed;
            c.text = kClWhite;
            c.fett = true;
        }
    }
    return c;
}

}  // namespace search
