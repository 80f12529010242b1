/*
 * Keeps the fixed demo users in a function-local static, built once on the first call and only
 * read afterwards.
 */
#include "DemoUsers.h"

namespace demo {

const QList<DemoUser>& DemoUsers()
{
    static const QList<DemoUser> users{{"DEMO", "demo", "Dora", "Demo", 5, 1},
                                       {"MEIER", "meier", "Martina", "Meier", 4, 1},
                                       {"SCHULZ", "schulz", "Stefan", "Schulz", 3, 2},
                                       {"GAST", "gast", "Gabi", "Gast", -1, 1}};
    return users;
}

}  // namespace demo
