/*
 * A non-modal file-manager dialog with three parts: a folders-only tree, a file list, and a page
 * for the selected file's links. Folders are chosen through ordnerWaehlen, which keeps a
 * back/forward history, while ordnerZeigen updates the list, the tree, the buttons and the title.
 * Selecting a file fills editDatei and editPfad, and every action reads the file from them.
 * Renaming and deleting change the file together with its database links. Settings are reloaded on
 * each non-spontaneous show and saved on hide. Dragging the arrow starts a drag through the
 * replaceable dragAusfuehren.
 */
#include "TDlgDateiManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "DateiListe.h"
#include "DateiListenModell.h"
#include "DateiVerknuepfungen.h"
#include "OrdnerBaumFilter.h"
#include "app/AppState.h"
#include "app/DataGrid.h"
#include "app/TDlgInputPara.h"
#include "app/WindowPlacement.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "documents/LinkNameCheck.h"
#include "documents/VerknuepfteDateiUmbenennen.h"
#include "documents/pages/GridCellDelegate.h"
#include "platform/IniFile.h"
#include "platform/Modal.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/WaitGuards.h"

namespace tools {

namespace {

// The store and the section under which RestoreWindowPlacement and SaveWindowPlacement keep the
// window's placement.
const QString kPlacementStore = QStringLiteral("Tolvana");
const QString kPlacementSection = QStringLiteral("DateiManager");

const QString kHinweis = QStringLiteral(
    "Wenn Sie eine Verknüpfung erstellen wollen, so ziehen Sie den Pfeil mit der Maus auf das "
    "Dokumentenfenster in den Artikeln oder Kontakten.\n\nAlso:\n\n"
    "Zuerst öffnen Sie ein Fenster mit Dokumenten-Verknüpfungen, z.B. die Artikel-Dokumente. Dort suchen Sie "
    "einen Artikel aus.\n\nDann öffnen Sie den Datei-Manager und suchen die gewünschte Datei aus.\n\n"
    "Anschließend ziehen Sie den Pfeil auf das Fenster der Dokumenten-Verknüpfungen.");

// autoDefault is off, so pressing Enter in the dialog does not press whichever of these buttons
// has focus.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QString& tip = {})
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

// Normalises a folder for comparison and display. cleanPath drops "." segments, resolves "..", and
// removes doubled and trailing separators, so "C:/Daten/./Texte/" becomes "C:\Daten\Texte" on
// Windows. As a result, history entries for the same folder compare equal.
QString nativeFolder(const QString& folder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::fromNativeSeparators(folder)));
}

}  // namespace

// The link grid's query runs on the application's connection and is owned by the dialog.
TDlgDateiManager::TDlgDateiManager(app::AppState& state, QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_qryMArtBild(new db::Query(&state.connection, this)),
      m_treeModel(new QFileSystemModel(this)),
      m_treeFilter(new OrdnerBaumFilter(m_treeModel, this)),
      m_listModel(new DateiListenModell(this))
{
    setObjectName(QStringLiteral("DlgDateiManager"));
    setWindowTitle(QStringLiteral("Datei-Manager"));
    setModal(false);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(1100, 650);
    // The call that runs a drag is held in a member so it can be replaced. QDrag::exec blocks in
    // its own event loop until the drop, offering copy and link with link preferred.
    dragAusfuehren = [](QDrag* drag) { drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::LinkAction); };

    // Folder row: history and view.
    auto* labOrdner = new QLabel(QStringLiteral("Ordner:"), this);
    btnPfadZurueck = new QToolButton(this);
    btnPfadZurueck->setObjectName(QStringLiteral("btnPfadZurueck"));
    btnPfadZurueck->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    btnPfadZurueck->setToolTip(QStringLiteral("Zurück"));
    btnPfadVor = new QToolButton(this);
    btnPfadVor->setObjectName(QStringLiteral("btnPfadVor"));
    btnPfadVor->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    btnPfadVor->setToolTip(QStringLiteral("Vor"));
    cboAnsicht = new QComboBox(this);
    cboAnsicht->setObjectName(QStringLiteral("cboAnsicht"));
    cboAnsicht->addItems({QStringLiteral("Symbol"), QStringLiteral("Liste"), QStringLiteral("Details"),
                          QStringLiteral("Kleines Symbol")});
    auto* labAnsicht = new QLabel(QStringLiteral("Ansicht:"), this);
    labAnsicht->setBuddy(cboAnsicht);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(labOrdner);
    folderRow->addWidget(btnPfadZurueck);
    folderRow->addWidget(btnPfadVor);
    folderRow->addStretch();
    folderRow->addWidget(labAnsicht);
    folderRow->addWidget(cboAnsicht);

    // Folder tree (folders only) and file list.
    m_treeModel->setReadOnly(true);
    // The tree lists folders and drives only, never files.
    m_treeModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    LMDShellTree1 = new QTreeView(this);
    LMDShellTree1->setObjectName(QStringLiteral("LMDShellTree1"));
    LMDShellTree1->setModel(m_treeFilter);
    // Only the name column stays visible in the tree.
    for (int c = 1; c < m_treeModel->columnCount(); ++c) LMDShellTree1->hideColumn(c);
    LMDShellTree1->setHeaderHidden(true);
    LMDShellTree1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LMDShellList1 = new DateiListe(m_listModel, this);
    m_listModel->sort(0, Qt::AscendingOrder);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(LMDShellTree1);
    splitter->addWidget(LMDShellList1);
    // baueLinkSeite must run here, before the connects below, because it creates the buttons,
    // panHinweis and btnHinweisClose that those connects use.
    splitter->addWidget(baueLinkSeite());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    splitter->setStretchFactor(2, 2);
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(folderRow);
    layout->addWidget(splitter, 1);

    connect(btnPfadZurueck, &QToolButton::clicked, this, &TDlgDateiManager::btnPfadZurueckClick);
    connect(btnPfadVor, &QToolButton::clicked, this, &TDlgDateiManager::btnPfadVorClick);
    connect(cboAnsicht, &QComboBox::currentIndexChanged, LMDShellList1, &DateiListe::setAnsicht);
    // A click in the tree maps the proxy index to a path and goes through ordnerWaehlen, so it
    // adds a history entry.
    connect(LMDShellTree1, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { ordnerWaehlen(m_treeFilter->filePath(index)); });
    // Every change of the list's current index refreshes the link page, including changes made by
    // eintragWaehlen.
    connect(LMDShellList1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { dateiAuswahlGeaendert(current); });
    connect(LMDShellList1, &DateiListe::doppelklick, this, &TDlgDateiManager::listeDoppelklick);
    connect(LMDShellList1, &DateiListe::dragGewuenscht, this, [this] { dragStarten(LMDShellList1); });
    connect(btnOpenDok, &QPushButton::clicked, this, &TDlgDateiManager::btnOpenDokClick);
    connect(btnViewDok, &QPushButton::clicked, this, &TDlgDateiManager::btnViewDokClick);
    connect(btnArtikelDokuUmbenennen, &QPushButton::clicked, this, &TDlgDateiManager::btnArtikelDokuUmbenennenClick);
    connect(btnDokuLoeschen, &QPushButton::clicked, this, &TDlgDateiManager::btnDokuLoeschenClick);
    connect(btnHilfeVerknuepfungen, &QPushButton::clicked, panHinweis, &QWidget::show);
    connect(btnHinweisClose, &QToolButton::clicked, panHinweis, &QWidget::hide);
    // The history is still empty here, so both history buttons start disabled.
    verlaufKnoepfe();
}

TDlgDateiManager::~TDlgDateiManager() = default;

QWidget* TDlgDateiManager::baueLinkSeite()
{
    auto* p = new QWidget(this);
    // The file and path fields are read-only: they are the selection that the open, show, rename
    // and delete actions read.
    editDatei = new QLineEdit(p);
    editDatei->setObjectName(QStringLiteral("editDatei"));
    editDatei->setReadOnly(true);
    editPfad = new QLineEdit(p);
    editPfad->setObjectName(QStringLiteral("editPfad"));
    editPfad->setReadOnly(true);
    chkSucheDateiInDok = new QCheckBox(QStringLiteral("Datei in Dokumentenverknüpfungen suchen"), p);
    chkSucheDateiInDok->setObjectName(QStringLiteral("chkSucheDateiInDok"));
    btnOpenDok = makeButton(p, "btnOpenDok", QStringLiteral("Öffnen"), QStringLiteral("Dokument öffnen"));
    btnViewDok = makeButton(p, "btnViewDok", QStringLiteral("Anzeigen"),
                            QStringLiteral("Dokument anzeigen (Geht nicht bei allen Datei-Typen!)"));
    btnArtikelDokuUmbenennen = makeButton(p, "btnArtikelDokuUmbenennen", QStringLiteral("Datei umbenennen"));
    btnDokuLoeschen = makeButton(p, "btnDokuLoeschen", QStringLiteral("Datei löschen"),
                                 QStringLiteral("Verknüpfung mit Dokument löschen"));
    btnHilfeVerknuepfungen = makeButton(p, "btnHilfeVerknuepfungen", QStringLiteral("?"),
                                        QStringLiteral("Wie erstelle ich eine Verknüpfung?"));
    // The width is set to the button's height, which makes the help button square.
    btnHilfeVerknuepfungen->setFixedWidth(btnHilfeVerknuepfungen->sizeHint().height());

    imgVerknuepfungDateiManager = new QLabel(p);
    imgVerknuepfungDateiManager->setObjectName(QStringLiteral("imgVerknuepfungDateiManager"));
    imgVerknuepfungDateiManager->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(32, 32));
    imgVerknuepfungDateiManager->setCursor(Qt::OpenHandCursor);
    imgVerknuepfungDateiManager->setToolTip(QStringLiteral("Pfeil auf Dokumente im Hauptfenster ziehen."));
    // The dialog filters the arrow label's events, so a left press on it starts a drag (see
    // eventFilter).
    imgVerknuepfungDateiManager->installEventFilter(this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Datei:"), editDatei);
    fields->addRow(QStringLiteral("Pfad:"), editPfad);
    auto* buttons = new QGridLayout;
    buttons->addWidget(btnOpenDok, 0, 0);
    buttons->addWidget(btnViewDok, 0, 1);
    buttons->addWidget(btnArtikelDokuUmbenennen, 1, 0);
    buttons->addWidget(btnDokuLoeschen, 1, 1);

    auto* arrowRow = new QHBoxLayout;
    arrowRow->addWidget(new QLabel(QStringLiteral("Verknüpfung erstellen:"), p));
    arrowRow->addWidget(imgVerknuepfungDateiManager);
    arrowRow->addWidget(btnHilfeVerknuepfungen);
    arrowRow->addStretch();
    auto* note = new QLabel(QStringLiteral("Oder:\nDatei markieren, Strg+linke Maustaste ziehen auf Dokumente im "
                                           "Hauptfenster ziehen."),
                            p);
    note->setWordWrap(true);

    // The hint panel, in the tooltip colour, hidden at first.
    panHinweis = new QFrame(p);
    panHinweis->setObjectName(QStringLiteral("panHinweis"));
    panHinweis->setFrameShape(QFrame::StyledPanel);
    panHinweis->setAutoFillBackground(true);
    panHinweis->setBackgroundRole(QPalette::ToolTipBase);
    panHinweis->setForegroundRole(QPalette::ToolTipText);
    panHinweis->setStyleSheet(QStringLiteral("QFrame#panHinweis { border: 1px solid gray; border-radius: 10px; }"));
    auto* hinweisText = new QLabel(kHinweis, panHinweis);
    hinweisText->setObjectName(QStringLiteral("labHinweis"));
    hinweisText->setWordWrap(true);
    btnHinweisClose = new QToolButton(panHinweis);
    btnHinweisClose->setObjectName(QStringLiteral("btnHinweisClose"));
    btnHinweisClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    btnHinweisClose->setAutoRaise(true);
    auto* hinweisLayout = new QHBoxLayout(panHinweis);
    hinweisLayout->addWidget(hinweisText, 1);
    hinweisLayout->addWidget(btnHinweisClose, 0, Qt::AlignTop);
    panHinweis->hide();

    grdMArtBild = new app::DataGrid(p);
    grdMArtBild->setObjectName(QStringLiteral("grdMArtBild"));
    grdMArtBild->setColumns({
        {QStringLiteral("TYP"), QStringLiteral("Typ"), 20},
        {QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung"), 25},
        {QStringLiteral("ARTNR"), QStringLiteral("Art.Nr."), 12},
        {QStringLiteral("LFDNR"), QStringLiteral("LfdNr"), 5},
        {QStringLiteral("DATEINAME"), QStringLiteral("Datei"), 25},
        {QStringLiteral("PFADNAME"), QStringLiteral("Pfad"), 35},
        {QStringLiteral("BILDKENNZ"), QStringLiteral("Auftr.Bild?"), 9},
    });
    grdMArtBild->setQuery(m_qryMArtBild);
    grdMArtBild->setRowLines(true);
    grdMArtBild->setWordWrap(true);
    grdMArtBild->setTag(-1);  // a look-up list: no stored layout
    auto* delegate = new documents::GridCellDelegate(grdMArtBild);
    // BILDKENNZ is drawn as a checkbox instead of text.
    delegate->setCheckBoxField(QStringLiteral("BILDKENNZ"));
    grdMArtBild->setItemDelegate(delegate);

    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->addLayout(fields);
    layout->addWidget(chkSucheDateiInDok);
    layout->addLayout(buttons);
    layout->addLayout(arrowRow);
    layout->addWidget(note);
    layout->addWidget(panHinweis);
    layout->addWidget(new QLabel(QStringLiteral("Artikel-Dokumentenverknüpfung:"), p));
    layout->addWidget(grdMArtBild, 1);
    return p;
}

// The dialog is shown again rather than created anew, so it is also raised and activated when it
// is already open.
void TDlgDateiManager::anzeigen()
{
    show();
    raise();
    activateWindow();
}

// ---- Settings and placement ----

void TDlgDateiManager::EinstellungenLesen()
{
    // Without a user file, the defaults apply: the first view, the search switch off, and the
    // computer's top level.
    int ansicht = 0;
    bool suchen = false;
    QString root = kMyComputer;
    if (!m_state.strUserFile.isEmpty()) {
        const platform::IniFile ini(m_state.strUserFile);
        ansicht = ini.readInt(kSection, QStringLiteral("cboAnsichtItemIndex"), 0);
        suchen = ini.readBool(kSection, QStringLiteral("chkSucheDateiInDok"), false);
        root = ini.readString(kSection, QStringLiteral("RootFolder"), kMyComputer);
    }
    // The stored index is clamped to the combo's items. For example, a stored 7 with four items
    // gives 3.
    cboAnsicht->setCurrentIndex(qBound(0, ansicht, cboAnsicht->count() - 1));
    // setAnsicht is called directly because the combo only signals a change, and an unchanged
    // index would leave the list's view unset.
    LMDShellList1->setAnsicht(cboAnsicht->currentIndex());
    chkSucheDateiInDok->setChecked(suchen);
    // wurzelSetzen also clears the history, so each show starts with a fresh history.
    wurzelSetzen(root.isEmpty() ? kMyComputer : root);
}

void TDlgDateiManager::EinstellungenSpeichern()
{
    if (m_state.strUserFile.isEmpty()) return;
    platform::IniFile ini(m_state.strUserFile);
    ini.writeInt(kSection, QStringLiteral("cboAnsichtItemIndex"), cboAnsicht->currentIndex());
    ini.writeBool(kSection, QStringLiteral("chkSucheDateiInDok"), chkSucheDateiInDok->isChecked());
    // The folder shown last is stored as the root folder, so the next show makes it the tree's top
    // node.
    ini.writeString(kSection, QStringLiteral("RootFolder"), m_aktiverOrdner.isEmpty() ? kMyComputer : m_aktiverOrdner);
    ini.save();
}

void TDlgDateiManager::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window.
    // They neither reload settings nor restore placement.
    if (event->spontaneous()) return;
    // Placement is restored only on the first show; later shows keep the window where it is.
    if (!m_placementLoaded) {
        m_placementLoaded = true;
        app::RestoreWindowPlacement(this, kPlacementStore, kPlacementSection);
    }
    EinstellungenLesen();
}

void TDlgDateiManager::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Spontaneous hide events, such as minimising, do not save anything.
    if (event->spontaneous()) return;
    EinstellungenSpeichern();
    app::SaveWindowPlacement(this, kPlacementStore, kPlacementSection);
}

// ---- Folders ----

void TDlgDateiManager::wurzelSetzen(const QString& rootFolder)
{
    // kMyComputer (compared without case), or a root that is not an existing folder, means the
    // computer's top level.
    const bool computer = rootFolder.compare(kMyComputer, Qt::CaseInsensitive) == 0 ||
                          !QFileInfo(QDir::fromNativeSeparators(rootFolder)).isDir();
    m_rootFolder = computer ? kMyComputer : nativeFolder(rootFolder);
    m_verlauf.clear();
    m_verlaufPos = -1;
    if (computer) {
        m_treeModel->setRootPath(QString());
        m_treeFilter->setWurzel(QString());
        LMDShellTree1->setRootIndex(QModelIndex());
        // The computer's top level lists the drives; the document folder is where work starts.
        const QString start = QFileInfo(m_state.strDocDir).isDir() ? m_state.strDocDir : QDir::rootPath();
        LMDShellTree1->expand(m_treeFilter->index(QDir::rootPath()));
        ordnerWaehlen(start);
    } else {
        // The root folder is the tree's one top node, expanded.
        const QString root = QDir::fromNativeSeparators(m_rootFolder);
        m_treeModel->setRootPath(root);
        m_treeFilter->setWurzel(root);
        // The view's root is the root folder's parent in the proxy, so the root folder itself
        // appears as the tree's only top node.
        LMDShellTree1->setRootIndex(m_treeFilter->baumWurzel());
        LMDShellTree1->expand(m_treeFilter->index(root));
        ordnerWaehlen(m_rootFolder);
    }
}

void TDlgDateiManager::ordnerWaehlen(const QString& ordner)
{
    const QString folder = nativeFolder(ordner);
    // An empty path, or one that is not an existing folder, is ignored.
    if (folder.isEmpty() || !QFileInfo(QDir::fromNativeSeparators(folder)).isDir()) return;
    // Choosing the folder already current re-shows it without adding a history entry.
    if (m_verlaufPos >= 0 && m_verlauf.value(m_verlaufPos) == folder) {
        ordnerZeigen(folder);
        return;
    }
    // Forward entries beyond the current position are dropped. For example, with history [A,B,C]
    // at position 0, choosing D gives [A,D] at position 1.
    m_verlauf = m_verlauf.mid(0, m_verlaufPos + 1);
    m_verlauf << folder;
    m_verlaufPos = int(m_verlauf.size()) - 1;
    ordnerZeigen(folder);
}

// ordnerZeigen leaves the history alone: back, forward and ordnerWaehlen all use it.
void TDlgDateiManager::ordnerZeigen(const QString& ordner)
{
    m_aktiverOrdner = ordner;
    const QString path = QDir::fromNativeSeparators(ordner);
    LMDShellList1->setRootIndex(m_listModel->setRootPath(path));
    LMDShellList1->selectionModel()->clearSelection();
    const QModelIndex inTree = m_treeFilter->index(path);
    // A folder outside the tree's root has no tree index, and the tree's current node is then left
    // as it was.
    if (inTree.isValid()) {
        LMDShellTree1->setCurrentIndex(inTree);
        LMDShellTree1->scrollTo(inTree);
    }
    verlaufKnoepfe();
    beschriftungSetzen();
}

void TDlgDateiManager::verlaufKnoepfe()
{
    btnPfadZurueck->setEnabled(m_verlaufPos > 0);
    // Forward is enabled only when an entry exists after the current position.
    btnPfadVor->setEnabled(m_verlaufPos >= 0 && m_verlaufPos < m_verlauf.size() - 1);
}

void TDlgDateiManager::btnPfadZurueckClick()
{
    if (m_verlaufPos <= 0) return;
    --m_verlaufPos;
    ordnerZeigen(m_verlauf.at(m_verlaufPos));
}

void TDlgDateiManager::btnPfadVorClick()
{
    if (m_verlaufPos < 0 || m_verlaufPos >= m_verlauf.size() - 1) return;
    ++m_verlaufPos;
    ordnerZeigen(m_verlauf.at(m_verlaufPos));
}

void TDlgDateiManager::beschriftungSetzen()
{
    // The window title becomes the active folder and is left unchanged while no folder is active.
    if (!m_aktiverOrdner.isEmpty()) setWindowTitle(m_aktiverOrdner);
}

// ---- The file list ----

bool TDlgDateiManager::eintragWaehlen(const QString& name)
{
    // Selects the named entry of the active folder. It returns false when no folder is active or
    // the list model has no index for that path. Setting the current index runs
    // dateiAuswahlGeaendert through the connection.
    if (m_aktiverOrdner.isEmpty()) return false;
    const QModelIndex index = m_listModel->index(QDir(QDir::fromNativeSeparators(m_aktiverOrdner)).filePath(name));
    if (!index.isValid()) return false;
    LMDShellList1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
    return true;
}

void TDlgDateiManager::dateiAuswahlGeaendert(const QModelIndex& current)
{
    // An invalid current index leaves the fields as they are.
    if (!current.isValid()) return;
    const QFileInfo info = m_listModel->fileInfo(current);
    // A folder clears both fields, so the file actions find nothing to act on.
    if (info.isDir()) {
        editDatei->clear();
        editPfad->clear();
    } else {
        editDatei->setText(info.fileName());
        // The path keeps a trailing delimiter, so pfad + name is the full file path;
        // gewaehlteDatei, rename and delete all rely on that.
        editPfad->setText(platform::IncludeTrailingPathDelim(QDir::toNativeSeparators(info.absolutePath())));
    }
    // Links are looked up only while the search switch is on and a file is selected.
    if (chkSucheDateiInDok->isChecked() && !editDatei->text().isEmpty()) ShowFileLinks(editDatei->text());
    beschriftungSetzen();
}

void TDlgDateiManager::listeDoppelklick(const QModelIndex& index)
{
    const QFileInfo info = m_listModel->fileInfo(index);
    // A double-click on a folder navigates into it and adds history; a double-click on a file
    // opens it.
    if (info.isDir())
        ordnerWaehlen(info.absoluteFilePath());
    else
        btnOpenDokClick();
}

QString TDlgDateiManager::gewaehlteDatei() const
{
    // The result is empty when a folder or nothing is selected.
    return editDatei->text().isEmpty() ? QString() : editPfad->text() + editDatei->text();
}

// ---- Links ----

void TDlgDateiManager::ShowFileLinks(const QString& dateiname)
{
    // The grid's updates stay suspended until the guard leaves scope, so closing and reopening the
    // query happens without repaints in between.
    platform::UpdatesSuspendedGuard suspended(grdMArtBild);
    db::QueryClose(*m_qryMArtBild);
    m_qryMArtBild->sql = ShowFileLinksSql(dateiname);
    try {
        // If opening fails, the query stays closed after the message.
        db::QueryOpen(*m_qryMArtBild);
    } catch (const db::DbError& e) {
        platform::Shell::beep();
        db::MsgBox(QStringLiteral("Die Dokumenten-Abfrage war nicht erfolgreich:[s]"), {e.message()}, db::MsgButtons::Ok,
                   db::MsgKind::Warning);
    }
}

bool TDlgDateiManager::verknuepfungenLesen(const QString& ordner, const QString& name, DateiVerknuepfungen& links)
{
    // Links are read on the shared qry1. On a database error, the user gets a beep and a message,
    // and the caller gets false with links unchanged.
    try {
        links = VerknuepfungenDerDatei(m_state.qry1, ordner, name);
        return true;
    } catch (const db::DbError& e) {
        platform::Shell::beep();
        db::MsgBox(QStringLiteral("Die Dokumenten-Abfrage war nicht erfolgreich:[s]"), {e.message()}, db::MsgButtons::Ok,
                   db::MsgKind::Warning);
        return false;
    }
}

// ---- Actions ----

void TDlgDateiManager::btnOpenDokClick()
{
    const QString datei = gewaehlteDatei();
    // The full path is handed to platform::Shell::openPath.
    if (!datei.isEmpty()) platform::Shell::openPath(datei);
}

void TDlgDateiManager::btnViewDokClick()
{
    const QString datei = gewaehlteDatei();
    // Showing the document is left to whatever receives dokumentAnzeigen.
    if (!datei.isEmpty()) emit dokumentAnzeigen(datei);
}

void TDlgDateiManager::btnArtikelDokuUmbenennenClick()
{
    const QString pfad = editPfad->text();
    const QString alt = editDatei->text();
    // The order of steps is fixed: ask for the new name, check it, read the links, confirm with
    // their count, rename the file, then rename the links. A failure in the links turns the file
    // back to its old name.
    if (alt.isEmpty()) return;  // a folder or nothing selected

    app::TDlgInputPara dlg(this);
    dlg.setWindowTitle(QStringLiteral("Dokument umbenennen"));
    dlg.labText->setText(QStringLiteral("Dokument ") + pfad + QStringLiteral(" umbenennen"));
    dlg.Label1->setText(QStringLiteral("Neuer Name:"));
    dlg.fldInput1->setText(alt);
    // Only a result of 1 from the input dialog goes on; anything else cancels.
    if (platform::Modal::execDialog(&dlg, QStringLiteral("Dialog:TDlgInputPara")) != 1) return;
    const QString neu = dlg.fldInput1->text().trimmed();
    // A name unchanged after trimming does nothing.
    if (neu == alt) return;
    // The file and its links must carry the same name, and the file stays in its folder.
    const QString problem = documents::LinkFileNameProblem(neu, kMaxDateiname);
    if (!problem.isEmpty()) {
        db::MsgBox(QStringLiteral("[s]"), {problem}, db::MsgButtons::Ok, db::MsgKind::Warning);
        return;
    }
    DateiVerknuepfungen links;
    if (!verknuepfungenLesen(pfad, alt, links)) return;
    // Article links count together with voucher and contact links. For example, 2 article links
    // and 1 voucher link give 3.
    const int anzahl = int(links.artikel.size() + links.dokumentIds.size());
    QString frage = QStringLiteral("Wollen Sie die Datei[LF][LF][s][LF][LF]wirklich nach[LF][LF][s][LF][LF] umbenennen? ");
    QStringList werte{pfad + alt, pfad + neu};
    if (anzahl > 0) {
        frage += QStringLiteral("[LF][LF][s] Dokumenten-Verknüpfung(en) auf diese Datei werden mit umbenannt.");
        werte << QString::number(anzahl);
    }
    // Anything but Yes cancels the rename, leaving the file and the links untouched.
    if (db::MsgBox(frage, werte, db::MsgButtons::YesNo, db::MsgKind::Confirmation) != db::mrYes) return;

    // A name taken or refused by the file system changes nothing and says nothing.
    if (documents::VerknuepfteDateiUmbenennen(pfad, alt, neu)) {
        try {
            VerknuepfungenUmbenennen(m_state.qry1, links, neu);
            // editDatei takes the new name only when the file and its links both succeeded.
            editDatei->setText(neu);
        } catch (const db::DbError& e) {
            // Links that cannot follow take the file back to the name they still name.
            const bool zurueck = documents::VerknuepfteDateiUmbenennen(pfad, neu, alt);
            platform::Shell::beep();
            // The message tells which name the file now carries: the old one when the rename back
            // worked, otherwise the new one.
            db::MsgBox(zurueck ? QStringLiteral("Die Verknüpfungen konnten nicht geändert werden; die Datei behält "
                                                "ihren Namen [s].[LF][LF][s]")
                               : QStringLiteral("Die Verknüpfungen konnten nicht geändert werden, und die Datei heißt "
                                                "jetzt [s].[LF][LF][s]"),
                       {zurueck ? alt : neu, e.message()}, db::MsgButtons::Ok, db::MsgKind::Error);
        }
    }
    // The grid is refreshed with whatever name the file carries now.
    if (chkSucheDateiInDok->isChecked() && !editDatei->text().isEmpty()) ShowFileLinks(editDatei->text());
}

void TDlgDateiManager::btnDokuLoeschenClick()
{
    const QString pfad = editPfad->text();
    const QString name = editDatei->text();
    if (name.isEmpty()) return;  // a folder or nothing selected: nothing to delete

    // Looked up now, also when the switch is off: the question never counts stale links.
    DateiVerknuepfungen links;
    // The lookup failing stops the delete before any question is asked.
    if (!verknuepfungenLesen(pfad, name, links)) return;
    // Only article links are deleted with the file. Voucher and contact links stay and are just
    // counted in the question.
    QString frage = QStringLiteral("Wollen Sie diese Datei (incl. [s]) Dokumenten-Verknüpfung(en) jetzt wirklich löschen? ");
    QStringList werte{QString::number(links.artikel.size())};
    if (!links.dokumentIds.isEmpty()) {
        frage += QStringLiteral("[LF][LF][s] Verknüpfung(en) von Belegen oder Kontakten zeigen ebenfalls auf diese "
                                "Datei. Sie bleiben bestehen und erscheinen bei der Prüfung ungültiger Verknüpfungen.");
        werte << QString::number(links.dokumentIds.size());
    }
    if (db::MsgBox(frage, werte, db::MsgButtons::YesNo, db::MsgKind::Confirmation) != db::mrYes) return;

    bool geloescht = false;
    try {
        // The file is addressed by the full path pfad + name, and only the article links go into
        // the transaction.
        geloescht = DateiUndArtikelVerknuepfungenLoeschen(m_state.qry1, pfad + name, links.artikel);
    } catch (const db::DbError& e) {
        platform::Shell::beep();
        db::MsgBox(QStringLiteral("Die Verknüpfungen konnten nicht gelöscht werden; die Datei bleibt erhalten.[LF][LF][s]"),
                   {e.message()}, db::MsgButtons::Ok, db::MsgKind::Error);
        return;
    }
    // False means the file could not be deleted, and its links were left unchanged.
    if (!geloescht) {
        db::MsgBox(QStringLiteral("Die Datei konnte nicht gelöscht werden!"), {}, db::MsgButtons::Ok,
                   db::MsgKind::Warning);
        return;
    }
    // The file is gone: nothing is selected any more, and nothing can be dragged.
    editDatei->clear();
    editPfad->clear();
    // The grid is refreshed with the deleted file's name, which shows any links that remain.
    if (chkSucheDateiInDok->isChecked()) ShowFileLinks(name);
}

// ---- Dragging ----

void TDlgDateiManager::dragStarten(QObject* quelle)
{
    // The drag is owned by its source and carries empty mime data; the arrow is its only pixmap.
    auto* drag = new QDrag(quelle);
    drag->setMimeData(new QMimeData);
    drag->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(32, 32));
    dragAusfuehren(drag);
}

bool TDlgDateiManager::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left press on the arrow label starts a drag, and that event is consumed. Every other
    // event goes to QDialog.
    if (watched == imgVerknuepfungDateiManager && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        dragStarten(imgVerknuepfungDateiManager);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tools
