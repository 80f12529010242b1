/*
 * Hands actions to the desktop through static methods that share one recording flag. While the
 * flag is on, each action appends a line such as "open:<url>", "start:<program args>" or "beep" to
 * a list instead of acting, and reports success. Tests read that list with recorded and empty it
 * with clearRecorded.
 */
#include "Shell.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMimeData>
#include <QProcess>
#include <string>

namespace platform {

namespace {
bool g_recording = false;
QStringList g_recorded;
}  // namespace

bool Shell::openUrl(const QUrl& url)
{
    if (g_recording) {
        g_recorded << QStringLiteral("open:") + url.toString();
        return true;
    }
    return QDesktopServices::openUrl(url);
}

bool Shell::openPath(const QString& path) { return openUrl(QUrl::fromLocalFile(path)); }

bool Shell::startDetached(const QString& program, const QStringList& arguments,
                          const QString& workingDirectory)
{
    if (g_recording) {
        g_recorded << QStringLiteral("start:") + QStringList(QStringList{program} + arguments).join(QLatin1Char(' '));
        return true;
    }
    return QProcess::startDetached(program, arguments, workingDirectory);
}

bool Shell::startCommandLine(const QString& commandLine, const QString& workingDirectory)
{
    // Splitting comes first, so a blank command line fails even while recording.
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty()) return false;
    const QString program = arguments.takeFirst();
#ifdef Q_OS_WIN
    if (g_recording) {
        g_recorded << QStringLiteral("start:") + commandLine;
        return true;
    }
    // CreateProcess may write into the command line it is given: a buffer of our own.
    std::wstring buffer = commandLine.toStdWString();
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(workingDirectory);
    process.setCreateProcessArgumentsModifier(
        [&buffer](QProcess::CreateProcessArguments* args) { args->arguments = buffer.data(); });
    return process.startDetached();
#else
    // Elsewhere the split pieces go through startDetached, so a recording shows the program and
    // arguments joined again with single blanks.
    return startDetached(program, arguments, workingDirectory);
#endif
}

void Shell::beep()
{
    if (g_recording) {
        g_recorded << QStringLiteral("beep");
        return;
    }
    QApplication::beep();
}

void Shell::setClipboardText(const QString& text)
{
    if (g_recording) {
        g_recorded << QStringLiteral("clipboard:") + text;
        return;
    }
    QApplication::clipboard()->setText(text);
}

void Shell::setClipboardHtml(const QString& html)
{
    if (g_recording) {
        g_recorded << QStringLiteral("clipboard-html:") + html;
        return;
    }
    auto* mime = new QMimeData;
    // The markup is also set as plain text, so a target that takes only text receives the HTML
    // source; the clipboard takes ownership of mime.
    mime->setHtml(html);
    mime->setText(html);
    QApplication::clipboard()->setMimeData(mime);
}

void Shell::setRecording(bool on) { g_recording = on; }
QStringList Shell::recorded() { return g_recorded; }
void Shell::clearRecorded() { g_recorded.clear(); }

}  // namespace platform
