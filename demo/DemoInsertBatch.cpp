/*
 * Builds multi-row INSERT statements as one growing SQL string: each value method calls separate
 * to open a statement or row and add commas, endRow checks the column count and flushes every
 * rowsPerStatement rows, and finish sends the rest. Values go in as literals, text quoted by
 * AppendText for the database kind.
 */
#include "DemoInsertBatch.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace demo {

namespace {

void AppendText(QString& out, DbKind kind, const QString& value)
{
    out += QLatin1Char('\'');
    // Fast path when nothing needs escaping; MariaDB also escapes backslashes, so "S:\Dok" becomes
    // 'S:\\Dok' there but stays 'S:\Dok' on SQLite, and "O'Neil" becomes 'O''Neil' on both.
    const bool plain = !value.contains(QLatin1Char('\'')) &&
                       (kind == DbKind::SQLite || !value.contains(QLatin1Char('\\')));
    if (plain) {
        out += value;  // the usual case: no copy
    } else {
        for (QChar c : value) {
            if (c == QLatin1Char('\'')) out += QLatin1Char('\'');
            if (c == QLatin1Char('\\') && kind == DbKind::MariaDB) out += QLatin1Char('\\');
            out += c;
        }
    }
    out += QLatin1Char('\'');
}

}  // namespace

QString SqlText(DbKind kind, const QString& value)
{
    QString out;
    AppendText(out, kind, value);
    return out;
}

InsertBatch::InsertBatch(QSqlDatabase db, DbKind kind, const QString& table,
                         const QStringList& columns, int rowsPerStatement)
    : db_(db),
      kind_(kind),
      head_("INSERT INTO " + TableName(kind, table) + " (" + columns.join(',') + ") VALUES "),
      columnCount_(int(columns.size())),
      rowsPerStatement_(rowsPerStatement)
{
}

void InsertBatch::separate()
{
    if (valuesInRow_ == 0) {
        if (pendingRows_ == 0) {
            // A new statement reserves the largest earlier statement's size, so building it seldom
            // reallocates.
            sql_.reserve(capacity_);
            sql_ += head_;
        } else {
            sql_ += ',';
        }
        sql_ += '(';
    } else {
        sql_ += ',';
    }
    ++valuesInRow_;
}

InsertBatch& InsertBatch::text(const QString& value)
{
    // Only a null QString becomes NULL; an empty one is written as ''.
    if (value.isNull()) return null();
    separate();
    AppendText(sql_, kind_, value);
    return *this;
}

InsertBatch& InsertBatch::integer(qint64 value)
{
    separate();
    sql_ += QString::number(value);
    return *this;
}

InsertBatch& InsertBatch::decimal(double value, int places)
{
    separate();
    sql_ += QString::number(value, 'f', places);
    return *this;
}

InsertBatch& InsertBatch::date(const QDate& value)
{
    if (!value.isValid()) return null();
    separate();
    // yyyy-MM-dd, written by hand: QDate::toString is slow at a million rows.
    char text[13];
    std::snprintf(text, sizeof text, "'%04d-%02d-%02d'", value.year(), value.month(), value.day());
    sql_ += QLatin1String(text);
    return *this;
}

InsertBatch& InsertBatch::null()
{
    separate();
    sql_ += QLatin1String("NULL");
    return *this;
}

bool InsertBatch::endRow()
{
    // On a mismatch the row stays open and error_ is set, so finish later returns false without
    // sending anything.
    if (valuesInRow_ != columnCount_) {
        error_ = QStringLiteral("%1: %2 values for %3 columns")
                     .arg(head_.left(40))
                     .arg(valuesInRow_)
                     .arg(columnCount_);
        return false;
    }
    sql_ += ')';
    valuesInRow_ = 0;
    ++pendingRows_;
    ++rowCount_;
    return pendingRows_ >= rowsPerStatement_ ? flush() : true;
}

bool InsertBatch::finish() { return error_.isEmpty() && flush(); }

bool InsertBatch::flush()
{
    if (pendingRows_ == 0) return true;
    QSqlQuery query(db_);
    const bool ok = query.exec(sql_);
    // The error keeps the driver text and the first 500 characters of the statement; the pending
    // rows are dropped either way.
    if (!ok) error_ = query.lastError().text() + "\n" + sql_.left(500);
    pendingRows_ = 0;
    capacity_ = std::max(capacity_, sql_.size());
    sql_.truncate(0);  // keeps the buffer for the next statement
    return ok;
}

}  // namespace demo
