#pragma once
#include "SearchPage.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSplitter;

namespace search {

struct RepAufSuchFilter;

// The workshop page: status and invoice filters, the search with its hint panel, the
// finish date; the parts of the current workshop order below.
class WerkSuchSeite : public SearchPage {
    Q_OBJECT
public:
    explicit WerkSuchSeite(QWidget* parent);

    void readSettings(const DlgSuchenSettings& settings) override;
    void writeSettings(DlgSuchenSettings& settings) const override;
    void opened() override;
    void search() override { RefreshRepAuf(0); }
    void confirm(SuchErgebnis& result) override;

    // N > 0 keeps that workshop order current, -1 goes to the last row, 0 stays on the first.
    void RefreshRepAuf(int repNr);
    void RefreshRepTeile();
    RepAufSuchFilter filter() const;

    QString sOrderByWerk;
    QPushButton* btnStatusAlle;
    QPushButton* btnStatusKeine;
    QCheckBox* chkVorAuftrag;
    QCheckBox* chkAktiv;
    QCheckBox* chkFertig;
    QCheckBox* chkKundeBenachr;
    QCheckBox* chkAbgeschlossen;
    QCheckBox* chkStatusNurAnzeigen;
    QCheckBox* chkUnberechnet;
    QCheckBox* chkUnbezahlt;
    QCheckBox* chkZuBerechnen;
    QCheckBox* chkRechnungNurAnzeigen;
    QLineEdit* EditSearchWerk;
    QSpinBox* editSearchBegWerk;
    QLabel* panHinweisWerk;
    QPushButton* btnRefreshWerk;
    QDateEdit* dteditAbFertigIst;
    QCheckBox* chkFertigIstNurAnzeigen;
    QSplitter* splitter;
    db::Query* qryRepAuf;
    db::Query* qryRepTeile;
    app::DataGrid* grdREPAUF;
    app::DataGrid* grdREPTEILE;

private:
    void refreshKeepingCurrent();
    void titleClicked(const QString& field);
};

}  // namespace search
