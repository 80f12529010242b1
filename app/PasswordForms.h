#pragma once
#include <QString>

namespace app {

// What `tolvana --encode-password TEXT` prints for administrators, who fill the user
// table and the configuration file by hand: the three lines "Passwort=" (user-table
// form), "DPW=" and "DPW2=" (configuration-file forms), each ending with a line break.
QString PasswordFormsText(const QString& plain);

// A note for the administrator when a form cannot hold the text (empty when all can).
QString PasswordFormsWarning(const QString& plain);

}  // namespace app
