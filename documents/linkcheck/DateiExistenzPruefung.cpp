/*
 * Classifies stored links as web address, existing file or missing file, and tests the files on
 * worker threads. start hands the links to the workers. Each worker claims portions through a
 * shared atomic index, maps folders with its own VerknLokaleDateien and writes each result at the
 * link's own index. The caller polls fertig and erledigt and may call abbrechen. It calls warten
 * before handing the links back, and the destructor cancels and waits.
 */
#include "DateiExistenzPruefung.h"

#include <QThread>

#include "documents/LinkPath.h"
#include "platform/Paths.h"

namespace documents {

namespace {
// Links taken by a worker at a time: few enough to share the work evenly, enough to keep the
// shared counter quiet.
constexpr size_t kPortion = 64;
// Mapped folders a worker keeps at most.
constexpr qsizetype kOrdnerImSpeicher = 20000;

QString ohneAnfangsblanks(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace()) ++i;
    return i == 0 ? s : s.mid(i);
}

QString ohneEndblanks(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace()) --n;
    return n == s.size() ? s : s.left(n);
}
}  // namespace

bool IstWebAdresse(const QString& ordner, const QString& datei) {
    for (const QChar c : ordner)
        if (!c.isSpace()) return false;  // a folder: a file link
    const QString s = datei.trimmed();
    return s.contains(QLatin1String("://")) ||
           s.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ||
           s.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

QString VerknLokaleDatei(const QString& ordner, const QString& datei) {
    return VerknLokaleDateien().datei(ordner, datei);
}

QString VerknLokaleDateien::datei(const QString& ordner, const QString& datei) {
    // Leading blanks leave the folder, and leave the name only when the folder is empty. Trailing
    // blanks leave the name, and leave the folder only when the name is empty. So only the outer
    // ends of the joined text lose blanks.
    QString o = ohneAnfangsblanks(ordner);
    QString d = datei;
    if (o.isEmpty()) d = ohneAnfangsblanks(d);
    d = ohneEndblanks(d);
    if (d.isEmpty()) o = ohneEndblanks(o);
    if (o.isEmpty()) return d.isEmpty() ? QString() : LocalLinkFile(o, d);
    // LocalLinkFile(o, d) is JoinPath(LocalLinkFolder(o), d); the folder part is kept.
    auto it = m_ordner.constFind(o);
    if (it == m_ordner.constEnd()) {
        // At the limit the whole cache is dropped rather than trimmed entry by entry; later
        // lookups map their folders again.
        if (m_ordner.size() >= kOrdnerImSpeicher) m_ordner.clear();
        it = m_ordner.insert(o, LocalLinkFolder(o));
    }
    return platform::JoinPath(*it, d);
}

bool VerknDateiVorhanden(const QString& lokaleDatei) {
    return platform::IsExistingFile(lokaleDatei);
}

bool VerknLokaleDateien::vorhanden(const QString& lokaleDatei) {
    return platform::IsExistingFile(lokaleDatei);
}

DateiExistenzPruefung::~DateiExistenzPruefung() {
    abbrechen();
    warten();
}

int DateiExistenzPruefung::standardThreads() {
    // The tests mostly wait (disk, network): more workers than cores pay off.
    return qBound(4, QThread::idealThreadCount() * 2, 16);
}

void DateiExistenzPruefung::start(std::vector<VerknOrt> orte, int threads) {
    abbrechen();
    warten();
    m_orte = std::move(orte);
    m_zustand.assign(m_orte.size(), Ungeprueft);
    m_naechster = 0;
    m_erledigt = 0;
    m_abbrechen = false;
    const int n = threads > 0 ? threads : standardThreads();
    m_laufend = n;
    for (int i = 0; i < n; ++i) m_threads.emplace_back([this] { arbeiten(); });
}

void DateiExistenzPruefung::warten() {
    for (std::thread& t : m_threads)
        if (t.joinable()) t.join();
    m_threads.clear();
}

void DateiExistenzPruefung::arbeiten() {
    const size_t anzahl = m_orte.size();
    VerknLokaleDateien lokal;
    while (!m_abbrechen.load(std::memory_order_relaxed)) {
        // Each fetch_add hands out a distinct start. For example, with 150 links the portions
        // start at 0, 64 and 128, and the last one ends at 150; any start at or past 150 ends the
        // worker.
        const size_t von = m_naechster.fetch_add(kPortion);
        if (von >= anzahl) break;
        const size_t bis = std::min(anzahl, von + kPortion);
        for (size_t i = von; i < bis; ++i) {
            const VerknOrt& ort = m_orte[i];
            if (IstWebAdresse(ort.ordner, ort.datei))
                m_zustand[i] = WebAdresse;
            else
                m_zustand[i] =
                    lokal.vorhanden(lokal.datei(ort.ordner, ort.datei)) ? Vorhanden : Fehlt;
        }
        m_erledigt.fetch_add(bis - von, std::memory_order_relaxed);
    }
    m_laufend.fetch_sub(1);
}

}  // namespace documents
