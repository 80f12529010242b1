#pragma once
#include <QList>
#include <QString>

namespace platform {

class IniFile;

// The suite's database is shared by Windows and Linux workstations: a stored path such as
// "S:\Dokumente\4711\" names a file on another machine's drive. Section "Pfadzuordnung" of
// DORNAT.INI maps each stored prefix ("S:\", "\\server\daten\") to a local folder. This is the
// one place that turns a stored path into a local one and back; without a mapping both
// directions leave the path exactly as it is.
struct PathMappingEntry {
    QString storedPrefix;  // as stored, e.g. "S:\" or "\\server\daten\"
    QString localFolder;   // on this machine, e.g. "/mnt/s/"
};

// The mappings of this run; set once at start-up (before any worker thread reads them).
void SetPathMappings(const QList<PathMappingEntry>& entries);
QList<PathMappingEntry> PathMappings();
// Reads section "Pfadzuordnung" of the configuration file; keys are stored prefixes.
QList<PathMappingEntry> ReadPathMappings(const IniFile& ini);

// A path read from the database as a path on this machine: the longest matching stored
// prefix (compared without regard to case) is replaced by its local folder and the rest's
// "\" become the native separator; "." and ".." of the rest never climb above the prefix.
// A path outside every mapping comes back unchanged.
QString LocalPath(const QString& storedPath);
// A path on this machine in the form the database stores: the prefix of the mapping whose
// local folder contains it, then "\" as separator, a trailing separator kept. A path
// outside every local folder comes back unchanged.
QString StoredPath(const QString& localPath);

}  // namespace platform
