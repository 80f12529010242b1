#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>

#include "platform/Modal.h"

using platform::Modal;

TEST(Modal, QueuedAnswersComeBackInOrderAndAreLogged)
{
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
    EXPECT_NONFATAL_FAILURE(
        Modal::run(QStringLiteral("MsgBox"), QStringLiteral("Unerwartet!"), [] { return QVariant(1); }),
        "Unerwartet!");
}

TEST(Modal, DialogHandlerDrivesTheRealDialog)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Anmelden"));
    Modal::expectHandler(QStringLiteral("Dialog:Test"), [](const platform::ModalRequest& r) {
        EXPECT_EQ(r.text, QStringLiteral("Anmelden"));
        r.dialog->setResult(QDialog::Accepted);
        return QVariant(1);
    });
    EXPECT_EQ(Modal::execDialog(&dialog, QStringLiteral("Dialog:Test")), 1);
}
