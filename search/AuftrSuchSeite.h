/*
 * Declares the customer-order search page as a SearchPage that overrides the settings, open,
 * search and confirm hooks. A search started by the dialog runs RefreshAuftr, and the page's
 * widgets, queries and grids are public members.
 */
#pragma once
#include "SearchPage.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QSplitter;

namespace search {

class RadioGroup;

// The customer-order page: search with status, area, order type, cost centre, start
// date and "Nur Unberechnete"; the positions of the current order below.
class AuftrSuchSeite : public SearchPage {
    Q_OBJECT
public:
    explicit AuftrSuchSeite(QWidget* parent);

    void readSettings(const DlgSuchenSettings& settings) override;
    void writeSettings(DlgSuchenSettings& settings) const override;
    void opened() override;
    void search() override { RefreshAuftr(); }
    void confirm(SuchErgebnis& result) override;

    void FillAuftragsarten();
    void FillKostenstellen(bool mitStern);
    void RefreshAuftr();
    void RefreshAufPo();

    QString sOrderByAuftr;
    QLineEdit* editSearchAuftr;
    QSpinBox* editSearchBeg;
    QPushButton* btnRefreshAuftr;
    RadioGroup* rgrpFilterAuftr;
    QComboBox* cboFilterBereichAuftr;
    QComboBox* cboAuftragsart;
    QComboBox* cboKostenstelle;
    QCheckBox* chkSucheAbDatumVonAuftr;
    QDateEdit* ddateSucheAbDatumVonAuftr;
    QCheckBox* chkNurUnberechnete;
    RadioGroup* grpAufPoFilterPos;
    QSplitter* splitter;
    QWidget* pageControlPositionen;
    db::Query* qryAuftr;
    db::Query* qryAufPo;
    db::Query* qryHilf;
    app::DataGrid* grdAuftr;
    app::DataGrid* grdMArtEinz;

private:
    void titleClicked(const QString& field);
    // Starts at 320, the same default DlgSuchenSettings::read uses for
    // pageControlPositionenHeightAuftr when that key is missing.
    int m_positionenHeight = 320;
};

}  // namespace search
