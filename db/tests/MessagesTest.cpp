/*
 * Tests how MsgText fills placeholders, and that MsgBox gets its answer through the platform's
 * Modal seam.
 */
#include <gtest/gtest.h>

#include "db/Messages.h"
#include "platform/Modal.h"

using namespace db;

TEST(Messages, MsgTextFillsPlaceholdersWithoutRegardToCase)
{
    // [S] and [s] alike take the arguments in order, and [LF] becomes CR LF. An inserted '[s]' is
    // not filled again, placeholders beyond the arguments stay, and surplus arguments are dropped.
    EXPECT_EQ(MsgText(QStringLiteral("Datei [S][LF][LF]nicht gefunden!"), {QStringLiteral("a.pdf")}),
              QStringLiteral("Datei a.pdf\r\n\r\nnicht gefunden!"));
    EXPECT_EQ(MsgText(QStringLiteral("[s] und [s]"), {QStringLiteral("[s]"), QStringLiteral("B")}),
              QStringLiteral("[s] und B"));
    EXPECT_EQ(MsgText(QStringLiteral("[s]-[s]-[s]"), {QStringLiteral("1")}), QStringLiteral("1-[s]-[s]"));
    EXPECT_EQ(MsgText(QStringLiteral("x[lf]y"), {QStringLiteral("surplus")}), QStringLiteral("x\r\ny"));
}

TEST(Messages, MsgBoxGoesThroughTheModalSeam)
{
    // The seam expects a MsgBox with exactly this filled text and answers mrYes.
    platform::Modal::expect(QStringLiteral("MsgBox"), mrYes, QStringLiteral("Verknüpfung 7 löschen?"));
    EXPECT_EQ(MsgBox(QStringLiteral("Verknüpfung [s] löschen?"), {QStringLiteral("7")}, MsgButtons::YesNo,
                     MsgKind::Confirmation),
              mrYes);
}
