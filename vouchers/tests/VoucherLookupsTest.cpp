/*
 * Checks the voucher lookups against the fixture data: the parent order of an invoice, the
 * purchase order of an incoming invoice, and how the header panel's labels follow the numbers held
 * in state.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "PageTestSupport.h"
#include "vouchers/BelegNummernPanel.h"
#include "vouchers/VoucherLookups.h"

using namespace vouchers;
using namespace vouchers::fixture;

class VoucherLookups : public PageTest {};

TEST_P(VoucherLookups, ParentOrderAndPurchaseOrder)
{
    EXPECT_EQ(RechnungZuAuftrag(state, 500), 100);
    // Both a NULL parent order and a missing invoice give 0.
    EXPECT_EQ(RechnungZuAuftrag(state, 600), 0);  // NULL
    EXPECT_EQ(RechnungZuAuftrag(state, 999), 0);
    // The lookups leave the shared query closed when done.
    EXPECT_FALSE(state.dmQry1.isOpen());
    EXPECT_EQ(EingangsRechnungBestellung(state, 7), 30);
    EXPECT_EQ(EingangsRechnungBestellung(state, 8), 0);
    EXPECT_EQ(EingangsRechnungBestellung(state, 99), 0);
    // A lookup that finds no row is not an error.
    EXPECT_EQ(state.iErrorCode, 0);

    // With the table gone the query fails: the result is 0, the error code 1000 and the message
    // are set, and the query is still closed.
    exec("DROP TABLE ~EINGANGSRECH");
    EXPECT_EQ(EingangsRechnungBestellung(state, 7), 0);
    EXPECT_EQ(state.iErrorCode, 1000);
    EXPECT_TRUE(state.sErrorMessage.startsWith("Fehler bei einer Datenbank-Abfrage!:"));
    EXPECT_FALSE(state.dmQry1.isOpen());
}

TEST_P(VoucherLookups, HeaderLabelsFollowTheCurrentRecord)
{
    BelegNummernPanel& h = *page->header();
    // An unknown contact still shows its number, with an empty short name.
    state.iAdrNr = 5;  // no such contact
    state.iAuftrNr = 100;
    state.iBestNr = 30;
    h.BelegNummernAnzeigen();
    EXPECT_EQ(h.labAdrNr->text(), "5");
    EXPECT_EQ(h.labAdrKurzname->text(), "");
    EXPECT_FALSE(h.labAdrNr->isHidden());
    EXPECT_EQ(h.labAuftrVAName->text(), "Sommerfest");
    EXPECT_EQ(h.labBestVAName->text(), "Traversen");
    EXPECT_TRUE(h.labRechNr->isHidden());

    state.iAdrNr = 1;
    h.KontaktAnzeigen();
    EXPECT_EQ(h.labAdrKurzname->text(), "MEIER");
    // Moving to an order hides the contact but keeps its name as data.
    state.iAdrNr = 0;
    state.iAuftrNr = 0;
    // Zero numbers hide their labels, but the labels keep their last text.
    h.BelegNummernAnzeigen();
    EXPECT_TRUE(h.labAdrNr->isHidden());
    EXPECT_EQ(h.labAdrKurzname->text(), "MEIER");
    EXPECT_TRUE(h.labAuftrNr->isHidden());
    EXPECT_EQ(h.labAuftrNr->text(), "0");
    EXPECT_FALSE(state.dmQry1.isOpen());
}

TOLVANA_DATABASE_TEST_SUITE(VoucherLookups);
