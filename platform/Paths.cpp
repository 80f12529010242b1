/*
 * Path helpers that join folders and names with the native separator, read configured paths with
 * "\" as a separator on every system, locate the shared documents folder and the program folder,
 * and test whether a file exists or a path lies inside a folder.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace platform {

QChar PathDelim()
{
#ifdef Q_OS_WIN
    return QLatin1Char('\\');
#else
    return QLatin1Char('/');
#endif
}

QString ConfiguredPath(const QString& path)
{
#ifdef Q_OS_WIN
    return path;
#else
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
#endif
}

static bool endsWithDelim(const QString& s)
{
    return s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'));
}

QString IncludeTrailingPathDelim(const QString& folder)
{
    // An empty folder stays empty rather than becoming a lone separator.
    if (folder.isEmpty() || endsWithDelim(folder)) return folder;
    return folder + PathDelim();
}

QString ExcludeTrailingPathDelim(const QString& folder)
{
    QString f = folder;
    while (f.size() > 1 && endsWithDelim(f)) f.chop(1);
    return f;
}

QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty()) return name;
    QString n = name;
    while (n.startsWith(QLatin1Char('/')) || n.startsWith(QLatin1Char('\\'))) n.remove(0, 1);
    return IncludeTrailingPathDelim(folder) + n;
}

QString PublicDocumentsFolder()
{
    const QString overridden = qEnvironmentVariable("TOLVANA_PUBLIC_DIR");
    // The variable wins, then the system's public share location, then the home folder when Qt
    // reports no such location.
    if (!overridden.isEmpty()) return QDir::toNativeSeparators(overridden);
    QString dir = QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation);
    if (dir.isEmpty()) dir = QDir::homePath();
    return QDir::toNativeSeparators(dir);
}

QString ProgramFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

bool IsInsideFolder(const QString& path, const QString& folder)
{
    const QString p = QDir::cleanPath(QDir::fromNativeSeparators(ConfiguredPath(path)));
    const QString f = QDir::cleanPath(QDir::fromNativeSeparators(ConfiguredPath(folder)));
    if (f.isEmpty()) return false;
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    // cleanPath has already resolved "..", so "/data/a/../b/x" lies inside "/data/b"; the added
    // "/" keeps "/data/bx" outside it.
    if (p.compare(f, cs) == 0) return true;
    const QString prefix = f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
    return p.startsWith(prefix, cs);
}

bool IsExistingFile(const QString& path)
{
    if (path.isEmpty()) return false;
#ifdef Q_OS_UNIX
    struct stat st;
    // stat follows symbolic links, and S_ISREG rejects folders and devices.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
#else
    return QFileInfo(path).isFile();
#endif
}

}  // namespace platform
