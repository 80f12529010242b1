/*
 * Writes small real files for demo links: hand-built one-page PDFs, PNG pictures drawn pixel by
 * pixel, plain text and .eml mails. WriteDemoFile picks a writer by extension; WriteTextPdf passes
 * its text stream to WritePdfPage, which escapes literals with PdfString and writes through
 * WriteBytes. Every writer creates missing parent folders and returns false when the file is not
 * fully written.
 */
#include "DemoFiles.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>

namespace demo {

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Truncate replaces an existing file; a short write counts as failure.
    return file.write(bytes) == bytes.size();
}

}  // namespace

QByteArray PdfString(const QString& text)
{
    QByteArray out = "(";
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Code points below 256 keep their Latin-1 byte, which WinAnsi shares for letters such as
        // ä or ß; any other character not mapped below becomes "?".
        char b = u < 256 ? char(u) : '?';
        // The few WinAnsi characters outside Latin-1 that letters use.
        if (u == 0x20AC) b = char(0x80);       // euro sign
        else if (u == 0x2013) b = char(0x96);  // en dash
        else if (u == 0x201E) b = char(0x84);  // low double quote
        else if (u == 0x201C) b = char(0x93);  // left double quote
        // Parentheses delimit the literal and backslash escapes, so "a(b)" becomes "(a\(b\))".
        if (b == '(' || b == ')' || b == '\\') out += '\\';
        out += b;
    }
    return out + ")";
}

bool WritePdfPage(const QString& path, const QByteArray& content, const QList<QByteArray>& fonts)
{
    QByteArray fontRefs;
    for (int i = 0; i < fonts.size(); ++i)
        fontRefs += " /F" + QByteArray::number(i + 1) + " " + QByteArray::number(5 + i) + " 0 R";
    // Objects 1 to 4 are catalog, page tree, the A4 page (595 × 842 points) and its content
    // stream; font i follows as object 5 + i named /F(i+1), so their order here fixes their
    // numbers.
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font <<" + fontRefs +
            " >> >> /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream"};
    for (const QByteArray& font : fonts)
        objects << "<< /Type /Font /Subtype /Type1 /BaseFont /" + font + " /Encoding /WinAnsiEncoding >>";

    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 heads the free list; each entry is exactly 20 bytes (ten-digit offset, generation,
    // type, space and newline), and /Size counts entry 0 too, so five objects give /Size 6.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return WriteBytes(path, pdf);
}

bool WriteTextPdf(const QString& path, const QStringList& lines)
{
    // The ' operator moves down one 16-point leading before showing, so the first line sits at 764
    // and each next one 16 points lower.
    QByteArray content = "BT /F1 12 Tf 56 780 Td 16 TL\n";
    for (const QString& line : lines) content += PdfString(line) + " '\n";
    content += "ET\n";
    return WritePdfPage(path, content, {"Helvetica"});
}

bool WritePicture(const QString& path, quint32 seed)
{
    // Plain pixel work: no fonts, so it needs no running GUI application.
    QImage image(96, 64, QImage::Format_RGB32);
    // Seed 4711 gives sky hue 31 and stage hue 313 (4711 / 7 = 673, mod 360).
    const QColor sky = QColor::fromHsv(int(seed % 360), 90, 230);
    const QColor stage = QColor::fromHsv(int((seed / 7) % 360), 200, 140);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = (y < 40 ? sky : stage).rgb();
    }
    // Four light cones centred at x 12, 36, 60 and 84, widening one pixel per side every three
    // rows from row 4 down to row 33.
    for (int spot = 0; spot < 4; ++spot) {
        const int cx = 12 + spot * 24;
        for (int y = 0; y < 30; ++y)
            for (int x = cx - y / 3; x <= cx + y / 3; ++x)
                if (x >= 0 && x < image.width()) image.setPixel(x, y + 4, qRgb(255, 240, 160));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, "PNG");
}

bool WritePlainText(const QString& path, const QString& text)
{
    return WriteBytes(path, text.toUtf8());
}

bool WriteMail(const QString& path, const QString& from, const QString& to, const QString& subject,
               const QString& body, const QDateTime& sent)
{
    // The C locale gives the English day and month names the Date header needs; the zone is always
    // written as +0100.
    const QLocale c = QLocale::c();
    QString mail;
    mail += "From: " + from + "\r\n";
    mail += "To: " + to + "\r\n";
    // A base64 UTF-8 encoded word keeps umlauts intact in the header.
    mail += "Subject: =?UTF-8?B?" + QString::fromLatin1(subject.toUtf8().toBase64()) + "?=\r\n";
    mail += "Date: " + c.toString(sent, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")) + " +0100\r\n";
    mail += "MIME-Version: 1.0\r\n";
    mail += "Content-Type: text/plain; charset=UTF-8\r\n";
    mail += "Content-Transfer-Encoding: 8bit\r\n\r\n";
    // Body newlines become CRLF, as mail lines require.
    mail += QString(body).replace("\n", "\r\n") + "\r\n";
    return WriteBytes(path, mail.toUtf8());
}

bool WriteDemoFile(const QString& path, const QString& title, quint32 seed, const QDateTime& sent)
{
    // Lower-cased so ".PDF" matches too; unknown suffixes end as plain text, and the seed only
    // matters for pictures.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString date = sent.date().toString(QStringLiteral("dd.MM.yyyy"));
    if (suffix == "pdf") {
        return WriteTextPdf(path, {title, "", "Datum: " + date,
                                   "Dieses Dokument gehört zu den Demodaten.",
                                   "Mit freundlichen Grüßen", "Ihr Verleih-Team"});
    }
    if (suffix == "png") return WritePicture(path, seed);
    if (suffix == "eml") {
        return WriteMail(path, "Dispo <dispo@example.com>", "Kunde <kunde@example.org>", title,
                         "Guten Tag,\n\nanbei die Unterlagen zu: " + title +
                             "\n\nViele Grüße\nDispo",
                         sent);
    }
    return WritePlainText(path, title + "\n\nNotiz vom " + date + "\n");
}

}  // namespace demo
