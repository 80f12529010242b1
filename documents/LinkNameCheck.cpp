/*
 * Checks and repairs file names that become part of a link, and decides whether a path lies inside
 * a folder once links and ".." are resolved. LinkFileNameProblem tests a name in a fixed order and
 * returns the first refusal as finished German text. SafeLinkFileName rewrites the same characters
 * instead of refusing them. RealPathInside resolves both paths through realPath, which walks a
 * path part by part, follows the symbolic links of existing parts recursively and applies ".." to
 * the resolved parent. It then compares the two results as prefixes under the platform's case
 * rule.
 */
#include "LinkNameCheck.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "db/Messages.h"

namespace documents {

namespace {

const QChar kAcute(0x00B4);

bool isSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }
bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

// The reason's "[s]" receives the quoted name through MsgText, and the common request to choose
// another name follows after a line break.
QString refusal(const QString& reason, const QString& name)
{
    return db::MsgText(reason + QStringLiteral("[LF]Einen solchen Dateinamen kann die Verknüpfung nicht "
                                               "speichern; bitte wählen Sie einen anderen Namen."),
                       {QLatin1Char('"') + name + QLatin1Char('"')});
}

#ifdef Q_OS_WIN
// File names are compared without case on Windows and with case elsewhere; only RealPathInside
// uses this.
const Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
const Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

// Splits an absolute path (with "/") into its root ("/", "C:/", "//server/share/") and the rest.
void splitRoot(const QString& path, QString& root, QString& rest)
{
    // "//srv/share/x/y": server is 5 and share is 11, so root is "//srv/share/" and rest is "x/y".
    // For "//srv/share" root becomes "//srv/share/" with an empty rest, and "//srv" gives root
    // "//srv/".
    if (path.startsWith(QLatin1String("//"))) {
        const qsizetype server = path.indexOf(QLatin1Char('/'), 2);
        const qsizetype share = server < 0 ? -1 : path.indexOf(QLatin1Char('/'), server + 1);
        root = share < 0 ? path + QLatin1Char('/') : path.left(share + 1);
        rest = share < 0 ? QString() : path.mid(share + 1);
    } else if (path.size() >= 2 && path.at(1) == QLatin1Char(':')) {
        root = path.left(2) + QLatin1Char('/');
        rest = path.mid(2);
    } else {
        root = QStringLiteral("/");
        rest = path;
    }
}

// The real form of an absolute path: each existing part's symbolic link followed (also a
// link whose target does not exist: a file created through it lands at the target), "."
// and ".." applied to the real parent. Empty for a loop of links.
QString realPath(const QString& absolutePath, int depth)
{
    // More than 40 nested links count as a loop; the empty result makes RealPathInside answer
    // false.
    if (depth > 40) return {};
    QString root, rest;
    splitRoot(QDir::fromNativeSeparators(absolutePath), root, rest);
    QString current = root;
    // Once one part does not exist, later parts are not looked up and are appended as written.
    bool partsExist = true;
    for (const QString& part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            // ".." drops the last part but never climbs above the root: "/a" becomes "/", "/a/b"
            // becomes "/a", and "C:/a" becomes "C:/".
            const qsizetype slash = current.lastIndexOf(QLatin1Char('/'));
            current = slash < root.size() ? root : current.left(slash);
            continue;
        }
        // Only the root ends with "/", so a separator is added everywhere else.
        QString next = current.endsWith(QLatin1Char('/')) ? current + part : current + QLatin1Char('/') + part;
        if (partsExist) {
            const QFileInfo info(next);
            if (info.isSymLink()) {
                // The resolved target replaces everything built so far, so a later ".." climbs
                // from the target's parent, not from the link's.
                next = realPath(info.symLinkTarget(), depth + 1);
                if (next.isEmpty()) return {};
            } else if (!info.exists()) {
                partsExist = false;
            }
        }
        current = next;
    }
    return current;
}

// Absolute without cleaning: ".." must be applied to the real parent, not the written one.
QString absoluteUncleaned(const QString& path)
{
    // A relative path is joined to the working directory without cleaning, so its ".." parts reach
    // realPath unresolved.
    if (QDir::isAbsolutePath(path)) return path;
    return QDir::currentPath() + QLatin1Char('/') + path;
}

}  // namespace

QString LinkFileNameProblem(const QString& name, int maxLength)
{
    // The checks run in this order and the first failure wins; an empty or all-blank name gets the
    // short message without the request to choose another name.
    if (name.trimmed().isEmpty()) return QStringLiteral("Es wurde kein Dateiname angegeben.");
    if (name != name.trimmed())
        return refusal(QStringLiteral("Der Name [s] beginnt oder endet mit einem Leerzeichen."), name);
    if (name.contains(QLatin1Char('\'')))
        return refusal(QStringLiteral("Der Name [s] enthält ein Apostroph (')."), name);
    if (std::any_of(name.begin(), name.end(), isSeparator))
        return refusal(QStringLiteral("Der Name [s] enthält einen Schrägstrich (/ oder \\)."), name);
    if (std::any_of(name.begin(), name.end(), isControl))
        return refusal(QStringLiteral("Der Name [s] enthält ein Steuerzeichen (etwa einen Zeilenumbruch)."), name);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return refusal(QStringLiteral("[s] ist kein Dateiname."), name);
    // A maxLength of 0 or below turns the length check off; the length counts UTF-16 units.
    if (maxLength > 0 && name.size() > maxLength)
        return db::MsgText(QStringLiteral("Der Name [s] ist [s] Zeichen lang; die Verknüpfung kann höchstens "
                                          "[s] Zeichen speichern.[LF]Bitte wählen Sie einen kürzeren Namen."),
                           {QLatin1Char('"') + name + QLatin1Char('"'), QString::number(name.size()),
                            QString::number(maxLength)});
    return {};
}

QString SafeLinkFileName(const QString& name)
{
    QString safe = name;
    // The loop steps over UTF-16 units; a valid surrogate pair is skipped as a whole by advancing
    // i.
    for (qsizetype i = 0; i < safe.size(); ++i) {
        QChar& c = safe[i];
        if (c == QLatin1Char('\'')) c = kAcute;
        else if (isSeparator(c) || isControl(c)) c = QLatin1Char('_');
        // A lone half of a surrogate pair has no file-system form: the file would get another name.
        else if (c.isHighSurrogate() && i + 1 < safe.size() && safe.at(i + 1).isLowSurrogate()) ++i;
        else if (c.isSurrogate()) c = QLatin1Char('_');
    }
    // Trimming comes after the replacements, so " a'b " becomes "a´b", and a name of blanks only
    // becomes empty.
    safe = safe.trimmed();
    // A name that reduces to "." or ".." would name a folder, so nothing is returned.
    if (safe == QLatin1String(".") || safe == QLatin1String("..")) return {};
    return safe;
}

bool RealPathInside(const QString& path, const QString& folder)
{
    // An empty path or folder is never inside.
    if (path.isEmpty() || folder.isEmpty()) return false;
    const QString realFile = realPath(absoluteUncleaned(path), 0);
    QString realFolder = realPath(absoluteUncleaned(folder), 0);
    if (realFile.isEmpty() || realFolder.isEmpty()) return false;
    // The folder itself counts as inside.
    if (realFile.compare(realFolder, kFileNameCase) == 0) return true;
    // The trailing "/" keeps "/data/abc" from counting as inside "/data/ab".
    if (!realFolder.endsWith(QLatin1Char('/'))) realFolder += QLatin1Char('/');
    return realFile.startsWith(realFolder, kFileNameCase);
}

}  // namespace documents
