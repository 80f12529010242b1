/*
 * Builds the article-documents page: a group tree, an article list with search field and filters,
 * and the list of files linked to the current article, side by side in a splitter. Each search
 * rebuilds the article query from the tree filter, the search text, the article kind, the check
 * box and the sort field; each scroll of that query reloads the document query for the new article
 * number. Link actions read the document query's current row, write through m_state.qry1 and
 * reopen the document list, seeking the link again by its LFDNR. Panel widths read before the page
 * is shown are applied in showEvent.
 */
#include "TArtikelPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "ArtikelSeiteSql.h"
#include "DateiManagerDrop.h"
#include "GridCellDelegate.h"
#include "NeuerDateiname.h"
#include "SeitenKopf.h"
#include "SpaltenTitel.h"
#include "StandardBild.h"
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
#include "documents/LinkColumns.h"
#include "documents/LinkPath.h"
#include "documents/VerknuepfteDateiUmbenennen.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/WaitGuards.h"
#include "platform/WinColor.h"

namespace documents {

namespace {
// Settings key for the folder of the last chosen file, so that the next file dialog starts there.
const QString kOpenDialogKey = QStringLiteral("OpenDialog1InitialDir");

// Beeps, then shows the template with the error's message as its argument and only an OK button.
void showDbError(const QString& templ, const db::DbError& e, db::MsgKind kind)
{
    platform::Shell::beep();
    db::MsgBox(templ, {e.message()}, db::MsgButtons::Ok, kind);
}
}  // namespace

// Both queries use the app state's connection and are children of the page, so they are deleted
// with it.
TArtikelPage::TArtikelPage(app::AppState& state, app::PageHost& host, QWidget* parent)
    : WorkPage(state, host, parent),
      m_qryArtikel(new db::Query(&state.connection, this)),
      m_qryDokumente(new db::Query(&state.connection, this))
{
    setObjectName(QStringLiteral("tsArtikel"));
    m_qryArtikel->setObjectName(QStringLiteral("qryArtikel"));
    m_qryDokumente->setObjectName(QStringLiteral("qryArtikelDokumente"));

    // The header's buttons are kept as members so that connectControls can wire them; the header
    // layout goes on top of the page's layout.
    SeitenKopf kopf = SeitenKopfErstellen(this, QStringLiteral("Artikel-Dokumente"));
    btnZurueck = kopf.btnZurueck;
    btnHilfe = kopf.btnHilfe;
    btnDateiManager = kopf.btnDateiManager;

    splitterArtikel = new QSplitter(Qt::Horizontal, this);
    splitterArtikel->setObjectName(QStringLiteral("splitterArtikel"));
    // Dragging cannot collapse a panel to zero width.
    splitterArtikel->setChildrenCollapsible(false);
    splitterArtikel->addWidget(createTreePanel());
    splitterArtikel->addWidget(createArticlePanel());
    splitterArtikel->addWidget(createDocumentPanel());
    // Only the middle article panel takes extra width when the splitter grows; tree and document
    // panels keep theirs.
    splitterArtikel->setStretchFactor(0, 0);
    splitterArtikel->setStretchFactor(1, 1);
    splitterArtikel->setStretchFactor(2, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(kopf.layout);
    layout->addWidget(splitterArtikel, 1);

    connectControls();
}

TArtikelPage::~TArtikelPage() = default;

// Builds the left panel: the group tree and, above it, a frame that shows the current group
// filter. The three filter labels start hidden with only the note "Alle Artikelgruppen" shown;
// TreeView1Click fills and shows them, and their texts are the filter that ArtikelSuchen reads.
QWidget* TArtikelPage::createTreePanel()
{
    panArtikelTree = new QWidget(this);
    panArtikelTree->setObjectName(QStringLiteral("panArtikelTree"));
    auto* caption = new QLabel(QStringLiteral("Artikelgruppen"), panArtikelTree);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    labOBERGRUPPE = new QLabel(panArtikelTree);
    labOBERGRUPPE->setObjectName(QStringLiteral("labOBERGRUPPE"));
    labOBERGRUPPE->setFont(bold);
    labGruppe = new QLabel(panArtikelTree);
    labGruppe->setObjectName(QStringLiteral("labGruppe"));
    labGru2 = new QLabel(panArtikelTree);
    labGru2->setObjectName(QStringLiteral("labGru2"));
    TreeView1 = new QTreeWidget(panArtikelTree);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(true);
    TreeView1->setToolTip(QStringLiteral("Artikelgruppe anklicken, um die Artikelliste auf diese Gruppe zu beschränken"));

    auto* filter = new QFrame(panArtikelTree);
    filter->setFrameShape(QFrame::StyledPanel);
    auto* filterLayout = new QVBoxLayout(filter);
    filterLayout->setContentsMargins(6, 4, 6, 4);
    filterLayout->setSpacing(1);
    m_labAlleGruppen = new QLabel(QStringLiteral("Alle Artikelgruppen"), filter);
    // Disabled so that the note is drawn greyed.
    m_labAlleGruppen->setEnabled(false);
    filterLayout->addWidget(m_labAlleGruppen);
    for (QLabel* l : {labOBERGRUPPE, labGruppe, labGru2}) {
        filterLayout->addWidget(l);
        l->setVisible(false);
    }

    auto* layout = new QVBoxLayout(panArtikelTree);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->addWidget(caption);
    layout->addWidget(filter);
    layout->addWidget(TreeView1, 1);
    return panArtikelTree;
}

// Builds the middle panel: search field, refresh button, article-kind radio buttons, the check box
// for articles with documents and the article grid bound to m_qryArtikel.
QWidget* TArtikelPage::createArticlePanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panArtikelListe"));
    auto* searchLabel = new QLabel(QStringLiteral("Suchen:"), panel);
    EditSearchArt = new QLineEdit(panel);
    EditSearchArt->setObjectName(QStringLiteral("EditSearchArt"));
    EditSearchArt->setValidator(new app::UpperCaseValidator(EditSearchArt));
    EditSearchArt->setToolTip(QStringLiteral(
        "Suchbegriff eingeben, bezieht sich auf die Angabe \"Sortierung\" rechts! Jokerzeichen ist das \"%\""));
    EditSearchArt->setClearButtonEnabled(true);
    searchLabel->setBuddy(EditSearchArt);
    btnArtikelRefresh = app::MakePageButton(panel, "btnArtikelRefresh", QStringLiteral("Anzeige aktualisieren"),
                                   QStyle::SP_BrowserReload, QStringLiteral("Artikelliste neu lesen"));

    rgrpArtikelart = new QGroupBox(QStringLiteral("Artikelart:"), panel);
    rgrpArtikelart->setObjectName(QStringLiteral("rgrpArtikelart"));
    rgrpArtikelartItems = new QButtonGroup(rgrpArtikelart);
    auto* radios = new QGridLayout(rgrpArtikelart);
    radios->setContentsMargins(8, 4, 8, 4);
    radios->setVerticalSpacing(2);
    const QStringList arten{QStringLiteral("Alle"), QStringLiteral("Miete"), QStringLiteral("Verkauf"),
                            QStringLiteral("Diensteistungen"), QStringLiteral("Arbeitszeit")};
    for (int i = 0; i < arten.size(); ++i) {
        auto* radio = new QRadioButton(arten.at(i), rgrpArtikelart);
        // The button id is the radio's index, 0 for "Alle" up to 4; ArtikelSuchen passes the
        // checked id on as the article kind.
        rgrpArtikelartItems->addButton(radio, i);
        // Two columns, filled top to bottom.
        radios->addWidget(radio, i % 3, i / 3);
    }
    // With "Alle" checked from the start, checkedId is 0 rather than -1 until the user picks
    // another kind.
    rgrpArtikelartItems->button(0)->setChecked(true);

    chkArtikelNurMitDoks = new QCheckBox(QStringLiteral("Nur Art. mit Dok's."), panel);
    chkArtikelNurMitDoks->setObjectName(QStringLiteral("chkArtikelNurMitDoks"));
    chkArtikelNurMitDoks->setToolTip(QStringLiteral("Nur Artikel anzeigen, mit denen Dokumente verknüpft sind"));

    grdArtikel = new app::DataGrid(panel);
    grdArtikel->setObjectName(QStringLiteral("grdArtikel"));
    grdArtikel->setQuery(m_qryArtikel);
    grdArtikel->setColumns({
        {QStringLiteral("ANZBILDER"), QStringLiteral("Anz.Dok."), 8},
        {QStringLiteral("ARTNR"), QStringLiteral("Art.Nr."), 15},
        {QStringLiteral("TYP"), QStringLiteral("Typ"), 27},
        {QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung"), 36},
        {QStringLiteral("OBERGRUPPE"), QStringLiteral("Obergruppe"), 9},
        {QStringLiteral("GRUPPE"), QStringLiteral("Gruppe"), 7},
        {QStringLiteral("UNTGRUPPE"), QStringLiteral("Unt.Gruppe"), 10},
        {QStringLiteral("HERSTELLER"), QStringLiteral("Hersteller"), 18},
        {QStringLiteral("LAGERORT"), QStringLiteral("Lagerort"), 10},
        {QStringLiteral("ARTIKELART"), QStringLiteral("Art.art"), 10},
        {QStringLiteral("KENNZ1"), QStringLiteral("KENNZ1"), 15},
        {QStringLiteral("KENNZ2"), QStringLiteral("KENNZ2"), 15},
        {QStringLiteral("KENNZ3"), QStringLiteral("KENNZ3"), 15},
        {QStringLiteral("KENNZ4"), QStringLiteral("KENNZ4"), 15},
        {QStringLiteral("KENNZ5"), QStringLiteral("KENNZ5"), 15},
    });
    // Runs after setColumns so that the titles just set are measured; the widths given with the
    // columns are only raised, never lowered.
    SpaltenTitelLesbar(grdArtikel);
    auto* delegate = new GridCellDelegate(grdArtikel);
    // ARTIKELART codes 1 to 5 are shown as short words, and an empty value shows "Fehler".
    delegate->setValueList(QStringLiteral("ARTIKELART"),
                           {{QStringLiteral("1"), QStringLiteral("Miete")},
                            {QStringLiteral("2"), QStringLiteral("Verkauf")},
                            {QStringLiteral("3"), QStringLiteral("Dienstl.")},
                            {QStringLiteral("4"), QStringLiteral("Arb.zeit")},
                            {QStringLiteral("5"), QStringLiteral("Text")},
                            {QString(), QStringLiteral("Fehler")}});
    grdArtikel->setItemDelegate(delegate);
    // The hook is called per cell with the grid's query and row; the colours come from
    // grdArtikelCalcCellColors.
    grdArtikel->setCellStyleHook([this](const db::Query& q, int row, const QString& field, app::CellStyle& s) {
        grdArtikelCalcCellColors(q, row, field, s);
    });
    // The stored sort field, passed through ArtikelSortierung, marks the sorted column before the
    // first search.
    grdArtikel->setSortField(ArtikelSortierung(m_state.sOrderByArtikel));

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(EditSearchArt, 1);
    searchRow->addWidget(btnArtikelRefresh);
    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(rgrpArtikelart);
    optionRow->addSpacing(12);
    optionRow->addWidget(chkArtikelNurMitDoks, 0, Qt::AlignBottom);
    optionRow->addStretch();

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addLayout(searchRow);
    layout->addLayout(optionRow);
    layout->addWidget(grdArtikel, 1);
    return panel;
}

// Builds the right panel: the link action buttons, two order buttons, the check box for missing
// files and the document grid bound to m_qryDokumente.
QWidget* TArtikelPage::createDocumentPanel()
{
    panArtikelDokumente = new QWidget(this);
    QWidget* p = panArtikelDokumente;
    p->setObjectName(QStringLiteral("panArtikelDokumente"));
    auto* caption = new QLabel(QStringLiteral("Dokumente des Artikels"), p);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);

    btnDokuNeu = app::MakePageButton(p, "btnDokuNeu", QStringLiteral("Neue Verkn."), QStyle::SP_FileDialogNewFolder,
                            QStringLiteral("Eine Datei mit dem Artikel verknüpfen"));
    btnArtikelVerknAendern = app::MakePageButton(p, "btnArtikelVerknAendern", QStringLiteral("V. ändern"),
                                        QStyle::SP_FileLinkIcon,
                                        QStringLiteral("Die Verknüpfung auf eine andere Datei richten"));
    btnDokuLoeschen = app::MakePageButton(p, "btnDokuLoeschen", QStringLiteral("Löschen"), QStyle::SP_TrashIcon,
                                 QStringLiteral("Die Verknüpfung löschen (die Datei bleibt erhalten)"));
    btnArtikelOpenDok = app::MakePageButton(p, "btnArtikelOpenDok", QStringLiteral("Öffnen"), QStyle::SP_DialogOpenButton,
                                   QStringLiteral("Das Dokument mit dem zugehörigen Programm öffnen"));
    btnArtikelViewDok = app::MakePageButton(p, "btnArtikelViewDok", QStringLiteral("Anzeigen"),
                                   QStyle::SP_FileDialogContentsView,
                                   QStringLiteral("Das Dokument in der Dokument-Ansicht anzeigen"));
    btnArtikelDokuUmbenennen = app::MakePageButton(p, "btnArtikelDokuUmbenennen", QStringLiteral("Datei umbenennen"),
                                          QStyle::SP_FileIcon, QStringLiteral("Die Datei auf der Festplatte umbenennen"));
    btnMartBildStandardEin =
        app::MakePageButton(p, "btnMartBildStandardEin", QStringLiteral("Standard"), QStyle::SP_DialogApplyButton,
                   QStringLiteral("Kennzeichen \"Standard im Angebot drucken\" setzen"));
    btnMartBildStandardAus =
        app::MakePageButton(p, "btnMartBildStandardAus", QStringLiteral("Standard"), QStyle::SP_DialogCancelButton,
                   QStringLiteral("Kennzeichen \"Standard im Angebot drucken\" entfernen"));
    btnArtDokUp = app::MakePageButton(p, "btnArtDokUp", QString(), QStyle::SP_ArrowUp,
                             QStringLiteral("Dokument in der Reihenfolge nach oben schieben"));
    btnArtDokDown = app::MakePageButton(p, "btnArtDokDown", QString(), QStyle::SP_ArrowDown,
                               QStringLiteral("Dokument in der Reihenfolge nach unten schieben"));
    chkArtUngueltVerknMark = new QCheckBox(QStringLiteral("Ungültige Verknüpfungen prüfen/markieren"), p);
    chkArtUngueltVerknMark->setObjectName(QStringLiteral("chkArtUngueltVerknMark"));
    chkArtUngueltVerknMark->setToolTip(QStringLiteral("Verknüpfungen, deren Datei fehlt, rot anzeigen"));

    grdArtikelDokumente = new app::DataGrid(p);
    grdArtikelDokumente->setObjectName(QStringLiteral("grdArtikelDokumente"));
    grdArtikelDokumente->setQuery(m_qryDokumente);
    grdArtikelDokumente->setColumns({
        {QStringLiteral("DATEINAME"), QStringLiteral("Datei"), 49},
        {QStringLiteral("PFADNAME"), QStringLiteral("Pfad"), 61},
        {QStringLiteral("BILDKENNZ"), QStringLiteral("Auftr.Bild?"), 10},
        {QStringLiteral("LFDNR"), QStringLiteral("LfdNr"), 5},
        {QStringLiteral("ARTNR"), QStringLiteral("Art.Nr."), 20},
    });
    SpaltenTitelLesbar(grdArtikelDokumente);
    auto* delegate = new GridCellDelegate(grdArtikelDokumente);
    // BILDKENNZ is drawn as a check box, showing which link carries the standard-picture mark.
    delegate->setCheckBoxField(QStringLiteral("BILDKENNZ"));
    grdArtikelDokumente->setItemDelegate(delegate);
    grdArtikelDokumente->setCellStyleHook([this](const db::Query& q, int row, const QString& field, app::CellStyle& s) {
        grdArtikelDokumenteCalcCellColors(q, row, field, s);
    });
    // A file dropped from the file manager onto the grid is linked to the current article, wrapped
    // in a list of one.
    new DateiManagerDrop(grdArtikelDokumente, [this](const QString& file) { ArtikelDokumenteDrop({file}); });

    // Two rows of four action buttons, with the up and down pair stacked at their right.
    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(4);
    buttons->setVerticalSpacing(4);
    buttons->addWidget(btnDokuNeu, 0, 0);
    buttons->addWidget(btnArtikelVerknAendern, 0, 1);
    buttons->addWidget(btnDokuLoeschen, 0, 2);
    buttons->addWidget(btnArtikelOpenDok, 0, 3);
    buttons->addWidget(btnArtikelViewDok, 1, 0);
    buttons->addWidget(btnArtikelDokuUmbenennen, 1, 1);
    buttons->addWidget(btnMartBildStandardEin, 1, 2);
    buttons->addWidget(btnMartBildStandardAus, 1, 3);
    auto* order = new QVBoxLayout;
    order->setSpacing(4);
    order->addWidget(btnArtDokUp);
    order->addWidget(btnArtDokDown);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addLayout(buttons);
    buttonRow->addLayout(order);
    buttonRow->addStretch();

    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->addWidget(caption);
    layout->addLayout(buttonRow);
    layout->addWidget(chkArtUngueltVerknMark);
    layout->addWidget(grdArtikelDokumente, 1);
    return p;
}

// Wires every control to its action. Slots connected to the same signal run in the order of
// connection, so on a scroll of the article query the documents are reloaded before the article
// grid's styles are refreshed. m_dokumenteOeffnen lets the first scroll after an open keep the
// state that afterOpen set.
void TArtikelPage::connectControls()
{
    // Going back, help and the file manager are left to the page host.
    connect(btnZurueck, &QPushButton::clicked, this, [this] { m_host.showMenuPage(); });
    connect(btnHilfe, &QPushButton::clicked, this, [this] { m_host.openOnlineHelp(); });
    connect(btnDateiManager, &QPushButton::clicked, this, [this] { m_host.openFileManager(); });

    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { TreeView1Click(node); });
    connect(btnArtikelRefresh, &QPushButton::clicked, this, &TArtikelPage::ArtikelSuchen);
    // Any change of the article kind or of the check box searches at once.
    connect(rgrpArtikelartItems, &QButtonGroup::idClicked, this, [this] { ArtikelSuchen(); });
    connect(chkArtikelNurMitDoks, &QCheckBox::clicked, this, [this] { ArtikelSuchen(); });
    // The filter is parented to the field; navigation keys move the article list, and a released
    // key searches again when ArtikelSucheBeiTaste accepts its code.
    new SuchfeldTasten(
        EditSearchArt, [this](int rows) { blaettern(rows); },
        [this](int keyCode) {
            if (ArtikelSucheBeiTaste(keyCode)) ArtikelSuchen();
        });
    // A click on a column title stores that field as the sort order and searches again;
    // ArtikelSuchen still passes it through ArtikelSortierung.
    connect(grdArtikel, &app::DataGrid::titleClicked, this, [this](const QString& field) {
        m_state.sOrderByArtikel = field;
        ArtikelSuchen();
    });
    // Every change of the current article reloads its documents.
    connect(m_qryArtikel, &db::Query::afterScroll, this, &TArtikelPage::ArtikelDokumenteLaden);
    // Redraw the rows whose colour depends on whether they are highlighted.
    connect(m_qryArtikel, &db::Query::afterScroll, grdArtikel, &app::DataGrid::refreshStyles);
    connect(m_qryDokumente, &db::Query::afterScroll, grdArtikelDokumente, &app::DataGrid::refreshStyles);
    // After each open the file check is reset and the list counts as at its beginning;
    // m_dokumenteOeffnen marks the next scroll as part of that open.
    connect(m_qryDokumente, &db::Query::afterOpen, this, [this] {
        m_dateiPruefung.vergessen();
        m_dokumenteAmAnfang = true;
        m_dokumenteOeffnen = true;
    });
    // The list is at its beginning right after it opened and after a step before its first
    // row; any other move of the current link ends that state.
    connect(m_qryDokumente, &db::Query::afterScroll, this, [this] {
        // std::exchange reads and clears the flag in one step, so only the first scroll after an
        // open is skipped.
        if (std::exchange(m_dokumenteOeffnen, false)) return;
        m_dokumenteAmAnfang = m_qryDokumente->bof();
    });
    // Closing the list resets the file check as well, as its rows are gone.
    connect(m_qryDokumente, &db::Query::afterClose, this, [this] { m_dateiPruefung.vergessen(); });
    // Toggling resets the file check and redraws, so switching the check on tests the files
    // afresh.
    connect(chkArtUngueltVerknMark, &QCheckBox::toggled, this, [this] {
        m_dateiPruefung.vergessen();
        grdArtikelDokumente->refreshStyles();
    });

    connect(btnDokuNeu, &QPushButton::clicked, this, &TArtikelPage::btnDokuNeuClick);
    connect(btnArtikelVerknAendern, &QPushButton::clicked, this, &TArtikelPage::btnArtikelVerknAendernClick);
    connect(btnDokuLoeschen, &QPushButton::clicked, this, &TArtikelPage::btnDokuLoeschenClick);
    connect(btnArtikelOpenDok, &QPushButton::clicked, this, &TArtikelPage::btnArtikelOpenDokClick);
    connect(btnArtikelViewDok, &QPushButton::clicked, this, &TArtikelPage::btnArtikelViewDokClick);
    // Activating a row of the document grid does the same as the Anzeigen button.
    connect(grdArtikelDokumente, &app::DataGrid::rowActivated, this, &TArtikelPage::btnArtikelViewDokClick);
    connect(btnArtikelDokuUmbenennen, &QPushButton::clicked, this, &TArtikelPage::btnArtikelDokuUmbenennenClick);
    connect(btnArtDokUp, &QPushButton::clicked, this, &TArtikelPage::btnArtDokUpClick);
    connect(btnArtDokDown, &QPushButton::clicked, this, &TArtikelPage::btnArtDokDownClick);
    connect(btnMartBildStandardEin, &QPushButton::clicked, this, &TArtikelPage::btnMartBildStandardEinClick);
    connect(btnMartBildStandardAus, &QPushButton::clicked, this, &TArtikelPage::btnMartBildStandardAusClick);
    // Each drag of the splitter updates the width members; they reach the settings only in
    // writeSettings.
    connect(splitterArtikel, &QSplitter::splitterMoved, this, &TArtikelPage::rememberPanelWidths);
}

// ---- Settings ----

void TArtikelPage::readSettings()
{
    // Reads the check boxes and the panel widths; the widths are applied at once only while the
    // page is visible, otherwise showEvent applies them.
    const app::UserSettings& s = m_state.userSettings;
    chkArtikelNurMitDoks->setChecked(s.flag(QStringLiteral("chkArtikelNurMitDoks")));
    chkArtUngueltVerknMark->setChecked(s.flag(QStringLiteral("chkArtUngueltVerknMark")));
    m_treeWidth = s.integer(QStringLiteral("panArtikelTreeWidth"));
    m_documentsWidth = s.integer(QStringLiteral("panArtikelDokumenteWidth"));
    // Cleared so that the new widths are applied later and rememberPanelWidths does not overwrite
    // them with the splitter's old sizes before then.
    m_widthsApplied = false;
    if (isVisible()) applyPanelWidths();
    grdArtikel->setSortField(ArtikelSortierung(m_state.sOrderByArtikel));
}

void TArtikelPage::writeSettings()
{
    app::UserSettings& s = m_state.userSettings;
    // Takes the current splitter sizes first, so the saved widths are those on screen if the page
    // was shown.
    rememberPanelWidths();
    s.set(QStringLiteral("chkArtikelNurMitDoks"), chkArtikelNurMitDoks->isChecked());
    s.set(QStringLiteral("chkArtUngueltVerknMark"), chkArtUngueltVerknMark->isChecked());
    s.set(QStringLiteral("panArtikelTreeWidth"), m_treeWidth);
    s.set(QStringLiteral("panArtikelDokumenteWidth"), m_documentsWidth);
}

void TArtikelPage::showEvent(QShowEvent* event)
{
    WorkPage::showEvent(event);
    // The splitter has its real width only once shown; widths applied earlier would be fitted
    // against a wrong total.
    if (!m_widthsApplied) applyPanelWidths();
}

void TArtikelPage::applyPanelWidths()
{
    // The width left for the three panels once the two handles are taken away.
    const int total = splitterArtikel->width() - 2 * splitterArtikel->handleWidth();
    // The article list keeps at least 200 px. Example: splitter 1000 px, handles 5 px, tree 250,
    // documents 400: total 990, middle 340. With documents 700 the middle would be 40, so it gets
    // 200 and the sizes add up to 1150, more than the splitter holds; the splitter fits them to
    // its width.
    const int middle = qMax(200, total - m_treeWidth - m_documentsWidth);
    splitterArtikel->setSizes({m_treeWidth, middle, m_documentsWidth});
    m_widthsApplied = true;
}

// Only widths the user could see are kept: a page never shown keeps the stored ones.
void TArtikelPage::rememberPanelWidths()
{
    // While m_widthsApplied is false the splitter's sizes are not yet the ones readSettings
    // loaded.
    if (!m_widthsApplied) return;
    const QList<int> sizes = splitterArtikel->sizes();
    // A zero width, as of a hidden panel, is never stored.
    if (sizes.size() == 3 && sizes.at(0) > 0 && sizes.at(2) > 0) {
        m_treeWidth = sizes.at(0);
        m_documentsWidth = sizes.at(2);
    }
}

// ---- Tree and lists ----

void TArtikelPage::ArtikelGruppenBaumErstellen()
{
    // Fills the tree from the database through the free function of the same name, showing the
    // host's wait indicator.
    documents::ArtikelGruppenBaumErstellen(*TreeView1, m_state.connection, m_host.waitIndicator());
}

GruppenFilter TArtikelPage::gruppenFilter() const
{
    // The filter is whatever the three labels show, so each search uses the last tree node that
    // gave a filter.
    return {labOBERGRUPPE->text(), labGruppe->text(), labGru2->text()};
}

void TArtikelPage::TreeView1Click(QTreeWidgetItem* node)
{
    const std::optional<GruppenFilter> filter = GruppenFilterVonKnoten(node);
    // A node that gives no filter leaves labels and list unchanged.
    if (!filter) return;
    labOBERGRUPPE->setText(filter->obergruppe);
    labGruppe->setText(filter->gruppe);
    labGru2->setText(filter->untgruppe);
    // Only the levels of the filter are shown; without one, a note says that all groups count.
    for (QLabel* l : {labOBERGRUPPE, labGruppe, labGru2}) l->setVisible(!l->text().isEmpty());
    // The note shows only while the top level is empty, that is when no group is chosen.
    m_labAlleGruppen->setVisible(labOBERGRUPPE->text().isEmpty());
    ArtikelSuchen();
}

// Builds the search from the controls, closes the article query and opens it with the new SQL. The
// sort field is normalised by ArtikelSortierung and written back, so the state, the grid's sort
// mark and the SQL use the same field.
void TArtikelPage::ArtikelSuchen()
{
    const GruppenFilter filter = gruppenFilter();
    m_state.sOrderByArtikel = ArtikelSortierung(m_state.sOrderByArtikel);
    ArtikelSuche suche;
    suche.suchtext = EditSearchArt->text();
    suche.obergruppe = filter.obergruppe;
    suche.gruppe = filter.gruppe;
    suche.untgruppe = filter.untgruppe;
    // checkedId is -1 when no button is checked; qMax turns that into 0, the same as "Alle".
    suche.artikelart = qMax(0, rgrpArtikelartItems->checkedId());
    suche.nurMitDoks = chkArtikelNurMitDoks->isChecked();
    suche.orderBy = m_state.sOrderByArtikel;
    grdArtikel->setSortField(m_state.sOrderByArtikel);

    // Hourglass and suspended grid updates last until the method returns, the error message
    // included.
    platform::HourglassGuard hourglass;
    platform::UpdatesSuspendedGuard suspended(grdArtikel);
    // The query is closed before the new SQL is opened; a DbError from the open is shown as an
    // error and not passed on.
    db::QueryClose(*m_qryArtikel);
    try {
        db::QueryOpenSql(*m_qryArtikel, ArtikelSuchenSql(suche));
    } catch (const db::DbError& e) {
        showDbError(QStringLiteral("Die Artikel-Datenbank-Abfrage war nicht erfolgreich:[LF][s]"), e,
                    db::MsgKind::Error);
    }
}

void TArtikelPage::ArtikelDokumenteLaden()
{
    const QString artNr = aktuelleArtNr();
    // Without a current article the document query is left as it is.
    if (artNr.isEmpty()) return;
    platform::UpdatesSuspendedGuard suspended(grdArtikelDokumente);
    try {
        db::QueryOpenSql(*m_qryDokumente, ArtikelDokumenteSql(artNr));
    } catch (const db::DbError& e) {
        // A failed load is shown as a warning only and is not passed on.
        showDbError(QStringLiteral("Die Dokumenten-Abfrage war nicht erfolgreich:[LF][s]"), e, db::MsgKind::Warning);
    }
}

void TArtikelPage::blaettern(int rows)
{
    // The target row is passed unclamped: on row 3, Page Up asks for row -7, and what happens
    // outside the rows is left to moveTo.
    if (m_qryArtikel->isOpen() && !m_qryArtikel->isEmpty()) m_qryArtikel->moveTo(m_qryArtikel->currentRow() + rows);
}

QString TArtikelPage::aktuelleArtNr() const
{
    // Empty when the list is closed or has no rows; a row with an empty ARTNR gives the same, and
    // the actions treat both as no article.
    if (!m_qryArtikel->isOpen() || m_qryArtikel->isEmpty()) return {};
    return db::FieldStr(*m_qryArtikel, QStringLiteral("ARTNR"));
}

// The document list may still show the links of an article that a later search no longer
// lists; they are nobody's current links then, and the actions leave them alone.
bool TArtikelPage::hatAktuellenLink() const
{
    return m_qryDokumente->isOpen() && !m_qryDokumente->isEmpty() && !aktuelleArtNr().isEmpty();
}

bool TArtikelPage::hatAktuelleDatei() const
{
    // Opening and the standard-mark buttons need a file name as well; viewing and renaming need
    // only a link.
    return hatAktuellenLink() && !linkFeld(QStringLiteral("DATEINAME")).isEmpty();
}

// Reads the field from the document query's current row.
QString TArtikelPage::linkFeld(const QString& field) const { return db::FieldStr(*m_qryDokumente, field); }

int TArtikelPage::aktuelleLfdNr() const { return db::FieldInt(*m_qryDokumente, QStringLiteral("LFDNR")); }

// Reloading loses the current row, so the link with the given number is sought again; if no row
// has it, the position is left to locate.
void TArtikelPage::dokumenteLadenUndFinden(int lfdNr)
{
    ArtikelDokumenteLaden();
    // After a failed load the query may be closed, and then nothing is sought.
    if (m_qryDokumente->isOpen()) m_qryDokumente->locate(QStringLiteral("LFDNR"), lfdNr);
}

// ---- Cell colours ----

void TArtikelPage::grdArtikelCalcCellColors(const db::Query& list, int row, const QString&, app::CellStyle& style)
{
    // Reads a field of the drawn row by name; a field the query lacks gives an empty QVariant,
    // whose toInt is 0.
    const auto field = [&](const char* name) {
        const int column = list.fieldIndex(QLatin1String(name));
        return column < 0 ? QVariant() : list.valueAt(row, column);
    };
    // The rules run in order and a later one wins: an inactive article is grey even if its kind is
    // 2, and bold adds to either colour. Kind 2 gets its colour only in rows other than the
    // current one.
    if (row != list.currentRow() && field("ARTIKELART").toInt() == 2) style.foreground = platform::ColorFromWin(0xA40000);
    if (field("INAKTIV").toInt() == 1) style.foreground = platform::ColorFromWin(0x808080);
    if (field("ANZBILDER").toInt() > 0) style.bold = true;
}

void TArtikelPage::grdArtikelDokumenteCalcCellColors(const db::Query& list, int row, const QString&,
                                                     app::CellStyle& style)
{
    // A row is marked only while the check box is on and m_dateiPruefung reports its file missing.
    if (!chkArtUngueltVerknMark->isChecked() || !m_dateiPruefung.fehlt(list, row)) return;
    // The current row gets a red background with white text; other rows only red text.
    if (row == list.currentRow()) {
        style.background = Qt::red;
        style.foreground = Qt::white;
    } else {
        style.foreground = Qt::red;
    }
}

// ---- Actions ----

void TArtikelPage::btnDokuNeuClick()
{
    // Links a file chosen in a dialog that starts in the folder of the last chosen file; without a
    // current article the user is told to choose one first.
    const QString artNr = aktuelleArtNr();
    if (artNr.isEmpty()) {
        db::MsgBox(QStringLiteral("Bitte wählen Sie zuerst einen Artikel aus der Liste aus.[LF]"
                                  "Das Dokument wird mit dem markierten Artikel verknüpft."),
                   {}, db::MsgButtons::Ok, db::MsgKind::Information);
        return;
    }
    const QString datei = DokumentDateiWaehlen(m_state.userSettings.text(kOpenDialogKey));
    if (datei.isEmpty()) return;
    // A refused link neither stores the folder nor reloads the list, so the old start folder
    // stays.
    if (!ArtikelDateiVerknuepfen(m_state.qry1, artNr, datei)) return;
    m_state.userSettings.set(kOpenDialogKey, FolderPartOf(datei));
    ArtikelDokumenteLaden();
}

void TArtikelPage::btnArtikelVerknAendernClick()
{
    if (!hatAktuellenLink()) return;
    const int lfdNr = aktuelleLfdNr();
    // The start folder is handed to ArtikelVerknNeu and stored back only when that call returns
    // true.
    QString startFolder = m_state.userSettings.text(kOpenDialogKey);
    if (!ArtikelVerknNeu(m_state.qry1, aktuelleArtNr(), lfdNr, startFolder)) return;
    m_state.userSettings.set(kOpenDialogKey, startFolder);
    // Reloads and seeks the same LFDNR, the link that now points to another file.
    dokumenteLadenUndFinden(lfdNr);
}

void TArtikelPage::btnDokuLoeschenClick()
{
    if (!hatAktuellenLink()) return;
    // Deletes the current link and reloads without seeking, so the current row afterwards is left
    // to the query.
    ArtikelVerknLoeschen(m_state.qry1, aktuelleArtNr(), aktuelleLfdNr(), true);
    ArtikelDokumenteLaden();
}

void TArtikelPage::btnArtikelOpenDokClick()
{
    if (!hatAktuelleDatei()) return;
    // Opens the local file built from PFADNAME and DATEINAME through platform::Shell::openPath.
    platform::Shell::openPath(LocalLinkFile(linkFeld(QStringLiteral("PFADNAME")), linkFeld(QStringLiteral("DATEINAME"))));
}

void TArtikelPage::btnArtikelViewDokClick()
{
    if (!hatAktuellenLink()) return;
    // Viewing needs only a link, so an empty DATEINAME is handed to the host as well.
    m_host.viewDocument(LocalLinkFile(linkFeld(QStringLiteral("PFADNAME")), linkFeld(QStringLiteral("DATEINAME"))));
}

void TArtikelPage::btnArtikelDokuUmbenennenClick()
{
    if (!hatAktuellenLink()) return;
    // All values are read before any dialog, as the reload at the end moves the document query.
    const QString pfad = linkFeld(QStringLiteral("PFADNAME"));
    const QString datei = linkFeld(QStringLiteral("DATEINAME"));
    const QString artNr = linkFeld(QStringLiteral("ARTNR"));
    const int lfdNr = aktuelleLfdNr();
    const std::optional<QString> neuerName =
        NeuenDateinamenErfragen(pfad, datei, ArticleLinkColumns(m_state.connection).nameWidth);
    if (!neuerName) return;
    // The link follows only a file that really got its new name; a link that cannot follow
    // takes the file back to the name it still names.
    const QString ordner = LocalLinkFolder(pfad);
    // If the file could not be renamed, nothing is written and the list is only reloaded.
    if (VerknuepfteDateiUmbenennen(ordner, datei, *neuerName)) {
        try {
            db::QueryExecSql(m_state.qry1, ArtikelDateinameSql(*neuerName, artNr, lfdNr));
        } catch (const db::DbError&) {
            VerknuepfteDateiUmbenennen(ordner, *neuerName, datei);
            // The error is passed on after the undo; it is not shown here, and the list is not
            // reloaded.
            throw;
        }
    }
    dokumenteLadenUndFinden(lfdNr);
}

// Runs the statements from ArtikelVerknTauschenSql for the current link and partner in order, then
// reloads and seeks the row numbered partner. A DbError is not caught here and leaves the click
// handler.
void TArtikelPage::linkVerschieben(int partner)
{
    const int n = aktuelleLfdNr();
    for (const QStringList& statement : ArtikelVerknTauschenSql(aktuelleArtNr(), n, partner))
        db::QueryExecSql(m_state.qry1, statement);
    dokumenteLadenUndFinden(partner);
}

// Not from the beginning of the list: right after the list opened, the first link stays
// where it is until the user moves the list's cursor.
void TArtikelPage::btnArtDokUpClick()
{
    // Example: the link with LFDNR 3 is paired with 2; a link with LFDNR 1 does not move.
    if (!hatAktuellenLink() || m_dokumenteAmAnfang || aktuelleLfdNr() <= 1) return;
    linkVerschieben(aktuelleLfdNr() - 1);
}

// The partner is always n + 1, whatever number the next row has.
void TArtikelPage::btnArtDokDownClick()
{
    // The last row cannot move down: with 4 rows, row index 3 is the limit.
    if (!hatAktuellenLink() || m_qryDokumente->currentRow() >= m_qryDokumente->recordCount() - 1) return;
    linkVerschieben(aktuelleLfdNr() + 1);
}

void TArtikelPage::btnMartBildStandardEinClick()
{
    if (!hatAktuelleDatei()) return;
    // Example: "Plan.pdf" gives ".PDF", which is no picture extension, so the user is asked first.
    const QString erweiterung = DateiErweiterungGross(linkFeld(QStringLiteral("DATEINAME")));
    // Through && the question comes only for a non-picture extension, and any answer but Yes ends
    // the action.
    if (!IstZulaessigeBildErweiterung(erweiterung) &&
        db::MsgBox(QStringLiteral("Dieses Dokument ist vom Typ \"[S]\" und deshalb KEINE zulässige Bilddatei![LF]"
                                  "Wollen Sie das Kennzeichen jetzt trotzdem setzen?"),
                   {erweiterung}, db::MsgButtons::YesNo, db::MsgKind::Confirmation) != db::mrYes)
        return;
    // This confirmation is asked for every file, picture or not.
    if (db::MsgBox(QStringLiteral("Wollen Sie bei diesem Artikel das Kennzeichen \"Standard im Angebot drucken\" "
                                  "setzen?[LF]Nur EIN Dokument/Bild kann dieses Kennzeichen erhalten,[LF]ein eventuell "
                                  "vorhandes Kennzeichen wird entfernt![LF][LF](Dieses Kennzeichen wirkt nur, wenn das "
                                  "Formular es auch berücksichtigt!)"),
                   {}, db::MsgButtons::YesNo, db::MsgKind::Confirmation) != db::mrYes)
        return;
    const int lfdNr = aktuelleLfdNr();
    // The statements run in order on the shared query; an error skips the rest, is shown, and the
    // list is still reloaded.
    try {
        for (const QStringList& statement : ArtikelBildKennzSetzenSql(aktuelleArtNr(), lfdNr))
            db::QueryExecSql(m_state.qry1, statement);
    } catch (const db::DbError& e) {
        showDbError(QStringLiteral("[s]"), e, db::MsgKind::Error);
    }
    dokumenteLadenUndFinden(lfdNr);
}

void TArtikelPage::btnMartBildStandardAusClick()
{
    if (!hatAktuelleDatei()) return;
    if (db::MsgBox(QStringLiteral(
                       "Wollen Sie bei diesem Artikel das Kennzeichen \"Standard im Angebot drucken\" entfernen?"),
                   {}, db::MsgButtons::YesNo, db::MsgKind::Confirmation) != db::mrYes)
        return;
    const int lfdNr = aktuelleLfdNr();
    try {
        // The SQL is built from the article number alone; the current link only decides whether
        // the button acts.
        db::QueryExecSql(m_state.qry1, ArtikelBildKennzEntfernenSql(aktuelleArtNr()));
    } catch (const db::DbError& e) {
        showDbError(QStringLiteral("[s]"), e, db::MsgKind::Error);
    }
    // Reloads and stays on the same link.
    dokumenteLadenUndFinden(lfdNr);
}

// Links each dropped file to the current article, ignoring each call's result, and reloads once at
// the end; without a current article or files nothing happens.
void TArtikelPage::ArtikelDokumenteDrop(const QStringList& files)
{
    const QString artNr = aktuelleArtNr();
    if (artNr.isEmpty() || files.isEmpty()) return;
    for (const QString& file : files) ArtikelDateiVerknuepfen(m_state.qry1, artNr, file);
    ArtikelDokumenteLaden();
}

}  // namespace documents
