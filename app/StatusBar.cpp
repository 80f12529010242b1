/*
 * Builds the main window's status bar: a stretching hint field on the left and three framed
 * permanent fields for user, version and database on the right. field gives the three permanent
 * labels a common look, a tool tip naming their content and a minimum width of 90 pixels. The
 * setters only change text, except that setHint also sets the hint's colour roles each time.
 */
#include "StatusBar.h"

#include <QLabel>

namespace app {

namespace {
QLabel* field(QWidget* parent, const QString& name, const QString& hint, int minimumWidth) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setToolTip(hint);
    label->setMinimumWidth(minimumWidth);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setContentsMargins(8, 1, 8, 1);
    return label;
}
}  // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("panStatus"));
    setSizeGripEnabled(true);
    panHint = new QLabel(this);
    panHint->setObjectName(QStringLiteral("panHint"));
    panHint->setContentsMargins(6, 1, 6, 1);
    // Auto-fill is needed for the background role set in setHint to be painted.
    panHint->setAutoFillBackground(true);
    panUser = field(this, QStringLiteral("panUser"), QStringLiteral("Benutzer-Name"), 90);
    panVers = field(this, QStringLiteral("panVers"), QStringLiteral("Programm-Version"), 90);
    panDB = field(this, QStringLiteral("panDB"), QStringLiteral("Verwendete Datenbank"), 90);
    // Stretch 1 lets the hint take all the width the permanent fields leave.
    addWidget(panHint, 1);
    addPermanentWidget(panUser);
    addPermanentWidget(panVers);
    addPermanentWidget(panDB);
}

void StatusBar::setHint(const QString& text) {
    panHint->setBackgroundRole(QPalette::Button);
    panHint->setForegroundRole(QPalette::ButtonText);
    panHint->setText(text);
}

QString StatusBar::hint() const { return panHint->text(); }

void StatusBar::setUser(const QString& shortName, const QString& fullName) {
    panUser->setText(shortName);
    // The field shows the short name, and the tool tip adds the full name in brackets, for example
    // "xy (First Last)".
    panUser->setToolTip(shortName + QStringLiteral(" (") + fullName + QLatin1Char(')'));
}

void StatusBar::setVersion(const QString& version) { panVers->setText(version); }
void StatusBar::setDatabase(const QString& alias) { panDB->setText(alias); }

}  // namespace app
