#pragma once
#include <QList>
#include <QTreeWidget>

#include "MailClient.h"

class QMimeData;

namespace capture {

// The mails of one folder, each with its attachments below it. Dragging a mail offers its
// whole message as named file contents ("<subject>.eml") and as message/rfc822; dragging an
// attachment offers it as named file contents. The voucher list turns both into files.
class MailListe : public QTreeWidget {
    Q_OBJECT
public:
    explicit MailListe(QWidget* parent = nullptr);

    void setMails(const QList<MailItem>& mails);
    const QList<MailItem>& mails() const { return m_mails; }
    // The drag data of the given rows (mails and attachments).
    QMimeData* dragDaten(const QList<QTreeWidgetItem*>& items) const;

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
    // Only copies leave the list: a move would take the row out of it.
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }

private:
    QList<MailItem> m_mails;
};

}  // namespace capture
