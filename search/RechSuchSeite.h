#pragma once
#include "SearchPage.h"

class QSplitter;

namespace search {

class RadioGroup;

// The invoice page: search with the filter "Belegarten", the positions of the current
// invoice below, cells coloured by print and payment state.
class RechSuchSeite : public SearchPage {
    Q_OBJECT
public:
    explicit RechSuchSeite(QWidget* parent);

    void readSettings(const DlgSuchenSettings& settings) override;
    void writeSettings(DlgSuchenSettings& settings) const override;
    void opened() override;
    void search() override { RefreshRechKo(); }
    void confirm(SuchErgebnis& result) override;

    void RefreshRechKo();
    void RefreshRechPo();

    QString sOrderByRechnung;
    QLineEdit* editSearchRechnung;
    QSpinBox* editSearchBegRechnung;
    RadioGroup* rgrpRechFilter;
    QSplitter* splitter;
    db::Query* qryRechKo;
    db::Query* qryRechPo;
    app::DataGrid* grdRechKo;
    app::DataGrid* grdRechPo;

private:
    void titleClicked(const QString& field);
};

}  // namespace search
