#pragma once
#include <QString>

namespace documents {

// Gives a linked file a new name in its folder (the link's PFADNAME or D_PFAD) by a move
// that never replaces a file. True when the file now has the new name; the caller then
// updates the link. A name taken, a missing file or a name the file system refuses give
// false without a message. A new name that is not a plain file name (folder separators,
// "." or "..") is refused with a message: the file must stay in its folder. So is a stored
// old name that is not a plain file name: no file of another folder is moved in.
bool VerknuepfteDateiUmbenennen(const QString& ordner, const QString& alterName,
                                const QString& neuerName);

}  // namespace documents
