#pragma once
#include <QString>
#include <QStringList>

namespace search {

// The block of LIKE lines every head-list search shares: "and (", one line per fixed
// beginning with the pattern and "%')", then "    )". The pattern must already be safe
// between the apostrophes of a literal (db::LikePattern).
QStringList LikeBlock(const QStringList& beginnings, const QString& pattern);

// The sort column of a page, or its default when none was stored.
QString SortFieldOrDefault(const QString& field, const QString& fallback);

}  // namespace search
