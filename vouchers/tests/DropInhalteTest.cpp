/*
 * Checks how DropInhalteLesen turns the MIME-keyed entries of a drop into named files, and how
 * MailDateiname derives a file name from a mail's subject. The two helpers build drop maps holding
 * either raw mail bytes or encoded named file contents. Each test feeds such a map and compares
 * the resulting names and bytes. Names must come out without path separators or dots-only parts,
 * and a fallback name is used when nothing usable remains.
 */
#include <gtest/gtest.h>

#include "vouchers/DropInhalte.h"

using namespace vouchers;
using documents::NamedFileContent;

namespace {
// Wraps raw mail bytes as the only entry of a drop, keyed by the mail MIME type.
QMap<QString, QByteArray> mailDrop(const QByteArray& mail) { return {{QString::fromLatin1(kMailMime), mail}}; }
QMap<QString, QByteArray> namedDrop(const QList<NamedFileContent>& files)
{
    return {{QString::fromLatin1(documents::kNamedFileContentsMime), documents::EncodeNamedFileContents(files)}};
}
}  // namespace

TEST(DropInhalte, AMailBecomesOneFileNamedAfterItsCleanedSubject)
{
    // Each case pairs mail bytes with the expected name. Colons, spaces, slashes, backslashes,
    // quotes and question marks become underscores and dots are dropped, so "Angebot: Bühne 2.0"
    // gives "Angebot__Bühne_20". A missing, empty or unreadable subject falls back to Mail.eml.
    const struct {
        QByteArray mail;
        QString name;
    } cases[] = {
        {"Subject: Angebot: Bühne 2.0\r\nFrom: a@b.de\r\n\r\nText\r\n", "Angebot__Bühne_20.eml"},
        {"Subject: =?UTF-8?B?R3LDvMOfZSBhdXMgS8O2bG4=?=\r\n\r\nText", "Grüße_aus_Köln.eml"},
        {"Subject: Re: O'Neil / \"Plan\" ?\r\n\r\n", "Re__O_Neil____Plan___.eml"},
        {"Subject: ..\\..\\etc\r\n\r\n", "__etc.eml"},
        {"From: a@b.de\r\n\r\nohne Betreff", "Mail.eml"},
        {"Subject: \r\n\r\n", "Mail.eml"},
        {QByteArray("\x00\xff\x01 kein Mail", 14), "Mail.eml"},
    };
    for (const auto& c : cases) {
        const QList<NamedFileContent> files = DropInhalteLesen(mailDrop(c.mail));
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(files[0].name, c.name) << c.mail.constData();
        EXPECT_EQ(files[0].bytes, c.mail);
    }
}

TEST(DropInhalte, ALongSubjectIsCutToAUsableName)
{
    const QString name = MailDateiname("Subject: " + QByteArray(500, 'x') + "\r\n\r\n");
    EXPECT_EQ(name, QString(120, 'x') + ".eml");
    // The cut never splits a character beyond the 16-bit range.
    const QString emoji = MailDateiname("Subject: " + QByteArray(119, 'x') + "\xF0\x9F\x98\x80yyy\r\n\r\n");
    // 119 x plus a character needing two UTF-16 units would end at unit 121, past the limit of
    // 120. So the character is dropped whole, and the y after it are lost as well.
    EXPECT_EQ(emoji, QString(119, 'x') + ".eml");
}

TEST(DropInhalte, NamedContentsGiveOneSafeFilePerEntry)
{
    const QList<NamedFileContent> files = DropInhalteLesen(namedDrop({
        {"Rechnung.pdf", "PDF"},
        {"a/b'c.txt", "eins"},
        {"", "zwei"},
        {"..", "drei"},
        {"  Leer.txt  ", ""},
    }));
    ASSERT_EQ(files.size(), 5);
    EXPECT_EQ(files[0].name, "Rechnung.pdf");
    EXPECT_EQ(files[0].bytes, "PDF");
    // In named contents the apostrophe becomes an acute accent, while in mail names it became an
    // underscore.
    EXPECT_EQ(files[1].name, QString("a_b\u00B4c.txt"));
    // An empty or dots-only name falls back to the entry's position plus .dat, here index 2 and 3.
    EXPECT_EQ(files[2].name, "2.dat");
    EXPECT_EQ(files[3].name, "3.dat");
    EXPECT_EQ(files[4].name, "Leer.txt");
    EXPECT_TRUE(files[4].bytes.isEmpty());
}

TEST(DropInhalte, TheWindowsShellsVirtualFileTakesItsDescriptorName)
{
    // Builds one descriptor record with a count of 1 in the first byte and the name's UTF-16
    // units, low byte first, from offset 76 on. The rest stays zero.
    const auto group = [](const QString& name) {
        QByteArray g(4 + 592, '\0');
        g[0] = 1;
        for (int i = 0; i < name.size(); ++i) {
            g[4 + 72 + 2 * i] = char(name[i].unicode() & 0xFF);
            g[4 + 72 + 2 * i + 1] = char(name[i].unicode() >> 8);
        }
        return g;
    };
    const QList<NamedFileContent> files = DropInhalteLesen(
        {{kFileGroupDescriptorMime, group("Grüße 'aus' Köln.msg")}, {kFileContentsMime, "MSG"}});
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].name, QString("Grüße \u00B4aus\u00B4 Köln.msg"));
    EXPECT_EQ(files[0].bytes, "MSG");
    // A descriptor too short for one record, or without a name: the position names it.
    EXPECT_EQ(DropInhalteLesen({{kFileGroupDescriptorMime, "\x01"}, {kFileContentsMime, "X"}}).value(0).name, "0.dat");
    EXPECT_EQ(DropInhalteLesen({{kFileGroupDescriptorMime, group("")}, {kFileContentsMime, "X"}}).value(0).name, "0.dat");
}

TEST(DropInhalte, OnlyFileContentsAreTaken)
{
    // Links and plain text are not file contents, so neither yields a file. An empty drop and an
    // empty mail yield none either.
    EXPECT_TRUE(DropInhalteLesen({{"text/uri-list", "file:///tmp/a.pdf\r\n"}, {"text/plain", "Hallo"}}).isEmpty());
    EXPECT_TRUE(DropInhalteLesen({}).isEmpty());
    EXPECT_TRUE(DropInhalteLesen(mailDrop({})).isEmpty());
    // Broken named contents are not taken; a mail beside them still is.
    QMap<QString, QByteArray> both = mailDrop("Subject: Hallo\r\n\r\n");
    both.insert(QString::fromLatin1(documents::kNamedFileContentsMime), "kaputt");
    const QList<NamedFileContent> files = DropInhalteLesen(both);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].name, "Hallo.eml");
    // Named contents win over the mail they describe.
    both.insert(QString::fromLatin1(documents::kNamedFileContentsMime),
                documents::EncodeNamedFileContents({{"Hallo mit Anhang.eml", "x"}}));
    EXPECT_EQ(DropInhalteLesen(both).value(0).name, "Hallo mit Anhang.eml");
}
