/*
 * Tests Modal, which answers modal steps from a queue filled with expect or expectHandler instead
 * of showing them, and logs each step that was asked. It also tests ReadablePickerSize, which
 * enlarges file pickers shown while an instance exists. gtest-spi supplies EXPECT_NONFATAL_FAILURE
 * for the test that must fail.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include "platform/Modal.h"

using platform::Modal;

TEST(Modal, QueuedAnswersComeBackInOrderAndAreLogged)
{
    // Answers are queued by step name and returned in the order asked, so run returns them instead
    // of the lambdas' empty QVariant.
    Modal::expect(QStringLiteral("MsgBox"), 6, QStringLiteral("löschen"));
    Modal::expect(QStringLiteral("OpenFile"), QStringLiteral("/tmp/a.pdf"));
    EXPECT_EQ(Modal::run(QStringLiteral("MsgBox"), QStringLiteral("Wirklich löschen?"), [] { return QVariant(); }).toInt(), 6);
    EXPECT_EQ(Modal::run(QStringLiteral("OpenFile"), QStringLiteral("Öffnen"), [] { return QVariant(); }).toString(),
              QStringLiteral("/tmp/a.pdf"));
    EXPECT_TRUE(Modal::unusedAnswers().isEmpty());
    EXPECT_EQ(Modal::asked().size(), 2);
}

TEST(Modal, AStepNobodyQueuedFailsTheTestWithItsText)
{
    // A run with no queued answer must raise a non-fatal test failure whose message contains the
    // step's text.
    EXPECT_NONFATAL_FAILURE(
        Modal::run(QStringLiteral("MsgBox"), QStringLiteral("Unerwartet!"), [] { return QVariant(1); }),
        "Unerwartet!");
}

TEST(Modal, DialogHandlerDrivesTheRealDialog)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Anmelden"));
    // The handler gets the request with the dialog's window title as text and the dialog itself;
    // its return value becomes the result of execDialog.
    Modal::expectHandler(QStringLiteral("Dialog:Test"), [](const platform::ModalRequest& r) {
        EXPECT_EQ(r.text, QStringLiteral("Anmelden"));
        r.dialog->setResult(QDialog::Accepted);
        return QVariant(1);
    });
    EXPECT_EQ(Modal::execDialog(&dialog, QStringLiteral("Dialog:Test")), 1);
}

// A picker shown during a real modal step opens large enough to read its columns, and
// only while the step runs.
TEST(Modal, FilePickersOpenAtAReadableSize)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize readable = platform::ReadablePickerSize::pickerSize(free);
    EXPECT_LE(readable.width(), free.width());
    EXPECT_LE(readable.height(), free.height());
    // Example: a free area of 1920 by 1080 gives a picker of 960 by 640.
    EXPECT_EQ(platform::ReadablePickerSize::pickerSize(QRect(0, 0, 1920, 1080)), QSize(960, 640));

    auto nameColumn = [](QFileDialog& picker) {
        return picker.findChild<QTreeView*>(QStringLiteral("treeView"))->header()->sectionSize(0);
    };
    {
        QFileDialog picker(nullptr, QStringLiteral("Datei wählen"));
        picker.setOption(QFileDialog::DontUseNativeDialog);
        picker.setViewMode(QFileDialog::Detail);
        // While this object lives, a shown picker gets at least the readable size and a name
        // column of at least half its width less 200.
        const platform::ReadablePickerSize step;
        picker.show();
        EXPECT_GE(picker.width(), readable.width());
        EXPECT_GE(picker.height(), readable.height());
        EXPECT_GE(nameColumn(picker), (picker.width() - 200) / 2);
        picker.hide();
    }
    QFileDialog later(nullptr, QStringLiteral("Ordner wählen"));
    later.setOption(QFileDialog::DontUseNativeDialog);
    later.resize(400, 300);
    later.show();
    EXPECT_EQ(later.size(), QSize(400, 300)) << "no resizing outside a modal step";
    later.hide();
}
