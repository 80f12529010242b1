/*
 * Runs one complete link check in three phases. It reads all four sections on the calling thread,
 * has DateiExistenzPruefung test every stored file on worker threads, then has VerschobeneDateien
 * look for the names of the missing files below the document folder. Between phases the caller's
 * wait function is polled with progress and can cancel; a cancelled check returns with only
 * abgebrochen set. The section queries stay open until the end, because the report rows of missing
 * links are read from them again by section index and row.
 */
#include "VerknPruefung.h"

#include <QDir>
#include <memory>

#include "DateiExistenzPruefung.h"
#include "VerknPruefAbschnitte.h"
#include "VerschobeneDateien.h"
#include "db/Query.h"
#include "db/QueryOps.h"
#include "documents/LinkPath.h"
#include "platform/Clock.h"

namespace documents {

namespace {
// How long the workers run between two calls of the caller's wait function.
constexpr int kWarteMs = 25;

// orte and herkunft are parallel: entry i of both describes the same link, which lets an index of
// the existence check lead back to its query row.
struct GeleseneAbschnitte {
    std::vector<std::unique_ptr<db::Query>> queries;
    std::vector<VerknOrt> orte;                     // every link of every section
    std::vector<std::pair<int, int>> herkunft;      // section index and row of each link
};

GeleseneAbschnitte lesen(db::Connection& connection) {
    GeleseneAbschnitte g;
    for (const VerknPruefAbschnitt& a : VerknPruefAbschnitte()) {
        auto q = std::make_unique<db::Query>(&connection);
        db::QueryOpenSql(*q, a.sql);
        // The position in the section list, used later to index both queries and
        // VerknPruefAbschnitte().
        const int abschnitt = int(g.queries.size());
        for (int row = 0; row < q->recordCount(); ++row) {
            g.orte.push_back(VerknOrtAus(*q, row, a));
            g.herkunft.emplace_back(abschnitt, row);
        }
        g.queries.push_back(std::move(q));
    }
    return g;
}

template <typename Fertig, typename Fortschritt>
bool abwarten(const VerknPruefWarten& warten, VerknPruefPhase phase, Fertig fertig,
              Fortschritt fortschritt) {
    // With a wait function, it is called once per loop and paces the loop itself; without one, the
    // loop sleeps kWarteMs between polls.
    while (!fertig()) {
        if (warten && !warten(phase, fortschritt())) return false;
        if (!warten) std::this_thread::sleep_for(std::chrono::milliseconds(kWarteMs));
    }
    return true;
}
}  // namespace

VerknPruefErgebnis VerknPruefen(db::Connection& connection, const QString& dokumentOrdner,
                                const VerknPruefWarten& warten) {
    VerknPruefErgebnis ergebnis;
    ergebnis.stand = platform::Clock::now();
    if (warten && !warten(VerknPruefPhase::Lesen, 0)) {
        ergebnis.abgebrochen = true;
        return ergebnis;
    }
    GeleseneAbschnitte g = lesen(connection);

    DateiExistenzPruefung pruefung;
    pruefung.start(std::move(g.orte));
    const bool durch = abwarten(
        warten, VerknPruefPhase::Pruefen, [&] { return pruefung.fertig(); },
        [&] {
            // For example, 37 of 200 tested gives 18 by integer division, and zero links counts as
            // complete.
            return pruefung.anzahl() == 0 ? 100 : int(pruefung.erledigt() * 100 / pruefung.anzahl());
        });
    // On cancel, the workers are told to stop and are still joined, so none runs after the
    // function returns.
    if (!durch) pruefung.abbrechen();
    pruefung.warten();
    if (!durch) {
        ergebnis.abgebrochen = true;
        return ergebnis;
    }

    QSet<QString> gesucht;
    for (qsizetype i = 0; i < pruefung.anzahl(); ++i) {
        // Web addresses count neither as tested nor as missing.
        if (pruefung.zustand(i) == DateiExistenzPruefung::WebAdresse) continue;
        ++ergebnis.geprueft;
        if (pruefung.zustand(i) == DateiExistenzPruefung::Fehlt) {
            const VerknOrt& ort = pruefung.ort(i);
            // Names are searched trimmed, and empty names are not searched at all; the same
            // trimmed name is looked up again when the results are built.
            const QString datei = ort.datei.trimmed();
            if (!datei.isEmpty()) gesucht.insert(datei);
        }
    }

    VerschobeneDateien suche;
    suche.start(dokumentOrdner, gesucht);
    if (!abwarten(warten, VerknPruefPhase::Suchen, [&] { return suche.fertig(); },
                  [] { return 100; })) {
        suche.abbrechen();
        suche.warten();
        ergebnis.abgebrochen = true;
        return ergebnis;
    }
    suche.warten();

    // Walking in existence-check order keeps the result ordered by section and then by database
    // row.
    for (qsizetype i = 0; i < pruefung.anzahl(); ++i) {
        if (pruefung.zustand(i) != DateiExistenzPruefung::Fehlt) continue;
        const auto [abschnitt, row] = g.herkunft[size_t(i)];
        UngueltigeVerkn v =
            UngueltigeVerknAus(*g.queries[size_t(abschnitt)], row, VerknPruefAbschnitte()[size_t(abschnitt)]);
        v.fundOrdnerLokal = suche.ordnerVon(v.datei.trimmed());
        // Found folders are kept twice, in local form and in stored form, at matching positions.
        for (const QString& ordner : v.fundOrdnerLokal) v.fundOrdner << StoredLinkFolder(ordner);
        ergebnis.ungueltige << v;
    }
    return ergebnis;
}

}  // namespace documents
