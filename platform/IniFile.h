#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// An INI file shared with the suite: section and key names without regard to case,
// other lines and comments kept when it is written. A file that is not valid UTF-8 is
// read as Windows-1252 and written back in that encoding. Changes are written by
// save() or, when forgotten, when the object goes.
class IniFile {
public:
    explicit IniFile(const QString& path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    QString path() const { return m_path; }

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    int readInt(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;
    bool keyExists(const QString& section, const QString& key) const;
    bool sectionExists(const QString& section) const;
    QStringList keys(const QString& section) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInt(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void eraseSection(const QString& section);

    // Writes the file when something changed; false when it could not be written.
    bool save();
    bool isWindows1252() const { return m_windows1252; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    QString m_path;
    bool m_windows1252 = false;
    bool m_dirty = false;
};

// Windows-1252 conversions, which the INI files of older installations use.
QString FromWindows1252(const QByteArray& bytes);
QByteArray ToWindows1252(const QString& text);

}  // namespace platform
