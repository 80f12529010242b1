#pragma once
#include <QHash>
#include <QString>
#include <atomic>
#include <thread>
#include <vector>

#include "VerknPruefAbschnitte.h"

namespace documents {

// True when a link with this stored folder and name is a web address and no file: an
// empty folder and a name such as "https://...", "www...." or "mailto:...".
bool IstWebAdresse(const QString& ordner, const QString& datei);

// The local file a stored folder and name name, the joined name without the blanks at its
// two ends (blanks inside stay); empty when nothing is left.
QString VerknLokaleDatei(const QString& ordner, const QString& datei);

// The same for many links: each stored folder is mapped once (links share few folders, and
// the mapping is the costly part), then joined with the name as LocalLinkFile joins them.
class VerknLokaleDateien {
public:
    QString datei(const QString& ordner, const QString& datei);
    // VerknDateiVorhanden, for one link after the other.
    bool vorhanden(const QString& lokaleDatei);

private:
    QHash<QString, QString> m_ordner;  // stored folder -> local folder with separator
};

// The one existence test of the check: a file (or a link to one) of that name exists.
bool VerknDateiVorhanden(const QString& lokaleDatei);

// Tests the files of many links on worker threads: on a network share every test waits on
// the server, so several run at once. The caller's thread stays free (progress, cancel);
// the results keep the order of the links given.
class DateiExistenzPruefung {
public:
    enum Zustand : unsigned char { Ungeprueft, Vorhanden, Fehlt, WebAdresse };

    DateiExistenzPruefung() = default;
    ~DateiExistenzPruefung();  // cancels and waits for the workers
    DateiExistenzPruefung(const DateiExistenzPruefung&) = delete;
    DateiExistenzPruefung& operator=(const DateiExistenzPruefung&) = delete;

    // Starts testing; `threads` 0 takes the default for this machine.
    void start(std::vector<VerknOrt> orte, int threads = 0);
    void abbrechen() { m_abbrechen.store(true); }
    // Blocks until every worker has ended.
    void warten();

    bool fertig() const { return m_laufend.load() == 0; }
    bool abgebrochen() const { return m_abbrechen.load(); }
    qsizetype anzahl() const { return qsizetype(m_orte.size()); }
    qsizetype erledigt() const { return qsizetype(m_erledigt.load()); }
    // After fertig(): the state of link i (Ungeprueft only for links a cancel left out).
    Zustand zustand(qsizetype i) const { return Zustand(m_zustand[size_t(i)]); }
    const VerknOrt& ort(qsizetype i) const { return m_orte[size_t(i)]; }
    // After warten(): hands the links back (the check then has none).
    std::vector<VerknOrt> orteZurueckgeben() { return std::move(m_orte); }

    static int standardThreads();

private:
    void arbeiten();

    std::vector<VerknOrt> m_orte;
    std::vector<unsigned char> m_zustand;
    std::vector<std::thread> m_threads;
    std::atomic<size_t> m_naechster{0};
    std::atomic<size_t> m_erledigt{0};
    std::atomic<int> m_laufend{0};
    std::atomic<bool> m_abbrechen{false};
};

}  // namespace documents
