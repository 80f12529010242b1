/*
 * Reads and writes the scan dialog's settings in section DlgScannen of the user's settings file,
 * with one set of numbered keys per configuration. read falls back to a default for each missing
 * key and keeps the selection in range; write stores every field, including the dialog geometry
 * and the camera root, then saves the file once.
 */
#include "DlgScannenSettings.h"

#include "platform/IniFile.h"

namespace capture {

namespace {
const QString kSection = QStringLiteral("DlgScannen");
// Keys are numbered from 1 while indices start at 0, so key("Software", 0) gives Software1.
QString key(const char* stem, int i) { return QLatin1String(stem) + QString::number(i + 1); }
}  // namespace

DlgScannenSettings DlgScannenSettings::read(const QString& userFile) {
    DlgScannenSettings s;
    // Without a settings file only the names are filled, as Konfiguration 1 to 4; every other
    // field keeps its default and konfigWahl stays -1.
    if (userFile.isEmpty()) {
        for (int i = 0; i < kKonfigAnzahl; ++i)
            s.konfig[i].name = QStringLiteral("Konfiguration ") + QString::number(i + 1);
        return s;
    }
    const platform::IniFile ini(userFile);
    for (int i = 0; i < kKonfigAnzahl; ++i) {
        ScanKonfiguration& k = s.konfig[i];
        k.name = ini.readString(kSection, key("KonfigName", i),
                                QStringLiteral("Konfiguration ") + QString::number(i + 1));
        k.software = ini.readString(kSection, key("Software", i));
        k.softwareParameter = ini.readString(kSection, key("SoftwareParameter", i));
        k.filesPath = ini.readString(kSection, key("FilesPath", i));
        k.deleteOrigFiles = ini.readBool(kSection, key("DeleteOrigFiles", i), false);
    }
    s.konfigWahl = ini.readInt(kSection, QStringLiteral("KonfigWahl"), -1);
    // A stored selection outside -1 to 3, e.g. 7 or -5, becomes -1, so any other value can index
    // konfig directly.
    if (s.konfigWahl < -1 || s.konfigWahl >= kKonfigAnzahl) s.konfigWahl = -1;
    s.dlgLeft = ini.readInt(kSection, QStringLiteral("DlgLeft"), 10);
    s.dlgTop = ini.readInt(kSection, QStringLiteral("DlgTop"), 10);
    s.dlgWidth = ini.readInt(kSection, QStringLiteral("DlgWidth"), 1100);
    s.dlgHeight = ini.readInt(kSection, QStringLiteral("DlgHeight"), 800);
    return s;
}

bool DlgScannenSettings::write(const QString& userFile) const {
    // An empty path writes nothing and reports failure.
    if (userFile.isEmpty()) return false;
    platform::IniFile ini(userFile);
    ini.writeInt(kSection, QStringLiteral("DlgLeft"), dlgLeft);
    ini.writeInt(kSection, QStringLiteral("DlgTop"), dlgTop);
    ini.writeInt(kSection, QStringLiteral("DlgWidth"), dlgWidth);
    ini.writeInt(kSection, QStringLiteral("DlgHeight"), dlgHeight);
    ini.writeString(kSection, QStringLiteral("RootFolderCam"), rootFolderCam);
    for (int i = 0; i < kKonfigAnzahl; ++i) {
        const ScanKonfiguration& k = konfig[i];
        ini.writeString(kSection, key("KonfigName", i), k.name);
        ini.writeString(kSection, key("Software", i), k.software);
        ini.writeString(kSection, key("SoftwareParameter", i), k.softwareParameter);
        ini.writeString(kSection, key("FilesPath", i), k.filesPath);
        ini.writeBool(kSection, key("DeleteOrigFiles", i), k.deleteOrigFiles);
    }
    ini.writeInt(kSection, QStringLiteral("KonfigWahl"), konfigWahl);
    // The result is that of save; the writes above report nothing themselves.
    return ini.save();
}

}  // namespace capture
