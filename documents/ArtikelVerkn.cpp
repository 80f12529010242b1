/*
 * Writes the links between articles and files into ~MARTBILD: it adds a row under the next running
 * number, re-points a row at a newly picked file, or deletes a row. A picked or local file first
 * goes through LinkOfFile, and a refused link stops before any SQL is run. Full file names are
 * split at the last "/" or "\" into the folder and file parts the table stores.
 */
#include "ArtikelVerkn.h"

#include "DokumentDateiWaehlen.h"
#include "LinkedFile.h"
#include "VerknLoeschenFrage.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"

namespace documents {

using db::SqlInt;
using db::SqlStr;

namespace {
// With neither separator present both searches give -1, so the folder part is empty and the file
// part is the whole name; "a/b.txt" gives 1, so "a/" and "b.txt".
qsizetype lastSeparator(const QString& fullFileName) {
    return qMax(fullFileName.lastIndexOf(QLatin1Char('/')),
                fullFileName.lastIndexOf(QLatin1Char('\\')));
}

// Closes the query when the scope ends, also when a statement throws.
struct QueryCloser {
    db::Query& query;
    ~QueryCloser() { db::QueryClose(query); }
};

LinkColumns articleColumns(const db::Query& query) {
    // Without a connection to read the columns from, the fixed widths 200 and 100 are used.
    return query.connection() ? ArticleLinkColumns(*query.connection()) : LinkColumns{200, 100};
}
}  // namespace

QString FolderPartOf(const QString& fullFileName) {
    return fullFileName.left(lastSeparator(fullFileName) + 1);
}

QString FilePartOf(const QString& fullFileName) {
    return fullFileName.mid(lastSeparator(fullFileName) + 1);
}

void ArtikelVerknAnlegen(db::Query& query, const QString& artNr, const QString& fullFileName) {
    // The closer also covers a throw from the SELECT or the INSERT.
    QueryCloser closer{query};
    db::QueryOpenSql(
        query,
        {QStringLiteral("SELECT Max(LFDNR) As MaxNr FROM ~MARTBILD where ARTNR=") + SqlStr(artNr)});
    // The highest number plus one, so an article whose links reach 3 gets 4.
    const int lfdNr = db::FieldInt(query, QStringLiteral("MaxNr")) + 1;
    // The read must be closed before the same query runs the INSERT.
    db::QueryClose(query);
    db::QueryExecSql(query, {
                                QStringLiteral("INSERT INTO ~MARTBILD"),
                                QStringLiteral("(ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT)"),
                                QStringLiteral("VALUES ("),
                                SqlStr(artNr) + QLatin1Char(','),
                                SqlInt(lfdNr) + QLatin1Char(','),
                                SqlStr(FilePartOf(fullFileName)) + QLatin1Char(','),
                                SqlStr(FolderPartOf(fullFileName)) + QLatin1Char(','),
                                SqlStr(QString()) + QLatin1Char(')'),
                            });
}

bool ArtikelDateiVerknuepfen(db::Query& query, const QString& artNr, const QString& localFile) {
    const LinkOfLocalFile link = LinkOfFile(localFile, articleColumns(query));
    if (LinkRefused(link.problem)) return false;
    // The stored folder, with path mapping applied, is written and not the local file's own
    // folder.
    ArtikelVerknAnlegen(query, artNr, link.storedFolder + link.name);
    return true;
}

bool ArtikelVerknNeu(db::Query& query, const QString& sArtNr, int iLfdNr, QString& startFolder) {
    const QString file = DokumentDateiWaehlen(startFolder);
    if (file.isEmpty()) return false;
    const LinkOfLocalFile link = LinkOfFile(file, articleColumns(query));
    if (LinkRefused(link.problem)) return false;
    db::QueryExecSql(query,
                     {
                         QStringLiteral("UPDATE ~MARTBILD set"),
                         QStringLiteral("DATEINAME=") + SqlStr(link.name) + QLatin1Char(','),
                         QStringLiteral("PFADNAME=") + SqlStr(link.storedFolder),
                         QStringLiteral("where ARTNR=") + SqlStr(sArtNr),
                         QStringLiteral("and LFDNR=") + SqlInt(iLfdNr),
                     });
    // The start folder moves only after the row was updated, and to the picked file's local
    // folder, not its stored form.
    startFolder = FolderPartOf(file);
    return true;
}

bool ArtikelVerknLoeschen(db::Query& query, const QString& sArtNr, int iLfdNr, bool bFragen) {
    // Without bFragen the row is deleted without asking.
    if (bFragen && !VerknLoeschenBestaetigt()) return false;
    db::QueryExecSql(query, {QStringLiteral("DELETE FROM ~MARTBILD where ARTNR=") + SqlStr(sArtNr) +
                             QStringLiteral(" and LFDNR=") + SqlInt(iLfdNr)});
    return true;
}

}  // namespace documents
