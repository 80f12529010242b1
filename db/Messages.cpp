/*
 * Expands message templates and shows them as modal boxes with German button captions, returning
 * the MsgResult number of the button pressed. MsgBox hands the expanded text and a lambda, which
 * builds and runs the QMessageBox, to platform::Modal::run. An invalid answer from that call
 * becomes mrNone. The shorthands fix the buttons and the icon.
 */
#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/Modal.h"
#include "platform/Version.h"

namespace db {


QString MsgText(const QString& templ, const QStringList& values)
{
    QString text = templ;
    // "[LF]" is replaced before any value is inserted, so "[LF]" inside a value stays literal.
    text.replace(QStringLiteral("[LF]"), QStringLiteral("\r\n"), Qt::CaseInsensitive);
    // The search goes on after each inserted value, so a placeholder inside a value stays.
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype at = text.indexOf(QStringLiteral("[s]"), from, Qt::CaseInsensitive);
        if (at < 0) break;
        text.replace(at, 3, value);
        // Example: for the template "[s]-[s]" with the values "[s]" and "x", the first value goes
        // in at 0 and from becomes 3. The next match is at 4, which gives "[s]-x". Values beyond
        // the last placeholder are ignored, and placeholders without a value stay in the text.
        from = at + value.size();
    }
    return text;
}

int MsgBox(const QString& templ, const QStringList& values, MsgButtons buttons, MsgKind kind)
{
    const QString text = MsgText(templ, values);
    const QVariant answer = platform::Modal::run(QStringLiteral("MsgBox"), text, [&]() -> QVariant {
        // Warning is the icon used unless the kind selects another.
        QMessageBox::Icon icon = QMessageBox::Warning;
        switch (kind) {
        case MsgKind::Error: icon = QMessageBox::Critical; break;
        case MsgKind::Information: icon = QMessageBox::Information; break;
        case MsgKind::Confirmation: icon = QMessageBox::Question; break;
        case MsgKind::Warning: break;
        }
        QMessageBox::StandardButtons set = QMessageBox::Ok;
        switch (buttons) {
        case MsgButtons::Ok: set = QMessageBox::Ok; break;
        case MsgButtons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
        case MsgButtons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
        case MsgButtons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        }
        // The box shows plain LF line breaks, while the text handed to Modal::run keeps CR LF.
        QMessageBox box(icon, platform::kAppTitle, QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), set);
        box.setTextFormat(Qt::PlainText);  // names and paths are shown as they are
        box.setButtonText(QMessageBox::Yes, QStringLiteral("&Ja"));
        box.setButtonText(QMessageBox::No, QStringLiteral("&Nein"));
        box.setButtonText(QMessageBox::Cancel, QStringLiteral("Abbrechen"));
        // Only sets that contain Ok get a default button here.
        if (set & QMessageBox::Ok) box.setDefaultButton(QMessageBox::Ok);
        if (kind == MsgKind::Confirmation) QApplication::beep();
        switch (box.exec()) {
        case QMessageBox::Ok: return mrOk;
        case QMessageBox::Yes: return mrYes;
        case QMessageBox::No: return mrNo;
        // Cancel, and any other way the box is closed, maps to mrCancel.
        default: return mrCancel;
        }
    });
    return answer.isValid() ? answer.toInt() : mrNone;
}

void ShowError(const QString& text) { MsgBox(text, {}, MsgButtons::Ok, MsgKind::Error); }
void ShowInfo(const QString& text) { MsgBox(text, {}, MsgButtons::Ok, MsgKind::Information); }
bool AskYesNo(const QString& text)
{
    // Only Yes counts as true; No, or no answer at all, gives false.
    return MsgBox(text, {}, MsgButtons::YesNo, MsgKind::Confirmation) == mrYes;
}

}  // namespace db
