/*
 * Reads a Maildir++ tree without writing to it. defaultInbox checks that the root holds cur and
 * new and names it "INBOX"; folders builds the tree from the root's dot-directories; items lists
 * the files of one folder's cur and new, keeps the newest as many as NeuesteMailsAnzahl allows
 * from their sizes, parses each and sets unread and entryId from the file's name and directory.
 * Each call throws a MailError when the root or folder is not a Maildir.
 */
#include "MaildirMailClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "MailAuswahl.h"
#include "MailParser.h"
#include "MailboxName.h"

namespace capture {

namespace {
const QString kInbox = QStringLiteral("INBOX");

MailError fehlt(const QString& folder) {
    return MailError(QStringLiteral("Der Maildir-Ordner \"%1\" wurde nicht gefunden.").arg(folder));
}

bool isMaildir(const QDir& dir) {
    // A directory is a Maildir when it holds both cur and new.
    return dir.exists(QStringLiteral("cur")) && dir.exists(QStringLiteral("new"));
}

MailFolder* findChild(QList<MailFolder>& list, const QString& name) {
    for (MailFolder& f : list)
        if (f.name == name) return &f;
    return nullptr;
}
}  // namespace

MaildirMailClient::MaildirMailClient(const QString& root) : m_root(root) {}

MailFolder MaildirMailClient::defaultInbox() {
    if (!isMaildir(QDir(m_root))) throw fehlt(m_root);
    return {QStringLiteral("Posteingang"), kInbox, {}};
}

QList<MailFolder> MaildirMailClient::folders() {
    // Called first, so a missing root throws before anything is listed.
    MailFolder inbox = defaultInbox();
    QStringList subs =
        QDir(m_root).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // Keeps only dot-directories that are Maildirs themselves; Hidden is needed because such names
    // are hidden files on Unix.
    subs.erase(std::remove_if(subs.begin(), subs.end(),
                              [&](const QString& s) {
                                  return !s.startsWith(QLatin1Char('.')) ||
                                         !isMaildir(QDir(m_root + QLatin1Char('/') + s));
                              }),
               subs.end());
    QList<MailFolder> top{inbox};
    // ".A.B" is B below A; parents come first in name order.
    for (const QString& dirName : subs) {
        const QStringList levels = dirName.mid(1).split(QLatin1Char('.'));
        // ".A.B" gives the levels A and B: A at the top with path ".A", B below it with path
        // ".A.B"; a missing A node is created on the way.
        QList<MailFolder>* level = &top;
        QString path;
        for (int i = 0; i < levels.size(); ++i) {
            path += QLatin1Char('.') + levels[i];
            // The tree shows decoded names, while the path keeps the directory name items()
            // expects.
            const QString name = DecodeMailboxName(levels[i].toLatin1());
            MailFolder* node = findChild(*level, name);
            if (!node) {
                level->push_back({name, path, {}});
                node = &level->back();
            }
            level = &node->children;
        }
    }
    return top;
}

QList<MailItem> MaildirMailClient::items(const QString& folderPath) {
    QString folder = m_root;
    // The inbox is the root itself.
    if (folderPath != kInbox) {
        // Only a Maildir++ name of this root: no separator, no way up.
        if (!folderPath.startsWith(QLatin1Char('.')) || folderPath.contains(QLatin1Char('/')) ||
            folderPath.contains(QLatin1Char('\\')) || folderPath.contains(QLatin1String("..")))
            throw fehlt(folderPath);
        folder = m_root + QLatin1Char('/') + folderPath;
    }
    if (!isMaildir(QDir(folder))) throw fehlt(folder);

    struct Entry {
        QString sub;
        QString name;
    };
    QList<Entry> entries;
    for (const char* sub : {"cur", "new"}) {
        const QString s = QString::fromLatin1(sub);
        for (const QString& name :
             QDir(folder + QLatin1Char('/') + s).entryList(QDir::Files, QDir::Name))
            entries.push_back({s, name});
    }
    // Maildir names begin with the delivery time: their order is the mailbox's.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    QList<qint64> sizes;
    for (const Entry& e : entries)
        sizes << QFileInfo(folder + QLatin1Char('/') + e.sub + QLatin1Char('/') + e.name).size();
    // The sizes are in the sorted order, oldest first; the count returned is taken from the end,
    // so with ten files and a count of 3, mid(7) keeps the newest three.
    entries = entries.mid(entries.size() - NeuesteMailsAnzahl(sizes));

    QList<MailItem> out;
    for (const Entry& e : entries) {
        QFile file(folder + QLatin1Char('/') + e.sub + QLatin1Char('/') + e.name);
        if (!file.open(QIODevice::ReadOnly)) continue;  // delivered or moved meanwhile
        MailItem item = ParseMail(file.readAll());
        // In "name:2,S" the flags are "S", so that mail is read; a mail in new/ stays unread
        // whatever its name holds.
        const int info = e.name.indexOf(QLatin1String(":2,"));
        const QString flags = info >= 0 ? e.name.mid(info + 3) : QString();
        item.unread = e.sub == QLatin1String("new") || !flags.contains(QLatin1Char('S'));
        // The id leaves out the flags after ":2,", so a mail whose flags change keeps its id.
        item.entryId = folderPath + QLatin1Char('/') + (info >= 0 ? e.name.left(info) : e.name);
        out.push_back(std::move(item));
    }
    return out;
}

}  // namespace capture
