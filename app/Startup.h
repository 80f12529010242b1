#pragma once
#include <QString>
#include <QStringList>

#include "platform/Version.h"

namespace app {
struct AppState;

using platform::kAppTitle;

QString ProgrammVersionErmitteln();

// The creation step: command line, main configuration file, dialect, connection and the
// public staging folder. False when the program must end; `fatalMessage` then holds
// what to show. A public folder that cannot be created is reported in `warning` and the
// run goes on.
bool RunCreationStep(AppState& state, const QStringList& arguments, const QString& programFolder,
                     QString& fatalMessage, QString& warning);

// Prepares the connection's date order: "SET DATEFORMAT dmy", for the kind "MSSQL" only
// (exact case); a connection made again after the server was lost gets it again.
void PrepareDateFormat(AppState& state);

// The per-user settings file path and the user's own folder, once the user is known.
void SetUserFolders(AppState& state);

}  // namespace app
