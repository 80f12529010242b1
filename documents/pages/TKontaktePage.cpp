/*
 * Shows contacts on the left and the files linked to the current contact on the right, with
 * actions to link, unlink, open, view and rename those files. KontakteSuchen gathers the search
 * text, kind, status and "only with documents" choices into a KontaktSuche and reopens
 * m_qryKontakte. Every afterScroll of that query calls KontaktDokumenteLaden, which reopens
 * m_qryDokumente for the current ADRNR. m_dateiPruefung holds the file-existence checks that the
 * cell style hook uses for red marking; it is cleared whenever the document list opens or closes
 * and whenever the marking option changes. The contact panel's width is read and written with the
 * user settings, and it is applied to the splitter only once the page has a real width.
 */
#include "TKontaktePage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "GridCellDelegate.h"
#include "KontaktSeiteSql.h"
#include "NeuerDateiname.h"
#include "SeitenKopf.h"
#include "SpaltenTitel.h"
#include "SuchfeldTasten.h"
#include "app/AppState.h"
#include "app/PageButton.h"
#include "app/DataGrid.h"
#include "app/UpperCaseValidator.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "documents/ArtikelVerkn.h"
#include "documents/DokumentDateiWaehlen.h"
#include "documents/DokumentVerkn.h"
#include "documents/LinkPath.h"
#include "documents/LinkedFile.h"
#include "documents/VerknuepfteDateiUmbenennen.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/WaitGuards.h"
#include "platform/WinColor.h"

namespace documents {

namespace {
// Settings key for the folder of the last linked file. btnKontaktDokuNeuClick starts the file
// dialog there and stores the new file's folder back after inserting the link.
const QString kOpenDialogKey = QStringLiteral("OpenDialog2InitialDir");

// Beeps, then shows the database message in a warning box; "[s]" is filled from the one-element
// argument list, as in the rename message further down.
void showDbError(const db::DbError& e)
{
    platform::Shell::beep();
    db::MsgBox(QStringLiteral("[s]"), {e.message()}, db::MsgButtons::Ok, db::MsgKind::Warning);
}

// Builds a combo box with nothing chosen. Until the user picks an entry, its currentIndex of -1 is
// what KontakteSuchen passes on as the filter value.
QComboBox* makeList(QWidget* parent, const char* name, const QStringList& items, const QString& hint)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    list->setCurrentIndex(-1);  // nothing chosen at start
    list->setPlaceholderText(QStringLiteral("(keine Auswahl)"));
    list->setToolTip(hint);
    return list;
}
}  // namespace

TKontaktePage::TKontaktePage(app::AppState& state, app::PageHost& host, QWidget* parent)
    : WorkPage(state, host, parent),
      m_qryKontakte(new db::Query(&state.connection, this)),
      m_qryDokumente(new db::Query(&state.connection, this))
{
    setObjectName(QStringLiteral("tsKontakte"));
    m_qryKontakte->setObjectName(QStringLiteral("qryKontakte"));
    m_qryDokumente->setObjectName(QStringLiteral("qryKontaktDokumente"));

    SeitenKopf kopf = SeitenKopfErstellen(this, QStringLiteral("Kontakt-Dokumente"));
    btnZurueck = kopf.btnZurueck;
    btnHilfe = kopf.btnHilfe;
    btnDateiManager = kopf.btnDateiManager;

    // Collapsing is disabled so that neither panel can be dragged to zero width. With stretch
    // factor 0 the contact panel keeps the width set by applyPanelWidth, and the document panel
    // takes any width gained or lost when the window is resized.
    splitterKontakte = new QSplitter(Qt::Horizontal, this);
    splitterKontakte->setObjectName(QStringLiteral("splitterKontakte"));
    splitterKontakte->setChildrenCollapsible(false);
    splitterKontakte->addWidget(createContactPanel());
    splitterKontakte->addWidget(createDocumentPanel());
    splitterKontakte->setStretchFactor(0, 0);
    splitterKontakte->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(kopf.layout);
    layout->addWidget(splitterKontakte, 1);

    // Must run after both panels exist, because it connects their controls and both queries.
    connectControls();
}

TKontaktePage::~TKontaktePage() = default;

QWidget* TKontaktePage::createContactPanel()
{
    panKontakteGrid = new QWidget(this);
    QWidget* p = panKontakteGrid;
    p->setObjectName(QStringLiteral("panKontakteGrid"));

    auto* searchLabel = new QLabel(QStringLiteral("Suchen:"), p);
    editSearchKontakte = new QLineEdit(p);
    editSearchKontakte->setObjectName(QStringLiteral("editSearchKontakte"));
    editSearchKontakte->setValidator(new app::UpperCaseValidator(editSearchKontakte));
    editSearchKontakte->setToolTip(QStringLiteral(
        "Suchbegriff eingeben, bezieht sich auf die Angabe \"Sortierung\" rechts! Jokerzeichen ist das \"%\""));
    editSearchKontakte->setClearButtonEnabled(true);
    searchLabel->setBuddy(editSearchKontakte);
    btnKontakteRefresh = app::MakePageButton(p, "btnKontakteRefresh", QStringLiteral("Anzeige aktualisieren"),
                                    QStyle::SP_BrowserReload, QStringLiteral("Kontaktliste neu lesen"));

    auto* artLabel = new QLabel(QStringLiteral("Kontakt-Art:"), p);
    cboSearchKontaktArt = makeList(p, "cboSearchKontaktArt",
                                   {QStringLiteral("Alle"), QStringLiteral("Nur Kunden"), QStringLiteral("Nur Lieferanten")},
                                   QStringLiteral("Nur Kunden oder nur Lieferanten anzeigen"));
    artLabel->setBuddy(cboSearchKontaktArt);
    auto* statusLabel = new QLabel(QStringLiteral("Kontakt-Status:"), p);
    cboFilterStatus = makeList(p, "cboFilterStatus",
                               {QStringLiteral("Aktiv"), QStringLiteral("Inaktiv"), QStringLiteral("Marketing"),
                                QStringLiteral("Storno")},
                               QStringLiteral("Nur Kontakte mit diesem Status anzeigen"));
    statusLabel->setBuddy(cboFilterStatus);
    chkKontakteNurMitDoks = new QCheckBox(QStringLiteral("Nur Kontakte mit Dok's."), p);
    chkKontakteNurMitDoks->setObjectName(QStringLiteral("chkKontakteNurMitDoks"));
    chkKontakteNurMitDoks->setToolTip(QStringLiteral("Nur Kontakte anzeigen, mit denen Dokumente verknüpft sind"));

    grdKontakte = new app::DataGrid(p);
    grdKontakte->setObjectName(QStringLiteral("grdKontakte"));
    grdKontakte->setQuery(m_qryKontakte);
    // Each entry gives the query field, the column title and a width; ADRNR is last but is still
    // the key that aktuelleAdrNr reads from the query.
    grdKontakte->setColumns({
        {QStringLiteral("ANZAHL"), QStringLiteral("Anz.Dok."), 8},
        {QStringLiteral("KURZNAME"), QStringLiteral("Kurzname"), 20},
        {QStringLiteral("LANDKENNZ"), QStringLiteral("Land"), 5},
        {QStringLiteral("PLZ"), QStringLiteral("PLZ"), 8},
        {QStringLiteral("ORT"), QStringLiteral("Ort"), 15},
        {QStringLiteral("STR"), QStringLiteral("Str."), 15},
        {QStringLiteral("ANSCHRIFT"), QStringLiteral("Name/Firma"), 30},
        {QStringLiteral("TELGESCH"), QStringLiteral("Tel.gesch."), 20},
        {QStringLiteral("TELEFAX"), QStringLiteral("Fax"), 20},
        {QStringLiteral("TELPRIV"), QStringLiteral("Tel.priv."), 21},
        {QStringLiteral("TELMOBIL"), QStringLiteral("Tel.mobil"), 20},
        {QStringLiteral("BEMERKUNG"), QStringLiteral("Bem."), 20},
        {QStringLiteral("HOMEPAGE"), QStringLiteral("Internet"), 25},
        {QStringLiteral("STICHWORT"), QStringLiteral("Stichwort"), 20},
        {QStringLiteral("KUNDENNR"), QStringLiteral("KundenNr."), 8},
        {QStringLiteral("LIEFERNR"), QStringLiteral("Lief.Nr."), 8},
        {QStringLiteral("MAIL"), QStringLiteral("MAIL"), 30},
        {QStringLiteral("ADRNR"), QStringLiteral("Adr.~Nr."), 6},
    });
    SpaltenTitelLesbar(grdKontakte);
    grdKontakte->setItemDelegate(new GridCellDelegate(grdKontakte));
    // Marks the column of the shared order sOrderByAdr as KontaktSortierung gives it back;
    // KontakteSuchen stores that same normalised value and sorts by it.
    grdKontakte->setSortField(KontaktSortierung(m_state.sOrderByAdr));

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(editSearchKontakte, 1);
    searchRow->addWidget(btnKontakteRefresh);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(artLabel);
    filterRow->addWidget(cboSearchKontaktArt);
    filterRow->addSpacing(10);
    filterRow->addWidget(statusLabel);
    filterRow->addWidget(cboFilterStatus);
    filterRow->addSpacing(10);
    filterRow->addWidget(chkKontakteNurMitDoks);
    filterRow->addStretch();

    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->addLayout(searchRow);
    layout->addLayout(filterRow);
    layout->addWidget(grdKontakte, 1);
    return p;
}

QWidget* TKontaktePage::createDocumentPanel()
{
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("panKontaktDokumente"));
    auto* caption = new QLabel(QStringLiteral("Dokumente des Kontakts"), p);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);

    btnKontaktDokuNeu = app::MakePageButton(p, "btnKontaktDokuNeu", QStringLiteral("Neu verkn."), QStyle::SP_FileDialogNewFolder,
                                   QStringLiteral("Eine Datei mit dem Kontakt verknüpfen"));
    btnDokuKontaktLoeschen = app::MakePageButton(p, "btnDokuKontaktLoeschen", QStringLiteral("Löschen"), QStyle::SP_TrashIcon,
                                        QStringLiteral("Die Verknüpfung löschen (die Datei bleibt erhalten)"));
    btnKontaktOpenDok = app::MakePageButton(p, "btnKontaktOpenDok", QStringLiteral("Öffnen"), QStyle::SP_DialogOpenButton,
                                   QStringLiteral("Das Dokument mit dem zugehörigen Programm öffnen"));
    btnKontaktViewDok = app::MakePageButton(p, "btnKontaktViewDok", QStringLiteral("Anzeigen"),
                                   QStyle::SP_FileDialogContentsView,
                                   QStringLiteral("Das Dokument in der Dokument-Ansicht anzeigen"));
    btnKontaktDokuUmbenennen = app::MakePageButton(p, "btnKontaktDokuUmbenennen", QStringLiteral("Datei umbenennen"),
                                          QStyle::SP_FileIcon, QStringLiteral("Die Datei auf der Festplatte umbenennen"));
    chkKontakteUngueltVerknMark = new QCheckBox(QStringLiteral("Ungültige Verknüpfungen prüfen/markieren"), p);
    chkKontakteUngueltVerknMark->setObjectName(QStringLiteral("chkKontakteUngueltVerknMark"));
    chkKontakteUngueltVerknMark->setToolTip(QStringLiteral("Verknüpfungen, deren Datei fehlt, rot anzeigen"));

    grdKontaktDokumente = new app::DataGrid(p);
    grdKontaktDokumente->setObjectName(QStringLiteral("grdKontaktDokumente"));
    grdKontaktDokumente->setQuery(m_qryDokumente);
    grdKontaktDokumente->setColumns({
        {QStringLiteral("D_DATEINAME"), QStringLiteral("Dok.-Name"), 24},
        {QStringLiteral("D_PFAD"), QStringLiteral("Dok.-Pfad"), 31},
        {QStringLiteral("D_BEZUG_AUFTRNR"), QStringLiteral("Zu Auftr.Nr."), 9},
        {QStringLiteral("D_BETREFF"), QStringLiteral("Betreff"), 29},
        {QStringLiteral("D_BEMERKUNG"), QStringLiteral("Bemerkung"), 25},
        {QStringLiteral("ERFDATUM"), QStringLiteral("Erf.-Datum"), 12},
        {QStringLiteral("ERFUSER"), QStringLiteral("Benutzer"), 7},
        {QStringLiteral("D_BEZUG_BESTELLNR"), QStringLiteral("Zu Best.Nr."), 10},
        {QStringLiteral("D_BEZUG_RECHNNR"), QStringLiteral("Zu Rech.Nr."), 10},
    });
    SpaltenTitelLesbar(grdKontaktDokumente);
    grdKontaktDokumente->setItemDelegate(new GridCellDelegate(grdKontaktDokumente));
    // Called for each cell while painting. It only changes colours for links whose file is
    // missing, and only while marking is switched on.
    grdKontaktDokumente->setCellStyleHook([this](const db::Query& q, int row, const QString& field, app::CellStyle& s) {
        grdKontaktDokumenteCalcCellColors(q, row, field, s);
    });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* b : {btnKontaktDokuNeu, btnDokuKontaktLoeschen, btnKontaktOpenDok, btnKontaktViewDok,
                           btnKontaktDokuUmbenennen})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->addWidget(caption);
    layout->addLayout(buttons);
    layout->addWidget(chkKontakteUngueltVerknMark);
    layout->addWidget(grdKontaktDokumente, 1);
    return p;
}

void TKontaktePage::connectControls()
{
    connect(btnZurueck, &QPushButton::clicked, this, [this] { m_host.showMenuPage(); });
    connect(btnHilfe, &QPushButton::clicked, this, [this] { m_host.openOnlineHelp(); });
    connect(btnDateiManager, &QPushButton::clicked, this, [this] { m_host.openFileManager(); });

    connect(btnKontakteRefresh, &QPushButton::clicked, this, &TKontaktePage::btnKontakteRefreshClick);
    // Qt emits clicked only for user clicks, not for setChecked. Restoring this option in
    // readSettings therefore does not start a search.
    connect(chkKontakteNurMitDoks, &QCheckBox::clicked, this, &TKontaktePage::btnKontakteRefreshClick);
    // activated, like clicked, fires only on a user's choice, so setting an index in code does not
    // start a search.
    connect(cboSearchKontaktArt, &QComboBox::activated, this, &TKontaktePage::cboFilterClick);
    connect(cboFilterStatus, &QComboBox::activated, this, &TKontaktePage::cboFilterClick);
    // Paging keys move the current contact through blaettern. Keys that KontaktSucheBeiTaste
    // accepts run a fresh search with 0, so no earlier contact is looked up again.
    new SuchfeldTasten(
        editSearchKontakte, [this](int rows) { blaettern(rows); },
        [this](int keyCode) {
            if (KontaktSucheBeiTaste(keyCode)) KontakteSuchen(0);
        });
    // The field's clear button empties the search term: the list follows, as after typing.
    // The field empties itself after the click has been handled, so the search waits too.
    if (auto* clear = editSearchKontakte->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        connect(clear, &QAction::triggered, this, [this] { KontakteSuchen(0); }, Qt::QueuedConnection);
    // A column title click makes that field the shared contact order and searches again;
    // KontakteSuchen normalises the field before it is used.
    connect(grdKontakte, &app::DataGrid::titleClicked, this, [this](const QString& field) {
        m_state.sOrderByAdr = field;
        KontakteSuchen(0);
    });
    // Every change of the current contact reloads its documents.
    connect(m_qryKontakte, &db::Query::afterScroll, this, &TKontaktePage::KontaktDokumenteLaden);
    // The current row of a missing file gets a red background, so every move must repaint both the
    // row that gains that style and the one that loses it.
    connect(m_qryDokumente, &db::Query::afterScroll, grdKontaktDokumente, &app::DataGrid::refreshStyles);
    // The checks belong to the rows of one opened list; after a reopen or close they would
    // describe other links.
    connect(m_qryDokumente, &db::Query::afterOpen, this, [this] { m_dateiPruefung.vergessen(); });
    connect(m_qryDokumente, &db::Query::afterClose, this, [this] { m_dateiPruefung.vergessen(); });
    // Clearing the checks makes the next paint test the files again. The signal reports the new
    // state to pages that follow this option.
    connect(chkKontakteUngueltVerknMark, &QCheckBox::toggled, this, [this](bool on) {
        m_dateiPruefung.vergessen();
        grdKontaktDokumente->refreshStyles();
        emit invalidLinkMarkingChanged(on);
    });

    connect(btnKontaktDokuNeu, &QPushButton::clicked, this, &TKontaktePage::btnKontaktDokuNeuClick);
    connect(btnDokuKontaktLoeschen, &QPushButton::clicked, this, &TKontaktePage::btnDokuKontaktLoeschenClick);
    connect(btnKontaktOpenDok, &QPushButton::clicked, this, &TKontaktePage::btnKontaktOpenDokClick);
    // Activating a document row opens it, just as the "Öffnen" button does.
    connect(grdKontaktDokumente, &app::DataGrid::rowActivated, this, &TKontaktePage::btnKontaktOpenDokClick);
    connect(btnKontaktViewDok, &QPushButton::clicked, this, &TKontaktePage::btnKontaktViewDokClick);
    connect(btnKontaktDokuUmbenennen, &QPushButton::clicked, this, &TKontaktePage::btnKontaktDokuUmbenennenClick);
    // Each drag of the splitter handle stores the new contact panel width.
    connect(splitterKontakte, &QSplitter::splitterMoved, this, &TKontaktePage::rememberPanelWidth);
}

// ---- Settings ----

void TKontaktePage::readSettings()
{
    // The search is not rerun here; the restored options take effect with the next search.
    const app::UserSettings& s = m_state.userSettings;
    chkKontakteNurMitDoks->setChecked(s.flag(QStringLiteral("chkKontakteNurMitDoks")));
    // The voucher page hears the option once, also when it stays as it was.
    const bool marking = s.flag(QStringLiteral("chkKontakteUngueltVerknMark"));
    // Qt emits toggled only on a real change. When the stored value equals the current one,
    // setChecked stays silent, so the signal is sent here instead; when the value differs, the
    // toggled connection sends it.
    if (chkKontakteUngueltVerknMark->isChecked() == marking) emit invalidLinkMarkingChanged(marking);
    chkKontakteUngueltVerknMark->setChecked(marking);
    // The width flag is reset so that the stored width replaces the splitter's current sizes,
    // either now if the page is visible or in the next showEvent.
    m_gridWidth = s.integer(QStringLiteral("panKontakteGridWidth"));
    m_widthApplied = false;
    if (isVisible()) applyPanelWidth();
    grdKontakte->setSortField(KontaktSortierung(m_state.sOrderByAdr));
}

void TKontaktePage::writeSettings()
{
    app::UserSettings& s = m_state.userSettings;
    // Copies the splitter's current width into m_gridWidth before saving, but only if a width was
    // applied.
    rememberPanelWidth();
    s.set(QStringLiteral("chkKontakteNurMitDoks"), chkKontakteNurMitDoks->isChecked());
    s.set(QStringLiteral("chkKontakteUngueltVerknMark"), chkKontakteUngueltVerknMark->isChecked());
    s.set(QStringLiteral("panKontakteGridWidth"), m_gridWidth);
}

// Tells other pages whether links to missing files are currently marked on this page.
bool TKontaktePage::invalidLinkMarking() const { return chkKontakteUngueltVerknMark->isChecked(); }

// The stored width is applied once per readSettings, on the first show, because only a shown
// splitter has its real width.
void TKontaktePage::showEvent(QShowEvent* event)
{
    WorkPage::showEvent(event);
    if (!m_widthApplied) applyPanelWidth();
}

void TKontaktePage::applyPanelWidth()
{
    // Example: splitter width 1000, handle 6, stored width 400 gives sizes {400, 594}. With a
    // stored width of 900 the document panel still gets at least 200, giving {900, 200}.
    const int total = splitterKontakte->width() - splitterKontakte->handleWidth();
    splitterKontakte->setSizes({m_gridWidth, qMax(200, total - m_gridWidth)});
    m_widthApplied = true;
}

// Only a width the user could see is kept: a page never shown keeps the stored one.
void TKontaktePage::rememberPanelWidth()
{
    // Before a width has been applied, the splitter's sizes are its initial layout, not a width
    // the user chose.
    if (!m_widthApplied) return;
    const QList<int> sizes = splitterKontakte->sizes();
    // An empty or zero first size keeps the previous width, so a zero is never saved.
    if (!sizes.isEmpty() && sizes.first() > 0) m_gridWidth = sizes.first();
}

// ---- Lists ----

void TKontaktePage::KontakteSuchen(int adrNrWieder)
{
    // Stores the normalised order back, so the grid's marked column, the SQL and the next settings
    // all use the same field.
    m_state.sOrderByAdr = KontaktSortierung(m_state.sOrderByAdr);
    KontaktSuche suche;
    suche.suchtext = editSearchKontakte->text();
    suche.status = cboFilterStatus->currentIndex();
    suche.art = cboSearchKontaktArt->currentIndex();
    suche.nurMitDoks = chkKontakteNurMitDoks->isChecked();
    suche.orderBy = m_state.sOrderByAdr;
    grdKontakte->setSortField(m_state.sOrderByAdr);

    // Keeps the grid from repainting while the contact list is closed and rebuilt.
    platform::UpdatesSuspendedGuard suspended(grdKontakte);
    // Closing first means a failed open leaves the list closed rather than showing the old result,
    // and the check below then closes the documents too.
    db::QueryClose(*m_qryKontakte);
    try {
        db::QueryOpenSql(*m_qryKontakte, KontakteSuchenSql(suche));
        // Example: before the refresh the contact with ADRNR 57 was current; if the new result
        // still lists it, the list stands on it again. A value of 0 skips the lookup.
        if (adrNrWieder > 0) m_qryKontakte->locate(QStringLiteral("ADRNR"), adrNrWieder);
    } catch (const db::DbError& e) {
        showDbError(e);
    }
    // Without a listed contact the documents of the one listed before would stand there
    // as if they belonged to nobody; they go with it.
    if (!m_qryKontakte->isOpen() || m_qryKontakte->isEmpty()) db::QueryClose(*m_qryDokumente);
}

void TKontaktePage::KontaktDokumenteLaden()
{
    // Without a current contact the document list is left as it is; hatAktuellenLink keeps the
    // actions away from such leftover rows.
    const int adrNr = aktuelleAdrNr();
    if (adrNr <= 0) return;
    platform::UpdatesSuspendedGuard suspended(grdKontaktDokumente);
    try {
        // Replaces whatever the document list showed before with the links of this ADRNR; a
        // database error leaves it as the failed open left it.
        db::QueryOpenSql(*m_qryDokumente, KontaktDokumenteSql(adrNr));
    } catch (const db::DbError& e) {
        showDbError(e);
    }
}

// A refresh searches again and goes back to the current contact, if there is one.
void TKontaktePage::btnKontakteRefreshClick() { KontakteSuchen(aktuelleAdrNr()); }

void TKontaktePage::cboFilterClick()
{
    // An empty search field is filled with "*" before a filter change searches.
    if (editSearchKontakte->text().isEmpty()) editSearchKontakte->setText(QStringLiteral("*"));
    btnKontakteRefreshClick();
}

void TKontaktePage::blaettern(int rows)
{
    // Moves by the given row count from the current row; for example, row 10 and rows -5 go to row
    // 5. Nothing happens on a closed or empty list.
    if (m_qryKontakte->isOpen() && !m_qryKontakte->isEmpty())
        m_qryKontakte->moveTo(m_qryKontakte->currentRow() + rows);
}

int TKontaktePage::aktuelleAdrNr() const
{
    // 0 stands for "no contact", and every caller treats a value of 0 or less that way.
    if (!m_qryKontakte->isOpen() || m_qryKontakte->isEmpty()) return 0;
    return db::FieldInt(*m_qryKontakte, QStringLiteral("ADRNR"));
}

// The document list may still show the links of a contact that a later search no longer
// lists; they are nobody's current links then, and the actions leave them alone.
bool TKontaktePage::hatAktuellenLink() const
{
    return m_qryDokumente->isOpen() && !m_qryDokumente->isEmpty() && aktuelleAdrNr() > 0;
}

// Reads from the current row of the document list; callers check hatAktuellenLink first.
QString TKontaktePage::linkFeld(const QString& field) const { return db::FieldStr(*m_qryDokumente, field); }

void TKontaktePage::dokumenteLadenUndFinden(int id)
{
    KontaktDokumenteLaden();
    // Used after a change to a link: the list is reloaded and goes back to the same link by its
    // ID, if that link is still listed.
    if (m_qryDokumente->isOpen()) m_qryDokumente->locate(QStringLiteral("ID"), id);
}

void TKontaktePage::grdKontaktDokumenteCalcCellColors(const db::Query& list, int row, const QString&,
                                                      app::CellStyle& style)
{
    // No colours while marking is off, and none for links whose file exists. The check's results
    // stay cached until vergessen is called.
    if (!chkKontakteUngueltVerknMark->isChecked() || !m_dateiPruefung.fehlt(list, row)) return;
    // The current row is inverted to red so the marking stays visible over the selection colour;
    // all other missing rows only get red text.
    if (row == list.currentRow()) {
        style.background = Qt::red;
        style.foreground = Qt::white;
    } else {
        style.foreground = Qt::red;
    }
}

// ---- Actions ----

void TKontaktePage::btnKontaktDokuNeuClick()
{
    const int adrNr = aktuelleAdrNr();
    // A link always needs a contact, so the user is told to pick one before any file dialog opens.
    if (adrNr <= 0) {
        db::MsgBox(QStringLiteral("Bitte wählen Sie zuerst einen Kontakt aus der Liste aus.[LF]"
                                  "Das Dokument wird mit dem markierten Kontakt verknüpft."),
                   {}, db::MsgButtons::Ok, db::MsgKind::Information);
        return;
    }
    const QString datei = DokumentDateiWaehlen(m_state.userSettings.text(kOpenDialogKey));
    // An empty name means the dialog was cancelled.
    if (datei.isEmpty()) return;
    // LinkOfFile splits the chosen file into the folder and name to store, using the link table's
    // column sizes. When LinkRefused judges the reported problem, the action ends and nothing is
    // inserted.
    const LinkOfLocalFile gewaehlt = LinkOfFile(datei, DocumentLinkColumns(m_state.connection));
    if (LinkRefused(gewaehlt.problem)) return;
    DokumentVerkn link;
    link.D_BEZUG_ADRNR = adrNr;
    // The contact's KURZNAME is stored with the link as its recipient short name, next to the
    // ADRNR that ties the link to the contact.
    link.D_EMPF_KURZNAME = db::FieldStr(*m_qryKontakte, QStringLiteral("KURZNAME"));
    link.D_PFAD = gewaehlt.storedFolder;
    link.D_DATEINAME = gewaehlt.name;
    link.ERFUSER = m_state.strKurzname;
    DokumentVerknEinfuegen(m_state.qry1, DokumentVerknArt::KontaktDatei, link);
    // The dialog's start folder is updated only after the insert call has returned.
    m_state.userSettings.set(kOpenDialogKey, FolderPartOf(datei));
    KontaktDokumenteLaden();
}

void TKontaktePage::btnDokuKontaktLoeschenClick()
{
    // This also covers leftover links of a contact that a later search no longer lists.
    if (!hatAktuellenLink()) return;
    if (db::MsgBox(QStringLiteral("Wollen Sie diese Dokumentenverknüpfung wirklich löschen?"), {},
                   db::MsgButtons::YesNo, db::MsgKind::Confirmation) != db::mrYes)
        return;
    // Only the link row with this ID is deleted; the file itself stays on disk, as the button's
    // tooltip says.
    db::QueryExecSql(m_state.qry1, KontaktDokumentLoeschenSql(db::FieldInt(*m_qryDokumente, QStringLiteral("ID"))));
    KontaktDokumenteLaden();
}

void TKontaktePage::btnKontaktOpenDokClick()
{
    if (!hatAktuellenLink()) return;
    const QString pfad = linkFeld(QStringLiteral("D_PFAD"));
    const QString datei = linkFeld(QStringLiteral("D_DATEINAME"));
    // A link with an empty name has nothing to open.
    if (datei.isEmpty()) return;
    // A link without a folder is a web address: it goes to the browser.
    if (pfad.trimmed().isEmpty())
        platform::Shell::openUrl(QUrl::fromUserInput(datei.trimmed()));
    else
        platform::Shell::openPath(LocalLinkFile(pfad, datei));
}

void TKontaktePage::btnKontaktViewDokClick()
{
    if (!hatAktuellenLink()) return;
    const QString pfad = linkFeld(QStringLiteral("D_PFAD"));
    const QString datei = linkFeld(QStringLiteral("D_DATEINAME"));
    // A web address (no folder) goes to the viewer as it is.
    m_host.viewDocument(pfad.trimmed().isEmpty() ? datei : LocalLinkFile(pfad, datei));
}

void TKontaktePage::btnKontaktDokuUmbenennenClick()
{
    if (!hatAktuellenLink()) return;
    const QString pfad = linkFeld(QStringLiteral("D_PFAD"));
    const QString datei = linkFeld(QStringLiteral("D_DATEINAME"));
    const int id = db::FieldInt(*m_qryDokumente, QStringLiteral("ID"));
    // A link with no folder is a web address, so there is no file on disk to rename.
    if (pfad.trimmed().isEmpty()) {
        db::MsgBox(QStringLiteral("[s][LF]ist eine Internet-Adresse und keine Datei; sie kann nicht umbenannt werden."),
                   {datei}, db::MsgButtons::Ok, db::MsgKind::Information);
        return;
    }
    const std::optional<QString> neuerName =
        NeuenDateinamenErfragen(pfad, datei, DocumentLinkColumns(m_state.connection).nameWidth);
    if (!neuerName) return;
    // The link follows only a file that really got its new name; a link that cannot follow
    // takes the file back to the name it still names.
    const QString ordner = LocalLinkFolder(pfad);
    // If renaming the file fails, the link is left unchanged.
    if (VerknuepfteDateiUmbenennen(ordner, datei, *neuerName)) {
        try {
            db::QueryExecSql(m_state.qry1, KontaktDokumentDateinameSql(*neuerName, id));
        } catch (const db::DbError&) {
            // The file gets its old name back so that it matches the unchanged link again; the
            // database error then goes on to the caller.
            VerknuepfteDateiUmbenennen(ordner, *neuerName, datei);
            throw;
        }
    }
    // Reached after a successful rename or a failed file rename; the list is reloaded and goes
    // back to the same link by its ID.
    dokumenteLadenUndFinden(id);
}

}  // namespace documents
