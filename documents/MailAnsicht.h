#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace documents {

// Pages for documents the browser view cannot show readably by itself: a mail file (.eml)
// as a mail, a text file in its own encoding with its line breaks. The pages are complete
// HTML texts; every value taken from the file is escaped, and nothing of the file is ever
// interpreted as HTML (a mail's HTML body is turned into plain text first).

// What a mail file shows: its header fields decoded, the text body in Unicode.
struct MailInhalt {
    bool gelesen = false;  // false: the bytes are no mail
    QString von, an, datum, betreff, text;
    QStringList anhaenge;  // file names of the attachments, in order
};

MailInhalt MailLesen(const QByteArray& raw);

// A text file's bytes as Unicode: by its byte order mark, else UTF-8 when the bytes are
// valid UTF-8, else Windows-1252 (the encoding of text files written on the workstations).
QString TextDekodieren(const QByteArray& bytes);

QString MailSeite(const QByteArray& raw, const QString& titel);
QString TextSeite(const QByteArray& bytes, const QString& titel);

// True for the file kinds shown as such a page (by extension, without regard to case).
bool AlsSeiteAnzeigen(const QString& path);

// The page for a file of those kinds; empty when the file is of another kind. A file
// that cannot be read gives a page that says so.
QString DateiSeite(const QString& path);

}  // namespace documents
