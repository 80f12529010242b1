/*
 * Routes every modal step through one process-wide state. Outside test mode the real dialog runs
 * while a ReadablePickerSize filter resizes file pickers; in test mode answerFromQueue logs the
 * step and answers from the front of the queue. Tests call enableTestMode first, queue answers in
 * the exact order the steps come, then check asked and unusedAnswers and call clearQueue.
 */
#include "Modal.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <deque>

namespace platform {

namespace {
struct Expected {
    QString kind;
    QVariant answer;
    QString textContains;
    ModalHandler handler;
};

struct State {
    bool testMode = false;
    std::function<void(const QString&)> onFailure;
    std::deque<Expected> queue;
    QStringList asked;
};

State& state()
{
    static State s;
    return s;
}

QVariant answerFromQueue(const ModalRequest& request)
{
    State& s = state();
    s.asked << request.kind + QStringLiteral(": ") + request.text;
    // With no answer left the failure is reported and an invalid QVariant is returned; the step is
    // still logged in asked.
    if (s.queue.empty()) {
        if (s.onFailure)
            s.onFailure(QStringLiteral("Unerwarteter Dialog %1: %2").arg(request.kind, request.text));
        return {};
    }
    // The front entry is used whatever its kind: a mismatched kind or missing text is reported,
    // yet its answer or handler still decides the step.
    Expected e = s.queue.front();
    s.queue.pop_front();
    if (e.kind != request.kind && s.onFailure)
        s.onFailure(QStringLiteral("Dialog %1 erwartet, aber %2 kam: %3")
                        .arg(e.kind, request.kind, request.text));
    if (!e.textContains.isEmpty() && !request.text.contains(e.textContains) && s.onFailure)
        s.onFailure(QStringLiteral("Dialogtext ohne \"%1\": %2").arg(e.textContains, request.text));
    if (e.handler) return e.handler(request);
    return e.answer;
}
}  // namespace

QVariant Modal::run(const QString& kind, const QString& text,
                    const std::function<QVariant()>& realDialog)
{
    if (state().testMode) return answerFromQueue({kind, text, nullptr});
    const ReadablePickerSize readable;
    return realDialog();
}

int Modal::execDialog(QDialog* dialog, const QString& kind)
{
    if (state().testMode) {
        const QVariant v = answerFromQueue({kind, dialog->windowTitle(), dialog});
        // A queued answer passes through toInt as it is, not mapped to 1 or 2; without one, the
        // dialog's current result() stands.
        return v.isValid() ? v.toInt() : dialog->result();
    }
    const ReadablePickerSize readable;
    // Any result other than Accepted, including a custom done() code, becomes 2.
    return dialog->exec() == QDialog::Accepted ? 1 : 2;
}

void Modal::enableTestMode(std::function<void(const QString&)> onFailure)
{
    state().testMode = true;
    state().onFailure = std::move(onFailure);
}

bool Modal::testMode() { return state().testMode; }

void Modal::expect(const QString& kind, const QVariant& answer, const QString& textContains)
{
    state().queue.push_back({kind, answer, textContains, {}});
}

void Modal::expectHandler(const QString& kind, ModalHandler handler)
{
    state().queue.push_back({kind, {}, {}, std::move(handler)});
}

QStringList Modal::unusedAnswers()
{
    QStringList out;
    for (const Expected& e : state().queue) out << e.kind;
    return out;
}

void Modal::clearQueue()
{
    state().queue.clear();
    state().asked.clear();
}

QStringList Modal::asked() { return state().asked; }

ReadablePickerSize::ReadablePickerSize() { qApp->installEventFilter(this); }

ReadablePickerSize::~ReadablePickerSize() { qApp->removeEventFilter(this); }

QSize ReadablePickerSize::pickerSize(const QRect& freeArea)
{
    // Capped at 960 by 640 and at 90 % of the free width and 85 % of the free height: a free area
    // of 1024 by 700 gives 921 by 595, and 1920 by 1040 gives 960 by 640.
    return QSize(960, 640).boundedTo(QSize(freeArea.width() * 9 / 10, freeArea.height() * 85 / 100));
}

// The picker is resized when it is about to be shown: the dialog centres itself over its
// parent afterwards with the new size.
bool ReadablePickerSize::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show) return false;
    auto* picker = qobject_cast<QFileDialog*>(watched);
    // The property marks a picker as already resized, so a picker shown again, or seen by nested
    // guards, is not resized a second time.
    if (!picker || picker->property("tolvanaReadableSize").toBool()) return false;
    picker->setProperty("tolvanaReadableSize", true);
    const QScreen* screen = picker->parentWidget() ? picker->parentWidget()->screen() : picker->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    const QSize size = pickerSize(screen->availableGeometry()).expandedTo(picker->minimumSizeHint());
    // The picker only grows: it takes the larger of its current size and the computed one, which
    // is itself no smaller than the minimum size hint.
    picker->resize(picker->size().expandedTo(size));
    // The places list gets 200 pixels and the name column at least half of the rest. A child not
    // found under these object names is left alone, and returning false lets the Show event go on.
    if (auto* splitter = picker->findChild<QSplitter*>(QStringLiteral("splitter")); splitter && splitter->count() == 2)
        splitter->setSizes({200, picker->width() - 200});
    if (auto* list = picker->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const int name = (picker->width() - 200) / 2;
        if (list->header()->sectionSize(0) < name) list->header()->resizeSection(0, name);
    }
    return false;
}

}  // namespace platform
