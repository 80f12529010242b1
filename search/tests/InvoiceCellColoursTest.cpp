/*
 * Checks the colour rules for invoice grid cells. PaymentColor maps a paid state from 0 to 3 to a
 * background colour. ContrastTextColor picks black or white text for a given background.
 * RechKoZellFarben combines a field name, the row's flags and the current-row state into a
 * background, a text colour and a bold flag. Each test fills a RechKoZeile with only the flags its
 * case needs and reads the result through Paint.
 */
#include <gtest/gtest.h>

#include "search/InvoiceCellColours.h"

using namespace search;

namespace {
// Converts the field name from Latin-1, supplies kClWindow as the normal background, and passes
// the same `current` value to both trailing parameters.
ZellFarben Paint(const char* field, const RechKoZeile& z, bool current = false)
{
    return RechKoZellFarben(QString::fromLatin1(field), z, kClWindow, current, current);
}
}  // namespace

TEST(InvoiceCellColours, PaymentAndContrast)
{
    EXPECT_EQ(PaymentColor(0), kClRed);
    EXPECT_EQ(PaymentColor(1), kClLime);
    EXPECT_EQ(PaymentColor(2), 0x6092FBu);
    EXPECT_EQ(PaymentColor(3), kClWhite);
    EXPECT_EQ(ContrastTextColor(kClLime), kClBlack);
    EXPECT_EQ(ContrastTextColor(kClWhite), kClBlack);
    // These two values share their upper bytes and differ only in the lowest byte, yet they expect
    // different text colours.
    EXPECT_EQ(ContrastTextColor(0xFF000005), kClBlack);
    EXPECT_EQ(ContrastTextColor(kClRed), kClWhite);
    EXPECT_EQ(ContrastTextColor(0x6092FB), kClWhite);
    EXPECT_EQ(ContrastTextColor(0xFF00000D), kClWhite);
}

TEST(InvoiceCellColours, UnprintedInvoiceNumberAndPaymentCells)
{
    RechKoZeile z;
    z.druckDatLeer = true;
    ZellFarben c = Paint("RechNr", z);
    EXPECT_EQ(c.hintergrund, kClRed);
    EXPECT_EQ(c.text, kClWhite);
    EXPECT_TRUE(c.fett);
    z.druckDatLeer = false;
    // The field name matches without regard to case, so "RechNr" and "RECHNR" reach the same rule.
    // Once a print date exists, the cell falls back to the window background.
    EXPECT_EQ(Paint("RECHNR", z).hintergrund, kClWindow);

    const quint32 expected[] = {kClRed, kClLime, 0x6092FB, kClWhite};
    // BEZAHLT and BERECHNET both follow the same per-state table that PaymentColor gives.
    for (int bezahlt = 0; bezahlt < 4; ++bezahlt) {
        z.bezahlt = bezahlt;
        EXPECT_EQ(Paint("BEZAHLT", z).hintergrund, expected[bezahlt]);
        EXPECT_EQ(Paint("BERECHNET", z).hintergrund, expected[bezahlt]);
    }
    z.statusLeer = true;
    EXPECT_EQ(Paint("ORT", z).hintergrund, kClYellow);
}

TEST(InvoiceCellColours, RemainingAmount)
{
    RechKoZeile z;
    z.bezahlt = 1;
    z.gesBetrag = 100;
    z.bisherBezahlt = 100;
    ZellFarben c = Paint("RESTBETRAG", z);
    // For a fully paid invoice the text colour equals the background, so the amount cannot be
    // seen.
    EXPECT_EQ(c.text, c.hintergrund) << "a paid invoice shows no remaining amount";
    z.bezahlt = 0;
    z.bisherBezahlt = 40;
    // With 40 of 100 paid and the invoice marked unpaid, the remaining amount is shown red and
    // bold, and the total becomes bold as well.
    c = Paint("RESTBETRAG", z);
    EXPECT_EQ(c.hintergrund, kClRed);
    EXPECT_EQ(c.text, kClWhite);
    EXPECT_TRUE(c.fett);
    EXPECT_TRUE(Paint("GESBETRAG", z).fett);
}

TEST(InvoiceCellColours, CurrentRowIsHighlightedButKeepsItsStatusColour)
{
    RechKoZeile z;
    z.druckDatLeer = true;
    z.statusText = QStringLiteral("GUT");
    // In the current row the highlight replaces the red of an unprinted number. STATUSTEXT keeps
    // its own colour for "GUT" but takes the highlight for an unknown text such as "XYZ".
    EXPECT_EQ(Paint("RECHNR", z, true).hintergrund, kClHighlight);
    EXPECT_EQ(Paint("RECHNR", z, true).text, kClWhite);
    EXPECT_EQ(Paint("STATUSTEXT", z, true).hintergrund, 0x535BFDu);
    z.statusText = QStringLiteral("XYZ");
    EXPECT_EQ(Paint("STATUSTEXT", z, true).hintergrund, kClHighlight);
    z.statusText = QStringLiteral("MRE");
    EXPECT_EQ(Paint("STATUSTEXT", z).hintergrund, 0x00FF00u);
}
