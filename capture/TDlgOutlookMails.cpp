/*
 * Builds the mail window, loads the mailbox's folder tree whenever the program shows it, lists the
 * chosen folder's mails, and runs the "Test" listing of the default inbox. Every mailbox call goes
 * through MailAbrufStarten with the window's client factory and time limit. Each kind of request
 * stores a sequence number in a property, so only the newest answer of that kind is applied. A
 * shared counter keeps the wait cursor up while any call is out. An event filter on the output
 * list and the address field writes in-program drag sources and externally dropped file paths into
 * the output list.
 */
#include "TDlgOutlookMails.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "MailAbruf.h"
#include "MailListe.h"
#include "TDlgPostfach.h"
#include "platform/Paths.h"

namespace capture {

namespace {
// Role under which each tree node keeps its folder's path; ordnerGewaehlt reads it back to list
// that folder.
constexpr int kPfadRole = Qt::UserRole;

// The folder the listing names attachments in (they are not saved).
QString anhangOrdner() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\temp");
#else
    return QDir::tempPath();
#endif
}

// The lines "Test" writes for the items of the inbox.
QStringList testZeilen(const MailFolder& inbox, const QList<MailItem>& items) {
    // The inbox line comes first, then one MessageClass line per item. Only unread items of class
    // IPM.Note add sender, subject, body, companies, entry ID and one path per attachment. For
    // example, a read note plus an unread note with one attachment give 1+1+1+5+1 = 9 lines.
    QStringList lines{QStringLiteral("Folder: ") + inbox.name};
    for (const MailItem& item : items) {
        lines << QStringLiteral("MessageClass:") + item.messageClass;
        if (item.messageClass != QLatin1String("IPM.Note") || !item.unread) continue;
        lines << QStringLiteral("Sender:") + item.senderName
              << QStringLiteral("Betreff:") + item.subject << QStringLiteral("Body:") + item.body
              << QStringLiteral("Companies:") + item.companies
              << QStringLiteral("EntryID:") + item.entryId;
        for (const MailAttachment& a : item.attachments)
            lines << platform::JoinPath(anhangOrdner(), a.fileName);
    }
    return lines;
}

// Adds one node for the folder, as a child of parent or as a top-level item of tree when parent is
// null. It then recurses into the children, so the tree mirrors the folder hierarchy at any depth.
void addFolder(QTreeWidgetItem* parent, QTreeWidget* tree, const MailFolder& folder) {
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, folder.name);
    node->setData(0, kPfadRole, folder.path);
    for (const MailFolder& child : folder.children) addFolder(node, tree, child);
}
}  // namespace

TDlgOutlookMails::TDlgOutlookMails(const QString& userFile, QWidget* parent)
    : TDlgOutlookMails(MailKonto::read(userFile), parent) {
    // Set after the delegated constructor has run FormCreate, which hid the button. The button
    // therefore appears only when a settings file is named, and btnPostfachClick reads and writes
    // this file.
    m_userFile = userFile;
    btnPostfach->setVisible(!userFile.isEmpty());
}

TDlgOutlookMails::TDlgOutlookMails(const MailKonto& konto, QWidget* parent)
    : TDlgOutlookMails([konto] { return MailClientFuerKonto(konto); }, konto.adresse(),
                       konto.zeitlimitSekunden, parent) {}

// The limit is in milliseconds with 5 s added; for example, a 30 s account limit gives 35000 ms.
TDlgOutlookMails::TDlgOutlookMails(MailClientFactory factory, const QString& adresse,
                                   int zeitlimitSekunden, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_factory(std::move(factory)),
      // The client's own limit covers connecting and each answer; the window allows a
      // little more, so that the client's precise message comes first.
      m_limitMs((zeitlimitSekunden + 5) * 1000),
      TreeView1(new QTreeWidget(this)),
      ListBox1(new QListWidget(this)),
      LMDSpeedButton1(new QPushButton(QStringLiteral("Test"), this)),
      btnPostfach(new QPushButton(QStringLiteral("Postfach..."), this)),
      editOrdner(new QLineEdit(adresse, this)),
      lstMails(new MailListe(this)) {
    FormCreate();
}

void TDlgOutlookMails::FormCreate() {
    setObjectName(QStringLiteral("DlgOutlookMails"));
#ifdef Q_OS_WIN
    setWindowTitle(QStringLiteral("E-Mails aus Outlook"));
#else
    setWindowTitle(QStringLiteral("E-Mails"));
#endif
    resize(1100, 650);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setWordWrap(true);
    ListBox1->setAcceptDrops(true);
    ListBox1->viewport()->setAcceptDrops(true);
    // The filter goes on the viewport, not the list, because an item view receives drag and drop
    // events on its viewport; eventFilter compares against ListBox1->viewport().
    ListBox1->viewport()->installEventFilter(this);
    LMDSpeedButton1->setObjectName(QStringLiteral("LMDSpeedButton1"));
    LMDSpeedButton1->setToolTip(QStringLiteral("Ungelesene Mails des Posteingangs auflisten"));
    editOrdner->setObjectName(QStringLiteral("editOrdner"));
    editOrdner->setAcceptDrops(true);
    editOrdner->installEventFilter(this);
    connect(LMDSpeedButton1, &QPushButton::clicked, this, &TDlgOutlookMails::LMDSpeedButton1Click);
    btnPostfach->setObjectName(QStringLiteral("btnPostfach"));
    btnPostfach->setToolTip(QStringLiteral("IMAP-Server oder Maildir-Ordner einstellen"));
    // Hidden by default; only the settings-file constructor shows it afterwards.
    btnPostfach->setVisible(false);
    connect(btnPostfach, &QPushButton::clicked, this, &TDlgOutlookMails::btnPostfachClick);
    // By mouse or keys, the chosen folder's mails are listed.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { ordnerGewaehlt(item); });

    auto* hinweis = new QLabel(QStringLiteral("Ziehen Sie eine Mail oder einen Anhang auf die "
                                              "Liste der Belegdokumente, um sie abzulegen."),
                               this);
    hinweis->setWordWrap(true);
    auto* mitte = new QWidget(this);
    auto* mitteLayout = new QVBoxLayout(mitte);
    mitteLayout->setContentsMargins(0, 0, 0, 0);
    mitteLayout->addWidget(lstMails, 3);
    mitteLayout->addWidget(hinweis);
    mitteLayout->addWidget(ListBox1, 2);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(TreeView1);
    splitter->addWidget(mitte);
    splitter->setStretchFactor(1, 1);
    // The tree starts at 250 and the mail area at 850 pixels of the 1100-wide window. Stretch
    // factor 1 lets only the mail area grow on resize.
    splitter->setSizes({250, 850});
    auto* oben = new QHBoxLayout;
    oben->addWidget(LMDSpeedButton1);
    oben->addWidget(editOrdner, 1);
    oben->addWidget(btnPostfach);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(splitter, 1);
}

void TDlgOutlookMails::kontoUebernehmen(const MailKonto& konto) {
    // Used by every call started after this, including the tree reload that btnPostfachClick
    // triggers next.
    m_factory = [konto] { return MailClientFuerKonto(konto); };
    m_limitMs = (konto.zeitlimitSekunden + 5) * 1000;
    editOrdner->setText(konto.adresse());
}

void TDlgOutlookMails::btnPostfachClick() {
    // Returns without change when the dialog is cancelled or the file could not be written.
    // Otherwise the account is read back from the file, so the window uses exactly what was saved.
    if (!TDlgPostfach::bearbeiten(m_userFile, this)) return;
    kontoUebernehmen(MailKonto::read(m_userFile));
    // The old output and mail list belong to the previous mailbox, so they are cleared before the
    // tree is rebuilt from the new one.
    ListBox1->clear();
    lstMails->setMails({});
    FormShow();
}

void TDlgOutlookMails::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window.
    // Only a show() by the program reloads the tree.
    if (!event->spontaneous()) FormShow();
}

void TDlgOutlookMails::warten(bool on) {
    // This is a counter, not a flag. With a tree load and a mail listing both running, the first
    // answer takes it from 2 to 1, and the cursor stays until the second answer arrives.
    m_laufend += on ? 1 : -1;
    if (m_laufend > 0)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void TDlgOutlookMails::fehlerZeile(const QString& message) { ListBox1->addItem(message); }

void TDlgOutlookMails::FormShow() {
    // Rebuilt on every showing; the answer of an older showing is dropped.
    static int s_nr = 0;
    // The static counter is shared by all windows, but the current number lives in this window's
    // property. Each answer compares its captured nr with the latest request of its own window.
    const int nr = ++s_nr;
    setProperty("ordnerBaumNr", nr);
    warten(true);
    MailAbrufStarten<QList<MailFolder>>(
        this, m_factory, m_limitMs, [](MailClient& c) { return c.folders(); },
        [this, nr](const QList<MailFolder>& folders) {
            // The count is lowered before the staleness check, so a dropped answer still ends its
            // wait.
            warten(false);
            if (property("ordnerBaumNr").toInt() != nr) return;
            ordnerBaumFuellen(folders);
            emit ordnerBaumGeladen();
        },
        [this, nr](const QString& message) {
            warten(false);
            if (property("ordnerBaumNr").toInt() != nr) return;
            // On failure the tree is emptied so that no folder of an earlier listing can be
            // chosen; the message becomes a line of the output list.
            TreeView1->clear();
            fehlerZeile(message);
            emit ordnerBaumGeladen();
        });
}

void TDlgOutlookMails::ordnerBaumFuellen(const QList<MailFolder>& folders) {
    TreeView1->clear();
    for (const MailFolder& f : folders) addFolder(nullptr, TreeView1, f);
    // Setting the current item below emits currentItemChanged, which runs ordnerGewaehlt and so
    // lists the first folder's mails. With no folders, nothing is listed.
    TreeView1->expandAll();
    // The inbox is shown first (the tree has no current folder after clearing).
    if (QTreeWidgetItem* first = TreeView1->topLevelItem(0)) TreeView1->setCurrentItem(first);
}

void TDlgOutlookMails::ordnerGewaehlt(QTreeWidgetItem* item) {
    // A null item, as after the tree is cleared, lists nothing.
    if (item) ordnerAnzeigen(item->data(0, kPfadRole).toString());
}

void TDlgOutlookMails::ordnerAnzeigen(const QString& folderPath) {
    // This counter is separate from the tree's, so a mail listing and a tree load never invalidate
    // each other. Choosing folders quickly applies only the last folder's mails.
    static int s_nr = 0;
    const int nr = ++s_nr;
    setProperty("mailsNr", nr);
    warten(true);
    MailAbrufStarten<QList<MailItem>>(
        this, m_factory, m_limitMs, [folderPath](MailClient& c) { return c.items(folderPath); },
        [this, nr](const QList<MailItem>& items) {
            warten(false);
            if (property("mailsNr").toInt() != nr) return;
            lstMails->setMails(items);
            emit mailsGeladen();
        },
        [this, nr](const QString& message) {
            warten(false);
            if (property("mailsNr").toInt() != nr) return;
            // On failure the list is emptied, so mails of the previously chosen folder are not
            // shown under the new one.
            lstMails->setMails({});
            fehlerZeile(message);
            emit mailsGeladen();
        });
}

void TDlgOutlookMails::LMDSpeedButton1Click() {
    // Cleared at the start, so lines of an earlier test or drop are gone before the answer
    // arrives.
    ListBox1->clear();
    static int s_nr = 0;
    const int nr = ++s_nr;
    setProperty("testNr", nr);
    warten(true);
    // Carries the gathered lines and a MailError message out of the worker function together, so
    // lines written before a failure are not lost.
    struct Ergebnis {
        QStringList zeilen;
        QString fehler;
    };
    // Lines written before a failure stay, followed by the failure's message.
    MailAbrufStarten<Ergebnis>(
        this, m_factory, m_limitMs,
        [](MailClient& c) {
            Ergebnis e;
            try {
                const MailFolder inbox = c.defaultInbox();
                // If items() throws, this single line remains and the output shows the inbox name
                // before the message. On success, the next line replaces the list with one that
                // begins with the same line.
                e.zeilen << QStringLiteral("Folder: ") + inbox.name;
                e.zeilen = testZeilen(inbox, c.items(inbox.path));
            } catch (const MailError& error) {
                e.fehler = error.message();
            }
            return e;
        },
        [this, nr](const Ergebnis& e) {
            warten(false);
            if (property("testNr").toInt() != nr) return;
            // Lines come before the failure line, so a failed inbox read shows the folder line and
            // then the error.
            ListBox1->addItems(e.zeilen);
            if (!e.fehler.isEmpty()) fehlerZeile(e.fehler);
            emit testFertig();
        },
        [this, nr](const QString& message) {
            warten(false);
            if (property("testNr").toInt() != nr) return;
            fehlerZeile(message);
            emit testFertig();
        });
}

bool TDlgOutlookMails::eventFilter(QObject* watched, QEvent* event) {
    // Only the output list's viewport and the address field are handled; events for any other
    // watched object go to the base class.
    const bool liste = watched == ListBox1->viewport();
    if (!liste && watched != editOrdner) return QWidget::eventFilter(watched, event);
    const QWidget* ziel = liste ? static_cast<QWidget*>(ListBox1) : editOrdner;
    // Builds a line from the target's class name and the drag source's class name. It is called
    // only when source() is non-null.
    const auto quelleZeile = [ziel](const QDropEvent* e) {
        return QStringLiteral("Sender/Source:") +
               QString::fromLatin1(ziel->metaObject()->className()) + QLatin1Char('/') +
               QString::fromLatin1(e->source()->metaObject()->className());
    };
    switch (event->type()) {
        case QEvent::DragEnter: {
            auto* e = static_cast<QDragEnterEvent*>(event);
            // source() is non-null only for drags started inside this application, so this branch
            // covers mails and other in-program drags.
            if (e->source()) {
                // Something dragged from the program's own controls is named and accepted.
                ListBox1->addItem(quelleZeile(e));
                e->acceptProposedAction();
                return true;
            }
            // External drags are taken only by the output list and only when they carry URLs.
            // Returning false lets the address field handle other drags itself.
            if (liste && e->mimeData()->hasUrls()) {
                e->setDropAction(Qt::CopyAction);
                e->accept();
                return true;
            }
            return false;
        }
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            // DragMove applies the same rule as DragEnter; without this, the drop would be refused
            // while moving over the widget.
            if (e->source() || (liste && e->mimeData()->hasUrls())) {
                e->accept();
                return true;
            }
            return false;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            if (e->source()) {
                // On the address field an in-program drop is accepted but writes nothing.
                if (liste) ListBox1->addItem(quelleZeile(e));
                e->acceptProposedAction();
                return true;
            }
            // External drops on the address field are left to QLineEdit, which inserts dropped
            // text.
            if (!liste) return false;
            // Files dropped from the desktop: their paths, in order.
            for (const QUrl& url : e->mimeData()->urls())
                if (url.isLocalFile())
                    ListBox1->addItem(QDir::toNativeSeparators(url.toLocalFile()));
            // Non-local URLs add no line, but the drop is still accepted as a copy.
            e->setDropAction(Qt::CopyAction);
            e->accept();
            return true;
        }
        default:
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace capture
