/*
 * Counts back from the newest mail until kMaxMails mails or the byte limit is reached.
 */
#include "MailAuswahl.h"

namespace capture {

int NeuesteMailsAnzahl(const QList<qint64>& sizesOldestFirst) {
    qint64 total = 0;
    int count = 0;
    for (qsizetype i = sizesOldestFirst.size() - 1; i >= 0 && count < kMaxMails; --i) {
        total += sizesOldestFirst[i];
        // The limit is checked only from the second mail on, so the newest counts even when it is
        // larger on its own; sizes 30, 30 and 10 MiB, oldest first, give 2: totals 10, 40, then 70
        // stops.
        if (count > 0 && total > kMaxBytes) break;
        ++count;
    }
    return count;
}

}  // namespace capture
