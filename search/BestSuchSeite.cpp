/*
 * Builds the purchase-order search page: a search field with a minimum-length spin box, the order
 * kind, two radio filters, and two grids in a splitter over qryBestKo (order heads) and qryBestPo
 * (their positions). RefreshBestKo turns the controls into a BestSuchFilter, gets SQL from
 * BestKoSql and opens the head query. Each move of the head query's row fires RefreshBestPo, which
 * reads the positions of that BESTNR. Clicking a head-grid title changes the sort field and
 * searches again. Settings carry the sort field and search text across openings, and confirm hands
 * the current head row's order and address numbers to the caller.
 */
#include "BestSuchSeite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "CodeTexts.h"
#include "PurchaseWorkshopSearchSql.h"
#include "RadioGroup.h"
#include "SearchGridDelegate.h"
#include "app/UpperCaseValidator.h"
#include "db/DbError.h"
#include "db/QueryOps.h"
#include "platform/WaitGuards.h"

namespace search {

BestSuchSeite::BestSuchSeite(QWidget* parent) : SearchPage(QStringLiteral("tsSucheNachBestellung"), parent)
{
    editSearchBest = makeSearchField(QStringLiteral("editSearchBest"), true);
    // Its value is the least number of characters RefreshBestKo needs in the search field before
    // it reads anything.
    editSearchBegBest = makeMinimumField(QStringLiteral("editSearchBegBest"), 1);
    grpFilterBest = new RadioGroup(QStringLiteral("grpFilterBest"), QStringLiteral("Beleg-Arten"),
                                   {QStringLiteral("Alle"), QStringLiteral("Nur abgeschl."),
                                    QStringLiteral("Nur Bestell-Anfragen"), QStringLiteral("Nur Bestell-Aufträge"),
                                    QStringLiteral("Nur Storno"), QStringLiteral("Nur Rahmen-Bestellungen")},
                                   2, this);
    cboBestellArt = new QComboBox(this);
    cboBestellArt->setObjectName(QStringLiteral("cboBestellArt"));
    cboBestellArt->addItems({QStringLiteral("Alle"), QStringLiteral("Anmietung"), QStringLiteral("Einkauf"),
                             QStringLiteral("Personal")});
    // No kind is selected at first, so BestKoSql receives -1 as bestellArt until the user picks
    // one; index 0 is "Alle".
    cboBestellArt->setCurrentIndex(-1);
    cboBestellArt->setMinimumContentsLength(12);
    grpFilterPos = new RadioGroup(QStringLiteral("grpFilterPos"), QStringLiteral("Positionen"),
                                  {QStringLiteral("Alle"), QStringLiteral("Nur abgeschl."),
                                   QStringLiteral("Nur offene")},
                                  1, this);

    qryBestKo = makeQuery(QStringLiteral("qryBestKo"));
    qryBestPo = makeQuery(QStringLiteral("qryBestPo"));
    grdBestKo = makeGrid(QStringLiteral("grdBestKo"), qryBestKo,
                         {{"BESTNR", "BestellNr"}, {"KENNZMIETEKAUF", "Best.Art"}, {"STATUSTEXT", "Status"},
                          {"ADRKURZNAME", "Lieferant-Kurzname"}, {"ADRESSE", "Name"}, {"LIEFERSOLLDAT", "Lief.dat."},
                          {"DATUMVON", "Dat.von"}, {"DATUMBIS", "Dat.bis"}, {"STR", "Str."}, {"PLZ", "PLZ"},
                          {"ORT", "Ort"}, {"ZUAUFTRNR", "Zu Auftr."}, {"ZUVERANSTNAME", "VA-Name"},
                          {"BEARBEITERKURZN", "Bearbeiter"}, {"LIEFAUFTRBESTDAT", "Lief.Auftr.dat."},
                          {"LIEFAUFTRNR", "Lief.Auftr.Nr."}, {"VERSANDART", "Versand"},
                          {"VERSANDTEXT", "Vers.text"}, {"BEMERKUNG", "Bem."}, {"ZEITVON", "Zeit von"},
                          {"ZEITBIS", "Zeit bis"}, {"BERECHNEN", "Ber.Tage"}, {"BEREINHEIT", "Ber.Einh."},
                          {"STATUSNR", "St.Nr."}, {"FILIALE", "Lager"}, {"ADRNR", "AdrNr"}, {"KOSTNR", "KoStelle"},
                          {"KOTRNR", "Projekt"}, {"VOrtKurzname", "VA-Ort"}});
    grdBestPo = makeGrid(QStringLiteral("grdBestPo"), qryBestPo,
                         {{"POSNR", "Kap"}, {"UNTPOSNR", "Pos"}, {"ARTNR", nullptr}, {"TYP", nullptr},
                          {"BEZEICHNUNG", "Bez."}, {"AUFTRMENGE", "Menge"}, {"BISHLIEFERMENGE", "Bish.gel."},
                          {"EINZPREIS", nullptr}, {"GESPREIS", nullptr}, {"RABATTPRO", nullptr},
                          {"RABATTBETR", nullptr}, {"GESBETRAG", nullptr}, {"EINHEIT", nullptr}, {"DATVON", nullptr},
                          {"ZEITVON", nullptr}, {"DATBIS", nullptr}, {"ZEITBIS", nullptr},
                          {"KENNZMIETEKAUF", "M/V"}, {"BERECHNEN", "Ber.Tage"}, {"BEREINHEIT", nullptr},
                          {"MWSTKENNZ", "Mwst"}, {"MWSTSATZ", "Mwst %"}, {"STATUSTEXT", "Status"}});
    // Only the head grid translates KENNZMIETEKAUF, so a head cell holding 2 shows "Anmietung"
    // while the positions grid's M/V column shows the stored code.
    delegateOf(grdBestKo)->setCodeTexts(QStringLiteral("KENNZMIETEKAUF"), BestellArtTexte());
    setHead(editSearchBest, grdBestKo, qryBestKo);

    auto* searchForm = new QFormLayout;
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(editSearchBest, 1);
    searchRow->addWidget(new QLabel(QStringLiteral("ab Stellen:"), this));
    searchRow->addWidget(editSearchBegBest);
    auto* searchLabel = new QLabel(QStringLiteral("&Suchbegriff:"), this);
    searchLabel->setBuddy(editSearchBest);
    searchForm->addRow(searchLabel, searchRow);
    searchForm->addRow(QStringLiteral("Bestellart:"), cboBestellArt);
    auto* top = new QHBoxLayout;
    top->addLayout(searchForm, 2);
    top->addWidget(grpFilterBest, 0, Qt::AlignTop);
    top->addStretch(1);
    auto* positions = new QWidget(this);
    auto* posLayout = new QHBoxLayout(positions);
    posLayout->setContentsMargins(0, 0, 0, 0);
    posLayout->addWidget(grpFilterPos, 0, Qt::AlignTop);
    posLayout->addWidget(grdBestPo, 1);
    splitter = layOut(top, grdBestKo, positions, 2, 1);

    // The kind of order and the position filter take effect at the next search of their list.
    connect(grpFilterBest, &RadioGroup::clicked, this, &BestSuchSeite::RefreshBestKo);
    // Every move of the head query's current row reloads the positions, so the lower grid follows
    // the selected order.
    connect(qryBestKo, &db::Query::afterScroll, this, &BestSuchSeite::RefreshBestPo);
    connect(grdBestKo, &app::DataGrid::titleClicked, this, &BestSuchSeite::titleClicked);
}

void BestSuchSeite::readSettings(const DlgSuchenSettings& s)
{
    // A stored sort field that validSortField rejects falls back to BestNr.
    sOrderByBest = validSortField(s.orderByBest, QStringLiteral("BestNr"));
    editSearchBest->setText(app::UpperCaseKeepLength(s.searchBest));
}

void BestSuchSeite::writeSettings(DlgSuchenSettings& s) const
{
    s.orderByBest = sOrderByBest;
    // Stored as typed, so readSettings meets the same text at the next opening.
    s.searchBest = editSearchBest->text();
}

void BestSuchSeite::opened()
{
    // Reads the list before putting the cursor in the search field, so the page opens with results
    // for the saved search text.
    RefreshBestKo();
    focusSearchField();
}

void BestSuchSeite::RefreshBestKo()
{
    // Below the minimum nothing is read: both lists keep what they show.
    if (editSearchBest->text().size() < editSearchBegBest->value()) return;
    platform::HourglassGuard hourglass;
    platform::UpdatesSuspendedGuard suspended(grdBestKo);
    // Keeps setSortField and the SQL from getting an empty column; titleClicked itself never
    // stores an empty one.
    if (sOrderByBest.isEmpty()) sOrderByBest = QStringLiteral("BestNr");
    grdBestKo->setSortField(sOrderByBest);
    // Positions go first because they were read for a row of the head query that is about to be
    // closed; they come back through RefreshBestPo once the head query moves its row.
    db::QueryClose(*qryBestPo);
    db::QueryClose(*qryBestKo);
    // Example: text "MAIER" with "Nur Storno" and "Einkauf" gives suchText "MAIER", filter 4,
    // bestellArt 2 and the current sort field.
    BestSuchFilter f;
    f.suchText = editSearchBest->text();
    f.filter = grpFilterBest->itemIndex();
    f.bestellArt = cboBestellArt->currentIndex();
    f.orderBy = sOrderByBest;
    qryBestKo->sql = BestKoSql(f);
    try {
        db::QueryOpen(*qryBestKo);
    } catch (const db::DbError& e) {
        ShowListError(e.message(), *qryBestKo);
    }
}

void BestSuchSeite::RefreshBestPo()
{
    platform::UpdatesSuspendedGuard suspended(grdBestPo);
    db::QueryClose(*qryBestPo);
    // Uses BESTNR of the head row current at this moment, with the position filter's index (0 all,
    // 1 closed, 2 open).
    qryBestPo->sql = BestPoSql(db::FieldInt(*qryBestKo, QStringLiteral("BESTNR")), grpFilterPos->itemIndex());
    try {
        db::QueryOpen(*qryBestPo);
    } catch (const db::DbError& e) {
        ShowListError(e.message(), *qryBestPo);
    }
}

void BestSuchSeite::titleClicked(const QString& field)
{
    // An empty field name changes neither the sort order nor the list.
    if (field.isEmpty()) return;
    // The new sort field stays in sOrderByBest, so writeSettings saves it and the next dialog
    // opening sorts the same way.
    sOrderByBest = field;
    RefreshBestKo();
}

void BestSuchSeite::confirm(SuchErgebnis& r)
{
    // Both numbers come from the head row current at confirmation; the positions grid plays no
    // part.
    r.iBestNr = db::FieldInt(*qryBestKo, QStringLiteral("BESTNR"));
    r.iAdrNr = db::FieldInt(*qryBestKo, QStringLiteral("ADRNR"));
}

}  // namespace search
