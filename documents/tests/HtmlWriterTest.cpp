/*
 * Pins down the exact text of the HTML report writer: the page head with its forty-three style
 * rules, the rule list line for line, single table cells built from optional attributes, and the
 * page end with its joined text. HtmlKopf, HtmlZelle and HtmlEnde write into a caller's
 * QStringList, and HtmlSeitenText joins such a list into one page string. The tests compare whole
 * strings, so any change to spacing, order or attribute spelling breaks them.
 */
#include <gtest/gtest.h>

#include "documents/HtmlWriter.h"

using namespace documents;

TEST(HtmlWriter, HeadHasTheFixedLinesAndFortyThreeRulesInOrder) {
    QStringList lines{QStringLiteral("alt")};
    HtmlKopf(lines);
    const QStringList rules = HtmlStilRegeln();
    ASSERT_EQ(rules.size(), 43);
    // Nine fixed lines surround the rules. Five come before them (doctype, comment, html, head,
    // opening style tag) and four come after.
    ASSERT_EQ(lines.size(), 9 + 43);
    EXPECT_EQ(lines[0],
              QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"));
    // Only the comment's delimiters are checked, so its inner text may change.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("<!--")) &&
                lines[1].endsWith(QStringLiteral("-->")));
    EXPECT_EQ(lines.mid(2, 3), (QStringList{"<html>", "<head>", " <style type=\"text/css\">"}));
    EXPECT_EQ(lines.mid(5, 43), rules);
    EXPECT_EQ(lines.mid(48),
              (QStringList{" </style>", "</head>",
                           "<!--------------------------------------------->", "<body>"}));

    // Each rule is a two-space indent, a padded selector, and a brace block that starts with the
    // shared font family. The selector is taken as the trimmed text before the first '{'.
    QStringList selectors;
    for (const QString& rule : rules) {
        EXPECT_TRUE(rule.startsWith(QStringLiteral("  "))) << rule.toStdString();
        EXPECT_TRUE(rule.contains(QStringLiteral("{ font-family: Helvetica,Segoe UI,sans-serif;")))
            << rule.toStdString();
        EXPECT_TRUE(rule.endsWith(QLatin1Char('}'))) << rule.toStdString();
        selectors << rule.section(QLatin1Char('{'), 0, 0).trimmed();
    }
    // The joined selectors fix the rule order. "p,li" is one selector group and so appears as one
    // word.
    EXPECT_EQ(
        selectors.join(QLatin1Char(' ')),
        QStringLiteral(
            "body h1 h2 h3 p,li a th td.cell td.cellcolor td.cellgold10 td.cellgold12 "
            "td.cellgreen10 "
            "td.cellgreen12 td.cellblue10 td.cellblue12 td.fett td.fettnormal td.grau td.blau "
            "td.blaufett td.blaufett14 td.rot td.rotfett td.gruen td.gruenfett td.gruenfett14 "
            "td.minus td.plus td.ang td.int td.auf td.rep td.aus td.tra td.ok td.achtung "
            "td.achtung2 td.klein td.kleinfett td.kleinnormal td.kleinhigr td.ZwiSumme td.Summe"));
    // Sizes without units, as the pages have always been written.
    EXPECT_TRUE(rules[7].contains(QStringLiteral("font-size: 12;"))) << rules[7].toStdString();
    EXPECT_TRUE(rules[0].contains(QStringLiteral("background-color: white")) &&
                rules[0].contains(QStringLiteral("margin-left:1px")));
    EXPECT_TRUE(rules[3].contains(QStringLiteral("border-bottom:solid thin black")));
    // td.achtung2 carries both "color: white" and a separate "font-color:white" entry, and both
    // must stay in the text.
    EXPECT_TRUE(rules[36].contains(QStringLiteral("background-color: tomato")) &&
                rules[36].contains(QStringLiteral("font-color:white")));
    EXPECT_TRUE(rules[34].contains(QStringLiteral("#00FF00")));
    EXPECT_TRUE(rules[38].contains(QStringLiteral("font-weight: bold;")));
}

// Every style line exactly as the report pages carry it, in order.
TEST(HtmlWriter, StyleRulesAreTheFortyThreeLinesOfThePageFormat) {
    // The selectors are padded so that every opening brace sits at the same column. For example, "
    // body" plus twelve spaces and "  td.cellgreen10" plus two spaces both put '{' at column 18.
    const QStringList expected{
        R"(  body            { font-family: Helvetica,Segoe UI,sans-serif; font-size: 10; background-color: white; font-weight: normal; margin-left:1px; })",
        R"(  h1              { font-family: Helvetica,Segoe UI,sans-serif; font-size: 150%; color: black; font-weight: normal; font-style: normal; })",
        R"(  h2              { font-family: Helvetica,Segoe UI,sans-serif; font-size: 200%; color: black; font-weight: normal; font-style: normal; })",
        R"(  h3              { font-family: Helvetica,Segoe UI,sans-serif; font-size: 300%; color: black; font-weight: bolder; border-bottom:solid thin black; })",
        R"(  p,li            { font-family: Helvetica,Segoe UI,sans-serif; font-size: 100%; color: black; font-weight: normal; line-height: 100%; })",
        R"(  a               { font-family: Helvetica,Segoe UI,sans-serif; font-size: 100%; color: black; font-weight: normal; line-height: 100%; })",
        R"(  th              { font-family: Helvetica,Segoe UI,sans-serif; font-size: 10; color: black; font-style: normal; })",
        R"(  td.cell         { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: black; font-style: normal; })",
        R"(  td.cellcolor    { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: black; background-color: gold; font-style: normal; })",
        R"(  td.cellgold10   { font-family: Helvetica,Segoe UI,sans-serif; font-size: 10; color: black; background-color: gold; font-style: normal; })",
        R"(  td.cellgold12   { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: black; background-color: gold; font-style: normal; })",
        R"(  td.cellgreen10  { font-family: Helvetica,Segoe UI,sans-serif; font-size: 10; color: black; background-color: lawngreen; font-style: normal; })",
        R"(  td.cellgreen12  { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: black; background-color: lawngreen; font-style: normal; })",
        R"(  td.cellblue10   { font-family: Helvetica,Segoe UI,sans-serif; font-size: 10; color: black; background-color: powderblue; font-style: normal; })",
        R"(  td.cellblue12   { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: black; background-color: powderblue; font-style: normal; })",
        R"(  td.fett         { font-family: Helvetica,Segoe UI,sans-serif; font-size: 14; color: black; font-weight: bolder; })",
        R"(  td.fettnormal   { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: black; font-weight: bolder; })",
        R"(  td.grau         { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: gray; font-style: normal; })",
        R"(  td.blau         { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: blue; font-style: normal; })",
        R"(  td.blaufett     { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: blue; font-weight: bolder; })",
        R"(  td.blaufett14   { font-family: Helvetica,Segoe UI,sans-serif; font-size: 14; color: blue; font-weight: bolder; })",
        R"(  td.rot          { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: red; font-style: normal; })",
        R"(  td.rotfett      { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: red; font-weight: bolder; })",
        R"(  td.gruen        { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: green; font-style: normal; })",
        R"(  td.gruenfett    { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: green; font-weight: bolder; })",
        R"(  td.gruenfett14  { font-family: Helvetica,Segoe UI,sans-serif; font-size: 14; color: green; font-weight: bolder; })",
        R"(  td.minus        { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: white; background-color: crimson; font-weight: bolder; })",
        R"(  td.plus         { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: white; background-color: forestgreen; font-weight: bolder; })",
        R"(  td.ang          { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: black; background-color: lawngreen; font-weight: bolder; })",
        R"(  td.int          { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: white; background-color: deepskyblue; font-weight: bolder; })",
        R"(  td.auf          { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: black; background-color: chartreuse; font-weight: bolder; })",
        R"(  td.rep          { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: white; background-color: darkblue; font-weight: bolder; })",
        R"(  td.aus          { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: white; background-color: firebrick; font-weight: bolder; })",
        R"(  td.tra          { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: black; background-color: goldenrod; font-weight: bolder; })",
        R"(  td.ok           { font-family: Helvetica,Segoe UI,sans-serif; font-size: 14; color: black; background-color: #00FF00; font-weight: bolder; })",
        R"(  td.achtung      { font-family: Helvetica,Segoe UI,sans-serif; font-size: 14; color: black; background-color: yellow; font-weight: bolder; })",
        R"(  td.achtung2     { font-family: Helvetica,Segoe UI,sans-serif; font-size: 14; color: white; background-color: tomato; font-weight: bolder; font-color:white; })",
        R"(  td.klein        { font-family: Helvetica,Segoe UI,sans-serif; font-size: 10; color: black; font-style: italic; })",
        R"(  td.kleinfett    { font-family: Helvetica,Segoe UI,sans-serif; font-size: 10; color: black; font-weight: bold; })",
        R"(  td.kleinnormal  { font-family: Helvetica,Segoe UI,sans-serif; font-size: 10; color: black; font-style: normal; })",
        R"(  td.kleinhigr    { font-family: Helvetica,Segoe UI,sans-serif; font-size: 10; color: black; background-color: #F0F8FF; font-style: italic; })",
        R"(  td.ZwiSumme     { font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: black; background-color: lightgrey; font-weight: bolder; })",
        R"(  td.Summe        { font-family: Helvetica,Segoe UI,sans-serif; font-size: 14; color: black; background-color: #F0F8FF; font-weight: bolder; })",
    };
    // Both sizes are asserted before the loop so that a list of a different length fails at once
    // instead of being indexed past its end.
    ASSERT_EQ(expected.size(), 43);
    const QStringList rules = HtmlStilRegeln();
    ASSERT_EQ(rules.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(rules[i], expected[i]) << "line " << i;
}

TEST(HtmlWriter, CellIsOneLineBuiltStepByStep) {
    // The fields map to the output as ALIGN, width, class, VALIGN, rowspan, background-color,
    // colspan and border-width.
    const struct {
        QString hAlign, width, cls, vAlign;
        int rowSpan;
        QString bg;
        int colSpan, border;
        const char* expected;
    } cases[] = {
        {"", "", "", "", 0, "", 0, -1, R"(   <td  class="cell" >X </td>)"},
        {"left", "10%", "fett", "center", 0, "", 0, 1,
         R"(   <td  class="fett"  width="10%" ALIGN=left VALIGN=center style="border-style:solid; border-width:1">X </td>)"},
        {"right", "", "rot", "", 2, "gold", 3, 0,
         R"(   <td  class="rot"  rowspan="2"  colspan="3"  ALIGN=right style="background-color:gold" style="border-style:solid; border-width:0">X </td>)"},
    };
    for (const auto& c : cases) {
        QStringList lines;
        HtmlZelle(lines, QStringLiteral("X"), c.hAlign, c.width, c.cls, c.vAlign, c.rowSpan, c.bg,
                  c.colSpan, c.border);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0], QString::fromLatin1(c.expected));
    }
    QStringList lines;
    // The text is inserted verbatim, so any escaping is up to the caller.
    HtmlZelle(lines, QStringLiteral("a & <b>"), {}, {}, {}, {}, 0, {}, 0, -1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(">a & <b> </td>"))) << "nothing escaped";
}

// HtmlEnde appends an empty line, "</body>" and "</html>". HtmlSeitenText ends every line with CR
// LF, the last one included, so the empty line becomes a bare CR LF pair.
TEST(HtmlWriter, EndAndPageText) {
    QStringList lines{QStringLiteral("<body>")};
    HtmlEnde(lines);
    EXPECT_EQ(lines, (QStringList{"<body>", "", "</body>", "</html>"}));
    EXPECT_EQ(HtmlSeitenText(lines), QStringLiteral("<body>\r\n\r\n</body>\r\n</html>\r\n"));
}
