#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "MailClient.h"
#include "MailKonto.h"

struct mailimap;

namespace capture {

// The user's IMAP account through libetpan. Connects on the first call and logs out when
// it goes; connecting and every answer of the server wait at most the account's time limit.
// Folders are only examined (read-only), so listing marks nothing as read.
class ImapMailClient : public MailClient {
public:
    explicit ImapMailClient(const MailKonto& konto);
    ~ImapMailClient() override;
    ImapMailClient(const ImapMailClient&) = delete;
    ImapMailClient& operator=(const ImapMailClient&) = delete;

    QList<MailFolder> folders() override;
    MailFolder defaultInbox() override;
    // `folderPath` is the folder's name on the server, as its tree node carries it.
    QList<MailItem> items(const QString& folderPath) override;

    // Filling a mailbox: a new folder, and a message stored in a folder (read or unread).
    void createFolder(const QString& name);
    void append(const QString& folderPath, const QByteArray& message, bool read);

private:
    mailimap* session();
    // The sequence number of the oldest mail of the selected folder that is read.
    uint32_t readFrom(uint32_t exists);
    [[noreturn]] void fail(int code, const QString& what);

    MailKonto m_konto;
    mailimap* m_imap = nullptr;
};

}  // namespace capture
