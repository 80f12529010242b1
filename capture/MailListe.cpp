/*
 * Shows the mails of one folder in a tree, with each mail's attachments as child rows, and builds
 * the data of a drag. setMails keeps the list and adds rows newest first; every row stores in user
 * roles the index of its mail in that list and of its attachment (-1 for the mail row). dragDaten
 * reads those indexes back to find the bytes, encodes all dragged mails and attachments as named
 * file contents, and adds message/rfc822 only when one whole mail is dragged alone.
 */
#include "MailListe.h"

#include <QHeaderView>
#include <QMimeData>

#include "MailParser.h"
#include "documents/NamedFileContents.h"

namespace capture {

namespace {
// Both roles live on column 0 of a row.
constexpr int kMailRole = Qt::UserRole;        // index of the mail
constexpr int kAnhangRole = Qt::UserRole + 1;  // index of the attachment, -1 for the mail row
const QString kRfc822 = QStringLiteral("message/rfc822");
}  // namespace

MailListe::MailListe(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("lstMails"));
    setHeaderLabels({QStringLiteral("Betreff"), QStringLiteral("Von"), QStringLiteral("Anhänge")});
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setRootIsDecorated(true);
    header()->resizeSection(0, 320);
    header()->resizeSection(1, 180);
}

void MailListe::setMails(const QList<MailItem>& mails) {
    // Rows are removed before the list is replaced, so no old row keeps an index into the new
    // list.
    clear();
    m_mails = mails;
    // Newest first, as a mailbox shows them.
    for (int i = int(m_mails.size()) - 1; i >= 0; --i) {
        const MailItem& m = m_mails[i];
        auto* row = new QTreeWidgetItem(this);
        row->setText(0, m.subject.isEmpty() ? QStringLiteral("(ohne Betreff)") : m.subject);
        row->setText(1, m.senderName);
        row->setText(2,
                     m.attachments.isEmpty() ? QString() : QString::number(m.attachments.size()));
        // The stored index is the position in m_mails, not the row: with three mails the top row
        // stores 2.
        row->setData(0, kMailRole, i);
        row->setData(0, kAnhangRole, -1);
        if (m.unread) {
            QFont bold = row->font(0);
            bold.setBold(true);
            // An unread mail is bold in all three columns.
            for (int c = 0; c < 3; ++c) row->setFont(c, bold);
        }
        for (int a = 0; a < m.attachments.size(); ++a) {
            auto* child = new QTreeWidgetItem(row);
            // The size column rounds up: 1 byte shows "1 kB", 1024 bytes "1 kB", 1025 bytes "2
            // kB", an empty file "0 kB".
            child->setText(0, m.attachments[a].fileName);
            // Begun kilobytes, so that a small file does not read as empty.
            child->setText(
                2, QStringLiteral("%1 kB").arg((m.attachments[a].bytes.size() + 1023) / 1024));
            child->setData(0, kMailRole, i);
            child->setData(0, kAnhangRole, a);
        }
    }
}

QStringList MailListe::mimeTypes() const {
    // Both formats dragDaten can set.
    return {QString::fromLatin1(documents::kNamedFileContentsMime), kRfc822};
}

QMimeData* MailListe::mimeData(const QList<QTreeWidgetItem*>& items) const {
    // Qt asks for the drag data of the selected rows here; dragDaten builds it for any given rows.
    return dragDaten(items);
}

QMimeData* MailListe::dragDaten(const QList<QTreeWidgetItem*>& items) const {
    QList<documents::NamedFileContent> files;
    QList<QByteArray> messages;
    for (const QTreeWidgetItem* row : items) {
        const int mail = row->data(0, kMailRole).toInt();
        const int anhang = row->data(0, kAnhangRole).toInt();
        // A row whose index does not fit the current list adds nothing.
        if (mail < 0 || mail >= m_mails.size()) continue;
        const MailItem& m = m_mails[mail];
        if (anhang < 0) {
            // A mail row offers its raw message under the name MailDateiname gives it.
            files.push_back({MailDateiname(m), m.raw});
            messages.push_back(m.raw);
        } else if (anhang < m.attachments.size()) {
            files.push_back({m.attachments[anhang].fileName, m.attachments[anhang].bytes});
        }
    }
    // Without one usable row there is no drag data at all.
    if (files.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    // Two mails, or a mail and one of its attachments, give two files and so no message/rfc822
    // below.
    data->setData(QString::fromLatin1(documents::kNamedFileContentsMime),
                  documents::EncodeNamedFileContents(files));
    // One whole mail alone is also offered in the standard form.
    if (messages.size() == 1 && files.size() == 1) data->setData(kRfc822, messages.first());
    return data;
}

}  // namespace capture
