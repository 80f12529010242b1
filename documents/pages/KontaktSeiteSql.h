#pragma once
#include <QString>
#include <QStringList>

namespace documents {

// The status list "Kontakt-Status:" and the kind list "Kontakt-Art:"; -1 = nothing chosen.
enum KontaktStatus { KontaktStatusKeiner = -1, KontaktAktiv, KontaktInaktiv, KontaktMarketing, KontaktStorno };
enum KontaktArt { KontaktArtKeine = -1, KontaktArtAlle, KontaktNurKunden, KontaktNurLieferanten };

// What the contact list is searched by.
struct KontaktSuche {
    QString suchtext;  // as typed in editSearchKontakte
    int status = KontaktStatusKeiner;
    int art = KontaktArtKeine;
    bool nurMitDoks = false;
    QString orderBy;
};

// The sort column of the contact list: empty text, or anything that is not a plain column
// list, gives "KURZNAME".
QString KontaktSortierung(const QString& orderBy);

// The contact list; the search text goes in as a LIKE pattern and cannot change the statement.
QStringList KontakteSuchenSql(const KontaktSuche& suche);

// Every document link of a contact, also those of its vouchers, newest first (links of
// the same day by their ID, the last one written first).
QStringList KontaktDokumenteSql(int adrNr);

// Deleting one link and the new name of a renamed file.
QStringList KontaktDokumentLoeschenSql(int id);
QStringList KontaktDokumentDateinameSql(const QString& neuerName, int id);

}  // namespace documents
