#pragma once
#include <QString>

namespace app {
struct AppState;
// Reads sections Path and Options of the main configuration file (state.strIniFile);
// a missing file or key gives the defaults. `programFolder` is the default of Path/Prog.
void ReadMainConfig(AppState& state, const QString& programFolder);
}  // namespace app
