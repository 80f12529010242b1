#pragma once
#include <QString>

class QLabel;

namespace db {
class Query;
}

namespace app {

// Look-ups in the suite's parameter table ~KELPARAM. Name and variant are the program's
// own constants and compared in upper case. The query is closed afterwards.
bool ParamExists(db::Query& query, const QString& name, const QString& variant);
// PARAMTEXT1 of the row, trimmed (empty when NULL); `defaultText` only when no row exists.
QString ParamText1(db::Query& query, const QString& name, const QString& variant,
                   const QString& defaultText);

// True when the search text is shorter than `minimum`; the hint panel then shows
// "Bitte mind. <minimum> Zeichen eingeben!". Otherwise the panel is hidden.
bool MindestlaengePruefen(QLabel* panel, const QString& text, int minimum);

}  // namespace app
