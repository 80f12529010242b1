/*
 * Asks for a new file name in an input dialog filled with the current name. The name is checked
 * with the link-name check, then a yes/no question shows the old and new full paths. It returns
 * nothing on cancel, on a refused name or on No. The file itself is not renamed here.
 */
#include "NeuerDateiname.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/TDlgInputPara.h"
#include "db/Messages.h"
#include "documents/LinkNameCheck.h"
#include "documents/LinkedFile.h"
#include "platform/Modal.h"

namespace documents {

std::optional<QString> NeuenDateinamenErfragen(const QString& pfad, const QString& dateiname, int maxLength)
{
    app::TDlgInputPara dlg(QApplication::activeWindow());
    dlg.setWindowTitle(QStringLiteral("Dokument umbenennen"));
    dlg.labText->setText(QStringLiteral("Dokument ") + pfad + dateiname + QStringLiteral(" umbenennen"));
    dlg.Label1->setText(QStringLiteral("Neuer Name:"));
    dlg.fldInput1->setText(dateiname);
    // Only the result 1 counts as confirmation.
    if (platform::Modal::execDialog(&dlg, QStringLiteral("Dialog:TDlgInputPara")) != 1) return std::nullopt;
    const QString neuerName = dlg.fldInput1->text().trimmed();
    // A refused name ends the rename without asking again.
    if (LinkRefused(LinkFileNameProblem(neuerName, maxLength))) return std::nullopt;
    // The two [s] marks are filled in order, old path then new path.
    const int answer = db::MsgBox(
        QStringLiteral("Wollen Sie die Datei[LF][LF][s][LF][LF]wirklich nach[LF][LF][s][LF][LF] umbenennen? "),
        {pfad + dateiname, pfad + neuerName}, db::MsgButtons::YesNo, db::MsgKind::Confirmation);
    if (answer != db::mrYes) return std::nullopt;
    return neuerName;
}

}  // namespace documents
