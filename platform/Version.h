#pragma once
#include <QString>

namespace platform {
// Four numbers of the program version; the build number zero-padded to four digits.
QString VersionText(int major, int minor, int release, int build);
// The version compiled into this program.
QString ProgramVersion();
}  // namespace platform
