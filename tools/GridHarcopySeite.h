#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/DataGridModel.h"

namespace db {
class Query;
}

namespace tools {

// One printed field of a grid's query: its title, display width in characters and how its
// values are written.
struct DruckFeld {
    QString field;
    QString label;  // the grid's title, "~" already a blank
    int widthChars = 10;
    bool text = true;          // text: an empty value is "&nbsp;"
    bool rightAligned = false;  // numbers
};

// The fields of the query in their field order: first those the grid was designed with (in
// the designed order, hidden ones included), then the query's other fields in the order the
// statement lists them. At most `anzahl` of them.
QList<DruckFeld> DruckFelder(const db::Query& query, const QList<app::GridColumn>& columns, int anzahl);

// Each width as a whole-number share of the sum in percent, halves rounded to even.
QList<int> BreitenAnteile(const QList<int>& widths);

// The page of the print-out: head, the grid's note in bold, one table with a title row and
// one row per record of the query (values HTML-escaped), end. `zeileGeschrieben` is called
// after each record with its number (1-based). The query's current row is not moved.
QStringList GridHarcopySeite(const db::Query& query, const QList<DruckFeld>& felder,
                             const QString& hinweis,
                             const std::function<void(int)>& zeileGeschrieben = {});

}  // namespace tools
