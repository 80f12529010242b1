#include "FileCopy.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <memory>

#include "app/FolderOps.h"
#include "db/Messages.h"
#include "platform/Clock.h"
#include "platform/Modal.h"

namespace documents {

bool DateiKopieren(const QString& source, const QString& target, bool /*failIfExists*/) {
    // A file is never overwritten: other links may point at it.
    if (source.isEmpty() || target.isEmpty() || QFileInfo::exists(target)) return false;
    return QFile::copy(source, target);
}

namespace {
constexpr qint64 kChunk = 1 << 20;

// The copy itself: a new target only (never replacing one), in chunks so that the progress
// window can follow and abort; a half-written target is removed. `aborted` tells an abort
// by the user from a failure.
bool copyInChunks(const QString& source, const QString& target, QProgressDialog* progress,
                  bool& aborted) {
    aborted = false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir() && !app::VerzeichnisAnlegen(folder)) return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;

    const qint64 size = in.size();
    if (progress) progress->setMaximum(int(qMax<qint64>(1, size / kChunk)));
    qint64 done = 0;
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
        done += chunk.size();
        if (progress) {
            progress->setValue(int(done / kChunk));
            QApplication::processEvents();
            if (progress->wasCanceled()) {
                aborted = true;
                ok = false;
            }
        }
    }
    ok = ok && in.error() == QFileDevice::NoError && out.flush();
    out.close();
    if (!ok) out.remove();
    return ok;
}
}  // namespace

bool DateiKopierenMitDialog(const QString& source, const QString& target, bool /*noConfirmation*/) {
    std::unique_ptr<QProgressDialog> progress;
    if (!platform::Modal::testMode()) {
        progress = std::make_unique<QProgressDialog>(QFileInfo(source).fileName(),
                                                     QStringLiteral("Abbrechen"), 0, 1,
                                                     QApplication::activeWindow());
        progress->setWindowTitle(QStringLiteral("Kopieren"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(500);
    }
    bool aborted = false;
    if (copyInChunks(source, target, progress.get(), aborted)) return true;
    progress.reset();
    if (aborted) return false;  // the user's own choice needs no message
    db::MsgBox(
        QStringLiteral("Das Kopieren \n\rvon [s] \n\rnach [s] konnte nicht durchgeführt werden!"),
        {source, target}, db::MsgButtons::Ok, db::MsgKind::Error);
    return false;
}

QString KollisionsfreierName(const QString& target) {
    // The extension starts at the last dot of the file name, not of a folder.
    const qsizetype nameStart =
        qMax(target.lastIndexOf(QLatin1Char('/')), target.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = target.lastIndexOf(QLatin1Char('.'));
    const qsizetype extStart = dot >= nameStart ? dot : target.size();
    const QString stem = target.left(extStart);
    const QString ext = target.mid(extStart);

    const QDateTime now = platform::Clock::now();
    const QString stamped = stem + QLatin1Char('_') +
                            now.date().toString(QStringLiteral("dd-MM-yyyy-")) +
                            now.time().toString(QStringLiteral("HH-mm"));
    QString candidate = stamped + ext;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = stamped + QLatin1Char('_') + QString::number(n) + ext;
    return candidate;
}

}  // namespace documents
