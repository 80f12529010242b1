/*
 * Packs named byte blocks into one buffer with QDataStream and unpacks them again. The buffer
 * holds a magic number, an entry count, then each name followed by its bytes, and both sides fix
 * the stream version to Qt 6.0. Decoding is all or nothing: it yields every entry or none.
 */
#include "NamedFileContents.h"

#include <QDataStream>
#include <QIODevice>

namespace documents {

namespace {
constexpr quint32 kMagic = 0x544e4643;  // "TNFC"
constexpr quint32 kMaxEntries = 10000;
}  // namespace

QByteArray EncodeNamedFileContents(const QList<NamedFileContent>& files)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << quint32(files.size());
    for (const NamedFileContent& f : files) out << f.name << f.bytes;
    return data;
}

bool DecodeNamedFileContents(const QByteArray& data, QList<NamedFileContent>& files)
{
    files.clear();
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, count = 0;
    in >> magic >> count;
    // A short header, a wrong magic number or more than kMaxEntries entries is refused before any
    // entry is read.
    if (in.status() != QDataStream::Ok || magic != kMagic || count > kMaxEntries) return false;
    QList<NamedFileContent> read;
    for (quint32 i = 0; i < count; ++i) {
        NamedFileContent f;
        in >> f.name >> f.bytes;
        if (in.status() != QDataStream::Ok) return false;
        read << f;
    }
    // Leftover bytes after the last entry also refuse the whole buffer; files stays cleared.
    if (!in.atEnd()) return false;
    // Entries are handed over only after the whole buffer has been read successfully.
    files = read;
    return true;
}

}  // namespace documents
