#pragma once
#include "ArtikelGruppenBaum.h"
#include "VerknDateiPruefung.h"
#include "app/WorkPage.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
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

// The article page tsArtikel ("Artikel-Dokumente"): the article group tree on the left, the
// article list in the middle and the files linked to the current article (table MARTBILD)
// on the right, with the actions that link, re-link, unlink, open, view, rename, reorder
// and mark them.
class TArtikelPage : public app::WorkPage {
    Q_OBJECT
public:
    TArtikelPage(app::AppState& state, app::PageHost& host, QWidget* parent = nullptr);
    ~TArtikelPage() override;

    // app::WorkPage
    void readSettings() override;
    void writeSettings() override;

    // The menu's "Artikel-Dokumente...": builds the group tree on the first visit, with the
    // wait panel showing its progress; later visits keep the tree.
    void ArtikelGruppenBaumErstellen();
    // Rebuilds and reopens the article list from the search field, the group filter, the
    // "Artikelart" choice and "Nur Art. mit Dok's.".
    void ArtikelSuchen();
    // Reopens the document list for the current article.
    void ArtikelDokumenteLaden();

    // The tree's click: sets the group filter by the node's kind and searches (not for
    // header nodes).
    void TreeView1Click(QTreeWidgetItem* node);
    // Files dropped from the file manager onto the document list are linked to the current
    // article (nothing without one); then the list is reloaded.
    void ArtikelDokumenteDrop(const QStringList& files);

    // The actions of the document buttons.
    void btnDokuNeuClick();
    void btnArtikelVerknAendernClick();
    void btnDokuLoeschenClick();
    void btnArtikelOpenDokClick();
    void btnArtikelViewDokClick();
    void btnArtikelDokuUmbenennenClick();
    void btnArtDokUpClick();
    void btnArtDokDownClick();
    void btnMartBildStandardEinClick();
    void btnMartBildStandardAusClick();

    db::Query& qryArtikel() const { return *m_qryArtikel; }
    db::Query& qryArtikelDokumente() const { return *m_qryDokumente; }
    GruppenFilter gruppenFilter() const;

    // Controls, by their names.
    QWidget* panArtikelTree;
    QTreeWidget* TreeView1;
    QLabel* labOBERGRUPPE;
    QLabel* labGruppe;
    QLabel* labGru2;
    QLineEdit* EditSearchArt;
    QPushButton* btnArtikelRefresh;
    QGroupBox* rgrpArtikelart;
    QButtonGroup* rgrpArtikelartItems;  // ids 0 to 4: "Alle" ... "Arbeitszeit"
    QCheckBox* chkArtikelNurMitDoks;
    app::DataGrid* grdArtikel;
    QWidget* panArtikelDokumente;
    QPushButton* btnDokuNeu;
    QPushButton* btnArtikelVerknAendern;
    QPushButton* btnDokuLoeschen;
    QPushButton* btnArtikelOpenDok;
    QPushButton* btnArtikelViewDok;
    QPushButton* btnArtikelDokuUmbenennen;
    QPushButton* btnMartBildStandardEin;
    QPushButton* btnMartBildStandardAus;
    QPushButton* btnArtDokUp;
    QPushButton* btnArtDokDown;
    QCheckBox* chkArtUngueltVerknMark;
    app::DataGrid* grdArtikelDokumente;
    QPushButton* btnZurueck;
    QPushButton* btnHilfe;
    QPushButton* btnDateiManager;
    QSplitter* splitterArtikel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createTreePanel();
    QWidget* createArticlePanel();
    QWidget* createDocumentPanel();
    void connectControls();
    void applyPanelWidths();
    void rememberPanelWidths();

    QString aktuelleArtNr() const;
    bool hatAktuellenLink() const;
    bool hatAktuelleDatei() const;
    QString linkFeld(const QString& field) const;
    int aktuelleLfdNr() const;
    void linkVerschieben(int partner);
    void dokumenteLadenUndFinden(int lfdNr);
    void blaettern(int rows);

    void grdArtikelCalcCellColors(const db::Query& list, int row, const QString& field, app::CellStyle& style);
    void grdArtikelDokumenteCalcCellColors(const db::Query& list, int row, const QString& field,
                                           app::CellStyle& style);

    QLabel* m_labAlleGruppen;
    db::Query* m_qryArtikel;
    db::Query* m_qryDokumente;
    VerknDateiPruefung m_dateiPruefung{QStringLiteral("PFADNAME"), QStringLiteral("DATEINAME")};
    bool m_dokumenteAmAnfang = true;  // the document list's begin-of-list state
    bool m_dokumenteOeffnen = false;  // the next move is the one of opening the list
    int m_treeWidth = 200;
    int m_documentsWidth = 430;
    bool m_widthsApplied = false;
};

}  // namespace documents
