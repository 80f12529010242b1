/*
 * Builds the "Liste" dialog, which renders a data grid's query as an HTML page in a browser view.
 * GridDrucken creates the dialog on the stack, attaches the grid and runs it modally. The first
 * non-spontaneous show reads the stored column count and starts a 100 ms single-shot timer whose
 * timeout calls SeiteAufbauen. SeiteAufbauen asks before large result sets, picks the fields with
 * DruckFelder, builds the lines with GridHarcopySeite while it moves the progress bar, and passes
 * the joined text to the browser view. done stops the timer and stores the column count, but only
 * if the show has loaded it.
 */
#include "TDlgGridHarcopy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "GridHarcopySeite.h"
#include "app/BusyPointer.h"
#include "app/DataGrid.h"
#include "db/Messages.h"
#include "documents/BrowserView.h"
#include "documents/HtmlWriter.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "platform/WaitGuards.h"

namespace tools {

namespace {
// The key is grouped per grid: for a grid whose object name is G the full key is
// Settings/Grid/G/SpinEditAnzahlSpalten_Value, so each grid keeps its own count.
const QString kStoreGroup = QStringLiteral("Settings/Grid/");
const QString kStoreValue = QStringLiteral("SpinEditAnzahlSpalten_Value");
}  // namespace

TDlgGridHarcopy::TDlgGridHarcopy(QWidget* parent)
    : QDialog(parent),
      SpinEditAnzahlSpalten(new QSpinBox(this)),
      btnAktStOrtDruck(new QPushButton(QStringLiteral("Drucken"), this)),
      btnRefresh(new QPushButton(QStringLiteral("Aktualisieren"), this)),
      btnCopyToClipBoard(new QPushButton(QStringLiteral("Zwischenablage"), this)),
      btnClose(new QPushButton(QStringLiteral("OK"), this)),
      ProgressBar1(new QProgressBar(this)),
      WebBrowser1(new documents::BrowserView(this)),
      TimerAufbau(new QTimer(this))
{
    setObjectName(QStringLiteral("DlgGridHarcopy"));
    setWindowTitle(QStringLiteral("Liste"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setStyleSheet(QStringLiteral("QDialog#DlgGridHarcopy { background: white; }"));
    resize(1000, 700);

    SpinEditAnzahlSpalten->setObjectName(QStringLiteral("SpinEditAnzahlSpalten"));
    // The lower bound matches the clamp in GespeicherteSpalten, so a stored value and a typed
    // value obey the same minimum.
    SpinEditAnzahlSpalten->setRange(kMindestSpalten, 999);
    SpinEditAnzahlSpalten->setValue(kStandardSpalten);
    btnAktStOrtDruck->setObjectName(QStringLiteral("btnAktStOrtDruck"));
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    btnCopyToClipBoard->setObjectName(QStringLiteral("btnCopyToClipBoard"));
    btnCopyToClipBoard->setToolTip(QStringLiteral("Die Seite als HTML-Text in die Zwischenablage kopieren"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setToolTip(QStringLiteral("Abbruch"));
    // Without autoDefault no button takes Enter; the shortcuts below decide what Enter does.
    for (QPushButton* b : {btnAktStOrtDruck, btnRefresh, btnCopyToClipBoard, btnClose}) b->setAutoDefault(false);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: red; }"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setVisible(false);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    TimerAufbau->setSingleShot(true);
    TimerAufbau->setInterval(100);

    auto* label = new QLabel(QStringLiteral("Anzahl der angezeigten Spalten:"), this);
    label->setBuddy(SpinEditAnzahlSpalten);
    auto* bar = new QHBoxLayout;
    bar->addWidget(btnAktStOrtDruck);
    bar->addWidget(btnRefresh);
    bar->addWidget(btnCopyToClipBoard);
    bar->addSpacing(12);
    bar->addWidget(label);
    bar->addWidget(SpinEditAnzahlSpalten);
    bar->addSpacing(12);
    bar->addWidget(ProgressBar1, 1);
    bar->addStretch();
    bar->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(WebBrowser1, 1);

    connect(btnAktStOrtDruck, &QPushButton::clicked, this, &TDlgGridHarcopy::btnAktStOrtDruckClick);
    connect(btnRefresh, &QPushButton::clicked, this, &TDlgGridHarcopy::SeiteAufbauen);
    connect(btnCopyToClipBoard, &QPushButton::clicked, this, &TDlgGridHarcopy::btnCopyToClipBoardClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(TimerAufbau, &QTimer::timeout, this, [this] {
        SeiteAufbauen();
        app::ResetBusyPointer();
    });
    // Enter and Escape close the window wherever the focus is, also in the browser view.
    for (const QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { done(1); });
    // done(1) and done(2) reach the overridden done, which stops the timer and saves the column
    // count before the dialog closes.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { done(2); });
}

TDlgGridHarcopy::~TDlgGridHarcopy() = default;

void TDlgGridHarcopy::GridDrucken(app::DataGrid* grid, QWidget* parent)
{
    if (!grid) return;
    // A stack object lives only for the modal run, so each print-out starts with m_geladen false
    // and an empty page.
    TDlgGridHarcopy dlg(parent);
    dlg.xTwwDBGrid = grid;
    dlg.setWindowState(Qt::WindowMaximized);
    platform::Modal::execDialog(&dlg, QStringLiteral("Dialog:TDlgGridHarcopy"));
}

// Empty when no grid is set or the grid has been deleted (a QPointer clears itself); all such
// cases then share one store key.
QString TDlgGridHarcopy::gridName() const { return xTwwDBGrid ? xTwwDBGrid->objectName() : QString(); }

int TDlgGridHarcopy::GespeicherteSpalten(const QString& gridName)
{
    const QSettings settings;
    const int n = settings.value(kStoreGroup + gridName + QLatin1Char('/') + kStoreValue, kStandardSpalten).toInt();
    // Clamps too-small stored values: a stored 0 or 1, or a non-number that toInt turns into 0,
    // comes back as 2.
    return qMax(kMindestSpalten, n);
}

void TDlgGridHarcopy::SpaltenSpeichern(const QString& gridName, int spalten)
{
    QSettings settings;
    settings.setValue(kStoreGroup + gridName + QLatin1Char('/') + kStoreValue, spalten);
}

void TDlgGridHarcopy::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is restored
    // from minimised; together with m_geladen they make the loading run only once per dialog.
    if (event->spontaneous() || m_geladen) return;
    m_geladen = true;
    // The spin box gets the stored count before the timer fires, so the first build already uses
    // it.
    SpinEditAnzahlSpalten->setValue(GespeicherteSpalten(gridName()));
    // The empty page first; the possibly long build starts once the window is visible.
    WebBrowser1->setUrl(QUrl(QStringLiteral("about:blank")));
    TimerAufbau->start();
}

void TDlgGridHarcopy::done(int result)
{
    TimerAufbau->stop();
    // Only after a load; otherwise a dialog closed before its first show would overwrite the
    // stored count with the default 10.
    if (m_geladen) SpaltenSpeichern(gridName(), SpinEditAnzahlSpalten->value());
    QDialog::done(result);
}

void TDlgGridHarcopy::SeiteAufbauen()
{
    // With no grid, or a grid without a query, nothing is built and the page stays as it was.
    if (!xTwwDBGrid || !xTwwDBGrid->query()) return;
    const db::Query& query = *xTwwDBGrid->query();
    const int rows = query.recordCount();
    // Example: 2,000 rows are built without a question; 2,001 rows ask first, and any answer other
    // than Yes leaves the page unchanged.
    if (rows > kZeilenOhneFrage) {
        const int answer = db::MsgBox(
            QStringLiteral("Hinweis: Es sollen [s] Datensätze angezeigt werden.[LF]"
                           "Das kann einige Zeit dauern. Sie sollten Ihre Auswahl deshalb etwas einschränken,[LF]"
                           "damit weniger Daten angezeigt werden.[LF][LF]Wollen Sie trotzdem weitermachen?"),
            {QString::number(rows)}, db::MsgButtons::YesNo, db::MsgKind::Confirmation);
        if (answer != db::mrYes) return;
    }
    const QList<DruckFeld> felder = DruckFelder(query, xTwwDBGrid->columns(), SpinEditAnzahlSpalten->value());
    QString hinweis;
    // A direct child button of the grid, if there is one, supplies its tooltip as the hinweis text
    // for the page builder.
    if (const auto* corner = xTwwDBGrid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        hinweis = corner->toolTip();
    {
        // At least 1, so an empty query still gets the range 0..1; with 0..0 a QProgressBar would
        // show a busy indicator instead.
        ProgressBar1->setRange(0, qMax(rows, 1));
        ProgressBar1->setValue(0);
        ProgressBar1->setVisible(true);
        // These guards last until the end of the block: the hourglass and the suspended grid
        // updates cover the build, and hideProgress hides the bar on exit, even if
        // GridHarcopySeite throws.
        platform::HourglassGuard hourglass;
        platform::UpdatesSuspendedGuard suspended(xTwwDBGrid);
        struct HideProgress {
            QProgressBar* bar;
            ~HideProgress() { bar->setVisible(false); }
        } hideProgress{ProgressBar1};
        // m_zeilen is replaced only when the build returns; if it throws, the previous lines stay.
        m_zeilen = GridHarcopySeite(query, felder, hinweis, [this](int row) {
            ProgressBar1->setValue(row);
            // The build holds the event loop: the bar paints itself now and then.
            if (row % 250 == 0) ProgressBar1->repaint();
        });
    }
    // A second hourglass covers loading the HTML, because the first one ended with the block
    // above.
    platform::HourglassGuard hourglass;
    documents::HtmlAnzeigen(*WebBrowser1, seitenText());
}

QString TDlgGridHarcopy::seitenText() const { return documents::HtmlSeitenText(m_zeilen); }

void TDlgGridHarcopy::btnAktStOrtDruckClick() { WebBrowser1->printPreview(); }

void TDlgGridHarcopy::btnCopyToClipBoardClick()
{
    // Before the first build nothing is copied, and the clipboard keeps what it had.
    if (!m_zeilen.isEmpty()) platform::Shell::setClipboardText(seitenText());
}

// Pulls a rectangle back onto the desktop. A window off to the left or right moves to x=1, and one
// off the top or bottom moves to y=1. Whatever still overhangs is cut, leaving 30 pixels free at
// the bottom. Example on a 1920×1080 desktop at origin: an 800×1100 window at (100,50) has 50+1100
// > 1050, so it moves to y=1, and since 1+1100 is still too tall its height becomes
// 1080−1−30=1049.
QRect TDlgGridHarcopy::AufDenBildschirm(QRect r, const QRect& desktop)
{
    const int width = desktop.width();
    const int height = desktop.height();
    if (r.left() > width || r.left() < desktop.left()) r.moveLeft(1);
    if (r.top() > height || r.top() <= 0) r.moveTop(1);
    if (r.top() + r.height() > height - 30) {
        r.moveTop(1);
        if (r.top() + r.height() > height - 30) r.setHeight(height - r.top() - 30);
    }
    // The 9-pixel slack lets a window overhang the right edge by up to 9 pixels before it is
    // moved; once moved, its width is cut to fit.
    if (r.left() + r.width() - 9 > width) {
        r.moveLeft(1);
        if (r.left() + r.width() > width) r.setWidth(width - r.left());
    }
    return r;
}

void TDlgGridHarcopy::keyPressEvent(QKeyEvent* event)
{
    // Gives the same results as the shortcuts, 1 for Enter and 2 for Escape, both through the
    // overridden done.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: done(1); return;
    case Qt::Key_Escape: done(2); return;
    default: QDialog::keyPressEvent(event);
    }
}

void TDlgGridHarcopy::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Only when the window becomes active, so each activation checks the position again.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // The window system places maximised and full-screen windows, so they are left alone.
    if (isMaximized() || isFullScreen()) return;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // virtualGeometry spans every screen of the virtual desktop, so the bounds are those of the
    // combined area.
    const QRect moved = AufDenBildschirm(geometry(), screen->virtualGeometry());
    // setGeometry runs only on a real change, which avoids a needless move on every activation.
    if (moved != geometry()) setGeometry(moved);
}

}  // namespace tools
