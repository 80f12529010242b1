/*
 * Formats version numbers: VersionText(2, 1, 0, 37) gives "2.1.0.0037", and a five-digit build is
 * kept whole because 4 is only the minimum width.
 */
#include "Version.h"

#include "VersionConfig.h"

namespace platform {

QString VersionText(int major, int minor, int release, int build)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(major)
        .arg(minor)
        .arg(release)
        .arg(build, 4, 10, QLatin1Char('0'));
}

QString ProgramVersion()
{
    return VersionText(TOLVANA_VERSION_MAJOR, TOLVANA_VERSION_MINOR, TOLVANA_VERSION_PATCH,
                       TOLVANA_VERSION_BUILD);
}

}  // namespace platform
