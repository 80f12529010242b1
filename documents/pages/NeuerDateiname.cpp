#include "NeuerDateiname.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/TDlgInputPara.h"
#include "db/Messages.h"
#include "platform/Modal.h"

namespace documents {

std::optional<QString> NeuenDateinamenErfragen(const QString& pfad, const QString& dateiname)
{
    app::TDlgInputPara dlg(QApplication::activeWindow());
    dlg.setWindowTitle(QStringLiteral("Dokument umbenennen"));
    dlg.labText->setText(QStringLiteral("Dokument ") + pfad + dateiname + QStringLiteral(" umbenennen"));
    dlg.Label1->setText(QStringLiteral("Neuer Name:"));
    dlg.fldInput1->setText(dateiname);
    if (platform::Modal::execDialog(&dlg, QStringLiteral("Dialog:TDlgInputPara")) != 1) return std::nullopt;
    const QString neuerName = dlg.fldInput1->text().trimmed();
    if (neuerName.contains(QLatin1Char('\''))) {
        db::MsgBox(QStringLiteral("Der Name [s] enthält ein Apostroph (').[LF]"
                                  "Dateinamen mit Apostroph kann die Verknüpfung nicht speichern; "
                                  "bitte wählen Sie einen anderen Namen."),
                   {QStringLiteral("\"") + neuerName + QStringLiteral("\"")}, db::MsgButtons::Ok, db::MsgKind::Warning);
        return std::nullopt;
    }
    const int answer = db::MsgBox(
        QStringLiteral("Wollen Sie die Datei[LF][LF][s][LF][LF]wirklich nach[LF][LF][s][LF][LF] umbenennen? "),
        {pfad + dateiname, pfad + neuerName}, db::MsgButtons::YesNo, db::MsgKind::Confirmation);
    if (answer != db::mrYes) return std::nullopt;
    return neuerName;
}

}  // namespace documents
