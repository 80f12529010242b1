/*
 * Closes each open query found among the window's descendants; a null window or an already closed
 * query is skipped.
 */
#include "CloseAllQueries.h"

#include "db/Query.h"

namespace app {

void CloseAllQueries(QObject* window) {
    if (!window) return;
    for (db::Query* query : window->findChildren<db::Query*>())
        if (query->isOpen()) query->close();
}

}  // namespace app
