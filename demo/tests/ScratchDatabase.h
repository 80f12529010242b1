#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "DemoSchema.h"

namespace demo::test {

// A fresh, empty database of one kind for one test: an SQLite file in a temporary
// folder, or a throwaway database on the MariaDB server that TOLVANA_TEST_MARIADB
// names ("host=127.0.0.1;port=3307;user=root;password="). Removed again afterwards.
class ScratchDatabase {
public:
    explicit ScratchDatabase(DbKind kind);
    ~ScratchDatabase();

    // Empty when the database is ready; otherwise why the test has to be skipped.
    const QString& unavailable() const { return unavailable_; }
    QSqlDatabase db() const;
    DbKind kind() const { return kind_; }
    // A temporary folder that lives as long as the database (for documents).
    QString folder() const { return dir_.path(); }

private:
    DbKind kind_;
    QTemporaryDir dir_;
    QString connection_;
    QString mariaDbName_;
    QString unavailable_;
};

const char* KindName(DbKind kind);

// One value per tested kind; SQLite always, MariaDB skips itself when no server is named.
#define DEMO_SKIP_IF_UNAVAILABLE(scratch)                                     \
    do {                                                                      \
        if (!(scratch).unavailable().isEmpty())                               \
            GTEST_SKIP() << (scratch).unavailable().toStdString();            \
    } while (0)

}  // namespace demo::test
