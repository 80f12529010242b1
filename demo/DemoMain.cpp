// tolvana-demo: creates a demo installation with database, document folder and
// configuration file.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

#include "DemoSetup.h"
#include "DemoUsers.h"
#include "capture/DemoErfassung.h"

// Creates a demo installation from command-line options and prints where it was made, how many
// links it has, how long it took and the login of the first demo user. It returns 2 when the
// options are invalid, 1 when building the database or setting up capture fails, and 0 on success.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tolvana-demo");

    QCommandLineParser parser;
    parser.setApplicationDescription("Legt eine Demo-Installation mit Datenbank und Dokumenten an.");
    parser.addHelpOption();
    const QCommandLineOption dirOption("dir", "Zielordner der Installation.", "DIR");
    const QCommandLineOption linksOption("links", "Anzahl der Dokument-Verknüpfungen.", "N");
    const QCommandLineOption forceOption("force", "Vorhandene Demo-Daten ersetzen.");
    const QCommandLineOption seedOption("seed", "Startwert des Zufallsgenerators.", "N");
    const QCommandLineOption mariaOption("mariadb", "MariaDB-Server statt SQLite.", "HOST:PORT");
    const QCommandLineOption userOption("user", "MariaDB-Benutzer.", "U", "root");
    const QCommandLineOption passwordOption("password", "MariaDB-Passwort.", "P");
    const QCommandLineOption databaseOption("database", "MariaDB-Datenbank.", "NAME", "dornat");
    const QCommandLineOption windowsOption(
        "windows-pfade", "Verknüpfungen mit Laufwerksbuchstaben (S:\\Dokumente\\...) speichern, wie "
                         "Windows-Arbeitsplätze sie schreiben; DORNAT.INI ordnet S:\\ dem Installationsordner zu.");
    parser.addOptions({dirOption, linksOption, forceOption, seedOption, mariaOption, userOption,
                       passwordOption, databaseOption, windowsOption});
    // process() ends the program itself on --help and on unknown options, so the checks below only
    // see parsed input.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // --dir is the one required option. Exit code 2 marks wrong usage, and 1 marks a failed build.
    if (!parser.isSet(dirOption)) {
        err << "--dir DIR fehlt.\n";
        return 2;
    }
    demo::DemoOptions options;
    if (parser.isSet(linksOption)) {
        bool ok = false;
        // toInt sets ok to false for text such as "viele", and negative numbers are refused below.
        options.documentLinks = parser.value(linksOption).toInt(&ok);
        if (!ok || options.documentLinks < 0) {
            err << "--links erwartet eine Zahl.\n";
            return 2;
        }
        // Larger link counts get more records to refer to.
        const int scale = std::max(1, options.documentLinks / 400);
        const int vouchers = std::min(scale, 100);
        options.contacts = std::max(options.contacts, 60 * vouchers);
        options.orders *= vouchers;
        options.invoices *= vouchers;
        options.purchaseOrders *= vouchers;
        options.workshopOrders *= vouchers;
        options.incomingInvoices *= vouchers;
    }
    // toUInt gives 0 for text that is not a number, and no error is reported.
    if (parser.isSet(seedOption)) options.seed = parser.value(seedOption).toUInt();
    // The data is dated around the day the demo is made, so that the program, which runs on
    // the real date, finds the last weeks' documents under "Ab Datum".
    options.today = QDate::currentDate();
    options.windowsPaths = parser.isSet(windowsOption);

    QElapsedTimer timer;
    // The elapsed time covers building the database and setting up capture.
    timer.start();
    QString error;
    bool ok = false;
    if (parser.isSet(mariaOption)) {
        demo::MariaDbServer server;
        const QString hostPort = parser.value(mariaOption);
        // The host is the text before the first colon, so "db:3307" gives host "db" and port 3307.
        // "db" alone leaves the default port of server, and "db:x" gives port 0.
        server.host = hostPort.section(':', 0, 0);
        if (hostPort.contains(':')) server.port = hostPort.section(':', 1).toInt();
        server.user = parser.value(userOption);
        server.password = parser.value(passwordOption);
        server.database = parser.value(databaseOption);
        ok = demo::CreateMariaDbDemoInstallation(parser.value(dirOption), server, options, &error,
                                                 parser.isSet(forceOption));
    } else {
        ok = demo::CreateDemoInstallation(parser.value(dirOption), options, &error,
                                          parser.isSet(forceOption));
    }
    const demo::DemoUser& user = demo::DemoUsers().first();
    if (!ok) {
        err << "Fehler: " << error << "\n";
        return 1;
    }
    // A scanner script and a mailbox, so both ways in can be tried on the demo.
    const QString captureError = capture::DemoErfassungEinrichten(
        parser.value(dirOption),
        QDir(parser.value(dirOption)).filePath(QStringLiteral("User/") + user.kurzname + QStringLiteral(".CFG")));
    if (!captureError.isEmpty()) {
        err << "Fehler: " << captureError << "\n";
        return 1;
    }
    out << "Demo angelegt in " << parser.value(dirOption) << " (" << options.documentLinks
        << " Verknüpfungen, " << timer.elapsed() << " ms)\n";
    out << "Benutzer: " << user.kurzname << "  Passwort: " << user.password << "\n";
    return 0;
}
