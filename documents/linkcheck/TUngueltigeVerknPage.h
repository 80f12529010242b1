#pragma once
#include <QStringList>

#include "VerknPruefung.h"
#include "app/WorkPage.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace documents {

class BrowserView;
struct VerknAktion;

// The page tsUngueltigeVerknuepfungen ("Ungültige Verknüpfungen"): checks every link of both
// link tables, shows the links whose file is missing as a report in the browser view, and
// repairs or deletes them from the report's action links. The files are tested on worker
// threads; the progress bar and "Abbrechen" stay live meanwhile.
class TUngueltigeVerknPage : public app::WorkPage {
    Q_OBJECT
public:
    TUngueltigeVerknPage(app::AppState& state, app::PageHost& host, QWidget* parent = nullptr);
    ~TUngueltigeVerknPage() override;

    // app::WorkPage
    void readSettings() override;
    void writeSettings() override;

    // Entering the page from the menu: the report is built when "Auto-Refresh" is set.
    void SeiteBetreten();
    // Builds the report; a failing statement shows its message and keeps the shown page.
    void btnUngueltigeVerknRefreshClick();
    void btnUngueltigeVerknDruckClick();
    void btnClipBoardClick();
    void btnAbbrechenClick();
    void btnZurueckClick();
    // The action an address of the report names ("#VerknLoe(...)" and the others); then the
    // report is built again when "Auto-Refresh" is set. Errors are shown.
    void AktionAusfuehren(const QString& adresse);

    bool pruefungLaeuft() const { return m_laeuft; }
    // The lines of the last built report (the page's hidden memo).
    const QStringList& Memo1() const { return m_memo1; }
    const VerknPruefErgebnis& letztePruefung() const { return m_letzte; }
    // The browser view, created on first use.
    BrowserView* WebBrowser1();

    QPushButton* btnZurueck;
    QPushButton* btnUngueltigeVerknRefresh;
    QPushButton* btnUngueltigeVerknDruck;
    QPushButton* btnClipBoard;
    QPushButton* btnHilfe;
    QCheckBox* chkArtUngueltVerknAutoRefesh;
    QProgressBar* LmdProgessUngueltigeVerkn;
    QPushButton* btnAbbrechen;

private:
    bool zwischendurch(VerknPruefPhase phase, int prozent);
    const UngueltigeVerkn* gezeigterLink(const VerknAktion& aktion) const;
    void aktionOhneNeuaufbau(const VerknAktion& aktion);

    QVBoxLayout* m_browserPlatz;
    BrowserView* m_browser = nullptr;
    QLabel* m_hinweisLeer = nullptr;
    QStringList m_memo1;
    VerknPruefErgebnis m_letzte;
    bool m_laeuft = false;
    bool m_abbrechen = false;
};

}  // namespace documents
