#pragma once
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "MailKonto.h"

namespace capture {

// Runs one call of the mailbox off the window thread: a fresh client from `factory` does
// `job` on a worker thread; `done` gets the result, or `failed` the German message, on the
// thread of `context`. When no answer came after `limitMs`, `failed` gets the time-out
// message and a late answer is dropped. Nothing is called once `context` is gone.
template <typename Result>
void MailAbrufStarten(QObject* context, MailClientFactory factory, int limitMs,
                      std::function<Result(MailClient&)> job,
                      std::function<void(const Result&)> done,
                      std::function<void(const QString&)> failed) {
    struct Outcome {
        Result result{};
        QString error;
        bool answered = false;  // on the context's thread only
    };
    auto outcome = std::make_shared<Outcome>();
    QThread* worker = QThread::create([outcome, factory, job] {
        try {
            std::unique_ptr<MailClient> client = factory();
            outcome->result = job(*client);
        } catch (const MailError& e) {
            outcome->error = e.message();
        } catch (const std::exception& e) {
            outcome->error = QStringLiteral("Fehler beim Zugriff auf das Postfach: ") +
                             QString::fromLocal8Bit(e.what());
        }
    });
    QObject::connect(worker, &QThread::finished, context, [outcome, done, failed] {
        if (outcome->answered) return;
        outcome->answered = true;
        if (outcome->error.isEmpty())
            done(outcome->result);
        else
            failed(outcome->error);
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    QTimer::singleShot(limitMs, context, [outcome, failed] {
        if (outcome->answered) return;
        outcome->answered = true;
        failed(
            QStringLiteral("Das Postfach hat nicht rechtzeitig geantwortet (Zeitüberschreitung)."));
    });
    worker->start();
}

}  // namespace capture
