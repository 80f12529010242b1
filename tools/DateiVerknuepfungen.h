#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "documents/ArtikelVerkn.h"

namespace db {
class Query;
}

namespace tools {

// The links of every kind that name exactly one file on this machine: article links
// (~MARTBILD) and voucher and contact links (~DOKUMENT) whose stored folder, mapped to this
// machine, is the file's folder and whose name is the file's name.
struct DateiVerknuepfungen {
    QList<documents::ArtikelVerkn> artikel;
    QList<int> dokumentIds;
};

// The look-up of the file manager's link list: the article links of every file of that
// name, in any folder.
QStringList ShowFileLinksSql(const QString& dateiname);

// True when two local folders are the same folder (separators, a trailing separator and
// "." or ".." aside; links resolved when both exist).
bool GleicherOrdner(const QString& a, const QString& b);

// Reads the links of the file `ordner` + `dateiname`; database errors are thrown.
DateiVerknuepfungen VerknuepfungenDerDatei(db::Query& query, const QString& ordner, const QString& dateiname);

// Gives the links the file's new name: each by its key, all or none (one transaction on the
// query's connection). Database errors are thrown after the rollback.
void VerknuepfungenUmbenennen(db::Query& query, const DateiVerknuepfungen& links, const QString& neuerName);

// Deletes the file and its article links: the links first, in a transaction that is
// committed only when the file is gone. False when the file could not be deleted (links
// unchanged); database errors are thrown after the rollback, with the file untouched.
bool DateiUndArtikelVerknuepfungenLoeschen(db::Query& query, const QString& datei,
                                            const QList<documents::ArtikelVerkn>& links);

}  // namespace tools
