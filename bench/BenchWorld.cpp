/*
 * Builds and keeps the single benchmark world. get returns the live world of the requested kind,
 * or destroys it and creates one of the other kind, while create opens the connection and fills it
 * with the demo schema and data. A kind that failed once keeps its message, so later calls for it
 * return nullptr at once without trying again. The SQL dialect is set for the whole process, so
 * get sets it again whenever it hands out a world it already holds.
 */
#include "BenchWorld.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include "db/Dialect.h"
#include "demo/DemoSchema.h"
#include "testsupport/PrivateMariaDb.h"

namespace bench {

const char* DbKindName(DbKind kind) { return kind == DbKind::SQLite ? "SQLite" : "MariaDB"; }

World::~World() { state.connection.close(); }

namespace {
std::unique_ptr<World> current;
}

World* World::get(DbKind kind, const demo::DemoOptions& options, QString* error)
{
    // Index 0 is SQLite and 1 is MariaDB; once a slot holds a message, that kind is refused for
    // the rest of the run.
    static QString failed[2];
    // Closed while the application still stands: the connection needs Qt's SQL parts.
    static const bool closedAtQuit = [] {
        qAddPostRoutine([] { current.reset(); });
        return true;
    }();
    Q_UNUSED(closedAtQuit);
    const int slot = kind == DbKind::SQLite ? 0 : 1;
    if (!failed[slot].isEmpty()) {
        *error = failed[slot];
        return nullptr;
    }
    if (current && current->m_kind == kind) {
        db::SetSqlDialect(kind == DbKind::SQLite ? db::DialectSqlite : db::DialectMysql);
        return current.get();
    }
    // The old world closes first because only one world at a time may hold the program's
    // connection name.
    current.reset();
    auto world = std::unique_ptr<World>(new World);
    if (!world->create(kind, options, error)) {
        // An empty message would leave the slot looking unfailed, so a fixed text is stored
        // instead.
        failed[slot] = error->isEmpty() ? QStringLiteral("unbekannter Fehler") : *error;
        return nullptr;
    }
    current = std::move(world);
    return current.get();
}

bool World::create(DbKind kind, demo::DemoOptions options, QString* error)
{
    m_kind = kind;
    db::Connection::QtParams params;
    if (kind == DbKind::SQLite) {
        db::SetSqlDialect(db::DialectSqlite);
        params = {QStringLiteral("QSQLITE"), m_dir.filePath(QStringLiteral("bench.sqlite")), {}, -1, {}, {}, {}};
    } else {
        if (!testsupport::PrivateMariaDb::available()) {
            *error = QStringLiteral("MariaDB ist nicht installiert");
            return false;
        }
        m_server = std::make_unique<testsupport::PrivateMariaDb>();
        // The buffer pool of a default installation (128 MB), not the tests' small one.
        if (!m_server->create(128)) {
            *error = m_server->error();
            return false;
        }
        {
            // Scoped so the admin connection closes before the benchmark connection opens on the
            // new database.
            db::Connection admin(QStringLiteral("bench-admin"));
            if (!admin.open({QStringLiteral("QMYSQL"), {}, QStringLiteral("127.0.0.1"), m_server->port(),
                             QStringLiteral("root"), {}, {}})) {
                *error = admin.lastError();
                return false;
            }
            QSqlQuery q(admin.database());
            if (!q.exec(QStringLiteral("CREATE DATABASE tolvana_bench CHARACTER SET utf8mb4"))) {
                *error = q.lastError().text();
                return false;
            }
        }
        db::SetSqlDialect(db::DialectMysql);
        params = {QStringLiteral("QMYSQL"), QStringLiteral("tolvana_bench"), QStringLiteral("127.0.0.1"),
                  m_server->port(), QStringLiteral("root"), {}, {}};
    }
    if (!state.connection.open(params)) {
        *error = state.connection.lastError();
        return false;
    }
    QSqlDatabase d = state.connection.database();
    const demo::DbKind demoKind = kind == DbKind::SQLite ? demo::DbKind::SQLite : demo::DbKind::MariaDB;
    options.kind = demoKind;
    // Documents go under the temporary folder unless the caller named a folder.
    if (options.docDir.isEmpty()) options.docDir = m_dir.filePath(QStringLiteral("Dokumente"));
    return demo::CreateSchema(d, demoKind, error) && demo::GenerateDemoData(d, options, error);
}

}  // namespace bench
