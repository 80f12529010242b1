// The command line the suite starts the program with: arguments separated by NUL bytes.
// Texts are cut to their field lengths, the configuration file always gets its extension,
// and the last argument of a switch wins.
#include "FuzzInput.h"
#include "app/AppState.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList arguments = fuzz::Fields(data, size);
    app::AppState state;
    app::ReadCommandLine(arguments, state);

    FUZZ_CHECK(state.strKurzname.size() <= 10, state.strKurzname);
    FUZZ_CHECK(state.strPasswort.size() <= 10, state.strPasswort);
    FUZZ_CHECK(state.strIniFile.size() <= 255 + 4, state.strIniFile);

    QString lastUser;
    QString lastIni;
    bool iniGiven = false;
    for (const QString& a : arguments) {
        if (a.startsWith(QLatin1String("/U="), Qt::CaseInsensitive)) lastUser = a.mid(3, 10);
        if (a.toUpper().startsWith(QLatin1String("/K="))) {
            lastIni = a.mid(3, 255);
            iniGiven = true;
        }
    }
    FUZZ_CHECK(state.strKurzname == lastUser, state.strKurzname, lastUser);
    if (iniGiven) {
        FUZZ_CHECK(state.strIniFile.endsWith(QLatin1String(".INI"), Qt::CaseInsensitive), state.strIniFile);
        FUZZ_CHECK(state.strIniFile.startsWith(lastIni), state.strIniFile, lastIni);
    } else {
        FUZZ_CHECK(state.strIniFile.isEmpty(), state.strIniFile);
    }
    return 0;
}
