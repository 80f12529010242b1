#include "LinkColumns.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/SqlLiterals.h"

namespace documents {

namespace {

// The width in a declared type such as "VARCHAR(200)"; 0 when it names none.
int widthOfType(const QString& type)
{
    // Takes the first parenthesised number: "VARCHAR(200)" gives 200, while "TEXT" and
    // "NUMERIC(10,2)" give 0, because the pattern needs ")" right after the digits.
    static const QRegularExpression width(QStringLiteral("\\(\\s*(\\d+)\\s*\\)"));
    const QRegularExpressionMatch m = width.match(type);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

int sqliteWidth(QSqlQuery& q, const QString& table, const QString& column)
{
    // PRAGMA takes no bound values; the table name is one of the program's own constants.
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"") + table + QStringLiteral("\")"))) return 0;
    while (q.next())
        if (q.value(1).toString().compare(column, Qt::CaseInsensitive) == 0) return widthOfType(q.value(2).toString());
    return 0;
}

int catalogWidth(QSqlQuery& q, const QString& statement)
{
    // Only column 0 of the first row is read; a value that does not convert to a number gives 0,
    // which the caller treats as unknown.
    if (!q.exec(statement) || !q.next()) return 0;
    bool ok = false;
    const int w = q.value(0).toInt(&ok);
    return ok ? w : 0;
}

}  // namespace

int DeclaredTextWidth(const db::Connection& connection, const QString& table, const QString& column, int fallback)
{
    // Nothing is queried on a closed connection.
    if (!connection.isOpen()) return fallback;
    QSqlQuery q(connection.database());
    // The names go into the catalogue queries as SQL literals in upper case; MySQL and SQL Server
    // also apply UPPER to the catalogue side, while Oracle compares directly and matches only
    // names stored in upper case.
    const QString upperTable = db::SqlStr(table.toUpper());
    const QString upperColumn = db::SqlStr(column.toUpper());
    int width = 0;
    switch (db::SqlDialect()) {
    case db::DialectSqlite:
        width = sqliteWidth(q, table.toUpper(), column);
        break;
    case db::DialectMysql:
        width = catalogWidth(q, QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                                               "WHERE TABLE_SCHEMA=DATABASE() AND UPPER(TABLE_NAME)=") +
                                    upperTable + QStringLiteral(" AND UPPER(COLUMN_NAME)=") + upperColumn);
        break;
    case db::DialectMssql:
        width = catalogWidth(q, QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS "
                                               "WHERE UPPER(TABLE_NAME)=") +
                                    upperTable + QStringLiteral(" AND UPPER(COLUMN_NAME)=") + upperColumn);
        break;
    case db::DialectOracle:
        width = catalogWidth(q, QStringLiteral("SELECT CHAR_LENGTH FROM USER_TAB_COLUMNS WHERE TABLE_NAME=") +
                                    upperTable + QStringLiteral(" AND COLUMN_NAME=") + upperColumn);
        break;
    // Any other dialect leaves width at 0, so the fallback is returned.
    default:
        break;
    }
    // -1 (a text without limit) and a missing answer both leave the suite's own width.
    return width > 0 ? width : fallback;
}

// The fallbacks 200 and 100 apply when the database cannot say.
LinkColumns ArticleLinkColumns(const db::Connection& connection)
{
    return {DeclaredTextWidth(connection, QStringLiteral("MARTBILD"), QStringLiteral("PFADNAME"), 200),
            DeclaredTextWidth(connection, QStringLiteral("MARTBILD"), QStringLiteral("DATEINAME"), 100)};
}

LinkColumns DocumentLinkColumns(const db::Connection& connection)
{
    return {DeclaredTextWidth(connection, QStringLiteral("DOKUMENT"), QStringLiteral("D_PFAD"), 200),
            DeclaredTextWidth(connection, QStringLiteral("DOKUMENT"), QStringLiteral("D_DATEINAME"), 200)};
}

}  // namespace documents
