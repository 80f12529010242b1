/*
 * The order page of the search dialog shows filters above a grid of orders over qryAuftr. Below a
 * splitter sits a grid of the current order's positions over qryAufPo. Filter changes, the button
 * and title clicks run RefreshAuftr, which closes both queries, builds AuftrSql from the widgets
 * and reopens the orders. Each scroll of qryAuftr runs RefreshAufPo, so the positions follow the
 * current order. qryHilf fills the order kind and cost centre lists and finds the invoice in
 * confirm, and it is closed again after each of these uses. readSettings restores the sort,
 * filters and position pane height; writeSettings stores the sort field and search text.
 */
#include "AuftrSuchSeite.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "OrderInvoiceSearchSql.h"
#include "RadioGroup.h"
#include "app/UpperCaseValidator.h"
#include "db/DbError.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "platform/Clock.h"
#include "platform/WaitGuards.h"

namespace search {

AuftrSuchSeite::AuftrSuchSeite(QWidget* parent) : SearchPage(QStringLiteral("tsSucheNachAuftrag"), parent)
{
    editSearchAuftr = makeSearchField(QStringLiteral("editSearchAuftr"), true);
    // A number field for the minimum search length, 4 by default; RefreshAuftr passes its value as
    // AuftrSuchFilter::mindestlaenge.
    editSearchBeg = makeMinimumField(QStringLiteral("editSearchBeg"), 4);
    btnRefreshAuftr = new QPushButton(QStringLiteral("Aktualisieren"), this);
    btnRefreshAuftr->setObjectName(QStringLiteral("btnRefreshAuftr"));
    btnRefreshAuftr->setAutoDefault(false);
    rgrpFilterAuftr = new RadioGroup(
        QStringLiteral("rgrpFilterAuftr"), QStringLiteral("Auftragsfilter:"),
        {QStringLiteral("Alle"), QStringLiteral("Nur abgeschlossene"), QStringLiteral("Nur ausgegebene"),
         QStringLiteral("Nur Aufträge"), QStringLiteral("Nur Angebote"), QStringLiteral("Nur interne Aufträge"),
         QStringLiteral("Nur stornierte Aufträge"), QStringLiteral("Nur Hauptaufträge")},
        2, this);
    cboFilterBereichAuftr = new QComboBox(this);
    cboFilterBereichAuftr->setObjectName(QStringLiteral("cboFilterBereichAuftr"));
    cboFilterBereichAuftr->addItems({QStringLiteral("Alle"), QStringLiteral("Nur Miete"), QStringLiteral("Nur Verkauf")});
    cboAuftragsart = new QComboBox(this);
    cboAuftragsart->setObjectName(QStringLiteral("cboAuftragsart"));
    cboAuftragsart->addItems({QStringLiteral("Alle"), QStringLiteral("Nur Miete"), QStringLiteral("Nur Verkauf")});
    // No entry is chosen at first, so RefreshAuftr passes an empty order kind until the user picks
    // one.
    cboAuftragsart->setCurrentIndex(-1);
    cboAuftragsart->setMinimumContentsLength(16);
    cboKostenstelle = new QComboBox(this);
    cboKostenstelle->setObjectName(QStringLiteral("cboKostenstelle"));
    // The entries come from the database each time the page opens.
    cboKostenstelle->setMinimumContentsLength(8);
    chkSucheAbDatumVonAuftr = new QCheckBox(QStringLiteral("Ab Datum:"), this);
    chkSucheAbDatumVonAuftr->setObjectName(QStringLiteral("chkSucheAbDatumVonAuftr"));
    ddateSucheAbDatumVonAuftr = new QDateEdit(this);
    ddateSucheAbDatumVonAuftr->setObjectName(QStringLiteral("ddateSucheAbDatumVonAuftr"));
    ddateSucheAbDatumVonAuftr->setCalendarPopup(true);
    ddateSucheAbDatumVonAuftr->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The same tooltip goes on the check box and the date field.
    const QString dateTip =
        QStringLiteral("Bezieht sich auf das Datum VON bei Mietaufträgen! Nach Änderung: ENTER drücken!");
    ddateSucheAbDatumVonAuftr->setToolTip(dateTip);
    chkSucheAbDatumVonAuftr->setToolTip(dateTip);
    chkNurUnberechnete = new QCheckBox(QStringLiteral("Nur Unberechnete"), this);
    chkNurUnberechnete->setObjectName(QStringLiteral("chkNurUnberechnete"));
    grpAufPoFilterPos = new RadioGroup(QStringLiteral("grpAufPoFilterPos"), QStringLiteral("Positionen"),
                                       {QStringLiteral("Alle"), QStringLiteral("Nur abgeschl."),
                                        QStringLiteral("Nur ausgegebene"), QStringLiteral("Nur Fremdmengen")},
                                       1, this);

    qryAuftr = makeQuery(QStringLiteral("qryAuftr"));
    qryAufPo = makeQuery(QStringLiteral("qryAufPo"));
    qryHilf = makeQuery(QStringLiteral("qryHilf"));
    grdAuftr = makeGrid(QStringLiteral("grdAuftr"), qryAuftr,
                        {{"AUFTRNR", "Auftr.Nr."}, {"AdrKurzname", "AdrKurzname"}, {"StatusText", "Status"},
                         {"Adresse", "Adresse"}, {"Str", "Str"}, {"LandKennz", "LandKennz"}, {"PLZ", "PLZ"},
                         {"Ort", "Ort"}, {"VeranstName", "VA-Name"}, {"VeranstOrt", "VA-Ort"},
                         {"VeranstRaum", "Raum"}, {"AbholerName", "Abholer"}, {"VeranstVonDat", "VA von"},
                         {"VeranstBisDat", "VA bis"}, {"Bearbeiter", "Bearbeiter"}, {"Bemerkung", "Bemerkung"},
                         {"DatumVon", "Dispo von"}, {"ZeitVon", "Zeit von"}, {"DatumBis", "Dispo bis"},
                         {"ZeitBis", "Zeit bis"}, {"AnsprPartner", "Anspr.Partner"}, {"KoTrNr", "KoTr"},
                         {"KoStNr", "KoSt"}, {"BestNr", "Kund.Auftr.Nr."}, {"BEZAHLT", "Bez.?"},
                         {"BERECHNET", "Ber.?"}, {"AdrNr", "AdrNr"}, {"StatusNr", "StsNr"},
                         {"FILIALE", "Lag./Fil."}});
    grdAuftr->setTag(0);  // keeps its layout in the settings file
    grdMArtEinz = makeGrid(QStringLiteral("grdMArtEinz"), qryAufPo,
                           {{"PosNr", "Kap."}, {"UntPosNr", "Pos."}, {"ArtNr", nullptr}, {"Typ", nullptr},
                            {"Bezeichnung", nullptr}, {"AuftrMenge", nullptr}, {"FREMDMENGE", "Fremdmg."},
                            {"StatusText", "Status"}, {"Einheit", nullptr}, {"DatVon", nullptr},
                            {"ZeitVon", nullptr}, {"DatBis", nullptr}, {"ZeitBis", nullptr},
                            {"EinzPreis", nullptr}, {"GesPreis", nullptr}, {"RabattPro", nullptr},
                            {"RabattBetr", nullptr}, {"GesBetrag", nullptr}, {"AktAusgMenge", nullptr},
                            {"BishRueckMenge", nullptr}, {"StatusNr", nullptr}});
    setHead(editSearchAuftr, grdAuftr, qryAuftr);

    // Filters above the list.
    auto* searchForm = new QFormLayout;
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(editSearchAuftr, 1);
    searchRow->addWidget(new QLabel(QStringLiteral("ab Stellen:"), this));
    searchRow->addWidget(editSearchBeg);
    searchRow->addWidget(btnRefreshAuftr);
    auto* searchLabel = new QLabel(QStringLiteral("&Suchbegriff:"), this);
    searchLabel->setBuddy(editSearchAuftr);
    searchForm->addRow(searchLabel, searchRow);
    searchForm->addRow(QStringLiteral("Bereich:"), cboFilterBereichAuftr);
    searchForm->addRow(QStringLiteral("Auftragsart:"), cboAuftragsart);
    searchForm->addRow(QStringLiteral("Kost.stelle :"), cboKostenstelle);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(chkSucheAbDatumVonAuftr);
    dateRow->addWidget(ddateSucheAbDatumVonAuftr);
    dateRow->addSpacing(16);
    dateRow->addWidget(chkNurUnberechnete);
    dateRow->addStretch();
    searchForm->addRow(QString(), dateRow);
    auto* top = new QHBoxLayout;
    top->addLayout(searchForm, 2);
    top->addWidget(rgrpFilterAuftr, 0, Qt::AlignTop);
    top->addStretch(1);

    // Holds the position filter and the position grid as the lower pane of the splitter.
    pageControlPositionen = new QWidget(this);
    pageControlPositionen->setObjectName(QStringLiteral("pageControlPositionen"));
    auto* posLayout = new QHBoxLayout(pageControlPositionen);
    posLayout->setContentsMargins(0, 0, 0, 0);
    posLayout->addWidget(grpAufPoFilterPos, 0, Qt::AlignTop);
    posLayout->addWidget(grdMArtEinz, 1);
    splitter = layOut(top, grdAuftr, pageControlPositionen, 1, -1);

    connect(btnRefreshAuftr, &QPushButton::clicked, this, &AuftrSuchSeite::RefreshAuftr);
    connect(rgrpFilterAuftr, &RadioGroup::clicked, this, &AuftrSuchSeite::RefreshAuftr);
    // Ticking either check box refreshes at once.
    connect(chkSucheAbDatumVonAuftr, &QCheckBox::clicked, this, &AuftrSuchSeite::RefreshAuftr);
    connect(chkNurUnberechnete, &QCheckBox::clicked, this, &AuftrSuchSeite::RefreshAuftr);
    // Only a date picked in the popup calendar refreshes the list; editing the date in the field
    // starts no refresh.
    connect(ddateSucheAbDatumVonAuftr->calendarWidget(), &QCalendarWidget::clicked, this,
            &AuftrSuchSeite::RefreshAuftr);
    // Enter in the date field is left to the dialog: it confirms, as Enter does everywhere.
    for (QComboBox* cbo : {cboFilterBereichAuftr, cboAuftragsart, cboKostenstelle})
        connect(cbo, &QComboBox::activated, this, &AuftrSuchSeite::RefreshAuftr);
    connect(grpAufPoFilterPos, &RadioGroup::clicked, this, &AuftrSuchSeite::RefreshAufPo);
    // Every move to another order row reloads that order's positions.
    connect(qryAuftr, &db::Query::afterScroll, this, &AuftrSuchSeite::RefreshAufPo);
    connect(grdAuftr, &app::DataGrid::titleClicked, this, &AuftrSuchSeite::titleClicked);
}

void AuftrSuchSeite::readSettings(const DlgSuchenSettings& s)
{
    sOrderByAuftr = validSortField(s.orderByAuftr, QStringLiteral("AuftrNr"));
    // The stored search text is upper-cased by UpperCaseKeepLength before it is shown.
    editSearchAuftr->setText(app::UpperCaseKeepLength(s.searchAuftr));
    rgrpFilterAuftr->setItemIndex(s.filterAuftr);
    grpAufPoFilterPos->setItemIndex(s.filterPosAuftr);
    // The index is clamped to the list, so a stored 7 selects "Nur Verkauf" (2) and a stored -1
    // selects "Alle".
    cboFilterBereichAuftr->setCurrentIndex(qBound(0, s.bereichAuftr, cboFilterBereichAuftr->count() - 1));
    // The minimum search length; a stored value that is no number keeps the default.
    bool ok = false;
    // A stored " 6 " gives 6; an empty text or "x" fails to parse and gives the default 4.
    const int minimum = s.searchBeg.trimmed().toInt(&ok);
    editSearchBeg->setValue(ok ? minimum : 4);
    chkSucheAbDatumVonAuftr->setChecked(s.abDatumAuftr);
    ddateSucheAbDatumVonAuftr->setDate(s.abDatumVonAuftr);
    // A zero or negative stored height falls back to 320.
    m_positionenHeight = s.positionenHeightAuftr > 0 ? s.positionenHeightAuftr : 320;
}

void AuftrSuchSeite::writeSettings(DlgSuchenSettings& s) const
{
    s.orderByAuftr = sOrderByAuftr;
    s.searchAuftr = editSearchAuftr->text();
}

void AuftrSuchSeite::opened()
{
    // Both lists are filled and left without a selection before the first refresh reads them.
    FillAuftragsarten();
    FillKostenstellen(true);
    // The splitter gets at least 200 above the positions: with a height of 500 and a position pane
    // of 320, total is 520 and the sizes are 200 and 320.
    const int total = qMax(splitter->height(), m_positionenHeight + 200);
    splitter->setSizes({total - m_positionenHeight, m_positionenHeight});
    RefreshAuftr();
    focusSearchField();
}

void AuftrSuchSeite::FillAuftragsarten()
{
    // Closes qryHilf on every way out of the method, the early return included.
    struct Closer {
        db::Query* q;
        ~Closer() { db::QueryClose(*q); }
    } closer{qryHilf};
    db::QueryOpenSql(*qryHilf, AuftragsartenSql());
    // An empty result keeps the entries set in the constructor.
    if (qryHilf->isEmpty()) return;
    cboAuftragsart->clear();
    cboAuftragsart->addItem(QStringLiteral("Alle"));
    for (qryHilf->first(); !qryHilf->eof(); qryHilf->next())
        cboAuftragsart->addItem(AuftragsartEintrag(db::FieldInt(*qryHilf, QStringLiteral("AUFTRAGSART")),
                                                   db::FieldStr(*qryHilf, QStringLiteral("AUFTRAGSART_BEZEICHNUNG"))));
    // No entry is selected, so the filter passes no order kind until the user picks one.
    cboAuftragsart->setCurrentIndex(-1);
}

void AuftrSuchSeite::FillKostenstellen(bool mitStern)
{
    struct Closer {
        db::Query* q;
        ~Closer() { db::QueryClose(*q); }
    } closer{qryHilf};
    cboKostenstelle->clear();
    // With mitStern a "*" entry comes before the cost centre numbers; a "*" is also added after
    // them in every case.
    if (mitStern) cboKostenstelle->addItem(QStringLiteral("*"));
    db::QueryOpenSql(*qryHilf, KostenstellenSql());
    for (qryHilf->first(); !qryHilf->eof(); qryHilf->next())
        cboKostenstelle->addItem(QString::number(db::FieldInt(*qryHilf, QStringLiteral("KOSTNR"))));
    db::QueryClose(*qryHilf);
    cboKostenstelle->addItem(QStringLiteral("*"));
    // No entry is selected, so the filter passes an empty cost centre.
    cboKostenstelle->setCurrentIndex(-1);
}

void AuftrSuchSeite::RefreshAuftr()
{
    platform::HourglassGuard hourglass;
    platform::UpdatesSuspendedGuard suspended(grdAuftr);
    if (sOrderByAuftr.isEmpty()) sOrderByAuftr = QStringLiteral("AuftrNr");
    grdAuftr->setSortField(sOrderByAuftr);
    // The positions are closed before the orders, so no positions of the old list remain while the
    // new list opens.
    db::QueryClose(*qryAufPo);
    db::QueryClose(*qryAuftr);
    AuftrSuchFilter f;
    f.suchText = editSearchAuftr->text();
    f.mindestlaenge = editSearchBeg->value();
    f.status = rgrpFilterAuftr->itemIndex();
    f.bereich = cboFilterBereichAuftr->currentIndex();
    // An index of -1 means no choice and gives an empty text; otherwise the shown entry is passed,
    // "Alle" or "*" included.
    f.auftragsart = cboAuftragsart->currentIndex() >= 0 ? cboAuftragsart->currentText() : QString();
    f.kostenstelle = cboKostenstelle->currentIndex() >= 0 ? cboKostenstelle->currentText() : QString();
    f.abDatum = chkSucheAbDatumVonAuftr->isChecked();
    f.abDatumVon = ddateSucheAbDatumVonAuftr->date();
    f.nurUnberechnete = chkNurUnberechnete->isChecked();
    f.orderBy = sOrderByAuftr;
    qryAuftr->sql = AuftrSql(f);
    try {
        db::QueryOpen(*qryAuftr);  // its first row brings the positions
    } catch (const db::DbError& e) {
        ShowListErrorWithBeep(e.message(), *qryAuftr);
    }
}

void AuftrSuchSeite::RefreshAufPo()
{
    platform::UpdatesSuspendedGuard suspended(grdMArtEinz);
    db::QueryClose(*qryAufPo);
    // The current order's AUFTRNR and the chosen position filter select the rows.
    qryAufPo->sql = AufPoSql(db::FieldInt(*qryAuftr, QStringLiteral("AUFTRNR")), grpAufPoFilterPos->itemIndex());
    try {
        db::QueryOpen(*qryAufPo);
    } catch (const db::DbError& e) {
        ShowListErrorWithBeep(e.message(), *qryAufPo);
    }
}

void AuftrSuchSeite::titleClicked(const QString& field)
{
    // A title without a field name leaves the sort unchanged.
    if (field.isEmpty()) return;
    sOrderByAuftr = field;
    RefreshAuftr();
}

void AuftrSuchSeite::confirm(SuchErgebnis& r)
{
    r.iAdrNr = db::FieldInt(*qryAuftr, QStringLiteral("ADRNR"));
    r.iAuftrNr = db::FieldInt(*qryAuftr, QStringLiteral("AUFTRNR"));
    // The invoice is looked up only for an order number above 0; otherwise iRechNr keeps whatever
    // it held before.
    if (r.iAuftrNr > 0) {
        db::QueryOpenSql(*qryHilf, RechnungZuAuftragSql(r.iAuftrNr));
        r.iRechNr = db::FieldInt(*qryHilf, QStringLiteral("RECHNR"));
        // qryHilf is closed right after the read so it is free for its next use.
        db::QueryClose(*qryHilf);
    }
}

}  // namespace search
