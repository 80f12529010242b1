#pragma once
#include "SearchPage.h"

class QPushButton;

namespace search {

class RadioGroup;

// The contact page: search by short name, address, town, postcode, customer or supplier
// number; inactive contacts in grey.
class AdrSuchSeite : public SearchPage {
    Q_OBJECT
public:
    explicit AdrSuchSeite(QWidget* parent);

    void readSettings(const DlgSuchenSettings& settings) override;
    void writeSettings(DlgSuchenSettings& settings) const override;
    void opened() override;
    void search() override { RefreshAdr(); }
    void confirm(SuchErgebnis& result) override;

    void RefreshAdr();

    QString sOrderByAdr;
    QLineEdit* editSearchAdr;
    QPushButton* btnRefreshAdr;
    RadioGroup* rgrpAdrKontaktArt;
    RadioGroup* rgrpAdrKontaktStatus;
    db::Query* qryAdr;
    app::DataGrid* grdAdr;

private:
    void titleClicked(const QString& field);
};

}  // namespace search
