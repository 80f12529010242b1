#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace documents {

// One link whose file is missing, as the report shows it.
struct UngueltigeVerkn {
    int abschnitt = 0;   // 1 article links ... 4 other documents
    QStringList werte;   // the five value cells as text, not escaped
    QString artNr;       // key of an article link (section 1)
    QString lfdNr;
    int id = 0;          // key of a document link (sections 2 to 4)
    QString pfad;        // the stored folder and file name, as stored
    QString datei;
    // Folders below the document folder that hold a file of the link's name: stored form
    // (as a link would hold them) and local form, in the same order. One entry is offered
    // for relinking; several are only listed.
    QStringList fundOrdner;
    QStringList fundOrdnerLokal;

    bool artikel() const { return abschnitt == 1; }
    // "MARTBILD;K-1/3"-style table and key, for lists outside the report.
    QString tabelle() const;
    QString schluessel() const;
};

// The report page, line by line, in the program's report format: the heading with the
// moment of the check, the four sections with their header rows, a row per invalid link
// (in the order given, which is the database's order within each section) and the two
// summary rows after the third and fourth section that count the invalid links so far.
// Every value is HTML-escaped; the action addresses carry the keys percent-encoded, so an
// article number holding "/" or ")" still parts where the dispatch expects it.
QStringList UngueltigeVerknBericht(const QDateTime& stand, const QList<UngueltigeVerkn>& links);

}  // namespace documents
