#include "IniFile.h"

#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QStringDecoder>
#include <optional>

#include "Windows1252.h"

namespace platform {

namespace {
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

#ifdef Q_OS_WIN
const QByteArray kNativeLineEnd("\r\n");
#else
const QByteArray kNativeLineEnd("\n");
#endif

// One line of the file: its bytes as read (or as written by an edit), its own line end,
// and its text for parsing.
struct Line {
    QByteArray bytes;
    QByteArray end;  // "\r\n", "\n" or empty for a last line without one
    QString text;
};

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// "[Name]" gives Name; any other line gives nothing.
std::optional<QString> sectionOf(const QString& text)
{
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    return t.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// A "Key=Value" line that is not a comment; position of its "=" or -1.
qsizetype equalsOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('['))) return -1;
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0 || text.left(eq).trimmed().isEmpty()) return -1;
    return eq;
}

QString keyOf(const QString& text, qsizetype eq) { return text.left(eq).trimmed(); }

QString valueOf(const QString& text, qsizetype eq)
{
    const QString v = text.mid(eq + 1).trimmed();
    const bool quoted = v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'));
    return quoted ? v.mid(1, v.size() - 2) : v;
}

QString singleLine(QString text)
{
    for (QChar& c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return text;
}

// The value as it is written after "=": quoted when reading would otherwise change it.
QString storedValue(const QString& value)
{
    const bool quotes = value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'));
    if (value != value.trimmed() || quotes) return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}
}  // namespace

struct IniFile::Impl {
    QList<Line> lines;
    bool windows1252 = false;
    bool bom = false;
    QByteArray lineEnd = kNativeLineEnd;  // for the lines this program adds

    QByteArray encode(const QString& text) const { return windows1252 ? ToWindows1252(text) : text.toUtf8(); }
    QString decode(const QByteArray& bytes) const
    {
        return windows1252 ? FromWindows1252(bytes) : QString::fromUtf8(bytes);
    }

    void load(QByteArray data)
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString asUtf8 = utf8.decode(data);  // converts only when taken as text
        Q_UNUSED(asUtf8);
        windows1252 = utf8.hasError();
        bom = !windows1252 && data.startsWith(kUtf8Bom);
        if (bom) data.remove(0, kUtf8Bom.size());
        qsizetype from = 0;
        bool lineEndKnown = false;
        while (from < data.size()) {
            const qsizetype lf = data.indexOf('\n', from);
            Line line;
            if (lf < 0) {
                line.bytes = data.mid(from);
                from = data.size();
            } else {
                const bool cr = lf > from && data.at(lf - 1) == '\r';
                line.bytes = data.mid(from, lf - from - (cr ? 1 : 0));
                line.end = cr ? QByteArray("\r\n") : QByteArray("\n");
                from = lf + 1;
                if (!lineEndKnown) {
                    lineEnd = line.end;
                    lineEndKnown = true;
                }
            }
            line.text = decode(line.bytes);
            lines.append(line);
        }
    }

    QByteArray bytes() const
    {
        QByteArray out = bom ? kUtf8Bom : QByteArray();
        for (const Line& l : lines) out += l.bytes + l.end;
        return out;
    }

    // Line index of the key that counts (the first), or -1.
    qsizetype findKey(const QString& section, const QString& key) const
    {
        bool inSection = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& t = lines.at(i).text;
            if (const auto name = sectionOf(t)) {
                inSection = sameName(*name, section);
                continue;
            }
            if (!inSection) continue;
            const qsizetype eq = equalsOf(t);
            if (eq >= 0 && sameName(keyOf(t, eq), key)) return i;
        }
        return -1;
    }

    qsizetype findSection(const QString& section, qsizetype from = 0) const
    {
        for (qsizetype i = from; i < lines.size(); ++i)
            if (const auto name = sectionOf(lines.at(i).text); name && sameName(*name, section)) return i;
        return -1;
    }

    // The first line after the section that begins at `header`.
    qsizetype sectionEnd(qsizetype header) const
    {
        qsizetype i = header + 1;
        while (i < lines.size() && !sectionOf(lines.at(i).text)) ++i;
        return i;
    }

    void setText(qsizetype i, const QString& text)
    {
        lines[i].text = text;
        lines[i].bytes = encode(text);
    }

    // New lines before index `at`, in the file's line ends. At the end of a file whose last
    // line has no line end, that line gets one and the new last line goes without.
    void insert(qsizetype at, const QStringList& texts)
    {
        bool lastWithoutEnd = false;
        if (at == lines.size() && !lines.isEmpty() && lines.last().end.isEmpty()) {
            Line& last = lines.last();
            if (last.bytes.endsWith('\r')) {  // a lone CR at the end: completed to CR LF
                last.bytes.chop(1);
                last.text = decode(last.bytes);
                last.end = QByteArray("\r\n");
            } else {
                last.end = lineEnd;
            }
            lastWithoutEnd = true;
        }
        for (const QString& t : texts) lines.insert(at++, Line{encode(t), lineEnd, t});
        if (lastWithoutEnd) lines.last().end.clear();
    }
};

IniFile::IniFile(const QString& path) : m_impl(std::make_unique<Impl>()), m_path(path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) m_impl->load(file.readAll());
}

IniFile::~IniFile()
{
    if (m_dirty) save();
}

bool IniFile::isWindows1252() const { return m_impl->windows1252; }

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    const qsizetype i = m_impl->findKey(section, key);
    if (i < 0) return def;
    const QString& t = m_impl->lines.at(i).text;
    return valueOf(t, equalsOf(t));
}

int IniFile::readInt(const QString& section, const QString& key, int def) const
{
    bool ok = false;
    const int v = readString(section, key).trimmed().toInt(&ok);
    return ok ? v : def;
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    return readInt(section, key, def ? 1 : 0) != 0;
}

bool IniFile::keyExists(const QString& section, const QString& key) const
{
    return m_impl->findKey(section, key) >= 0;
}

bool IniFile::sectionExists(const QString& section) const { return m_impl->findSection(section) >= 0; }

QStringList IniFile::keys(const QString& section) const
{
    QStringList out;
    for (qsizetype h = m_impl->findSection(section); h >= 0; h = m_impl->findSection(section, h + 1)) {
        const qsizetype end = m_impl->sectionEnd(h);
        for (qsizetype i = h + 1; i < end; ++i) {
            const QString& t = m_impl->lines.at(i).text;
            const qsizetype eq = equalsOf(t);
            if (eq < 0) continue;
            const QString key = keyOf(t, eq);
            if (!out.contains(key, Qt::CaseInsensitive)) out << key;
        }
    }
    return out;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const QString name = singleLine(section);
    const QString k = singleLine(key);
    const QString v = singleLine(value);
    if (const qsizetype i = m_impl->findKey(name, k); i >= 0) {
        const QString& t = m_impl->lines.at(i).text;
        const qsizetype eq = equalsOf(t);
        if (valueOf(t, eq) == v) return;  // reads as it is: the line stays
        // The key as written and the blanks around "=" stay.
        qsizetype start = eq + 1;
        while (start < t.size() && (t.at(start) == QLatin1Char(' ') || t.at(start) == QLatin1Char('\t'))) ++start;
        m_impl->setText(i, t.left(start) + storedValue(v));
    } else if (const qsizetype h = m_impl->findSection(name); h >= 0) {
        // After the section's last entry: comments and blank lines before the next section
        // (or a closing comment) stay where they are.
        qsizetype at = h + 1;
        const qsizetype end = m_impl->sectionEnd(h);
        for (qsizetype j = h + 1; j < end; ++j)
            if (equalsOf(m_impl->lines.at(j).text) >= 0) at = j + 1;
        m_impl->insert(at, {k + QLatin1Char('=') + storedValue(v)});
    } else {
        m_impl->insert(m_impl->lines.size(),
                       {QLatin1Char('[') + name + QLatin1Char(']'), k + QLatin1Char('=') + storedValue(v)});
    }
    m_dirty = true;
}

void IniFile::writeInt(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeInt(section, key, value ? 1 : 0);
}

void IniFile::eraseSection(const QString& section)
{
    for (qsizetype h = m_impl->findSection(section); h >= 0; h = m_impl->findSection(section, h)) {
        m_impl->lines.remove(h, m_impl->sectionEnd(h) - h);
        m_dirty = true;
    }
}

bool IniFile::save()
{
    if (!m_dirty) return true;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(m_impl->bytes());
    if (!file.commit()) return false;
    m_dirty = false;
    return true;
}

}  // namespace platform
