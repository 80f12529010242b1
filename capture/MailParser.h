#pragma once
#include <QByteArray>

#include "MailClient.h"

namespace capture {

// Reads an RFC 822 message with GMime into the fields the mail window shows: message
// class, sender name, subject, plain-text body, organisation and attachments. `entryId`
// and `unread` are the mailbox's and stay as the caller sets them. Never throws: text
// that is not a mail gives an item with what could be read.
MailItem ParseMail(const QByteArray& raw);

// The file name a dragged mail gets: its subject made safe, "Mail" without one, and ".eml".
QString MailDateiname(const MailItem& item);

}  // namespace capture
