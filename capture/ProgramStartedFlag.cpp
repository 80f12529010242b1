#include "ProgramStartedFlag.h"

#include <QDir>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace capture {

namespace {
// Flags this process holds; their handles stay open until the process ends.
QSet<QString>& heldFlags() {
    static QSet<QString> held;
    return held;
}
QMutex& heldMutex() {
    static QMutex mutex;
    return mutex;
}
}  // namespace

QString ProgramStartedFlagFile(const QString& programName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    // Percent-encoded, so that no program name can leave the folder or clash with another.
    const QString safe = QString::fromLatin1(QUrl::toPercentEncoding(programName));
    return QDir(folder).filePath(QStringLiteral("tolvana-gestartet-") + safe +
                                 QStringLiteral(".lock"));
}

bool RaiseProgramStartedFlag(const QString& programName) {
    QMutexLocker lock(&heldMutex());
    if (heldFlags().contains(programName)) return false;
#ifdef Q_OS_WIN
    const std::wstring name = programName.toStdWString();
    HANDLE handle = CreateSemaphoreW(nullptr, 0, 1, name.c_str());
    if (handle == nullptr) return false;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(handle);
        return false;
    }
#else
    const QByteArray path = QFile::encodeName(ProgramStartedFlagFile(programName));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
#endif
    // The handle is never closed: the flag goes with the process.
    heldFlags().insert(programName);
    return true;
}

}  // namespace capture
