/*
 * Builds a modal browser dialog in which the user moves to a page or file and whose address it
 * returns. pick runs the dialog and, on result 1 (OK), returns currentAddress: a local path for
 * file URLs and the URL text otherwise. The address combo box also serves as the history. The
 * first show loads it from section "web" of the user's ini file and opens the start address or the
 * first entry. Each completed page is added at the end, and done writes the list back along with
 * the window placement.
 */
#include "TDlgWebBrowser.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "WindowPlacement.h"
#include "documents/BrowserView.h"
#include "platform/IniFile.h"
#include "platform/Modal.h"

namespace tools {

namespace {
const QString kSection = QStringLiteral("web");
// The group under which WindowPlacementLaden and WindowPlacementSpeichern keep the geometry;
// renaming it loses the stored placements.
const QString kPlacementGroup = QStringLiteral("DWebBrwoswer");
// One key per history slot: verlaufKey(3) gives "Verlauf3".
QString verlaufKey(int i) { return QStringLiteral("Verlauf") + QString::number(i); }

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text,
                        const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(tip);
    return button;
}
}  // namespace

TDlgWebBrowser::TDlgWebBrowser(QWidget* parent)
    : QDialog(parent),
      cboURL(new QComboBox(this)),
      btnZurueck(
          toolButton(this, "btnZurueck", QStringLiteral("<"), QStringLiteral("Vorherige Seite"))),
      btnWeiter(
          toolButton(this, "btnWeiter", QStringLiteral(">"), QStringLiteral("Nächste Seite"))),
      btnSeiteDrucken(toolButton(this, "btnSeiteDrucken", QStringLiteral("Drucken"),
                                 QStringLiteral("Aktuelle Seite drucken"))),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnAbbrechen(new QPushButton(QStringLiteral("Abbrechen"), this)),
      m_browser(new documents::BrowserView(this)) {
    setObjectName(QStringLiteral("DlgWebBrowser"));
    setWindowTitle(QStringLiteral("Internet-Browser"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setMinimumWidth(900);
    resize(1000, 700);
    // The style's arrows and print symbol; the texts stay for styles without them.
    const auto withIcon = [this](QToolButton* button, QStyle::StandardPixmap pixmap) {
        const QIcon icon = style()->standardIcon(pixmap, nullptr, this);
        if (icon.isNull()) return;
        button->setIcon(icon);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    };
    withIcon(btnZurueck, QStyle::SP_ArrowBack);
    withIcon(btnWeiter, QStyle::SP_ArrowForward);
    // QIcon::fromTheme may return a null icon; with the text beside the icon, the button still
    // shows "Drucken" then.
    btnSeiteDrucken->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    btnSeiteDrucken->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    cboURL->setObjectName(QStringLiteral("cboURL"));
    cboURL->setEditable(true);
    // NoInsert: typing and Enter add no entries; only dokumentGeladen adds an address, after its
    // page has loaded.
    cboURL->setInsertPolicy(QComboBox::NoInsert);
    cboURL->setMaxVisibleItems(kMaxVerlauf);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setToolTip(QStringLiteral("Auswahl des aktuellen Datensatzes übernehmen"));
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setToolTip(QStringLiteral("Auswahl abbrechen"));
    // Enter loads the typed address; it never closes the dialog.
    for (QPushButton* b : {btnOK, btnAbbrechen}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(btnZurueck);
    top->addWidget(btnWeiter);
    top->addWidget(cboURL, 1);
    top->addWidget(btnSeiteDrucken);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_browser, 1);
    layout->addLayout(bottom);

    // activated fires on a choice from the list, not while typing, so editing the text alone loads
    // nothing.
    connect(cboURL, &QComboBox::activated, this, &TDlgWebBrowser::cboURLActivated);
    connect(btnZurueck, &QToolButton::clicked, m_browser, &documents::BrowserView::back);
    connect(btnWeiter, &QToolButton::clicked, m_browser, &documents::BrowserView::forward);
    connect(btnSeiteDrucken, &QToolButton::clicked, m_browser, &documents::BrowserView::printWithDialog);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_browser, &documents::BrowserView::documentCompleted, this,
            &TDlgWebBrowser::dokumentGeladen);
    for (const QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, this);
        // Window context: Enter loads the typed text wherever the focus is in the dialog while the
        // dialog is the active window.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &TDlgWebBrowser::enterPressed);
    }
    // The placement is restored before the first show, so the window opens where it was last
    // closed; done saves it again.
    WindowPlacementLaden(this, kPlacementGroup);
}

TDlgWebBrowser::~TDlgWebBrowser() = default;

QString TDlgWebBrowser::pick(const QString& userFile, const QString& start) {
    // A stack dialog parented to the active window; it and its history list are gone once pick
    // returns.
    TDlgWebBrowser dialog(QApplication::activeWindow());
    dialog.strUserProfile = userFile;
    dialog.startAddress = start;
    // Only result 1, from OK, counts: Cancel, Escape and closing the window all give an empty
    // string.
    if (platform::Modal::execDialog(&dialog, QStringLiteral("Dialog:TDlgWebBrowser")) != 1)
        return {};
    return dialog.currentAddress();
}

QString TDlgWebBrowser::currentAddress() const {
    const QUrl url = m_browser->url();
    // A file URL comes back as its local path; any other URL comes back unchanged as text.
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

QStringList TDlgWebBrowser::verlauf() const {
    QStringList list;
    for (int i = 0; i < cboURL->count(); ++i) list << cboURL->itemText(i);
    return list;
}

void TDlgWebBrowser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once per dialog, so later shows keep the current page and list.
    if (m_shownOnce) return;
    m_shownOnce = true;
    verlaufLaden();
    // A start address takes priority over the history; with neither, the browser view stays empty.
    if (!startAddress.isEmpty()) {
        cboURL->setEditText(startAddress);
        adresseLaden(startAddress);
    } else if (cboURL->count() > 0) {
        cboURL->setCurrentIndex(0);
        adresseLaden(cboURL->itemText(0));
    }
}

void TDlgWebBrowser::done(int result) {
    // Saved on every close, OK or Cancel, so pages visited before cancelling still reach the
    // history.
    verlaufSpeichern();
    WindowPlacementSpeichern(this, kPlacementGroup);
    QDialog::done(result);
}

void TDlgWebBrowser::verlaufLaden() {
    cboURL->clear();
    // With no user file the history starts empty, and verlaufSpeichern writes nothing either.
    if (strUserProfile.isEmpty()) return;
    const platform::IniFile ini(strUserProfile);
    for (int i = 0; i < kMaxVerlauf; ++i) {
        const QString address = ini.readString(kSection, verlaufKey(i));
        // Empty keys are skipped, so gaps among Verlauf0 to Verlauf(kMaxVerlauf−1) close up when
        // loaded.
        if (!address.isEmpty()) cboURL->addItem(address);
    }
}

void TDlgWebBrowser::verlaufSpeichern() {
    if (strUserProfile.isEmpty()) return;
    platform::IniFile ini(strUserProfile);
    // Keys beyond the list's length are left as they are.
    for (int i = 0; i < cboURL->count(); ++i)
        ini.writeString(kSection, verlaufKey(i), cboURL->itemText(i));
    ini.save();
}

void TDlgWebBrowser::adresseLaden(const QString& address) {
    // Blank or whitespace-only text is ignored, so Enter in an empty field does nothing.
    if (!address.trimmed().isEmpty()) m_browser->showLocation(address);
}

void TDlgWebBrowser::dokumentGeladen(const QUrl& url) {
    const QString address = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (address.isEmpty()) return;
    // An exact, case-sensitive match: an address that differs only in case becomes a separate
    // entry, and a revisited address keeps its old position.
    if (cboURL->findText(address, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        cboURL->addItem(address);
    while (cboURL->count() > kMaxVerlauf) cboURL->removeItem(0);
    // The field shows the address the browser view reports for the loaded page, which can differ
    // from what was typed.
    cboURL->setEditText(address);
}

void TDlgWebBrowser::cboURLActivated(int index) { adresseLaden(cboURL->itemText(index)); }

// For an editable combo box currentText is the edit text, that is, whatever the user typed.
void TDlgWebBrowser::enterPressed() { adresseLaden(cboURL->currentText()); }

}  // namespace tools
