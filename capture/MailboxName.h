#pragma once
#include <QByteArray>
#include <QString>

namespace capture {

// IMAP and Dovecot's Maildir++ folders store folder names in modified UTF-7 ("Entw&APw-rfe"
// for "Entwürfe"); the tree shows them decoded. Text that is not valid in that form comes
// back as it is.
QString DecodeMailboxName(const QByteArray& name);

}  // namespace capture
