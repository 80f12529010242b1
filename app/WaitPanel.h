#pragma once
#include <QFrame>

#include "WorkPage.h"

class QLabel;
class QProgressBar;

namespace app {

// The wait panel panBitteWarten: what is being done on the left, the progress bar in
// the middle, "Bitte warten..." on the right. Hidden unless a long operation runs.
class WaitPanel : public QFrame, public WaitIndicator {
    Q_OBJECT
public:
    explicit WaitPanel(QWidget* parent = nullptr);

    void start(const QString& whatIsDone, int maximum) override;
    void setPosition(int position) override;
    void finish() override;

    QLabel* panWartenGrund;
    QProgressBar* ProgressBar1;
    QLabel* labBitteWarten;

private:
    void paintNow();
};

}  // namespace app
