/*
 * Runs all tests headless. Unset environment variables get defaults, the QApplication is created,
 * and the platform Modal and Shell are switched into test mode. A listener clears the Modal queue,
 * the Shell record and the Clock before each test and notes any queued answers left after it. The
 * exit status is 1 when a test failed or any test left answers unused.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/Clock.h"
#include "platform/Modal.h"
#include "platform/Shell.h"

namespace {

void setDefaultEnv(const char* name, const QByteArray& value)
{
    // Only fills in variables that are unset or empty, so a caller can still override one, e.g.
    // QT_QPA_PLATFORM.
    if (qEnvironmentVariableIsEmpty(name)) qputenv(name, value);
}

// A queued answer nobody asked for is a failure too; gtest allows no assertions after a
// test ended, so the run ends with a failing status instead.
class UnusedAnswerCheck : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        // Starting each test from cleared state keeps one test's queued answers, recorded shell
        // calls or clock setting from leaking into the next.
        platform::Modal::clearQueue();
        platform::Shell::clearRecorded();
        platform::Clock::reset();
    }
    void OnTestEnd(const testing::TestInfo& info) override
    {
        const QStringList unused = platform::Modal::unusedAnswers();
        if (!unused.isEmpty()) {
            std::fprintf(stderr, "[  FAILED  ] %s.%s: queued answers never used: %s\n",
                         info.test_suite_name(), info.name(),
                         unused.join(QStringLiteral(", ")).toLocal8Bit().constData());
            // Setting a flag rather than asserting is what lets main turn this into a failing exit
            // code.
            failed = true;
        }
    }
    static inline bool failed = false;
};

}  // namespace

int main(int argc, char** argv)
{
    // These directories live until main returns, so the paths put into the environment stay valid
    // for the whole run.
    QTemporaryDir runtimeDir;
    setDefaultEnv("QT_QPA_PLATFORM", "offscreen");
    setDefaultEnv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    setDefaultEnv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    setDefaultEnv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QTemporaryDir publicDir;
    setDefaultEnv("TOLVANA_PUBLIC_DIR", publicDir.path().toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelmora-Test"));
    QApplication::setApplicationName(QStringLiteral("Dornat-Test"));

    // Every message Modal hands to this callback becomes a non-fatal failure of the running test.
    platform::Modal::enableTestMode(
        [](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    platform::Shell::setRecording(true);

    testing::InitGoogleTest(&argc, argv);
    // gtest takes ownership of the appended listener.
    testing::UnitTest::GetInstance()->listeners().Append(new UnusedAnswerCheck);
    const int rc = RUN_ALL_TESTS();
    // For example, all tests pass but one left an answer unused: rc is 0, failed is true, and the
    // run exits with 1.
    return rc != 0 || UnusedAnswerCheck::failed ? 1 : 0;
}
