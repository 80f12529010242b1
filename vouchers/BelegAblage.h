#pragma once
#include <QString>

#include "BelegListStatement.h"
#include "app/CurrentRecord.h"
#include "documents/DokumentAblage.h"

namespace db {
class Query;
}

namespace vouchers {

// The record a batch of files is filed for: each number of the current record when it is
// at least 1, else the reference of the row selected in the list.
app::CurrentRecord AblageDatensatz(const app::CurrentRecord& current, const RowReferences& row);

// What became of one file.
struct AblageDateiErgebnis {
    bool abgelegt = false;  // copied and linked
    QString ziel;           // the local file the link names, when filed
    QString fehler;         // German text: why it was not filed, or what went wrong after
};

// The one way a list of files is filed for a record, used by the create-link panel and the
// command line: the record's document folder from its template (made when missing), each
// file copied there under a name no other file has, its link written, and only then the
// source deleted. Nothing is shown: every failure comes back as German text for the caller
// to show or print.
class BelegAblage {
public:
    // Reads and writes through `query`; `docDir` is the document folder of this machine.
    BelegAblage(db::Query& query, const QString& docDir, const QString& userKurzname);

    // For the whole batch: the user's branch, the contact's short name, the order's texts,
    // the template of the record's kind and the folder, made when missing. With
    // `kontaktVomAuftrag` a record without a contact takes the order's contact. False with
    // `fehler` when nothing may be filed.
    bool vorbereiten(const app::CurrentRecord& record, bool kontaktVomAuftrag, QString& fehler);

    // Files one local file with the subject `titel`; the source stays when `quelleBehalten`.
    AblageDateiErgebnis ablegen(const QString& quelle, const QString& titel, bool quelleBehalten);

    const documents::AblageBezug& bezug() const { return m_bezug; }
    // The local target folder, with a trailing separator; empty before vorbereiten.
    QString zielOrdner() const { return m_zielOrdner; }

private:
    db::Query& m_query;
    QString m_docDir;
    QString m_userKurzname;
    documents::AblageBezug m_bezug;
    QString m_zielOrdner;
    QString m_gespeicherterOrdner;  // the target folder as the link stores it
};

}  // namespace vouchers
