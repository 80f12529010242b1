#pragma once
#include <QString>
#include <QStringList>

namespace documents {

// The program's report pages, written line by line into a list the caller owns. The writer
// knows nothing of the view that shows the page (see HtmlAnzeigen in BrowserView.h).

// Empties the list and writes the page head with the style sheet, up to "<body>".
void HtmlKopf(QStringList& lines);

// Appends one table cell as one line. Empty texts and numbers of 0 or below (the border:
// below 0) leave their attribute out; an empty class is "cell". Content and values are
// written as passed: callers write entities ("&nbsp;", "&amp;") themselves.
void HtmlZelle(QStringList& lines, const QString& content, const QString& hAlign,
               const QString& width, const QString& cssClass, const QString& vAlign, int rowSpan,
               const QString& backgroundColor, int colSpan, int borderWidth);

// Appends an empty line, "</body>" and "</html>".
void HtmlEnde(QStringList& lines);

// The page text: the lines joined with line breaks, one also after the last line.
QString HtmlSeitenText(const QStringList& lines);

// The style sheet's rules, one line each, in their fixed order.
QStringList HtmlStilRegeln();

}  // namespace documents
