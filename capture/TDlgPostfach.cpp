/*
 * Lets the user edit a mail account. The constructor fills the fields from a MailKonto, and
 * konto() reads them back into a new one. bearbeiten ties both to the per-user settings file: it
 * reads the file, shows the dialog modally, and writes the edited account only on OK.
 */
#include "TDlgPostfach.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "db/Messages.h"
#include "platform/Modal.h"

namespace capture {

TDlgPostfach::TDlgPostfach(const MailKonto& konto, QWidget* parent)
    : QDialog(parent),
      editServer(new QLineEdit(konto.imapServer, this)),
      editPort(new QSpinBox(this)),
      chkTls(new QCheckBox(QStringLiteral("verschlüsselt (TLS)"), this)),
      editBenutzer(new QLineEdit(konto.imapUser, this)),
      editPasswort(new QLineEdit(konto.imapPassword, this)),
      editMaildir(new QLineEdit(konto.maildir, this)),
      editZeitlimit(new QSpinBox(this)) {
    setObjectName(QStringLiteral("DlgPostfach"));
    setWindowTitle(QStringLiteral("Postfach"));
    editServer->setObjectName(QStringLiteral("editServer"));
    editPort->setObjectName(QStringLiteral("editPort"));
    // 1 to 65535 is the full range of TCP port numbers; the spin box clamps a stored value outside
    // it.
    editPort->setRange(1, 65535);
    editPort->setValue(konto.imapPort);
    chkTls->setObjectName(QStringLiteral("chkTls"));
    chkTls->setChecked(konto.imapTls);
    editBenutzer->setObjectName(QStringLiteral("editBenutzer"));
    editPasswort->setObjectName(QStringLiteral("editPasswort"));
    editPasswort->setEchoMode(QLineEdit::Password);
    editMaildir->setObjectName(QStringLiteral("editMaildir"));
    editZeitlimit->setObjectName(QStringLiteral("editZeitlimit"));
    // The limit may be 1 to 300 seconds; the mail window adds 5 s on top of it.
    editZeitlimit->setRange(1, 300);
    editZeitlimit->setSuffix(QStringLiteral(" s"));
    editZeitlimit->setValue(konto.zeitlimitSekunden);
    // The usual ports follow the TLS choice while the port is one of them.
    connect(chkTls, &QCheckBox::toggled, this, [this](bool tls) {
        // 993 is the usual IMAP port with TLS and 143 the usual one without. For example, port 993
        // with TLS unchecked becomes 143, while a custom port such as 1143 is left as entered.
        if (editPort->value() == 993 || editPort->value() == 143)
            editPort->setValue(tls ? 993 : 143);
    });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("IMAP-Server:"), editServer);
    form->addRow(QStringLiteral("Port:"), editPort);
    form->addRow(QString(), chkTls);
    form->addRow(QStringLiteral("Benutzer:"), editBenutzer);
    form->addRow(QStringLiteral("Passwort:"), editPasswort);
    form->addRow(QStringLiteral("oder Maildir-Ordner:"), editMaildir);
    form->addRow(QStringLiteral("Zeitlimit:"), editZeitlimit);
    auto* hinweis = new QLabel(QStringLiteral("Ist ein Maildir-Ordner angegeben, werden die Mails "
                                              "dort gelesen, sonst beim IMAP-Server."),
                               this);
    hinweis->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnOK"));
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnAbbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hinweis);
    layout->addWidget(buttons);
}

MailKonto TDlgPostfach::konto() const {
    MailKonto k;
    k.imapServer = editServer->text().trimmed();
    k.imapPort = editPort->value();
    k.imapTls = chkTls->isChecked();
    k.imapUser = editBenutzer->text().trimmed();
    // The password is taken untrimmed, since spaces at its ends may belong to it; the other text
    // fields are trimmed.
    k.imapPassword = editPasswort->text();
    k.maildir = editMaildir->text().trimmed();
    k.zeitlimitSekunden = editZeitlimit->value();
    return k;
}

bool TDlgPostfach::bearbeiten(const QString& userFile, QWidget* parent) {
    TDlgPostfach dlg(MailKonto::read(userFile), parent);
    // Any result other than 1, the accepted code, counts as cancelled, and nothing is written.
    if (platform::Modal::execDialog(&dlg, QStringLiteral("Dialog:TDlgPostfach")) != 1) return false;
    // A failed write shows the file's path in an error and returns false, so the caller keeps its
    // current account.
    if (!dlg.konto().write(userFile)) {
        db::ShowError(
            QStringLiteral("Die Einstellungen des Postfachs konnten nicht gespeichert werden:\n") +
            userFile);
        return false;
    }
    return true;
}

}  // namespace capture
