#pragma once
#include <QString>

#include "MailClient.h"

namespace capture {

// A local Maildir in Dovecot's Maildir++ layout: the root's cur/ and new/ are the inbox,
// sub-folders are directories ".Name" and ".Name.Sub" beside them. Mails in new/ and mails
// in cur/ without the S flag are unread. Nothing is written.
class MaildirMailClient : public MailClient {
public:
    explicit MaildirMailClient(const QString& root);

    QList<MailFolder> folders() override;
    MailFolder defaultInbox() override;
    // `folderPath` is "INBOX" or the folder's directory name (".Name.Sub").
    QList<MailItem> items(const QString& folderPath) override;

private:
    QString m_root;
};

}  // namespace capture
