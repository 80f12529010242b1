/*
 * Tests TDlgInputPara through platform::Modal. execDialog hands the dialog to the queued handler,
 * and the handler's value, 1 for accepted or 2 otherwise, becomes execDialog's result. The first
 * run checks that only the row whose label has text is shown, that Help records one shell call,
 * and that Return accepts with the typed text kept. The second run checks that Escape rejects.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/TDlgInputPara.h"
#include "platform/Modal.h"
#include "platform/Shell.h"

using namespace app;
using platform::Modal;

TEST(TDlgInputPara, RowsFollowTheirLabelsAndOkReturnsTheTexts) {
    TDlgInputPara dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Eingabe"));
    dlg.labText->setText(QStringLiteral("Datei umbenennen"));
    dlg.Label1->setText(QStringLiteral("Neuer Name:"));
    dlg.fldInput1->setText(QStringLiteral("alt.pdf"));
    Modal::expectHandler(QStringLiteral("Dialog:TDlgInputPara"),
                         [](const platform::ModalRequest& r) {
                             auto* d = qobject_cast<TDlgInputPara*>(r.dialog);
                             // The dialog is shown first, because isVisible is only true for
                             // widgets that are shown.
                             d->show();
                             EXPECT_TRUE(d->fldInput1->isVisible());
                             for (int row = 2; row <= 4; ++row) {
                                 EXPECT_FALSE(d->label(row)->isVisible()) << row;
                                 EXPECT_FALSE(d->field(row)->isVisible()) << row;
                             }
                             // selectAll makes the typed text replace "alt.pdf".
                             d->fldInput1->selectAll();
                             QTest::keyClicks(d->fldInput1, QStringLiteral("neu.pdf"));
                             // Clearing the record means exactly the Help click is counted.
                             platform::Shell::clearRecorded();
                             d->btnHelp->click();
                             EXPECT_EQ(platform::Shell::recorded().size(), 1);
                             QTest::keyClick(d->fldInput1, Qt::Key_Return);
                             return QVariant(d->result() == QDialog::Accepted ? 1 : 2);
                         });
    EXPECT_EQ(Modal::execDialog(&dlg, QStringLiteral("Dialog:TDlgInputPara")), 1);
    EXPECT_EQ(dlg.fldInput1->text(), QStringLiteral("neu.pdf"));

    TDlgInputPara cancelled;
    Modal::expectHandler(QStringLiteral("Dialog:TDlgInputPara"),
                         [](const platform::ModalRequest& r) {
                             r.dialog->show();
                             QTest::keyClick(r.dialog, Qt::Key_Escape);
                             return QVariant(r.dialog->result() == QDialog::Accepted ? 1 : 2);
                         });
    EXPECT_EQ(Modal::execDialog(&cancelled, QStringLiteral("Dialog:TDlgInputPara")), 2);
}
