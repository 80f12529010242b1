#include "EingRechSuchSeite.h"

#include <QCheckBox>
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
#include "platform/WaitGuards.h"

namespace search {

EingRechSuchSeite::EingRechSuchSeite(QWidget* parent)
    : SearchPage(QStringLiteral("tsSucheNachEingangsrechnung"), parent)
{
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
    chkAbsteigend->setChecked(true);
    rgrpSplitBuchungen = new RadioGroup(QStringLiteral("rgrpSplitBuchungen"), QStringLiteral(" Split-Buchungen: "),
                                        {QStringLiteral("&Unterdrücken"), QStringLiteral("&Anzeigen")}, 1, this);
    // The list is read once from these states; the controls show how it was read.
    for (QWidget* w : std::initializer_list<QWidget*>{editSearchEingRech, rgrpFilterEingRech, chkAbsteigend,
                                                     rgrpSplitBuchungen})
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
    grdEingRech->horizontalHeader()->setMinimumHeight(2 * fontMetrics().height() + 8);
    SearchGridDelegate* delegate = delegateOf(grdEingRech);
    delegate->setCodeTexts(QStringLiteral("EINGRECHSTATUS_ID"), EingRechStatusTexte());
    delegate->setCodeTexts(QStringLiteral("EINGRECHZAHLART_ID"), EingRechZahlartTexte());
    delegate->setCheckBoxField(QStringLiteral("RECHUNGGESPERRT"));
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
    top->addWidget(rgrpSplitBuchungen, 0, Qt::AlignTop);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(grdEingRech, 1);
}

void EingRechSuchSeite::RefreshEingRech()
{
    platform::HourglassGuard hourglass;
    platform::UpdatesSuspendedGuard suspended(grdEingRech);
    if (labSortierung->text().isEmpty()) labSortierung->setText(QStringLiteral("RECHNR"));
    EingRechSuchFilter f;
    f.sortierung = labSortierung->text();
    f.absteigend = chkAbsteigend->isChecked();
    f.splitUnterdruecken = rgrpSplitBuchungen->itemIndex() == 0;
    db::QueryClose(*qryEingRech);
    qryEingRech->sql = EingRechSql(f);
    db::QueryOpen(*qryEingRech);  // errors reach the general error report
}

void EingRechSuchSeite::confirm(SuchErgebnis& r)
{
    r.iEingRechID = db::FieldInt(*qryEingRech, QStringLiteral("ID"));
    r.iAdrNr = db::FieldInt(*qryEingRech, QStringLiteral("ADRNR"));
}

}  // namespace search
