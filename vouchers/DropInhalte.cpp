#include "DropInhalte.h"

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

#include <mutex>

#include "documents/DokumentOrdner.h"
#include "documents/LinkNameCheck.h"

namespace vouchers {

namespace {
// A subject may be long; the name must still fit the link's file name column and the
// file system, with room for a collision suffix.
constexpr int kMaxStem = 120;

void initGMime()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

// The decoded subject of a mail; empty when the bytes hold no readable header.
QString mailSubject(const QByteArray& mail)
{
    initGMime();
    GMimeStream* stream = g_mime_stream_mem_new_with_buffer(mail.constData(), size_t(mail.size()));
    GMimeParser* parser = g_mime_parser_new_with_stream(stream);
    g_object_unref(stream);
    GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
    g_object_unref(parser);
    if (!message) return {};
    const char* subject = g_mime_message_get_subject(message);
    const QString text = subject ? QString::fromUtf8(subject) : QString();
    g_object_unref(message);
    return text;
}

// The first file name of a FILEGROUPDESCRIPTORW: a count, then records of 592 bytes whose
// name (260 UTF-16 units, zero-terminated) starts at byte 72. Empty when there is none.
QString firstDescriptorName(const QByteArray& group)
{
    constexpr qsizetype kRecord = 592, kNameAt = 72, kNameUnits = 260;
    if (group.size() < 4 + kRecord) return {};
    const auto* bytes = reinterpret_cast<const uchar*>(group.constData());
    const quint32 count = quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
    if (count < 1) return {};
    QString name;
    for (qsizetype i = 0; i < kNameUnits; ++i) {
        const qsizetype at = 4 + kNameAt + 2 * i;
        const char16_t unit = char16_t(bytes[at] | bytes[at + 1] << 8);
        if (unit == 0) break;
        name.append(QChar(unit));
    }
    return name;
}

QString nameOrPosition(const QString& offered, int position)
{
    const QString name = documents::SafeLinkFileName(offered);
    return name.isEmpty() ? QString::number(position) + QStringLiteral(".dat") : name;
}
}  // namespace

QString MailDateiname(const QByteArray& mail)
{
    // Cleaned as a folder level is; the separators it keeps become "_" as well.
    QString stem = documents::SafeLinkFileName(documents::SonderzeichenErsetzen(mailSubject(mail)));
    // Cut without splitting a surrogate pair, and without leaving a space at the end.
    if (stem.size() > kMaxStem) stem = stem.left(stem.at(kMaxStem - 1).isHighSurrogate() ? kMaxStem - 1 : kMaxStem).trimmed();
    return stem.isEmpty() ? QStringLiteral("Mail.eml") : stem + QStringLiteral(".eml");
}

QList<documents::NamedFileContent> DropInhalteLesen(const QMap<QString, QByteArray>& formats)
{
    QList<documents::NamedFileContent> files;
    const auto named = formats.constFind(QLatin1String(documents::kNamedFileContentsMime));
    if (named != formats.constEnd() && documents::DecodeNamedFileContents(*named, files)) {
        for (int i = 0; i < files.size(); ++i) files[i].name = nameOrPosition(files[i].name, i);
        return files;
    }
    files.clear();
    const auto group = formats.constFind(QLatin1String(kFileGroupDescriptorMime));
    const auto contents = formats.constFind(QLatin1String(kFileContentsMime));
    if (group != formats.constEnd() && contents != formats.constEnd()) {
        files.append({nameOrPosition(firstDescriptorName(*group), 0), *contents});
        return files;
    }
    const auto mail = formats.constFind(QLatin1String(kMailMime));
    if (mail != formats.constEnd() && !mail->isEmpty()) files.append({MailDateiname(*mail), *mail});
    return files;
}

}  // namespace vouchers
