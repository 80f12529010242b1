#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace documents {

// The program's own drag format for named file contents: a mail or an attachment dragged
// out of the mail window carries its file name and its bytes, not a file on disk.
inline constexpr char kNamedFileContentsMime[] = "application/x-tolvana-named-file-contents";

struct NamedFileContent {
    QString name;      // a plain file name as offered; the receiver still cleans it
    QByteArray bytes;
};

QByteArray EncodeNamedFileContents(const QList<NamedFileContent>& files);
// False for data that is not in the format (truncated, trailing bytes, too many entries);
// `files` is then left empty.
bool DecodeNamedFileContents(const QByteArray& data, QList<NamedFileContent>& files);

}  // namespace documents
