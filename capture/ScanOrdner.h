#pragma once
#include <QDate>
#include <QString>

namespace capture {

// The scan folder of a configuration with its date placeholders replaced by `date`:
// {YYYY} {JJJJ} [YYYY] [JJJJ] the four-digit year, {MM} {mm} [MM] [mm] the month and
// {DD} {dd} [DD] [dd] the day, two digits each; every form exactly as written, every
// occurrence.
QString ScanOrdnerDatumErsetzen(const QString& folder, const QDate& date);

// The resolved folder text as a local folder: "\" is a separator as in every configured path.
QString ScanOrdnerLokal(const QString& resolvedFolder);

// Creates the last level of `folder` when it is missing and its parent exists, so that a
// scanner program can write into the day's folder; a mistyped path creates nothing above it.
void ScanOrdnerSicherstellen(const QString& folder);

}  // namespace capture
