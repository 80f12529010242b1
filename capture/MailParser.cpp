/*
 * Turns a raw message into a MailItem with GMime. ParseMail takes subject, sender and organisation
 * from the headers, then Walk visits the MIME tree depth first: attachments and attached messages
 * go into the item's list, the first text/plain part becomes the body, the first text/html part is
 * kept as plain text for a mail without one, and report types and calendar methods are noted.
 * messageClass maps those notes to a class string afterwards.
 */
#include "MailParser.h"

#include <QRegularExpression>

#include "documents/GMimeSupport.h"

namespace capture {

namespace {

using documents::GRef;
using documents::InitGMime;

QString fromUtf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// A subject as one readable file name; the voucher list still makes every offered name safe.
QString einName(const QString& subject) {
    // simplified() turns every run of whitespace, line breaks included, into one space and trims,
    // so a folded subject gives one line.
    QString name = subject.simplified();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name;
}

QByteArray streamBytes(GMimeStream* stream) {
    GByteArray* array = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream));
    // The bytes are copied into the QByteArray, so they stay valid after the stream is released.
    return array ? QByteArray(reinterpret_cast<const char*>(array->data), int(array->len))
                 : QByteArray();
}

// The decoded content of a leaf part (transfer encoding undone).
QByteArray partBytes(GMimePart* part) {
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    // A part without content gives empty bytes.
    if (!content) return {};
    GRef<GMimeStream> out(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(content, out.p);
    return streamBytes(out.p);
}

// A whole object as it would be sent (an attached message).
QByteArray objectBytes(GMimeObject* object) {
    GRef<GMimeStream> out(g_mime_stream_mem_new());
    // No format options: GMime writes with its defaults.
    g_mime_object_write_to_stream(object, nullptr, out.p);
    return streamBytes(out.p);
}

// False for an object without a content type.
bool isType(GMimeObject* object, const char* type, const char* subtype) {
    GMimeContentType* ct = g_mime_object_get_content_type(object);
    return ct && g_mime_content_type_is_type(ct, type, subtype);
}

// The order matters: style and script blocks go with their text before tags are stripped; line
// breaks and paragraph ends become newlines before the other tags vanish; "&amp;" is decoded last,
// so "&amp;lt;" gives "&lt;" and not "<".
QString plainFromHtml(QString html) {
    html.remove(QRegularExpression(QStringLiteral("<(style|script)[^>]*>.*?</\\1>"),
                                   QRegularExpression::DotMatchesEverythingOption |
                                       QRegularExpression::CaseInsensitiveOption));
    html.replace(QRegularExpression(QStringLiteral("<br\\s*/?>|</p>"),
                                    QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral("\n"));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html.trimmed();
}

// The state of one walk over a message: the item it fills, whether a text/plain body was taken,
// the first HTML body as text, the first calendar method and the report type.
struct Walk {
    MailItem& item;
    QString htmlBody;
    bool haveBody = false;
    QString calendarMethod;
    bool calendar = false;
    QString reportType;

    void attachment(const QString& name, const QByteArray& bytes, const QString& fallbackExt) {
        QString fileName = name;
        if (fileName.isEmpty())
            fileName = QStringLiteral("Anhang%1").arg(item.attachments.size() + 1) + fallbackExt;
        item.attachments.push_back({fileName, bytes});
    }

    void visit(GMimeObject* object) {
        if (GMIME_IS_MULTIPART(object)) {
            GMimeMultipart* multi = GMIME_MULTIPART(object);
            // Lowercased, so messageClass compares it without regard to case; a later
            // multipart/report replaces an earlier one's type.
            if (isType(object, "multipart", "report"))
                reportType =
                    fromUtf8(g_mime_object_get_content_type_parameter(object, "report-type"))
                        .toLower();
            const int count = g_mime_multipart_get_count(multi);
            // Parts are visited in their order, so "first" body means first in the message.
            for (int i = 0; i < count; ++i) visit(g_mime_multipart_get_part(multi, i));
            return;
        }
        // An attached message is one .eml attachment; its parts are not walked, so its body and
        // attachments never mix with the outer mail's.
        if (GMIME_IS_MESSAGE_PART(object)) {
            GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
            QString name =
                fromUtf8(g_mime_object_get_content_disposition_parameter(object, "filename"));
            // The disposition's file name is kept as it is; only a name made from the subject, or
            // "Mail" without one, gets ".eml".
            if (name.isEmpty() && inner) {
                name = einName(fromUtf8(g_mime_message_get_subject(inner)));
                name = (name.isEmpty() ? QStringLiteral("Mail") : name) + QStringLiteral(".eml");
            }
            // Without an inner message the attachment is empty, and with no name either it becomes
            // "Anhang<n>.eml".
            attachment(name, inner ? objectBytes(GMIME_OBJECT(inner)) : QByteArray(),
                       QStringLiteral(".eml"));
            return;
        }
        // Objects that are neither multipart, message nor leaf part add nothing.
        if (!GMIME_IS_PART(object)) return;
        GMimePart* part = GMIME_PART(object);
        const QString fileName = fromUtf8(g_mime_part_get_filename(part));
        const bool isCalendar = isType(object, "text", "calendar");
        // Noted before the attachment test, so a calendar sent as an attachment still sets the
        // class.
        if (isCalendar) {
            calendar = true;
            QString method = fromUtf8(g_mime_object_get_content_type_parameter(object, "method"));
            if (method.isEmpty()) {
                const QRegularExpression line(QStringLiteral("^METHOD:(\\S+)"),
                                              QRegularExpression::MultilineOption);
                // Without a method parameter, the METHOD line of the content is used; the
                // multiline option lets ^ match at each line start.
                method = line.match(QString::fromUtf8(partBytes(part))).captured(1);
            }
            // Only the first calendar part's method counts.
            if (calendarMethod.isEmpty()) calendarMethod = method.toUpper();
        }
        // A part marked as attachment or carrying a file name never becomes the body.
        if (g_mime_part_is_attachment(part) || !fileName.isEmpty()) {
            attachment(fileName, partBytes(part), QStringLiteral(".dat"));
            return;
        }
        if (GMIME_IS_TEXT_PART(object) && isType(object, "text", "plain") && !haveBody) {
            char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(object));
            // Only the first text/plain part is taken; the text is freed once copied.
            item.body = fromUtf8(text).trimmed();
            g_free(text);
            haveBody = true;
        } else if (GMIME_IS_TEXT_PART(object) && isType(object, "text", "html") &&
                   htmlBody.isEmpty()) {
            char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(object));
            htmlBody = plainFromHtml(fromUtf8(text));
            g_free(text);
        }
    }
};

// Report types come before calendars: a delivery report holding a calendar part is still an NDR. A
// calendar with method PUBLISH, or none, gives IPM.Appointment.
QString messageClass(const Walk& walk) {
    if (walk.reportType == QLatin1String("delivery-status"))
        return QStringLiteral("REPORT.IPM.Note.NDR");
    if (walk.reportType == QLatin1String("disposition-notification"))
        return QStringLiteral("REPORT.IPM.Note.IPNRN");
    if (walk.calendar) {
        if (walk.calendarMethod == QLatin1String("REQUEST"))
            return QStringLiteral("IPM.Schedule.Meeting.Request");
        if (walk.calendarMethod == QLatin1String("CANCEL"))
            return QStringLiteral("IPM.Schedule.Meeting.Canceled");
        if (walk.calendarMethod == QLatin1String("REPLY"))
            return QStringLiteral("IPM.Schedule.Meeting.Resp");
        return QStringLiteral("IPM.Appointment");
    }
    return QStringLiteral("IPM.Note");
}

}  // namespace

MailItem ParseMail(const QByteArray& raw) {
    // GMime is set up before its first call here.
    InitGMime();
    MailItem item;
    item.raw = raw;
    // Set before parsing, so a message GMime cannot read still has a class.
    item.messageClass = QStringLiteral("IPM.Note");
    GRef<GMimeStream> stream(
        g_mime_stream_mem_new_with_buffer(raw.constData(), size_t(raw.size())));
    GRef<GMimeParser> parser(g_mime_parser_new_with_stream(stream.p));
    GRef<GMimeMessage> message(g_mime_parser_construct_message(parser.p, nullptr));
    // Unreadable text gives an item with only the raw bytes and the default class.
    if (!message.p) return item;

    item.subject = fromUtf8(g_mime_message_get_subject(message.p));
    // The first From entry gives the display name, else, when it is a single mailbox and not a
    // group, its address.
    if (InternetAddressList* from = g_mime_message_get_from(message.p);
        from && internet_address_list_length(from) > 0) {
        InternetAddress* address = internet_address_list_get_address(from, 0);
        item.senderName = fromUtf8(internet_address_get_name(address));
        if (item.senderName.isEmpty() && INTERNET_ADDRESS_IS_MAILBOX(address))
            item.senderName =
                fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address)));
    }
    item.companies =
        fromUtf8(g_mime_object_get_header(GMIME_OBJECT(message.p), "Organization")).trimmed();

    Walk walk{item};
    if (GMimeObject* body = g_mime_message_get_mime_part(message.p)) walk.visit(body);
    // The HTML text is the body only when no text/plain part was found.
    if (!walk.haveBody) item.body = walk.htmlBody;
    item.messageClass = messageClass(walk);
    return item;
}

// "Re: A/B" gives "Re: A_B.eml"; an empty or blank subject gives "Mail.eml".
QString MailDateiname(const MailItem& item) {
    QString name = einName(item.subject);
    if (name.isEmpty()) name = QStringLiteral("Mail");
    return name + QStringLiteral(".eml");
}

}  // namespace capture
