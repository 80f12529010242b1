#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "DemoSchema.h"

namespace demo {

// Collects rows of one table as SQL literals and sends them as multi-row INSERT
// statements, which is what makes a million link rows affordable on both kinds.
class InsertBatch {
public:
    InsertBatch(QSqlDatabase db, DbKind kind, const QString& table, const QStringList& columns,
                int rowsPerStatement = 400);

    InsertBatch& text(const QString& value);  // a null QString is written as NULL
    InsertBatch& integer(qint64 value);
    InsertBatch& decimal(double value, int places = 2);
    InsertBatch& date(const QDate& value);  // an invalid date is written as NULL
    InsertBatch& null();

    // Closes the row; sends the statement when it holds rowsPerStatement rows.
    bool endRow();
    // Sends what is left.
    bool finish();

    const QString& error() const { return error_; }
    qint64 rowCount() const { return rowCount_; }

private:
    void separate();
    bool flush();

    QSqlDatabase db_;
    DbKind kind_;
    QString head_;
    int columnCount_;
    int rowsPerStatement_;
    QString sql_;
    qsizetype capacity_ = 0;
    int pendingRows_ = 0;
    int valuesInRow_ = 0;
    qint64 rowCount_ = 0;
    QString error_;
};

// A text literal for the kind: quotes doubled, and for MariaDB backslashes doubled too.
QString SqlText(DbKind kind, const QString& value);

}  // namespace demo
