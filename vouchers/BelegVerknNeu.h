#pragma once
#include <QString>

#include "BelegListStatement.h"

namespace app {
struct AppState;
class PageHost;
}

namespace vouchers {

// "Neue Verkn.": links a file the user picks where it lies, to the contact and vouchers of
// the current record (a number not set there comes from the selected row). The recipient
// short name is the header's contact name. True when a link was written (the list is to
// be reloaded).
bool VerknuepfungNeu(app::AppState& state, const RowReferences& row, const QString& kurzname);

// "Neue WWW": links the address the user browses to in the web browser dialog, to the
// current record only. True when a link was written.
bool WebVerknuepfungNeu(app::AppState& state, app::PageHost& host, const QString& kurzname);

}  // namespace vouchers
