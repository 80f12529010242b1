/*
 * Builds the yes/no question of whether to update to the newer program version, with an
 * information icon, a bold question and two hint lines. "&Ja" accepts the dialog and "&Nein"
 * rejects it; nothing is stored or started here.
 */
#include "TDlgShowUpdateTip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace app {

TDlgShowUpdateTip::TDlgShowUpdateTip(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgShowUpdateTip"));
    setWindowTitle(QStringLiteral("Hinweise zum Update"));
    // A title bar without window buttons: the user answers with one of the two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* icon = new QLabel(this);
    // The current style's standard information icon, at 32 by 32 pixels.
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* text = new QLabel(
        QStringLiteral("Es gibt eine neuere Programmversion im Update-Ordner!\n"
                       "Soll Ihre Programmversion jetzt automatisch aktualisiert werden?"),
        this);
    text->setObjectName(QStringLiteral("labText"));
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);

    btnJa = new QPushButton(QStringLiteral("&Ja"), this);
    btnJa->setObjectName(QStringLiteral("btnJa"));
    // Enter chooses "&Ja"; "&Nein" does not become the default button even when it has the focus.
    btnJa->setDefault(true);
    btnNein = new QPushButton(QStringLiteral("&Nein"), this);
    btnNein->setObjectName(QStringLiteral("btnNein"));
    btnNein->setAutoDefault(false);
    connect(btnJa, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnNein, &QPushButton::clicked, this, &QDialog::reject);  // Escape as well

    auto* advice = new QLabel(
        QStringLiteral("Wählen Sie \"Ja\", um das Update durchzuführen (Empfohlen)."), this);
    auto* details = new QLabel(
        QStringLiteral("Einzelheiten bitte der jeweiligen Update-Beschreibung entnehmen."), this);
    // Disabled so that the detail line is drawn greyed out.
    details->setEnabled(false);

    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    top->addWidget(icon, 0, Qt::AlignTop);
    // Stretch factor 1 lets the text take the width beside the fixed-size icon.
    top->addWidget(text, 1);
    auto* buttons = new QHBoxLayout;
    // Stretches on both sides centre the two buttons.
    buttons->addStretch();
    buttons->addWidget(btnJa);
    buttons->addWidget(btnNein);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(advice);
    layout->addWidget(details);
}

}  // namespace app
