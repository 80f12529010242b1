/*
 * Tests the update check. This covers packing file times into the DOS date/time format, building
 * the updater's command line, and running UpdatePruefen against a temporary program folder. The
 * fixture writes a program file dated 2024-01-10, and offerNewer puts a copy dated 2024-03-01 into
 * the update folder. Modal::expect and expectHandler supply the answers of the update tip dialog
 * and the follow-up message box, and Shell records the start command. The Options entry UpdateAge
 * holds the offered time after declining for good and becomes -1 after accepting.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppState.h"
#include "app/TDlgShowUpdateTip.h"
#include "app/UpdateCheck.h"
#include "db/Messages.h"
#include "platform/IniFile.h"
#include "platform/Modal.h"
#include "platform/Shell.h"

using namespace app;
using platform::Modal;

// The year is stored as 2026 - 1980 = 46 from bit 9 up, the month in bits 5 to 8 and the day
// below; seconds count in steps of two, so 31 becomes 15. The date fills the upper 16 bits. A date
// before 1980 and a missing file both give -1.
TEST(UpdateCheck, DosDateTimeIsPacked) {
    // 12.12.2026 17:54:31 -> date (46<<9 | 12<<5 | 12), time (17<<11 | 54<<5 | 15)
    const QDateTime t(QDate(2026, 12, 12), QTime(17, 54, 31));
    EXPECT_EQ(DosDateTime(t), ((qint64(46) << 9 | 12 << 5 | 12) << 16) | (17 << 11 | 54 << 5 | 15));
    EXPECT_EQ(DosDateTime(QDateTime(QDate(1979, 12, 31), QTime(0, 0))), -1);
    EXPECT_EQ(DosFileAge(QStringLiteral("/does/not/exist")), -1);
}

// Every path is quoted: /A names the running program and /N the new copy. The line ends with a
// space.
TEST(UpdateCheck, UpdaterCommandLine) {
    EXPECT_EQ(UpdaterCommandLine(QStringLiteral("/opt/d/Update"), QStringLiteral("/opt/d")),
              QStringLiteral("\"/opt/d/Update/autoup\" /ZMN /CP /A=\"/opt/d/tolvana\" "
                             "/N=\"/opt/d/Update/tolvana\" "));
}

namespace {
class UpdateCheckRun : public testing::Test {
protected:
    void SetUp() override {
        program = dir.filePath(QStringLiteral("prog"));
        QDir().mkpath(program);
        state.strIniFile = dir.filePath(QStringLiteral("DORNAT.INI"));
        state.strUpdatePath = dir.filePath(QStringLiteral("prog/Update"));
        // The program file gets a fixed time so the copy that offerNewer writes is always the
        // later one.
        writeFile(QDir(program).filePath(ProgramFileName()),
                  QDateTime(QDate(2024, 1, 10), QTime(8, 0)));
    }
    static void writeFile(const QString& path, const QDateTime& modified) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush();
        // The file is flushed first so that no buffered write on close can change the modification
        // time afterwards.
        f.setFileTime(modified, QFileDevice::FileModificationTime);
    }
    void offerNewer() {
        QDir().mkpath(state.strUpdatePath);
        writeFile(QDir(state.strUpdatePath).filePath(ProgramFileName()),
                  QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    }
    // Empty while UpdateAge has never been written.
    QString updateAge() const {
        return platform::IniFile(state.strIniFile)
            .readString(QStringLiteral("Options"), QStringLiteral("UpdateAge"));
    }

    QTemporaryDir dir;
    QString program;
    AppState state;
};
}  // namespace

// A missing update folder is created and nothing is offered. A copy with the same time as the
// program counts as no update either.
TEST_F(UpdateCheckRun, MissingUpdateFolderIsCreatedAndNothingOffered) {
    EXPECT_EQ(UpdatePruefen(state, program), UpdateResult::NothingToDo);
    EXPECT_TRUE(QDir(state.strUpdatePath).exists());
    // As old as the running file: still nothing.
    writeFile(QDir(state.strUpdatePath).filePath(ProgramFileName()),
              QDateTime(QDate(2024, 1, 10), QTime(8, 0)));
    EXPECT_EQ(UpdatePruefen(state, program), UpdateResult::NothingToDo);
}

// Escape rejects the tip dialog, which answers 2. "No" to keeping the reminder then stores the
// offered DOS time, so the same file is not offered again.
TEST_F(UpdateCheckRun, DecliningForGoodStoresTheOfferedTimeStamp) {
    offerNewer();
    const qint64 offered = DosFileAge(QDir(state.strUpdatePath).filePath(ProgramFileName()));
    Modal::expectHandler(
        QStringLiteral("Dialog:TDlgShowUpdateTip"), [](const platform::ModalRequest& r) {
            EXPECT_EQ(r.dialog->windowTitle(), QStringLiteral("Hinweise zum Update"));
            r.dialog->show();
            QTest::keyClick(r.dialog, Qt::Key_Escape);  // "&Nein"
            return QVariant(r.dialog->result() == QDialog::Accepted ? 1 : 2);
        });
    Modal::expect(
        QStringLiteral("MsgBox"), db::mrNo,
        QStringLiteral(
            "Wollen Sie weiterhin auf die neuere Programmversion\r\naufmerksam gemacht werden?"));
    EXPECT_EQ(UpdatePruefen(state, program), UpdateResult::Declined);
    EXPECT_EQ(updateAge(), QString::number(offered));
    // The next start asks nothing for this file.
    EXPECT_EQ(UpdatePruefen(state, program), UpdateResult::NothingToDo);
}

// "Yes" to the reminder question leaves UpdateAge empty, so the same file is offered again on the
// next call.
TEST_F(UpdateCheckRun, DecliningForNowWritesNothing) {
    offerNewer();
    Modal::expect(QStringLiteral("Dialog:TDlgShowUpdateTip"), 2);
    Modal::expect(QStringLiteral("MsgBox"), db::mrYes);
    EXPECT_EQ(UpdatePruefen(state, program), UpdateResult::Declined);
    EXPECT_TRUE(updateAge().isEmpty());
    Modal::expect(QStringLiteral("Dialog:TDlgShowUpdateTip"), 2);
    Modal::expect(QStringLiteral("MsgBox"), db::mrYes);
    EXPECT_EQ(UpdatePruefen(state, program), UpdateResult::Declined) << "asked again";
}

// Return accepts the tip dialog. UpdateAge goes from 12345 to -1, and the recorded start command
// carries the same paths as the updater command line, without the quotes.
TEST_F(UpdateCheckRun, AcceptingResetsUpdateAgeAndStartsTheUpdater) {
    offerNewer();
    platform::IniFile ini(state.strIniFile);
    ini.writeString(QStringLiteral("Options"), QStringLiteral("UpdateAge"),
                    QStringLiteral("12345"));
    ini.save();
    Modal::expectHandler(
        QStringLiteral("Dialog:TDlgShowUpdateTip"), [](const platform::ModalRequest& r) {
            r.dialog->show();
            QTest::keyClick(r.dialog, Qt::Key_Return);  // "&Ja" is the default button
            return QVariant(r.dialog->result() == QDialog::Accepted ? 1 : 2);
        });
    // Clears commands recorded by earlier tests so only this run's command is compared.
    platform::Shell::clearRecorded();
    EXPECT_EQ(UpdatePruefen(state, program), UpdateResult::UpdaterStarted);
    EXPECT_EQ(updateAge(), QStringLiteral("-1"));
    const QString up = state.strUpdatePath;
    EXPECT_EQ(platform::Shell::recorded(),
              QStringList{QStringLiteral("start:%1/autoup /ZMN /CP /A=%2/tolvana /N=%1/tolvana")
                              .arg(up, program)});
}
