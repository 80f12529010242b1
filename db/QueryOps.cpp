/*
 * Wraps a Query's statement handling. Each path replaces or keeps the SQL lines, rewrites "~"
 * table markers through ResolveTableNames, then opens or executes the result. The open paths
 * refuse any statement holding "DROP DATA" before it reaches the database; the exec paths do not
 * check for it. The field readers give an empty text or 0 while the query is not open.
 */
#include "QueryOps.h"

#include "DbError.h"
#include "TableNames.h"
#include "ValueText.h"

namespace db {

namespace {
const QLatin1String kDropData("DROP DATA");

// Takes the lines up to the first one holding "DROP DATA"; false when there is one.
bool takeLines(Query& query, const QStringList& lines)
{
    // The open result is closed before its text is replaced, so no result outlives the statement
    // that made it.
    if (query.isOpen()) query.close();
    query.sql.clear();
    for (const QString& line : lines) {
        // On a forbidden line, query.sql keeps only the lines before it, and the caller then opens
        // nothing.
        if (line.contains(kDropData)) return false;
        query.sql << line;
    }
    return true;
}
}  // namespace

bool QueryOpen(Query& query)
{
    if (query.isOpen()) query.close();
    // The check runs on the stored text, before the table markers are resolved.
    if (query.statementText().contains(kDropData)) return false;
    query.openStatement(ResolveTableNames(query.statementText()));
    return true;
}

bool QueryOpenSql(Query& query, const QStringList& lines)
{
    if (!takeLines(query, lines)) return false;
    query.openStatement(ResolveTableNames(query.statementText()));
    return true;
}

void QueryOpenSqlCode(Query& query, const QStringList& lines, QString& message, int& code)
{
    code = 0;
    message.clear();
    if (!takeLines(query, lines)) {
        code = kErrForbiddenStatement;
        message = QStringLiteral(
            "Unzulässige Anweisung \"[S]\" in einer Abfrage![LF][LF]Bitte diese Meldung an den "
            "Support schicken![LF][LF]Diese Anweisung wird ignoriert!");
        return;
    }
    // Only a DbError becomes code 1000; any other exception still propagates to the caller.
    try {
        query.openStatement(ResolveTableNames(query.statementText()));
    } catch (const DbError& e) {
        code = kErrQueryFailed;
        message = QStringLiteral("Fehler bei einer Datenbank-Abfrage!:") + e.message();
    }
}

bool QueryExecSql(Query& query, const QStringList& lines)
{
    if (query.isOpen()) query.close();
    // Unlike the open paths, these lines are taken whole, with no "DROP DATA" check.
    query.sql = lines;
    query.execStatement(ResolveTableNames(query.statementText()));
    return true;
}

void QueryExec(Query& query)
{
    try {
        query.execStatement(ResolveTableNames(query.statementText()));
    } catch (const DbError&) {
        // Swallowed by design: callers use it for statements whose failure does not matter.
    }
}

void QueryClose(Query& query)
{
    // Closing comes first, so the result is released while its statement text still exists.
    query.close();
    query.sql.clear();
}

QString FieldStr(const Query& query, const QString& field)
{
    if (!query.isOpen()) return {};
    return ValueToText(query.value(field)).trimmed();
}

int FieldInt(const Query& query, const QString& field)
{
    if (!query.isOpen()) return 0;
    const QVariant v = query.value(field);
    if (v.isNull()) return 0;
    bool ok = false;
    int n = v.toInt(&ok);
    if (ok) return n;
    // Values that are not an int go through double. Text "12.0" gives 12, while "12.5" and
    // non-numbers give 0.
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok && d == double(int(d)) ? int(d) : 0;
}

}  // namespace db
