/*
 * Turns start switches into shared state. Each argument is upper-cased and compared with a fixed
 * table of switch prefixes. On a match, the text after the prefix goes to that switch's setter,
 * cut to the switch's maximum length. Prefix matching ignores case, but values keep their own.
 * Arguments are read in order, so a switch given twice keeps the later value.
 */
#include "CommandLine.h"

#include "AppState.h"

namespace app {

namespace {
// A numeric switch value; 0 when it is not a valid integer (negative numbers count).
int toNumber(const QString& value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    // E.g. "12a" or "" give 0, the same as no record, while "-5" is kept as -5.
    return ok ? n : 0;
}

// One table entry: the upper-case prefix including "=", the longest value kept, and the setter
// that stores it.
struct Switch {
    QLatin1String name;
    int maxLength;
    void (*apply)(AppState&, const QString&);
};

// /ARTNR= is recognised but stores nothing; an empty /P= stores a single space rather than an
// empty password.
const Switch kSwitches[] = {
    {QLatin1String("/K="), 255,
     [](AppState& s, const QString& v) {
         // The suite passes the name without extension; a name given with it is kept.
         s.strIniFile = v.endsWith(QLatin1String(".INI"), Qt::CaseInsensitive) ? v : v + QStringLiteral(".INI");
     }},
    {QLatin1String("/U="), 10, [](AppState& s, const QString& v) { s.strKurzname = v; }},
    {QLatin1String("/P="), 10,
     [](AppState& s, const QString& v) { s.strPasswort = v.isEmpty() ? QStringLiteral(" ") : v; }},
    {QLatin1String("/ADRNR="), 12, [](AppState& s, const QString& v) { s.iAdrNr = toNumber(v); }},
    {QLatin1String("/ARTNR="), 20, [](AppState&, const QString&) {}},
    {QLatin1String("/AUFTRNR="), 12, [](AppState& s, const QString& v) { s.iAuftrNr = toNumber(v); }},
    {QLatin1String("/RECHNR="), 12, [](AppState& s, const QString& v) { s.iRechNr = toNumber(v); }},
    {QLatin1String("/BESTNR="), 12, [](AppState& s, const QString& v) { s.iBestNr = toNumber(v); }},
    {QLatin1String("/ERID="), 12, [](AppState& s, const QString& v) { s.iEingRechID = toNumber(v); }},
    {QLatin1String("/REPNR="), 12, [](AppState& s, const QString& v) { s.iRepAufRepNr = toNumber(v); }},
};
}  // namespace

void ReadCommandLine(const QStringList& arguments, AppState& state)
{
    for (const QString& argument : arguments) {
        const QString upper = argument.toUpper();
        for (const Switch& sw : kSwitches) {
            // E.g. "/u=abcdefghijkl": "/U=" matches the upper-cased copy, and mid(3, 10) of the
            // original argument gives "abcdefghij", lower case kept.
            if (upper.startsWith(sw.name))
                sw.apply(state, argument.mid(sw.name.size(), sw.maxLength));
        }
    }
}

}  // namespace app
