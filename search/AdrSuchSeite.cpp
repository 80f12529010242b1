/*
 * The address page of the search dialog has a search field, radio groups for contact kind and
 * status, and a grid over qryAdr. Every refresh trigger goes through RefreshAdr: the button,
 * either radio group and a column title. RefreshAdr turns the widgets into an AdrSuchFilter, has
 * AdrSql build the statement and reopens the query. The sort field sOrderByAdr comes from the
 * settings, changes on title clicks and is written back with the search text. confirm reads the
 * current row into the result.
 */
#include "AdrSuchSeite.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "AddressSearchSql.h"
#include "InvoiceCellColours.h"
#include "RadioGroup.h"
#include "db/QueryOps.h"
#include "platform/WaitGuards.h"
#include "platform/WinColor.h"

namespace search {

AdrSuchSeite::AdrSuchSeite(QWidget* parent) : SearchPage(QStringLiteral("tsSucheNachAdr"), parent)
{
    editSearchAdr = makeSearchField(QStringLiteral("editSearchAdr"), false);
    editSearchAdr->setPlaceholderText(QStringLiteral("Mind. 3 Zeichen eingeben"));
    editSearchAdr->setToolTip(QStringLiteral("Mind. 3 Zeichen eingeben"));
    btnRefreshAdr = new QPushButton(QStringLiteral("Aktualisieren"), this);
    btnRefreshAdr->setObjectName(QStringLiteral("btnRefreshAdr"));
    btnRefreshAdr->setAutoDefault(false);
    rgrpAdrKontaktArt = new RadioGroup(QStringLiteral("rgrpAdrKontaktArt"), QStringLiteral("Kontakt-Art"),
                                       {QStringLiteral("Alle"), QStringLiteral("Nur Kunden"),
                                        QStringLiteral("Nur Lieferanten")},
                                       1, this);
    rgrpAdrKontaktStatus = new RadioGroup(QStringLiteral("rgrpAdrKontaktStatus"), QStringLiteral("Status"),
                                          {QStringLiteral("Aktiv"), QStringLiteral("Inaktiv"),
                                           QStringLiteral("Marketing"), QStringLiteral("Storno"),
                                           QStringLiteral("Alle")},
                                          2, this);

    qryAdr = makeQuery(QStringLiteral("qryAdr"));
    grdAdr = makeGrid(QStringLiteral("grdAdr"), qryAdr, {});
    grdAdr->setColumns({{"KURZNAME", "Kurzname", 20},  {"ANSCHRIFT", "Anschrift", 26}, {"STR", "Str", 17},
                        {"LANDKENNZ", "Land", 5},       {"PLZ", "PLZ", 8},               {"ORT", "Ort", 18},
                        {"KUNDENNR", "Kd.Nr.", 9},      {"LIEFERNR", "Lief.Nr.", 10},    {"TELGESCH", "Tel.gesch.", 23},
                        {"TELEFAX", "Fax", 20},         {"TELMOBIL", "Tel. mobil", 20},  {"MAIL", "E-Mail", 21},
                        {"BEMERKUNG", "Bemerkung", 30}, {"STICHWORT", "Stichwort", 38},  {"LAND", "Land", 4},
                        {"SPRACHE", "Spr", 3},          {"MatrikelNr", "MatrikelNr", 20}, {"ADRNR", "Adr.Nr.", 8}});
    grdAdr->setTag(0);  // keeps its layout in the settings file
    // Inactive, marketing and cancelled contacts in grey; the selected row keeps its colours.
    grdAdr->setCellStyleHook([](const db::Query& q, int row, const QString&, app::CellStyle& style) {
        // The field index is looked up on each call; a query without INAKTIV leaves the style
        // alone, and any status above 0 greys the row.
        const int col = q.fieldIndex(QStringLiteral("INAKTIV"));
        if (col >= 0 && q.valueAt(row, col).toInt() > 0) style.foreground = platform::ColorFromWin(kClGrey);
    });
    setHead(editSearchAdr, grdAdr, qryAdr);

    auto* searchBox = new QVBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Suchbegriff:"), this);
    label->setBuddy(editSearchAdr);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(editSearchAdr, 1);
    searchRow->addWidget(btnRefreshAdr);
    searchBox->addWidget(label);
    searchBox->addLayout(searchRow);
    auto* hint = new QLabel(QStringLiteral("Sucht in Kurzname, Anschrift, Ort, PLZ, Kunden- und Lieferantennr.; "
                                           "\"*\" oder Leerzeichen für beliebige Zeichen."),
                            this);
    hint->setWordWrap(true);
    // A disabled label draws in the greyed text colour, which sets the hint apart from the input.
    hint->setEnabled(false);
    searchBox->addWidget(hint);
    searchBox->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(searchBox, 2);
    top->addWidget(rgrpAdrKontaktArt);
    top->addWidget(rgrpAdrKontaktStatus);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(grdAdr, 1);

    connect(btnRefreshAdr, &QPushButton::clicked, this, &AdrSuchSeite::RefreshAdr);
    // A click in either radio group refreshes at once, without the button.
    connect(rgrpAdrKontaktArt, &RadioGroup::clicked, this, &AdrSuchSeite::RefreshAdr);
    connect(rgrpAdrKontaktStatus, &RadioGroup::clicked, this, &AdrSuchSeite::RefreshAdr);
    connect(grdAdr, &app::DataGrid::titleClicked, this, &AdrSuchSeite::titleClicked);
}

void AdrSuchSeite::readSettings(const DlgSuchenSettings& s)
{
    // validSortField decides whether the stored sort field is used, with "Kurzname" as the
    // fallback.
    sOrderByAdr = validSortField(s.orderByAdr, QStringLiteral("Kurzname"));
    editSearchAdr->setText(s.searchAdr);
}

void AdrSuchSeite::writeSettings(DlgSuchenSettings& s) const
{
    s.orderByAdr = sOrderByAdr;
    s.searchAdr = editSearchAdr->text();
}

void AdrSuchSeite::opened()
{
    // The list is rebuilt on each opening before the search field gets focus.
    RefreshAdr();
    focusSearchField();
}

void AdrSuchSeite::RefreshAdr()
{
    platform::HourglassGuard hourglass;
    // Both guards are held for the whole refresh and released when the method returns.
    platform::UpdatesSuspendedGuard suspended(grdAdr);
    if (sOrderByAdr.isEmpty()) sOrderByAdr = QStringLiteral("KURZNAME");
    grdAdr->setSortField(sOrderByAdr);
    // The query is closed before its SQL is replaced, then opened with the new statement.
    db::QueryClose(*qryAdr);
    AdrSuchFilter f;
    f.suchText = editSearchAdr->text();
    // The radio items follow the order of AdrKontaktArt and of the status values, so itemIndex is
    // the value itself: "Nur Kunden" is 1 and status "Alle" is 4.
    f.kontaktArt = rgrpAdrKontaktArt->itemIndex();
    f.kontaktStatus = rgrpAdrKontaktStatus->itemIndex();
    f.orderBy = sOrderByAdr;
    qryAdr->sql = AdrSql(f);
    db::QueryOpen(*qryAdr);  // errors reach the general error report
}

void AdrSuchSeite::titleClicked(const QString& field)
{
    // A title without a field name leaves the sort unchanged.
    if (field.isEmpty()) return;
    sOrderByAdr = field;
    RefreshAdr();
}

void AdrSuchSeite::confirm(SuchErgebnis& r)
{
    // Both values come from qryAdr's current row.
    r.iAdrNr = db::FieldInt(*qryAdr, QStringLiteral("ADRNR"));
    r.sAdrKurzname = db::FieldStr(*qryAdr, QStringLiteral("KURZNAME"));
}

}  // namespace search
