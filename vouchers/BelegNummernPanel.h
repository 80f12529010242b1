#pragma once
#include <QFrame>

class QLabel;

namespace app {
struct AppState;
}

namespace vouchers {

// The page header panBelegeNummernAnzeige: one line of title, number and name per kind of
// the current record. The panel stays hidden; its texts are read as data (the contact name
// is the recipient short name of new links, the numbers are quoted in questions).
class BelegNummernPanel : public QFrame {
    Q_OBJECT
public:
    BelegNummernPanel(app::AppState& state, QWidget* parent = nullptr);

    void BelegNummernAnzeigen();
    void KontaktAnzeigen();
    void AuftragAnzeigen();
    void RechnungAnzeigen();
    void BestellungAnzeigen();

    QLabel* labAdrNrTitel;
    QLabel* labAdrNr;
    QLabel* labAdrKurzname;
    QLabel* labAuftrNrTitel;
    QLabel* labAuftrNr;
    QLabel* labAuftrVAName;
    QLabel* labRechNrTitel;
    QLabel* labRechNr;
    QLabel* labRechVAName;
    QLabel* labBestNrTitel;
    QLabel* labBestNr;
    QLabel* labBestVAName;

private:
    struct Triple {
        QLabel* title;
        QLabel* number;
        QLabel* name;
    };
    // A voucher triple: hidden with number "0" when unset, else number and name shown.
    void showVoucher(const Triple& t, int number, const QString& table, const QString& keyField,
                     const QString& nameField);
    static void setTripleVisible(const Triple& t, bool visible);

    app::AppState& m_state;
};

}  // namespace vouchers
