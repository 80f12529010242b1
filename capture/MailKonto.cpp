/*
 * Reads and writes the user's mailbox settings in one section of a per-user INI file, derives the
 * address the window shows for the account, and picks the client for it. MailClientFuerKonto takes
 * the Maildir first, then IMAP, and otherwise returns a client whose every call throws a MailError
 * saying that no mailbox is set up.
 */
#include "MailKonto.h"

#include "ImapMailClient.h"
#include "MaildirMailClient.h"
#include "app/PasswordCodec.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace capture {

namespace {
const QString kSection = QStringLiteral("DlgOutlookMails");

// A client for an account that names no mailbox.
class OhnePostfach : public MailClient {
public:
    // Every call throws the same error, so the window shows one message whichever call it makes
    // first.
    QList<MailFolder> folders() override { throw error(); }
    MailFolder defaultInbox() override { throw error(); }
    QList<MailItem> items(const QString&) override { throw error(); }

private:
    static MailError error() {
        return MailError(
            QStringLiteral("Es ist kein Postfach eingerichtet. Bitte legen Sie mit \"Postfach...\" "
                           "den IMAP-Server "
                           "oder einen Maildir-Ordner fest."));
    }
};
}  // namespace

MailKonto MailKonto::read(const QString& userFile) {
    MailKonto k;
    // An empty file name gives the defaults (port 993, TLS, 20 seconds) without opening any file.
    if (userFile.isEmpty()) return k;
    const platform::IniFile ini(userFile);
    k.imapServer = ini.readString(kSection, QStringLiteral("ImapServer")).trimmed();
    k.imapPort = ini.readInt(kSection, QStringLiteral("ImapPort"), 993);
    k.imapTls = ini.readBool(kSection, QStringLiteral("ImapTLS"), true);
    k.imapUser = ini.readString(kSection, QStringLiteral("ImapUser")).trimmed();
    k.imapPassword =
        app::DecodeStoredPasswordHex(ini.readString(kSection, QStringLiteral("ImapDPW2")));
    k.maildir = ini.readString(kSection, QStringLiteral("Maildir")).trimmed();
    // Clamped to 1..300 seconds: a stored 0 becomes 1, 1000 becomes 300, and a missing key gives
    // 20.
    k.zeitlimitSekunden = qBound(1, ini.readInt(kSection, QStringLiteral("Zeitlimit"), 20), 300);
    return k;
}

bool MailKonto::write(const QString& userFile) const {
    platform::IniFile ini(userFile);
    ini.writeString(kSection, QStringLiteral("ImapServer"), imapServer);
    ini.writeInt(kSection, QStringLiteral("ImapPort"), imapPort);
    ini.writeBool(kSection, QStringLiteral("ImapTLS"), imapTls);
    ini.writeString(kSection, QStringLiteral("ImapUser"), imapUser);
    ini.writeString(kSection, QStringLiteral("ImapDPW2"),
                    app::EncodeStoredPasswordHex(imapPassword));
    ini.writeString(kSection, QStringLiteral("Maildir"), maildir);
    ini.writeInt(kSection, QStringLiteral("Zeitlimit"), zeitlimitSekunden);
    // The values go out unchecked, so a time limit outside 1..300 is stored as it is and only
    // clamped on the next read; the result is whether saving worked.
    return ini.save();
}

QString MailKonto::adresse() const {
    // A Maildir wins over IMAP here as in MailClientFuerKonto, and is shown through
    // ConfiguredPath, as the client receives it.
    if (!maildir.isEmpty()) return platform::ConfiguredPath(maildir);
    if (imapServer.isEmpty()) return {};
    // A user name that already holds an '@' is shown unchanged; otherwise the server is appended
    // after an '@'.
    return imapUser.contains(QLatin1Char('@')) ? imapUser
                                               : imapUser + QLatin1Char('@') + imapServer;
}

std::unique_ptr<MailClient> MailClientFuerKonto(const MailKonto& konto) {
    if (!konto.maildir.isEmpty())
        return std::make_unique<MaildirMailClient>(platform::ConfiguredPath(konto.maildir));
    if (!konto.imapServer.isEmpty()) return std::make_unique<ImapMailClient>(konto);
    return std::make_unique<OhnePostfach>();
}

}  // namespace capture
