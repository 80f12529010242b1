/*
 * Keeps this run's mappings in one function-static list and converts paths both ways against it.
 * Each direction picks the entry with the longest matching prefix (the first one on a tie), cuts
 * that prefix off and rebuilds the rest through restNames, so "." and ".." are resolved the same
 * way in both directions. An empty list leaves every path unchanged.
 */
#include "PathMapping.h"

#include "IniFile.h"

#include <QDir>
#include <QStringList>

namespace platform {

namespace {

QList<PathMappingEntry>& mappings()
{
    static QList<PathMappingEntry> list;
    return list;
}

bool isSep(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

// "S:" and "S:\" name the same prefix; compared with either separator.
QString normalisedPrefix(QString prefix)
{
    // Both separators and a missing final separator are unified, so "S:", "S:\" and "S:/" all
    // become "S:\".
    prefix.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!prefix.endsWith(QLatin1Char('\\'))) prefix += QLatin1Char('\\');
    return prefix;
}

QString localFolderOf(const PathMappingEntry& e)
{
    QString f = QDir::fromNativeSeparators(e.localFolder);
    if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return f;
}

// Splits the rest after a prefix into its names, resolving "." and ".." without climbing
// above the prefix, as Windows does at a drive's root.
QStringList restNames(const QString& rest)
{
    QStringList names;
    QString current;
    auto flush = [&]() {
        // ".." drops the last name kept so far and is ignored when none is left: "a\..\..\b" gives
        // just "b". Empty names from doubled separators, and ".", are dropped.
        if (current == QLatin1String("..")) {
            if (!names.isEmpty()) names.removeLast();
        } else if (!current.isEmpty() && current != QLatin1String(".")) {
            names << current;
        }
        current.clear();
    };
    for (QChar c : rest) {
        if (isSep(c)) flush();
        else current += c;
    }
    flush();
    return names;
}

QString joinRest(const QString& head, const QString& rest, QChar sep)
{
    QString out = head + restNames(rest).join(sep);
    // A trailing separator on the rest is kept: "Dokumente\4711\" becomes "Dokumente/4711/" when
    // joined with "/".
    if (!rest.isEmpty() && isSep(rest.back()) && !out.endsWith(sep)) out += sep;
    return out;
}

}  // namespace

void SetPathMappings(const QList<PathMappingEntry>& entries)
{
    QList<PathMappingEntry> clean;
    // Entries with a blank prefix or folder are dropped and both sides are trimmed; duplicates
    // stay, and the first of them wins in the lookups.
    for (const PathMappingEntry& e : entries)
        if (!e.storedPrefix.trimmed().isEmpty() && !e.localFolder.trimmed().isEmpty())
            clean << PathMappingEntry{e.storedPrefix.trimmed(), e.localFolder.trimmed()};
    mappings() = clean;
}

QList<PathMappingEntry> PathMappings() { return mappings(); }

QList<PathMappingEntry> ReadPathMappings(const IniFile& ini)
{
    QList<PathMappingEntry> entries;
    const QString section = QStringLiteral("Pfadzuordnung");
    for (const QString& key : ini.keys(section))
        entries << PathMappingEntry{key, ini.readString(section, key)};
    return entries;
}

QString LocalPath(const QString& storedPath)
{
    const QString path = QString(storedPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
    const PathMappingEntry* best = nullptr;
    qsizetype bestLength = -1;
    for (const PathMappingEntry& e : mappings()) {
        const QString prefix = normalisedPrefix(e.storedPrefix);
        const bool matches = path.startsWith(prefix, Qt::CaseInsensitive)
                             || QString(path + QLatin1Char('\\')).compare(prefix, Qt::CaseInsensitive) == 0;
        if (matches && prefix.size() > bestLength) {
            best = &e;
            bestLength = prefix.size();
        }
    }
    if (!best) return storedPath;
    const QString rest = path.mid(qMin(bestLength, path.size()));
    // With "S:" mapped to "/mnt/s", "S:\Dokumente\4711\" gives the rest "Dokumente\4711\" and so
    // "/mnt/s/Dokumente/4711/".
    const QString local = joinRest(localFolderOf(*best), rest, QLatin1Char('/'));
    return QDir::toNativeSeparators(local);
}

QString StoredPath(const QString& localPath)
{
    const QString path = QDir::fromNativeSeparators(localPath);
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    const PathMappingEntry* best = nullptr;
    qsizetype bestLength = -1;
    for (const PathMappingEntry& e : mappings()) {
        const QString folder = localFolderOf(e);
        // Local folders are compared without regard to case only on Windows;
        // "/mnt/s/Dokumente/4711" then goes back to "S:\Dokumente\4711".
        const bool matches = path.startsWith(folder, cs)
                             || QString(path + QLatin1Char('/')).compare(folder, cs) == 0;
        if (matches && folder.size() > bestLength) {
            best = &e;
            bestLength = folder.size();
        }
    }
    // When nothing matches, the path is returned as passed in, with its original separators.
    if (!best) return localPath;
    const QString rest = path.mid(qMin(bestLength, path.size()));
    return joinRest(normalisedPrefix(best->storedPrefix), rest, QLatin1Char('\\'));
}

}  // namespace platform
