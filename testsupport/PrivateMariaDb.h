#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// A MariaDB server of the test's own, on a private data folder and a free loopback port,
// that the test can stop and start again (the data stays). Never the server the test
// script started: tests that take a server away must not take it from the others.
class PrivateMariaDb {
public:
    PrivateMariaDb() = default;
    ~PrivateMariaDb();
    PrivateMariaDb(const PrivateMariaDb&) = delete;
    PrivateMariaDb& operator=(const PrivateMariaDb&) = delete;

    // Whether the server programs are installed (tests skip without them).
    static bool available();

    // Creates the data folder and starts the server; false with error() set. Tests keep the
    // buffer pool small; a benchmark gives the server the room of a default installation.
    bool create(int bufferPoolMb = 16);
    // Stops the server and waits until its port no longer answers.
    bool stop();
    // Starts it again on the same data folder and port.
    bool start();
    bool running() const { return m_server && m_server->state() != QProcess::NotRunning; }

    int port() const { return m_port; }
    QString error() const { return m_error; }
    // "host=127.0.0.1;port=...;user=root;password=", as TOLVANA_TEST_MARIADB.
    QString spec() const;

private:
    bool waitUntilReady();
    bool startOnce();

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_server;
    int m_port = 0;
    int m_bufferPoolMb = 16;
    QString m_error;
};

// A created server for a whole test suite; nullptr where mariadbd is not installed or the
// server could not be made (then `error` says why).
PrivateMariaDb* CreateSuiteServer(QString& error);

}  // namespace testsupport
