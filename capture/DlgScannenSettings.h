#pragma once
#include <QString>
#include <array>

namespace capture {

// One of the four stored ways of taking scanned files: a program to start and the folder
// in which it leaves its files.
struct ScanKonfiguration {
    QString name;
    QString software;
    QString softwareParameter;
    QString filesPath;             // may hold date placeholders
    bool deleteOrigFiles = false;  // shown and stored only; the import moves every file
};

// Section "DlgScannen" of the per-user settings file.
struct DlgScannenSettings {
    static constexpr int kKonfigAnzahl = 4;
    std::array<ScanKonfiguration, kKonfigAnzahl> konfig;
    int konfigWahl = -1;  // 0 to 3; -1 none
    int dlgLeft = 10;
    int dlgTop = 10;
    int dlgWidth = 1100;
    int dlgHeight = 800;
    QString rootFolderCam;  // written at closing, never read

    // Missing keys give their defaults ("Konfiguration 1" ... for the names).
    static DlgScannenSettings read(const QString& userFile);
    // False when the file could not be written.
    bool write(const QString& userFile) const;
};

}  // namespace capture
