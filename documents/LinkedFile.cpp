/*
 * Turns a path on this machine into the folder and name a link stores, together with the first
 * reason the link cannot be stored. LinkOfFile splits the path at the last local separator and
 * maps the folder through StoredLinkFolder. It checks the name before the folder, so a name's
 * refusal hides any folder problem. LinkRefused shows such a refusal and tells the caller whether
 * to stop.
 */
#include "LinkedFile.h"

#include "LinkNameCheck.h"
#include "LinkPath.h"
#include "db/Messages.h"
#include "db/SqlLiterals.h"

namespace documents {

namespace {

// The separator before a local file's name: on Linux "\" is part of a name.
qsizetype lastLocalSeparator(const QString& localFile)
{
#ifdef Q_OS_WIN
    // Both separators count on Windows; qMax picks the later one, and -1 means the path has none.
    return qMax(localFile.lastIndexOf(QLatin1Char('/')), localFile.lastIndexOf(QLatin1Char('\\')));
#else
    return localFile.lastIndexOf(QLatin1Char('/'));
#endif
}

QString folderProblem(const QString& localFolder, const QString& storedFolder, int width)
{
    const QString quoted = QLatin1Char('"') + storedFolder + QLatin1Char('"');
    // Any change that storing would make, such as a replaced apostrophe or trimmed blanks, means
    // the stored folder would differ from the real one.
    if (db::StoredText(storedFolder) != storedFolder)
        return db::MsgText(QStringLiteral("Der Ordner [s] enthält ein Apostroph (') oder beginnt mit einem "
                                          "Leerzeichen.[LF]Einen solchen Ordner kann die Verknüpfung nicht "
                                          "speichern; bitte legen Sie die Datei in einen anderen Ordner."),
                           {quoted});
#ifndef Q_OS_WIN
    // Stored folders separate their levels with "\" on Windows workstations.
    if (localFolder.contains(QLatin1Char('\\')))
        return db::MsgText(QStringLiteral("Der Ordner [s] enthält einen umgekehrten Schrägstrich (\\) im Namen."
                                          "[LF]Einen solchen Ordner kann die Verknüpfung nicht speichern; bitte "
                                          "legen Sie die Datei in einen anderen Ordner."),
                           {quoted});
#endif
    // A width of 0 or below turns the length check off; the stored form's length is what must fit.
    if (width > 0 && storedFolder.size() > width)
        return db::MsgText(QStringLiteral("Der Ordner [s] ist [s] Zeichen lang; die Verknüpfung kann höchstens "
                                          "[s] Zeichen speichern.[LF]Bitte legen Sie die Datei in einen Ordner "
                                          "mit kürzerem Pfad."),
                           {quoted, QString::number(storedFolder.size()), QString::number(width)});
    return {};
}

}  // namespace

LinkOfLocalFile LinkOfFile(const QString& localFile, const LinkColumns& columns)
{
    LinkOfLocalFile link;
    const qsizetype cut = lastLocalSeparator(localFile);
    // "/srv/a.pdf" cuts at 4, giving folder "/srv/" and name "a.pdf"; with no separator cut is -1,
    // so the folder is empty and the name is the whole path.
    const QString localFolder = localFile.left(cut + 1);
    link.name = localFile.mid(cut + 1);
    link.storedFolder = StoredLinkFolder(localFolder);
    link.problem = LinkFileNameProblem(link.name, columns.nameWidth);
    // The folder is checked only when the name passed.
    if (link.problem.isEmpty()) link.problem = folderProblem(localFolder, link.storedFolder, columns.folderWidth);
    return link;
}

bool LinkRefused(const QString& problem)
{
    // An empty problem returns false and shows no dialog.
    if (problem.isEmpty()) return false;
    db::MsgBox(QStringLiteral("[s]"), {problem}, db::MsgButtons::Ok, db::MsgKind::Warning);
    return true;
}

}  // namespace documents
