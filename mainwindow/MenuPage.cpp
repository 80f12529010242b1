/*
 * Builds the menu page: a banner across the top, a bold heading, a two-column grid of entries and
 * the wait panel at the bottom. addEntry appends one row per call, so the constructor's call order
 * is the order on screen. Each button's click, and its text's click when that is clickable, emits
 * the page signal handed to addEntry. Icons are added only after the first paint, through event
 * and setIcons.
 */
#include "MenuPage.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "ClickableLabel.h"
#include "app/WaitPanel.h"

namespace app {

MenuPage::MenuPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsMenu"));

    auto* heading = new QLabel(QStringLiteral("Menü:"), this);
    heading->setObjectName(QStringLiteral("labMenu"));
    QFont headingFont = heading->font();
    // Scales the inherited size, e.g. a 10 pt font becomes 16 pt.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.6);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(22);
    grid->setVerticalSpacing(14);
    // Column 1 holds the explanations, and its minimum stops them from wrapping into narrow lines
    // in a small window.
    grid->setColumnMinimumWidth(1, 520);

    btnMenuZuArtikel = addEntry(
        grid, QStringLiteral("btnMenuZuArtikel"), QStringLiteral("Artikel-Dokumente..."),
        QStringLiteral(
            "Verknüpfungen von Artikel-Dokumenten anzeigen und bearbeiten. Neue Verknüpfungen "
            "hinzufügen. Dateien umbenennen oder löschen."),
        &MenuPage::artikelRequested);
    btnMenuZuKontakte = addEntry(
        grid, QStringLiteral("btnMenuZuKontakte"), QStringLiteral("Kontakt-Dokumente..."),
        QStringLiteral(
            "Verknüpfungen von Kontakt-Dokumenten anzeigen und bearbeiten. Neue Verknüpfungen "
            "hinzufügen. Dateien umbenennen oder löschen."),
        &MenuPage::kontakteRequested);
    btnMenuZuBelege = addEntry(
        grid, QStringLiteral("btnMenuZuBelege"), QStringLiteral("Beleg-Dokumente..."),
        QStringLiteral("Verknüpfungen für Belege wie Angebote, Aufträge, Rechnungen, Bestellungen, "
                       "Eingangsrechnungen, Werkstattaufträge."),
        &MenuPage::belegeRequested);
    btnUngueltigeVerkn = addEntry(
        grid, QStringLiteral("btnUngueltigeVerkn"), QStringLiteral("Ungültige Verknüpfungen..."),
        QStringLiteral(
            "Liste der ungültigen Verknüpfungen erzeugen. Ungültige Verknüpfungen  entstehen z.B. "
            "wenn eine Datei manuell gelöscht oder umbenannt wurde."),
        &MenuPage::ungueltigeVerknRequested);
    bntMenuDateiManager = addEntry(
        grid, QStringLiteral("bntMenuDateiManager"), QStringLiteral("Datei-Manager"),
        QStringLiteral(
            "Anzeigen von Ordnern und Verzeichnissen, prüfen von Verknüpfungen auf Datei-Ebene, "
            "Umbenennen und Verschieben von Dateien..."),
        &MenuPage::dateiManagerRequested);
    btnHilfe = addEntry(
        grid, QStringLiteral("btnHilfe"), QStringLiteral("Online-Hilfe"),
        QStringLiteral("Online-Hilfe anzeigen. Eine Internet-Verbindung  ist Voraussetzung!"),
        &MenuPage::hilfeRequested, false);
    // Setting a minimum height on the row after the last entry grows the grid by one empty row, so
    // the quit button lands a row further down with a gap of at least 10 pixels above it.
    grid->setRowMinimumHeight(grid->rowCount(), 10);
    // With an empty text addEntry adds no label, so this row has only the button.
    btnMenuBeenden = addEntry(grid, QStringLiteral("btnMenuBeenden"), QStringLiteral("Beenden"),
                              QString(), &MenuPage::beendenRequested);

    // A band with the product name above the menu.
    auto* banner =
        new QLabel(QStringLiteral("DORNAT DivuzururuRizerud – Dokumenten-Manager"), this);
    banner->setObjectName(QStringLiteral("labBanner"));
    banner->setStyleSheet(
        QStringLiteral("QLabel { background: #1f3f6e; color: white; padding: 14px 36px; }"));
    QFont bannerFont = banner->font();
    bannerFont.setPointSizeF(bannerFont.pointSizeF() * 1.25);
    bannerFont.setBold(true);
    banner->setFont(bannerFont);

    // The trailing stretch keeps the grid at its natural width on the left instead of spreading it
    // across a wide window.
    auto* gridRow = new QHBoxLayout;
    gridRow->addLayout(grid);
    gridRow->addStretch(1);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(36, 24, 36, 20);
    content->setSpacing(18);
    content->addWidget(heading);
    content->addLayout(gridRow);
    content->addStretch(1);

    panBitteWarten = new WaitPanel(this);

    // No margins or spacing here, so the banner's background reaches the page edges; the content
    // layout gets stretch 1 and takes all extra height.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(banner);
    layout->addLayout(content, 1);
    layout->addWidget(panBitteWarten);
}

// The style's icons come from the desktop's icon theme, whose look-up loads the image
// format and icon plugins: the page first appears without them, and they follow as soon
// as it has been painted once.
bool MenuPage::event(QEvent* event) {
    // The base class runs first, so the page's first paint is finished before the icon load is
    // queued.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !m_iconsRequested) {
        m_iconsRequested = true;
        // A zero timeout runs setIcons on a later turn of the event loop, after this paint has
        // returned; the flag above keeps it to a single run.
        QTimer::singleShot(0, this, &MenuPage::setIcons);
    }
    return handled;
}

void MenuPage::setIcons() {
    const std::pair<QPushButton*, QStyle::StandardPixmap> icons[] = {
        {btnMenuZuArtikel, QStyle::SP_FileDialogDetailedView},
        {btnMenuZuKontakte, QStyle::SP_DirHomeIcon},
        {btnMenuZuBelege, QStyle::SP_FileDialogContentsView},
        {btnUngueltigeVerkn, QStyle::SP_MessageBoxWarning},
        {bntMenuDateiManager, QStyle::SP_DirOpenIcon},
        {btnHilfe, QStyle::SP_DialogHelpButton},
        {btnMenuBeenden, QStyle::SP_DialogCloseButton}};
    for (const auto& [button, pixmap] : icons) button->setIcon(style()->standardIcon(pixmap));
}

QPushButton* MenuPage::addEntry(QGridLayout* grid, const QString& name, const QString& caption,
                                const QString& text, void (MenuPage::*request)(),
                                bool textClickable) {
    // The entry goes on the grid's first free row, so rows follow the order of the calls.
    const int row = grid->rowCount();
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFixedSize(250, 38);
    button->setIconSize(QSize(20, 20));
    button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 12px; }"));
    grid->addWidget(button, row, 0, Qt::AlignTop);
    // request points to one of the page's signals, so connecting the click to it re-emits the
    // click as that signal.
    connect(button, &QPushButton::clicked, this, request);
    if (text.isEmpty()) return button;

    auto* label = new ClickableLabel(text, this);
    // The first three characters of the name become lab, e.g. btnHilfe gives labHilfe.
    label->setObjectName(QStringLiteral("lab") + name.mid(3));
    label->setWordWrap(true);
    label->setMaximumWidth(640);
    label->setMinimumHeight(38);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(label, row, 1, Qt::AlignVCenter);
    // Only a clickable text gets the hand cursor and the same signal, so a click on it acts like
    // the button.
    if (textClickable) {
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &ClickableLabel::clicked, this, request);
    }
    return button;
}

}  // namespace app
