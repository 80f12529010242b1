// The demo's documents must open in ordinary viewers: checked on their structure.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DemoFiles.h"
#include "DemoLetters.h"

namespace demo::test {
namespace {

// Returns an empty array when the file cannot be opened, so the checks that follow fail on their
// own conditions instead of reading a missing file.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DemoFiles, PdfCrossReferencePointsAtItsObjects)
{
    QTemporaryDir dir;
    // The path has a subfolder "sub" that the fresh temporary directory does not contain, plus a
    // space and parentheses, so the write succeeds only if the missing folder gets created and the
    // name is taken as it stands.
    const QString path = dir.filePath("sub/Angebot (1).pdf");
    ASSERT_TRUE(WriteTextPdf(path, {"Angebot für Müller & Co.", "Klammern ( ) und \\"}));
    const QByteArray pdf = ReadAll(path);

    // "startxref" is nine characters, so the +10 also skips the separator after it; trimming and
    // taking the first line leaves the byte offset. For example, "startxref\n1234\n%%EOF" yields
    // 1234.
    const qsizetype xref = pdf.mid(pdf.lastIndexOf("startxref") + 10).trimmed().split('\n')[0].toLongLong();
    ASSERT_TRUE(pdf.mid(xref).startsWith("xref"));
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    // The second line of the xref section is the subsection header "first count". Its second field
    // counts the free entry for object 0 too, so 6 means objects 1 to 5.
    const int objects = lines[1].split(' ')[1].toInt();
    ASSERT_EQ(objects, 6);
    for (int n = 1; n < objects; ++n) {
        // lines[0] is "xref", lines[1] the header and lines[2] the entry for object 0, so object n
        // sits at lines[2 + n]. Its first 10 characters are the zero-padded byte offset, which
        // must land on "n 0 obj".
        const qsizetype offset = lines[2 + n].left(10).toLongLong();
        EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(n) + " 0 obj")) << n;
    }
    // The umlauts appear as single bytes (0xFC for ü), not UTF-8. The trailing ' is the operator
    // that moves to the next line and shows the string.
    EXPECT_TRUE(pdf.contains("(Angebot f\xFCr M\xFCller & Co.) '"));  // WinAnsi umlauts
    // Inside a PDF literal string, parentheses and the backslash are escaped with a backslash.
    EXPECT_TRUE(pdf.contains("(Klammern \\( \\) und \\\\) '"));
}

TEST(DemoFiles, EachKindIsWrittenByItsExtension)
{
    QTemporaryDir dir;
    const QDateTime sent(QDate(2026, 12, 1), QTime(9, 15));
    // All four calls take identical arguments, so only the file name's extension can decide which
    // format is written.
    for (const char* name : {"a.pdf", "b.png", "c.eml", "d.txt"})
        ASSERT_TRUE(WriteDemoFile(dir.filePath(name), "Lageplan Stadthalle", 7, sent)) << name;

    EXPECT_TRUE(ReadAll(dir.filePath("a.pdf")).startsWith("%PDF-"));
    const QImage picture(dir.filePath("b.png"));
    // The PNG only has to load as an image of 96×64 pixels.
    EXPECT_EQ(picture.size(), QSize(96, 64));
    const QString mail = QString::fromUtf8(ReadAll(dir.filePath("c.eml")));
    // The subject is sent as a base64 encoded word in UTF-8, so the test compares it with the
    // base64 of the plain title.
    EXPECT_TRUE(mail.contains("Subject: =?UTF-8?B?" + QString::fromLatin1(QByteArray("Lageplan Stadthalle").toBase64())));
    // 1 December 2026 is a Tuesday. The date header uses the mail format: weekday, two-digit day,
    // English month and 24-hour time.
    EXPECT_TRUE(mail.contains("Date: Tue, 01 Dec 2026 09:15:00"));
    // The empty CRLF line ends the header block, so the body has to start directly with the
    // greeting.
    EXPECT_TRUE(mail.contains("\r\n\r\nGuten Tag,"));
    EXPECT_TRUE(QString::fromUtf8(ReadAll(dir.filePath("d.txt"))).startsWith("Lageplan Stadthalle"));
}

// An offer looks like a letter: letterhead, the customer's address, subject, several
// paragraphs, positions with their total, signature and footer.
TEST(DemoFiles, AnOfferIsALetterToTheCustomer)
{
    DemoDocInfo info;
    info.kind = "Angebot";
    info.title = "Sommerfest Köln";
    info.number = "20007";
    info.partner = "Brauerei Vogel KG";
    info.partnerAddress = {"Hauptstraße 5", "50667 Köln"};
    info.date = QDate(2026, 5, 4);
    const DemoLetter letter = LetterFor(info, 11);
    // The recipient block is the partner's name followed by the address lines, in that order.
    EXPECT_EQ(letter.recipient, (QStringList{"Brauerei Vogel KG", "Hauptstraße 5", "50667 Köln"}));
    EXPECT_TRUE(letter.subject.contains("20007"));
    EXPECT_GE(letter.paragraphs.size() + letter.paragraphsAfter.size(), 3);
    EXPECT_GE(letter.positions.size(), 3);
    EXPECT_FALSE(letter.closing.isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath("Angebot_20007.pdf");
    ASSERT_TRUE(WriteLetterPdf(path, letter));
    const QByteArray pdf = ReadAll(path);
    // PdfString turns the text into its encoding inside the PDF, so the umlaut in "Köln" is
    // matched as written in the file. The date 2026-05-04 appears in the German form 04.05.2026.
    for (const QString& part : {letter.senderName, QString("Brauerei Vogel KG"), QString("50667 K\u00F6ln"),
                                QString("Datum: 04.05.2026"), QString("Gesamtbetrag"), letter.footer.value(0)})
        EXPECT_TRUE(pdf.contains(PdfString(part))) << part.toStdString();
    // A bold font resource has to be present next to the regular text.
    EXPECT_TRUE(pdf.contains("/BaseFont /Helvetica-Bold"));

    // The customer's mail about the event names both sides and the event.
    info.kind = "Mail_Kunde";
    // With a partner mail set, the From header ends with that address in angle brackets, directly
    // followed by the To header.
    info.partnerMail = "info@brauerei-vogel.example";
    ASSERT_TRUE(WriteDemoDocument(dir.filePath("Mail_Kunde.eml"), info, 3));
    const QString mail = QString::fromUtf8(ReadAll(dir.filePath("Mail_Kunde.eml")));
    EXPECT_TRUE(mail.contains("<info@brauerei-vogel.example>\r\nTo: "));
    // The event title is quoted with German low and high quotation marks.
    EXPECT_TRUE(mail.contains("„Sommerfest Köln“"));
}

}  // namespace
}  // namespace demo::test
