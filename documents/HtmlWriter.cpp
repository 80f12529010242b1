/*
 * Writes simple HTML report pages as lists of lines. HtmlKopf starts a page with the doctype, a
 * style block built from the fixed rule table and the opening body tag; HtmlZelle appends one
 * table cell; HtmlEnde closes body and html. HtmlSeitenText joins the lines into one text. Because
 * HtmlKopf clears the list, it has to come first, and this file writes no table or row tags, only
 * cells.
 */
#include "HtmlWriter.h"

namespace documents {

namespace {
// One CSS rule of the page's style block, turned into a single line by HtmlStilRegeln.
struct StyleRule {
    const char* selector;
    const char* properties;  // after the common font family
};

// Sizes stay without units, as the pages have always been written.
const StyleRule kRules[] = {
    {"body", "font-size: 10; background-color: white; font-weight: normal; margin-left:1px;"},
    {"h1", "font-size: 150%; color: black; font-weight: normal; font-style: normal;"},
    {"h2", "font-size: 200%; color: black; font-weight: normal; font-style: normal;"},
    {"h3", "font-size: 300%; color: black; font-weight: bolder; border-bottom:solid thin black;"},
    {"p,li", "font-size: 100%; color: black; font-weight: normal; line-height: 100%;"},
    {"a", "font-size: 100%; color: black; font-weight: normal; line-height: 100%;"},
    {"th", "font-size: 10; color: black; font-style: normal;"},
    {"td.cell", "font-size: 12; color: black; font-style: normal;"},
    {"td.cellcolor", "font-size: 12; color: black; background-color: gold; font-style: normal;"},
    {"td.cellgold10", "font-size: 10; color: black; background-color: gold; font-style: normal;"},
    {"td.cellgold12", "font-size: 12; color: black; background-color: gold; font-style: normal;"},
    {"td.cellgreen10",
     "font-size: 10; color: black; background-color: lawngreen; font-style: normal;"},
    {"td.cellgreen12",
     "font-size: 12; color: black; background-color: lawngreen; font-style: normal;"},
    {"td.cellblue10",
     "font-size: 10; color: black; background-color: powderblue; font-style: normal;"},
    {"td.cellblue12",
     "font-size: 12; color: black; background-color: powderblue; font-style: normal;"},
    {"td.fett", "font-size: 14; color: black; font-weight: bolder;"},
    {"td.fettnormal", "font-size: 12; color: black; font-weight: bolder;"},
    {"td.grau", "font-size: 12; color: gray; font-style: normal;"},
    {"td.blau", "font-size: 12; color: blue; font-style: normal;"},
    {"td.blaufett", "font-size: 12; color: blue; font-weight: bolder;"},
    {"td.blaufett14", "font-size: 14; color: blue; font-weight: bolder;"},
    {"td.rot", "font-size: 12; color: red; font-style: normal;"},
    {"td.rotfett", "font-size: 12; color: red; font-weight: bolder;"},
    {"td.gruen", "font-size: 12; color: green; font-style: normal;"},
    {"td.gruenfett", "font-size: 12; color: green; font-weight: bolder;"},
    {"td.gruenfett14", "font-size: 14; color: green; font-weight: bolder;"},
    {"td.minus", "font-size: 12; color: white; background-color: crimson; font-weight: bolder;"},
    {"td.plus", "font-size: 12; color: white; background-color: forestgreen; font-weight: bolder;"},
    {"td.ang", "font-size: 12; color: black; background-color: lawngreen; font-weight: bolder;"},
    {"td.int", "font-size: 12; color: white; background-color: deepskyblue; font-weight: bolder;"},
    {"td.auf", "font-size: 12; color: black; background-color: chartreuse; font-weight: bolder;"},
    {"td.rep", "font-size: 12; color: white; background-color: darkblue; font-weight: bolder;"},
    {"td.aus", "font-size: 12; color: white; background-color: firebrick; font-weight: bolder;"},
    {"td.tra", "font-size: 12; color: black; background-color: goldenrod; font-weight: bolder;"},
    {"td.ok", "font-size: 14; color: black; background-color: #00FF00; font-weight: bolder;"},
    {"td.achtung", "font-size: 14; color: black; background-color: yellow; font-weight: bolder;"},
    {"td.achtung2",
     "font-size: 14; color: white; background-color: tomato; font-weight: bolder; "
     "font-color:white;"},
    {"td.klein", "font-size: 10; color: black; font-style: italic;"},
    {"td.kleinfett", "font-size: 10; color: black; font-weight: bold;"},
    {"td.kleinnormal", "font-size: 10; color: black; font-style: normal;"},
    {"td.kleinhigr", "font-size: 10; color: black; background-color: #F0F8FF; font-style: italic;"},
    {"td.ZwiSumme",
     "font-size: 12; color: black; background-color: lightgrey; font-weight: bolder;"},
    {"td.Summe", "font-size: 14; color: black; background-color: #F0F8FF; font-weight: bolder;"},
};

// The double quote placed around attribute values in HtmlZelle.
const QChar dq = QLatin1Char('"');
}  // namespace

QStringList HtmlStilRegeln() {
    QStringList rules;
    // Each rule becomes one line, in table order: two blanks, then the selector padded to 15
    // characters (longer selectors are not cut), then the shared font family and the rule's own
    // declarations. For example: "  body            { font-family: Helvetica,Segoe UI,sans-serif;
    // font-size: 10; ... }".
    for (const StyleRule& rule : kRules)
        rules << QStringLiteral("  ") + QString::fromLatin1(rule.selector).leftJustified(15) +
                     QStringLiteral(" { font-family: Helvetica,Segoe UI,sans-serif; ") +
                     QString::fromLatin1(rule.properties) + QStringLiteral(" }");
    return rules;
}

void HtmlKopf(QStringList& lines) {
    // Whatever the list already held is dropped, so a page always starts with this head.
    lines.clear();
    lines << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">")
          << QStringLiteral("<!-- Tolvana: Bericht -->") << QStringLiteral("<html>")
          << QStringLiteral("<head>") << QStringLiteral(" <style type=\"text/css\">")
          << HtmlStilRegeln() << QStringLiteral(" </style>") << QStringLiteral("</head>")
          << QStringLiteral("<!--------------------------------------------->")
          << QStringLiteral("<body>");
}

void HtmlZelle(QStringList& lines, const QString& content, const QString& hAlign,
               const QString& width, const QString& cssClass, const QString& vAlign, int rowSpan,
               const QString& backgroundColor, int colSpan, int borderWidth) {
    // Without a class the cell gets "cell". Attributes follow in a fixed order: class, rowspan,
    // colspan, width, ALIGN, VALIGN, then the style attributes.
    QString s = QStringLiteral("   <td  class=") + dq +
                (cssClass.isEmpty() ? QStringLiteral("cell") : cssClass) + dq + QLatin1Char(' ');
    // Spans of 0 or less are left out, so 0 asks for no span attribute.
    if (rowSpan > 0)
        s += QStringLiteral(" rowspan=") + dq + QString::number(rowSpan) + dq + QLatin1Char(' ');
    if (colSpan > 0)
        s += QStringLiteral(" colspan=") + dq + QString::number(colSpan) + dq + QLatin1Char(' ');
    if (!width.isEmpty()) s += QStringLiteral(" width=") + dq + width + dq;
    // ALIGN and VALIGN values go in without quotes, e.g. ALIGN=center.
    if (!hAlign.isEmpty()) s += QStringLiteral(" ALIGN=") + hAlign;
    if (!vAlign.isEmpty()) s += QStringLiteral(" VALIGN=") + vAlign;
    if (!backgroundColor.isEmpty())
        s += QStringLiteral(" style=") + dq + QStringLiteral("background-color:") +
             backgroundColor + dq;
    // A border width of 0 is still written; only a negative width leaves the border style out.
    // When a background colour is also given, the cell carries two style attributes.
    if (borderWidth >= 0)
        s += QStringLiteral(" style=") + dq + QStringLiteral("border-style:solid; border-width:") +
             QString::number(borderWidth) + dq;
    // `content` is inserted as it stands, without escaping, so it may carry markup. A blank comes
    // before the closing tag.
    s += QLatin1Char('>') + content + QStringLiteral(" </td>");
    lines << s;
}

void HtmlEnde(QStringList& lines) {
    // Once the lines are joined, the empty string becomes an empty line before the closing tags.
    lines << QString() << QStringLiteral("</body>") << QStringLiteral("</html>");
}

QString HtmlSeitenText(const QStringList& lines) {
    QString text;
    // Every line, the last one included, ends in CR LF, so the lines "a" and "b" give
    // "a\r\nb\r\n".
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

}  // namespace documents
