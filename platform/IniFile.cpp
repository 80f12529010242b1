#include "IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace platform {

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
const char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }
}  // namespace

QString FromWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out.append(b >= 0x80 && b <= 0x9F ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return out;
}

QByteArray ToWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i)
            if (kCp1252High[i] == u && u != 0xFFFD) mapped = char(0x80 + i);
        out.append(mapped);
    }
    return out;
}

struct IniFile::Impl {
    Impl() { ini.SetSpaces(false); }  // "Key=Value", as the suite writes its files
    CSimpleIniA ini{true, false, false};
};

IniFile::IniFile(const QString& path) : m_impl(std::make_unique<Impl>()), m_path(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = decoder.decode(bytes);
    if (decoder.hasError()) {
        m_windows1252 = true;
        bytes = FromWindows1252(bytes).toUtf8();
    }
    m_impl->ini.LoadData(bytes.constData(), size_t(bytes.size()));
}

IniFile::~IniFile()
{
    if (m_dirty) save();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    const char* v = m_impl->ini.GetValue(utf8(section).c_str(), utf8(key).c_str(), nullptr);
    return v ? QString::fromUtf8(v) : def;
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
    return m_impl->ini.GetValue(utf8(section).c_str(), utf8(key).c_str(), nullptr) != nullptr;
}

bool IniFile::sectionExists(const QString& section) const
{
    return m_impl->ini.GetSection(utf8(section).c_str()) != nullptr;
}

QStringList IniFile::keys(const QString& section) const
{
    CSimpleIniA::TNamesDepend names;
    m_impl->ini.GetAllKeys(utf8(section).c_str(), names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList out;
    for (const auto& n : names) out << QString::fromUtf8(n.pItem);
    return out;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    m_impl->ini.SetValue(utf8(section).c_str(), utf8(key).c_str(), utf8(value).c_str());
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
    m_impl->ini.Delete(utf8(section).c_str(), nullptr);
    m_dirty = true;
}

bool IniFile::save()
{
    std::string data;
    if (m_impl->ini.Save(data) < 0) return false;
    QByteArray bytes = QByteArray::fromStdString(data);
    if (m_windows1252) bytes = ToWindows1252(QString::fromUtf8(bytes));
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    if (!file.commit()) return false;
    m_dirty = false;
    return true;
}

}  // namespace platform
