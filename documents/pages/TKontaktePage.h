#pragma once
#include "VerknDateiPruefung.h"
#include "app/WorkPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSplitter;

namespace app {
class DataGrid;
struct CellStyle;
}
namespace db {
class Query;
}

namespace documents {

// The contact page tsKontakte ("Kontakt-Dokumente"): the contact list (table ADR) on the
// left, on the right every document link of the current contact (table DOKUMENT), also
// those of its vouchers, with the actions that link a file, unlink, open, view and rename.
class TKontaktePage : public app::WorkPage {
    Q_OBJECT
public:
    TKontaktePage(app::AppState& state, app::PageHost& host, QWidget* parent = nullptr);
    ~TKontaktePage() override;

    // app::WorkPage
    void readSettings() override;
    void writeSettings() override;

    // Rebuilds and reopens the contact list; a positive ADRNR is made the current contact
    // again when it is still listed.
    void KontakteSuchen(int adrNrWieder);
    // Reopens the document list for the current contact (nothing without one).
    void KontaktDokumenteLaden();

    // "Anzeige aktualisieren" and the check box: search again, keeping the current contact.
    void btnKontakteRefreshClick();
    // A choice in the kind or status list: "*" into an empty search field, then as refresh.
    void cboFilterClick();
    void btnKontaktDokuNeuClick();
    void btnDokuKontaktLoeschenClick();
    void btnKontaktOpenDokClick();
    void btnKontaktViewDokClick();
    void btnKontaktDokuUmbenennenClick();

    // The option "Ungültige Verknüpfungen prüfen/markieren"; the voucher page's list
    // follows it as well.
    bool invalidLinkMarking() const;

    db::Query& qryKontakte() const { return *m_qryKontakte; }
    db::Query& qryKontaktDokumente() const { return *m_qryDokumente; }

    // Controls, by their names.
    QWidget* panKontakteGrid;
    QLineEdit* editSearchKontakte;
    QComboBox* cboSearchKontaktArt;
    QComboBox* cboFilterStatus;
    QCheckBox* chkKontakteNurMitDoks;
    QPushButton* btnKontakteRefresh;
    app::DataGrid* grdKontakte;
    QPushButton* btnKontaktDokuNeu;
    QPushButton* btnDokuKontaktLoeschen;
    QPushButton* btnKontaktOpenDok;
    QPushButton* btnKontaktViewDok;
    QPushButton* btnKontaktDokuUmbenennen;
    QCheckBox* chkKontakteUngueltVerknMark;
    app::DataGrid* grdKontaktDokumente;
    QPushButton* btnZurueck;
    QPushButton* btnHilfe;
    QPushButton* btnDateiManager;
    QSplitter* splitterKontakte;

signals:
    void invalidLinkMarkingChanged(bool on);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createContactPanel();
    QWidget* createDocumentPanel();
    void connectControls();
    void applyPanelWidth();
    void rememberPanelWidth();

    int aktuelleAdrNr() const;
    bool hatAktuellenLink() const;
    QString linkFeld(const QString& field) const;
    void dokumenteLadenUndFinden(int id);
    void blaettern(int rows);
    void grdKontaktDokumenteCalcCellColors(const db::Query& list, int row, const QString& field,
                                           app::CellStyle& style);

    db::Query* m_qryKontakte;
    db::Query* m_qryDokumente;
    VerknDateiPruefung m_dateiPruefung{QStringLiteral("D_PFAD"), QStringLiteral("D_DATEINAME")};
    int m_gridWidth = 600;
    bool m_widthApplied = false;
};

}  // namespace documents
