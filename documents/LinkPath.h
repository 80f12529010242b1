#pragma once
#include <QString>

namespace documents {

// A link row holds a folder and a file name as the database stores them, possibly in the
// form of another workstation ("S:\Dokumente\4711\"). These three functions are the one
// place where such a folder meets the local file system: every open, preview, colour check
// and rename joins through LocalLinkFile, every filed folder is stored through
// StoredLinkFolder.

// The local file that a link's stored folder and file name name: the path mapping applied,
// one separator at the joint also when the stored folder lacks its trailing separator.
QString LocalLinkFile(const QString& storedFolder, const QString& storedName);
// The local folder of a stored folder (mapping applied), with a trailing native separator.
QString LocalLinkFolder(const QString& storedFolder);
// The form in which a local folder is stored in a link (mapping applied), with a trailing
// separator of the stored form.
QString StoredLinkFolder(const QString& localFolder);

}  // namespace documents
