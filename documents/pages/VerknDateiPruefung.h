#pragma once
#include <QHash>
#include <QString>

namespace db {
class Query;
}

namespace documents {

// Whether a link's file is missing: folder + name with the blanks around removed names no
// file. A link without a file name is never missing; a web address always is.
bool VerknDateiFehlt(const QString& pfad, const QString& dateiname);

// The same for the rows of a document list, each row asked of the file system once until
// the list is reloaded: the grid asks for every cell it draws.
class VerknDateiPruefung {
public:
    VerknDateiPruefung(QString pfadFeld, QString dateinameFeld)
        : m_pfadFeld(std::move(pfadFeld)), m_dateinameFeld(std::move(dateinameFeld)) {}

    bool fehlt(const db::Query& liste, int row);
    void vergessen() { m_fehlt.clear(); }

private:
    QString m_pfadFeld;
    QString m_dateinameFeld;
    QHash<int, bool> m_fehlt;
};

}  // namespace documents
