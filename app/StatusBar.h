#pragma once
#include <QStatusBar>

class QLabel;

namespace app {

// The status bar panStatus: the hint text on the left, user, version and database on
// the right.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // The hint handler's output: the panel gets the normal button-face colour.
    void setHint(const QString& text);
    QString hint() const;
    void setUser(const QString& shortName, const QString& fullName);
    void setVersion(const QString& version);
    void setDatabase(const QString& alias);

    QLabel* panHint;
    QLabel* panUser;
    QLabel* panVers;
    QLabel* panDB;
};

}  // namespace app
