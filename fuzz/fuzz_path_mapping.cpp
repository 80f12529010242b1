// The mapping between stored paths of other workstations and local paths. Input: the stored
// path, then up to four mappings as a stored prefix and one byte choosing a local folder,
// all separated by NUL bytes. A mapped path never leaves the local folder of the longest
// matching prefix; an unmapped one stays as it is; a mapped path stored back and mapped again
// names the same local file.
#include "FuzzInput.h"
#include "platform/PathMapping.h"

namespace {
// Local folders come from the administrator's configuration; nested ones on purpose.
const QString kFolders[] = {QStringLiteral("/mnt/s/"), QStringLiteral("/mnt/s/sub"),
                            QStringLiteral("/daten/"), QStringLiteral("/mnt/S"),
                            QStringLiteral("/")};

QString normalisedPrefix(QString prefix)
{
    prefix = prefix.trimmed().replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!prefix.endsWith(QLatin1Char('\\'))) prefix += QLatin1Char('\\');
    return prefix;
}

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The names after a prefix have no empty, "." or ".." name (a trailing separator aside).
bool plainRest(const QString& rest)
{
    QStringList names = rest.split(QLatin1Char('\\'));
    if (!names.isEmpty() && names.last().isEmpty()) names.removeLast();
    for (const QString& n : names)
        if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList f = fuzz::Fields(data, size);
    const QString stored = f.first();
    QList<platform::PathMappingEntry> entries;
    for (qsizetype i = 1; i + 1 < f.size() && entries.size() < 4; i += 2) {
        const QString& choice = f.at(i + 1);
        const int folder = choice.isEmpty() ? 0 : choice.at(0).unicode() % 5;
        entries << platform::PathMappingEntry{f.at(i), kFolders[folder]};
    }
    platform::SetPathMappings(entries);
    const QList<platform::PathMappingEntry> mappings = platform::PathMappings();

    // The longest matching prefix, the first of equally long ones.
    const QString path = QString(stored).replace(QLatin1Char('/'), QLatin1Char('\\'));
    const platform::PathMappingEntry* best = nullptr;
    QString bestPrefix;
    for (const platform::PathMappingEntry& e : mappings) {
        const QString prefix = normalisedPrefix(e.storedPrefix);
        const bool matches = path.startsWith(prefix, Qt::CaseInsensitive) ||
                             (path + QLatin1Char('\\')).compare(prefix, Qt::CaseInsensitive) == 0;
        if (matches && (!best || prefix.size() > bestPrefix.size())) {
            best = &e;
            bestPrefix = prefix;
        }
    }

    const QString local = platform::LocalPath(stored);
    if (!best) {
        FUZZ_CHECK(local == stored, stored, local);
        return 0;
    }
    const QString folder = withSlash(best->localFolder);
    FUZZ_CHECK(local.startsWith(folder), stored, folder, local);
    const QString localRest = local.mid(folder.size());
    for (const QString& name : localRest.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        FUZZ_CHECK(name != QLatin1String("..") && name != QLatin1String("."), stored, local);
    FUZZ_CHECK(!localRest.contains(QLatin1String("//")) && !localRest.startsWith(QLatin1Char('/')), stored, local);

    // Stored back: one of the prefixes, and it names the same local path again. When one
    // stored prefix lies inside another, a local path may have no stored form that maps back
    // to it (the configuration is ambiguous), so those are not compared; nor are stored paths
    // with "..", "." or empty names, which may pick a shorter prefix than their resolved form.
    const QString back = platform::StoredPath(local);
    bool underPrefix = false;
    for (const platform::PathMappingEntry& e : mappings)
        if ((back + QLatin1Char('\\')).startsWith(normalisedPrefix(e.storedPrefix), Qt::CaseInsensitive)) underPrefix = true;
    FUZZ_CHECK(underPrefix, stored, local, back);
    bool nested = false;
    for (const platform::PathMappingEntry& a : mappings)
        for (const platform::PathMappingEntry& b : mappings)
            if (&a != &b && normalisedPrefix(b.storedPrefix).startsWith(normalisedPrefix(a.storedPrefix), Qt::CaseInsensitive))
                nested = true;
    if (!nested && plainRest(path.mid(bestPrefix.size()))) {
        // A local path that names a mapped folder itself is stored as its prefix ("S:\"),
        // which names that folder with a closing separator: the same folder, spelt with "/".
        const auto folderForm = [](QString p) { return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/'); };
        const QString again = platform::LocalPath(back);
        FUZZ_CHECK(again == local || (again.endsWith(QLatin1Char('/')) && again == folderForm(local)), stored, local, back);
        FUZZ_CHECK(platform::StoredPath(platform::LocalPath(back)) == back, stored, back);
    }
    return 0;
}
