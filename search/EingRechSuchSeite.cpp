/*
 * Builds the incoming-invoice search page: a bold label naming the sort column, a descending check
 * box, a search field, filter radio groups, a group of further filters, a group of sum check boxes
 * and one grid over qryEingRech. The input controls start disabled, and nothing here enables them.
 * RefreshEingRech puts only the sort label, the descending box and the split-booking choice into
 * an EingRechSuchFilter, gets SQL from EingRechSql and reopens the query. confirm hands the
 * current row's invoice ID and address number to the caller.
 */
#include "EingRechSuchSeite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "CodeTexts.h"
#include "PurchaseWorkshopSearchSql.h"
#include "RadioGroup.h"
#include "SearchGridDelegate.h"
#include "db/QueryOps.h"
#include "platform/Clock.h"
#include "platform/WaitGuards.h"

namespace search {

EingRechSuchSeite::EingRechSuchSeite(QWidget* parent)
    : SearchPage(QStringLiteral("tsSucheNachEingangsrechnung"), parent)
{
    // Its text is the sort column RefreshEingRech passes on; it starts empty and becomes RECHNR at
    // the first refresh.
    labSortierung = new QLabel(this);
    labSortierung->setObjectName(QStringLiteral("labSortierung"));
    QFont bold = labSortierung->font();
    bold.setBold(true);
    labSortierung->setFont(bold);
    editSearchEingRech = new QLineEdit(this);
    editSearchEingRech->setObjectName(QStringLiteral("editSearchEingRech"));
    rgrpFilterEingRech = new RadioGroup(QStringLiteral("rgrpFilterEingRech"), QStringLiteral(" Filter: "),
                                        {QStringLiteral("&1 Alle"), QStringLiteral("&2 Fällig"),
                                         QStringLiteral("&3 Fällig Skonto"), QStringLiteral("&4 Unbezahlt"),
                                         QStringLiteral("&5 Bezahlt"), QStringLiteral("&6 Teilzahlung")},
                                        2, this);
    chkAbsteigend = new QCheckBox(QStringLiteral("Absteigend"), this);
    chkAbsteigend->setObjectName(QStringLiteral("chkAbsteigend"));
    // Checked at start, so the first list is read in descending order.
    chkAbsteigend->setChecked(true);
    // Index 0 ("&Unterdrücken") sets splitUnterdruecken in RefreshEingRech; index 1 shows split
    // bookings.
    rgrpSplitBuchungen = new RadioGroup(QStringLiteral("rgrpSplitBuchungen"), QStringLiteral(" Split-Buchungen: "),
                                        {QStringLiteral("&Unterdrücken"), QStringLiteral("&Anzeigen")}, 1, this);
    // makeFilterGroup also sets the four chkFilter members, so it has to run before anything reads
    // them.
    QGroupBox* filters = makeFilterGroup();
    grpSummen = makeSummenGroup();
    // The list is read once from these states; the controls show how it was read.
    for (QWidget* w : std::initializer_list<QWidget*>{editSearchEingRech, rgrpFilterEingRech, chkAbsteigend,
                                                     rgrpSplitBuchungen, filters, grpSummen})
        w->setEnabled(false);

    qryEingRech = makeQuery(QStringLiteral("qryEingRech"));
    grdEingRech = makeGrid(
        QStringLiteral("grdEingRech"), qryEingRech,
        {{"EINGRECHSTATUS_ID", "Status"}, {"RECHNR", "Rechn.~Nr."}, {"ADRKURZNAME", "Adr.~Kurzname"},
         {"BUCHNR", "Buchungs-~nr."}, {"BUCHLFDNR", "Buch.~LfdNr"}, {"EINGDAT", "Eing.-~Datum"},
         {"LIEFERBEZEICHNUNG", "Lieferung~Bezeichnung"}, {"RECHDAT", "Rechn.~Datum"},
         {"BRUTTORECHBETRAG", "Betrag~(Brutto)"}, {"NETTORECHBETRAG", "Betrag~(Netto)"}, {"LIEFERNR", "Lief.~Nr."},
         {"EINGRECHZAHLART_ID", "Zahlungs-~art"}, {"ZAHLARTTEXT", "Bank"}, {"BISJETZTBEZAHLT", "Zahlungs-~betrag"},
         {"ADRORT", "Ort"}, {"SKONTOBETRAG", "Betrag~(Skonto)"}, {"SKONTODAT", "Skonto-~Datum"},
         {"BEMERKUNGEN", "Bemerkung"}, {"FAELLIGAM", "Fällig~am"}, {"ZAHLENAM", "Zahlen~am"},
         {"BEZAHLTAM", "Bezahlt~am"}, {"AUFTRNR", "Auftr.~Nr."}, {"BESTELLNR", "Bestell.~Nr."},
         {"RECHUNGGESPERRT", "Gesperrt"}, {"SCHECKNR", "Scheck.~Nr."}, {"ZAHLBETRAG", "Rest~Zahl.-Betrag"},
         {"GEGENKONTO", "Gegen~konto"}, {"KOSTNR", "KoSt."}, {"KOSTBEZEICHNUNG", "KoSt.~Bezeich."},
         {"KOTRNR", "KoTr."}, {"KOTRBEZEICHNUNG", "KoTr.~Bezeich."}, {"ERFDATUM", "Erf.~Datum"},
         {"ERFUSER", "Erf.~User"}, {"AENDDATUM", "Änd.~Datum"}, {"AENDUSER", "Änd.~Benutzer"},
         {"ADRNR", "Adr.~Nr."}, {"EINGRECHSPLITERN_ID", "Anz.~Split"}, {"ID", "Lfd.~Nr."},
         {"ADRKUNDENNR", "Adr.~Nr."}, {"FILIALE", "Filiale"}, {"LIEFERBEZEICHNUNG2", "Lieferbez.2"},
         {"LIEFERBEZEICHNUNGSONSTIGES", "Lieferbez.Sonst."}, {"FREIGEGEBEN_AM", "Freig.am"},
         {"FREIGEGEBEN_DURCH", "Freig.durch"}, {"AUFBANK", "Auf Bank"}, {"AUFBLZ", "Auf BLZ"},
         {"AUFKONTO", "Auf~Konto"}, {"AUFKTOINHABER", "Konto-~Inhaber"}});
    // Gives the header two text lines plus 8 pixels for the two-part titles above: a font height
    // of 15 gives 38 pixels.
    grdEingRech->horizontalHeader()->setMinimumHeight(2 * fontMetrics().height() + 8);
    SearchGridDelegate* delegate = delegateOf(grdEingRech);
    // Status and payment-kind cells show texts instead of codes, e.g. status 3 as "Unbezahlt" and
    // 100 as "Splitbuchung"; RECHUNGGESPERRT is drawn as a check box.
    delegate->setCodeTexts(QStringLiteral("EINGRECHSTATUS_ID"), EingRechStatusTexte());
    delegate->setCodeTexts(QStringLiteral("EINGRECHZAHLART_ID"), EingRechZahlartTexte());
    delegate->setCheckBoxField(QStringLiteral("RECHUNGGESPERRT"));
    // Unlike the purchase-order page, no search field is handed over here.
    setHead(nullptr, grdEingRech, qryEingRech);

    auto* sortBox = new QVBoxLayout;
    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(new QLabel(QStringLiteral("Sortiert nach:"), this));
    sortRow->addWidget(labSortierung);
    sortRow->addWidget(chkAbsteigend);
    sortRow->addStretch();
    sortBox->addLayout(sortRow);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Suchbegriff:"), this));
    searchRow->addWidget(editSearchEingRech, 1);
    sortBox->addLayout(searchRow);
    sortBox->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(sortBox, 2);
    top->addWidget(rgrpFilterEingRech, 0, Qt::AlignTop);
    top->addWidget(filters, 0, Qt::AlignTop);
    top->addWidget(grpSummen, 0, Qt::AlignTop);
    top->addWidget(rgrpSplitBuchungen, 0, Qt::AlignTop);
    top->addStretch(1);
    // The page has no splitter: the controls sit above the grid, which takes the remaining height.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(grdEingRech, 1);
}

QGroupBox* EingRechSuchSeite::makeFilterGroup()
{
    auto* group = new QGroupBox(QStringLiteral(" Weitere Filter: "), this);
    group->setObjectName(QStringLiteral("grpWeitereFilter"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(2);
    // Creates the check box into the member passed by reference and puts it with its field on a
    // new row at the grid's current row count, so rows appear in call order.
    auto addRow = [&](QCheckBox*& box, const QString& name, const QString& text, QWidget* field) {
        box = new QCheckBox(text, group);
        box->setObjectName(name);
        const int row = grid->rowCount();
        grid->addWidget(box, row, 0);
        grid->addWidget(field, row, 1);
    };
    // The supplier, date, bank and cost-centre fields are kept only as children of the group, not
    // in members; the two combo boxes get no items here.
    auto* lieferant = new QLineEdit(group);
    lieferant->setObjectName(QStringLiteral("editFilterLieferant"));
    // The date field starts at today's date as given by platform::Clock.
    auto* abDatum = new QDateEdit(platform::Clock::today(), group);
    abDatum->setObjectName(QStringLiteral("dteditFilterAbDatum"));
    abDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    auto* bank = new QComboBox(group);
    bank->setObjectName(QStringLiteral("cboFilterBank"));
    auto* kostenstelle = new QComboBox(group);
    kostenstelle->setObjectName(QStringLiteral("cboFilterKostenstelle"));
    addRow(chkFilterLieferant, QStringLiteral("chkFilterLieferant"), QStringLiteral("Lieferant:"), lieferant);
    addRow(chkFilterAbDatum, QStringLiteral("chkFilterAbDatum"), QStringLiteral("Ab Datum:"), abDatum);
    addRow(chkFilterBank, QStringLiteral("chkFilterBank"), QStringLiteral("Bank:"), bank);
    addRow(chkFilterKostenstelle, QStringLiteral("chkFilterKostenstelle"), QStringLiteral("Kostenstelle:"),
           kostenstelle);
    return group;
}

QGroupBox* EingRechSuchSeite::makeSummenGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Summen anzeigen: "), this);
    group->setObjectName(QStringLiteral("grpSummen"));
    auto* box = new QVBoxLayout(group);
    box->setContentsMargins(8, 4, 8, 4);
    box->setSpacing(2);
    // Object names are plain ASCII and read as Latin-1, while the texts go through fromUtf8.
    const std::pair<const char*, const char*> sums[] = {{"chkSummeBrutto", "Betrag (Brutto)"},
                                                        {"chkSummeNetto", "Betrag (Netto)"},
                                                        {"chkSummeZahlung", "Zahlungsbetrag"},
                                                        {"chkSummeSkonto", "Betrag (Skonto)"}};
    // Only the group holds these check boxes; none is kept in a member.
    for (const auto& [name, text] : sums) {
        auto* check = new QCheckBox(QString::fromUtf8(text), group);
        check->setObjectName(QString::fromLatin1(name));
        box->addWidget(check);
    }
    return group;
}

void EingRechSuchSeite::RefreshEingRech()
{
    // Both guards are released when the function ends, also when QueryOpen throws.
    platform::HourglassGuard hourglass;
    platform::UpdatesSuspendedGuard suspended(grdEingRech);
    // An empty label means no sort column yet; RECHNR is then both shown and used, so the label
    // and the SQL agree.
    if (labSortierung->text().isEmpty()) labSortierung->setText(QStringLiteral("RECHNR"));
    EingRechSuchFilter f;
    f.sortierung = labSortierung->text();
    f.absteigend = chkAbsteigend->isChecked();
    // True only for index 0, "&Unterdrücken".
    f.splitUnterdruecken = rgrpSplitBuchungen->itemIndex() == 0;
    // The query is closed before its SQL is replaced, so the new statement is what QueryOpen runs.
    db::QueryClose(*qryEingRech);
    qryEingRech->sql = EingRechSql(f);
    db::QueryOpen(*qryEingRech);  // errors reach the general error report
}

void EingRechSuchSeite::confirm(SuchErgebnis& r)
{
    // Both values come from the grid's current row: ID is the invoice's own number, ADRNR its
    // address.
    r.iEingRechID = db::FieldInt(*qryEingRech, QStringLiteral("ID"));
    r.iAdrNr = db::FieldInt(*qryEingRech, QStringLiteral("ADRNR"));
}

}  // namespace search
