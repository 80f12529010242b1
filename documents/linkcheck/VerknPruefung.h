#pragma once
#include <QDateTime>
#include <QList>
#include <functional>

#include "UngueltigeVerknBericht.h"

namespace db {
class Connection;
}

namespace documents {

// The result of one check of every link of both link tables.
struct VerknPruefErgebnis {
    QDateTime stand;                    // when the check began
    QList<UngueltigeVerkn> ungueltige;  // by section, in the database's order within each
    qsizetype geprueft = 0;             // links whose file was tested
    bool abgebrochen = false;           // cancelled: nothing of it is to be shown
};

// What the check is doing while the caller waits.
enum class VerknPruefPhase { Lesen, Pruefen, Suchen };

// Called again and again while the workers run, with the phase and the progress from 0 to
// 100; returning false cancels the check. A window keeps its events going in it.
using VerknPruefWarten = std::function<bool(VerknPruefPhase phase, int prozent)>;

// Checks every link: the four sections are read on the calling thread (database errors are
// thrown as db::DbError), the files are tested on worker threads, and the names of the
// missing files are looked for below the document folder `dokumentOrdner` (a local folder;
// empty: not searched). Web addresses are no files and are not reported.
VerknPruefErgebnis VerknPruefen(db::Connection& connection, const QString& dokumentOrdner,
                                const VerknPruefWarten& warten);

}  // namespace documents
