#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

// Small real documents for the demo's links: each opens in its usual viewer.
namespace demo {

// A one-page PDF showing the lines as text (Helvetica, Latin-1 characters).
bool WriteTextPdf(const QString& path, const QStringList& lines);

// A text as a PDF string literal in WinAnsi encoding.
QByteArray PdfString(const QString& text);
// A one-page A4 PDF with the page content given; the fonts (base-14 names such as
// "Helvetica") are /F1, /F2, ... in that order.
bool WritePdfPage(const QString& path, const QByteArray& content, const QList<QByteArray>& fonts);

// A small PNG picture; the seed varies its colours.
bool WritePicture(const QString& path, quint32 seed);

bool WritePlainText(const QString& path, const QString& text);

// A mail as an .eml file (RFC 5322, UTF-8 body).
bool WriteMail(const QString& path, const QString& from, const QString& to, const QString& subject,
               const QString& body, const QDateTime& sent);

// Writes a file of the kind its extension names (.pdf, .png, .txt, .eml; others as text),
// creating the folder when missing.
bool WriteDemoFile(const QString& path, const QString& title, quint32 seed,
                   const QDateTime& sent);

}  // namespace demo
