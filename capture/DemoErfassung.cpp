/*
 * Builds a demo capture setup below one folder: a sample scanned page with a shell script that
 * copies it into a dated subfolder, a Maildir with two folders of generated German MIME mails, and
 * matching entries in the user's settings file. MusterPdf writes a minimal one-page PDF by hand,
 * used both as the scanner's sample and as each mail's attachment. Mail text is put together as
 * raw bytes with CRLF line ends, encoding non-ASCII header values and wrapping base64 lines
 * itself. DemoErfassungEinrichten stops at the first failing step with a German message, and the
 * settings are written last, so they are only written once every file above exists.
 */
#include "DemoErfassung.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include "platform/IniFile.h"

namespace capture {

namespace {

// True only when the file opened, every byte was written and the flush succeeded; a short write
// counts as failure.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// A header value outside ASCII as an RFC 2047 encoded word.
QByteArray encodedWord(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    bool ascii = true;
    // Any byte of 0x80 or above marks the text as non-ASCII: a plain subject stays as it is, while
    // a name with an umlaut becomes a B-encoded word of its UTF-8 bytes.
    for (char c : utf8) ascii = ascii && uchar(c) < 0x80;
    return ascii ? utf8 : "=?utf-8?B?" + utf8.toBase64() + "?=";
}

// Splits base64 into CRLF-ended lines of at most 76 characters, the MIME limit; 200 characters
// give lines of 76, 76 and 48. The last line also ends in CRLF, so a following boundary starts on
// its own line.
QByteArray wrapped(const QByteArray& base64) {
    QByteArray out;
    for (int i = 0; i < base64.size(); i += 76) out += base64.mid(i, 76) + "\r\n";
    return out;
}

// One demo mail as plain data; folder is empty for the Maildir's top level, and organisation is
// empty when no Organization header is wanted.
struct DemoMail {
    const char* file;  // Maildir file name; ":2,S" read
    const char* folder;
    QString senderName;
    const char* senderAddress;
    const char* organisation;
    QString subject;
    QString body;
    QString attachment;  // PDF file name, empty for none
};

// index numbers the mail: it sets the hour of the Date header as 8 + index in two digits (index 0
// gives 08) and makes each Message-ID different.
QByteArray mailText(const DemoMail& m, int index) {
    QByteArray head = "From: " + encodedWord(m.senderName) + " <" + m.senderAddress + ">\r\n" +
                      "To: DEMO <demo@kelmora-demo.de>\r\n" + "Subject: " + encodedWord(m.subject) +
                      "\r\n" + "Date: Mon, 6 Mar 2017 " +
                      QByteArray::number(8 + index).rightJustified(2, '0') + ":15:00 +0100\r\n" +
                      "Message-ID: <demo-" + QByteArray::number(index) + "@kelmora-demo.de>\r\n" +
                      "MIME-Version: 1.0\r\n";
    // organisation is a C string, so a zero first byte means empty and the header is left out.
    if (m.organisation[0])
        head += "Organization: " + encodedWord(QString::fromUtf8(m.organisation)) + "\r\n";
    // The bodies use LF, but mail lines end in CRLF, so every LF is replaced; a three-line body
    // gains two CRs.
    const QByteArray body = m.body.toUtf8().replace("\n", "\r\n");
    // Without an attachment one text/plain part is enough; the empty CRLF line separates the
    // headers from the body.
    if (m.attachment.isEmpty())
        return head +
               "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: "
               "8bit\r\n\r\n" +
               body + "\r\n";
    // The attachment name is encoded like a header value and used for both the name and the
    // filename parameter.
    const QByteArray name = encodedWord(m.attachment);
    // The text part and the PDF part each open with --demo-grenze, and --demo-grenze-- closes the
    // whole; the attached PDF shows the mail's subject.
    return head + "Content-Type: multipart/mixed; boundary=\"demo-grenze\"\r\n\r\n" +
           "--demo-grenze\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: "
           "8bit\r\n\r\n" +
           body + "\r\n--demo-grenze\r\nContent-Type: application/pdf; name=\"" + name +
           "\"\r\nContent-Disposition: attachment; filename=\"" + name +
           "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
           wrapped(MusterPdf(m.subject).toBase64()) + "--demo-grenze--\r\n";
}

}  // namespace

QByteArray MusterPdf(const QString& title) {
    // Latin-1 text in a standard font; characters outside it become "?".
    QByteArray text = title.toLatin1();
    // Backslashes are escaped first, so the ones added before parentheses are not doubled again;
    // an unescaped parenthesis would end the PDF string early.
    text.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    const QByteArray stream = "BT /F1 24 Tf 72 720 Td (" + text + ") Tj ET";
    // Objects get numbers from 1 in list order, so the references 2 0 R to 5 0 R inside them
    // depend on this order; MediaBox 595 by 842 points is an A4 page.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream +
            "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Each object's byte offset is taken before it is appended, because the cross-reference
        // table needs the position of its "n 0 obj" line.
        offsets << int(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // startxref must give the offset of the xref keyword itself, so it is taken before the table
    // is added.
    const int xref = int(pdf.size());
    // The table has one more entry than there are objects, because entry 0 is the required free
    // entry; with five objects the subsection header reads "0 6".
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry is exactly 20 bytes: a 10-digit offset, a space, generation 00000, a space, "n"
    // and a space-LF ending.
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // Size equals the number of table entries, and Root names object 1, the catalog.
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QString DemoErfassungEinrichten(const QString& demoDir, const QString& userFile) {
    const QDir dir(demoDir);
    const QString scanner = dir.filePath(QStringLiteral("Scanner"));
    const QString scans = dir.filePath(QStringLiteral("Scans"));
    const QString maildir = dir.filePath(QStringLiteral("Mail"));
    // mkpath also succeeds when the folder is already there, so a second run does not fail at this
    // step.
    for (const QString& folder : {scanner, scans})
        if (!QDir().mkpath(folder))
            return QStringLiteral("Ordner konnte nicht angelegt werden: ") + folder;

    // The "scanner": copies the sample page into today's folder under a new name each time.
    const QString script = scanner + QStringLiteral("/scannen.sh");
    // The script takes the target folder as $1, creates a year_month_day subfolder and names the
    // copy after the time of day, so two scans overwrite each other only within the same second.
    const QByteArray scriptText =
        "#!/bin/sh\n"
        "# Demo scanner: leaves a sample page in today's folder of the folder given.\n"
        "ziel=\"$1/$(date +%Y_%m_%d)\"\n"
        "mkdir -p \"$ziel\"\n"
        "cp \"$(dirname \"$0\")/Muster-Scan.pdf\" \"$ziel/Scan_$(date +%H-%M-%S).pdf\"\n";
    // The owner gets read, write and execute, group and others read and execute, so the script can
    // be started as a program; any of the three steps failing gives the same message.
    if (!writeFile(scanner + QStringLiteral("/Muster-Scan.pdf"),
                   MusterPdf(QStringLiteral("Muster-Scan Lieferschein"))) ||
        !writeFile(script, scriptText) ||
        !QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther))
        return QStringLiteral("Das Demo-Scanprogramm konnte nicht geschrieben werden: ") + script;

    const DemoMail mails[] = {
        {"1488784500.M1P1.demo:2,S", "", QStringLiteral("Lager Nord"), "lager@kelmora-demo.de", "",
         QStringLiteral("Lieferschein 815"), QStringLiteral("Die Traversen sind verladen."),
         QStringLiteral("Lieferschein_815.pdf")},
        {"1488788100.M2P1.demo", "", QStringLiteral("Jürgen Müller"), "juergen@mueller-buehnen.de",
         "Müller Bühnentechnik GmbH", QStringLiteral("Angebot Bühnenpodeste 4711"),
         QStringLiteral(
             "Sehr geehrte Damen und Herren,\nanbei unser Angebot für die Bühnenpodeste.\n\nMit "
             "freundlichen Grüßen\nJürgen Müller"),
         QStringLiteral("Angebot_4711.pdf")},
        {"1488791700.M3P1.demo:2,", "", QStringLiteral("Sabine Köhler"),
         "buchhaltung@hallenbau-koehler.de", "Hallenbau Köhler KG",
         QStringLiteral("Rechnung 2017-0815"),
         QStringLiteral("Guten Tag,\nim Anhang finden Sie unsere Rechnung für den Hallenaufbau."),
         QStringLiteral("Rechnung_2017-0815.pdf")},
        {"1488795300.M4P1.demo:2,S", ".Archiv", QStringLiteral("Technik Süd"),
         "technik@kelmora-demo.de", "", QStringLiteral("Prüfprotokoll Kettenzüge"),
         QStringLiteral("Das Prüfprotokoll liegt bei."),
         QStringLiteral("Pruefprotokoll_Kettenzuege.pdf")},
    };
    // Every Maildir folder needs cur, new and tmp, and the subfolder .Archiv gets its own three.
    for (const char* folder : {"", "/.Archiv"})
        for (const char* sub : {"cur", "new", "tmp"})
            if (!QDir().mkpath(maildir + QLatin1String(folder) + QLatin1Char('/') +
                               QLatin1String(sub)))
                return QStringLiteral("Ordner konnte nicht angelegt werden: ") + maildir;
    int index = 0;
    for (const DemoMail& m : mails) {
        const QString name = QString::fromLatin1(m.file);
        // A name with the info part ":2," goes to cur, one without it to new; a trailing S marks
        // the mail as seen, so the third mail lies in cur but unread.
        const QString sub =
            name.contains(QLatin1String(":2,")) ? QStringLiteral("cur") : QStringLiteral("new");
        // An empty folder means the Maildir root; otherwise the name, e.g. .Archiv, is appended
        // below it, matching the folders created above.
        const QString folder =
            maildir + (m.folder[0] ? QLatin1Char('/') + QLatin1String(m.folder) : QString());
        if (!writeFile(folder + QLatin1Char('/') + sub + QLatin1Char('/') + name,
                       mailText(m, index++)))
            return QStringLiteral("Die Demo-Mails konnten nicht geschrieben werden: ") + maildir;
    }

    // Scan configuration 1 is pointed at the script, with the quoted Scans folder as its
    // parameter, and KonfigWahl 0 selects it; FilesPath ends in date placeholders that match the
    // script's year_month_day folders.
    platform::IniFile ini(userFile);
    const QString scanSection = QStringLiteral("DlgScannen");
    ini.writeString(scanSection, QStringLiteral("KonfigName1"), QStringLiteral("Demo-Scanner"));
    ini.writeString(scanSection, QStringLiteral("Software1"), QDir::toNativeSeparators(script));
    ini.writeString(scanSection, QStringLiteral("SoftwareParameter1"),
                    QLatin1Char('"') + QDir::toNativeSeparators(scans) + QLatin1Char('"'));
    ini.writeString(scanSection, QStringLiteral("FilesPath1"),
                    QDir::toNativeSeparators(scans) + QStringLiteral("\\{YYYY}_{MM}_{DD}"));
    ini.writeInt(scanSection, QStringLiteral("KonfigWahl"), 0);
    ini.writeString(QStringLiteral("DlgOutlookMails"), QStringLiteral("Maildir"),
                    QDir::toNativeSeparators(maildir));
    // When saving fails, the scanner files and mails written above remain in place.
    if (!ini.save())
        return QStringLiteral("Die Benutzerdatei konnte nicht geschrieben werden: ") + userFile;
    return {};
}

}  // namespace capture
