#pragma once
#include <QByteArray>
#include <QString>

// Small German mails as a mail program stores them: RFC 822 text with CR LF line ends.
namespace mailfixtures {

// A tiny PDF, enough for a viewer to recognise.
inline QByteArray kleinesPdf() {
    return QByteArrayLiteral(
        "%PDF-1.4\n1 0 obj<</Type/Catalog>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n");
}

inline QByteArray crlf(QByteArray text) { return text.replace("\n", "\r\n"); }

// An unread offer with a PDF attachment: encoded subject and sender, Latin-1 body.
inline QByteArray angebotMitPdf() {
    return crlf(
        "From: =?utf-8?Q?J=C3=BCrgen_M=C3=BCller?= <juergen@mueller-buehnen.de>\n"
        "To: dispo@example.de\n"
        "Subject: =?utf-8?Q?Angebot_B=C3=BChne_4711?=\n"
        "Organization: M\xc3\xbcller B\xc3\xbchnentechnik GmbH\n"
        "Date: Sun, 5 Mar 2017 14:07:00 +0100\n"
        "Message-ID: <angebot-4711@mueller-buehnen.de>\n"
        "MIME-Version: 1.0\n"
        "Content-Type: multipart/mixed; boundary=\"grenze\"\n"
        "\n"
        "--grenze\n"
        "Content-Type: text/plain; charset=iso-8859-1\n"
        "Content-Transfer-Encoding: quoted-printable\n"
        "\n"
        "Sehr geehrte Damen und Herren,=0Aanbei unser Angebot f=FCr die B=FChne.\n"
        "--grenze\n"
        "Content-Type: application/pdf; name=\"Angebot 4711.pdf\"\n"
        "Content-Disposition: attachment; filename=\"Angebot 4711.pdf\"\n"
        "Content-Transfer-Encoding: base64\n"
        "\n" +
        kleinesPdf().toBase64() +
        "\n"
        "--grenze--\n");
}

// A mail the user has read already.
inline QByteArray gelesen() {
    return crlf(
        "From: Lager <lager@example.de>\n"
        "Subject: Lieferschein 815\n"
        "MIME-Version: 1.0\n"
        "Content-Type: text/plain; charset=utf-8\n"
        "\n"
        "Bereits erledigt.\n");
}

// A meeting request as calendar programs send it.
inline QByteArray besprechung() {
    return crlf(
        "From: Chefin <chefin@example.de>\n"
        "Subject: Besprechung Aufbau\n"
        "MIME-Version: 1.0\n"
        "Content-Type: multipart/alternative; boundary=\"k\"\n"
        "\n"
        "--k\n"
        "Content-Type: text/plain; charset=utf-8\n"
        "\n"
        "Besprechung am Montag.\n"
        "--k\n"
        "Content-Type: text/calendar; charset=utf-8; method=REQUEST\n"
        "\n"
        "BEGIN:VCALENDAR\nMETHOD:REQUEST\nBEGIN:VEVENT\nSUMMARY:Aufbau\nEND:VEVENT\nEND:VCALENDAR\n"
        "--k--\n");
}

// An HTML-only mail without subject, with a forwarded mail attached.
inline QByteArray htmlMitWeitergeleiteter() {
    return crlf(
        "From: info@example.de\n"
        "MIME-Version: 1.0\n"
        "Content-Type: multipart/mixed; boundary=\"m\"\n"
        "\n"
        "--m\n"
        "Content-Type: text/html; charset=utf-8\n"
        "\n"
        "<html><style>p{}</style><body><p>Gr\xc3\xbc\xc3\x9f"
        "e &amp; Dank</p></body></html>\n"
        "--m\n"
        "Content-Type: message/rfc822\n"
        "\n"
        "From: a@example.de\n"
        "Subject: Rechnung 17/2017\n"
        "\n"
        "Text\n"
        "--m--\n");
}

}  // namespace mailfixtures
