/*
 * Builds a page's header row: a back button, a bold title at 1.4 times the page font's size, then
 * the file-manager and help buttons. The buttons and the label are parented to the page. The
 * layout is returned without a parent, so the caller must add it to a layout of its own, as
 * TArtikelPage does at the top of its vertical layout.
 */
#include "SeitenKopf.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace documents {

SeitenKopf SeitenKopfErstellen(QWidget* page, const QString& title)
{
    SeitenKopf k;
    QStyle* style = page->style();
    k.btnZurueck = new QPushButton(style->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zurück"), page);
    k.btnZurueck->setObjectName(QStringLiteral("btnZurueck"));
    k.btnZurueck->setToolTip(QStringLiteral("Zurück zum Menü"));
    k.btnDateiManager =
        new QPushButton(style->standardIcon(QStyle::SP_DirOpenIcon), QStringLiteral("Datei-Manager"), page);
    k.btnDateiManager->setObjectName(QStringLiteral("btnDateiManager"));
    k.btnDateiManager->setToolTip(QStringLiteral(
        "Anzeigen von Ordnern und Verzeichnissen, prüfen von Verknüpfungen auf Datei-Ebene, Umbenennen und "
        "Verschieben von Dateien..."));
    k.btnHilfe = new QPushButton(style->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("Hilfe"), page);
    k.btnHilfe->setObjectName(QStringLiteral("btnHilfe"));
    k.btnHilfe->setToolTip(QStringLiteral("Online-Hilfe anzeigen"));

    auto* heading = new QLabel(title, page);
    heading->setObjectName(QStringLiteral("labSeitenTitel"));
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    heading->setFont(font);

    // No parent is given here, so the layout belongs to no widget until the caller inserts it.
    k.layout = new QHBoxLayout;
    k.layout->addWidget(k.btnZurueck);
    k.layout->addSpacing(12);
    k.layout->addWidget(heading);
    // The stretch takes all free width, keeping back button and title at the left and file manager
    // and help at the right edge.
    k.layout->addStretch();
    k.layout->addWidget(k.btnDateiManager);
    k.layout->addWidget(k.btnHilfe);
    return k;
}

}  // namespace documents
