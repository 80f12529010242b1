#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// The demo's documents as a user expects to find them: letters with letterhead, address,
// subject and several paragraphs, mails with a real text, notes with content.
namespace demo {

// What a document is about.
struct DemoDocInfo {
    QString kind;      // the file's base name without its number: "Angebot", "Rechnung", ...
    QString title;     // what it concerns: an event, "Rechnung 30001", an article
    QString number;    // the record's number, may be empty
    QString partner;   // the contact's name; empty for the firm's own papers
    QStringList partnerAddress;  // street and town lines
    QString partnerMail;
    QDate date;
};

struct DemoLetter {
    QString senderName;           // the letterhead
    QStringList senderLines;      // street, town, phone under it
    QStringList recipient;        // the address block; empty for a paper without address
    QString subject;
    QStringList infoLines;        // beside the address: date, number, reference
    QString salutation;
    QStringList paragraphs;        // before the table
    QList<QStringList> positions;  // a table: text, quantity, unit price; empty for none
    QStringList paragraphsAfter;   // after the table
    QString closing;               // the signature's name; empty for a paper without one
    QStringList footer;
};

// The letter, mail text or note for a document; the seed varies the wording and positions.
DemoLetter LetterFor(const DemoDocInfo& info, quint32 seed);

// A letter laid out on an A4 page.
bool WriteLetterPdf(const QString& path, const DemoLetter& letter);

// Writes the document in the kind its extension names (.pdf a letter, .eml a mail, .txt a
// note, .png a picture), creating the folder when missing.
bool WriteDemoDocument(const QString& path, const DemoDocInfo& info, quint32 seed);

}  // namespace demo
