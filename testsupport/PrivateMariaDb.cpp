#include "PrivateMariaDb.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QThread>
#include <QFile>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {
// The server programs live in sbin, which is not always on the path.
QString program(const QString& name)
{
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                                                      QStringLiteral("/usr/bin")});
    return found;
}

// A loopback port that nothing listens on just now.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

bool portAnswers(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(quint16(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

constexpr int kReadyMs = 60000;
constexpr int kStopMs = 30000;
}  // namespace

PrivateMariaDb::~PrivateMariaDb() { stop(); }

bool PrivateMariaDb::available()
{
    return !program(QStringLiteral("mariadbd")).isEmpty() && !program(QStringLiteral("mariadb-install-db")).isEmpty();
}

QString PrivateMariaDb::spec() const
{
    return QStringLiteral("host=127.0.0.1;port=%1;user=root;password=").arg(m_port);
}

bool PrivateMariaDb::create(int bufferPoolMb)
{
    m_bufferPoolMb = bufferPoolMb;
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("kein temporärer Ordner");
        return false;
    }
    // Temporary tables in a folder of its own: two servers set up at once in /tmp clash.
    QDir(m_dir.path()).mkdir(QStringLiteral("tmp"));
    QProcess install;
    install.start(program(QStringLiteral("mariadb-install-db")),
                  {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + m_dir.filePath(QStringLiteral("data")),
                   QStringLiteral("--tmpdir=") + m_dir.filePath(QStringLiteral("tmp")),
                   QStringLiteral("--user=root"), QStringLiteral("--auth-root-authentication-method=normal"),
                   QStringLiteral("--skip-test-db")});
    if (!install.waitForFinished(kReadyMs) || install.exitCode() != 0) {
        m_error = QStringLiteral("mariadb-install-db: ") + QString::fromLocal8Bit(install.readAllStandardError());
        install.kill();
        install.waitForFinished(5000);
        return false;
    }
    // Another process may take the free port between the look and the start: a few tries.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = freePort();
        if (m_port > 0 && startOnce()) return true;
    }
    return false;
}

bool PrivateMariaDb::start()
{
    if (running()) return true;
    return startOnce();
}

bool PrivateMariaDb::startOnce()
{
    m_server = std::make_unique<QProcess>();
    // Its start-up warnings belong in its own log, not in the test output.
    m_server->setStandardOutputFile(QProcess::nullDevice());
    m_server->setStandardErrorFile(QProcess::nullDevice());
    const QString d = m_dir.path();
    // The server runs under a shell that stops it when its input closes: at stop(), and
    // also when the test crashes or is killed at its time-out, so no server is left over.
    // The shell ends when the server does. (A background list reads /dev/null unless
    // told otherwise, hence the input kept on descriptor 3.) A server that is still
    // starting lets the stop signal wait: after a while it is killed.
    const QString guard = QStringLiteral(
        "exec 3<&0; \"$0\" \"$@\" </dev/null & server=$!; "
        "{ read _ <&3; kill -TERM $server; for i in $(seq 100); do kill -0 $server 2>/dev/null || exit 0; sleep 0.1; done; "
        "kill -KILL $server; } & wait $server");
    m_server->start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), guard, program(QStringLiteral("mariadbd")), QStringLiteral("--no-defaults"),
                     QStringLiteral("--datadir=") + d + QStringLiteral("/data"),
                     QStringLiteral("--tmpdir=") + d + QStringLiteral("/tmp"),
                     QStringLiteral("--socket=") + d + QStringLiteral("/mysqld.sock"),
                     QStringLiteral("--port=%1").arg(m_port), QStringLiteral("--bind-address=127.0.0.1"),
                     QStringLiteral("--user=root"), QStringLiteral("--pid-file=") + d + QStringLiteral("/mysqld.pid"),
                     QStringLiteral("--log-error=") + d + QStringLiteral("/err.log"), QStringLiteral("--skip-log-bin"),
                     QStringLiteral("--innodb-buffer-pool-size=%1M").arg(m_bufferPoolMb), QStringLiteral("--character-set-server=utf8mb4"),
                     QStringLiteral("--lower-case-table-names=1")});
    if (!m_server->waitForStarted(10000) || !waitUntilReady()) {
        m_error = QStringLiteral("mariadbd startete nicht auf Port %1").arg(m_port);
        stop();
        return false;
    }
    return true;
}

bool PrivateMariaDb::waitUntilReady()
{
    const QDeadlineTimer deadline(kReadyMs);
    while (!deadline.hasExpired()) {
        if (m_server->state() == QProcess::NotRunning) return false;
        if (portAnswers(m_port)) return true;
        QThread::msleep(100);
    }
    return false;
}

bool PrivateMariaDb::stop()
{
    if (!m_server) return true;
    if (m_server->state() != QProcess::NotRunning) {
        m_server->closeWriteChannel();
        if (!m_server->waitForFinished(kStopMs)) {
            QFile pidFile(m_dir.filePath(QStringLiteral("mysqld.pid")));
            const qint64 pid = pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toLongLong() : 0;
            if (pid > 0) ::kill(pid_t(pid), SIGKILL);
            m_server->kill();
            m_server->waitForFinished(5000);
        }
    }
    m_server.reset();
    return true;
}

PrivateMariaDb* CreateSuiteServer(QString& error)
{
    if (!PrivateMariaDb::available()) return nullptr;
    auto server = std::make_unique<PrivateMariaDb>();
    if (!server->create()) {
        error = server->error();
        return nullptr;
    }
    return server.release();
}

}  // namespace testsupport
