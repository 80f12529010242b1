/*
 * Implements the import dialog as two pages of a stacked widget. The start page offers
 * DlgScannenSettings::kKonfigAnzahl configurations, each with a radio button and a settings tab
 * for name, program, parameters, folder and delete option. Weiter resolves the chosen
 * configuration's folder for today, creates its last level, may start the program detached, and
 * switches to the file page. The file page lists the folder's files, watches the folder so the
 * list follows changes, and lets files be renamed in place. Settings are read in FormCreate and
 * written back in done, whether the dialog closes by OK or by cancelling.
 */
#include "TDlgScannen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ProgramStartedFlag.h"
#include "ScanDateiListe.h"
#include "ScanOrdner.h"
#include "app/OnlineHelp.h"
#include "db/Messages.h"
#include "platform/Clock.h"
#include "platform/Modal.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

namespace capture {

namespace {
const QString kHinweisProgramm =
    QStringLiteral("Starten Sie das Programm mit dem Button <b>Weiter</b>.<br>");
const QString kHinweisScannen =
    QStringLiteral("Scannen Sie das/die Dokument(e) mit dem ausgewählten Programm.") +
    QStringLiteral("<br><br>") + QStringLiteral("Klicken Sie danach auf <b>Weiter</b>.<br>");
const QString kHinweisOrdner = QStringLiteral(
    "Legen Sie in den Einstellungen den Ordner fest, in dem die gescannten/importierten "
    "Dokumente abgelegt wurden.<br>");
const QString kHinweisSoftware = QStringLiteral("Scannersoftwware auswählen");
const QString kHinweisOrdnerButton =
    QStringLiteral("Ordner festlegen, in dem die gescannten Dateien vom Scanner abgelegt werden.");

// Buttons are never auto-default, so pressing Enter does not trigger whichever button last had
// focus; only btnStartWeiter is made the default.
QPushButton* button(QWidget* parent, const QString& name, const QString& text,
                    const QString& tip = {}) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* edit(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}
}  // namespace

TDlgScannen::TDlgScannen(const QString& userFile, QWidget* parent)
    : QDialog(parent), m_userFile(userFile), m_watcher(new QFileSystemWatcher(this)) {
    setObjectName(QStringLiteral("DlgScannen"));
    setWindowTitle(QStringLiteral("Dateien importieren und verknüpfen"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    m_seiten = new QStackedWidget(this);
    // Page 0 is the start page and page 1 the file page; btnStartWeiterClick and
    // btnScanZurueckClick switch between them by these indexes.
    m_seiten->addWidget(startSeite());
    m_seiten->addWidget(dateiSeite());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_seiten);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &TDlgScannen::dateiListeAktualisieren);
    // FormCreate runs last because it fills the edits and radio buttons that the pages above
    // create.
    FormCreate();
}

QWidget* TDlgScannen::startSeite() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsStart"));

    auto* quelle = new QGroupBox(QStringLiteral("Quelle:"), page);
    quelle->setObjectName(QStringLiteral("rgrpKonfigWahl"));
    // Button ids equal configuration indexes, so checkedId gives the chosen configuration, or -1
    // when none is checked.
    rgrpKonfigWahl = new QButtonGroup(this);
    rgrpKonfigWahl->setExclusive(true);
    quelle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* quelleLayout = new QVBoxLayout(quelle);
    for (int i = 0; i < DlgScannenSettings::kKonfigAnzahl; ++i) {
        m_wahl[i] = new QRadioButton(quelle);
        rgrpKonfigWahl->addButton(m_wahl[i], i);
        quelleLayout->addWidget(m_wahl[i]);
    }
    // idClicked fires only for user clicks, not for setChecked, so FormCreate sets the matching
    // tab itself.
    connect(rgrpKonfigWahl, &QButtonGroup::idClicked, this, &TDlgScannen::rgrpKonfigWahlClick);

    labHinweis = new QLabel(page);
    labHinweis->setObjectName(QStringLiteral("labHinweis"));
    labHinweis->setTextFormat(Qt::RichText);
    labHinweis->setWordWrap(true);
    labHinweisOrdner = new QLabel(kHinweisOrdner, page);
    labHinweisOrdner->setObjectName(QStringLiteral("labHinweisOrdner"));
    labHinweisOrdner->setTextFormat(Qt::RichText);
    labHinweisOrdner->setWordWrap(true);

    panEinstellungen = new QGroupBox(QStringLiteral("Einstellungen:"), page);
    panEinstellungen->setObjectName(QStringLiteral("panEinstellungen"));
    auto* erklaerung = new QLabel(
        QStringLiteral("Wenn Sie ein Programm benutzen, um den Vorgang zu aktivieren, können Sie "
                       "den Programm-Namen und ggf. Start-Parameter hier angeben."),
        panEinstellungen);
    erklaerung->setWordWrap(true);
    pcKonfig = new QTabWidget(panEinstellungen);
    pcKonfig->setObjectName(QStringLiteral("pcKonfig"));
    // Tabs start without text; auswahlFuellen names them after the configurations.
    for (int i = 0; i < DlgScannenSettings::kKonfigAnzahl; ++i)
        pcKonfig->addTab(konfigSeite(i), QString());
    auto* panLayout = new QVBoxLayout(panEinstellungen);
    panLayout->addWidget(erklaerung);
    panLayout->addWidget(pcKonfig);

    btnScannerParameterEinschalten = button(page, QStringLiteral("btnScannerParameterEinschalten"),
                                            QStringLiteral("Einstellungen"));
    // Checkable, so its pressed state mirrors whether the settings panel is visible;
    // einstellungenAnzeigen keeps both in step.
    btnScannerParameterEinschalten->setCheckable(true);
    connect(btnScannerParameterEinschalten, &QPushButton::clicked, this,
            &TDlgScannen::btnScannerParameterEinschaltenClick);
    btnStartWeiter = button(page, QStringLiteral("btnStartWeiter"), QStringLiteral("Weiter"),
                            QStringLiteral("Scannersoftwware starten"));
    btnStartWeiter->setDefault(true);
    connect(btnStartWeiter, &QPushButton::clicked, this, &TDlgScannen::btnStartWeiterClick);
    auto* abbrechen = button(page, QStringLiteral("btnAbbrechen"), QStringLiteral("Abbrechen"));
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* hilfe = button(page, QStringLiteral("LMDButton1"), QStringLiteral("Hilfe"));
    connect(hilfe, &QPushButton::clicked, this, [] { app::OpenOnlineHelp(); });

    auto* oben = new QHBoxLayout;
    oben->addWidget(quelle);
    auto* hinweise = new QVBoxLayout;
    hinweise->addWidget(labHinweis);
    hinweise->addWidget(labHinweisOrdner);
    hinweise->addStretch();
    oben->addLayout(hinweise, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(hilfe);
    knoepfe->addWidget(btnScannerParameterEinschalten);
    knoepfe->addStretch();
    knoepfe->addWidget(btnStartWeiter);
    knoepfe->addWidget(abbrechen);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(oben);
    layout->addWidget(panEinstellungen, 1);
    layout->addStretch();
    layout->addLayout(knoepfe);
    return page;
}

QWidget* TDlgScannen::konfigSeite(int i) {
    // Object names count from 1; for example, index 0 gives tsKonfig1 and editKonfigName1.
    const QString n = QString::number(i + 1);
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsKonfig") + n);
    KonfigEdits& e = m_edits[i];
    e.name = edit(page, QStringLiteral("editKonfigName") + n);
    e.software = edit(page, QStringLiteral("editSoftware") + n);
    e.parameter = edit(page, QStringLiteral("editSoftwareParameter") + n);
    e.filesPath = edit(page, QStringLiteral("EditTempFilesPath") + n);
    e.deleteOrig = new QCheckBox(QStringLiteral("Originaldatei löschen"), page);
    e.deleteOrig->setObjectName(QStringLiteral("chkOriginalLoeschen") + n);
    e.btnScannerSoftware = button(page, QStringLiteral("btnScannerSoftware") + n,
                                  QStringLiteral("..."), kHinweisSoftware);
    e.btnSearchScanPath = button(page, QStringLiteral("btnSearchScanPath") + n,
                                 QStringLiteral("..."), kHinweisOrdnerButton);
    e.btnAddDateTimeVar = button(page, QStringLiteral("btnAddDateTimeVar") + n,
                                 QStringLiteral("Datums-/Zeit-Stempel anfügen"));
    // Each lambda captures its index i, so one slot serves every tab. editingFinished refreshes
    // the radio and tab labels once the name field loses focus or Enter is pressed.
    connect(e.name, &QLineEdit::editingFinished, this, [this, i] { editKonfigNameExit(i); });
    connect(e.btnScannerSoftware, &QPushButton::clicked, this,
            [this, i] { btnScannerSoftwareClick(i); });
    connect(e.btnSearchScanPath, &QPushButton::clicked, this,
            [this, i] { btnSearchScanPathClick(i); });
    connect(e.btnAddDateTimeVar, &QPushButton::clicked, this,
            [this, i] { btnAddDateTimeVarClick(i); });

    auto* software = new QHBoxLayout;
    software->addWidget(e.software, 1);
    software->addWidget(e.btnScannerSoftware);
    auto* ordner = new QHBoxLayout;
    ordner->addWidget(e.filesPath, 1);
    ordner->addWidget(e.btnSearchScanPath);
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Name der Konfiguration:"), e.name);
    form->addRow(QStringLiteral("Programm starten:"), software);
    form->addRow(QStringLiteral("Parameter:"), e.parameter);
    form->addRow(QStringLiteral("Ordner mit den Dateien:"), ordner);
    form->addRow(QString(), e.btnAddDateTimeVar);
    form->addRow(QStringLiteral("Optionen:"), e.deleteOrig);
    return page;
}

QWidget* TDlgScannen::dateiSeite() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsDateien"));
    labPath = new QLabel(page);
    labPath->setObjectName(QStringLiteral("labPath"));
    QFont titel = labPath->font();
    titel.setBold(true);
    labPath->setFont(titel);
    myShellList = new ScanDateiListe(page);
    // Every itemChanged goes to dateiUmbenannt, including the signals emitted while items are
    // created; dateiUmbenannt ignores those through m_filling.
    connect(myShellList, &QListWidget::itemChanged, this, &TDlgScannen::dateiUmbenannt);

    btnScanZurueck = button(page, QStringLiteral("btnScanZurueck"), QStringLiteral("Zurück"));
    connect(btnScanZurueck, &QPushButton::clicked, this, &TDlgScannen::btnScanZurueckClick);
    btnOK = button(page, QStringLiteral("btnOK"), QStringLiteral("OK"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* abbrechen = button(page, QStringLiteral("btnAbbrechen2"), QStringLiteral("Abbrechen"));
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* hilfe = button(page, QStringLiteral("LMDButton2"), QStringLiteral("Hilfe"));
    connect(hilfe, &QPushButton::clicked, this, [] { app::OpenOnlineHelp(); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(hilfe);
    knoepfe->addStretch();
    knoepfe->addWidget(btnScanZurueck);
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(abbrechen);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(labPath);
    layout->addWidget(myShellList, 1);
    layout->addLayout(knoepfe);
    return page;
}

QWidget* TDlgScannen::einstellungenPanel() const { return panEinstellungen; }
QListWidget* TDlgScannen::dateiListe() const { return myShellList; }

void TDlgScannen::FormCreate() {
    m_seiten->setCurrentIndex(0);
    pcKonfig->setCurrentIndex(0);
    m_settings = DlgScannenSettings::read(m_userFile);
    // The saved geometry is applied as stored, before the fields are filled.
    setGeometry(m_settings.dlgLeft, m_settings.dlgTop, m_settings.dlgWidth, m_settings.dlgHeight);
    for (int i = 0; i < DlgScannenSettings::kKonfigAnzahl; ++i) {
        const ScanKonfiguration& k = m_settings.konfig[i];
        KonfigEdits& e = m_edits[i];
        e.name->setText(k.name);
        e.software->setText(k.software);
        e.parameter->setText(k.softwareParameter);
        e.filesPath->setText(k.filesPath);
        e.deleteOrig->setChecked(k.deleteOrigFiles);
    }
    auswahlFuellen();
    // A stored choice of -1 leaves every radio button unchecked and the first tab current.
    if (m_settings.konfigWahl >= 0) {
        m_wahl[m_settings.konfigWahl]->setChecked(true);
        pcKonfig->setCurrentIndex(m_settings.konfigWahl);
    }
    const ScanKonfiguration& erste = m_settings.konfig[0];
    // The first configuration's folder is listed as stored, with date placeholders not replaced; a
    // folder that does not exist gives an empty list until Weiter resolves it.
    dateiListeZeigen(ScanOrdnerLokal(erste.filesPath));
    // Both hints follow the first configuration. With a program set, the hint asks the user to
    // start it with Weiter; otherwise it asks them to scan and then press Weiter. With no folder
    // set, the folder hint and the settings panel are shown.
    labHinweis->setText(erste.software.isEmpty() ? kHinweisScannen : kHinweisProgramm);
    const bool ohneOrdner = erste.filesPath.isEmpty();
    labHinweisOrdner->setVisible(ohneOrdner);
    einstellungenAnzeigen(ohneOrdner);
}

void TDlgScannen::auswahlFuellen() {
    // Only the texts change, so the chosen entry stays chosen.
    for (int i = 0; i < DlgScannenSettings::kKonfigAnzahl; ++i) {
        const QString name = m_edits[i].name->text();
        m_wahl[i]->setText(name);
        pcKonfig->setTabText(i, name);
    }
}

void TDlgScannen::einstellungenAnzeigen(bool on) {
    panEinstellungen->setVisible(on);
    btnScannerParameterEinschalten->setChecked(on);
}

void TDlgScannen::rgrpKonfigWahlClick(int index) { pcKonfig->setCurrentIndex(index); }

void TDlgScannen::btnScannerParameterEinschaltenClick() {
    // Toggles the panel: a hidden panel is shown and a shown one hidden, and the button's checked
    // state follows.
    einstellungenAnzeigen(panEinstellungen->isHidden());
}

// The index is unused: a finished name edit in any tab refreshes all labels.
void TDlgScannen::editKonfigNameExit(int) { auswahlFuellen(); }

void TDlgScannen::btnScannerSoftwareClick(int i) {
    QLineEdit* target = m_edits[i].software;
    // The file dialog opens in the folder of the current program path. Cancelling returns an empty
    // string and leaves the field unchanged.
    const QString start = QFileInfo(platform::ConfiguredPath(target->text())).absolutePath();
    const QVariant picked = platform::Modal::run(
        QStringLiteral("OpenFile"), kHinweisSoftware,
        [&]() -> QVariant { return QFileDialog::getOpenFileName(this, kHinweisSoftware, start); });
    // The picked path is stored with native separators, which are backslashes on Windows.
    if (!picked.toString().isEmpty()) target->setText(QDir::toNativeSeparators(picked.toString()));
}

void TDlgScannen::btnSearchScanPathClick(int i) {
    QLineEdit* target = m_edits[i].filesPath;
    QDir parent(platform::ConfiguredPath(target->text()));
    parent.cdUp();
    // Opens in the parent of the current folder, so the same folder or a sibling can be picked.
    // For example, D:\Scans\Eingang opens at D:\Scans, and an empty field opens at the root.
    const QString start = target->text().isEmpty() ? QDir::rootPath() : parent.absolutePath();
    const QVariant picked =
        platform::Modal::run(QStringLiteral("Folder"), kHinweisOrdnerButton, [&]() -> QVariant {
            return QFileDialog::getExistingDirectory(this, kHinweisOrdnerButton, start);
        });
    if (!picked.toString().isEmpty()) target->setText(QDir::toNativeSeparators(picked.toString()));
}

void TDlgScannen::btnAddDateTimeVarClick(int i) {
    QLineEdit* target = m_edits[i].filesPath;
    // Appends a day-folder level with a backslash separator. For example, D:\Scans becomes
    // D:\Scans\{YYYY}_{MM}_{DD}, which ScanOrdnerDatumErsetzen turns into one folder per day; each
    // further click appends another such level.
    target->setText(target->text() + QStringLiteral("\\{YYYY}_{MM}_{DD}"));
}

int TDlgScannen::gewaehlteKonfig() const { return rgrpKonfigWahl->checkedId(); }

void TDlgScannen::btnStartWeiterClick() {
    const int wahl = gewaehlteKonfig();
    // Without a chosen configuration, nothing is started and the start page stays.
    if (wahl < 0) {
        platform::Shell::beep();
        db::MsgBox(QStringLiteral("Bitte eine Konfiguration auswählen!"), {}, db::MsgButtons::Ok,
                   db::MsgKind::Warning);
        return;
    }
    const KonfigEdits& e = m_edits[wahl];
    // The day's folder exists before the program starts, so that it can write into it.
    sScanFilesFolder =
        ScanOrdnerLokal(ScanOrdnerDatumErsetzen(e.filesPath->text(), platform::Clock::today()));
    // Only the last level is created. If its parent is missing, as with a mistyped path, the
    // folder stays absent and the list is empty.
    ScanOrdnerSicherstellen(sScanFilesFolder);
    const QString program = platform::ConfiguredPath(e.software->text().trimmed());
    // The program is started only when RaiseProgramStartedFlag returns true for its file name. An
    // empty program field starts nothing, and only the folder is listed.
    if (!program.isEmpty() && RaiseProgramStartedFlag(QFileInfo(program).fileName())) {
        // Not waiting for it; a program that cannot start shows up as an empty list.
        platform::Shell::startDetached(program, QProcess::splitCommand(e.parameter->text()),
                                       QFileInfo(program).absolutePath());
    }
    // Switches the list and its watcher to the resolved folder; the heading shows the same path.
    dateiListeZeigen(sScanFilesFolder);
    labPath->setText(sScanFilesFolder);
    m_seiten->setCurrentIndex(1);
}

void TDlgScannen::btnScanZurueckClick() { m_seiten->setCurrentIndex(0); }

QStringList TDlgScannen::scanFiles() const {
    QStringList out;
    // A blank or missing folder gives an empty list; a blank folder is not listed as the current
    // directory.
    if (m_listFolder.trimmed().isEmpty()) return out;
    const QDir dir(m_listFolder);
    if (!dir.exists()) return out;
    // No FIFOs, sockets or devices: copying one of them would never end.
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // Returns full paths in name order, including hidden files; dateiListeAktualisieren shows only
    // their file names.
    for (const QString& name : names) out << dir.filePath(name);
    return out;
}

void TDlgScannen::dateiListeZeigen(const QString& folder) {
    // Only one folder is watched at a time; the previous one is dropped before switching.
    if (!m_watcher->directories().isEmpty()) m_watcher->removePaths(m_watcher->directories());
    m_listFolder = folder;
    myShellList->setOrdner(folder);
    // A folder is watched only if it exists; one created later goes unnoticed until
    // dateiListeZeigen runs again.
    if (!folder.trimmed().isEmpty() && QDir(folder).exists()) m_watcher->addPath(folder);
    dateiListeAktualisieren();
}

void TDlgScannen::dateiListeAktualisieren() {
    // Creating items and setting their data emits itemChanged. The flag makes dateiUmbenannt
    // ignore those signals, which it would otherwise take as renames.
    m_filling = true;
    const QStringList files = scanFiles();
    myShellList->clear();
    QFileIconProvider icons;
    for (const QString& path : files) {
        const QFileInfo info(path);
        auto* item = new QListWidgetItem(icons.icon(info), info.fileName(), myShellList);
        // The file name at listing time is kept under Qt::UserRole, because after an edit the item
        // text holds only the new name.
        item->setData(Qt::UserRole, info.fileName());
        // Editable so a file can be renamed in place; draggable so files can be dragged out of the
        // list.
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
    }
    m_filling = false;
}

void TDlgScannen::dateiUmbenannt(QListWidgetItem* item) {
    if (m_filling) return;
    const QString alt = item->data(Qt::UserRole).toString();
    // Spaces around the new name are dropped; for example, " b.pdf " renames to "b.pdf".
    const QString neu = item->text().trimmed();
    const QDir dir(m_listFolder);
    // A rename never overwrites and never leaves the folder; a refused one is undone.
    const bool ok = !neu.isEmpty() && !neu.contains(QLatin1Char('/')) &&
                    !neu.contains(QLatin1Char('\\')) && neu != QLatin1String(".") &&
                    neu != QLatin1String("..") && !dir.exists(neu) &&
                    QFile::rename(dir.filePath(alt), dir.filePath(neu));
    // Unchanged text fails silently, because the old name still exists in the folder. Only a real
    // refused rename shows an error, for example renaming a.pdf to b.pdf when b.pdf exists.
    if (!ok) {
        if (neu != alt)
            db::ShowError(QStringLiteral("Die Datei konnte nicht umbenannt werden:\n") + neu);
    }
    // The list is rebuilt in every case, so a refused name reverts to the file's real name and an
    // accepted one gets its new UserRole.
    dateiListeAktualisieren();
}

DlgScannenSettings TDlgScannen::einstellungenAusDialog() const {
    // Starts from the settings read at creation, so fields the dialog does not edit are written
    // back unchanged.
    DlgScannenSettings s = m_settings;
    const QRect g = geometry();
    s.dlgLeft = g.left();
    s.dlgTop = g.top();
    s.dlgWidth = g.width();
    s.dlgHeight = g.height();
    // Stores the folder listed last, which after Weiter is the resolved day folder.
    s.rootFolderCam = m_listFolder;
    for (int i = 0; i < DlgScannenSettings::kKonfigAnzahl; ++i) {
        const KonfigEdits& e = m_edits[i];
        s.konfig[i] = {e.name->text(), e.software->text(), e.parameter->text(), e.filesPath->text(),
                       e.deleteOrig->isChecked()};
    }
    // -1 when no configuration is chosen; FormCreate then checks none the next time.
    s.konfigWahl = gewaehlteKonfig();
    return s;
}

void TDlgScannen::done(int result) {
    // The watcher is emptied before closing, so no further directoryChanged signal refreshes the
    // list.
    if (!m_watcher->directories().isEmpty()) m_watcher->removePaths(m_watcher->directories());
    // Runs for OK, cancel and closing the window alike, so geometry and configurations are saved
    // even when the import is cancelled.
    einstellungenAusDialog().write(m_userFile);
    QDialog::done(result);
}

}  // namespace capture
