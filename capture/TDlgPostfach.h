#pragma once
#include <QDialog>

#include "MailKonto.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace capture {

// "Postfach": the mail window's mailbox, an IMAP account or a local Maildir folder.
class TDlgPostfach : public QDialog {
    Q_OBJECT
public:
    explicit TDlgPostfach(const MailKonto& konto, QWidget* parent = nullptr);

    MailKonto konto() const;
    // Shows the dialog through the modal seam; on OK the account is written to `userFile`.
    // True when it was written.
    static bool bearbeiten(const QString& userFile, QWidget* parent);

    QLineEdit* editServer;
    QSpinBox* editPort;
    QCheckBox* chkTls;
    QLineEdit* editBenutzer;
    QLineEdit* editPasswort;
    QLineEdit* editMaildir;
    QSpinBox* editZeitlimit;
};

}  // namespace capture
