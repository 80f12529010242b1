#pragma once
#include <QStringList>

class QTextStream;

namespace vouchers {

// The switch that files documents from the command line, for scanner and mail hooks and
// scripts:
//   tolvana /K=<ini> /U=<user> /P=<password> <record switch> --ablegen [--behalten] FILE...
inline constexpr char kAblegenSwitch[] = "--ablegen";
inline constexpr char kBehaltenSwitch[] = "--behalten";

bool IsAblegenCommand(const QStringList& arguments);

// Logs in silently, takes the record of the switches (/ADRNR=, /AUFTRNR=, /RECHNR=,
// /BESTNR=, /ERID=, /REPNR=; an order without a contact brings the order's contact) and
// files every FILE as the create-link panel's OK does, without a window. One line
// "abgelegt: <target>" per filed file on `out`, one German line per failure on `err`.
// Sources are deleted after their link exists, unless --behalten is given. Returns 0 when
// every file was filed (and its source removed), 1 when any was not, 2 when nothing could
// start (configuration, database, login, no record switch, no file). `arguments` come
// without the program name; a QCoreApplication must exist.
int RunAblegenCommand(const QStringList& arguments, const QString& programFolder, QTextStream& out,
                      QTextStream& err);

}  // namespace vouchers
