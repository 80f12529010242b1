/*
 * Fills the date placeholders of a configured scan folder, resolves it to a local path, and
 * creates its last level when missing.
 */
#include "ScanOrdner.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Paths.h"

namespace capture {

QString ScanOrdnerDatumErsetzen(const QString& folder, const QDate& date) {
    const QString year = date.toString(QStringLiteral("yyyy"));
    const QString month = date.toString(QStringLiteral("MM"));
    const QString day = date.toString(QStringLiteral("dd"));
    // Brace and bracket forms, each in upper and lower case, with JJJJ beside YYYY; matching is
    // case-sensitive, so "{Mm}" stays. In a date's third month "{MM}" and "[mm]" become "03".
    const std::pair<const char*, const QString*> order[] = {
        {"{YYYY}", &year}, {"{JJJJ}", &year}, {"{MM}", &month},  {"{mm}", &month},
        {"{DD}", &day},    {"{dd}", &day},    {"[YYYY]", &year}, {"[JJJJ]", &year},
        {"[MM]", &month},  {"[mm]", &month},  {"[DD]", &day},    {"[dd]", &day}};
    QString result = folder;
    for (const auto& [placeholder, value] : order)
        result.replace(QLatin1String(placeholder), *value, Qt::CaseSensitive);
    return result;
}

QString ScanOrdnerLokal(const QString& resolvedFolder) {
    return platform::ConfiguredPath(resolvedFolder);
}

void ScanOrdnerSicherstellen(const QString& folder) {
    // A blank folder is left alone.
    if (folder.trimmed().isEmpty()) return;
    const QFileInfo info(platform::ExcludeTrailingPathDelim(folder));
    if (info.exists()) return;
    const QDir parent = info.absoluteDir();
    // Only the last level is created; when the parent is missing too, nothing is made. The
    // trailing delimiter is removed first so the file name is not empty.
    if (parent.exists()) parent.mkdir(info.fileName());
}

}  // namespace capture
