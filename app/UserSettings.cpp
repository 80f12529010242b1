/*
 * Keeps the per-user settings as a hash of values, filled from one static key table. read loads
 * every key from the ini file with its table default, value falls back to the default for keys
 * never loaded or set, and write stores only the keys marked for writing back.
 */
#include "UserSettings.h"

#include "platform/IniFile.h"

namespace app {

const std::vector<UserSettingKey>& UserSettings::keys()
{
    using T = QMetaType;
    // Built once on the first call and shared by read, write and value; the order of the rows is
    // the order of reading and writing.
    static const std::vector<UserSettingKey> table = {
        {"Tolvana", "chkArtikelNurMitDoks", T::Bool, false, true},
        {"Tolvana", "chkArtUngueltVerknMark", T::Bool, false, true},
        {"Tolvana", "chkArtUngueltVerknAutoRefesh", T::Bool, false, true},
        {"Tolvana", "panArtikelTreeWidth", T::Int, 200, true},
        {"Tolvana", "panArtikelDokumenteWidth", T::Int, 430, true},
        {"Tolvana", "panKontakteGridWidth", T::Int, 600, true},
        {"Tolvana", "chkKontakteNurMitDoks", T::Bool, false, true},
        {"Tolvana", "chkKontakteUngueltVerknMark", T::Bool, false, true},
        {"Tolvana", "OpenDialog1InitialDir", T::QString, QString(), true},
        {"Tolvana", "OpenDialog2InitialDir", T::QString, QString(), true},
        {"FrmMain", "OrderByAdr", T::QString, QStringLiteral("KURZNAME"), false},
        {"FrmMain", "fcTreeView1Height", T::Int, 550, true},
        {"FrmMain", "WebBrowser1Height", T::Int, 350, true},
        {"FrmMain", "AnzOptNurAbDatum", T::Bool, true, true},
        {"FrmMain", "VorschauVisible", T::Bool, false, true},
        {"FrmMain", "cboOrderByBelege", T::Int, 0, false},
        {"FrmMain", "OrderByBelege", T::QString, QStringLiteral("D_DATEINAME"), false},
        {"FrmMain", "OrderBy", T::QString, QStringLiteral("ARTNR"), false},
    };
    return table;
}

QVariant UserSettings::value(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it != m_values.constEnd()) return *it;
    for (const UserSettingKey& k : keys())
        if (key == QLatin1String(k.key)) return k.defaultValue;
    return {};
}

void UserSettings::read(const QString& path)
{
    const platform::IniFile ini(path);
    for (const UserSettingKey& k : keys()) {
        const QString section = QLatin1String(k.section);
        const QString key = QLatin1String(k.key);
        switch (k.type) {
        case QMetaType::Bool: m_values.insert(key, ini.readBool(section, key, k.defaultValue.toBool())); break;
        case QMetaType::Int: m_values.insert(key, ini.readInt(section, key, k.defaultValue.toInt())); break;
        // Any type other than Bool and Int is read as a string.
        default: m_values.insert(key, ini.readString(section, key, k.defaultValue.toString())); break;
        }
    }
}

bool UserSettings::write(const QString& path) const
{
    platform::IniFile ini(path);
    for (const UserSettingKey& k : keys()) {
        // Read-only keys such as OrderByAdr are skipped, so a value changed with set() for them is
        // never saved.
        if (!k.writtenBack) continue;
        const QString section = QLatin1String(k.section);
        const QString key = QLatin1String(k.key);
        switch (k.type) {
        // Values go through flag, integer and text, so values changed with set() are saved and
        // keys never read get their defaults.
        case QMetaType::Bool: ini.writeBool(section, key, flag(key)); break;
        case QMetaType::Int: ini.writeInt(section, key, integer(key)); break;
        default: ini.writeString(section, key, text(key)); break;
        }
    }
    // The result of save() is returned as is, so a failed write shows only as false.
    return ini.save();
}

}  // namespace app
