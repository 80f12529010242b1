/*
 * Tests the scan capture path with the platform fakes. The fakes are `platform::Shell`, which
 * records program starts and beeps as text lines; `platform::Clock`, which can be fixed to one
 * moment; and `platform::Modal`, which answers message boxes and dialogs queued in advance. The
 * tests cover date placeholders in scan folders, creation of the day's folder, the per-process
 * started flag held by a file lock, and the TDlgScannen dialog from settings to file list. They
 * also cover `Erfassung::scannen`, which hands the listed files to its caller. A configuration
 * must be written to the settings file before a dialog is built, since the dialog reads it in its
 * constructor.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "WaitFor.h"
#include "app/AppState.h"
#include "capture/DlgScannenSettings.h"
#include "capture/Erfassung.h"
#include "capture/ProgramStartedFlag.h"
#include "capture/ScanOrdner.h"
#include "capture/TDlgOutlookMails.h"
#include "capture/TDlgScannen.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "platform/Modal.h"
#include "platform/Shell.h"

using namespace capture;
using platform::Modal;

namespace {

// A failed ASSERT here ends only this helper and not the calling test, so a path that cannot be
// written shows up as a failure followed by the test's own later checks.
void touch(const QString& path, const QByteArray& bytes = "x") {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// One configuration written into a fresh settings file, chosen.
void writeKonfig(const QString& userFile, int index, const QString& program,
                 const QString& parameter, const QString& folder) {
    // Starts from whatever `read` returns for the file, so the other three entries keep their
    // values; only `index` is changed, and it also becomes the chosen configuration.
    DlgScannenSettings s = DlgScannenSettings::read(userFile);
    s.konfig[index].software = program;
    s.konfig[index].softwareParameter = parameter;
    s.konfig[index].filesPath = folder;
    s.konfigWahl = index;
    ASSERT_TRUE(s.write(userFile));
}

// Keeps only the `start:` lines of the Shell record and drops entries such as `beep`, so a count
// means programs started.
QStringList startsRecorded() {
    QStringList out;
    for (const QString& line : platform::Shell::recorded())
        if (line.startsWith(QLatin1String("start:"))) out << line;
    return out;
}

}  // namespace

// Both letter sets, YYYY/MM/DD and JJJJ/mm/dd, are accepted in braces or brackets, and each
// occurrence is replaced. With 5 March 2017, `{YYYY}_{MM}_{DD}` becomes `2017_03_05`, zero-padded.
// Other case mixes and parentheses stay literal.
TEST(ScanOrdner, DatePlaceholdersAreReplacedExactlyAsWritten) {
    const QDate date(2017, 3, 5);
    const struct {
        const char* folder;
        const char* expected;
    } cases[] = {
        {"D:\\Scan\\{YYYY}_{MM}_{DD}", "D:\\Scan\\2017_03_05"},
        {"/scan/{JJJJ}/{mm}/{dd}", "/scan/2017/03/05"},
        {"[YYYY][JJJJ]-[MM][mm]-[DD][dd]", "20172017-0303-0505"},
        {"{YYYY}{YYYY}", "20172017"},
        // Other spellings are not placeholders.
        {"{yyyy}_{Mm}_(DD)", "{yyyy}_{Mm}_(DD)"},
        {"", ""},
    };
    // The folder pattern is streamed into the failure message, so a failing case names itself.
    for (const auto& c : cases)
        EXPECT_EQ(ScanOrdnerDatumErsetzen(QString::fromUtf8(c.folder), date),
                  QString::fromUtf8(c.expected))
            << c.folder;
}

// The first call has an existing parent, so the day folder is made. The second has a missing
// parent `vertippt`, and nothing is created, so a mistyped base folder is not built up level by
// level.
TEST(ScanOrdner, OnlyTheMissingLastLevelIsCreated) {
    QTemporaryDir dir;
    const QString day = dir.filePath(QStringLiteral("2017_03_05"));
    ScanOrdnerSicherstellen(day);
    EXPECT_TRUE(QDir(day).exists());
    const QString deep = dir.filePath(QStringLiteral("vertippt/2017_03_05"));
    ScanOrdnerSicherstellen(deep);
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("vertippt"))).exists());
}

// The process id in the name keeps parallel test runs from sharing a lock file.
TEST(ProgramStartedFlag, RaisedOncePerProcessAndGoneWithTheProcessThatHeldIt) {
    const QString name = QStringLiteral("scanner-%1.exe").arg(QCoreApplication::applicationPid());
    const QString other = name + QStringLiteral("-anderer");

    // Another process holds the flag of `other`: this one may not raise it.
    int ready[2], release[2];
    // `ready` carries the child's result of taking the lock; `release` lets the parent decide when
    // the child ends and so frees the lock.
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const QByteArray lockFile = QFile::encodeName(ProgramStartedFlagFile(other));
    // The child takes an exclusive non-blocking flock on the same file that
    // `RaiseProgramStartedFlag(other)` uses, then reports `1` or `0`.
    const pid_t child = fork();
    if (child == 0) {
        const int fd = ::open(lockFile.constData(), O_RDWR | O_CREAT, 0600);
        const char ok = (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        // Blocks until the parent writes to `release`, so the lock stays held during the parent's
        // check.
        char c;
        (void)!::read(release[0], &c, 1);
        // `_exit` leaves the forked copy without running the test framework's or Qt's teardown a
        // second time.
        _exit(0);
    }
    char ok = 0;
    // Once `1` arrives the child certainly holds the lock, so the following check cannot race it.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    EXPECT_FALSE(RaiseProgramStartedFlag(other));
    (void)!::write(release[1], "x", 1);
    int status = 0;
    // After the child has exited, the kernel has released its flock, so the same name can now be
    // raised here.
    waitpid(child, &status, 0);
    // The holder has ended: its flag went with it.
    EXPECT_TRUE(RaiseProgramStartedFlag(other));

    // Within one process, the first raise succeeds and a second raise of the same name fails.
    EXPECT_TRUE(RaiseProgramStartedFlag(name));
    EXPECT_FALSE(RaiseProgramStartedFlag(name));
    // A name cannot point the lock file outside the runtime folder.
    EXPECT_FALSE(ProgramStartedFlagFile(QStringLiteral("../../x")).contains(QLatin1String("../")));
}

// A settings file that does not exist yet yields four entries named "Konfiguration 1" to "4" in
// the name field, tab and radio button, with nothing chosen. The settings panel is open, its
// button is pressed and the folder hint is visible. The geometry is 10,10 at 1100×800.
TEST(TDlgScannen, FreshSettingsOpenThePanelAndWeiterWithoutChoiceWarns) {
    QTemporaryDir dir;
    const QString userFile = dir.filePath(QStringLiteral("TEST.CFG"));
    TDlgScannen dlg(userFile);
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("Konfiguration %1").arg(i + 1);
        EXPECT_EQ(dlg.konfigName(i)->text(), name);
        EXPECT_EQ(dlg.konfigSeiten()->tabText(i), name);
        EXPECT_EQ(dlg.konfigWahl()->button(i)->text(), name);
    }
    EXPECT_EQ(dlg.konfigWahl()->checkedId(), -1);
    EXPECT_FALSE(dlg.einstellungenPanel()->isHidden());
    EXPECT_TRUE(dlg.einstellungenButton()->isChecked());
    EXPECT_TRUE(dlg.findChild<QLabel*>(QStringLiteral("labHinweisOrdner"))->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.hinweis()->text().startsWith(QLatin1String("Scannen Sie das/die Dokument(e)")));
    EXPECT_EQ(dlg.geometry(), QRect(10, 10, 1100, 800));

    // The message box is queued before the click that raises it, so the modal call is answered
    // instead of blocking the test.
    Modal::expect(QStringLiteral("MsgBox"), 1,
                  QStringLiteral("Bitte eine Konfiguration auswählen!"));
    dlg.weiterButton()->click();
    // Without a choice, Weiter beeps, shows the box and stays on page 0.
    EXPECT_TRUE(platform::Shell::recorded().contains(QStringLiteral("beep")));
    EXPECT_EQ(dlg.seiten()->currentIndex(), 0);

    // "Einstellungen" toggles the panel and its pressed state together.
    dlg.einstellungenButton()->click();
    // One click hides the panel and releases the button; a second click reopens the panel.
    EXPECT_TRUE(dlg.einstellungenPanel()->isHidden());
    EXPECT_FALSE(dlg.einstellungenButton()->isChecked());
    dlg.einstellungenButton()->click();
    EXPECT_FALSE(dlg.einstellungenPanel()->isHidden());
}

// The dialog is closed by `reject`, and its settings are still written when it is destroyed at the
// closing brace.
TEST(TDlgScannen, SettingsSurviveClosingWhateverTheResult) {
    QTemporaryDir dir;
    const QString userFile = dir.filePath(QStringLiteral("TEST.CFG"));
    {
        TDlgScannen dlg(userFile);
        dlg.konfigWahl()->button(2)->click();
        EXPECT_EQ(dlg.konfigSeiten()->currentIndex(), 2);
        dlg.konfigName(2)->setText(QStringLiteral("Kopierer Flur"));
        // `setText` does not emit `editingFinished`, so the signal is sent by hand to make the
        // rename take effect.
        emit dlg.konfigName(2)->editingFinished();
        // The choice is refilled and keeps its entry.
        EXPECT_EQ(dlg.konfigWahl()->button(2)->text(), QStringLiteral("Kopierer Flur"));
        EXPECT_EQ(dlg.konfigSeiten()->tabText(2), QStringLiteral("Kopierer Flur"));
        EXPECT_EQ(dlg.konfigWahl()->checkedId(), 2);
        dlg.software(2)->setText(QStringLiteral("/opt/scan/scan"));
        dlg.softwareParameter(2)->setText(QStringLiteral("--farbe"));
        dlg.filesPath(2)->setText(dir.path());
        // The date stamp button appends a backslash followed by `{YYYY}_{MM}_{DD}` to the folder,
        // even on this platform.
        dlg.datumStempelButton(2)->click();
        EXPECT_EQ(dlg.filesPath(2)->text(), dir.path() + QStringLiteral("\\{YYYY}_{MM}_{DD}"));
        dlg.reject();
    }
    // Read only after `dlg` has gone out of scope, so this checks what was saved on closing.
    const DlgScannenSettings s = DlgScannenSettings::read(userFile);
    EXPECT_EQ(s.konfigWahl, 2);
    EXPECT_EQ(s.konfig[2].name, QStringLiteral("Kopierer Flur"));
    EXPECT_EQ(s.konfig[2].software, QStringLiteral("/opt/scan/scan"));
    EXPECT_EQ(s.konfig[2].softwareParameter, QStringLiteral("--farbe"));
    EXPECT_EQ(s.konfig[0].name, QStringLiteral("Konfiguration 1"));
    // The raw INI holds the folder key and the width 1100 from the default geometry.
    platform::IniFile ini(userFile);
    EXPECT_TRUE(ini.keyExists(QStringLiteral("DlgScannen"), QStringLiteral("RootFolderCam")));
    EXPECT_EQ(ini.readInt(QStringLiteral("DlgScannen"), QStringLiteral("DlgWidth"), 0), 1100);

    // A new dialog on the same file restores both the chosen radio button and the tab.
    TDlgScannen again(userFile);
    EXPECT_EQ(again.konfigWahl()->checkedId(), 2);
    EXPECT_EQ(again.konfigSeiten()->currentIndex(), 2);
    // The hints follow configuration 1, which still has no folder.
    EXPECT_FALSE(again.einstellungenPanel()->isHidden());
}

// The program file never exists; while Shell records, only the start line is checked. In that line
// the quoted parameter `"zwei Worte"` appears without its quotes.
TEST(TDlgScannen, WeiterStartsTheProgramOnceAndListsTheFolderSortedWithHiddenFiles) {
    QTemporaryDir dir;
    const QString userFile = dir.filePath(QStringLiteral("TEST.CFG"));
    QDir(dir.path()).mkdir(QStringLiteral("scan"));
    const QString program =
        dir.filePath(QStringLiteral("einmal-%1.sh").arg(QCoreApplication::applicationPid()));
    writeKonfig(userFile, 1, program, QStringLiteral("-x \"zwei Worte\""),
                dir.filePath(QStringLiteral("scan")) + QStringLiteral("\\[JJJJ]-[mm]-[dd]"));
    // The fixed clock turns `[JJJJ]-[mm]-[dd]` into `2017-03-05`.
    platform::Clock::setFixed(QDateTime(QDate(2017, 3, 5), QTime(14, 7)));

    TDlgScannen dlg(userFile);
    // Configuration 1 has no program: the scan hint; the chosen one is configuration 2.
    EXPECT_TRUE(dlg.hinweis()->text().startsWith(QLatin1String("Scannen Sie")));
    // Weiter replaces the placeholders, creates the day folder under the existing `scan`, switches
    // to page 1 and records one start.
    dlg.weiterButton()->click();
    const QString day = dir.filePath(QStringLiteral("scan/2017-03-05"));
    EXPECT_EQ(dlg.sScanFilesFolder, day);
    EXPECT_EQ(dlg.pfad()->text(), day);
    EXPECT_TRUE(QDir(day).exists());  // created, so the program can write into it
    EXPECT_EQ(dlg.seiten()->currentIndex(), 1);
    EXPECT_EQ(startsRecorded(),
              QStringList{QStringLiteral("start:") + program + QStringLiteral(" -x zwei Worte")});
    // Right after the start the folder is empty, so nothing is listed.
    EXPECT_TRUE(dlg.scanFiles().isEmpty());

    // The folder gets two files, a hidden file, a subfolder and a FIFO. Only the three files may
    // be listed.
    touch(day + QStringLiteral("/b.pdf"));
    touch(day + QStringLiteral("/A.pdf"));
    touch(day + QStringLiteral("/.versteckt.pdf"));
    QDir(day).mkdir(QStringLiteral("unterordner"));
    ASSERT_EQ(mkfifo(QFile::encodeName(day + QStringLiteral("/rohr")).constData(), 0600), 0);
    // Going back and pressing Weiter again lists the folder anew but starts nothing, as the start
    // count below shows.
    dlg.zurueckButton()->click();
    EXPECT_EQ(dlg.seiten()->currentIndex(), 0);
    dlg.weiterButton()->click();
    EXPECT_EQ(startsRecorded().size(), 1) << "the second Weiter starts nothing";
    const QStringList expected{day + QStringLiteral("/.versteckt.pdf"),
                               day + QStringLiteral("/A.pdf"), day + QStringLiteral("/b.pdf")};
    EXPECT_EQ(dlg.scanFiles(), expected);
    ASSERT_EQ(dlg.dateiListe()->count(), 3);
    // The list shows bare names while `scanFiles` holds full paths, in the same order.
    EXPECT_EQ(dlg.dateiListe()->item(1)->text(), QStringLiteral("A.pdf"));

    // Dragged out of the list, the files go as files.
    QListWidget* list = dlg.dateiListe();
    // `mimeData` returns a new object that the caller owns, hence the `unique_ptr`. Rows 1 and 2
    // become local file URLs for A.pdf and b.pdf.
    std::unique_ptr<QMimeData> drag(
        list->model()->mimeData({list->model()->index(1, 0), list->model()->index(2, 0)}));
    ASSERT_TRUE(drag);
    EXPECT_EQ(list->model()->supportedDragActions(), Qt::CopyAction);
    EXPECT_EQ(drag->urls(), (QList<QUrl>{QUrl::fromLocalFile(day + QStringLiteral("/A.pdf")),
                                         QUrl::fromLocalFile(day + QStringLiteral("/b.pdf"))}));

    // A rename in the list renames the file; one onto an existing name is refused.
    dlg.dateiListe()->item(2)->setText(QStringLiteral("Rechnung.pdf"));
    // Row 2 is b.pdf; editing its text renames the file on disk.
    EXPECT_TRUE(QFile::exists(day + QStringLiteral("/Rechnung.pdf")));
    // Renaming A.pdf onto the now existing Rechnung.pdf brings up this box, and A.pdf keeps its
    // name.
    Modal::expect(QStringLiteral("MsgBox"), 1, QStringLiteral("nicht umbenannt"));
    dlg.dateiListe()->item(1)->setText(QStringLiteral("Rechnung.pdf"));
    EXPECT_TRUE(QFile::exists(day + QStringLiteral("/A.pdf")));
    // OK accepts the dialog.
    dlg.okButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// No program is configured, and the folder's parent `fehlt` does not exist. Because a folder is
// set, the panel stays closed. Weiter starts nothing, and since only the last level would be
// created, there is no folder to list.
TEST(TDlgScannen, EmptyOrMissingFolderListsNothing) {
    QTemporaryDir dir;
    const QString userFile = dir.filePath(QStringLiteral("TEST.CFG"));
    writeKonfig(userFile, 0, QString(), QString(), dir.filePath(QStringLiteral("fehlt/tiefer")));
    TDlgScannen dlg(userFile);
    EXPECT_TRUE(dlg.hinweis()->text().startsWith(QLatin1String("Scannen Sie")));
    EXPECT_TRUE(dlg.einstellungenPanel()->isHidden());
    dlg.weiterButton()->click();
    EXPECT_TRUE(startsRecorded().isEmpty());
    EXPECT_TRUE(dlg.scanFiles().isEmpty());
    EXPECT_EQ(dlg.dateiListe()->count(), 0);
}

// The real scanner program of the test machine: scanimage with SANE's test backend writes
// its page into the day's folder, which the dialog then lists.
TEST(TDlgScannen, RealScannerProgramWritesIntoTheDaysFolder) {
    // The test is skipped on machines without scanimage.
    const QString scanimage = QStringLiteral("/usr/bin/scanimage");
    if (!QFile::exists(scanimage)) GTEST_SKIP() << "scanimage (sane-utils) fehlt";
    QTemporaryDir dir;
    // A private SANE configuration that enables only the test backend, so no hardware is needed.
    const QString saneConfig = dir.filePath(QStringLiteral("sane"));
    QDir(dir.path()).mkdir(QStringLiteral("sane"));
    touch(saneConfig + QStringLiteral("/dll.conf"), "test\n");
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(saneConfig));
    QDir(dir.path()).mkdir(QStringLiteral("scan"));
    platform::Clock::setFixed(QDateTime(QDate(2017, 3, 5), QTime(14, 7)));
    const QString day = dir.filePath(QStringLiteral("scan/2017_03_05"));
    const QString userFile = dir.filePath(QStringLiteral("TEST.CFG"));
    // scanimage writes to the same `2017_03_05` folder that the dialog computes from its
    // placeholders, so the page lands in the listed folder.
    writeKonfig(userFile, 0, scanimage,
                QStringLiteral("-d test --format=png --resolution 75 -o ") + day +
                    QStringLiteral("/scan1.png"),
                dir.filePath(QStringLiteral("scan")) + QStringLiteral("\\{YYYY}_{MM}_{DD}"));

    // With recording off, Shell really starts scanimage; recording is turned on again once the
    // start is done.
    platform::Shell::setRecording(false);
    TDlgScannen dlg(userFile);
    // With a program configured, the hint asks the user to start the program instead of the scan
    // hint.
    EXPECT_TRUE(dlg.hinweis()->text().startsWith(QLatin1String("Starten Sie das Programm")));
    dlg.weiterButton()->click();
    platform::Shell::setRecording(true);
    // A whole PNG ends with its IEND chunk.
    const QString page = day + QStringLiteral("/scan1.png");
    // Polls for up to 30 s until the file ends with the PNG end marker, so a page still being
    // written is not accepted.
    EXPECT_TRUE(WaitFor(
        [&] {
            QFile f(page);
            return f.open(QIODevice::ReadOnly) &&
                   f.readAll().endsWith(QByteArray::fromHex("49454e44ae426082"));
        },
        30000));
    // While WaitFor processes events, the dialog picks up the new page without another click.
    EXPECT_TRUE(WaitFor([&] { return dlg.dateiListe()->count() == 1; }, 10000));
    EXPECT_EQ(dlg.scanFiles(), QStringList{page});
    // Removes the variable so later tests do not use the test backend.
    qunsetenv("SANE_CONFIG_DIR");
}

// The main window's way in: after OK the files of the folder, after "Abbrechen" none.
TEST(Erfassung, ScanHandsOverTheFolderFilesOnlyAfterOk) {
    // Erfassung finds its settings through `state.strUserFile`.
    QTemporaryDir dir;
    app::AppState state;
    state.strUserFile = dir.filePath(QStringLiteral("TEST.CFG"));
    const QString folder = dir.filePath(QStringLiteral("scan"));
    QDir(dir.path()).mkdir(QStringLiteral("scan"));
    // The files are created in reverse order; the result still comes back with "Seite 1" first.
    touch(folder + QStringLiteral("/Seite 2.pdf"));
    touch(folder + QStringLiteral("/Seite 1.pdf"));
    // Configuration 4 (index 3) has only a folder, so Weiter lists files and starts nothing.
    writeKonfig(state.strUserFile, 3, QString(), QString(), folder);
    QWidget mainWindow;
    Erfassung erfassung(state, &mainWindow);

    // Builds a Modal handler that clicks Weiter inside the shown dialog and then returns `result`
    // as the dialog's result. Result 1 is `QDialog::Accepted`; with 2, `scannen` returns no value.
    const auto weiterDann = [](int result) {
        return [result](const platform::ModalRequest& request) -> QVariant {
            static_cast<TDlgScannen*>(request.dialog)->weiterButton()->click();
            return result;
        };
    };
    Modal::expectHandler(QStringLiteral("Dialog:TDlgScannen"), weiterDann(2));
    EXPECT_FALSE(erfassung.scannen().has_value());
    Modal::expectHandler(QStringLiteral("Dialog:TDlgScannen"), weiterDann(1));
    EXPECT_EQ(erfassung.scannen(), (QStringList{folder + QStringLiteral("/Seite 1.pdf"),
                                                folder + QStringLiteral("/Seite 2.pdf")}));
    // An empty folder hands over nothing.
    QFile::remove(folder + QStringLiteral("/Seite 1.pdf"));
    QFile::remove(folder + QStringLiteral("/Seite 2.pdf"));
    Modal::expectHandler(QStringLiteral("Dialog:TDlgScannen"), weiterDann(1));
    // An accepted dialog on an empty folder gives an empty list, not an empty optional.
    EXPECT_EQ(erfassung.scannen(), QStringList());

    // The mail window is made once and kept.
    erfassung.mailFensterZeigen();
    // Closing only hides the mail window; the next `mailFensterZeigen` shows the same object again
    // instead of creating a new one.
    TDlgOutlookMails* first = erfassung.mailFenster();
    ASSERT_TRUE(first);
    first->close();
    EXPECT_TRUE(first->isHidden());
    erfassung.mailFensterZeigen();
    EXPECT_EQ(erfassung.mailFenster(), first);
    EXPECT_TRUE(first->isVisible());
}
