#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "MailError.h"

namespace capture {

// A folder of the mailbox, with its sub-folders in the mailbox's order.
struct MailFolder {
    QString name;  // shown in the tree
    QString path;  // what items() takes
    QList<MailFolder> children;
};

struct MailAttachment {
    QString fileName;
    QByteArray bytes;
};

// One item of a folder, as the mail window lists it.
struct MailItem {
    QString entryId;       // unique within the mailbox
    QString messageClass;  // "IPM.Note" for a mail, "IPM.Schedule.Meeting.Request", ...
    QString senderName;
    bool unread = false;
    QString subject;
    QString body;       // plain text
    QString companies;  // the sender's organisation
    QList<MailAttachment> attachments;
    QByteArray raw;  // the whole RFC 822 message
};

// The mail client behind the mail window: the calls the window needs. Every call may
// block for at most the client's time limit and throws MailError on failure; a client is
// used from one thread at a time.
class MailClient {
public:
    virtual ~MailClient() = default;
    // The folder tree, top-level folders first.
    virtual QList<MailFolder> folders() = 0;
    // The default inbox (a path of the tree).
    virtual MailFolder defaultInbox() = 0;
    // The items of a folder, oldest first; reading them marks nothing as read.
    virtual QList<MailItem> items(const QString& folderPath) = 0;
};

}  // namespace capture
