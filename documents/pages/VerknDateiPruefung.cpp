/*
 * Decides whether a link's file is missing on disk, and caches that answer per row of a document
 * list so the grid's repeated cell drawing asks the file system once per row until vergessen
 * clears it.
 */
#include "VerknDateiPruefung.h"

#include <QFileInfo>

#include "db/Query.h"
#include "db/ValueText.h"
#include "documents/LinkPath.h"

namespace documents {

bool VerknDateiFehlt(const QString& pfad, const QString& dateiname)
{
    if (dateiname.isEmpty()) return false;
    // Blanks around folder + name do not count, as the suite's own check has it.
    QString folder = pfad;
    while (!folder.isEmpty() && folder.front().isSpace()) folder.remove(0, 1);
    return !QFileInfo(LocalLinkFile(folder, dateiname).trimmed()).isFile();
}

bool VerknDateiPruefung::fehlt(const db::Query& liste, int row)
{
    const auto known = m_fehlt.constFind(row);
    if (known != m_fehlt.constEnd()) return *known;
    const int pfad = liste.fieldIndex(m_pfadFeld);
    const int name = liste.fieldIndex(m_dateinameFeld);
    // A list lacking either field reports nothing missing, and that answer is cached like any
    // other.
    const bool missing = pfad >= 0 && name >= 0 &&
                         VerknDateiFehlt(db::ValueToText(liste.valueAt(row, pfad)),
                                         db::ValueToText(liste.valueAt(row, name)));
    m_fehlt.insert(row, missing);
    return missing;
}

}  // namespace documents
