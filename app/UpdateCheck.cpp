/*
 * Decides at start whether to offer the program file in the update folder and, if the user agrees,
 * starts the updater from there. File times are compared in the packed DOS form, where a larger
 * number means a later time. The age of a version the user chose not to hear about again is kept
 * under Options/UpdateAge in the ini file.
 */
#include "UpdateCheck.h"

#include <QFileInfo>

#include "AppState.h"
#include "BusyPointer.h"
#include "FolderOps.h"
#include "TDlgShowUpdateTip.h"
#include "db/Messages.h"
#include "platform/IniFile.h"
#include "platform/Modal.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

namespace app {

namespace {
const QString kOptions = QStringLiteral("Options");
const QString kUpdateAge = QStringLiteral("UpdateAge");

// Quotes a path so that a blank in it does not split the argument.
QString quoted(const QString& path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

qint64 readUpdateAge(const QString& iniFile) {
    bool ok = false;
    const qint64 age =
        platform::IniFile(iniFile).readString(kOptions, kUpdateAge).trimmed().toLongLong(&ok);
    // A missing or non-numeric entry gives -1, which never matches an offered age.
    return ok ? age : -1;
}

void writeUpdateAge(const QString& iniFile, qint64 age) {
    platform::IniFile ini(iniFile);
    ini.writeString(kOptions, kUpdateAge, QString::number(age));
    if (!ini.save())
        db::ShowError(
            QStringLiteral("Die Konfigurationsdatei konnte nicht geschrieben werden:\r\n") +
            iniFile);
}
}  // namespace

QString ProgramFileName() {
#ifdef Q_OS_WIN
    return QStringLiteral("Tolvana.EXE");
#else
    return QStringLiteral("tolvana");
#endif
}

QString UpdaterFileName() {
#ifdef Q_OS_WIN
    return QStringLiteral("AUTOUP.EXE");
#else
    return QStringLiteral("autoup");
#endif
}

qint64 DosDateTime(const QDateTime& localTime) {
    const QDate d = localTime.date();
    const QTime t = localTime.time();
    if (!d.isValid() || d.year() < 1980 || d.year() > 2107) return -1;
    // Year, month and day take 7, 4 and 5 bits, so the years 1980 to 2107 map to 0 to 127.
    const qint64 date = (qint64(d.year() - 1980) << 9) | (d.month() << 5) | d.day();
    // For example, 14:30:46 packs to (14 << 11) | (30 << 5) | 23 = 29655, and the odd second is
    // lost.
    const qint64 time = (t.hour() << 11) | (t.minute() << 5) | (t.second() / 2);
    return (date << 16) | time;
}

qint64 DosFileAge(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return -1;
    return DosDateTime(info.lastModified().toLocalTime());
}

QString UpdaterCommandLine(const QString& updatePath, const QString& programFolder) {
    return quoted(platform::JoinPath(updatePath, UpdaterFileName())) +
           QStringLiteral(" /ZMN /CP /A=") +
           quoted(platform::JoinPath(programFolder, ProgramFileName())) + QStringLiteral(" /N=") +
           quoted(platform::JoinPath(updatePath, ProgramFileName())) + QLatin1Char(' ');
}

UpdateResult UpdatePruefen(AppState& s, const QString& programFolder) {
    if (s.strUpdatePath.isEmpty()) return UpdateResult::NothingToDo;
    VerzeichnisPruefen(s.strUpdatePath, false, false);
    const qint64 local = DosFileAge(platform::JoinPath(programFolder, ProgramFileName()));
    const qint64 offered = DosFileAge(platform::JoinPath(s.strUpdatePath, ProgramFileName()));
    // A missing file gives -1: a missing file in the update folder is never newer, while a missing
    // local file makes any offered file newer.
    if (local >= offered) return UpdateResult::NothingToDo;
    const qint64 declined = readUpdateAge(s.strIniFile);
    // The exact file the user declined is skipped; a different file in the folder has another age
    // and is offered again.
    if (declined >= 1 && declined == offered) return UpdateResult::NothingToDo;

    TDlgShowUpdateTip dialog;
    const bool accepted =
        platform::Modal::execDialog(&dialog, QStringLiteral("Dialog:TDlgShowUpdateTip")) == 1;
    ResetBusyPointer();
    if (accepted) {
        // Writing -1 clears any declined age, so this file is offered again at the next start
        // unless the local file has been replaced.
        writeUpdateAge(s.strIniFile, -1);
        const QString commandLine = UpdaterCommandLine(s.strUpdatePath, programFolder);
        const QString program = platform::JoinPath(s.strUpdatePath, UpdaterFileName());
        if (!platform::Shell::startCommandLine(commandLine, s.strUpdatePath))
            db::ShowError(
                QStringLiteral("Das Update-Programm konnte nicht gestartet werden:\r\n") + program +
                QStringLiteral("\r\nDas Programm wird beendet; beim nächsten Start wird das "
                               "Update erneut angeboten."));
        // Also returned when the updater could not be started, so the caller ends the program in
        // both cases.
        return UpdateResult::UpdaterStarted;
    }
    // Only "No" stores the offered age; "Yes" leaves the entry unchanged, so the reminder comes
    // back at every start.
    if (db::MsgBox(QStringLiteral("Wollen Sie weiterhin auf die neuere "
                                  "Programmversion[LF]aufmerksam gemacht werden?"),
                   {}, db::MsgButtons::YesNo, db::MsgKind::Confirmation) == db::mrNo)
        writeUpdateAge(s.strIniFile, offered);
    return UpdateResult::Declined;
}

}  // namespace app
