#pragma once
#include <QString>

namespace documents {

// The one guard for names that become part of a link. The database stores a name as SqlStr
// makes it (trimmed, "'" as "´"), and a name with a separator is a folder on one platform
// and a name on the other: either way the link would name no file.

// Empty when `name` can be a link's file name as it is: not empty, survives SqlStr
// unchanged (no apostrophe, no blank at either end), no "/" or "\", not "." or "..", and at
// most `maxLength` characters. Otherwise the German message that refuses it.
// (No control characters either.) The message is finished text: show it as a value, e.g.
// db::MsgBox("[s]", {message}, ...), so that a name holding "[s]" stays as it is.
QString LinkFileNameProblem(const QString& name, int maxLength);
// A dropped, staged or scanned file name made safe before anything is copied: apostrophes
// become "´", "/" and "\" become "_", blanks at the ends go; empty when nothing is left.
// (Control characters become "_"; "." and ".." leave nothing.)
QString SafeLinkFileName(const QString& name);
// True when `path` (which need not exist yet) lies inside `folder` after resolving ".."
// and every symbolic link of the parts that exist.
bool RealPathInside(const QString& path, const QString& folder);

}  // namespace documents
