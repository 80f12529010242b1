#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <thread>

namespace documents {

// Finds where files of given names lie now: one walk through the document folder on a
// worker thread, recording the folders of the files whose names are wanted (compared
// exactly). One index per check instead of one search per missing file.
class VerschobeneDateien {
public:
    VerschobeneDateien() = default;
    ~VerschobeneDateien();  // cancels and waits
    VerschobeneDateien(const VerschobeneDateien&) = delete;
    VerschobeneDateien& operator=(const VerschobeneDateien&) = delete;

    // Starts the walk below `wurzel` (a local folder); nothing is searched when it is empty,
    // is no folder or no name is wanted.
    void start(const QString& wurzel, QSet<QString> namen);
    void abbrechen() { m_abbrechen.store(true); }
    void warten();
    bool fertig() const { return !m_laeuft.load(); }

    // After fertig(): the local folders (with a trailing separator, sorted) that hold a file
    // of that name; symbolic links to folders are not followed.
    QStringList ordnerVon(const QString& name) const { return m_funde.value(name); }

private:
    void suchen(QString wurzel);

    QSet<QString> m_namen;
    QHash<QString, QStringList> m_funde;
    std::thread m_thread;
    std::atomic<bool> m_laeuft{false};
    std::atomic<bool> m_abbrechen{false};
};

}  // namespace documents
