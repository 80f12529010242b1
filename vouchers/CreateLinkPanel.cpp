/*
 * Runs the create-link panel, a table of files with one editable title each that OK files into the
 * current record's document folder through BelegAblage. Dropped contents are first written as new
 * files into the staging folder and flagged as the panel's own copies in a hidden item role;
 * scanned files come in as paths and are not flagged. OK goes through the rows, drops each row
 * that was filed and keeps the rest listed. Cancel, the focus leaving the panel and destruction
 * delete only the flagged files. m_busy keeps OK from running twice at once and keeps its own
 * message boxes from ending the batch through focusChanged.
 */
#include "CreateLinkPanel.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "BelegAblage.h"
#include "app/AppState.h"
#include "app/CurrentRecord.h"
#include "app/FolderOps.h"
#include "db/Messages.h"
#include "documents/FileCopy.h"
#include "documents/LinkNameCheck.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/WaitGuards.h"

namespace vouchers {

namespace {
// Item data roles on the column 0 cell: the local path of the row, and whether the panel wrote
// that file itself.
constexpr int kFileRole = Qt::UserRole;
constexpr int kOwnCopyRole = Qt::UserRole + 1;

// A staged content as a new file of the staging folder; a taken name gets a collision name
// (two attachments of one name must not overwrite each other). Empty with `fehler` set
// when it could not be written.
QString stage(const QString& folder, const documents::NamedFileContent& content, QString& fehler)
{
    // The folder is joined to the name without a separator, so it has to carry its own trailing
    // one.
    QString target = folder + content.name;
    if (QFileInfo::exists(target)) target = documents::KollisionsfreierName(target);
    // A name from a drop that resolves outside the staging folder is refused with a message rather
    // than written.
    if (!documents::RealPathInside(target, folder)) {
        fehler = db::MsgText(QStringLiteral("Die Datei [s] hat keinen gültigen Namen und wurde nicht übernommen."),
                             {content.name});
        return {};
    }
    // NewOnly makes the open fail instead of overwriting a file that appeared after the name was
    // chosen; a short write or a failed flush counts as failure too.
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(content.bytes) != content.bytes.size() ||
        !file.flush()) {
        // The reason is read before closing, while it still describes the failed step.
        const QString reason = file.errorString();
        // Only a file this call opened is removed; when the open itself failed, whatever lies at
        // that path is left alone.
        if (file.isOpen()) {
            file.close();
            file.remove();
        }
        fehler = db::MsgText(QStringLiteral("Die Datei [s] konnte nicht in [s] gespeichert werden:[LF][s]"),
                             {content.name, folder, reason});
        return {};
    }
    file.close();
    return target;
}

// Whole kilobytes, rounded down: 1500 bytes give "1 kB", 900 bytes give "0 kB".
QString sizeText(qint64 bytes) { return QString::number(bytes / 1024) + QStringLiteral(" kB"); }
}  // namespace

CreateLinkPanel::CreateLinkPanel(app::AppState& state, std::function<RowReferences()> selectedRow, QWidget* parent)
    : QFrame(parent), m_state(state), m_selectedRow(std::move(selectedRow))
{
    setObjectName(QStringLiteral("panCreateLink"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    labTitel = new QLabel(QStringLiteral("Verknüpfung erstellen"), this);
    labTitel->setObjectName(QStringLiteral("labCreateLinkTitel"));
    QFont f = labTitel->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    labTitel->setFont(f);
    layout->addWidget(labTitel);
    labErklaerung = new QLabel(
        QStringLiteral("Diese Datei kann verknüpft werden.\n\nDie Spalte \"Titel\" kann editiert werden. Bestätigen Sie "
                       "die Eingabe mit der Taste ENTER.\n\nKlicken Sie auf OK, um die Verknüpfung(en) anzulegen."),
        this);
    labErklaerung->setWordWrap(true);
    layout->addWidget(labErklaerung);

    grdAddLink = new QTableWidget(0, 3, this);
    grdAddLink->setObjectName(QStringLiteral("grdAddLink"));
    grdAddLink->setHorizontalHeaderLabels({QStringLiteral("Datei"), QStringLiteral("Titel"), QStringLiteral("Größe")});
    grdAddLink->setColumnWidth(0, 350);
    grdAddLink->setColumnWidth(1, 350);
    grdAddLink->setColumnWidth(2, 100);
    grdAddLink->verticalHeader()->setVisible(false);
    grdAddLink->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAddLink->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    // A double-click on the title column edits it; on any other column it opens the file.
    connect(grdAddLink, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column != 1) grdAddLinkDblClick(row);
    });
    layout->addWidget(grdAddLink, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnListBoxFilesOK = new QPushButton(QStringLiteral("OK"), this);
    btnListBoxFilesOK->setObjectName(QStringLiteral("btnListBoxFilesOK"));
    btnListBoxFilesCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnListBoxFilesCancel->setObjectName(QStringLiteral("btnListBoxFilesCancel"));
    buttons->addWidget(btnListBoxFilesOK);
    buttons->addWidget(btnListBoxFilesCancel);
    layout->addLayout(buttons);
    connect(btnListBoxFilesOK, &QPushButton::clicked, this, [this] { btnListBoxFilesOKClick(); });
    connect(btnListBoxFilesCancel, &QPushButton::clicked, this, &CreateLinkPanel::btnListBoxFilesCancelClick);
    // Every focus change in the application passes through focusChanged, which decides whether it
    // ends the batch.
    connect(qApp, &QApplication::focusChanged, this, &CreateLinkPanel::focusChanged);

    resize(840, 360);
    hide();
}

CreateLinkPanel::~CreateLinkPanel()
{
    // A batch still listed when the program ends is dropped as by "Abbrechen".
    LinkListeDateienLoeschen();
}

// Column 0 is read-only and carries the path and the own-copy flag; column 1 is the editable
// title, "Datei " plus the file name, so /x/Brief.pdf starts as "Datei Brief.pdf"; column 2 holds
// the read-only size.
void CreateLinkPanel::addRow(const QString& shown, const QString& localFile, const QString& size, bool ownCopy)
{
    const int row = grdAddLink->rowCount();
    grdAddLink->insertRow(row);
    auto* datei = new QTableWidgetItem(shown);
    datei->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    datei->setData(kFileRole, localFile);
    datei->setData(kOwnCopyRole, ownCopy);
    datei->setToolTip(localFile);
    grdAddLink->setItem(row, 0, datei);
    grdAddLink->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Datei ") + QFileInfo(localFile).fileName()));
    auto* groesse = new QTableWidgetItem(size);
    groesse->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grdAddLink->setItem(row, 2, groesse);
}

void CreateLinkPanel::clearRows()
{
    // The own copies are deleted while their rows still hold the paths; once the rows are gone the
    // staged files could no longer be found.
    LinkListeDateienLoeschen();
    grdAddLink->setRowCount(0);
}

QString CreateLinkPanel::dateiDerZeile(int row) const
{
    const QTableWidgetItem* item = grdAddLink->item(row, 0);
    return item ? item->data(kFileRole).toString() : QString();
}

void CreateLinkPanel::dropInhalteAnzeigen(const QList<documents::NamedFileContent>& contents)
{
    // A new drop replaces any batch still listed, and that batch's staged files are deleted.
    clearRows();
    QStringList fehler;
    int code = 0;
    QString problem;
    // The staging folder is made at start-up; without it nothing can be taken over.
    if (!contents.isEmpty() && (m_state.sPublicFolder.isEmpty() ||
                                !app::VerzeichnisSicherstellen(m_state.sPublicFolder, code, problem))) {
        // The panel is shown, empty, before the error so the message has a visible context.
        zeigen();
        db::MsgBox(QStringLiteral("Die übergebenen Dateien konnten nicht übernommen werden:[LF][s]"),
                   {problem.isEmpty() ? QStringLiteral("Es gibt keinen Ordner für übernommene Dateien.") : problem},
                   db::MsgButtons::Ok, db::MsgKind::Error);
        return;
    }
    // Each content is staged on its own; a failure is collected and the others still go through.
    for (const documents::NamedFileContent& content : contents) {
        QString problem;
        const QString staged = stage(m_state.sPublicFolder, content, problem);
        if (staged.isEmpty()) {
            fehler << problem;
            continue;
        }
        addRow(QFileInfo(staged).fileName(), staged, sizeText(content.bytes.size()), true);
    }
    zeigen();
    // All failures of the drop are reported together in a single message, after the panel is
    // shown.
    if (!fehler.isEmpty()) db::MsgBox(QStringLiteral("[s]"), {fehler.join(QStringLiteral("\r\n\r\n"))}, db::MsgButtons::Ok, db::MsgKind::Error);
}

void CreateLinkPanel::dateienAnzeigen(const QStringList& localFiles)
{
    clearRows();
    // Shown with the full path and marked as not the panel's own, so Cancel never deletes a scan.
    for (const QString& file : localFiles) addRow(file, file, QString(), false);
    zeigen();
}

void CreateLinkPanel::zeigen()
{
    // Brings the page's window to the front, places the panel at the parent's top left, and puts
    // the current cell on the first title so a typed key starts editing it.
    if (QWidget* w = window()) {
        w->raise();
        w->activateWindow();
    }
    move(10, 10);
    show();
    raise();
    grdAddLink->setFocus();
    if (grdAddLink->rowCount() > 0) grdAddLink->setCurrentCell(0, 1);
}

bool CreateLinkPanel::btnListBoxFilesOKClick()
{
    // A second click while OK runs returns at once; BusyReset clears the flag on every return path
    // below.
    if (m_busy) return false;
    m_busy = true;
    struct BusyReset {
        bool& busy;
        ~BusyReset() { busy = false; }
    } reset{m_busy};
    // A title still being typed counts: the editor hands it over when it loses the focus.
    if (grdAddLink->isAncestorOf(QApplication::focusWidget())) btnListBoxFilesOK->setFocus();

    if (grdAddLink->rowCount() > 0) {
        // With no rows listed, nothing is filed and the code goes straight to hiding the panel and
        // emitting abgelegt.
        BelegAblage ablage(m_state.dmQry1, m_state.strDocDir, m_state.strKurzname);
        // The folder is decided from the current record combined with the references of the
        // selected list row, read at this moment.
        const app::CurrentRecord record = AblageDatensatz(app::CurrentRecordOf(m_state), m_selectedRow());
        QStringList fehler;
        bool anyFiled = false;
        // Held in an optional so the hourglass can end before any message box appears.
        std::optional<platform::HourglassGuard> hourglass(std::in_place);
        QString problem;
        // When the folder cannot be prepared, nothing is filed and every row stays listed.
        if (!ablage.vorbereiten(record, true, problem)) {
            hourglass.reset();
            db::MsgBox(QStringLiteral("[s]"), {problem}, db::MsgButtons::Ok, db::MsgKind::Error);
            return false;
        }
        // The order's contact becomes the current contact (and the links' contact when the
        // record had none: the folder of an order must not depend on the row selected).
        if (record.auftrNr > 0 && ablage.bezug().auftragAdrNr > 0) m_state.iAdrNr = ablage.bezug().auftragAdrNr;
        // The index moves on only when a row stays: after row 0 of A, B, C is filed and removed, B
        // is the new row 0.
        for (int row = 0; row < grdAddLink->rowCount();) {
            const QTableWidgetItem* titel = grdAddLink->item(row, 1);
            const AblageDateiErgebnis e = ablage.ablegen(dateiDerZeile(row), titel ? titel->text() : QString(), false);
            if (!e.fehler.isEmpty()) fehler << e.fehler;
            if (e.abgelegt) {
                anyFiled = true;
                grdAddLink->removeRow(row);
            } else {
                ++row;
            }
        }
        hourglass.reset();
        if (!fehler.isEmpty())
            db::MsgBox(QStringLiteral("[s]"), {fehler.join(QStringLiteral("\r\n\r\n"))}, db::MsgButtons::Ok, db::MsgKind::Error);
        // Rows left over keep the panel open and return false; the list is reloaded only if at
        // least one file was filed.
        if (grdAddLink->rowCount() > 0) {
            if (anyFiled) emit abgelegt();
            return false;
        }
    }
    LinkListeDateienLoeschen();
    hide();
    emit abgelegt();
    return true;
}

void CreateLinkPanel::btnListBoxFilesCancelClick()
{
    clearRows();
    hide();
}

void CreateLinkPanel::panCreateLinkExit()
{
    // Ignored while OK runs, because its message boxes move the focus, and while the panel is
    // hidden.
    if (m_busy || isHidden()) return;
    btnListBoxFilesCancelClick();
}

void CreateLinkPanel::focusChanged(QWidget* old, QWidget* now)
{
    // Only a move of the focus to another control of the same window ends the batch: a
    // message box or a window switch does not.
    if (m_busy || isHidden() || !old || !now || !isAncestorOf(old) || isAncestorOf(now) || now == this) return;
    // A focus that moved to another top-level window, such as a dialog, is not a move on the page.
    if (now->window() != window()) return;
    panCreateLinkExit();
}

void CreateLinkPanel::grdAddLinkDblClick(int row)
{
    const QString file = dateiDerZeile(row);
    if (!file.isEmpty()) platform::Shell::openPath(file);
}

void CreateLinkPanel::LinkListeDateienLoeschen()
{
    // Rows stay in the table; only the files are removed, and a failed remove is ignored.
    for (int row = 0; row < grdAddLink->rowCount(); ++row) {
        const QTableWidgetItem* item = grdAddLink->item(row, 0);
        if (item && item->data(kOwnCopyRole).toBool()) QFile::remove(item->data(kFileRole).toString());
    }
}

}  // namespace vouchers
