#pragma once
#include <QString>

// Where the demo puts the files of its links: the folder of a voucher is built from
// the folder templates of the parameter table, the same way the program files a
// captured document, so demo files and newly filed ones share their folders.
namespace demo {

// The demo's folder templates, keyed by parameter variant.
inline const char* const kTemplateAuftr = "Aufträge\\{KONTAKT}\\{NR} {VANAME}";
inline const char* const kTemplateFakt = "Rechnungen\\{KONTAKT}\\{NR}";
inline const char* const kTemplateBest = "Bestellungen\\{KONTAKT}\\{BESTNR}";
inline const char* const kTemplateEingRech = "Eingangsrechnungen\\{KONTAKT}\\{EINGRECHID}";
inline const char* const kTemplateRep = "Werkstatt\\{KONTAKT}";

// Characters a folder name may not hold become "_" (or are dropped), as the program
// cleans its folder names.
QString CleanFolderName(const QString& text);

struct FolderValues {
    QString kontakt;  // contact short name
    QString bestNr;
    QString auftrNr;  // order number
    QString vaName;   // event name
    QString vaOrt;
    QString status;
    QString zuAuftrNr;
    QString eingRechId;
    QString rechNr;
};

// The relative folder ("\" between levels) for a template and the record's values.
QString ResolveFolderTemplate(const QString& folderTemplate, const FolderValues& values);

}  // namespace demo
