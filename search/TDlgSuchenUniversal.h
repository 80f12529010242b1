#pragma once
#include <QDialog>
#include <QList>

#include "SearchPage.h"

class QStackedWidget;
class QPushButton;

namespace db {
class Connection;
}

namespace search {

class AdrSuchSeite;
class AuftrSuchSeite;
class BestSuchSeite;
class RechSuchSeite;
class WerkSuchSeite;
class EingRechSuchSeite;
class TypingPause;

// Pages of the search dialog, the values of iSuchenNach.
enum SuchenNach {
    SucheAdr = 1, SucheAuftrag = 2, SucheBestellung = 3, SucheRechnung = 4, SucheWerkstatt = 5,
    SucheEingangsrechnung = 6
};

// The record search: one modal dialog with a page for each kind of record. The caller
// creates it, binds the connection (SetAdoConnection), sets iSuchenNach and strUserFile,
// shows it (platform::Modal::execDialog(&dlg, "Dialog:TDlgSuchenUniversal")) and on 1
// reads the result fields of the page (SuchErgebnis). The dialog keeps its placement,
// sort columns and search texts in the user's settings file.
class TDlgSuchenUniversal : public QDialog, public SuchErgebnis {
    Q_OBJECT
public:
    explicit TDlgSuchenUniversal(QWidget* parent = nullptr);

    bool SetAdoConnection(db::Connection* connection);

    int iSuchenNach = 0;
    QString strUserFile;

    // The page of iSuchenNach; null for any other value.
    SearchPage* currentPage() const;

    QStackedWidget* pageControl;
    AdrSuchSeite* tsSucheNachAdr;
    AuftrSuchSeite* tsSucheNachAuftrag;
    BestSuchSeite* tsSucheNachBestellung;
    RechSuchSeite* tsSucheNachRechnung;
    WerkSuchSeite* tsSucheNachWerkstatt;
    EingRechSuchSeite* tsSucheNachEingangsrechnung;
    QPushButton* btnOk;
    QPushButton* btnAbbruch;

    // Confirms with the current row of the page's head list.
    void Bestaetigen();

    void done(int result) override;
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Oeffnen();
    void Schliessen();
    QList<SearchPage*> pages() const;

    TypingPause* m_typingPause;  // the search after typing waits for a pause
    bool m_opened = false;
    bool m_closed = false;
};

}  // namespace search
