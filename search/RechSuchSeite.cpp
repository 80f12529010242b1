/*
 * Builds the invoice search page: a head grid over qryRechKo, filled from the search text, the
 * minimum length, the filter radio choice and the sort column through RechKoSql, and below it a
 * positions grid over qryRechPo, which is reloaded for the current invoice whenever the head query
 * scrolls. Cells of the head grid take their colours from RechKoZellFarben, fed with a row
 * snapshot built by ZeileAus. The sort column lives in sOrderByRechnung, which settings, title
 * clicks and RefreshRechKo share. setHead runs in the constructor, before readSettings, because
 * validSortField checks against the head grid.
 */
#include "RechSuchSeite.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "InvoiceCellColours.h"
#include "OrderInvoiceSearchSql.h"
#include "RadioGroup.h"
#include "SearchGridDelegate.h"
#include "app/UpperCaseValidator.h"
#include "db/DbError.h"
#include "db/QueryOps.h"
#include "platform/WaitGuards.h"
#include "platform/WinColor.h"

namespace search {

namespace {
// A field the query does not have yields a null QVariant rather than an error, so the colour rules
// read missing columns as empty or zero.
QVariant ValueOf(const db::Query& q, int row, const char* field)
{
    const int col = q.fieldIndex(QString::fromLatin1(field));
    return col < 0 ? QVariant() : q.valueAt(row, col);
}

// Null and whitespace-only values both count as empty, so a blank STATUSNR or DruckDat marks the
// row the same way a missing one does.
bool IsEmptyValue(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// The invoice row as the colour rules read it.
RechKoZeile ZeileAus(const db::Query& q, int row)
{
    RechKoZeile z;
    z.statusLeer = IsEmptyValue(ValueOf(q, row, "STATUSNR"));
    z.druckDatLeer = IsEmptyValue(ValueOf(q, row, "DruckDat"));
    z.bezahlt = ValueOf(q, row, "BEZAHLT").toInt();
    z.statusText = ValueOf(q, row, "STATUSTEXT").toString().trimmed();
    z.gesBetrag = ValueOf(q, row, "GESBETRAG").toDouble();
    z.bisherBezahlt = ValueOf(q, row, "BISHERBEZAHLT").toDouble();
    return z;
}
}  // namespace

RechSuchSeite::RechSuchSeite(QWidget* parent) : SearchPage(QStringLiteral("tsSucheNachRechnung"), parent)
{
    editSearchRechnung = makeSearchField(QStringLiteral("editSearchRechnung"), true);
    editSearchBegRechnung = makeMinimumField(QStringLiteral("editSearchBegRechnung"), 1);
    rgrpRechFilter = new RadioGroup(
        QStringLiteral("rgrpRechFilter"), QStringLiteral("Belegarten"),
        {QStringLiteral("Alle"), QStringLiteral("Nur Bezahlte"), QStringLiteral("Nur Unbezahlte"),
         QStringLiteral("Nur Ungedruckte"), QStringLiteral("Nur Gutschriften"),
         QStringLiteral("Nur Unbezahlte Gutschriften"), QStringLiteral("Nur Storno"), QStringLiteral("Archiv")},
        2, this);

    qryRechKo = makeQuery(QStringLiteral("qryRechKo"));
    qryRechPo = makeQuery(QStringLiteral("qryRechPo"));
    grdRechKo = makeGrid(QStringLiteral("grdRechKo"), qryRechKo,
                         {{"RECHNR", "RechNr"}, {"RechDat", "Rechn.Datum"}, {"BERECHNET", "Gedruckt"},
                          {"DruckDat", "Druck-Datum"}, {"BEZAHLT", "Zahlung"}, {"ADRKURZNAME", "Name/Firma"},
                          {"ADRESSE", "Adr"}, {"ORT", "Ort"}, {"VERANSTNAME", "VA-Name"}, {"VERANSTORT", "VA-Ort"},
                          {"ZAHLDAT", "Fällig am"}, {"NETTOBETRAG1", "Netto"}, {"GESBETRAG", "Ges.Betrag"},
                          {"BISHERBEZAHLT", "Bish.bez."}, {"RESTBETRAG", "Rest offen"}, {"SKONTOPROZ", "Skto.%"},
                          {"SKONTOBETR", "Skto.Betr."}, {"SKONTODAT", "Skto.Dat."}, {"STATUSTEXT", "Status"},
                          {"DATUMVON", "Dat.Von"}, {"DATUMBIS", "Dat.Bis"}, {"VERANSTVONDAT", "VA-Datum von"},
                          {"VERANSTBISDAT", "VA-Datum bis"}, {"BEARBEITER", "Bearbeiter"},
                          {"BEMERKUNG", "Bemerkung"}, {"ADRNR", "Adr.Nr."}, {"ZUAUFTRNR", "ZuAuftr.Nr."},
                          {"ZAHLBED", "Zahl.bed."}, {"VERANSTRAUM", "Raum"}, {"KOSTNR", "KoSt.Nr."},
                          {"KOTRNR", "KoTr.Nr."}, {"BESTNR", "Best.Nr."}, {"FILIALE", "Fil./Lag."}});
    grdRechPo = makeGrid(QStringLiteral("grdRechPo"), qryRechPo,
                         {{"POSNR", "Kap"}, {"UNTPOSNR", "Pos"}, {"STATUSTEXT", "Sts"}, {"ARTNR", nullptr},
                          {"TYP", nullptr}, {"BEZEICHNUNG", "Bez."}, {"AUFTRMENGE", "Menge"}, {"BERECHNEN", "Ber."},
                          {"EINZPREIS", nullptr}, {"GESPREIS", nullptr}, {"RABATTPRO", "Rab.%"},
                          {"RABATTBETR", "Rab.Betr."}, {"GESBETRAG", "Ges.Betrag"}, {"DATVON", "Dat.Von"},
                          {"DATBIS", "Dat.Bis"}});
    SearchGridDelegate* delegate = delegateOf(grdRechKo);
    delegate->setCheckBoxField(QStringLiteral("BERECHNET"));
    delegate->setCodeTexts(QStringLiteral("BEZAHLT"), RechnungBezahltTexte());
    delegate->setOwnRowColours(true);  // the current row keeps its status colour
    // Runs for each cell. Odd rows get kAlternateRowColour as their base and even rows kClWindow.
    // Whether the row is the query's current one is passed for both of RechKoZellFarben's flags,
    // so with setOwnRowColours the rules, not the selection, colour the current row.
    grdRechKo->setCellStyleHook([](const db::Query& q, int row, const QString& field, app::CellStyle& style) {
        const bool current = row == q.currentRow();
        const quint32 grund = row % 2 ? kAlternateRowColour : kClWindow;
        const ZellFarben c = RechKoZellFarben(field, ZeileAus(q, row), grund, current, current);
        style.background = platform::ColorFromWin(c.hintergrund);
        style.foreground = platform::ColorFromWin(c.text);
        style.bold = c.fett;
    });
    // Registers the head field, grid and query with SearchPage; the key handling, moveHeadRow and
    // the validSortField call in readSettings all rely on this.
    setHead(editSearchRechnung, grdRechKo, qryRechKo);

    auto* searchForm = new QFormLayout;
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(editSearchRechnung, 1);
    searchRow->addWidget(new QLabel(QStringLiteral("ab Stellen:"), this));
    searchRow->addWidget(editSearchBegRechnung);
    auto* searchLabel = new QLabel(QStringLiteral("&Suchbegriff:"), this);
    searchLabel->setBuddy(editSearchRechnung);
    searchForm->addRow(searchLabel, searchRow);
    auto* legend = new QLabel(
        QStringLiteral("Sucht in Rechnungs- und Auftragsnr., Name, Ort, PLZ, Adresse und Veranstaltung. "
                       "Rote Rechnungsnr.: noch nicht gedruckt."),
        this);
    legend->setWordWrap(true);
    legend->setEnabled(false);
    searchForm->addRow(QString(), legend);
    auto* top = new QHBoxLayout;
    top->addLayout(searchForm, 2);
    top->addWidget(rgrpRechFilter, 0, Qt::AlignTop);
    top->addStretch(1);
    // The head grid and the positions share the splitter height in a 2:1 ratio.
    splitter = layOut(top, grdRechKo, grdRechPo, 2, 1);

    // Each filter click runs a fresh search, and each scroll of the head query reloads the
    // positions for the invoice it now stands on.
    connect(rgrpRechFilter, &RadioGroup::clicked, this, &RechSuchSeite::RefreshRechKo);
    connect(qryRechKo, &db::Query::afterScroll, this, &RechSuchSeite::RefreshRechPo);
    connect(grdRechKo, &app::DataGrid::titleClicked, this, &RechSuchSeite::titleClicked);
}

void RechSuchSeite::readSettings(const DlgSuchenSettings& s)
{
    // A stored sort column that is no longer a head grid column falls back to RechNr, so the ORDER
    // BY never names an unknown field.
    sOrderByRechnung = validSortField(s.orderByRechnung, QStringLiteral("RechNr"));
    editSearchRechnung->setText(app::UpperCaseKeepLength(s.searchRechnung));
}

void RechSuchSeite::writeSettings(DlgSuchenSettings& s) const
{
    s.orderByRechnung = sOrderByRechnung;
    s.searchRechnung = editSearchRechnung->text();
}

void RechSuchSeite::opened()
{
    RefreshRechKo();
    focusSearchField();
}

void RechSuchSeite::RefreshRechKo()
{
    platform::HourglassGuard hourglass;
    platform::UpdatesSuspendedGuard suspended(grdRechKo);
    // Covers a refresh that runs before readSettings, while the member is still empty.
    if (sOrderByRechnung.isEmpty()) sOrderByRechnung = QStringLiteral("RechNr");
    grdRechKo->setSortField(sOrderByRechnung);
    // The positions are closed along with the head list, so the lower grid never shows rows of an
    // invoice that may not be in the new result.
    db::QueryClose(*qryRechPo);
    db::QueryClose(*qryRechKo);
    RechSuchFilter f;
    f.suchText = editSearchRechnung->text();
    f.mindestlaenge = editSearchBegRechnung->value();
    f.filter = rgrpRechFilter->itemIndex();
    f.orderBy = sOrderByRechnung;
    qryRechKo->sql = RechKoSql(f);
    // A failing statement is reported with a beep and the SQL text instead of propagating, so the
    // page stays open.
    try {
        db::QueryOpen(*qryRechKo);
    } catch (const db::DbError& e) {
        ShowListErrorWithBeep(e.message(), *qryRechKo);
    }
}

void RechSuchSeite::RefreshRechPo()
{
    platform::UpdatesSuspendedGuard suspended(grdRechPo);
    db::QueryClose(*qryRechPo);
    // The positions statement is built from RECHNR of the head query's current row.
    qryRechPo->sql = RechPoSql(db::FieldInt(*qryRechKo, QStringLiteral("RECHNR")));
    try {
        db::QueryOpen(*qryRechPo);
    } catch (const db::DbError& e) {
        ShowListErrorWithBeep(e.message(), *qryRechPo);
    }
}

void RechSuchSeite::titleClicked(const QString& field)
{
    // Empty field names are ignored, so the sort column stays as it was.
    if (field.isEmpty()) return;
    sOrderByRechnung = field;
    RefreshRechKo();
}

void RechSuchSeite::confirm(SuchErgebnis& r)
{
    // Only the invoice and address numbers of the current head row are filled; the other result
    // fields keep their values.
    r.iRechNr = db::FieldInt(*qryRechKo, QStringLiteral("RECHNR"));
    r.iAdrNr = db::FieldInt(*qryRechKo, QStringLiteral("ADRNR"));
}

}  // namespace search
