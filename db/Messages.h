#pragma once
#include <QString>
#include <QStringList>

namespace db {

// Results are the button pressed.
enum MsgResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgKind { Warning, Error, Information, Confirmation };

// "[LF]" becomes a line break, each "[s]" the next value (both without regard to case).
QString MsgText(const QString& templ, const QStringList& values = {});
// A modal message box through the program's modal seam; returns the button pressed.
int MsgBox(const QString& templ, const QStringList& values, MsgButtons buttons, MsgKind kind);
// Shorthands.
void ShowError(const QString& text);
void ShowInfo(const QString& text);
bool AskYesNo(const QString& text);

}  // namespace db
