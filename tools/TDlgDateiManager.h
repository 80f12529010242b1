#pragma once
#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QDrag;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeView;

namespace app {
struct AppState;
class DataGrid;
}
namespace db {
class Query;
}

namespace tools {

class DateiListe;
class DateiListenModell;
class OrdnerBaumFilter;
struct DateiVerknuepfungen;

// "Datei-Manager": a small explorer for the document folders beside the main window. A
// folder tree, the files of the chosen folder, and the article links that name the selected
// file. Renaming and deleting a file carry the change into its links. A drag from the arrow
// picture, or from the file list with Control held, carries no data: the article page's
// document list takes the file from editPfad and editDatei.
//
// The main window creates one on first use and keeps it; closing only hides it.
class TDlgDateiManager : public QDialog {
    Q_OBJECT
public:
    static inline const QString kSection = QStringLiteral("TolvanaDatMan");
    static inline const QString kMyComputer = QStringLiteral("sfMyComputer");
    // The longest name the article link table keeps.
    static constexpr int kMaxDateiname = 100;

    explicit TDlgDateiManager(app::AppState& state, QWidget* parent = nullptr);
    ~TDlgDateiManager() override;

    // Shows the window without blocking and brings it to the front.
    void anzeigen();

    // The folder the file list shows now (native separators, no trailing separator).
    QString aktiverOrdner() const { return m_aktiverOrdner; }
    // Makes a folder the active one (as a click in the tree does), remembered in the history.
    void ordnerWaehlen(const QString& ordner);
    // Selects the file or folder `name` of the active folder in the file list.
    bool eintragWaehlen(const QString& name);

    // Fills the link list with the article links of every file named `dateiname`.
    void ShowFileLinks(const QString& dateiname);
    db::Query& qryMArtBild() const { return *m_qryMArtBild; }

    // Reads and writes section "TolvanaDatMan" of the user's settings file.
    void EinstellungenLesen();
    void EinstellungenSpeichern();

    void btnPfadZurueckClick();
    void btnPfadVorClick();
    void btnOpenDokClick();
    void btnViewDokClick();
    void btnArtikelDokuUmbenennenClick();
    void btnDokuLoeschenClick();

    // Runs a drag that the arrow picture or the file list started; tests replace it.
    std::function<void(QDrag*)> dragAusfuehren;

    QToolButton* btnPfadZurueck;
    QToolButton* btnPfadVor;
    QTreeView* LMDShellTree1;
    DateiListe* LMDShellList1;
    QComboBox* cboAnsicht;
    QLineEdit* editDatei;
    QLineEdit* editPfad;
    QCheckBox* chkSucheDateiInDok;
    QPushButton* btnOpenDok;
    QPushButton* btnViewDok;
    QPushButton* btnArtikelDokuUmbenennen;
    QPushButton* btnDokuLoeschen;
    QPushButton* btnHilfeVerknuepfungen;
    QLabel* imgVerknuepfungDateiManager;
    QFrame* panHinweis;
    QToolButton* btnHinweisClose;
    app::DataGrid* grdMArtBild;

signals:
    // "Anzeigen": the main window's document viewer shows the file.
    void dokumentAnzeigen(const QString& datei);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* baueLinkSeite();
    void wurzelSetzen(const QString& rootFolder);
    void ordnerZeigen(const QString& ordner);
    void verlaufKnoepfe();
    void dateiAuswahlGeaendert(const QModelIndex& current);
    void listeDoppelklick(const QModelIndex& index);
    void dragStarten(QObject* quelle);
    void beschriftungSetzen();
    QString gewaehlteDatei() const;
    bool verknuepfungenLesen(const QString& ordner, const QString& name, DateiVerknuepfungen& links);

    app::AppState& m_state;
    db::Query* m_qryMArtBild;
    QFileSystemModel* m_treeModel;
    OrdnerBaumFilter* m_treeFilter;
    DateiListenModell* m_listModel;
    QString m_rootFolder;
    QString m_aktiverOrdner;
    QStringList m_verlauf;
    int m_verlaufPos = -1;
    bool m_placementLoaded = false;
};

}  // namespace tools
