#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "Windows1252.h"  // the conversions of the files' older encoding

namespace platform {

// An INI file shared with the suite, read as the suite's Windows programs read it: section
// and key names without regard to case, of a duplicated key the first counts, a value in
// enclosing double quotes is read without them. Writing a key changes that one line in
// place, or adds one line at the end of its section (a new section at the end of the file),
// in the file's own line ends and encoding; every other byte stays as it was. A file that
// is not valid UTF-8 is read as Windows-1252 and written back in that encoding. Changes
// are written by save() or, when forgotten, when the object goes.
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

    // A line break in a section, key or value is written as a blank, so a value can never
    // add lines of its own; a value with blanks at either end or in double quotes is
    // written in double quotes, so that it reads back as it was.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInt(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void eraseSection(const QString& section);

    // Writes the file when something changed; false when it could not be written.
    bool save();
    bool isWindows1252() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    QString m_path;
    bool m_dirty = false;
};

}  // namespace platform
