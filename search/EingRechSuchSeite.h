#pragma once
#include "SearchPage.h"

class QCheckBox;
class QGroupBox;
class QLabel;

namespace search {

class RadioGroup;

// The incoming-invoice page: the list is read once when the page opens, sorted by invoice
// number, split bookings left out; the user picks a row.
class EingRechSuchSeite : public SearchPage {
    Q_OBJECT
public:
    explicit EingRechSuchSeite(QWidget* parent);

    void readSettings(const DlgSuchenSettings&) override {}
    void writeSettings(DlgSuchenSettings&) const override {}
    void opened() override { RefreshEingRech(); }
    void search() override {}
    void confirm(SuchErgebnis& result) override;

    void RefreshEingRech();

    QLabel* labSortierung;
    QLineEdit* editSearchEingRech;
    RadioGroup* rgrpFilterEingRech;
    QCheckBox* chkAbsteigend;
    RadioGroup* rgrpSplitBuchungen;
    QCheckBox* chkFilterLieferant;
    QCheckBox* chkFilterAbDatum;
    QCheckBox* chkFilterBank;
    QCheckBox* chkFilterKostenstelle;
    QGroupBox* grpSummen;
    db::Query* qryEingRech;
    app::DataGrid* grdEingRech;

private:
    // The supplier, start-date, bank and cost-centre filters with their switches.
    QGroupBox* makeFilterGroup();
    QGroupBox* makeSummenGroup();
};

}  // namespace search
