#pragma once
#include <QString>

namespace db {
class Query;
}

namespace documents {

// The document folder on this machine: the parameter "Dokumente"/"Pfad" as stored (default:
// `programFolder` + "Dokumente" + separator), through the path mapping, "\" read as a
// separator. Database errors are thrown.
QString DokumentVerzeichnisLesen(db::Query& query, const QString& programFolder);

// The values a folder template's placeholders take, all as text ("0" for an absent number).
struct OrdnerWerte {
    QString kontakt;      // contact short name: {VON-AN}, {KONTAKT}
    QString bestNr;       // {BESTNR}
    QString auftrNr;      // order number: {NR} without an invoice, {PROJNR}
    QString veranstName;  // {FAHRZEUG}, {VANAME}, {PROJNAME}
    QString veranstOrt;   // {VAORT}
    QString statusText;   // {STATUS}
    QString filiale;      // {FILIALE}
    QString zuAuftrNr;    // {AUFTRNR}
    QString eingRechId;   // {EINGRECHID}
    QString rechNr;       // {NR} when it reads as a number above 0
};

// Makes a text usable as a folder name: ":" (except a drive letter's), "/", "&", blanks and
// other special characters become "_", dots and line breaks are removed, "€" becomes "E",
// round brackets become square ones. The backslash stays: it separates template levels.
QString SonderzeichenErsetzen(const QString& text);

// The template variant for a record: "ORDNER_AUFTR", replaced in turn by "ORDNER_FAKT",
// "ORDNER_BEST", "ORDNER_EINGRECH" and "ORDNER_REP" when that number is above 0.
QString OrdnerVorlageVariante(int rechNr, int bestNr, int eingRechId, int repNr);

// The folder template of a variant from the suite's parameter table (PARAMNAME
// "DOKUMENTE"); empty without a row. Database errors are thrown.
QString OrdnerVorlageLesen(db::Query& query, const QString& variante);

// Resolves a template into a relative folder, "\" separating its levels: placeholders
// replaced without regard to case, the whole text cleaned after the contact, event name
// and event place were put in, doubled backslashes folded at the end.
QString DokumentOrdnerAusVorlage(const QString& vorlage, const OrdnerWerte& werte);

// The same for the template of `variante` read from the parameter table.
QString DokumentOrdnerErmitteln(db::Query& query, const QString& variante, const QString& kontakt,
                                const QString& bestNr, const QString& auftrNr,
                                const QString& veranstName, const QString& veranstOrt,
                                const QString& statusText, const QString& filiale,
                                const QString& zuAuftrNr, const QString& eingRechId,
                                const QString& rechNr);

}  // namespace documents
