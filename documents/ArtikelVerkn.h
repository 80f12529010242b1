#pragma once
#include <QString>

namespace db {
class Query;
}

namespace documents {

// One row of ~MARTBILD: a file linked to an article. (ARTNR, LFDNR) identifies it; the
// full file name is PFADNAME immediately followed by DATEINAME.
struct ArtikelVerkn {
    QString ARTNR;
    int LFDNR = 0;
    QString DATEINAME;
    QString PFADNAME;  // ends with the path separator
    QString TEXT;
    int BILDKENNZ = 0;

    QString fullFileName() const { return PFADNAME + DATEINAME; }
};

// The folder part of a full file name with its trailing separator ("C:\Daten\" of
// "C:\Daten\Angebot.pdf"), and the file part after it.
QString FolderPartOf(const QString& fullFileName);
QString FilePartOf(const QString& fullFileName);

// Links a file to an article under the next running number (highest + 1, 1 for the
// first). Database errors are thrown; the query is closed afterwards in every case.
void ArtikelVerknAnlegen(db::Query& query, const QString& artNr, const QString& fullFileName);

// Links a file of this machine to an article where it lies, its folder in the stored form
// (path mapping applied). A file the link could not name (see LinkOfFile) is refused with a
// message before anything is written: false then.
bool ArtikelDateiVerknuepfen(db::Query& query, const QString& artNr, const QString& localFile);

// Points an existing article link at another file the user picks in the article file
// dialog, which starts in `startFolder`; afterwards `startFolder` is the picked file's
// folder. False when the user cancelled or the picked file was refused with a message
// (nothing changed).
bool ArtikelVerknNeu(db::Query& query, const QString& sArtNr, int iLfdNr, QString& startFolder);

// Deletes one article link, after asking when `bFragen` is set; false when the user said
// No. The file on disk is never touched.
bool ArtikelVerknLoeschen(db::Query& query, const QString& sArtNr, int iLfdNr, bool bFragen);

}  // namespace documents
