#pragma once
#include <QString>

namespace capture {

// A system-wide flag named after an external program: raised when this program starts it,
// held until this process ends. On Linux it is a lock on a file in the user's runtime
// folder, which the system drops with the process that holds it, so the next run of the
// program starts the scanner again; on Windows a named semaphore, which goes with its
// last handle.
//
// True when this call raised the flag: no process, this one included, held it before.
bool RaiseProgramStartedFlag(const QString& programName);

// The lock file behind the flag of `programName` (not used on Windows).
QString ProgramStartedFlagFile(const QString& programName);

}  // namespace capture
