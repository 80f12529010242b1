#pragma once
#include <QString>

namespace db {
// Removes the table marker "~" before table names and puts the names into the case the
// database kind expects (lower case for MySQL, upper case otherwise).
QString ResolveTableNames(const QString& statement);
}  // namespace db
