/*
 * Describes the four sections of the link check, each with its SQL statement, header captions,
 * column widths and the names of its folder and file columns. It also turns a row of a section's
 * open query into the values that the check and the report need. VerknOrtAus gives the raw folder
 * and name that are tested on disk. UngueltigeVerknAus, called only for rows found missing, gives
 * the display cells, the key and the same raw folder and name. The section number decides which
 * columns are read, so the statements and the field names used here must stay in step.
 */
#include "VerknPruefAbschnitte.h"

#include "UngueltigeVerknBericht.h"
#include "db/Query.h"
#include "db/ValueText.h"

namespace documents {

namespace {
// Every section has six columns: its own three captions, then path, file name and action, in the
// order the report writes its cells.
QStringList kopf(const QString& erste, const QString& zweite, const QString& dritte) {
    return {erste,
            zweite,
            dritte,
            QStringLiteral("Datei-Pfad"),
            QStringLiteral("Datei-Name"),
            QStringLiteral("Aktion")};
}

// Six widths that add up to 100%, shared by all sections.
const QStringList kBreiten{QStringLiteral("10%"), QStringLiteral("15%"), QStringLiteral("25%"),
                           QStringLiteral("20%"), QStringLiteral("20%"), QStringLiteral("10%")};

// Sections three and four use the same select, table and order, and differ only in the where
// clause passed in.
QStringList dokumentSql(const QString& bedingung) {
    return {QStringLiteral("select DOKUMENT.ID, DOKUMENT.D_BEZUG_ADRNR, D_BEZUG_AUFTRNR, "
                           "D_BETREFF, DOKUMENT.D_EMPF_KURZNAME, DOKUMENT.D_PFAD, "
                           "DOKUMENT.D_DATEINAME,DOKUMENT.ERFDATUM"),
            QStringLiteral("FROM ~DOKUMENT DOKUMENT"), bedingung,
            QStringLiteral("ORDER BY DOKUMENT.D_EMPF_KURZNAME,DOKUMENT.ERFDATUM")};
}

// The column is looked up by its name in the result, so the section's select decides which fields
// can be read.
QVariant wert(const db::Query& q, int row, const QString& feld) {
    return q.valueAt(row, q.fieldIndex(feld));
}

// A value as the program shows it everywhere (dates in the short format), blanks around
// removed.
QString text(const db::Query& q, int row, const QString& feld) {
    return db::ValueToText(wert(q, row, feld)).trimmed();
}
}  // namespace

const std::array<VerknPruefAbschnitt, 4>& VerknPruefAbschnitte() {
    // Built once on the first call and kept for the program's run. Callers iterate it in order and
    // index it by position, so position i must hold section number i+1. Section two takes
    // documents with an incoming-invoice number above zero, section three those with an address
    // number above zero and no invoice, and section four those with neither.
    static const std::array<VerknPruefAbschnitt, 4> abschnitte{{
        {1,
         true,
         {QStringLiteral("select MARTBILD.ARTNR,MARTBILD.LFDNR,MARTBILD.LFDNR,MARTBILD.DATEINAME,"
                         "MARTBILD.PFADNAME,MARTBILD.TEXT, MARTBILD.BILDKENNZ, "
                         "MART.TYP,MART.BEZEICHNUNG"),
          QStringLiteral("FROM ~MARTBILD MARTBILD"),
          QStringLiteral("left outer join ~MART MART on MART.ARTNR=MARTBILD.ARTNR"),
          QStringLiteral("ORDER BY MARTBILD.ARTNR,MARTBILD.DATEINAME")},
         kopf(QStringLiteral("ArtNr."), QStringLiteral("Typ"), QStringLiteral("Bezeichnung")),
         kBreiten,
         QStringLiteral("PFADNAME"),
         QStringLiteral("DATEINAME")},
        {2,
         false,
         {QStringLiteral("select DOKUMENT.ID, DOKUMENT.D_BEZUG_EINGERCHNR, "
                         "DOKUMENT.D_EMPF_KURZNAME, DOKUMENT.D_PFAD, DOKUMENT.D_DATEINAME,"),
          QStringLiteral("EINGANGSRECH.ERFDATUM, EINGANGSRECH.BUCHNR"),
          QStringLiteral("FROM ~DOKUMENT DOKUMENT"),
          QStringLiteral("left outer join ~EINGANGSRECH EINGANGSRECH on "
                         "EINGANGSRECH.ID=DOKUMENT.D_BEZUG_EINGERCHNR"),
          QStringLiteral("where D_BEZUG_EINGERCHNR > 0"),
          QStringLiteral("ORDER BY EINGANGSRECH.ID")},
         kopf(QStringLiteral("Eing.Rechn.Nr."), QStringLiteral("Buch.Nr./Datum"),
              QStringLiteral("Lieferant")),
         kBreiten,
         QStringLiteral("D_PFAD"),
         QStringLiteral("D_DATEINAME")},
        {3,
         false,
         dokumentSql(QStringLiteral("where D_BEZUG_ADRNR > 0 and ( D_BEZUG_EINGERCHNR=0 or "
                                    "D_BEZUG_EINGERCHNR is null)")),
         kopf(QStringLiteral("Zu Auftr.Nr."), QStringLiteral("Betreff"), QStringLiteral("Kunde")),
         kBreiten,
         QStringLiteral("D_PFAD"),
         QStringLiteral("D_DATEINAME")},
        {4,
         false,
         dokumentSql(QStringLiteral("where (D_BEZUG_ADRNR=0 or D_BEZUG_ADRNR is null) and ( "
                                    "D_BEZUG_EINGERCHNR=0 or D_BEZUG_EINGERCHNR is null)")),
         kopf(QStringLiteral("Sonst.Verkn."), QStringLiteral("Betreff"), QStringLiteral("Kunde")),
         kBreiten,
         QStringLiteral("D_PFAD"),
         QStringLiteral("D_DATEINAME")},
    }};
    return abschnitte;
}

VerknOrt VerknOrtAus(const db::Query& query, int row, const VerknPruefAbschnitt& abschnitt) {
    // As stored, blanks included: the check trims the joined name, not each value.
    return {wert(query, row, abschnitt.ordnerFeld).toString(),
            wert(query, row, abschnitt.dateiFeld).toString()};
}

UngueltigeVerkn UngueltigeVerknAus(const db::Query& q, int row,
                                   const VerknPruefAbschnitt& abschnitt) {
    UngueltigeVerkn v;
    v.abschnitt = abschnitt.nummer;
    const VerknOrt ort = VerknOrtAus(q, row, abschnitt);
    v.pfad = ort.ordner;
    v.datei = ort.datei;
    // The cells show trimmed text, while v.pfad and v.datei above keep the stored form.
    const QString pfad = text(q, row, abschnitt.ordnerFeld);
    const QString datei = text(q, row, abschnitt.dateiFeld);
    switch (abschnitt.nummer) {
        case 1:
            v.artNr = text(q, row, QStringLiteral("ARTNR"));
            v.lfdNr = text(q, row, QStringLiteral("LFDNR"));
            // Article rows show the article number together with the type and description from the
            // joined MART row.
            v.werte = {v.artNr, text(q, row, QStringLiteral("TYP")),
                       text(q, row, QStringLiteral("BEZEICHNUNG")), pfad, datei};
            break;
        case 2:
            v.id = wert(q, row, QStringLiteral("ID")).toInt();
            // The second cell joins the booking number and the invoice's entry date with "/".
            v.werte = {text(q, row, QStringLiteral("D_BEZUG_EINGERCHNR")),
                       text(q, row, QStringLiteral("BUCHNR")) + QLatin1Char('/') +
                           text(q, row, QStringLiteral("ERFDATUM")),
                       text(q, row, QStringLiteral("D_EMPF_KURZNAME")), pfad, datei};
            break;
        default: {
            v.id = wert(q, row, QStringLiteral("ID")).toInt();
            // This branch serves sections three and four. A missing or zero order number reads as
            // 0 and leaves the first cell empty rather than showing "0".
            const int auftrNr = wert(q, row, QStringLiteral("D_BEZUG_AUFTRNR")).toInt();
            v.werte = {auftrNr >= 1 ? QString::number(auftrNr) : QString(),
                       text(q, row, QStringLiteral("D_BETREFF")) + QLatin1Char('/') +
                           text(q, row, QStringLiteral("ERFDATUM")),
                       text(q, row, QStringLiteral("D_EMPF_KURZNAME")), pfad, datei};
            break;
        }
    }
    return v;
}

}  // namespace documents
