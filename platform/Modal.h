#pragma once
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QDialog;

namespace platform {

// One request for a modal step: a message box, a question, a picker or a dialog.
struct ModalRequest {
    QString kind;               // "MsgBox", "OpenFile", "Folder", "Input", "Dialog:<class>", ...
    QString text;               // the message or caption shown
    QDialog* dialog = nullptr;  // the real dialog for "Dialog:" steps
};

using ModalHandler = std::function<QVariant(const ModalRequest&)>;

// Qt's own file and folder pickers open so small that their columns cannot be read. While
// one of these lives (every real modal step has one), a picker opens at a readable size,
// with its name column and the list of places wide enough for their texts.
class ReadablePickerSize : public QObject {
public:
    ReadablePickerSize();
    ~ReadablePickerSize() override;
    // The size a picker opens at on a screen with that free area.
    static QSize pickerSize(const QRect& freeArea);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Every modal step of the program goes through here. In normal runs the real dialog
// runs; in tests the answers come from a queue, and a step nobody queued an answer for
// fails the test with its text.
class Modal {
public:
    // Runs `realDialog` unless a test queue is active.
    static QVariant run(const QString& kind, const QString& text,
                        const std::function<QVariant()>& realDialog);
    // Shows a dialog modally; the result is its modal result (1 OK, 2 cancel).
    static int execDialog(QDialog* dialog, const QString& kind);

    // Test side.
    static void enableTestMode(std::function<void(const QString&)> onFailure);
    static bool testMode();
    // Queues an answer for the next step of that kind; `textContains`, when not empty,
    // must be part of the step's text.
    static void expect(const QString& kind, const QVariant& answer,
                       const QString& textContains = {});
    static void expectHandler(const QString& kind, ModalHandler handler);
    static QStringList unusedAnswers();
    static void clearQueue();
    // The texts of the steps asked since the last clear, as "kind: text".
    static QStringList asked();
};

}  // namespace platform
