/*
 * Builds the workshop page: filter boxes, a search field with a minimum length and hint label, a
 * finish date, and two grids over the order query and its parts query. Every filter click, the
 * refresh button and the two bulk buttons reload the order list through RefreshRepAuf while
 * keeping the current REPNR; a title click changes the sort and reloads from the top.
 * RefreshRepAuf builds its SQL from filter(), and the parts query follows the order query's
 * current row through its afterScroll and afterClose signals. Only the sort field and search text
 * pass through the settings; confirm copies the current order and its customer into the result.
 */
#include "WerkSuchSeite.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "CodeTexts.h"
#include "app/Params.h"
#include "PurchaseWorkshopSearchSql.h"
#include "SearchGridDelegate.h"
#include "app/UpperCaseValidator.h"
#include "db/DbError.h"
#include "db/QueryOps.h"
#include "platform/Clock.h"
#include "platform/WaitGuards.h"

namespace search {

namespace {
// Builds a check box with its object name and starting state, parented to the page.
QCheckBox* Check(const QString& name, const QString& text, bool checked, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}
}  // namespace

WerkSuchSeite::WerkSuchSeite(QWidget* parent) : SearchPage(QStringLiteral("tsSucheNachWerkstatt"), parent)
{
    btnStatusAlle = new QPushButton(QStringLiteral("Alle"), this);
    btnStatusAlle->setObjectName(QStringLiteral("btnStatusAlle"));
    btnStatusKeine = new QPushButton(QStringLiteral("Keine"), this);
    btnStatusKeine->setObjectName(QStringLiteral("btnStatusKeine"));
    chkVorAuftrag = Check(QStringLiteral("chkVorAuftrag"), QStringLiteral("Vor-Auftrag"), false, this);
    chkAktiv = Check(QStringLiteral("chkAktiv"), QStringLiteral("Aktiv"), false, this);
    chkFertig = Check(QStringLiteral("chkFertig"), QStringLiteral("Fertig"), false, this);
    chkKundeBenachr = Check(QStringLiteral("chkKundeBenachr"), QStringLiteral("Kunde benachr."), false, this);
    chkAbgeschlossen = Check(QStringLiteral("chkAbgeschlossen"), QStringLiteral("Abgeschlossen"), false, this);
    chkStatusNurAnzeigen = Check(QStringLiteral("chkStatusNurAnzeigen"), QStringLiteral("Nur anzeigen..."), false, this);
    chkUnberechnet = Check(QStringLiteral("chkUnberechnet"), QStringLiteral("Unberechnet"), false, this);
    chkUnbezahlt = Check(QStringLiteral("chkUnbezahlt"), QStringLiteral("Unbezahlt"), false, this);
    // Only this box and the next start checked, so a fresh page filters by invoice state while the
    // status filter, switched by chkStatusNurAnzeigen, stays off.
    chkZuBerechnen = Check(QStringLiteral("chkZuBerechnen"), QStringLiteral("Zu berechnen"), true, this);
    chkRechnungNurAnzeigen =
        Check(QStringLiteral("chkRechnungNurAnzeigen"), QStringLiteral("Nur anzeigen..."), true, this);
    EditSearchWerk = makeSearchField(QStringLiteral("EditSearchWerk"), true);
    // The minimum starts at 1 character; a shorter text leaves the list alone and shows
    // panHinweisWerk, e.g. "Bitte mind. 1 Zeichen eingeben!" for an empty field.
    editSearchBegWerk = makeMinimumField(QStringLiteral("editSearchBegWerk"), 1);
    panHinweisWerk = new QLabel(this);
    panHinweisWerk->setObjectName(QStringLiteral("panHinweisWerk"));
    panHinweisWerk->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; color: #7a4b00; "
                                                 "border: 1px solid #e0b84a; padding: 2px 6px; }"));
    // Hidden until the minimum-length check in RefreshRepAuf has something to say.
    panHinweisWerk->setVisible(false);
    btnRefreshWerk = new QPushButton(QStringLiteral("Aktualisieren"), this);
    btnRefreshWerk->setObjectName(QStringLiteral("btnRefreshWerk"));
    dteditAbFertigIst = new QDateEdit(this);
    dteditAbFertigIst->setObjectName(QStringLiteral("dteditAbFertigIst"));
    dteditAbFertigIst->setCalendarPopup(true);
    dteditAbFertigIst->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    chkFertigIstNurAnzeigen =
        Check(QStringLiteral("chkFertigIstNurAnzeigen"), QStringLiteral("Nur anzeigen..."), false, this);
    // In a QDialog an auto-default button that has focus takes Enter; switching it off keeps Enter
    // for confirming the dialog.
    for (QPushButton* b : {btnStatusAlle, btnStatusKeine, btnRefreshWerk}) b->setAutoDefault(false);

    qryRepAuf = makeQuery(QStringLiteral("qryRepAuf"));
    qryRepTeile = makeQuery(QStringLiteral("qryRepTeile"));
    grdREPAUF = makeGrid(QStringLiteral("grdREPAUF"), qryRepAuf,
                         {{"REPNR", "Rep.~Nr."}, {"ARTNR", "Art.Nr."}, {"LFDNR", "Lfd.Nr."},
                          {"BEZEICHNUNG", "Bezeichn."}, {"TYP", "Typ"}, {"SERIENNR", "Ser.Nr."},
                          {"INVENTARNR", "Inv.Nr."}, {"FEHLERKURZ", "Fehler-~Kurz"}, {"FEHLERBESCHR", "Fehler"},
                          {"KUNDKURZNAME", "Kunde~Kurzname"}, {"KUNDORT", "Kunde~Ort"}, {"BEMERKUNG", "Bemerkung"},
                          {"REPKURZNAME", "Repa.~durch"}, {"REPORT", "Rep.~ort"}, {"STATUSTEXT", "Status"},
                          {"FERTIGISTDAT", "Fertig~am"}, {"INTEXTKENNZ", "Intern~Repa?"}, {"RECHNR", "Rechn.~nr."},
                          {"KUNDRECHNETTOGES", "Rechn.~Netto"}, {"KUNDRECHMWSTSATZ", "Mwst.~%"},
                          {"KUNDRECHMWSTBETRAG", "Mwst.Betrag"}, {"KUNDRECHGESBETRAG", "Rechn.ges.~betrag"},
                          {"BEZAHLT", "Bez.?"}, {"FILIALE", "Fil"}, {"BERECHNUNGSART", "Berechnungsart"}});
    grdREPTEILE = makeGrid(QStringLiteral("grdREPTEILE"), qryRepTeile,
                           {{"POSNR", "Pos."}, {"MENGE", "Menge"}, {"BEZEICHNUNG", nullptr}, {"TYP", nullptr},
                            {"EKPREIS", "EK"}, {"GESPREIS", "GesPreis"}, {"VKPREIS", "VK"}, {"EARTNR", "Art.Nr."}});
    // BEZAHLT and INTEXTKENNZ are drawn as check boxes and BERECHNUNGSART as text from
    // BerechnungsartTexte instead of its code.
    SearchGridDelegate* delegate = delegateOf(grdREPAUF);
    delegate->setCheckBoxField(QStringLiteral("BEZAHLT"));
    delegate->setCheckBoxField(QStringLiteral("INTEXTKENNZ"));
    delegate->setCodeTexts(QStringLiteral("BERECHNUNGSART"), BerechnungsartTexte());
    // Registers the search field, grid and query as the page's head list, the one Bestaetigen
    // confirms from.
    setHead(EditSearchWerk, grdREPAUF, qryRepAuf);

    auto* status = new QGroupBox(QStringLiteral("Status-Filter"), this);
    auto* statusGrid = new QGridLayout(status);
    statusGrid->setVerticalSpacing(2);
    statusGrid->addWidget(btnStatusAlle, 0, 0);
    statusGrid->addWidget(btnStatusKeine, 1, 0);
    statusGrid->addWidget(chkVorAuftrag, 0, 1);
    statusGrid->addWidget(chkAktiv, 1, 1);
    statusGrid->addWidget(chkFertig, 2, 1);
    statusGrid->addWidget(chkKundeBenachr, 0, 2);
    statusGrid->addWidget(chkAbgeschlossen, 1, 2);
    statusGrid->addWidget(chkStatusNurAnzeigen, 2, 2);
    auto* invoice = new QGroupBox(QStringLiteral("Rechnungs-Filter"), this);
    auto* invoiceBox = new QVBoxLayout(invoice);
    invoiceBox->setSpacing(2);
    for (QCheckBox* b : {chkUnberechnet, chkUnbezahlt, chkZuBerechnen, chkRechnungNurAnzeigen}) invoiceBox->addWidget(b);
    auto* searchGroup = new QGroupBox(QStringLiteral("Suche"), this);
    auto* searchGrid = new QGridLayout(searchGroup);
    searchGrid->addWidget(EditSearchWerk, 0, 0);
    searchGrid->addWidget(new QLabel(QStringLiteral("ab Stellen:"), this), 0, 1);
    searchGrid->addWidget(editSearchBegWerk, 0, 2);
    searchGrid->addWidget(btnRefreshWerk, 0, 3);
    searchGrid->addWidget(panHinweisWerk, 1, 0, 1, 4);
    searchGrid->setRowStretch(2, 1);
    auto* finished = new QGroupBox(QStringLiteral("Fertig-Ist ab"), this);
    auto* finishedBox = new QVBoxLayout(finished);
    finishedBox->setSpacing(2);
    finishedBox->addWidget(dteditAbFertigIst);
    auto* note = new QLabel(QStringLiteral("Bezieht sich auf das Fertig-Ist-Datum im Werkstatt-Auftrag!"), this);
    note->setWordWrap(true);
    finishedBox->addWidget(note);
    finishedBox->addWidget(chkFertigIstNurAnzeigen);
    auto* top = new QHBoxLayout;
    top->addWidget(status);
    top->addWidget(invoice);
    top->addWidget(searchGroup, 1);
    top->addWidget(finished);
    splitter = layOut(top, grdREPAUF, grdREPTEILE, 3, 1);

    connect(btnRefreshWerk, &QPushButton::clicked, this, &WerkSuchSeite::refreshKeepingCurrent);
    // clicked, unlike toggled, fires only on a user click, so the setChecked calls of the two bulk
    // buttons below do not start one reload per box.
    for (QCheckBox* b : {chkVorAuftrag, chkAktiv, chkFertig, chkKundeBenachr, chkAbgeschlossen, chkStatusNurAnzeigen,
                         chkUnberechnet, chkUnbezahlt, chkZuBerechnen, chkRechnungNurAnzeigen, chkFertigIstNurAnzeigen})
        connect(b, &QCheckBox::clicked, this, &WerkSuchSeite::refreshKeepingCurrent);
    // Checks all six status boxes, which switches the status filter on, and turns the invoice
    // filter off, then reloads once; the test sees three orders where the invoice filter gave two.
    connect(btnStatusAlle, &QPushButton::clicked, this, [this] {
        for (QCheckBox* b : {chkVorAuftrag, chkAktiv, chkFertig, chkKundeBenachr, chkAbgeschlossen, chkStatusNurAnzeigen})
            b->setChecked(true);
        chkRechnungNurAnzeigen->setChecked(false);
        refreshKeepingCurrent();
    });
    // Clears the five status boxes but leaves chkStatusNurAnzeigen on, so the status filter stays
    // active with nothing chosen and the list comes back empty.
    connect(btnStatusKeine, &QPushButton::clicked, this, [this] {
        for (QCheckBox* b : {chkVorAuftrag, chkAktiv, chkFertig, chkKundeBenachr, chkAbgeschlossen}) b->setChecked(false);
        refreshKeepingCurrent();
    });
    // The parts list follows each move of the order list; afterClose also runs it, so a closed
    // order list closes the parts.
    connect(qryRepAuf, &db::Query::afterScroll, this, &WerkSuchSeite::RefreshRepTeile);
    connect(qryRepAuf, &db::Query::afterClose, this, &WerkSuchSeite::RefreshRepTeile);
    connect(grdREPAUF, &app::DataGrid::titleClicked, this, &WerkSuchSeite::titleClicked);
}

void WerkSuchSeite::readSettings(const DlgSuchenSettings& s)
{
    // A stored sort field is used only when validSortField accepts it; otherwise the page sorts by
    // RepNr.
    sOrderByWerk = validSortField(s.orderByWerk, QStringLiteral("RepNr"));
    EditSearchWerk->setText(app::UpperCaseKeepLength(s.searchWerk));
    // The finish date is never stored: each opening starts it seven days before the clock's today.
    dteditAbFertigIst->setDate(platform::Clock::today().addDays(-7));
}

void WerkSuchSeite::writeSettings(DlgSuchenSettings& s) const
{
    // Filter boxes and the finish date are not written, so they start from their built-in states
    // each time.
    s.orderByWerk = sOrderByWerk;
    s.searchWerk = EditSearchWerk->text();
}

void WerkSuchSeite::opened()
{
    // 0 leaves the list on the row the open gives; with an empty stored text the minimum check
    // keeps the list closed.
    RefreshRepAuf(0);
    focusSearchField();
}

RepAufSuchFilter WerkSuchSeite::filter() const
{
    // A snapshot of the controls for RepAufSql; orderBy is the current sort, already defaulted by
    // RefreshRepAuf before the SQL is built.
    RepAufSuchFilter f;
    f.suchText = EditSearchWerk->text();
    f.statusNurAnzeigen = chkStatusNurAnzeigen->isChecked();
    f.vorAuftrag = chkVorAuftrag->isChecked();
    f.aktiv = chkAktiv->isChecked();
    f.fertig = chkFertig->isChecked();
    f.kundeBenachr = chkKundeBenachr->isChecked();
    f.abgeschlossen = chkAbgeschlossen->isChecked();
    f.rechnungNurAnzeigen = chkRechnungNurAnzeigen->isChecked();
    f.unberechnet = chkUnberechnet->isChecked();
    f.unbezahlt = chkUnbezahlt->isChecked();
    f.zuBerechnen = chkZuBerechnen->isChecked();
    f.fertigAbNurAnzeigen = chkFertigIstNurAnzeigen->isChecked();
    f.fertigAb = dteditAbFertigIst->date();
    f.orderBy = sOrderByWerk;
    return f;
}

void WerkSuchSeite::RefreshRepAuf(int repNr)
{
    // A text shorter than the spin box's minimum returns before anything is closed, so the list
    // keeps its last SQL and rows; the test clears the field, types "N" with minimum 2 and finds
    // the SQL unchanged.
    if (app::MindestlaengePruefen(panHinweisWerk, EditSearchWerk->text(), editSearchBegWerk->value())) return;
    // Both guards live until the method returns, the error return included.
    platform::HourglassGuard hourglass;
    platform::UpdatesSuspendedGuard suspended(grdREPAUF);
    if (sOrderByWerk.isEmpty()) sOrderByWerk = QStringLiteral("REPNR");
    grdREPAUF->setSortField(sOrderByWerk);
    // The query is closed before its SQL is replaced; the parts list, wired to afterClose, closes
    // with it.
    db::QueryClose(*qryRepAuf);
    qryRepAuf->sql = RepAufSql(filter());
    try {
        db::QueryOpen(*qryRepAuf);
    } catch (const db::DbError& e) {
        ShowListError(e.message(), *qryRepAuf);
        db::QueryClose(*qryRepAuf);
        return;
    }
    if (repNr > 0) qryRepAuf->locate(QStringLiteral("REPNR"), repNr);
    else if (repNr == -1) qryRepAuf->last();
}

void WerkSuchSeite::RefreshRepTeile()
{
    platform::UpdatesSuspendedGuard suspended(grdREPTEILE);
    if (!qryRepAuf->isOpen() || qryRepAuf->isEmpty()) {
        db::QueryClose(*qryRepTeile);
        return;
    }
    db::QueryClose(*qryRepTeile);
    qryRepTeile->sql = RepTeileSql(db::FieldInt(*qryRepAuf, QStringLiteral("REPNR")));
    try {
        db::QueryOpen(*qryRepTeile);
    } catch (const db::DbError& e) {
        ShowListError(e.message(), *qryRepTeile);
    }
}

// Reads REPNR of the current row before reloading so RefreshRepAuf can locate it again: with row 1
// (REPNR 50002) current, a click on chkAktiv reloads and the test finds row 1 again.
void WerkSuchSeite::refreshKeepingCurrent() { RefreshRepAuf(db::FieldInt(*qryRepAuf, QStringLiteral("REPNR"))); }

void WerkSuchSeite::titleClicked(const QString& field)
{
    // A title without a field name changes nothing.
    if (field.isEmpty()) return;
    sOrderByWerk = field;
    // A new sort reloads from the first row instead of keeping the current order.
    RefreshRepAuf(0);
}

void WerkSuchSeite::confirm(SuchErgebnis& r)
{
    // Both values come from the current row; confirming the one order found for SN-77 gives REPNR
    // 50001 and customer 1.
    r.iRepNr = db::FieldInt(*qryRepAuf, QStringLiteral("REPNR"));
    r.iAdrNr = db::FieldInt(*qryRepAuf, QStringLiteral("KUNDADRNR"));
}

}  // namespace search
