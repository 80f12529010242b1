#pragma once
#include <QHash>
#include <QMap>
#include <memory>
#include <QTimer>

#include "BelegListStatement.h"
#include "app/WorkPage.h"

class QAction;
class QCheckBox;
class QPrinter;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace app {
class DataGrid;
struct CellStyle;
}
namespace db {
class Query;
}
namespace documents {
class BrowserView;
}
namespace search {
class TypingPause;
}

namespace vouchers {

class BelegNummernPanel;
class BelegPreviewPane;
class CreateLinkPanel;
struct BelegZeile;

// The voucher documents page tsBelegDoks: the view tree chooses which links of table
// DOKUMENT the list shows (those of a contact, order, invoice, purchase order, incoming
// invoice or workshop order, ...); search box, date filter, sort order and a preview pane
// refine it. The page keeps the main window's current record up to date.
class TBelegDoksPage : public app::WorkPage {
    Q_OBJECT
public:
    TBelegDoksPage(app::AppState& state, app::PageHost& host, QWidget* parent = nullptr);
    ~TBelegDoksPage() override;

    // app::WorkPage
    void readSettings() override;
    void writeSettings() override;
    void applyRights(int level) override;

    // Rebuilds and reopens the list for the selected view-tree node; a positive ID is made
    // the current row again when it is still listed.
    void BelegDokumenteLaden(int idToLocate);
    // Start-up with record numbers on the command line: shows the page and loads the node of
    // each positive number in turn (the last one decides). False, doing nothing, when no
    // number is positive.
    bool jumpToRecord();
    // The menu page's "Beleg-Dokumente..." button.
    void btnMenuZuBelegeClick();
    // Selects the view-tree node with the key (none: selection unchanged).
    QTreeWidgetItem* selectNode(const QString& key);
    QString selectedNodeKey() const;

    // Header of the current record (panBelegeNummernAnzeige).
    void BelegNummernAnzeigen();
    void KontaktAnzeigen();
    void AuftragAnzeigen();
    void RechnungAnzeigen();
    void BestellungAnzeigen();
    BelegNummernPanel* header() const { return m_header; }

    // The contacts page's option "mark invalid links" colours this list too.
    void setInvalidLinkMarking(bool on);

    // After the scan dialog's OK: the scanned files are listed in the create-link panel and
    // filed at once, each with the title "Datei " + its name.
    void ScannedFilesAblegen(const QStringList& localFiles);

    db::Query& qryDokumentBelege() const { return *m_query; }
    BelegPreviewPane* previewPane() const { return panWebBrowser; }
    documents::BrowserView* WebBrowserBelege() const;  // null until the first preview

    // Controls, by their names.
    QTreeWidget* fcTreeView1;
    QTreeWidget* fcTreeViewBelegeZuordnen;
    app::DataGrid* grdBelege;
    QLineEdit* editSearchBelege;
    QCheckBox* chkAnzOptNurAbDatum;
    QDateEdit* ddateFilerAdrAbDatum;
    QCheckBox* chkVorschau;
    QGroupBox* rgrpOrderByBelege;
    QRadioButton* rbtnAufsteigend;
    QRadioButton* rbtnAbsteigend;
    QPushButton* btnZurueck;
    QPushButton* btnHilfe;
    QPushButton* btnRefreshBelege;
    QPushButton* btnDokOpen;
    QPushButton* btnSeiteDrucken;
    QPushButton* btnVerknLoeschen;
    QPushButton* btnBetrAendern;
    QPushButton* btnDokVerschieben;
    QPushButton* btnDokUmbenennen;
    QPushButton* btnVerknNeu;
    QPushButton* btnWWWNeu;
    QPushButton* btnBelegeScannen;
    QPushButton* btnBelegeNeuAusOutlook;
    QGroupBox* grpSuchen;
    QPushButton* btnDokBelegeSucheKontakt;
    QPushButton* btnDokBelegeSucheAuftrag;
    QPushButton* btnDokBelegeSucheRechnung;
    QPushButton* btnDokBelegeSucheBestellung;
    QPushButton* btnDokBelegeSucheEingRechnung;
    QMenu* PopupMenuBelege;
    QAction* popNeueVerknuepfung;
    QAction* popNeueWWWVerknuepfung;
    QAction* popDokumentBelegeOpen;
    QAction* popDokumentBelegeOpenPath;
    QAction* popDokBelegeDrucken;
    QAction* popVerknpfunglschen;
    QAction* popBetreffAendern;
    QAction* popDokumentverschieben;
    QAction* popDokumentumbennenn;
    QSplitter* SplitterBelegeVorschau;
    CreateLinkPanel* panCreateLink;
    // Lies over the empty list and says what to choose on the left.
    QLabel* labListeLeer;

    // Handlers of the controls above, callable as the controls call them.
    void btnDokOpenClick();
    void popDokumentBelegeOpenPathClick();
    void popDokBelegeDruckenClick();
    void btnVerknNeuClick();
    void btnWWWNeuClick();
    void btnVerknLoeschenClick();
    void btnBetrAendernClick();
    void btnDokVerschiebenClick();
    void btnDokUmbenennenClick();
    void btnBelegeScannenClick();
    void btnBelegeNeuAusOutlookClick();
    void fcTreeViewBelegeZuordnenClick(QTreeWidgetItem* node);
    // The search buttons, by the search dialog's page (1 contact ... 6 incoming invoice).
    void btnDokBelegeSucheClick(int suchenNach);
    // A drop onto the list, given its data by format.
    void DropComboTarget1Drop(const QMap<QString, QByteArray>& formats);

signals:
    // Reached through the main window: the grid print-out, the scan dialog (whose OK calls
    // ScannedFilesAblegen) and the mail window. Unconnected, the page says they are not
    // available yet.
    void gridPrintRequested(app::DataGrid* grid);
    void scanRequested();
    void mailWindowRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildPopupMenu();
    QWidget* buildOptionsBar();
    QWidget* buildButtonBar();
    QWidget* buildLinkBar();

    void btnRefreshBelegeClick() { BelegDokumenteLaden(0); }
    void fcTreeView1Click(QTreeWidgetItem* node);
    void grdBelegeTitleButtonClick(const QString& field);
    void qryDokumentBelegeAfterScroll();
    void qryDokumentBelegeAfterOpen();
    void grdBelegeCalcCellColors(const db::Query& list, int row, const QString& field, app::CellStyle& style);
    void searchTextEdited(const QString& text);
    void runPendingSearch();
    void endLoading();
    void listeLeerHinweisAnzeigen();
    void listeLeerHinweisEinpassen();

    CurrentRecord currentRecord() const;
    void storeCurrentRecord(const CurrentRecord& record);
    ListOptions listOptions();
    bool linkTargetExists(const db::Query& list, int row);
    bool dateFilterEmpty() const;
    BelegZeile selectedRow() const;
    int selectedId() const;
    // Emits a request signal; unconnected, says that `what` is not available yet.
    template <typename Signal, typename... Args>
    void request(Signal signal, const QString& what, Args... args);
    bool dropEvent(QEvent* event);

    db::Query* m_query;
    BelegNummernPanel* m_header;
    BelegPreviewPane* panWebBrowser;
    QSplitter* m_treeSplitter = nullptr;
    search::TypingPause* m_searchPause;  // the reload after typing waits for a pause in the keys
    bool m_loading = false;
    bool m_searchAfterLoad = false;  // a search key came during the running reload
    bool m_searchKeyDown = false;  // between a key's press and release in the search box
    bool m_markInvalidLinks = false;
    QDate m_listedFromDate;  // of the last statement built
    int m_treeHeight = 550;
    int m_previewHeight = 350;
    QHash<int, bool> m_targetExists;  // per row of the open list
    int m_pfadColumn = -1;
    int m_dateiColumn = -1;
    std::unique_ptr<QPrinter> m_printer;  // the preview's print runs until printFinished
};

}  // namespace vouchers
