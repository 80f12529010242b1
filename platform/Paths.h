#pragma once
#include <QChar>
#include <QString>

namespace platform {

// The native folder separator; every join of folder and file uses it.
QChar PathDelim();
// A path read from a configuration file or a parameter: "\" is a separator everywhere.
QString ConfiguredPath(const QString& path);
// Folder + separator + name, without doubling a separator at the joint.
QString JoinPath(const QString& folder, const QString& name);
QString IncludeTrailingPathDelim(const QString& folder);
QString ExcludeTrailingPathDelim(const QString& folder);
// The machine's common Public Documents folder; TOLVANA_PUBLIC_DIR overrides it.
QString PublicDocumentsFolder();
// The folder of the running program file.
QString ProgramFolder();
// True when `path` names an existing regular file (symbolic links followed): one system
// call, for checks that test many thousands of stored links.
bool IsExistingFile(const QString& path);
// True when `path` lies inside `folder` (or is the folder itself), after resolving "..".
bool IsInsideFolder(const QString& path, const QString& folder);

}  // namespace platform
