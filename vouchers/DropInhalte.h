#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include "documents/NamedFileContents.h"

// What a drop onto the voucher list carries as files: only file contents with a name are
// taken (a mail dragged out of a mail program, the mail window's mails and attachments);
// file names from a file manager, text and pictures are not.
namespace vouchers {

inline constexpr char kMailMime[] = "message/rfc822";
// The virtual files of the Windows shell as Qt names them: the names (a file group
// descriptor) and the bytes of the first file.
inline constexpr char kFileGroupDescriptorMime[] = "application/x-qt-windows-mime;value=\"FileGroupDescriptorW\"";
inline constexpr char kFileContentsMime[] = "application/x-qt-windows-mime;value=\"FileContents\"";

// The named contents of a drop, given its data by format: the program's named file
// contents (one entry per file), else the Windows shell's virtual file (the first of its
// group: Qt hands over no other), else a mail as "<subject>.eml". Names are made safe for
// a link; an entry without a usable name is called by its position + ".dat". Pure: bytes
// in, contents out.
QList<documents::NamedFileContent> DropInhalteLesen(const QMap<QString, QByteArray>& formats);

// The file name of a mail: its subject cleaned as folder names are, + ".eml"; "Mail.eml"
// when it has no subject.
QString MailDateiname(const QByteArray& mail);

}  // namespace vouchers
