/*
 * Measures start-up: when the variable is set, an event filter on the window waits for its first
 * paint and records the monotonic time and resident memory one event-loop turn later. It then runs
 * the optional step, prints one line and closes the window.
 */
#include "StartMessung.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace app {

namespace {
long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // e.g. 2 s and 5 ns give 2000000005.
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // A line such as VmRSS:   1234 kB yields 1234; the result is -1 when the file cannot be read
    // or has no such line.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

class ErsteZeichnung : public QObject {
public:
    ErsteZeichnung(QWidget* window, MessSchritt schritt)
        : QObject(window), m_window(window), m_schritt(std::move(schritt)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint && !m_gezeichnet) {
            m_gezeichnet = true;
            // Measured once the paint has been flushed to the screen.
            QTimer::singleShot(0, this, [this] { gezeichnet(); });
        }
        // Returning false lets the paint reach the window.
        return false;
    }

private:
    void gezeichnet() {
        m_painted = monotonicNs();
        m_rssKb = residentKb();
        // The step gets a callback that closes on a later event-loop turn, so the close never
        // happens inside the step's own call.
        if (m_schritt)
            m_schritt([this] { QTimer::singleShot(0, this, [this] { schliessen(); }); });
        else
            schliessen();
    }
    void schliessen() {
        std::fprintf(stderr, "tolvana-mess painted=%lld rss_kb=%lld close=%lld\n", m_painted,
                     m_rssKb, monotonicNs());
        std::fflush(stderr);
        m_window->close();
    }

    QWidget* m_window;
    MessSchritt m_schritt;
    bool m_gezeichnet = false;
    long long m_painted = 0;
    long long m_rssKb = 0;
};
}  // namespace

QString StartMessungWert() { return qEnvironmentVariable("TOLVANA_MESS_START"); }

void StartMessungEinrichten(QWidget* window, MessSchritt vorDemSchliessen) {
    if (!qEnvironmentVariableIsSet("TOLVANA_MESS_START")) return;
    window->installEventFilter(new ErsteZeichnung(window, std::move(vorDemSchliessen)));
}

}  // namespace app
