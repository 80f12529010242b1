#include "Account.h"

#include <QFileInfo>

namespace platform {

bool RunningAsAdministrator()
{
#ifdef Q_OS_WIN
    return false;  // the browser's sandbox works under any Windows account
#else
    return QFileInfo(QStringLiteral("/proc/self")).ownerId() == 0;
#endif
}

}  // namespace platform
