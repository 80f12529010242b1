#pragma once
#include <QString>

namespace app {
struct AppState;
// Empty when the main configuration file can be read; otherwise the message that names it
// as missing or unreadable. Without it every setting would be a default, and the start would
// end with a failed server login that hides the cause.
QString MainConfigProblem(const QString& iniFile);

// Reads sections Path and Options of the main configuration file (state.strIniFile);
// a missing file or key gives the defaults. `programFolder` is the default of Path/Prog.
// The path mappings of section Pfadzuordnung take effect at once.
void ReadMainConfig(AppState& state, const QString& programFolder);
}  // namespace app
