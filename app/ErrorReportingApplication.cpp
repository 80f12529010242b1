/*
 * Wraps every event delivery in a catch. A thrown database error or standard exception becomes an
 * error box instead of leaving the event loop.
 */
#include "ErrorReportingApplication.h"

#include "db/DbError.h"
#include "db/Messages.h"

namespace app {

bool ErrorReportingApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::DbError& e) {
        db::ShowError(e.message());
    } catch (const std::exception& e) {
        db::ShowError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

}  // namespace app
