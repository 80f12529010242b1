#pragma once
#include <QApplication>

namespace app {
// The application's general error report: an error thrown out of an event handler ends
// that user action and is shown as an error box; the program goes on.
class ErrorReportingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
}  // namespace app
