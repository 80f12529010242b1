#pragma once

namespace app {

struct AppState;

// Logs the user in: silently when the command line gave a password, otherwise through
// the login dialog. Fills the current-user fields of the state and sets bAnmeldungOk;
// false when the program must end (wrong silent login, cancelled dialog). The general
// query is closed in every case.
bool BenutzerAnmelden(AppState& state);

}  // namespace app
