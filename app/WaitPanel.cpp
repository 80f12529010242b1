/*
 * Shows a hidden panel with a text, a progress bar and "Bitte warten..." while a long operation
 * runs. start sets the text and range and shows the panel, setPosition moves the bar, and finish
 * hides it. Each change is painted at once.
 */
#include "WaitPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace app {

WaitPanel::WaitPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("panBitteWarten"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    panWartenGrund = new QLabel(QStringLiteral("Was wird gemacht...."), this);
    panWartenGrund->setObjectName(QStringLiteral("panWartenGrund"));
    panWartenGrund->setMinimumWidth(220);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    labBitteWarten = new QLabel(QStringLiteral("Bitte warten..."), this);
    labBitteWarten->setObjectName(QStringLiteral("labBitteWarten"));
    QFont bold = labBitteWarten->font();
    bold.setBold(true);
    labBitteWarten->setFont(bold);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(16);
    layout->addWidget(panWartenGrund);
    layout->addWidget(ProgressBar1, 1);
    layout->addWidget(labBitteWarten);
    setVisible(false);
}

void WaitPanel::start(const QString& whatIsDone, int maximum) {
    panWartenGrund->setText(whatIsDone);
    // A negative maximum becomes 0; with the range 0..0 the bar shows a busy indicator instead of
    // progress.
    ProgressBar1->setRange(0, qMax(0, maximum));
    ProgressBar1->setValue(0);
    setVisible(true);
    paintNow();
}

void WaitPanel::setPosition(int position) {
    // Out-of-range positions are clamped, e.g. 150 with a maximum of 100 shows as 100.
    ProgressBar1->setValue(qBound(ProgressBar1->minimum(), position, ProgressBar1->maximum()));
    paintNow();
}

void WaitPanel::finish() { setVisible(false); }

// The operation runs on the window thread without returning to the event loop, so the
// panel is painted right away.
void WaitPanel::paintNow() {
    // A hidden panel is not painted.
    if (isVisible()) repaint();
}

}  // namespace app
