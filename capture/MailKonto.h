#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "MailClient.h"

namespace capture {

// The user's mailbox, in section "DlgOutlookMails" of the per-user settings file: an IMAP
// account (the password in the scrambled DPW2 form of the configuration file) or, when
// `Maildir` names a folder, that local Maildir.
struct MailKonto {
    QString imapServer;          // ImapServer
    int imapPort = 993;          // ImapPort
    bool imapTls = true;         // ImapTLS: TLS from the start, or STARTTLS on port 143
    QString imapUser;            // ImapUser
    QString imapPassword;        // ImapDPW2, stored scrambled
    QString maildir;             // Maildir
    int zeitlimitSekunden = 20;  // Zeitlimit: connecting and every answer of the server

    static MailKonto read(const QString& userFile);
    bool write(const QString& userFile) const;
    // The address shown in the window's folder field.
    QString adresse() const;
};

using MailClientFactory = std::function<std::unique_ptr<MailClient>()>;

// The client of an account: the Maildir when one is set, else IMAP. Creating it does not
// connect; with neither set, its calls throw the message that no mailbox is set up.
std::unique_ptr<MailClient> MailClientFuerKonto(const MailKonto& konto);

}  // namespace capture
