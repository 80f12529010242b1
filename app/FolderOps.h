#pragma once
#include <QString>

namespace app {

inline constexpr int kErrFolderNotCreated = 2000;

// Makes sure a folder exists, creating it with its parents; silent, the caller shows the
// message (code 2000).
bool VerzeichnisSicherstellen(const QString& path, int& errorCode, QString& errorMessage);
// Checks a folder and creates it when missing, telling the user; with checkOnly a missing
// folder just gives false.
bool VerzeichnisPruefen(const QString& path, bool announce, bool checkOnly);
// Creates the folder with all missing parents.
bool VerzeichnisAnlegen(const QString& path);

}  // namespace app
