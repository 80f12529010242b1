#include "DemoGenerator.h"

#include <QDir>
#include <QSqlQuery>

#include "DemoContext.h"

namespace demo {

namespace {

QString CheckOptions(const DemoOptions& o)
{
    if (o.docDir.isEmpty()) return "Kein Dokumenten-Ordner angegeben.";
    if (o.contacts < 1 || o.articles < 1) return "Mindestens ein Kontakt und ein Artikel sind nötig.";
    if (o.orders < 0 || o.invoices < 0 || o.purchaseOrders < 0 || o.workshopOrders < 0 ||
        o.incomingInvoices < 0 || o.documentLinks < 0 || o.articleLinks < 0 || o.maxFiles < 1)
        return "Anzahlen dürfen nicht negativ sein.";
    if (o.missingFraction < 0 || o.missingFraction > 1) return "Anteil fehlender Dateien muss zwischen 0 und 1 liegen.";
    if (!o.today.isValid()) return "Ungültiges Bezugsdatum.";
    return {};
}

// A larger page cache while the generator runs keeps SQLite from spilling pages of the
// open transaction to disk; the connection's own setting comes back afterwards.
class SqliteCache {
public:
    SqliteCache(QSqlDatabase& db, DbKind kind) : db_(db)
    {
        if (kind != DbKind::SQLite) return;
        QSqlQuery query(db_);
        if (query.exec("PRAGMA cache_size") && query.next()) previous_ = query.value(0).toString();
        query.exec("PRAGMA cache_size=-65536");  // 64 MB
    }
    ~SqliteCache()
    {
        if (!previous_.isEmpty()) QSqlQuery(db_).exec("PRAGMA cache_size=" + previous_);
    }

private:
    QSqlDatabase& db_;
    QString previous_;
};

}  // namespace

bool GenerateDemoData(QSqlDatabase& db, const DemoOptions& options, QString* error)
{
    auto failWith = [error](const QString& message) {
        if (error) *error = message;
        return false;
    };
    if (const QString problem = CheckOptions(options); !problem.isEmpty()) return failWith(problem);
    if (options.writeFiles && !QDir().mkpath(options.docDir))
        return failWith("Ordner konnte nicht angelegt werden: " + options.docDir);
    if (!db.transaction()) return failWith("Transaktion konnte nicht begonnen werden.");

    detail::Generation g(db, options);
    // SQLite builds the link table's indexes much faster after the load than during
    // it. (On MariaDB index changes would end the transaction.)
    const bool deferIndexes = options.kind == DbKind::SQLite && options.documentLinks >= 20000;
    const SqliteCache cache(db, options.kind);
    const bool ok =
        (!deferIndexes || RunStatements(db, DropIndexStatements(options.kind, "DOKUMENT"), &g.error)) &&
        detail::GenerateMasterData(g) && detail::GenerateVouchers(g) && detail::GenerateLinks(g) &&
        (!deferIndexes || RunStatements(db, IndexStatements(options.kind, "DOKUMENT"), &g.error));
    if (!ok) {
        db.rollback();
        return failWith(g.error);
    }
    if (!db.commit()) return failWith("Transaktion konnte nicht abgeschlossen werden.");
    return true;
}

}  // namespace demo
