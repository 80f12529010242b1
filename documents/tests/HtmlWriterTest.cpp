#include <gtest/gtest.h>

#include "documents/HtmlWriter.h"

using namespace documents;

TEST(HtmlWriter, HeadHasTheFixedLinesAndFortyThreeRulesInOrder) {
    QStringList lines{QStringLiteral("alt")};
    HtmlKopf(lines);
    const QStringList rules = HtmlStilRegeln();
    ASSERT_EQ(rules.size(), 43);
    ASSERT_EQ(lines.size(), 9 + 43);
    EXPECT_EQ(lines[0],
              QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("<!--")) &&
                lines[1].endsWith(QStringLiteral("-->")));
    EXPECT_EQ(lines.mid(2, 3), (QStringList{"<html>", "<head>", " <style type=\"text/css\">"}));
    EXPECT_EQ(lines.mid(5, 43), rules);
    EXPECT_EQ(lines.mid(48),
              (QStringList{" </style>", "</head>",
                           "<!--------------------------------------------->", "<body>"}));

    QStringList selectors;
    for (const QString& rule : rules) {
        EXPECT_TRUE(rule.startsWith(QStringLiteral("  "))) << rule.toStdString();
        EXPECT_TRUE(rule.contains(QStringLiteral("{ font-family: Helvetica,Segoe UI,sans-serif;")))
            << rule.toStdString();
        EXPECT_TRUE(rule.endsWith(QLatin1Char('}'))) << rule.toStdString();
        selectors << rule.section(QLatin1Char('{'), 0, 0).trimmed();
    }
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
    EXPECT_TRUE(rules[36].contains(QStringLiteral("background-color: tomato")) &&
                rules[36].contains(QStringLiteral("font-color:white")));
    EXPECT_TRUE(rules[34].contains(QStringLiteral("#00FF00")));
    EXPECT_TRUE(rules[38].contains(QStringLiteral("font-weight: bold;")));
}

TEST(HtmlWriter, CellIsOneLineBuiltStepByStep) {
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
    HtmlZelle(lines, QStringLiteral("a & <b>"), {}, {}, {}, {}, 0, {}, 0, -1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(">a & <b> </td>"))) << "nothing escaped";
}

TEST(HtmlWriter, EndAndPageText) {
    QStringList lines{QStringLiteral("<body>")};
    HtmlEnde(lines);
    EXPECT_EQ(lines, (QStringList{"<body>", "", "</body>", "</html>"}));
    EXPECT_EQ(HtmlSeitenText(lines), QStringLiteral("<body>\r\n\r\n</body>\r\n</html>\r\n"));
}
