/*
 * Runs the invalid-link check without a window. It reads the report option, builds the application
 * state with the program's creation step and logs in silently. It then checks all links against
 * the document folder and writes each invalid one as a semicolon-separated line to out, and
 * optionally also as an HTML file. The exit code is one of the three constants below.
 */
#include "LinkCheckCommand.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>
#include <cstring>

#include "VerknPruefung.h"
#include "app/AppState.h"
#include "app/Params.h"
#include "app/PasswordCodec.h"
#include "app/Startup.h"
#include "db/DbError.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "documents/HtmlWriter.h"
#include "platform/PathMapping.h"
#include "platform/Paths.h"

namespace documents {

namespace {
// Exit codes: no invalid link; at least one invalid link; not checked because of the arguments,
// creation, login, a database error or a report that could not be written.
constexpr int kKeineUngueltigen = 0;
constexpr int kUngueltigeGefunden = 1;
constexpr int kNichtGeprueft = 2;

// Quotes a field only when it holds ";", '"' or a line break, and doubles inner quotes. For
// example, a"b;c becomes "a""b;c".
QString csvFeld(const QString& text) {
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

void meldung(QTextStream& err, const QString& text) {
    // CRLF line breaks in a message become plain LF on the console; the flush makes each message
    // appear at once.
    err << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << '\n';
    err.flush();
}

// The silent login of the program: the short name must exist and the password match.
QString anmeldeProblem(app::AppState& s) {
    if (s.strKurzname.isEmpty() || s.strPasswort.isEmpty())
        return QStringLiteral("Für die Prüfung ohne Fenster bitte Benutzer und Passwort angeben "
                              "(/U= und /P=).");
    // Closes qry1 on every way out, including the failed-login returns and a thrown database
    // error.
    struct Schliessen {
        db::Query& q;
        ~Schliessen() { db::QueryClose(q); }
    } schliessen{s.qry1};
    db::QueryOpenSql(s.qry1, {QStringLiteral("Select * FROM ~KELUSER WHERE KURZNAME=") +
                              db::SqlStr(s.strKurzname)});
    if (s.qry1.isEmpty()) return QStringLiteral("Falsche Anmeldung!\r\nBitte Kurznamen überprüfen!");
    s.qry1.first();
    if (db::FieldStr(s.qry1, QStringLiteral("Passwort")) != app::EncodePassword(s.strPasswort))
        return QStringLiteral("Falsche Anmeldung!\r\nBitte korrektes Passwort angeben!");
    return {};
}

// The document folder as the main window finds it: parameter Dokumente/Pfad, stored form
// mapped to this machine.
QString dokumentOrdner(app::AppState& s) {
    const QString gespeichert = app::ParamText1(
        s.dmQry1, QStringLiteral("Dokumente"), QStringLiteral("Pfad"),
        platform::IncludeTrailingPathDelim(
            platform::JoinPath(s.strAppPath, QStringLiteral("Dokumente"))));
    return platform::ConfiguredPath(platform::LocalPath(gespeichert));
}

bool htmlSchreiben(const QString& datei, const VerknPruefErgebnis& e, QTextStream& err) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier report intact.
    QSaveFile f(datei);
    const QByteArray text =
        HtmlSeitenText(UngueltigeVerknBericht(e.stand, e.ungueltige)).toUtf8();
    if (f.open(QIODevice::WriteOnly) && f.write(text) == text.size() && f.commit()) return true;
    meldung(err, QStringLiteral("Der Bericht konnte nicht geschrieben werden:\r\n%1\r\n%2")
                     .arg(datei, f.errorString()));
    return false;
}
}  // namespace

bool IsLinkCheckCommand(const QStringList& arguments) {
    return arguments.contains(kPruefeVerknuepfungen);
}

// Checks the raw argv before any application object exists. It skips argv[0] and compares the
// switch as Latin-1 bytes.
bool IsLinkCheckCommand(int argc, char** argv) {
    const QByteArray schalter = kPruefeVerknuepfungen.toLatin1();
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], schalter.constData()) == 0) return true;
    return false;
}

int RunLinkCheckCommand(const QStringList& arguments, const QString& programFolder,
                        QTextStream& out, QTextStream& err) {
    QString htmlDatei;
    // Both "--html FILE" and "--html=FILE" are accepted, and the last one given wins. mid(7) skips
    // the seven characters of "--html=". A final "--html" with no name ends the run with code 2.
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--html")) {
            if (i + 1 >= arguments.size()) {
                meldung(err, QStringLiteral("Nach --html fehlt der Name der Berichtsdatei."));
                return kNichtGeprueft;
            }
            htmlDatei = arguments[++i];
        } else if (arguments[i].startsWith(QLatin1String("--html="))) {
            htmlDatei = arguments[i].mid(7);
        }
    }

    app::AppState s;
    QString fatal;
    QString warnung;
    if (!app::RunCreationStep(s, arguments, programFolder, fatal, warnung)) {
        meldung(err, fatal);
        return kNichtGeprueft;
    }
    VerknPruefErgebnis ergebnis;
    try {
        app::PrepareDateFormat(s);
        if (const QString problem = anmeldeProblem(s); !problem.isEmpty()) {
            meldung(err, problem);
            return kNichtGeprueft;
        }
        // The progress callback is empty, so nothing reports progress or can cancel, and the check
        // runs to its end.
        ergebnis = VerknPruefen(s.connection, dokumentOrdner(s), {});
    } catch (const db::DbError& e) {
        meldung(err, e.message());
        return kNichtGeprueft;
    }

    out << "Tabelle;Schluessel;Pfad;Datei;Gefunden\n";
    for (const UngueltigeVerkn& v : ergebnis.ungueltige) {
        // The found folder is written only when exactly one was found; none or several leave the
        // field empty.
        const QString gefunden = v.fundOrdner.size() == 1 ? v.fundOrdner.first() : QString();
        out << csvFeld(v.tabelle()) << ';' << csvFeld(v.schluessel()) << ';' << csvFeld(v.pfad)
            << ';' << csvFeld(v.datei) << ';' << csvFeld(gefunden) << '\n';
    }
    out.flush();
    if (!htmlDatei.isEmpty() && !htmlSchreiben(htmlDatei, ergebnis, err)) return kNichtGeprueft;
    return ergebnis.ungueltige.isEmpty() ? kKeineUngueltigen : kUngueltigeGefunden;
}

int RunLinkCheckMain(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dornat"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kelmora"));
    QStringList arguments = QCoreApplication::arguments();
    // The program name is dropped so the list matches what RunLinkCheckCommand expects.
    arguments.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunLinkCheckCommand(arguments, platform::ProgramFolder(), out, err);
}

}  // namespace documents
