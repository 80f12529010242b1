/*
 * Renames a linked file inside its folder after checking both names. The new name and the stored
 * old name must each be a plain file name whose joined path stays inside the folder. Then the old
 * file must exist and the new name must be free before QFile::rename runs. Every refusal shows a
 * warning and returns false, so the caller updates the link only on true.
 */
#include "VerknuepfteDateiUmbenennen.h"

#include <QFile>
#include <QFileInfo>

#include "db/Messages.h"
#include "platform/Paths.h"

namespace documents {

namespace {
// A name counts as plain when it is not blank, holds no folder separator and is not "." or "..".
// For example "a/b.pdf" and " " fail, and "b.pdf" passes.
bool isPlainFileName(const QString& name) {
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}
}  // namespace

bool VerknuepfteDateiUmbenennen(const QString& ordner, const QString& alterName,
                                const QString& neuerName) {
    const QString newFull = platform::JoinPath(ordner, neuerName);
    // Both tests apply: the character test rejects separators in the name, and the second test
    // checks the joined path itself against the folder.
    if (!isPlainFileName(neuerName) || !platform::IsInsideFolder(newFull, ordner)) {
        db::MsgBox(
            QStringLiteral(
                "Der neue Name [s] ist kein gültiger Dateiname.[LF]"
                "Die Datei muss in ihrem Ordner bleiben; der Name darf weder \"\\\" noch \"/\" "
                "enthalten und nicht \".\" oder \"..\" sein."),
            {QStringLiteral("\"") + neuerName + QStringLiteral("\"")}, db::MsgButtons::Ok,
            db::MsgKind::Warning);
        return false;
    }
    // The stored name must not reach a file of another folder either: that file would be
    // taken out of the folder it belongs in.
    const QString oldFull = platform::JoinPath(ordner, alterName);
    if (!isPlainFileName(alterName) || !platform::IsInsideFolder(oldFull, ordner)) {
        db::MsgBox(QStringLiteral("Die Verknüpfung nennt die Datei [s].[LF]"
                                  "Das ist kein einfacher Dateiname in ihrem Ordner; die Datei "
                                  "wird nicht umbenannt."),
                   {QStringLiteral("\"") + alterName + QStringLiteral("\"")}, db::MsgButtons::Ok,
                   db::MsgKind::Warning);
        return false;
    }
    // The user asked for the rename: a rename that cannot happen is said, not swallowed.
    const auto refuse = [](const QString& templ, const QStringList& values) {
        db::MsgBox(templ, values, db::MsgButtons::Ok, db::MsgKind::Warning);
        return false;
    };
    // The existence tests run before the move, so a missing file and a taken name each get their
    // own message rather than the general rename failure.
    if (!QFileInfo::exists(oldFull))
        return refuse(QStringLiteral("Die Datei [s] wurde nicht gefunden und kann nicht umbenannt werden."),
                      {oldFull});
    if (QFileInfo::exists(newFull))
        return refuse(QStringLiteral("Die Datei [s] kann nicht umbenannt werden:[LF]"
                                     "Im Ordner gibt es schon eine Datei [s]."),
                      {alterName, neuerName});
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(oldFull, newFull))
        return refuse(QStringLiteral("Die Datei [s] konnte nicht in [s] umbenannt werden."), {alterName, neuerName});
    return true;
}

}  // namespace documents
