#pragma once
#include <QString>

namespace db {
class Query;
}

namespace documents {

struct UngueltigeVerkn;

// "Neu verkn." of the invalid-link report: the user picks another file for an article link
// in the article file dialog (starting in `startFolder`, afterwards the picked file's
// folder). A name the link cannot hold as it is, or a folder it cannot store unchanged, is
// refused with a message before anything is written; the folder is stored in the form of
// the path mapping. False when cancelled or refused; database errors are thrown.
bool ArtikelVerknNeuWaehlen(db::Query& query, const QString& artNr, int lfdNr,
                            QString& startFolder);

// Points a link at `lokalerOrdner`, where a file of its name was found, after asking. The
// file must still be there and lie inside the document folder `dokumentOrdner`, and the
// folder must be storable unchanged; otherwise a message says why nothing changed. Only the
// folder column changes. False when nothing changed; database errors are thrown.
bool VerknNachOrdner(db::Query& query, const UngueltigeVerkn& link, const QString& lokalerOrdner,
                     const QString& dokumentOrdner);

}  // namespace documents
