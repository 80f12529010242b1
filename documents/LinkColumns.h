#pragma once
#include <QString>

namespace db {
class Connection;
}

namespace documents {

// The columns of a link table that hold the folder and the file name, with the widths the
// database declares for them. A longer text would be cut by a server that is not in strict
// mode, and the link would name no file.
struct LinkColumns {
    int folderWidth = 200;
    int nameWidth = 200;
};

// ~MARTBILD: PFADNAME (the suite's width 200), DATEINAME (100).
LinkColumns ArticleLinkColumns(const db::Connection& connection);
// ~DOKUMENT: D_PFAD (200), D_DATEINAME (200).
LinkColumns DocumentLinkColumns(const db::Connection& connection);

// The number of characters the database declares for a text column of a suite table (name
// without the table marker); `fallback` when the database does not say it (or cannot be
// asked).
int DeclaredTextWidth(const db::Connection& connection, const QString& table, const QString& column,
                      int fallback);

}  // namespace documents
