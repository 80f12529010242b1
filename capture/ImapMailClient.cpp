/*
 * Talks to an IMAP server through libetpan. session() connects lazily, with TLS from the start or
 * with STARTTLS depending on the port, and logs in; every public call goes through it, so the
 * first call pays for the connection. folders() turns the server's flat LIST answer into a tree
 * split at the delimiter. items() examines a folder, picks the newest mails by size and fetches
 * them whole without setting \Seen, while createFolder and append fill a mailbox. Most server
 * errors go through fail(), which maps the libetpan code to a German message, drops the session
 * and throws MailError, so the next call connects again.
 */
#include "ImapMailClient.h"

#include <libetpan/libetpan.h>

#include <QHash>

#include "MailAuswahl.h"
#include "MailParser.h"
#include "MailboxName.h"

namespace capture {

namespace {
// Linear search by display name; the pointer points into the list and stays valid only until the
// list grows.
MailFolder* findChild(QList<MailFolder>& list, const QString& name) {
    for (MailFolder& f : list)
        if (f.name == name) return &f;
    return nullptr;
}

// Fields a FETCH answer does not carry keep these values: UID 0, unread, empty raw text.
struct FetchedMail {
    uint32_t uid = 0;
    bool seen = false;
    QByteArray raw;
};

// The dynamic part of an answer holds the flags, of which only \Seen is looked for; the static
// part holds the UID and the body section.
FetchedMail readFetchResult(mailimap_msg_att* msg) {
    FetchedMail out;
    for (clistiter* it = clist_begin(msg->att_list); it; it = clist_next(it)) {
        auto* item = static_cast<mailimap_msg_att_item*>(clist_content(it));
        if (item->att_type == MAILIMAP_MSG_ATT_ITEM_DYNAMIC) {
            clist* flags = item->att_data.att_dyn->att_list;
            for (clistiter* f = flags ? clist_begin(flags) : nullptr; f; f = clist_next(f)) {
                auto* flag = static_cast<mailimap_flag_fetch*>(clist_content(f));
                if (flag->fl_type == MAILIMAP_FLAG_FETCH_OTHER && flag->fl_flag &&
                    flag->fl_flag->fl_type == MAILIMAP_FLAG_SEEN)
                    out.seen = true;
            }
        } else if (item->att_type == MAILIMAP_MSG_ATT_ITEM_STATIC) {
            mailimap_msg_att_static* st = item->att_data.att_static;
            if (st->att_type == MAILIMAP_MSG_ATT_UID) {
                out.uid = st->att_data.att_uid;
            } else if (st->att_type == MAILIMAP_MSG_ATT_BODY_SECTION &&
                       st->att_data.att_body_section) {
                const mailimap_msg_att_body_section* body = st->att_data.att_body_section;
                // A missing body leaves raw empty, and that empty text is what ParseMail then
                // gets.
                if (body->sec_body_part)
                    out.raw = QByteArray(body->sec_body_part, qsizetype(body->sec_length));
            }
        }
    }
    return out;
}
}  // namespace

ImapMailClient::ImapMailClient(const MailKonto& konto) : m_konto(konto) {}

ImapMailClient::~ImapMailClient() {
    // Logs out only when a session is open; fail() has already freed a broken session and set it
    // to null.
    if (!m_imap) return;
    mailimap_logout(m_imap);
    mailimap_free(m_imap);
}

void ImapMailClient::fail(int code, const QString& what) {
    const QString server = QStringLiteral("%1:%2").arg(m_konto.imapServer).arg(m_konto.imapPort);
    QString text;
    // Four kinds of error get their own text; any other code gives the general text with `what`
    // and the code, so `what` appears only there.
    switch (code) {
        case MAILIMAP_ERROR_CONNECTION_REFUSED:
            text = QStringLiteral("Der Mail-Server %1 ist nicht erreichbar.").arg(server);
            break;
        case MAILIMAP_ERROR_LOGIN:
            text = QStringLiteral(
                       "Die Anmeldung am Mail-Server %1 ist fehlgeschlagen. Bitte Benutzer und "
                       "Passwort prüfen.")
                       .arg(server);
            break;
        case MAILIMAP_ERROR_SSL:
        case MAILIMAP_ERROR_STARTTLS:
            text = QStringLiteral(
                       "Die verschlüsselte Verbindung (TLS) zum Mail-Server %1 konnte nicht "
                       "hergestellt werden.")
                       .arg(server);
            break;
        case MAILIMAP_ERROR_STREAM:
            text = QStringLiteral(
                       "Der Mail-Server %1 antwortet nicht (Zeitüberschreitung oder Verbindung "
                       "unterbrochen).")
                       .arg(server);
            break;
        default:
            text = QStringLiteral("Fehler beim Mail-Server %1: %2 (Code %3).")
                       .arg(server, what)
                       .arg(code);
    }
    // A broken session is not used again.
    if (m_imap) {
        mailimap_free(m_imap);
        m_imap = nullptr;
    }
    throw MailError(text);
}

mailimap* ImapMailClient::session() {
    if (m_imap) return m_imap;
    m_imap = mailimap_new(0, nullptr);
    if (!m_imap)
        throw MailError(QStringLiteral("Zu wenig Speicher für die Verbindung zum Mail-Server."));
    mailimap_set_timeout(m_imap, m_konto.zeitlimitSekunden);
    const QByteArray host = m_konto.imapServer.toUtf8();
    const auto port = uint16_t(m_konto.imapPort);
    // Port 143 with TLS means a plain connection followed by STARTTLS; TLS on any other port, e.g.
    // 993, is TLS from the start, and without TLS a plain socket is used on any port.
    const bool startTls = m_konto.imapTls && m_konto.imapPort == 143;
    int r = (m_konto.imapTls && !startTls)
                ? mailimap_ssl_connect(m_imap, host.constData(), port)
                : mailimap_socket_connect(m_imap, host.constData(), port);
    // The greeting may report the session as already authenticated, not yet authenticated or
    // plainly successful; all three go on to the login.
    if (r != MAILIMAP_NO_ERROR_AUTHENTICATED && r != MAILIMAP_NO_ERROR_NON_AUTHENTICATED &&
        r != MAILIMAP_NO_ERROR)
        fail(r, QStringLiteral("Verbindung"));
    if (startTls && (r = mailimap_socket_starttls(m_imap)) != MAILIMAP_NO_ERROR)
        fail(MAILIMAP_ERROR_STARTTLS, {});
    const QByteArray user = m_konto.imapUser.toUtf8();
    const QByteArray password = m_konto.imapPassword.toUtf8();
    r = mailimap_login(m_imap, user.constData(), password.constData());
    // A stream error keeps its code, so it is reported as a time-out or broken connection; every
    // other failed login is reported as a wrong user or password.
    if (r != MAILIMAP_NO_ERROR) fail(r == MAILIMAP_ERROR_STREAM ? r : MAILIMAP_ERROR_LOGIN, {});
    return m_imap;
}

MailFolder ImapMailClient::defaultInbox() {
    // Connecting now makes connection errors show up at once; INBOX is the mailbox name IMAP
    // reserves for every account, shown here as Posteingang.
    session();
    return {QStringLiteral("Posteingang"), QStringLiteral("INBOX"), {}};
}

QList<MailFolder> ImapMailClient::folders() {
    clist* list = nullptr;
    // LIST with reference "" and pattern * returns every mailbox at every level as one flat list.
    const int r = mailimap_list(session(), "", "*", &list);
    if (r != MAILIMAP_NO_ERROR) fail(r, QStringLiteral("Ordnerliste"));
    QList<MailFolder> top;
    for (clistiter* it = clist_begin(list); it; it = clist_next(it)) {
        auto* mb = static_cast<mailimap_mailbox_list*>(clist_content(it));
        const QByteArray raw(mb->mb_name);
        // The path keeps the raw name bytes, so items() and append() send back exactly what the
        // server listed.
        const QString path = QString::fromLatin1(raw);
        QList<QByteArray> levels{raw};
        // Without a delimiter the whole name is one level.
        if (mb->mb_delimiter) levels = raw.split(mb->mb_delimiter);
        QList<MailFolder>* level = &top;
        QByteArray prefix;
        for (int i = 0; i < levels.size(); ++i) {
            // prefix rebuilds the raw name up to this level: for A/B/C with delimiter / the levels
            // get the paths A, A/B and A/B/C.
            prefix += (i ? QByteArray(1, mb->mb_delimiter) : QByteArray()) + levels[i];
            QString name = DecodeMailboxName(levels[i]);
            // A top-level INBOX in any letter case is shown as Posteingang, so every spelling of
            // it ends up in the same node.
            if (i == 0 && name.compare(QLatin1String("INBOX"), Qt::CaseInsensitive) == 0)
                name = QStringLiteral("Posteingang");
            MailFolder* node = findChild(*level, name);
            // A level not yet in the tree, such as a parent the server does not list itself, gets
            // a node whose path is its prefix.
            if (!node) {
                level->push_back({name, QString::fromLatin1(prefix), {}});
                node = &level->back();
            }
            // The listed mailbox's own node takes the server's full name as its path.
            if (i == levels.size() - 1) node->path = path;
            level = &node->children;
        }
    }
    mailimap_list_result_free(list);
    // The inbox first, the rest in the server's order.
    for (int i = 0; i < top.size(); ++i)
        if (top[i].path.compare(QLatin1String("INBOX"), Qt::CaseInsensitive) == 0) top.move(i, 0);
    return top;
}

uint32_t ImapMailClient::readFrom(uint32_t exists) {
    // The sizes first, which cost little, then only the mails that fit.
    const uint32_t candidates = exists > uint32_t(kMaxMails) ? exists - kMaxMails + 1 : 1;
    mailimap_set* set = mailimap_set_new_interval(candidates, exists);
    mailimap_fetch_type* type =
        mailimap_fetch_type_new_fetch_att(mailimap_fetch_att_new_rfc822_size());
    clist* result = nullptr;
    const int r = mailimap_fetch(m_imap, set, type, &result);
    mailimap_fetch_type_free(type);
    mailimap_set_free(set);
    if (r != MAILIMAP_NO_ERROR) fail(r, QStringLiteral("Größe der Mails"));
    // sizes is indexed by sequence number minus candidates, oldest first; a mail missing from the
    // answer keeps size 0, and the range check skips numbers outside the request.
    QList<qint64> sizes(qsizetype(exists - candidates + 1), 0);
    for (clistiter* it = clist_begin(result); it; it = clist_next(it)) {
        auto* msg = static_cast<mailimap_msg_att*>(clist_content(it));
        for (clistiter* a = clist_begin(msg->att_list); a; a = clist_next(a)) {
            auto* item = static_cast<mailimap_msg_att_item*>(clist_content(a));
            if (item->att_type == MAILIMAP_MSG_ATT_ITEM_STATIC &&
                item->att_data.att_static->att_type == MAILIMAP_MSG_ATT_RFC822_SIZE &&
                msg->att_number >= candidates && msg->att_number <= exists)
                sizes[msg->att_number - candidates] =
                    item->att_data.att_static->att_data.att_rfc822_size;
        }
    }
    mailimap_fetch_list_free(result);
    // With 30 mails of which NeuesteMailsAnzahl picks 10, reading starts at 30 - 10 + 1 = 21;
    // since the newest mail always counts, the result never passes exists.
    return exists - uint32_t(NeuesteMailsAnzahl(sizes)) + 1;
}

QList<MailItem> ImapMailClient::items(const QString& folderPath) {
    mailimap* imap = session();
    const QByteArray mailbox = folderPath.toLatin1();
    int r = mailimap_examine(imap, mailbox.constData());
    // A stream error drops the session through fail(); any other error, e.g. a missing folder,
    // throws directly and keeps the session.
    if (r != MAILIMAP_NO_ERROR) {
        if (r == MAILIMAP_ERROR_STREAM) fail(r, {});
        throw MailError(QStringLiteral("Der Ordner \"%1\" konnte nicht geöffnet werden.")
                            .arg(DecodeMailboxName(mailbox)));
    }
    const uint32_t exists = imap->imap_selection_info ? imap->imap_selection_info->sel_exists : 0;
    // An empty folder gives no items without any FETCH, and readFrom needs at least one mail.
    if (exists == 0) return {};
    const uint32_t first = readFrom(exists);

    // Sequence numbers first to exists are fetched with UID, flags and the whole message as
    // BODY.PEEK[], which leaves the \Seen flag unchanged.
    mailimap_set* set = mailimap_set_new_interval(first, exists);
    mailimap_fetch_type* type = mailimap_fetch_type_new_fetch_att_list_empty();
    mailimap_fetch_type_new_fetch_att_list_add(type, mailimap_fetch_att_new_uid());
    mailimap_fetch_type_new_fetch_att_list_add(type, mailimap_fetch_att_new_flags());
    mailimap_fetch_type_new_fetch_att_list_add(
        type, mailimap_fetch_att_new_body_peek_section(mailimap_section_new(nullptr)));
    clist* result = nullptr;
    r = mailimap_fetch(imap, set, type, &result);
    mailimap_fetch_type_free(type);
    mailimap_set_free(set);
    if (r != MAILIMAP_NO_ERROR) fail(r, QStringLiteral("Abruf der Mails"));

    QList<MailItem> out;
    for (clistiter* it = clist_begin(result); it; it = clist_next(it)) {
        const FetchedMail fetched =
            readFetchResult(static_cast<mailimap_msg_att*>(clist_content(it)));
        MailItem item = ParseMail(fetched.raw);
        item.unread = !fetched.seen;
        // entryId joins folder, UIDVALIDITY and UID, e.g. INBOX/1234/56; UIDs are unique only
        // within one UIDVALIDITY, so a folder that gets a new UIDVALIDITY does not reuse old ids.
        item.entryId = folderPath + QLatin1Char('/') +
                       QString::number(imap->imap_selection_info->sel_uidvalidity) +
                       QLatin1Char('/') + QString::number(fetched.uid);
        out.push_back(std::move(item));
    }
    mailimap_fetch_list_free(result);
    return out;
}

void ImapMailClient::createFolder(const QString& name) {
    // The name goes to the server as its Latin-1 bytes, without any further encoding.
    const QByteArray mailbox = name.toLatin1();
    const int r = mailimap_create(session(), mailbox.constData());
    if (r != MAILIMAP_NO_ERROR) fail(r, QStringLiteral("Ordner anlegen"));
}

void ImapMailClient::append(const QString& folderPath, const QByteArray& message, bool read) {
    mailimap* imap = session();
    mailimap_flag_list* flags = mailimap_flag_list_new_empty();
    // read sets \Seen on the stored message; no internal date is passed with it.
    if (read) mailimap_flag_list_add(flags, mailimap_flag_new_seen());
    const QByteArray mailbox = folderPath.toLatin1();
    const int r = mailimap_append(imap, mailbox.constData(), flags, nullptr, message.constData(),
                                  size_t(message.size()));
    mailimap_flag_list_free(flags);
    if (r != MAILIMAP_NO_ERROR) fail(r, QStringLiteral("Mail ablegen"));
}

}  // namespace capture
