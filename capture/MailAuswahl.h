#pragma once
#include <QList>
#include <QtGlobal>

namespace capture {

// How much of a folder the mail window reads: the newest mails, at most kMaxMails of them
// and at most kMaxBytes together, so that a large mailbox does not have to come over the
// line whole each time a folder is shown. The newest mail is always read.
inline constexpr int kMaxMails = 500;
inline constexpr qint64 kMaxBytes = 50LL * 1024 * 1024;

// How many of the newest mails to read, given the sizes of a folder's mails oldest first.
int NeuesteMailsAnzahl(const QList<qint64>& sizesOldestFirst);

}  // namespace capture
