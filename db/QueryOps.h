#pragma once
#include <QString>
#include <QStringList>

#include "Query.h"

namespace db {

inline constexpr int kErrQueryFailed = 1000;
inline constexpr int kErrForbiddenStatement = 1005;

// Opens the query's present statement; false when it holds "DROP DATA". Database errors
// are thrown (DbError) to the action that caused them.
bool QueryOpen(Query& query);
// Replaces the statement by the lines and opens it; false at a line holding "DROP DATA".
bool QueryOpenSql(Query& query, const QStringList& lines);
// As QueryOpenSql, but reports codes 1000 and 1005 instead of throwing.
void QueryOpenSqlCode(Query& query, const QStringList& lines, QString& message, int& code);
// Replaces the statement by the lines and executes it; errors are thrown.
bool QueryExecSql(Query& query, const QStringList& lines);
// Executes the present statement; errors are swallowed.
void QueryExec(Query& query);
// Closes the query and clears its statement.
void QueryClose(Query& query);

QString FieldStr(const Query& query, const QString& field);
int FieldInt(const Query& query, const QString& field);

}  // namespace db
