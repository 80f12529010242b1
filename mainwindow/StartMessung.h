#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace app {

// Start-up and quit timing for bench/startup. With TOLVANA_MESS_START set, the first paint
// of `window` prints one line to standard error:
//   tolvana-mess painted=<ns> rss_kb=<n> close=<ns>
// (CLOCK_MONOTONIC nanoseconds, the resident memory at the first paint, the moment the
// window is asked to close), and the window closes itself; the caller of the measuring
// program times the process from its start to its exit. `vorDemSchliessen`, when given,
// runs between the first paint and the close request and calls its argument when done.
// Without the variable nothing is installed.
using MessSchritt = std::function<void(std::function<void()> fertig)>;
void StartMessungEinrichten(QWidget* window, MessSchritt vorDemSchliessen = {});

// The value of TOLVANA_MESS_START, empty when not set.
QString StartMessungWert();

}  // namespace app
