#pragma once
#include <QString>
#include <optional>

#include "DemoGenerator.h"

// A complete demo installation: configuration file, user folder, document folder
// with files, and a filled database.
namespace demo {

struct MariaDbServer {
    QString host = QStringLiteral("127.0.0.1");
    int port = 3306;
    QString user = QStringLiteral("root");
    QString password;
    QString database;  // not part of the settings text; set before use
};

// Reads "host=127.0.0.1;port=3307;user=root;password=" (the test environment's form);
// keys are case-insensitive, missing keys keep their defaults. Empty text: no server.
std::optional<MariaDbServer> ParseMariaDbServer(const QString& text);

// Adds a QMYSQL connection named connectionName and opens it; with createDatabase the
// database is first created when missing. On failure the connection is removed again.
bool OpenMariaDb(const MariaDbServer& server, const QString& connectionName, bool createDatabase,
                 QString* error);

// Creates dir with DORNAT.INI, User/, Update/, Dokumente/ and the SQLite database
// dornat.sqlite. An existing database is replaced only with force (which also empties
// Dokumente/). options.kind and options.docDir are set here.
bool CreateDemoInstallation(const QString& dir, const DemoOptions& options, QString* error,
                            bool force = false);

// The same with the data in a MariaDB database; DORNAT.INI then names that server.
bool CreateMariaDbDemoInstallation(const QString& dir, const MariaDbServer& server,
                                   const DemoOptions& options, QString* error, bool force = false);

}  // namespace demo
