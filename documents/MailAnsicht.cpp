/*
 * Builds HTML preview pages for mail files and text files. MailLesen parses the raw bytes with
 * GMime and fills the header fields. Walk then goes through the MIME tree, collecting attachment
 * names and keeping the first plain-text body and the first HTML body; the HTML body is reduced to
 * plain text and used only when there is no plain one. MailSeite and TextSeite wrap the result in
 * a page with a fixed style sheet, escape every value, and cut text longer than kLongestText with
 * a notice. DateiSeite picks one of the two by extension and reads the file.
 */
#include "MailAnsicht.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocumentFragment>
#include <QTimeZone>

#include "documents/GMimeSupport.h"

namespace documents {

namespace {

// Takes a string GMime allocated.
QString takeText(char* text) {
    // The string is decoded through TextDekodieren, so bytes that are not valid UTF-8 still give
    // text, and only then is it freed; null gives an empty string.
    if (!text) return {};
    const QString result = TextDekodieren(QByteArray(text));
    g_free(text);
    return result;
}

QString fromUtf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

QString addresses(InternetAddressList* list) {
    // A null or empty list gives an empty string without asking GMime for text.
    if (!list || internet_address_list_length(list) == 0) return {};
    return takeText(internet_address_list_to_string(list, nullptr, FALSE)).trimmed();
}

// The date as the sender wrote it, in the sender's time zone.
QString dateText(GDateTime* date) {
    if (!date) return {};
    // The Unix seconds are paired with the sender's UTC offset, which GMime gives in microseconds:
    // an offset of +2 hours is 7,200,000,000, which becomes 7200 seconds.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(
        g_date_time_to_unix(date),
        QTimeZone(int(g_date_time_get_utc_offset(date) / G_TIME_SPAN_SECOND)));
    return at.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

bool isType(GMimeObject* object, const char* type, const char* subtype) {
    GMimeContentType* ct = g_mime_object_get_content_type(object);
    // A part without a content type matches no type.
    return ct && g_mime_content_type_is_type(ct, type, subtype);
}

QString normalizedLines(QString text) {
    // "\r\n" is replaced first, so that it becomes one "\n" rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Fills the referenced mail directly; the HTML text is kept apart because it only replaces a
// missing plain body at the end of MailLesen.
struct Walk {
    MailInhalt& mail;
    QString htmlText;

    void visit(GMimeObject* object) {
        // Parts are visited depth-first in their order, so "first body" means the first in that
        // order.
        if (GMIME_IS_MULTIPART(object)) {
            GMimeMultipart* multi = GMIME_MULTIPART(object);
            const int count = g_mime_multipart_get_count(multi);
            for (int i = 0; i < count; ++i) visit(g_mime_multipart_get_part(multi, i));
            return;
        }
        if (GMIME_IS_MESSAGE_PART(object)) {
            // An embedded message is listed as an attachment: by its disposition file name, else
            // by its subject plus ".eml", else as "Mail.eml".
            QString name =
                fromUtf8(g_mime_object_get_content_disposition_parameter(object, "filename"));
            if (name.isEmpty()) {
                GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
                name = inner ? fromUtf8(g_mime_message_get_subject(inner)).simplified() : QString();
                name = (name.isEmpty() ? QStringLiteral("Mail") : name) + QStringLiteral(".eml");
            }
            mail.anhaenge << name;
            return;
        }
        if (!GMIME_IS_PART(object)) return;
        GMimePart* part = GMIME_PART(object);
        const QString fileName = fromUtf8(g_mime_part_get_filename(part));
        // A disposition of attachment or any file name makes a part an attachment, even a text
        // part; an unnamed one is numbered by its place in the list, so with two names already
        // listed it becomes "Anhang 3".
        if (g_mime_part_is_attachment(part) || !fileName.isEmpty()) {
            mail.anhaenge << (fileName.isEmpty()
                                  ? QStringLiteral("Anhang %1").arg(mail.anhaenge.size() + 1)
                                  : fileName);
            return;
        }
        // A leaf part that is neither an attachment nor text is dropped.
        if (!GMIME_IS_TEXT_PART(object)) return;
        // GMime converts the part from its declared character set into UTF-8.
        if (isType(object, "text", "plain") && mail.text.isEmpty()) {
            // Only the first plain-text part is kept; later ones are ignored.
            mail.text = normalizedLines(takeText(g_mime_text_part_get_text(GMIME_TEXT_PART(object))));
        } else if (isType(object, "text", "html") && htmlText.isEmpty()) {
            // Only the text of an HTML body is shown; the mail's markup never reaches the view.
            // Pictures go first: a reader of the markup must not fetch what they name.
            QString html = takeText(g_mime_text_part_get_text(GMIME_TEXT_PART(object)));
            html.remove(QRegularExpression(QStringLiteral("<img\\b[^>]*>"),
                                           QRegularExpression::CaseInsensitiveOption));
            // The markup is turned into plain text here, so only its text reaches the page, and it
            // is escaped there like any other value.
            htmlText = QTextDocumentFragment::fromHtml(html).toPlainText();
        }
    }
};

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// The title is escaped before it is placed in the title element.
QString pageHead(const QString& titel) {
    return QStringLiteral(
               "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
               "<style>\n"
               "  body { font-family: Helvetica,Segoe UI,sans-serif; font-size: 10pt; margin: 12px; }\n"
               "  table.kopf { border-collapse: collapse; margin-bottom: 10px; }\n"
               "  table.kopf th { text-align: left; vertical-align: top; padding: 2px 12px 2px 0; "
               "color: #555; font-weight: normal; }\n"
               "  table.kopf td { padding: 2px 0; }\n"
               "  td.betreff { font-weight: bold; }\n"
               "  pre { font-family: inherit; white-space: pre-wrap; word-wrap: break-word; "
               "border-top: 1px solid #ccc; padding-top: 10px; margin: 0; }\n"
               "  pre.text { font-family: monospace; border-top: none; padding-top: 0; }\n"
               "  p.hinweis { color: #a00; }\n"
               "</style>\n</head>\n<body>\n")
        .arg(escaped(titel));
}

const QString kPageEnd = QStringLiteral("</body>\n</html>\n");

// Beyond this many characters a text is cut, so that a huge file cannot stall the view.
constexpr qsizetype kLongestText = 1024 * 1024;

QString shortened(QString text, QString* hinweis) {
    // The size counts UTF-16 units; at most 1,048,576 of them remain.
    if (text.size() <= kLongestText) return text;
    text.truncate(kLongestText);
    *hinweis = QStringLiteral("Der Text ist länger; gezeigt wird sein Anfang.");
    return text;
}

// An empty value gives no row at all, so missing header fields leave no blank lines in the table.
QString headerRow(const QString& label, const QString& value, const QString& cssClass = {}) {
    if (value.isEmpty()) return {};
    const QString cls = cssClass.isEmpty() ? QString() : QStringLiteral(" class=\"%1\"").arg(cssClass);
    return QStringLiteral("<tr><th>%1</th><td%2>%3</td></tr>\n").arg(label, cls, escaped(value));
}

QString notice(const QString& text) {
    return QStringLiteral("<p class=\"hinweis\">%1</p>\n").arg(escaped(text));
}

}  // namespace

QString TextDekodieren(const QByteArray& bytes) {
    // A byte order mark decides the encoding and is stripped: 3 bytes for UTF-8, 2 for UTF-16,
    // where FF FE means little-endian.
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                             : QStringConverter::Utf16BE);
        return decoder.decode(bytes.mid(2));
    }
    // The decoder is stateless, so hasError covers the whole input; a single invalid sequence
    // switches to Windows-1252, or to Latin-1 when that codec is not available.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    QStringDecoder windows("windows-1252");
    if (windows.isValid()) return windows.decode(bytes);
    return QString::fromLatin1(bytes);
}

MailInhalt MailLesen(const QByteArray& raw) {
    // GMime is initialised before any of its calls.
    InitGMime();
    MailInhalt mail;
    GRef<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(raw.constData(), size_t(raw.size())));
    GRef<GMimeParser> parser(g_mime_parser_new_with_stream(stream.p));
    GRef<GMimeMessage> message(g_mime_parser_construct_message(parser.p, nullptr));
    // When no message can be built, gelesen stays false and every field stays empty.
    if (!message.p) return mail;
    mail.gelesen = true;
    mail.von = addresses(g_mime_message_get_from(message.p));
    mail.an = addresses(g_mime_message_get_to(message.p));
    mail.datum = dateText(g_mime_message_get_date(message.p));
    mail.betreff = fromUtf8(g_mime_message_get_subject(message.p)).trimmed();
    Walk walk{mail, {}};
    if (GMimeObject* body = g_mime_message_get_mime_part(message.p)) walk.visit(body);
    // The HTML text is used only when there is no plain body; the result is trimmed either way.
    if (mail.text.isEmpty()) mail.text = walk.htmlText;
    mail.text = mail.text.trimmed();
    return mail;
}

QString MailSeite(const QByteArray& raw, const QString& titel) {
    const MailInhalt mail = MailLesen(raw);
    // The page title is the subject when there is one, else the passed title.
    QString page = pageHead(mail.betreff.isEmpty() ? titel : mail.betreff);
    if (!mail.gelesen) {
        page += notice(QStringLiteral("Die Datei %1 enthält keine lesbare E-Mail.").arg(titel));
        return page + kPageEnd;
    }
    page += QStringLiteral("<table class=\"kopf\">\n");
    page += headerRow(QStringLiteral("Von:"), mail.von);
    page += headerRow(QStringLiteral("An:"), mail.an);
    page += headerRow(QStringLiteral("Datum:"), mail.datum);
    page += headerRow(QStringLiteral("Betreff:"), mail.betreff, QStringLiteral("betreff"));
    page += headerRow(QStringLiteral("Anhänge:"), mail.anhaenge.join(QStringLiteral(", ")));
    page += QStringLiteral("</table>\n");
    QString hinweis;
    // The text is cut first and escaped after that, so the escaped page may be longer than the
    // limit.
    page += QStringLiteral("<pre>%1</pre>\n").arg(escaped(shortened(mail.text, &hinweis)));
    if (!hinweis.isEmpty()) page += notice(hinweis);
    return page + kPageEnd;
}

QString TextSeite(const QByteArray& bytes, const QString& titel) {
    QString hinweis;
    const QString text = shortened(normalizedLines(TextDekodieren(bytes)), &hinweis);
    QString page = pageHead(titel) + QStringLiteral("<pre class=\"text\">%1</pre>\n").arg(escaped(text));
    if (!hinweis.isEmpty()) page += notice(hinweis);
    return page + kPageEnd;
}

bool AlsSeiteAnzeigen(const QString& path) {
    // The extension is lowered, so "MAIL.EML" and "a.Txt" both count.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("eml") || suffix == QLatin1String("txt");
}

QString DateiSeite(const QString& path) {
    if (!AlsSeiteAnzeigen(path)) return {};
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    // A file that cannot be opened still gives a complete page naming its path; notice escapes
    // that path.
    if (!file.open(QIODevice::ReadOnly))
        return pageHead(name) +
               notice(QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(path)) + kPageEnd;
    // A mail is read whole and cut only after parsing; a text file is read only up to the limit.
    if (QFileInfo(path).suffix().compare(QLatin1String("eml"), Qt::CaseInsensitive) == 0)
        return MailSeite(file.readAll(), name);
    // A text is cut after its first characters anyway; four bytes each at most.
    return TextSeite(file.read(4 * kLongestText + 4), name);
}

}  // namespace documents
