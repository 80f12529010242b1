#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

// Actions handed to the desktop: open a document or address, start a program, beep,
// the clipboard. Tests switch on recording and read what would have happened.
class Shell {
public:
    static bool openUrl(const QUrl& url);
    static bool openPath(const QString& path);
    static bool startDetached(const QString& program, const QStringList& arguments,
                              const QString& workingDirectory = {});
    // Starts a whole command line as it stands: on Windows as the process's native command
    // line, quotes and blanks exactly as given; elsewhere split into program and arguments.
    static bool startCommandLine(const QString& commandLine, const QString& workingDirectory = {});
    static void beep();
    static void setClipboardText(const QString& text);
    static void setClipboardHtml(const QString& html);

    static void setRecording(bool on);
    static QStringList recorded();
    static void clearRecorded();
};

}  // namespace platform
