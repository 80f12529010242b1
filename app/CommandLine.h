#pragma once
#include <QStringList>

namespace app {
struct AppState;
// Reads the switches /K= /U= /P= /ADRNR= /ARTNR= /AUFTRNR= /RECHNR= /BESTNR= /ERID= /REPNR=
// from the arguments (without the program name), first to last.
void ReadCommandLine(const QStringList& arguments, AppState& state);
}  // namespace app
