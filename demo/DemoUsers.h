#pragma once
#include <QList>
#include <QString>

namespace demo {

// The program's module name in the suite's rights table.
inline const char* const kRightsModule = "DivuzururuRizerud";

struct DemoUser {
    QString kurzname;  // short name, upper case
    QString password;  // plain text; the user table holds its encoded form
    QString vorname;
    QString nachname;
    int rightLevel;  // -1: no rights row for the program's module
    int filiale;
};

// DEMO (level 5), MEIER (4), SCHULZ (3) and GAST (no rights row).
const QList<DemoUser>& DemoUsers();

}  // namespace demo
