#pragma once
#include <QDialog>
#include <QStringList>
#include <array>

#include "DlgScannenSettings.h"

class QButtonGroup;
class QCheckBox;
class QFileSystemWatcher;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;

namespace capture {

class ScanDateiListe;

// "Dateien importieren und verknüpfen": the user picks one of four configurations; "Weiter"
// starts its program (at most once per run) and shows the files the program leaves in its
// folder; OK hands them to the caller, which files every one of them. The dialog reads and
// writes no database data, only its section of the per-user settings file.
class TDlgScannen : public QDialog {
    Q_OBJECT
public:
    explicit TDlgScannen(const QString& userFile, QWidget* parent = nullptr);

    // The resolved folder of the chosen configuration, set by "Weiter".
    QString sScanFilesFolder;
    // Full local paths of every file the list shows now (hidden ones included, no
    // folders), in the list's order: by name ascending.
    QStringList scanFiles() const;

    void done(int result) override;

    // Controls the tests reach.
    QPushButton* weiterButton() const { return btnStartWeiter; }
    QPushButton* einstellungenButton() const { return btnScannerParameterEinschalten; }
    QPushButton* zurueckButton() const { return btnScanZurueck; }
    QPushButton* okButton() const { return btnOK; }
    QWidget* einstellungenPanel() const;
    QTabWidget* konfigSeiten() const { return pcKonfig; }
    QButtonGroup* konfigWahl() const { return rgrpKonfigWahl; }
    QStackedWidget* seiten() const { return m_seiten; }
    QLabel* hinweis() const { return labHinweis; }
    QLabel* pfad() const { return labPath; }
    QListWidget* dateiListe() const;
    QLineEdit* konfigName(int i) const { return m_edits[i].name; }
    QLineEdit* software(int i) const { return m_edits[i].software; }
    QLineEdit* softwareParameter(int i) const { return m_edits[i].parameter; }
    QLineEdit* filesPath(int i) const { return m_edits[i].filesPath; }
    QPushButton* datumStempelButton(int i) const { return m_edits[i].btnAddDateTimeVar; }

    void btnStartWeiterClick();
    void btnScanZurueckClick();

private:
    struct KonfigEdits {
        QLineEdit* name = nullptr;
        QLineEdit* software = nullptr;
        QLineEdit* parameter = nullptr;
        QLineEdit* filesPath = nullptr;
        QCheckBox* deleteOrig = nullptr;
        QPushButton* btnScannerSoftware = nullptr;
        QPushButton* btnSearchScanPath = nullptr;
        QPushButton* btnAddDateTimeVar = nullptr;
    };

    QWidget* startSeite();
    QWidget* dateiSeite();
    QWidget* konfigSeite(int i);
    void FormCreate();
    void rgrpKonfigWahlClick(int index);
    void btnScannerParameterEinschaltenClick();
    void editKonfigNameExit(int i);
    void btnScannerSoftwareClick(int i);
    void btnSearchScanPathClick(int i);
    void btnAddDateTimeVarClick(int i);
    void auswahlFuellen();
    void dateiListeZeigen(const QString& folder);
    void dateiListeAktualisieren();
    void dateiUmbenannt(QListWidgetItem* item);
    void einstellungenAnzeigen(bool on);
    int gewaehlteKonfig() const;
    DlgScannenSettings einstellungenAusDialog() const;

    QString m_userFile;
    DlgScannenSettings m_settings;
    QString m_listFolder;  // the folder the file list shows
    bool m_filling = false;

    QStackedWidget* m_seiten;
    QButtonGroup* rgrpKonfigWahl;
    std::array<QRadioButton*, DlgScannenSettings::kKonfigAnzahl> m_wahl{};
    QLabel* labHinweis;
    QLabel* labHinweisOrdner;
    QPushButton* btnScannerParameterEinschalten;
    QPushButton* btnStartWeiter;
    QGroupBox* panEinstellungen;
    QTabWidget* pcKonfig;
    std::array<KonfigEdits, DlgScannenSettings::kKonfigAnzahl> m_edits{};
    QLabel* labPath;
    ScanDateiListe* myShellList;
    QPushButton* btnScanZurueck;
    QPushButton* btnOK;
    QFileSystemWatcher* m_watcher;
};

}  // namespace capture
