#pragma once
#include <QStringList>
#include <QWidget>

#include "MailKonto.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace capture {

class MailListe;

// The mail window: the folder tree of the user's mailbox, a list that receives the output
// lines of "Test" and the paths of files dropped from the desktop, and the mails of the
// chosen folder, which can be dragged onto the voucher list to be filed. Created once and
// kept; closing it only hides it. Every call of the mailbox runs off the window thread with
// a time limit, and a failure is one German line in the list.
class TDlgOutlookMails : public QWidget {
    Q_OBJECT
public:
    // The mailbox of the per-user settings file.
    explicit TDlgOutlookMails(const QString& userFile, QWidget* parent = nullptr);
    explicit TDlgOutlookMails(const MailKonto& konto, QWidget* parent = nullptr);
    TDlgOutlookMails(MailClientFactory factory, const QString& adresse, int zeitlimitSekunden,
                     QWidget* parent = nullptr);

    // "Test": lists the default inbox into the list.
    void LMDSpeedButton1Click();
    // Lists the mails of a folder of the tree.
    void ordnerAnzeigen(const QString& folderPath);

    QTreeWidget* ordnerBaum() const { return TreeView1; }
    QListWidget* ausgabe() const { return ListBox1; }
    MailListe* mailListe() const { return lstMails; }
    QLineEdit* ordnerFeld() const { return editOrdner; }
    QPushButton* testButton() const { return LMDSpeedButton1; }
    // "Postfach...": edits the mailbox of the settings file (shown only with one).
    QPushButton* postfachButton() const { return btnPostfach; }
    void btnPostfachClick();

signals:
    void ordnerBaumGeladen();
    void testFertig();
    void mailsGeladen();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void ordnerBaumFuellen(const QList<MailFolder>& folders);
    void ordnerGewaehlt(QTreeWidgetItem* item);
    void fehlerZeile(const QString& message);
    void warten(bool on);

    void kontoUebernehmen(const MailKonto& konto);

    QString m_userFile;
    MailClientFactory m_factory;
    int m_limitMs;
    int m_laufend = 0;  // calls of the mailbox under way
    QTreeWidget* TreeView1;
    QListWidget* ListBox1;
    QPushButton* LMDSpeedButton1;
    QPushButton* btnPostfach;
    QLineEdit* editOrdner;
    MailListe* lstMails;
};

}  // namespace capture
