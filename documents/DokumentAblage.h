#pragma once
#include <QString>

#include "app/CurrentRecord.h"

namespace db {
class Query;
}

namespace documents {

// The record a captured document is filed for, and the values its folder template needs.
struct AblageBezug {
    app::CurrentRecord record;
    QString kurzname;  // the contact's short name, also written into the link
    // Of the order (empty without one).
    QString statusText;
    QString veranstName;
    QString veranstOrt;
    QString zuAuftrNr;
    int auftragAdrNr = 0;  // the order's contact; the voucher page makes it the current contact
    QString filiale;       // the user's branch when the suite runs several stores, else empty
};

// Reads the contact's short name, the order's texts and the user's branch for the given
// record numbers (0 = none). Database errors are thrown.
AblageBezug AblageBezugLesen(db::Query& query, const QString& userKurzname,
                             const app::CurrentRecord& record);

// The document folder of the record: `docDir` + the folder its template gives + separator,
// created when missing. Its text is made safe first (AblageOrdnerText), so that the folder
// created is the folder the link stores. On failure (the folder cannot be made, it would
// not really lie inside `docDir`, or its stored form is longer than D_PFAD) the message is
// shown as an error and false returned: then nothing may be filed.
bool AblageOrdnerBereitstellen(db::Query& query, const QString& docDir, const AblageBezug& bezug,
                               QString& zielOrdner);

// A folder as the link will store it: "'" becomes "´", as SqlStr writes it.
QString AblageOrdnerText(const QString& ordner);

// Files one captured document: copies `quelle` into `zielOrdner` under its name made safe
// (SafeLinkFileName; a collision-free name when that is taken), writes the link row
// (D_PFAD in the stored form of the path mapping, D_BETREFF = `titel`, ERFUSER =
// `userKurzname`) and only then deletes the source. A name or folder the link could not
// hold, a target outside the folder, or a failed copy: an error is shown and nothing else
// happens (no link, source kept): false. A database error while writing the link removes
// the copy again and is thrown on. A source that cannot be deleted afterwards is reported
// (the document is filed: true). A source inside `docDir` (when given, else inside
// `zielOrdner`) may be another link's file: it is copied and kept.
bool DokumentAblegen(db::Query& query, const QString& zielOrdner, const QString& quelle,
                     const QString& titel, const AblageBezug& bezug, const QString& userKurzname,
                     const QString& docDir = QString());

}  // namespace documents
