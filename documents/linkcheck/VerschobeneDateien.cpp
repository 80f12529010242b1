/*
 * Runs the walk of VerschobeneDateien on its own std::thread, writing found folders into m_funde,
 * which the caller reads only after fertig(). Starting and destroying the object each stop and
 * join any running walk first.
 */
#include "VerschobeneDateien.h"

#include <QDirIterator>
#include <QFileInfo>

#include "platform/Paths.h"

namespace documents {

// Joining here keeps the thread from touching members after they are gone.
VerschobeneDateien::~VerschobeneDateien() {
    abbrechen();
    warten();
}

void VerschobeneDateien::start(const QString& wurzel, QSet<QString> namen) {
    abbrechen();
    // A previous walk must be joined before m_funde and m_namen are replaced, since it writes to
    // them.
    warten();
    m_funde.clear();
    m_namen = std::move(namen);
    m_abbrechen = false;
    // When nothing is searched, m_laeuft stays false, so fertig() holds at once.
    if (wurzel.isEmpty() || m_namen.isEmpty() || !QFileInfo(wurzel).isDir()) return;
    m_laeuft = true;
    m_thread = std::thread([this, wurzel] { suchen(wurzel); });
}

void VerschobeneDateien::warten() {
    if (m_thread.joinable()) m_thread.join();
}

void VerschobeneDateien::suchen(QString wurzel) {
    QDirIterator it(wurzel, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    // Cancellation is checked before each entry; a cancelled walk still sorts what it found and
    // clears m_laeuft.
    while (it.hasNext() && !m_abbrechen.load(std::memory_order_relaxed)) {
        it.next();
        const QString name = it.fileName();
        if (!m_namen.contains(name)) continue;
        m_funde[name] << platform::IncludeTrailingPathDelim(
            QDir::toNativeSeparators(it.fileInfo().absolutePath()));
    }
    for (QStringList& ordner : m_funde) ordner.sort();
    // m_laeuft is cleared last, so fertig() turns true only after sorting.
    m_laeuft = false;
}

}  // namespace documents
