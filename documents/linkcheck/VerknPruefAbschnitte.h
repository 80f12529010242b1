#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace db {
class Query;
}

namespace documents {

struct UngueltigeVerkn;

// The four sections of the invalid-link report, in their order: article links, documents of
// incoming invoices, contact documents and the other documents. Every row of ~DOKUMENT
// falls into exactly one of the last three.
struct VerknPruefAbschnitt {
    int nummer;                  // 1 to 4
    bool artikel;                // rows of ~MARTBILD (else ~DOKUMENT)
    QStringList sql;             // the section's statement, line by line
    QStringList kopf;            // the six header captions
    QStringList breiten;         // their widths
    QString ordnerFeld;          // the stored folder
    QString dateiFeld;           // the stored file name
};

const std::array<VerknPruefAbschnitt, 4>& VerknPruefAbschnitte();

// A stored folder and file name as a link row holds them.
struct VerknOrt {
    QString ordner;
    QString datei;
};

// The folder and file name of row `row` of the section's open query, as stored.
VerknOrt VerknOrtAus(const db::Query& query, int row, const VerknPruefAbschnitt& abschnitt);

// What the report shows of row `row` of the section's open query: the five value cells as
// text (not yet escaped), the link's key and its stored folder and name.
UngueltigeVerkn UngueltigeVerknAus(const db::Query& query, int row,
                                   const VerknPruefAbschnitt& abschnitt);

}  // namespace documents
