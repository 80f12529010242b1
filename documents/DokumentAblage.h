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
// created when missing. On failure (the folder cannot be made, or the resolved folder
// would lie outside `docDir`) the message is shown as an error and false returned: then
// nothing may be filed.
bool AblageOrdnerBereitstellen(db::Query& query, const QString& docDir, const AblageBezug& bezug,
                               QString& zielOrdner);

// Files one captured document: copies `quelle` into `zielOrdner` (under a collision-free
// name when its name is taken), writes the link row (D_BETREFF = `titel`, ERFUSER =
// `userKurzname`) and only then deletes the source. When the copy fails, an error is shown
// and nothing else happens (no link, source kept): false. A database error while writing
// the link removes the copy again and is thrown on.
bool DokumentAblegen(db::Query& query, const QString& zielOrdner, const QString& quelle,
                     const QString& titel, const AblageBezug& bezug, const QString& userKurzname);

}  // namespace documents
