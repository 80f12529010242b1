#pragma once
#include "SearchPage.h"

class QComboBox;
class QSplitter;

namespace search {

class RadioGroup;

// The purchase-order page: search with the filter "Beleg-Arten" and the kind of order;
// the positions of the current purchase order below.
class BestSuchSeite : public SearchPage {
    Q_OBJECT
public:
    explicit BestSuchSeite(QWidget* parent);

    void readSettings(const DlgSuchenSettings& settings) override;
    void writeSettings(DlgSuchenSettings& settings) const override;
    void opened() override;
    void search() override { RefreshBestKo(); }
    void confirm(SuchErgebnis& result) override;

    void RefreshBestKo();
    void RefreshBestPo();

    QString sOrderByBest;
    QLineEdit* editSearchBest;
    QSpinBox* editSearchBegBest;
    RadioGroup* grpFilterBest;
    QComboBox* cboBestellArt;
    RadioGroup* grpFilterPos;
    QSplitter* splitter;
    db::Query* qryBestKo;
    db::Query* qryBestPo;
    app::DataGrid* grdBestKo;
    app::DataGrid* grdBestPo;

private:
    void titleClicked(const QString& field);
};

}  // namespace search
