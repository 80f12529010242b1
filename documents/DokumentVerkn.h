#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Query;
}

namespace documents {

// One row of ~DOKUMENT: a file or web address linked to a contact and/or vouchers. A
// reference of 0 (or NULL) means none; the full file name is D_PFAD followed by
// D_DATEINAME (for a web address D_PFAD is empty and D_DATEINAME the address).
struct DokumentVerkn {
    int ID = 0;  // assigned by the database
    int D_DOKUMENTENART = 1;
    int D_BEZUG_FORMULAR = 3;
    int D_BEZUG_ADRNR = 0;
    QString D_EMPF_KURZNAME;
    int D_BEZUG_AUFTRNR = 0;
    int D_BEZUG_BESTELLNR = 0;
    int D_BEZUG_RECHNNR = 0;
    int D_BEZUG_EINGERCHNR = 0;
    int D_BEZUG_REPAUFTRNR = 0;
    QString D_PFAD;  // ends with the path separator; empty for a web address
    QString D_DATEINAME;
    QString D_BETREFF;
    QString D_BEMERKUNG;
    QDate ERFDATUM;
    QString ERFUSER;

    QString fullFileName() const { return D_PFAD + D_DATEINAME; }
};

// The four kinds of rows the program inserts; each writes its own set of columns.
enum class DokumentVerknArt {
    KontaktDatei,  // contact page: a file where it lies, D_BEZUG_AUFTRNR written as 0
    BelegDatei,    // voucher page, "Neue Verkn.": contact, order, purchase order, invoice, incoming
                   // invoice
    WebAdresse,   // voucher page, "Neue WWW": contact, order, purchase order, invoice; empty folder
    AblageDatei,  // voucher page, a captured file copied into the document folder: all six
                  // references
};

// The insert statement of a link of that kind, line by line: the column lists, "VALUES (",
// one value per line and the two constants on the line "3,1,". ERFDATUM is today and
// ERFUSER the row's ERFUSER (the logged-in user's short name); ID and ERFDATUM of `row`
// are not used.
QStringList DokumentVerknInsertSql(DokumentVerknArt art, const DokumentVerkn& row);
// Executes that insert on the query; database errors are thrown.
void DokumentVerknEinfuegen(db::Query& query, DokumentVerknArt art, const DokumentVerkn& row);

// Deletes one link row, after asking when `bFragen` is set; false when the user said No.
// The file on disk is never touched.
bool DokumentVerknLoeschen(db::Query& query, int iID, bool bFragen);

}  // namespace documents
