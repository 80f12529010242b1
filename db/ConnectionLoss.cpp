#include "ConnectionLoss.h"

#include <QSqlError>
#include <QStringList>

namespace db {

namespace {
// The client library's codes for a connection that is gone or cannot be reached, and the
// server's codes for a connection it ended itself (killed, idle too long, shutting down).
bool lostConnectionCode(int code)
{
    switch (code) {
    case 1053:  // ER_SERVER_SHUTDOWN
    case 1927:  // ER_CONNECTION_KILLED
    case 2002:  // CR_CONNECTION_ERROR
    case 2003:  // CR_CONN_HOST_ERROR
    case 2006:  // CR_SERVER_GONE_ERROR
    case 2013:  // CR_SERVER_LOST
    case 2055:  // CR_SERVER_LOST_EXTENDED
    case 4031:  // ER_CLIENT_INTERACTION_TIMEOUT
        return true;
    default:
        return false;
    }
}
}  // namespace

bool IsConnectionLost(const QSqlError& error)
{
    if (!error.isValid()) return false;
    if (error.type() == QSqlError::ConnectionError) return true;
    // QMYSQL gives the client's number; ODBC drivers give SQLSTATEs, several joined with ";".
    const QString native = error.nativeErrorCode().trimmed();
    for (const QString& part : native.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString code = part.trimmed();
        bool numeric = false;
        const int number = code.toInt(&numeric);
        if (numeric && lostConnectionCode(number)) return true;
        if (code.size() == 5 && code.startsWith(QLatin1String("08"))) return true;
    }
    return false;
}

QString MsgConnectionLost(const QString& driverText, bool changing)
{
    QString text = QStringLiteral("Die Verbindung zur Datenbank wurde unterbrochen!\r\n%1\r\n\r\n"
                                  "Sie wird beim nächsten Zugriff wieder aufgebaut.")
                       .arg(driverText.trimmed());
    if (changing)
        text += QStringLiteral(" Ob die Änderung noch gespeichert wurde, ist nicht sicher: bitte prüfen Sie "
                               "sie danach.");
    return text;
}

QString MsgConnectionNotRestored(const QString& driverText)
{
    return QStringLiteral("Die Verbindung zur Datenbank konnte nicht wieder aufgebaut werden! Entweder ist "
                          "der Server nicht erreichbar oder er nimmt keine Anmeldung an.\r\n%1")
        .arg(driverText.trimmed());
}

}  // namespace db
