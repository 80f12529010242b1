/*
 * Unit tests of mail parsing and its helpers on the fixture mails. They cover header decoding,
 * body and attachment extraction, message classes and file names, the modified UTF-7 mailbox
 * names, the drag data MailListe builds for mail and attachment rows, and the count and byte
 * limits of NeuesteMailsAnzahl.
 */
#include <gtest/gtest.h>

#include <QMimeData>

#include "MailFixtures.h"
#include "capture/MailAuswahl.h"
#include "capture/MailListe.h"
#include "capture/MailParser.h"
#include "capture/MailboxName.h"
#include "documents/NamedFileContents.h"

using namespace capture;

TEST(MailParser, ReadsEncodedHeadersBodyOrganisationAndAttachments) {
    const MailItem m = ParseMail(mailfixtures::angebotMitPdf());
    EXPECT_EQ(m.messageClass, QStringLiteral("IPM.Note"));
    EXPECT_EQ(m.senderName, QStringLiteral("Jürgen Müller"));
    EXPECT_EQ(m.subject, QStringLiteral("Angebot Bühne 4711"));
    EXPECT_EQ(m.companies, QStringLiteral("Müller Bühnentechnik GmbH"));
    EXPECT_EQ(m.body,
              QStringLiteral("Sehr geehrte Damen und Herren,\nanbei unser Angebot für die Bühne."));
    ASSERT_EQ(m.attachments.size(), 1);
    EXPECT_EQ(m.attachments[0].fileName, QStringLiteral("Angebot 4711.pdf"));
    EXPECT_EQ(m.attachments[0].bytes, mailfixtures::kleinesPdf());
    // The raw bytes are kept as they came, CR LF included; a dragged mail carries exactly these.
    EXPECT_EQ(m.raw, mailfixtures::angebotMitPdf());
    EXPECT_EQ(MailDateiname(m), QStringLiteral("Angebot Bühne 4711.eml"));
}

TEST(MailParser, MessageClassesAndOddMails) {
    EXPECT_EQ(ParseMail(mailfixtures::besprechung()).messageClass,
              QStringLiteral("IPM.Schedule.Meeting.Request"));
    EXPECT_TRUE(ParseMail(mailfixtures::besprechung()).attachments.isEmpty());

    const MailItem html = ParseMail(mailfixtures::htmlMitWeitergeleiteter());
    EXPECT_EQ(html.messageClass, QStringLiteral("IPM.Note"));
    EXPECT_EQ(html.senderName, QStringLiteral("info@example.de"));
    EXPECT_EQ(html.body, QStringLiteral("Grüße & Dank"));
    ASSERT_EQ(html.attachments.size(), 1);
    // The slash of the forwarded subject becomes an underscore, so the attachment name works as a
    // file name.
    EXPECT_EQ(html.attachments[0].fileName, QStringLiteral("Rechnung 17_2017.eml"));
    EXPECT_TRUE(html.attachments[0].bytes.contains("Subject: Rechnung 17/2017"));
    // A mail without a subject falls back to the name Mail.eml.
    EXPECT_EQ(MailDateiname(html), QStringLiteral("Mail.eml"));

    // Bytes that are no mail give an item, not a crash.
    const MailItem junk = ParseMail(QByteArray("\x00\xff\r\n\r\n--", 7));
    EXPECT_EQ(junk.messageClass, QStringLiteral("IPM.Note"));
    EXPECT_TRUE(ParseMail(QByteArray()).subject.isEmpty());
}

TEST(MailboxName, ModifiedUtf7) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"INBOX", "INBOX"}, {"Entw&APw-rfe", "Entwürfe"}, {"Gr&APwA3w-e", "Grüße"},
        {"A&-B", "A&B"},    {"kaputt&AP", "kaputt&AP"},   {"&Jjo-", "☺"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeMailboxName(c.in), QString::fromUtf8(c.out)) << c.in;
}

TEST(MailListe, DraggedMailsAndAttachmentsCarryTheirBytes) {
    MailListe liste;
    MailItem angebot = ParseMail(mailfixtures::angebotMitPdf());
    MailItem gelesen = ParseMail(mailfixtures::gelesen());
    liste.setMails({gelesen, angebot});
    ASSERT_EQ(liste.topLevelItemCount(), 2);
    // The offer is at the top although it was passed second.
    QTreeWidgetItem* mailRow = liste.topLevelItem(0);  // newest first
    EXPECT_EQ(mailRow->text(0), QStringLiteral("Angebot Bühne 4711"));
    ASSERT_EQ(mailRow->childCount(), 1);

    const auto decode = [](const QMimeData* data) {
        QList<documents::NamedFileContent> files;
        EXPECT_TRUE(documents::DecodeNamedFileContents(
            data->data(QString::fromLatin1(documents::kNamedFileContentsMime)), files));
        return files;
    };
    std::unique_ptr<QMimeData> mail(liste.dragDaten({mailRow}));
    ASSERT_TRUE(mail);
    auto files = decode(mail.get());
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].name, QStringLiteral("Angebot Bühne 4711.eml"));
    EXPECT_EQ(files[0].bytes, mailfixtures::angebotMitPdf());
    // A single mail row also offers message/rfc822 with the raw mail; an attachment row does not.
    EXPECT_EQ(mail->data(QStringLiteral("message/rfc822")), mailfixtures::angebotMitPdf());

    std::unique_ptr<QMimeData> anhang(liste.dragDaten({mailRow->child(0)}));
    files = decode(anhang.get());
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].name, QStringLiteral("Angebot 4711.pdf"));
    EXPECT_EQ(files[0].bytes, mailfixtures::kleinesPdf());
    EXPECT_FALSE(anhang->hasFormat(QStringLiteral("message/rfc822")));

    // The list offers copy drags only, so a drag never removes a mail.
    EXPECT_EQ(liste.model()->supportedDragActions(), Qt::CopyAction);

    // Two rows at once: both as named contents, no single message.
    std::unique_ptr<QMimeData> beide(liste.dragDaten({mailRow, liste.topLevelItem(1)}));
    EXPECT_EQ(decode(beide.get()).size(), 2);
    EXPECT_FALSE(beide->hasFormat(QStringLiteral("message/rfc822")));
}

TEST(MailAuswahl, NewestMailsUpToTheCountAndByteLimits) {
    const qint64 mb = 1024 * 1024;
    EXPECT_EQ(NeuesteMailsAnzahl({}), 0);
    EXPECT_EQ(NeuesteMailsAnzahl({1, 2, 3}), 3);
    // kMaxMails + 7 mails of 100 bytes stay far below the byte limit, so the count limit alone
    // cuts them to kMaxMails.
    EXPECT_EQ(NeuesteMailsAnzahl(QList<qint64>(kMaxMails + 7, 100)), kMaxMails);
    // Oldest first: the two newest fit, the third would pass the limit.
    EXPECT_EQ(NeuesteMailsAnzahl({1, 30 * mb, 10 * mb, 30 * mb}), 2);
    // The newest alone is read even when it is larger than the limit.
    EXPECT_EQ(NeuesteMailsAnzahl({1, 2, 80 * mb}), 1);
}
