#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

namespace app {

// One key of the per-user settings file (short name + ".CFG").
struct UserSettingKey {
    const char* section;
    const char* key;
    QMetaType::Type type;  // Bool, Int or QString
    QVariant defaultValue;
    bool writtenBack;  // false: only read, never written
};

// The main window's keys of the per-user settings file, in one table; pages read their
// values when they are built and store their controls' state before the run ends.
class UserSettings {
public:
    static const std::vector<UserSettingKey>& keys();

    void read(const QString& path);
    // Writes the keys marked for writing back; false when the file could not be written.
    bool write(const QString& path) const;

    bool flag(const QString& key) const { return value(key).toBool(); }
    int integer(const QString& key) const { return value(key).toInt(); }
    QString text(const QString& key) const { return value(key).toString(); }
    QVariant value(const QString& key) const;
    void set(const QString& key, const QVariant& value) { m_values.insert(key, value); }

private:
    QHash<QString, QVariant> m_values;
};

}  // namespace app
