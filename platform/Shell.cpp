#include "Shell.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMimeData>
#include <QProcess>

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
    mime->setHtml(html);
    mime->setText(html);
    QApplication::clipboard()->setMimeData(mime);
}

void Shell::setRecording(bool on) { g_recording = on; }
QStringList Shell::recorded() { return g_recorded; }
void Shell::clearRecorded() { g_recorded.clear(); }

}  // namespace platform
