#pragma once
#include <QString>

class QSqlError;

namespace db {

// Whether a statement failed because the connection to the server went away (the server
// stopped or restarted, the network dropped): MariaDB/MySQL client codes 2002, 2003, 2006,
// 2013, 2055 and the server's "connection killed" and idle time-out codes, ODBC's
// connection SQLSTATEs 08xxx. Other failures (syntax, constraints, locks) are not.
bool IsConnectionLost(const QSqlError& error);

// What the user reads when a statement found the connection gone; `driverText` is the
// driver's own text. A statement that changes data may have been carried out before the
// connection went: `changing` asks the user to look.
QString MsgConnectionLost(const QString& driverText, bool changing);
// What the user reads when the connection could not be made again.
QString MsgConnectionNotRestored(const QString& driverText);

}  // namespace db
