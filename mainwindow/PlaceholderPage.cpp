#include "PlaceholderPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace app {

PlaceholderPage::PlaceholderPage(AppState& state, PageHost& host, const QString& title,
                                 QWidget* parent)
    : WorkPage(state, host, parent) {
    btnZurueck = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack),
                                 QStringLiteral("Zurück"), this);
    btnZurueck->setObjectName(QStringLiteral("btnZurueck"));
    btnZurueck->setToolTip(QStringLiteral("Zurück zum Menü"));
    btnHilfe = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton),
                               QStringLiteral("Hilfe"), this);
    btnHilfe->setObjectName(QStringLiteral("btnHilfe"));
    btnHilfe->setToolTip(QStringLiteral("Online-Hilfe anzeigen"));
    connect(btnZurueck, &QPushButton::clicked, this, [this] { m_host.showMenuPage(); });
    connect(btnHilfe, &QPushButton::clicked, this, [this] { m_host.openOnlineHelp(); });

    auto* heading = new QLabel(title, this);
    QFont font = heading->font();
    // e.g. a 10 pt font becomes 14 pt.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    heading->setFont(font);

    auto* bar = new QHBoxLayout;
    bar->addWidget(btnZurueck);
    bar->addSpacing(12);
    bar->addWidget(heading);
    bar->addStretch();
    bar->addWidget(btnHilfe);

    auto* note = new QLabel(
        QStringLiteral("Diese Seite steht in dieser Programmversion noch nicht zur Verfügung."),
        this);
    note->setAlignment(Qt::AlignCenter);
    // Disabled so that the note is drawn in the style's greyed text; stretch factor 1 below gives
    // it all remaining height, so it sits centred.
    note->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(bar);
    layout->addWidget(note, 1);
}

}  // namespace app
