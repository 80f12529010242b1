/*
 * Runs the caller's search after a pause in typing: typed() restarts a single-shot timer whose
 * timeout calls run(), while runNow and runIfPending call run() at once. run() never nests a
 * search: a request made while one runs only sets m_again, and when the running search ends, even
 * by an exception, the timer is restarted for that request. The pause is one value shared by every
 * instance.
 */
#include "TypingPause.h"

namespace search {

namespace {
int g_pauseMs = TypingPause::kDefaultPauseMs;

// Clears the running flag also when the search throws (the general error report shows
// the database text), so the next key searches again.
class RunningScope {
public:
    RunningScope(bool& running, TypingPause& owner, const std::function<void()>& after)
        : m_running(running), m_owner(owner), m_after(after)
    {
        m_running = true;
        emit m_owner.searchStarted();
    }
    ~RunningScope()
    {
        m_running = false;
        emit m_owner.searchFinished();
        m_after();
    }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    bool& m_running;
    TypingPause& m_owner;
    std::function<void()> m_after;
};
}  // namespace

int TypingPause::pauseMs() { return g_pauseMs; }
// Negative input is clamped to 0, the setting under which typed() searches within the key.
void TypingPause::setPauseMs(int ms) { g_pauseMs = qMax(0, ms); }

TypingPause::TypingPause(std::function<void()> search, QObject* parent)
    : QObject(parent), m_search(std::move(search))
{
    setObjectName(QStringLiteral("TypingPause"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TypingPause::run);
}

void TypingPause::typed()
{
    if (g_pauseMs == 0 && !m_running) {
        run();
        return;
    }
    m_timer.start(g_pauseMs);
}

void TypingPause::runNow() { run(); }

bool TypingPause::runIfPending()
{
    if (!isPending()) return false;
    run();
    return true;
}

void TypingPause::cancel()
{
    m_timer.stop();
    m_again = false;
}

void TypingPause::run()
{
    m_timer.stop();
    if (m_running) {
        m_again = true;
        return;
    }
    m_again = false;
    // The lambda runs in the scope's destructor after m_running is cleared, so the restarted
    // timer's run() is not turned away.
    const RunningScope scope(m_running, *this, [this] {
        if (m_again) {
            m_again = false;
            m_timer.start(g_pauseMs);
        }
    });
    m_search();
}

}  // namespace search
