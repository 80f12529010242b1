/*
 * Finds and updates the database rows that link to one file. VerknuepfungenDerDatei reads the
 * MARTBILD and DOKUMENT rows for a file name and keeps those whose stored path resolves to the
 * given folder. VerknuepfungenUmbenennen rewrites the file name in exactly those rows inside one
 * transaction. DateiUndArtikelVerknuepfungenLoeschen deletes article links and then the file,
 * committing only when the file is gone. Transaktion rolls back in its destructor, so an exception
 * or early return leaves the database changes undone.
 */
#include "DateiVerknuepfungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "documents/LinkPath.h"

namespace tools {

namespace {

// One transaction on the query's connection: rolled back unless committed.
class Transaktion {
public:
    explicit Transaktion(db::Query& query)
    {
        // Throws before touching the database when there is no open connection.
        if (!query.connection() || !query.connection()->isOpen())
            throw db::DbError(QStringLiteral("Keine Verbindung zur Datenbank"));
        m_db = query.connection()->database();
        // m_offen records whether a transaction was started; the destructor rolls back only then.
        m_offen = m_db.transaction();
    }
    ~Transaktion()
    {
        if (m_offen) m_db.rollback();
    }
    void commit()
    {
        if (m_offen && !m_db.commit()) {
            // The error text is read before the rollback, which could replace it.
            const QString text = m_db.lastError().text();
            m_db.rollback();
            // Marked closed so the destructor does not roll back a second time.
            m_offen = false;
            throw db::DbError(text);
        }
        m_offen = false;
    }

private:
    QSqlDatabase m_db;
    bool m_offen = false;
};

QString normalised(const QString& folder)
{
    const QFileInfo info(folder);
    // The canonical path resolves links and "." or ".." parts but exists only for existing paths;
    // otherwise the cleaned path with forward slashes is used, e.g. "C:\Bilder\.\x" becomes
    // "C:/Bilder/x".
    const QString canonical = info.exists() ? info.canonicalFilePath() : QString();
    return canonical.isEmpty() ? QDir::cleanPath(QDir::fromNativeSeparators(folder)) : canonical;
}

}  // namespace

QStringList ShowFileLinksSql(const QString& dateiname)
{
    return {QStringLiteral("select MARTBILD.ARTNR, MARTBILD.LFDNR, MARTBILD.DATEINAME, MARTBILD.PFADNAME, "
                           "MARTBILD.TEXT, MARTBILD.BILDKENNZ,"),
            QStringLiteral("MART.TYP, MART.BEZEICHNUNG"), QStringLiteral("from ~MARTBILD MARTBILD"),
            QStringLiteral("left outer join ~MART MART on MART.ARTNR=MARTBILD.ARTNR"),
            QStringLiteral("WHERE MARTBILD.DATEINAME=") + db::SqlStr(dateiname),
            QStringLiteral("ORDER BY MARTBILD.ARTNR,MARTBILD.DATEINAME")};
}

bool GleicherOrdner(const QString& a, const QString& b)
{
    // An empty folder never matches, not even another empty one.
    if (a.isEmpty() || b.isEmpty()) return false;
#ifdef Q_OS_WIN
    // Folder names compare without case on Windows only.
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    return normalised(a).compare(normalised(b), cs) == 0;
}

DateiVerknuepfungen VerknuepfungenDerDatei(db::Query& query, const QString& ordner, const QString& dateiname)
{
    DateiVerknuepfungen links;
    // The quoted name is reused for both queries.
    const QString name = db::SqlStr(dateiname);
    db::QueryOpenSql(query, {QStringLiteral("select ARTNR, LFDNR, DATEINAME, PFADNAME, TEXT, BILDKENNZ from ~MARTBILD"),
                             QStringLiteral("WHERE DATEINAME=") + name, QStringLiteral("ORDER BY ARTNR, LFDNR")});
    for (int row = 0; row < query.recordCount(); ++row) {
        query.moveTo(row);
        documents::ArtikelVerkn link;
        link.ARTNR = db::FieldStr(query, QStringLiteral("ARTNR"));
        link.LFDNR = db::FieldInt(query, QStringLiteral("LFDNR"));
        link.DATEINAME = db::FieldStr(query, QStringLiteral("DATEINAME"));
        link.PFADNAME = db::FieldStr(query, QStringLiteral("PFADNAME"));
        link.TEXT = db::FieldStr(query, QStringLiteral("TEXT"));
        link.BILDKENNZ = db::FieldInt(query, QStringLiteral("BILDKENNZ"));
        // The name compares exactly as stored; a database that ignores case in its
        // comparison must not bring in the links of another file.
        if (link.DATEINAME == dateiname && GleicherOrdner(documents::LocalLinkFolder(link.PFADNAME), ordner))
            links.artikel << link;
    }
    // The document rows go through the same exact-name and folder check; only their IDs are kept.
    db::QueryOpenSql(query, {QStringLiteral("select ID, D_PFAD, D_DATEINAME from ~DOKUMENT"),
                             QStringLiteral("WHERE D_DATEINAME=") + name, QStringLiteral("ORDER BY ID")});
    for (int row = 0; row < query.recordCount(); ++row) {
        query.moveTo(row);
        if (db::FieldStr(query, QStringLiteral("D_DATEINAME")) == dateiname &&
            GleicherOrdner(documents::LocalLinkFolder(db::FieldStr(query, QStringLiteral("D_PFAD"))), ordner))
            links.dokumentIds << db::FieldInt(query, QStringLiteral("ID"));
    }
    // Closes the query so the caller's Query is free for the next statement.
    db::QueryClose(query);
    return links;
}

void VerknuepfungenUmbenennen(db::Query& query, const DateiVerknuepfungen& links, const QString& neuerName)
{
    // Every update happens or none does: if anything throws before the commit, the destructor
    // rolls back.
    Transaktion transaktion(query);
    for (const documents::ArtikelVerkn& link : links.artikel)
        db::QueryExecSql(query, {QStringLiteral("UPDATE ~MARTBILD SET DATEINAME=") + db::SqlStr(neuerName),
                                 QStringLiteral("WHERE ARTNR=") + db::SqlStr(link.ARTNR),
                                 QStringLiteral("and LFDNR=") + db::SqlInt(link.LFDNR)});
    for (int id : links.dokumentIds)
        db::QueryExecSql(query, {QStringLiteral("UPDATE ~DOKUMENT SET D_DATEINAME=") + db::SqlStr(neuerName),
                                 QStringLiteral("WHERE ID=") + db::SqlInt(id)});
    // Throws DbError when the commit fails.
    transaktion.commit();
}

bool DateiUndArtikelVerknuepfungenLoeschen(db::Query& query, const QString& datei,
                                            const QList<documents::ArtikelVerkn>& links)
{
    Transaktion transaktion(query);
    for (const documents::ArtikelVerkn& link : links) documents::ArtikelVerknLoeschen(query, link.ARTNR, link.LFDNR, false);
    // If the file cannot be removed, the function returns with the transaction still open, so the
    // destructor rolls back the link deletions and the links stay in place for the file that
    // remains.
    if (!QFile::remove(datei)) return false;
    transaktion.commit();
    return true;
}

}  // namespace tools
