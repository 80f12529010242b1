#pragma once
#include <QDialog>
#include <QPointer>
#include <QStringList>

class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

namespace app {
class DataGrid;
}
namespace documents {
class BrowserView;
}

namespace tools {

// "Liste": a data grid's rows as one HTML table in a browser view, with its print preview.
// The user chooses how many of the query's fields the table shows; the choice is kept per
// grid (by the grid's object name) in the per-user store.
class TDlgGridHarcopy : public QDialog {
    Q_OBJECT
public:
    static constexpr int kStandardSpalten = 10;
    static constexpr int kMindestSpalten = 2;
    static constexpr int kZeilenOhneFrage = 2000;

    explicit TDlgGridHarcopy(QWidget* parent = nullptr);
    ~TDlgGridHarcopy() override;

    // The caller's whole job: the print-out of `grid`, shown modally (maximised) and freed.
    static void GridDrucken(app::DataGrid* grid, QWidget* parent);

    // The grid to print; set before the window is shown.
    QPointer<app::DataGrid> xTwwDBGrid;

    // Builds the page with the present column count (after the question above 2,000 rows).
    void SeiteAufbauen();
    // The page last built, line by line; empty before the first build.
    QStringList seitenZeilen() const { return m_zeilen; }
    QString seitenText() const;

    // The per-user store of the column count of one grid.
    static int GespeicherteSpalten(const QString& gridName);
    static void SpaltenSpeichern(const QString& gridName, int spalten);

    // A window rectangle moved back onto a desktop of the given size.
    static QRect AufDenBildschirm(QRect fenster, const QRect& desktop);

    void done(int result) override;

    QSpinBox* SpinEditAnzahlSpalten;
    QPushButton* btnAktStOrtDruck;
    QPushButton* btnRefresh;
    QPushButton* btnCopyToClipBoard;
    QPushButton* btnClose;
    QProgressBar* ProgressBar1;
    documents::BrowserView* WebBrowser1;
    QTimer* TimerAufbau;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void btnAktStOrtDruckClick();
    void btnCopyToClipBoardClick();
    QString gridName() const;

    QStringList m_zeilen;
    bool m_geladen = false;
};

}  // namespace tools
