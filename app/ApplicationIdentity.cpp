/*
 * Registers the organisation and application names with the toolkit; the per-user store is named
 * after them.
 */
#include "ApplicationIdentity.h"

#include <QCoreApplication>

namespace app {

void SetApplicationIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Dornat"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kelmora"));
}

}  // namespace app
