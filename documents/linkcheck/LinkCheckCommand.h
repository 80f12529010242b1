#pragma once
#include <QString>
#include <QStringList>

class QTextStream;

namespace documents {

// The switch that runs the invalid-link check without a window.
inline const QString kPruefeVerknuepfungen = QStringLiteral("--pruefe-verknuepfungen");

// True when the arguments (without the program name) ask for the check without a window.
bool IsLinkCheckCommand(const QStringList& arguments);
bool IsLinkCheckCommand(int argc, char** argv);

// The check for scheduled runs: "/K=<ini> /U=<user> /P=<password> --pruefe-verknuepfungen
// [--html FILE]". Connects and logs in as the program does, checks every link and writes to
// `out` the header line "Tabelle;Schluessel;Pfad;Datei;Gefunden" and one line per invalid
// link (the folder where a file of its name was found when exactly one was, else nothing);
// fields holding ";", '"' or a line break are quoted. With --html the report of the page is
// written to FILE as well. Returns 0 when no link is invalid, 1 when some are, 2 when the
// check could not run (the German message is on `err`).
int RunLinkCheckCommand(const QStringList& arguments, const QString& programFolder,
                        QTextStream& out, QTextStream& err);

// The same from the program's entry, with an application object that needs no display;
// standard output and standard error, UTF-8.
int RunLinkCheckMain(int argc, char** argv);

}  // namespace documents
