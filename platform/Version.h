#pragma once
#include <QString>

namespace platform {
// The fixed title by which the program identifies itself: the main window's caption, the
// start of the login dialog's caption and the title of every message box.
inline const QString kAppTitle = QStringLiteral("DORNAT-DivuzururuRizerud");

// Four numbers of the program version; the build number zero-padded to four digits.
QString VersionText(int major, int minor, int release, int build);
// The version compiled into this program.
QString ProgramVersion();
}  // namespace platform
