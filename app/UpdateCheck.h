#pragma once
#include <QDateTime>
#include <QString>

namespace app {

struct AppState;

// The running program's file and the updater, as the update folder offers them.
QString ProgramFileName();  // "Tolvana.EXE" on Windows, "tolvana" elsewhere
QString UpdaterFileName();  // "AUTOUP.EXE" on Windows, "autoup" elsewhere

// A time in the packed MS-DOS form: date in the upper 16 bits, time in the lower 16
// (seconds in steps of two); -1 for times the form cannot hold (before 1980).
qint64 DosDateTime(const QDateTime& localTime);
// The last-write time of a file in that form; -1 when the file does not exist.
qint64 DosFileAge(const QString& path);

// What the updater is started with: its quoted path, "/ZMN", "/CP", "/A=" the quoted
// running program file and "/N=" the quoted new one, each followed by a blank.
QString UpdaterCommandLine(const QString& updatePath, const QString& programFolder);

enum class UpdateResult { NothingToDo, Declined, UpdaterStarted };

// The check for a newer program file in the update folder, once per start before the
// login. UpdaterStarted: the program must end now.
UpdateResult UpdatePruefen(AppState& state, const QString& programFolder);

}  // namespace app
