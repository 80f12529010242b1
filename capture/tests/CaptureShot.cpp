// capture-shot: shows the scan dialog or the mail window on a demo installation's capture
// set-up and saves a picture. Usage: capture-shot DEMO_DIR scan|einstellungen|dateien|mail OUT.png
// (the demo's scanner script and Maildir are set up in DEMO_DIR when missing).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "WaitFor.h"
#include "capture/DemoErfassung.h"
#include "capture/MailListe.h"
#include "capture/TDlgOutlookMails.h"
#include "capture/TDlgScannen.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Exactly three arguments are required; exit code 2 means wrong usage, 1 a failed set-up or
    // save.
    if (argc != 4) {
        std::fprintf(stderr,
                     "Aufruf: capture-shot DEMO_DIR scan|einstellungen|dateien|mail OUT.png\n");
        return 2;
    }
    const QString demo = QString::fromLocal8Bit(argv[1]);
    const QString what = QString::fromLocal8Bit(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    const QString userFile = QDir(demo).filePath(QStringLiteral("User/DEMO.CFG"));
    // Whether a Mail folder exists decides if the demo is set up; when it exists, the script and
    // user file are used as they are.
    if (!QDir(demo).exists(QStringLiteral("Mail"))) {
        QDir(demo).mkpath(QStringLiteral("User"));
        const QString error = capture::DemoErfassungEinrichten(demo, userFile);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    QPixmap shot;
    if (what == QLatin1String("mail")) {
        capture::TDlgOutlookMails window(userFile);
        window.show();
        // Waits up to 20 s for the first mails, then expands the rows so attachments appear in the
        // picture.
        WaitFor([&] { return window.mailListe()->topLevelItemCount() > 0; }, 20000);
        window.mailListe()->expandAll();
        window.testButton()->click();
        WaitFor([&] { return window.ausgabe()->count() > 1; }, 20000);
        // A condition that never holds turns WaitFor into a 300 ms pause, so pending repaints
        // finish before the grab.
        WaitFor([] { return false; }, 300);
        shot = window.grab();
    } else {
        capture::TDlgScannen dlg(userFile);
        dlg.resize(900, 620);
        dlg.show();
        if (what == QLatin1String("einstellungen")) dlg.einstellungenButton()->click();
        if (what == QLatin1String("dateien")) {
            dlg.weiterButton()->click();
            // For the file view, the shot waits until the started program has left at least one
            // file in the list.
            WaitFor([&] { return dlg.dateiListe()->count() > 0; }, 20000);
        }
        WaitFor([] { return false; }, 300);
        shot = dlg.grab();
        dlg.reject();
    }
    return shot.save(out) ? 0 : 1;
}
