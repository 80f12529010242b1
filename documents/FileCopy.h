#pragma once
#include <QString>

namespace documents {

// Copies one file; false when it failed. An existing target is never replaced, with or
// without `failIfExists` (other links may point at it).
bool DateiKopieren(const QString& source, const QString& target, bool failIfExists);

// Copies one file with a progress window titled "Kopieren" (not shown in test mode),
// creating missing target folders. An existing target is never replaced, whatever
// `noConfirmation` says: other links may point at it. On failure the partial target is
// removed and "Das Kopieren ... konnte nicht durchgeführt werden!" is shown; false then,
// also when the user aborted (without the message).
bool DateiKopierenMitDialog(const QString& source, const QString& target, bool noConfirmation);

// A name for `target` that is not taken yet: "_" + today as "dd-MM-yyyy-" + the time as
// "hh-mm" before the extension (Scan.pdf -> Scan_24-12-2016-14-05.pdf); when that name is
// taken too, "_2", "_3", ... follow the time.
QString KollisionsfreierName(const QString& target);

}  // namespace documents
