#pragma once
#include <QFrame>
#include <QStringList>
#include <functional>

#include "BelegListStatement.h"
#include "documents/NamedFileContents.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace app {
struct AppState;
}

namespace vouchers {

// The create-link panel panCreateLink: the files of a drop or a scan, each with an editable
// title, waiting to be filed into the record's document folder. OK files them (one link per
// file, the source deleted afterwards); "Abbrechen" and the focus leaving the panel drop
// the batch. Files the panel wrote itself (dropped contents in the staging folder) are
// deleted with the batch; files handed over from elsewhere (scans) never are, unless filed.
class CreateLinkPanel : public QFrame {
    Q_OBJECT
public:
    // `selectedRow` gives the references of the row selected in the voucher list.
    CreateLinkPanel(app::AppState& state, std::function<RowReferences()> selectedRow, QWidget* parent = nullptr);
    ~CreateLinkPanel() override;

    // A drop: the contents are written into the staging folder and listed with their size.
    void dropInhalteAnzeigen(const QList<documents::NamedFileContent>& contents);
    // Files that lie elsewhere (the scan folder): listed with their full path, no size.
    void dateienAnzeigen(const QStringList& localFiles);

    // OK: files every listed file. True when the list is empty afterwards (the panel then
    // hides); files that could not be filed stay listed and are said in one message.
    bool btnListBoxFilesOKClick();
    void btnListBoxFilesCancelClick();
    // The focus went elsewhere on the page: the batch is dropped as by "Abbrechen".
    void panCreateLinkExit();
    void grdAddLinkDblClick(int row);
    // Deletes the listed files the panel wrote itself; a file that cannot go is skipped.
    void LinkListeDateienLoeschen();

    // The local file of a listed row.
    QString dateiDerZeile(int row) const;

    QLabel* labTitel;
    QLabel* labErklaerung;
    QTableWidget* grdAddLink;
    QPushButton* btnListBoxFilesOK;
    QPushButton* btnListBoxFilesCancel;

signals:
    // Links were written, or OK found nothing to file: the list is to be reloaded (the
    // current contact may have changed to the order's).
    void abgelegt();

private:
    void addRow(const QString& shown, const QString& localFile, const QString& size, bool ownCopy);
    void clearRows();
    void zeigen();
    void focusChanged(QWidget* old, QWidget* now);

    app::AppState& m_state;
    std::function<RowReferences()> m_selectedRow;
    bool m_busy = false;  // OK runs: its messages take the focus without ending the batch
};

}  // namespace vouchers
