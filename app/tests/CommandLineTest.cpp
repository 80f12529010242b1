/*
 * Checks ReadCommandLine against a table of switch lists, each case on a fresh AppState, comparing
 * the six fields it may set.
 */
#include <gtest/gtest.h>

#include "app/AppState.h"
#include "app/CommandLine.h"

using namespace app;

TEST(CommandLine, SwitchesTable)
{
    // Each case gives the arguments and the expected address, order and invoice numbers, user,
    // password and configuration file; zero and empty mean the field is left as it was.
    struct Case { QStringList args; int adr, auftr, rech; QString user, pass, ini; };
    // The table shows these rules: a value that is not a number leaves 0; switch names ignore
    // case; a repeated switch keeps its last value; /U is cut to ten characters; an empty /P
    // becomes one blank; a bare /K name gets ".INI" appended; unknown switches and plain words are
    // ignored.
    const Case cases[] = {
        {{QStringLiteral("/ADRNR=4711")}, 4711, 0, 0, {}, {}, {}},
        {{QStringLiteral("/ADRNR=47x1")}, 0, 0, 0, {}, {}, {}},
        {{QStringLiteral("/adrnr=12")}, 12, 0, 0, {}, {}, {}},
        {{QStringLiteral("/ADRNR=-5"), QStringLiteral("/AUFTRNR=9")}, -5, 9, 0, {}, {}, {}},
        {{QStringLiteral("/RECHNR=1"), QStringLiteral("/RECHNR=2")}, 0, 0, 2, {}, {}, {}},
        {{QStringLiteral("/U=meier")}, 0, 0, 0, QStringLiteral("meier"), {}, {}},
        {{QStringLiteral("/U=ABCDEFGHIJKL")}, 0, 0, 0, QStringLiteral("ABCDEFGHIJ"), {}, {}},
        {{QStringLiteral("/P=")}, 0, 0, 0, {}, QStringLiteral(" "), {}},
        {{QStringLiteral("/p=GeHeim")}, 0, 0, 0, {}, QStringLiteral("GeHeim"), {}},
        {{QStringLiteral("/K=TEST")}, 0, 0, 0, {}, {}, QStringLiteral("TEST.INI")},
        {{QStringLiteral("/K=/opt/demo/DORNAT.INI")}, 0, 0, 0, {}, {}, QStringLiteral("/opt/demo/DORNAT.INI")},
        {{QStringLiteral("/ARTNR=K-100"), QStringLiteral("egal"), QStringLiteral("/X=1")}, 0, 0, 0, {}, {}, {}},
        {{QStringLiteral("/ADRNR=000000000042x")}, 42, 0, 0, {}, {}, {}},
        {{QStringLiteral("/ADRNR=1234567890123")}, 0, 0, 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        AppState s;
        ReadCommandLine(c.args, s);
        // The joined arguments label every failing expectation, so the case can be found in the
        // output.
        const std::string label = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(s.iAdrNr, c.adr) << label;
        EXPECT_EQ(s.iAuftrNr, c.auftr) << label;
        EXPECT_EQ(s.iRechNr, c.rech) << label;
        EXPECT_EQ(s.strKurzname, c.user) << label;
        EXPECT_EQ(s.strPasswort, c.pass) << label;
        EXPECT_EQ(s.strIniFile, c.ini) << label;
    }
}
