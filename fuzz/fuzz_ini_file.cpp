// The INI reader and the in-place writer. Input: the file's bytes, a section, a key and a
// value, separated by NUL bytes. Reading any file holds; writing a key and reading the file
// again gives the value written, every other key keeps its value, and every line of the file
// that does not hold that key is still there, in order.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FuzzInput.h"
#include "platform/IniFile.h"

namespace {
struct Line {
    QString text;     // without its line break
    QString section;  // the section it stands in
    QString key;      // the key it holds, if any
};

// The file as lines (split at LF; a CR elsewhere belongs to its line), each with its
// section and key as the suite reads them.
QList<Line> lines(const QString& text)
{
    QList<Line> out;
    QString section;
    for (QString l : text.split(QLatin1Char('\n'))) {
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        const QString t = l.trimmed();
        QString key;
        // "[Name" without its bracket still opens section Name, as the suite reads it.
        if (t.startsWith(QLatin1Char('[')))
            section = t.mid(1, t.contains(QLatin1Char(']')) ? t.indexOf(QLatin1Char(']')) - 1 : -1).trimmed();
        else if (!t.startsWith(QLatin1Char(';')) && t.contains(QLatin1Char('=')))
            key = t.left(t.indexOf(QLatin1Char('='))).trimmed();
        out << Line{l, section, key};
    }
    return out;
}

QString fileText(const QString& path, bool windows1252)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    return windows1252 ? platform::FromWindows1252(bytes) : QString::fromUtf8(bytes);
}

bool asciiOnly(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    for (const char c : f.readAll())
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// A name or value that one line of an INI file can hold as it is.
bool writable(const QString& s, bool isValue, bool windows1252)
{
    if (s != s.trimmed() || s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'))) return false;
    if (s.contains(QChar(0xFFFD))) return false;
    if (windows1252 && platform::FromWindows1252(platform::ToWindows1252(s)) != s) return false;
    if (isValue) return true;
    for (const QChar c : QStringView(u"[]=;#")) if (s.contains(c)) return false;
    return !s.isEmpty();
}

using Values = QList<QPair<QString, QString>>;

// Every key of every section the lines name, with its value.
Values allValues(const platform::IniFile& ini, const QList<Line>& ls)
{
    Values out;
    QStringList seen;
    for (const Line& l : ls) {
        if (seen.contains(l.section, Qt::CaseInsensitive)) continue;
        seen << l.section;
        for (const QString& k : ini.keys(l.section))
            out << qMakePair(l.section.toLower() + QLatin1Char('\x01') + k.toLower(), ini.readString(l.section, k));
    }
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // In memory where the machine has it: every input writes and commits the file.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/tolvana-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/tolvana-fuzz-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("DORNAT.INI"));

    size_t fileEnd = 0;
    while (fileEnd < size && data[fileEnd] != 0) ++fileEnd;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(fileEnd));
    const QStringList rest = fileEnd < size ? fuzz::Fields(data + fileEnd + 1, size - fileEnd - 1) : QStringList();
    const QString section = fuzz::Field(rest, 0);
    const QString key = fuzz::Field(rest, 1);
    const QString value = fuzz::Field(rest, 2);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }

    bool windows1252 = false;
    QList<Line> before;
    Values valuesBefore;
    {
        platform::IniFile ini(path);
        windows1252 = ini.isWindows1252();
        before = lines(fileText(path, windows1252));
        valuesBefore = allValues(ini, before);
        ini.readString(section, key);
        ini.keyExists(section, key);
        if (!writable(section, false, windows1252) || !writable(key, false, windows1252) ||
            !writable(value, true, windows1252))
            return 0;
        ini.writeString(section, key, value);
        FUZZ_CHECK(ini.readString(section, key) == value, section, key, value);
        FUZZ_CHECK(ini.save(), path);
    }

    platform::IniFile again(path);
    FUZZ_CHECK(again.readString(section, key) == value, section, key, value, fileText(path, again.isWindows1252()));
    // A UTF-8 file stays UTF-8. A Windows-1252 file whose only bytes that are not UTF-8 were
    // in the line written may now read as UTF-8 (its other non-ASCII bytes happen to form
    // UTF-8 sequences): the encoding is told from the bytes, so its other lines cannot be
    // compared as text.
    if (!windows1252) FUZZ_CHECK(!again.isWindows1252(), fileText(path, true));
    if (windows1252 && !again.isWindows1252() && !asciiOnly(path)) return 0;

    const QString target = section.toLower() + QLatin1Char('\x01') + key.toLower();
    const QList<Line> after = lines(fileText(path, again.isWindows1252()));
    Values valuesAfter = allValues(again, after);
    for (const auto& v : valuesBefore) {
        if (v.first == target) continue;
        bool found = false;
        for (const auto& w : valuesAfter) found = found || w == v;
        FUZZ_CHECK(found, v.first, v.second, fileText(path, again.isWindows1252()));
    }

    // Every line but those of the key written, in the same order.
    qsizetype at = 0;
    for (const Line& l : before) {
        if (l.section.compare(section, Qt::CaseInsensitive) == 0 && l.key.compare(key, Qt::CaseInsensitive) == 0 &&
            !l.key.isEmpty())
            continue;
        while (at < after.size() && after.at(at).text != l.text) ++at;
        FUZZ_CHECK(at < after.size(), l.text, QString::fromUtf8(bytes), fileText(path, again.isWindows1252()));
        ++at;
    }
    return 0;
}
