#pragma once
#include <QString>

namespace db {
class Query;
}

namespace app {

struct AppState;

// Logs the user in: silently when the command line gave a password, otherwise through
// the login dialog. Fills the current-user fields of the state and sets bAnmeldungOk;
// false when the program must end (wrong silent login, cancelled dialog). The general
// query is closed in every case.
bool BenutzerAnmelden(AppState& state);

// The encoded password of the user row the query stands on. Not trimmed like other fields:
// an encoded password may begin or end with a blank-like character. Only the blanks that
// pad a fixed-width column go.
QString StoredPassword(const db::Query& query);

}  // namespace app
