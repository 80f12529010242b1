#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

namespace search {

// Searches while the user types, but only once the typing pauses: every key restarts the
// pause, so a burst of keys costs one search for the final text instead of one per key.
// A search that is asked for while one runs (a message box of the running search lets
// keys through) is not nested into it: it follows once the running one has ended.
class TypingPause : public QObject {
    Q_OBJECT
public:
    TypingPause(std::function<void()> search, QObject* parent);

    // A key changed the search text: the search runs when no further key comes within
    // the pause.
    void typed();
    // Enter: the search runs now, whether or not keys were waiting for the pause.
    void runNow();
    // Runs a waiting search now; false when none was waiting.
    bool runIfPending();
    // Forgets a waiting search (the dialog closes, a row was picked from the list shown).
    void cancel();

    bool isPending() const { return m_timer.isActive() || m_again; }
    bool isRunning() const { return m_running; }

    // The pause after the last key, in milliseconds. 0 searches at every key at once, as
    // the lists did before; tests of what a search finds use it.
    static int pauseMs();
    static void setPauseMs(int ms);
    static constexpr int kDefaultPauseMs = 300;

signals:
    // Around each search this object runs, for the benchmarks.
    void searchStarted();
    void searchFinished();

private:
    void run();

    std::function<void()> m_search;
    QTimer m_timer;
    bool m_running = false;
    bool m_again = false;  // asked for while running: runs after the pause once it ended
};

}  // namespace search
