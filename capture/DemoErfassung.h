#pragma once
#include <QByteArray>
#include <QString>

namespace capture {

// Gives a demo installation both ways in at once: scan configuration 1 starts a small
// script of the demo that writes a sample PDF into the day's folder below DIR/Scans, and
// the mail window reads the Maildir DIR/Mail with a few German mails carrying PDF
// attachments. `userFile` is the demo user's settings file. Empty on success, else the
// German message.
QString DemoErfassungEinrichten(const QString& demoDir, const QString& userFile);

// A small valid one-page PDF showing `title`.
QByteArray MusterPdf(const QString& title);

}  // namespace capture
