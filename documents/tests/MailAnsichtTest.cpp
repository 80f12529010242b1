/*
 * Tests that MailLesen parses a raw mail into readable fields and that the page builders render
 * mails and text files as HTML with their content escaped. The same multipart mail, built in two
 * character sets, checks decoding of encoded header words, the quoted-printable body and the
 * attachment name. Further tests feed in hostile markup, text files in several encodings, and
 * files chosen by extension, including a missing file and an oversized one.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "documents/MailAnsicht.h"

using namespace documents;

namespace {

// One mail in a given character set: umlauts in the encoded subject and in the body (as
// quoted-printable), a Windows line break in the body, and a PDF attachment with an
// umlaut in its name.
struct MailCase {
    // Becomes the test-name suffix through the instantiation's name generator.
    const char* name;
    QByteArray charset;
    QByteArray subjectWord;  // the encoded word for "Grüße aus Köln"
    QByteArray bodyQp;       // "Grüße,\r\nder Bühnenplan folgt."
};

// Only the charset label and the encoded bytes change between cases. The attachment name is always
// given as a UTF-8 filename* parameter, and its base64 content is fixed.
QByteArray mailOf(const MailCase& c) {
    return "From: =?" + c.charset + "?Q?J=" + (c.charset == "UTF-8" ? "C3=BC" : "FC") +
           "rgen_M=" + (c.charset == "UTF-8" ? "C3=BC" : "FC") +
           "ller?= <juergen@example.org>\r\n"
           "To: Disposition <dispo@example.com>\r\n"
           "Date: Mon, 14 Dec 2026 09:30:00 +0100\r\n"
           "Subject: " + c.subjectWord + "\r\n"
           "MIME-Version: 1.0\r\n"
           "Content-Type: multipart/mixed; boundary=\"grenze\"\r\n\r\n"
           "--grenze\r\n"
           "Content-Type: text/plain; charset=" + c.charset + "\r\n"
           "Content-Transfer-Encoding: quoted-printable\r\n\r\n" + c.bodyQp + "\r\n"
           "--grenze\r\n"
           "Content-Type: application/pdf\r\n"
           "Content-Disposition: attachment; filename*=UTF-8''B%C3%BChnenplan.pdf\r\n"
           "Content-Transfer-Encoding: base64\r\n\r\n"
           "JVBERi0xLjQK\r\n"
           "--grenze--\r\n";
}

const MailCase kMails[] = {
    {"Utf8", "UTF-8", "=?UTF-8?Q?Gr=C3=BC=C3=9Fe_aus_K=C3=B6ln?=",
     "Gr=C3=BC=C3=9Fe,\r\nder B=C3=BChnenplan folgt."},
    {"Latin1", "ISO-8859-1", "=?ISO-8859-1?Q?Gr=FC=DFe_aus_K=F6ln?=",
     "Gr=FC=DFe,\r\nder B=FChnenplan folgt."},
};

class MailAnsichtMail : public testing::TestWithParam<MailCase> {};

}  // namespace

// Every field must come out the same for both charsets. The body's CRLF becomes "\n", and the date
// is shown as "dd.MM.yyyy HH:mm".
TEST_P(MailAnsichtMail, ReadsHeaderBodyAndAttachmentsInTheMailsCharacterSet) {
    const MailInhalt mail = MailLesen(mailOf(GetParam()));
    ASSERT_TRUE(mail.gelesen);
    EXPECT_EQ(mail.von, QStringLiteral("Jürgen Müller <juergen@example.org>"));
    EXPECT_EQ(mail.an, QStringLiteral("Disposition <dispo@example.com>"));
    EXPECT_EQ(mail.datum, QStringLiteral("14.12.2026 09:30"));
    EXPECT_EQ(mail.betreff, QStringLiteral("Grüße aus Köln"));
    EXPECT_EQ(mail.text, QStringLiteral("Grüße,\nder Bühnenplan folgt."));
    EXPECT_EQ(mail.anhaenge, QStringList{QStringLiteral("Bühnenplan.pdf")});

    // The page shows every field, the body with its line break kept.
    const QString page = MailSeite(mailOf(GetParam()), QStringLiteral("Gruss.eml"));
    for (const QString& part :
         {QStringLiteral("<title>Grüße aus Köln</title>"),
          QStringLiteral("Jürgen Müller &lt;juergen@example.org&gt;"),
          QStringLiteral("14.12.2026 09:30"), QStringLiteral("Bühnenplan.pdf"),
          QStringLiteral("<pre>Grüße,\nder Bühnenplan folgt.</pre>")})
        EXPECT_TRUE(page.contains(part)) << part.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("Ã"))) << "no UTF-8 read as Latin-1";
}

// The lambda names each instance by its case, for example the suffix "/Utf8".
INSTANTIATE_TEST_SUITE_P(Charset, MailAnsichtMail, testing::ValuesIn(kMails),
                         [](const testing::TestParamInfo<MailCase>& info) {
                             return std::string(info.param.name);
                         });

// Whatever the mail holds is shown as text: no markup of it reaches the view.
TEST(MailAnsicht, MarkupOfTheMailIsShownAsTextNeverRun) {
    // The mail has only an HTML part. Its text must come out with the entities decoded and the
    // script's content dropped.
    const QByteArray raw =
        "From: <b>Chef</b> <chef@example.org>\r\n"
        "Subject: <script>alert(1)</script> & Co\r\n"
        "MIME-Version: 1.0\r\n"
        "Content-Type: multipart/alternative; boundary=\"b\"\r\n\r\n"
        "--b\r\n"
        "Content-Type: text/html; charset=UTF-8\r\n\r\n"
        "<html><head><script>evil()</script></head><body><p>Hallo &amp; Gr&uuml;&szlig;e</p>"
        "<p>&lt;img src=x onerror=1&gt;</p><img src=\"http://example.org/spur.png\">"
        "<IMG SRC=\"file:///dev/zero\"></body></html>\r\n"
        "--b--\r\n";
    const MailInhalt mail = MailLesen(raw);
    EXPECT_TRUE(mail.text.contains(QStringLiteral("Hallo & Grüße"))) << mail.text.toStdString();
    EXPECT_FALSE(mail.text.contains(QStringLiteral("evil()")));

    // The subject's tags and ampersand are escaped. Text already escaped in the mail stays
    // escaped, and no script, img or b tag of the mail survives into the page.
    const QString page = MailSeite(raw, QStringLiteral("x.eml"));
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co")));
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;img src=x onerror=1&gt;")));
    EXPECT_FALSE(page.contains(QStringLiteral("<script")));
    EXPECT_FALSE(page.contains(QStringLiteral("<img")));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>")));
}

TEST(MailAnsicht, TextFilesAreReadInTheirEncodingWithTheirLines) {
    // The same text in UTF-8 with and without a BOM, in Windows-1252, and in UTF-16LE with a BOM.
    // All must decode alike.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", "Gr\xC3\xBC\xC3\x9F" "e\r\nZeile 2\n<b>"},
        {"UTF-8 with BOM", "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e\r\nZeile 2\n<b>"},
        {"Windows-1252", "Gr\xFC\xDF" "e\r\nZeile 2\n<b>"},
        {"UTF-16LE with BOM",
         "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE)(QStringLiteral("Grüße\r\nZeile 2\n<b>"))},
    };
    for (const auto& c : cases) {
        // Carriage returns are stripped before comparing, so the check does not depend on whether
        // decoding keeps them. The page must escape "<b>".
        EXPECT_EQ(TextDekodieren(c.bytes).remove(QLatin1Char('\r')), QStringLiteral("Grüße\nZeile 2\n<b>")) << c.name;
        EXPECT_TRUE(TextSeite(c.bytes, QStringLiteral("Notiz.txt"))
                        .contains(QStringLiteral(">Grüße\nZeile 2\n&lt;b&gt;</pre>")))
            << c.name;
    }
    // The euro sign is one of the characters where Windows-1252 and Latin-1 differ.
    EXPECT_EQ(TextDekodieren("5 \x80"), QStringLiteral("5 €"));
}

// DateiSeite chooses by extension, case-insensitively (".EML", ".Txt"). A PDF gives an empty page,
// and .html is not shown as a page. A missing text file gives a page with an error message. A 3
// MiB text is cut to a page under 1100 KiB that says so.
TEST(MailAnsicht, FilesByKind) {
    QTemporaryDir dir;
    const QString eml = dir.filePath(QStringLiteral("Anfrage.EML"));
    QFile f(eml);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The Latin-1 mail, so reading from a file must honor that charset too.
    f.write(mailOf(kMails[1]));
    f.close();
    EXPECT_TRUE(DateiSeite(eml).contains(QStringLiteral("Grüße aus Köln")));

    EXPECT_TRUE(DateiSeite(dir.filePath(QStringLiteral("Plan.pdf"))).isEmpty());
    EXPECT_FALSE(AlsSeiteAnzeigen(QStringLiteral("/a/b.html")));
    EXPECT_TRUE(AlsSeiteAnzeigen(QStringLiteral("/a/b.Txt")));

    const QString missing = dir.filePath(QStringLiteral("fehlt.txt"));
    EXPECT_TRUE(DateiSeite(missing).contains(QStringLiteral("konnte nicht gelesen werden")));

    // A huge text is cut, and the page says so.
    const QString big = dir.filePath(QStringLiteral("gross.txt"));
    QFile g(big);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(QByteArray(3 * 1024 * 1024, 'x'));
    g.close();
    const QString page = DateiSeite(big);
    EXPECT_LT(page.size(), 1100 * 1024);
    EXPECT_TRUE(page.contains(QStringLiteral("gezeigt wird sein Anfang")));
}
