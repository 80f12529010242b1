/*
 * Builds the SQL fragments that the head-list searches share, and picks a page's sort column.
 */
#include "SearchSqlCommon.h"

namespace search {

QStringList LikeBlock(const QStringList& beginnings, const QString& pattern)
{
    QStringList lines{QStringLiteral("and (")};
    // Each beginning is closed with the pattern, a wildcard and ')', giving one condition line per
    // beginning.
    for (const QString& beginning : beginnings) lines << beginning + pattern + QStringLiteral("%')");
    lines << QStringLiteral("    )");
    return lines;
}

QString SortFieldOrDefault(const QString& field, const QString& fallback)
{
    return field.isEmpty() ? fallback : field;
}

}  // namespace search
