/*
 * Builds a hidden header row of four label triples (title, number, name) for the contact, order,
 * invoice and purchase order held in AppState, and fills them from the database.
 * BelegNummernAnzeigen refreshes all four in turn. Each look-up reuses the shared dmQry1 and
 * closes it afterwards. An unset number hides its triple: the contact keeps its last texts, while
 * an unset voucher's number is reset to "0".
 */
#include "BelegNummernPanel.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/AppState.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"

namespace vouchers {

namespace {
// Creates a label owned by parent, with the given object name and text.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
}  // namespace

// Numbers start as "0" and names empty; the three voucher triples and the panel itself start
// hidden, and the contact triple is hidden only with the panel.
BelegNummernPanel::BelegNummernPanel(app::AppState& state, QWidget* parent) : QFrame(parent), m_state(state)
{
    setObjectName(QStringLiteral("panBelegeNummernAnzeige"));
    labAdrNrTitel = makeLabel(this, "labAdrNrTitel", QStringLiteral("Kontakt:"));
    labAdrNr = makeLabel(this, "labAdrNr", QStringLiteral("0"));
    labAdrKurzname = makeLabel(this, "labAdrKurzname", {});
    labAuftrNrTitel = makeLabel(this, "labAuftrNrTitel", QStringLiteral("Auftrag:"));
    labAuftrNr = makeLabel(this, "labAuftrNr", QStringLiteral("0"));
    labAuftrVAName = makeLabel(this, "labAuftrVAName", {});
    labRechNrTitel = makeLabel(this, "labRechNrTitel", QStringLiteral("Rechnung:"));
    labRechNr = makeLabel(this, "labRechNr", QStringLiteral("0"));
    labRechVAName = makeLabel(this, "labRechVAName", {});
    labBestNrTitel = makeLabel(this, "labBestNrTitel", QStringLiteral("Bestellung:"));
    labBestNr = makeLabel(this, "labBestNr", QStringLiteral("0"));
    labBestVAName = makeLabel(this, "labBestVAName", {});

    // Every triple on the same line as the contact's.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    // The four name labels get a fixed width of 220 pixels, so the triples keep their places when
    // names differ in length.
    for (QLabel* name : {labAdrKurzname, labAuftrVAName, labRechVAName, labBestVAName}) name->setFixedWidth(220);
    for (QLabel* l : {labAdrNrTitel, labAdrNr, labAdrKurzname, labAuftrNrTitel, labAuftrNr, labAuftrVAName,
                      labRechNrTitel, labRechNr, labRechVAName, labBestNrTitel, labBestNr, labBestVAName})
        row->addWidget(l);
    row->addStretch();
    setTripleVisible({labAuftrNrTitel, labAuftrNr, labAuftrVAName}, false);
    setTripleVisible({labRechNrTitel, labRechNr, labRechVAName}, false);
    setTripleVisible({labBestNrTitel, labBestNr, labBestVAName}, false);
    hide();
}

// Static because it only touches the three labels it is given.
void BelegNummernPanel::setTripleVisible(const Triple& t, bool visible)
{
    // setHidden keeps the state readable while the panel itself is hidden.
    t.title->setHidden(!visible);
    t.number->setHidden(!visible);
    t.name->setHidden(!visible);
}

// Refreshes in the fixed order contact, order, invoice, purchase order; each step reads its number
// from the shared state at call time.
void BelegNummernPanel::BelegNummernAnzeigen()
{
    KontaktAnzeigen();
    AuftragAnzeigen();
    RechnungAnzeigen();
    BestellungAnzeigen();
}

void BelegNummernPanel::KontaktAnzeigen()
{
    const Triple t{labAdrNrTitel, labAdrNr, labAdrKurzname};
    if (m_state.iAdrNr < 1) {
        setTripleVisible(t, false);  // the texts stay: they are still read as data
        return;
    }
    db::Query& q = m_state.dmQry1;
    // The query is closed only after the label is set, because FieldStr reads from the open row.
    db::QueryOpenSql(q, {QStringLiteral("SELECT KURZNAME FROM ~ADR WHERE ADRNR=") + db::SqlInt(m_state.iAdrNr)});
    labAdrKurzname->setText(db::FieldStr(q, QStringLiteral("KURZNAME")));
    labAdrNr->setText(QString::number(m_state.iAdrNr));
    setTripleVisible(t, true);
    db::QueryClose(q);
}

void BelegNummernPanel::showVoucher(const Triple& t, int number, const QString& table, const QString& keyField,
                                    const QString& nameField)
{
    // Zero and negative numbers count as unset; resetting the number label keeps an old number
    // from being quoted.
    if (number <= 0) {
        setTripleVisible(t, false);
        t.number->setText(QStringLiteral("0"));
        return;
    }
    db::Query& q = m_state.dmQry1;
    // For example, order 12 gives SELECT VERANSTNAME FROM ~MAUFKO WHERE AUFTRNR=12; the field and
    // table names come from the three callers, and the number goes through SqlInt.
    db::QueryOpenSql(q, {QStringLiteral("SELECT %1 FROM ~%2 WHERE %3=").arg(nameField, table, keyField) +
                         db::SqlInt(number)});
    t.name->setText(db::FieldStr(q, nameField));
    t.number->setText(QString::number(number));
    db::QueryClose(q);
    setTripleVisible(t, true);
}

void BelegNummernPanel::AuftragAnzeigen()
{
    showVoucher({labAuftrNrTitel, labAuftrNr, labAuftrVAName}, m_state.iAuftrNr, QStringLiteral("MAUFKO"),
                QStringLiteral("AUFTRNR"), QStringLiteral("VERANSTNAME"));
}

void BelegNummernPanel::RechnungAnzeigen()
{
    showVoucher({labRechNrTitel, labRechNr, labRechVAName}, m_state.iRechNr, QStringLiteral("RECHKO"),
                QStringLiteral("RECHNR"), QStringLiteral("VERANSTNAME"));
}

// A purchase order shows its BEMERKUNG where order and invoice show the event name.
void BelegNummernPanel::BestellungAnzeigen()
{
    showVoucher({labBestNrTitel, labBestNr, labBestVAName}, m_state.iBestNr, QStringLiteral("BESTKO"),
                QStringLiteral("BESTNR"), QStringLiteral("BEMERKUNG"));
}

}  // namespace vouchers
