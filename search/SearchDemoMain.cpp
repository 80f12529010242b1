// Opens the record search on a demo installation, page by page, and prints what OK
// hands back — until the voucher page's search buttons call it.
//   tolvana-search-demo <DORNAT.INI> [page 1-6] [--user=DEMO] [--suche=TEXT]
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

#include "TDlgSuchenUniversal.h"
#include "DlgSuchenSettings.h"
#include "app/AppState.h"
#include "app/ErrorReportingApplication.h"
#include "app/Startup.h"
#include "platform/IniFile.h"
#include "platform/Modal.h"

namespace {
// Indexed by page number: entries 1 to 5 name the settings key each page's search text is stored
// under, and the empty entries at 0 and 6 mean --suche is not written for those page numbers.
const char* const kSearchKeys[] = {"", "SearchAdr", "SearchAuftr", "SearchBest", "SearchRechnung", "SearchWerk", ""};
}

int main(int argc, char** argv)
{
    app::ErrorReportingApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("ini"), QStringLiteral("DORNAT.INI der Installation"));
    parser.addPositionalArgument(QStringLiteral("seite"), QStringLiteral("1 Adressen ... 6 Eingangsrechnungen"));
    parser.addOption({QStringLiteral("user"), QStringLiteral("Kurzname"), QStringLiteral("name"), QStringLiteral("DEMO")});
    parser.addOption({QStringLiteral("suche"), QStringLiteral("Suchtext der Seite"), QStringLiteral("text")});
    parser.addHelpOption();
    parser.process(application);
    const QStringList args = parser.positionalArguments();
    // Without the INI path, help is printed and the program exits with code 1.
    if (args.isEmpty()) parser.showHelp(1);

    app::AppState state;
    QString fatal, warning;
    const QString ini = QFileInfo(args.at(0)).absoluteFilePath();
    // Creates the application state as if started with /K= and the absolute INI path, also passing
    // the INI's folder; on failure the fatal text goes to stderr and the program exits with 1.
    if (!app::RunCreationStep(state, {QStringLiteral("tolvana-search-demo"), QStringLiteral("/K=") + ini},
                              QFileInfo(ini).absolutePath(), fatal, warning)) {
        std::fprintf(stderr, "%s\n", qPrintable(fatal));
        return 1;
    }
    state.strKurzname = parser.value(QStringLiteral("user"));
    app::SetUserFolders(state);

    // All six pages run one after another unless a page is given. A non-numeric page becomes 0,
    // which the dialog shows as its empty page.
    QList<int> pages{1, 2, 3, 4, 5, 6};
    if (args.size() > 1) pages = {args.at(1).toInt()};
    for (int page : pages) {
        // The search text is written into the user file before each dialog is created, so the
        // page's readSettings restores it as the last search text.
        if (parser.isSet(QStringLiteral("suche")) && page >= 1 && page <= 6 && *kSearchKeys[page]) {
            platform::IniFile settings(state.strUserFile);
            settings.writeString(search::DlgSuchenSettings::kSection, QString::fromLatin1(kSearchKeys[page]),
                                 parser.value(QStringLiteral("suche")));
            settings.save();
        }
        search::TDlgSuchenUniversal dlg;
        dlg.SetAdoConnection(&state.connection);
        dlg.iSuchenNach = page;
        dlg.strUserFile = state.strUserFile;
        const int result = platform::Modal::execDialog(&dlg, QStringLiteral("Dialog:TDlgSuchenUniversal"));
        // Prints every result field for each page, whichever page filled it.
        std::printf("Seite %d: Ergebnis %d, AdrNr %d, Kurzname \"%s\", AuftrNr %d, RechNr %d, BestNr %d, RepNr %d, "
                    "EingRechID %d\n",
                    page, result, dlg.iAdrNr, qPrintable(dlg.sAdrKurzname), dlg.iAuftrNr, dlg.iRechNr, dlg.iBestNr,
                    dlg.iRepNr, dlg.iEingRechID);
        std::fflush(stdout);
    }
    return 0;
}
