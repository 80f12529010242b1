// The reader of what a drop onto the voucher list carries: the program's named file
// contents, the Windows shell's virtual file and a mail. Input: one byte saying which formats
// are present, two 16-bit lengths, then the bytes of the formats one after the other.
// Whatever the bytes, every file it offers has a name a link can store (not empty, no
// separator, no "." or "..", no apostrophe or control character, no space at either end) and
// carries exactly the bytes it was given; named file contents written by the program come
// back whole.
#include <QMap>

#include "FuzzInput.h"
#include "documents/LinkNameCheck.h"
#include "documents/NamedFileContents.h"
#include "vouchers/DropInhalte.h"

namespace {
QByteArray take(const uint8_t*& data, size_t& size, size_t wanted)
{
    const size_t n = std::min(wanted, size);
    QByteArray part(reinterpret_cast<const char*>(data), qsizetype(n));
    data += n;
    size -= n;
    return part;
}

size_t length16(const uint8_t*& data, size_t& size)
{
    const QByteArray two = take(data, size, 2);
    return two.size() < 2 ? 0 : size_t(uchar(two[0]) | uchar(two[1]) << 8);
}

// No lone half of a surrogate pair: the file system would get another name than the link.
bool wellFormed(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
        else if (s.at(i).isSurrogate()) return false;
    }
    return true;
}

void checkNames(const QList<documents::NamedFileContent>& files)
{
    for (const documents::NamedFileContent& f : files) {
        FUZZ_CHECK(documents::LinkFileNameProblem(f.name, 0).isEmpty(), f.name);
        FUZZ_CHECK(wellFormed(f.name), f.name);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const uint8_t present = data[0];
    ++data;
    --size;
    const size_t firstLength = length16(data, size);
    const size_t secondLength = length16(data, size);
    const QByteArray first = take(data, size, firstLength);
    const QByteArray second = take(data, size, secondLength);
    const QByteArray third(reinterpret_cast<const char*>(data), qsizetype(size));

    // Any bytes in any of the formats.
    QMap<QString, QByteArray> formats;
    if (present & 1) formats.insert(QLatin1String(documents::kNamedFileContentsMime), first);
    if (present & 2) {
        formats.insert(QLatin1String(vouchers::kFileGroupDescriptorMime), second);
        formats.insert(QLatin1String(vouchers::kFileContentsMime), third);
    }
    if (present & 4) formats.insert(QLatin1String(vouchers::kMailMime), third);
    const QList<documents::NamedFileContent> files = vouchers::DropInhalteLesen(formats);
    checkNames(files);
    if ((present & 3) == 2) {
        FUZZ_CHECK(files.size() == 1, QString::number(files.size()));
        FUZZ_CHECK(files.at(0).bytes == third, files.at(0).name);
    } else if ((present & 7) == 4) {
        FUZZ_CHECK(files.size() == (third.isEmpty() ? 0 : 1), QString::number(files.size()));
        if (!files.isEmpty()) {
            FUZZ_CHECK(files.at(0).bytes == third && files.at(0).name.endsWith(QLatin1String(".eml")), files.at(0).name);
        }
    }

    // Named file contents the program wrote itself: names are the NUL-separated texts of the
    // first part, each file's bytes the second part; all come back, in order.
    if (present & 8) {
        QList<documents::NamedFileContent> written;
        for (const QString& name : fuzz::Fields(reinterpret_cast<const uint8_t*>(first.constData()), size_t(first.size())))
            written.append({name, second});
        QMap<QString, QByteArray> own;
        own.insert(QLatin1String(documents::kNamedFileContentsMime), documents::EncodeNamedFileContents(written));
        const QList<documents::NamedFileContent> read = vouchers::DropInhalteLesen(own);
        checkNames(read);
        FUZZ_CHECK(read.size() == written.size(), QString::number(read.size()));
        for (qsizetype i = 0; i < read.size(); ++i) {
            FUZZ_CHECK(read.at(i).bytes == second, read.at(i).name);
            const QString cleaned = documents::SafeLinkFileName(written.at(i).name);
            FUZZ_CHECK(read.at(i).name == (cleaned.isEmpty() ? QString::number(i) + QLatin1String(".dat") : cleaned),
                       written.at(i).name, read.at(i).name);
        }
    }
    return 0;
}
