/*
 * Runs the voucher document page: the view tree chooses which links the grid lists, the assign
 * tree re-links the selected row, an optional preview shows the selected document, and the
 * create-link panel lies over the page for dropped or scanned files. BelegDokumenteLaden is the
 * single reload path: it checks the chosen node against the current record and the selected row,
 * builds the statement from node, record, row and options, can move the current record, opens the
 * query and selects a row again by ID. Row actions, record searches, the assign tree and the
 * create-link panel all end in that reload. The query's afterOpen, afterScroll and afterClose
 * signals refresh the column indices, the link-existence cache, the tree check marks, the
 * empty-list hint and the preview. Typing in the search box goes through a TypingPause, and
 * m_loading with m_searchAfterLoad folds keys that arrive during a reload into one reload
 * afterwards.
 */
#include "TBelegDoksPage.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "BelegNummernPanel.h"
#include "BelegPreviewPane.h"
#include "BelegSuche.h"
#include "BelegVerknAktionen.h"
#include "BelegVerknNeu.h"
#include "BelegViewTree.h"
#include "BelegZuordnen.h"
#include "CreateLinkPanel.h"
#include "DropInhalte.h"
#include "TreeNodes.h"
#include "VoucherLookups.h"
#include "app/AppState.h"
#include "app/PageButton.h"
#include "app/DataGrid.h"
#include "app/UpperCaseValidator.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "db/ValueText.h"
#include "search/TDlgSuchenUniversal.h"
#include "search/TypingPause.h"
#include "documents/BrowserView.h"
#include "documents/LinkPath.h"
#include "platform/Modal.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/WaitGuards.h"
#include "platform/WinColor.h"

namespace vouchers {

namespace {
// Set as the picker's minimum date and shown blank through the special value text; dateFilterEmpty
// compares against it.
const QDate kNoDate(1899, 12, 30);  // the date picker's "empty"

bool isCheckedLeafKey(const QString& key)
{
    // Only the leaves under the table node count: "AUSTABELLERECHNR" is true, "AUSTABELLE" itself
    // and "ADRALL" are false.
    return key.startsWith(QLatin1String("AUSTABELLE")) && key != QLatin1String("AUSTABELLE");
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QStyle::StandardPixmap icon)
{
    QPushButton* b = app::MakePageButton(parent, name, caption, icon);
    b->setFocusPolicy(Qt::TabFocus);  // the list and the search box keep the keys
    return b;
}

QAction* makeAction(QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(keys);
    // The shortcut fires only while the widget holding the action has the focus; the actions are
    // added to the grid, so that widget is the list.
    a->setShortcutContext(Qt::WidgetShortcut);
    return a;
}
}  // namespace

TBelegDoksPage::TBelegDoksPage(app::AppState& state, app::PageHost& host, QWidget* parent)
    : app::WorkPage(state, host, parent), m_query(new db::Query(&state.connection, this))
{
    setObjectName(QStringLiteral("tsBelegDoks"));
    m_query->setObjectName(QStringLiteral("qryDokumentBelege"));
    buildControls();

    connect(m_query, &db::Query::afterScroll, this, &TBelegDoksPage::qryDokumentBelegeAfterScroll);
    connect(m_query, &db::Query::afterOpen, this, &TBelegDoksPage::qryDokumentBelegeAfterOpen);
    // Row indices lose their meaning once the query closes, so the existence cache goes with them,
    // and the hint switches to "choose on the left".
    connect(m_query, &db::Query::afterClose, this, [this] {
        m_targetExists.clear();
        listeLeerHinweisAnzeigen();
    });
    listeLeerHinweisAnzeigen();

    // The pause calls runPendingSearch once typing stops; RETURN in the search box runs it at
    // once.
    m_searchPause = new search::TypingPause([this] { runPendingSearch(); }, this);
}

TBelegDoksPage::~TBelegDoksPage() = default;

// ---------------------------------------------------------------- controls

namespace {
// A column at least as wide as its title, with room for the sort mark beside it: the
// designed widths of the short reference and user columns cut their titles otherwise.
QList<app::GridColumn> TitlesFitting(const QWidget* grid, QList<app::GridColumn> columns)
{
    const QFontMetrics metrics = grid->fontMetrics();
    // Floors the average width at 1 so the division below cannot be by zero.
    const int charWidth = qMax(1, metrics.averageCharWidth());
    const int sortMark = grid->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
    const int margins = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
    for (app::GridColumn& column : columns) {
        // A '~' splits a title over two header lines; the widest line decides.
        int title = 0;
        for (const QString& line : column.title.split(QLatin1Char('~')))
            title = qMax(title, metrics.horizontalAdvance(line.trimmed()));
        // The grid gives a column widthChars * average character width + 12 pixels.
        const int needed = (title + sortMark + margins - 12 + charWidth - 1) / charWidth;
        // Rounds up and only ever widens: a 70-pixel title with a 20-pixel sort mark, 14 pixels of
        // margins and 7-pixel characters needs (70+20+14-12+6)/7 = 14 characters, and 14 x 7 + 12
        // = 110 pixels covers the 104 needed.
        column.widthChars = qMax(column.widthChars, needed);
    }
    return columns;
}
}  // namespace


void TBelegDoksPage::buildControls()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(6);

    m_header = new BelegNummernPanel(m_state, this);
    page->addWidget(buildButtonBar());
    page->addWidget(buildLinkBar());
    page->addWidget(buildOptionsBar());
    page->addWidget(m_header);

    // Left: the view tree above the assign tree; right: the list above the preview.
    fcTreeView1 = new QTreeWidget(this);
    fcTreeView1->setObjectName(QStringLiteral("fcTreeView1"));
    fcTreeView1->setHeaderHidden(true);
    fcTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    FillBelegViewTree(fcTreeView1);
    // No node is chosen at start, so nothing loads until the user picks one; a reload without a
    // node picks the node of the current record.
    fcTreeView1->setCurrentItem(nullptr);
    connect(fcTreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { fcTreeView1Click(node); });

    fcTreeViewBelegeZuordnen = new QTreeWidget(this);
    fcTreeViewBelegeZuordnen->setObjectName(QStringLiteral("fcTreeViewBelegeZuordnen"));
    fcTreeViewBelegeZuordnen->setHeaderHidden(true);
    FillBelegZuordnenTree(fcTreeViewBelegeZuordnen);
    connect(fcTreeViewBelegeZuordnen, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { fcTreeViewBelegeZuordnenClick(node); });

    m_treeSplitter = new QSplitter(Qt::Vertical, this);
    m_treeSplitter->setObjectName(QStringLiteral("SplitterBelegeBaum"));
    m_treeSplitter->addWidget(fcTreeView1);
    m_treeSplitter->addWidget(fcTreeViewBelegeZuordnen);
    m_treeSplitter->setChildrenCollapsible(false);
    connect(m_treeSplitter, &QSplitter::splitterMoved, this,
            [this] { m_treeHeight = m_treeSplitter->sizes().value(0, m_treeHeight); });

    grdBelege = new app::DataGrid(this);
    grdBelege->setObjectName(QStringLiteral("grdBelege"));
    grdBelege->setColumns(TitlesFitting(grdBelege, {
        {QStringLiteral("D_BETREFF"), QStringLiteral("Betreff"), 29},
        {QStringLiteral("D_DATEINAME"), QStringLiteral("Dok.-Name"), 34},
        {QStringLiteral("D_BEZUG_ADRNR"), QStringLiteral("Zu ~Adr.Nr."), 7},
        {QStringLiteral("D_BEZUG_AUFTRNR"), QStringLiteral("Zu~Auftr."), 8},
        {QStringLiteral("D_BEZUG_RECHNNR"), QStringLiteral("Zu~Rech."), 8},
        {QStringLiteral("D_BEZUG_BESTELLNR"), QStringLiteral("Zu~Best."), 8},
        {QStringLiteral("D_BEZUG_REPAUFTRNR"), QStringLiteral("Zu~Wrkst."), 7},
        {QStringLiteral("D_BEZUG_EINGERCHNR"), QStringLiteral("Zu Eing.~rechn."), 8},
        {QStringLiteral("ERFDATUM"), QStringLiteral("Erf.-Datum"), 12},
        {QStringLiteral("D_PFAD"), QStringLiteral("Dok.-Pfad"), 31},
        {QStringLiteral("ERFUSER"), QStringLiteral("Benutzer"), 7},
        {QStringLiteral("D_BEMERKUNG"), QStringLiteral("Bemerkung"), 25},
        {QStringLiteral("KURZNAME"), QStringLiteral("Adr.Kurzname"), 20},
        {QStringLiteral("VERANSTNAME"), QStringLiteral("VA-Name"), 40},
        {QStringLiteral("ID"), QStringLiteral("ID"), 10},
    }));
    grdBelege->setQuery(m_query);
    // Runs for every painted cell; it sets the red marking of missing files and the bold reference
    // columns.
    grdBelege->setCellStyleHook([this](const db::Query& list, int row, const QString& field, app::CellStyle& style) {
        grdBelegeCalcCellColors(list, row, field, style);
    });
    // Two title lines.
    grdBelege->horizontalHeader()->setMinimumHeight(2 * grdBelege->fontMetrics().height() + 8);
    connect(grdBelege, &app::DataGrid::titleClicked, this, &TBelegDoksPage::grdBelegeTitleButtonClick);
    // Activating a row, by double-click or key, opens its document.
    connect(grdBelege, &app::DataGrid::rowActivated, this, [this] { btnDokOpenClick(); });
    // Files dropped onto the list are filed through the create-link panel.
    grdBelege->viewport()->setAcceptDrops(true);
    // The page filters the viewport's events: a resize refits the hint, and the drag and drop
    // events go to dropEvent.
    grdBelege->viewport()->installEventFilter(this);
    buildPopupMenu();
    // Laid over the grid's viewport; it lets mouse events through so clicks still reach the rows.
    labListeLeer = new QLabel(grdBelege->viewport());
    labListeLeer->setObjectName(QStringLiteral("labListeLeer"));
    labListeLeer->setAttribute(Qt::WA_TransparentForMouseEvents);
    labListeLeer->setContentsMargins(8, 8, 8, 8);
    labListeLeer->setWordWrap(true);

    panWebBrowser = new BelegPreviewPane(this);
    SplitterBelegeVorschau = new QSplitter(Qt::Vertical, this);
    SplitterBelegeVorschau->setObjectName(QStringLiteral("SplitterBelegeVorschau"));
    SplitterBelegeVorschau->addWidget(grdBelege);
    SplitterBelegeVorschau->addWidget(panWebBrowser);
    SplitterBelegeVorschau->setChildrenCollapsible(false);
    SplitterBelegeVorschau->setStretchFactor(0, 1);
    connect(SplitterBelegeVorschau, &QSplitter::splitterMoved, this, [this] {
        // Stored only while the preview is visible; the pane's size while hidden would overwrite
        // the height the user set.
        if (panWebBrowser->isVisible()) m_previewHeight = SplitterBelegeVorschau->sizes().value(1, m_previewHeight);
    });
    // Hidden until readSettings or the first scroll shows it according to the preview option.
    panWebBrowser->setVisible(false);

    auto* main = new QSplitter(Qt::Horizontal, this);
    main->setObjectName(QStringLiteral("SplitterBelegeBaumListe"));
    main->addWidget(m_treeSplitter);
    main->addWidget(SplitterBelegeVorschau);
    main->setStretchFactor(1, 1);
    main->setSizes({430, 850});
    page->addWidget(main, 1);

    // The create-link panel lies over the page when files arrive.
    panCreateLink = new CreateLinkPanel(m_state, [this] { return RowReferencesOf(*m_query); }, this);
    connect(panCreateLink, &CreateLinkPanel::abgelegt, this, [this] {
        BelegNummernAnzeigen();  // the order's contact may have become the current contact
        btnRefreshBelegeClick();
    });

    // Starting sizes; a splitter scales the given sizes to the space it has.
    m_treeSplitter->setSizes({m_treeHeight, 160});
    SplitterBelegeVorschau->setSizes({500, m_previewHeight});
}

QWidget* TBelegDoksPage::buildOptionsBar()
{
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("panBelegeOptionen"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    row->addWidget(new QLabel(QStringLiteral("Suchen:"), bar));
    editSearchBelege = new QLineEdit(bar);
    editSearchBelege->setObjectName(QStringLiteral("editSearchBelege"));
    editSearchBelege->setClearButtonEnabled(true);
    editSearchBelege->setPlaceholderText(QStringLiteral("Name, Pfad, Betreff, Stichwort ..."));
    editSearchBelege->setMinimumWidth(220);
    editSearchBelege->installEventFilter(this);
    // textEdited fires only on user edits, so the setText in searchTextEdited does not call it
    // again.
    connect(editSearchBelege, &QLineEdit::textEdited, this, &TBelegDoksPage::searchTextEdited);
    row->addWidget(editSearchBelege, 1);

    chkAnzOptNurAbDatum = new QCheckBox(QStringLiteral("Ab Datum"), bar);
    chkAnzOptNurAbDatum->setObjectName(QStringLiteral("chkAnzOptNurAbDatum"));
    chkAnzOptNurAbDatum->setChecked(true);
    connect(chkAnzOptNurAbDatum, &QCheckBox::clicked, this, &TBelegDoksPage::btnRefreshBelegeClick);
    row->addWidget(chkAnzOptNurAbDatum);

    ddateFilerAdrAbDatum = new QDateEdit(bar);
    ddateFilerAdrAbDatum->setObjectName(QStringLiteral("ddateFilerAdrAbDatum"));
    ddateFilerAdrAbDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    ddateFilerAdrAbDatum->setCalendarPopup(true);
    // The minimum date doubles as "no date" and is shown as a blank field.
    ddateFilerAdrAbDatum->setMinimumDate(kNoDate);
    ddateFilerAdrAbDatum->setSpecialValueText(QStringLiteral(" "));
    ddateFilerAdrAbDatum->setDate(kNoDate);
    // The close-up of the calendar reloads; typing a date does so when the field is left.
    connect(ddateFilerAdrAbDatum->calendarWidget(), &QCalendarWidget::clicked, this,
            [this] { QTimer::singleShot(0, this, &TBelegDoksPage::btnRefreshBelegeClick); });
    connect(ddateFilerAdrAbDatum, &QDateEdit::editingFinished, this, [this] {
        // editingFinished also fires on a mere focus loss; the reload happens only when the filter
        // is on and the date differs from the one last listed.
        if (chkAnzOptNurAbDatum->isChecked() && ddateFilerAdrAbDatum->date() != m_listedFromDate) btnRefreshBelegeClick();
    });
    row->addWidget(ddateFilerAdrAbDatum);

    rgrpOrderByBelege = new QGroupBox(QStringLiteral("Sortieren"), bar);
    rgrpOrderByBelege->setObjectName(QStringLiteral("rgrpOrderByBelege"));
    auto* radios = new QHBoxLayout(rgrpOrderByBelege);
    radios->setContentsMargins(6, 0, 6, 0);
    rbtnAufsteigend = new QRadioButton(QStringLiteral("Aufsteigend"), rgrpOrderByBelege);
    rbtnAbsteigend = new QRadioButton(QStringLiteral("Absteigend"), rgrpOrderByBelege);
    rbtnAufsteigend->setChecked(true);
    radios->addWidget(rbtnAufsteigend);
    radios->addWidget(rbtnAbsteigend);
    connect(rbtnAufsteigend, &QRadioButton::clicked, this, &TBelegDoksPage::btnRefreshBelegeClick);
    connect(rbtnAbsteigend, &QRadioButton::clicked, this, &TBelegDoksPage::btnRefreshBelegeClick);
    row->addWidget(rgrpOrderByBelege);

    chkVorschau = new QCheckBox(QStringLiteral("Vorschau anzeigen"), bar);
    chkVorschau->setObjectName(QStringLiteral("chkVorschau"));
    // Reloading is what shows or hides the preview, since afterScroll compares the pane with this
    // option.
    connect(chkVorschau, &QCheckBox::clicked, this, &TBelegDoksPage::btnRefreshBelegeClick);
    row->addWidget(chkVorschau);

    btnRefreshBelege = makeButton(bar, "btnRefreshBelege", QStringLiteral("Aktualisieren"), QStyle::SP_BrowserReload);
    connect(btnRefreshBelege, &QPushButton::clicked, this, &TBelegDoksPage::btnRefreshBelegeClick);
    row->addWidget(btnRefreshBelege);

    return bar;
}

QWidget* TBelegDoksPage::buildButtonBar()
{
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("panBelegeButtons"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);

    // Back to the menu and the online help, as on every work page.
    btnZurueck = makeButton(bar, "btnZurueck", QStringLiteral("Zurück"), QStyle::SP_ArrowBack);
    btnZurueck->setToolTip(QStringLiteral("Zurück zum Menü"));
    connect(btnZurueck, &QPushButton::clicked, this, [this] { m_host.showMenuPage(); });
    row->addWidget(btnZurueck);
    row->addSpacing(12);
    auto* title = new QLabel(QStringLiteral("Beleg-Dokumente"), bar);
    title->setObjectName(QStringLiteral("labSeitenTitel"));
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    title->setFont(f);
    row->addWidget(title);
    row->addSpacing(16);

    btnDokOpen = makeButton(bar, "btnDokOpen", QStringLiteral("Öffnen"), QStyle::SP_DialogOpenButton);
    btnSeiteDrucken = makeButton(bar, "btnSeiteDrucken", QStringLiteral("Drucken"), QStyle::SP_FileDialogDetailedView);
    btnVerknLoeschen = makeButton(bar, "btnVerknLoeschen", QStringLiteral("Verkn.löschen"), QStyle::SP_TrashIcon);
    btnBetrAendern = makeButton(bar, "btnBetrAendern", QStringLiteral("Betreff ändern"), QStyle::SP_FileDialogContentsView);
    btnDokVerschieben = makeButton(bar, "btnDokVerschieben", QStringLiteral("Dok.verschieben"), QStyle::SP_DirOpenIcon);
    btnDokUmbenennen = makeButton(bar, "btnDokUmbenennen", QStringLiteral("Umbenennen"), QStyle::SP_FileIcon);
    for (QPushButton* b : {btnDokOpen, btnSeiteDrucken, btnVerknLoeschen, btnBetrAendern, btnDokVerschieben, btnDokUmbenennen})
        row->addWidget(b);
    row->addStretch();
    btnHilfe = makeButton(bar, "btnHilfe", QStringLiteral("Hilfe"), QStyle::SP_DialogHelpButton);
    btnHilfe->setToolTip(QStringLiteral("Online-Hilfe anzeigen"));
    connect(btnHilfe, &QPushButton::clicked, this, [this] { m_host.openOnlineHelp(); });
    row->addWidget(btnHilfe);
    // Shown again by readSettings together with the preview pane.
    btnSeiteDrucken->setVisible(false);
    connect(btnDokOpen, &QPushButton::clicked, this, &TBelegDoksPage::btnDokOpenClick);
    connect(btnSeiteDrucken, &QPushButton::clicked, this, &TBelegDoksPage::popDokBelegeDruckenClick);
    connect(btnVerknLoeschen, &QPushButton::clicked, this, &TBelegDoksPage::btnVerknLoeschenClick);
    connect(btnBetrAendern, &QPushButton::clicked, this, &TBelegDoksPage::btnBetrAendernClick);
    connect(btnDokVerschieben, &QPushButton::clicked, this, &TBelegDoksPage::btnDokVerschiebenClick);
    connect(btnDokUmbenennen, &QPushButton::clicked, this, &TBelegDoksPage::btnDokUmbenennenClick);
    return bar;
}

QWidget* TBelegDoksPage::buildLinkBar()
{
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("panBelegeVerknuepfen"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);

    // The record search buttons pick the current record.
    grpSuchen = new QGroupBox(QStringLiteral("Suchen"), bar);
    grpSuchen->setObjectName(QStringLiteral("grpSuchen"));
    auto* search = new QHBoxLayout(grpSuchen);
    search->setContentsMargins(6, 0, 6, 2);
    // One entry per record search button; each lambda captures its kind by value.
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        int suchenNach;
    } searches[] = {
        {&btnDokBelegeSucheKontakt, "btnDokBelegeSucheKontakt", "Kontakt...", search::SucheAdr},
        {&btnDokBelegeSucheAuftrag, "btnDokBelegeSucheAuftrag", "Auftrag...", search::SucheAuftrag},
        {&btnDokBelegeSucheRechnung, "btnDokBelegeSucheRechnung", "Rechnung...", search::SucheRechnung},
        {&btnDokBelegeSucheBestellung, "btnDokBelegeSucheBestellung", "Bestellung...", search::SucheBestellung},
        {&btnDokBelegeSucheEingRechnung, "btnDokBelegeSucheEingRechnung", "Eingangsrechnung...",
         search::SucheEingangsrechnung},
    };
    for (const auto& s : searches) {
        *s.button = new QPushButton(QString::fromUtf8(s.caption), grpSuchen);
        (*s.button)->setObjectName(QLatin1String(s.name));
        (*s.button)->setFocusPolicy(Qt::TabFocus);
        const int kind = s.suchenNach;
        connect(*s.button, &QPushButton::clicked, this, [this, kind] { btnDokBelegeSucheClick(kind); });
        search->addWidget(*s.button);
    }
    row->addWidget(grpSuchen);
    row->addSpacing(12);

    btnVerknNeu = makeButton(bar, "btnVerknNeu", QStringLiteral("Neue Verkn."), QStyle::SP_FileLinkIcon);
    btnWWWNeu = makeButton(bar, "btnWWWNeu", QStringLiteral("Neue WWW"), QStyle::SP_DriveNetIcon);
    btnBelegeScannen = makeButton(bar, "btnBelegeScannen", QStringLiteral("Scannen..."), QStyle::SP_DesktopIcon);
    btnBelegeNeuAusOutlook = makeButton(bar, "btnBelegeNeuAusOutlook", QStringLiteral("Neu aus Mail"), QStyle::SP_DialogOpenButton);
    // Kept hidden; its click still asks for the mail window through a signal.
    btnBelegeNeuAusOutlook->setVisible(false);
    for (QPushButton* b : {btnVerknNeu, btnWWWNeu, btnBelegeScannen, btnBelegeNeuAusOutlook}) row->addWidget(b);
    row->addStretch();
    connect(btnVerknNeu, &QPushButton::clicked, this, &TBelegDoksPage::btnVerknNeuClick);
    connect(btnWWWNeu, &QPushButton::clicked, this, &TBelegDoksPage::btnWWWNeuClick);
    connect(btnBelegeScannen, &QPushButton::clicked, this, &TBelegDoksPage::btnBelegeScannenClick);
    connect(btnBelegeNeuAusOutlook, &QPushButton::clicked, this, &TBelegDoksPage::btnBelegeNeuAusOutlookClick);
    return bar;
}

void TBelegDoksPage::buildPopupMenu()
{
    PopupMenuBelege = new QMenu(this);
    PopupMenuBelege->setObjectName(QStringLiteral("PopupMenuBelege"));
    popDokumentBelegeOpen = makeAction(PopupMenuBelege, "popDokumentBelegeOpen", QStringLiteral("D&okument öffnen"),
                                       QKeySequence(Qt::CTRL | Qt::Key_O));
    popDokumentBelegeOpenPath = makeAction(PopupMenuBelege, "popDokumentBelegeOpenPath", QStringLiteral("Ordner öffnen"),
                                           QKeySequence(Qt::CTRL | Qt::Key_E));
    popDokBelegeDrucken = makeAction(PopupMenuBelege, "popDokBelegeDrucken", QStringLiteral("&Drucken..."),
                                     QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenuBelege->addSeparator();
    popVerknpfunglschen = makeAction(PopupMenuBelege, "popVerknpfunglschen", QStringLiteral("Verknüpfung &löschen"),
                                     QKeySequence(Qt::CTRL | Qt::Key_D));
    popBetreffAendern = makeAction(PopupMenuBelege, "popBetreffAendern", QStringLiteral("&Betreff ändern"),
                                   QKeySequence(Qt::CTRL | Qt::Key_B));
    popDokumentverschieben = makeAction(PopupMenuBelege, "popDokumentverschieben",
                                        QStringLiteral("Dokument &verschieben"), QKeySequence(Qt::CTRL | Qt::Key_V));
    popDokumentumbennenn = makeAction(PopupMenuBelege, "popDokumentumbennenn", QStringLiteral("Dokument &umbennenn"),
                                      QKeySequence(Qt::CTRL | Qt::Key_U));
    PopupMenuBelege->addSeparator();
    popNeueVerknuepfung = makeAction(PopupMenuBelege, "popNeueVerknuepfung", QStringLiteral("&Neue Verknüpfung"),
                                     QKeySequence(Qt::CTRL | Qt::Key_N));
    popNeueWWWVerknuepfung = makeAction(PopupMenuBelege, "popNeueWWWVerknuepfung",
                                        QStringLiteral("Neue &WWW-Verknüpfung"), QKeySequence(Qt::CTRL | Qt::Key_W));
    // Shortcuts act while the list has the focus.
    grdBelege->addActions(PopupMenuBelege->actions());
    // The menu opens at the clicked point, mapped to the screen.
    grdBelege->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdBelege, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenuBelege->popup(grdBelege->viewport()->mapToGlobal(pos)); });
    connect(popDokumentBelegeOpen, &QAction::triggered, this, &TBelegDoksPage::btnDokOpenClick);
    connect(popDokumentBelegeOpenPath, &QAction::triggered, this, &TBelegDoksPage::popDokumentBelegeOpenPathClick);
    connect(popDokBelegeDrucken, &QAction::triggered, this, &TBelegDoksPage::popDokBelegeDruckenClick);
    connect(popVerknpfunglschen, &QAction::triggered, this, &TBelegDoksPage::btnVerknLoeschenClick);
    connect(popBetreffAendern, &QAction::triggered, this, &TBelegDoksPage::btnBetrAendernClick);
    connect(popDokumentverschieben, &QAction::triggered, this, &TBelegDoksPage::btnDokVerschiebenClick);
    connect(popDokumentumbennenn, &QAction::triggered, this, &TBelegDoksPage::btnDokUmbenennenClick);
    connect(popNeueVerknuepfung, &QAction::triggered, this, &TBelegDoksPage::btnVerknNeuClick);
    connect(popNeueWWWVerknuepfung, &QAction::triggered, this, &TBelegDoksPage::btnWWWNeuClick);
}

// ---------------------------------------------------------------- settings and rights

void TBelegDoksPage::readSettings()
{
    const app::UserSettings& s = m_state.userSettings;
    chkAnzOptNurAbDatum->setChecked(s.flag(QStringLiteral("AnzOptNurAbDatum")));
    chkVorschau->setChecked(s.flag(QStringLiteral("VorschauVisible")));
    (s.integer(QStringLiteral("cboOrderByBelege")) == 1 ? rbtnAbsteigend : rbtnAufsteigend)->setChecked(true);
    // The sort field lives in the shared state, where listOptions reads it for every reload.
    m_state.sOrderByBelege = s.text(QStringLiteral("OrderByBelege"));
    grdBelege->setSortField(m_state.sOrderByBelege);
    m_treeHeight = s.integer(QStringLiteral("fcTreeView1Height"));
    m_previewHeight = s.integer(QStringLiteral("WebBrowser1Height"));
    m_treeSplitter->setSizes({m_treeHeight, 160});
    SplitterBelegeVorschau->setSizes({500, m_previewHeight});
    m_markInvalidLinks = s.flag(QStringLiteral("chkKontakteUngueltVerknMark"));
    // Preview pane and print button as the preview option was at start-up.
    panWebBrowser->setVisible(chkVorschau->isChecked());
    btnSeiteDrucken->setVisible(chkVorschau->isChecked());
    // The create-link panel starts hidden whenever settings are read.
    panCreateLink->hide();
}

void TBelegDoksPage::writeSettings()
{
    app::UserSettings& s = m_state.userSettings;
    s.set(QStringLiteral("AnzOptNurAbDatum"), chkAnzOptNurAbDatum->isChecked());
    s.set(QStringLiteral("VorschauVisible"), chkVorschau->isChecked());
    s.set(QStringLiteral("fcTreeView1Height"), m_treeHeight);
    s.set(QStringLiteral("WebBrowser1Height"), m_previewHeight);
}

// Only disables, never enables again: level 5 leaves everything on; level 4 turns off delete, move
// and rename; level 3 and below also turn off the subject change.
void TBelegDoksPage::applyRights(int level)
{
    if (level <= 4) {
        for (QWidget* w : std::initializer_list<QWidget*>{btnVerknLoeschen, btnDokVerschieben, btnDokUmbenennen})
            w->setEnabled(false);
        for (QAction* a : {popVerknpfunglschen, popDokumentverschieben, popDokumentumbennenn}) a->setEnabled(false);
    }
    if (level < 4) {
        btnBetrAendern->setEnabled(false);
        popBetreffAendern->setEnabled(false);
    }
}

void TBelegDoksPage::setInvalidLinkMarking(bool on)
{
    m_markInvalidLinks = on;
    // Re-runs the cell hook for the rows shown so the marking appears or disappears at once.
    grdBelege->refreshStyles();
}

documents::BrowserView* TBelegDoksPage::WebBrowserBelege() const { return panWebBrowser->view(); }

// ---------------------------------------------------------------- current record and header

CurrentRecord TBelegDoksPage::currentRecord() const { return app::CurrentRecordOf(m_state); }

void TBelegDoksPage::storeCurrentRecord(const CurrentRecord& r) { app::StoreCurrentRecord(m_state, r); }

void TBelegDoksPage::BelegNummernAnzeigen() { m_header->BelegNummernAnzeigen(); }
void TBelegDoksPage::KontaktAnzeigen() { m_header->KontaktAnzeigen(); }
void TBelegDoksPage::AuftragAnzeigen() { m_header->AuftragAnzeigen(); }
void TBelegDoksPage::RechnungAnzeigen() { m_header->RechnungAnzeigen(); }
void TBelegDoksPage::BestellungAnzeigen() { m_header->BestellungAnzeigen(); }

// ---------------------------------------------------------------- the list

QTreeWidgetItem* TBelegDoksPage::selectNode(const QString& key) { return BaumKnotenWaehlen(fcTreeView1, key); }

// The key of the first selected node; the list gives nullptr when no node is selected.
QString TBelegDoksPage::selectedNodeKey() const { return NodeKey(fcTreeView1->selectedItems().value(0)); }

bool TBelegDoksPage::dateFilterEmpty() const { return ddateFilerAdrAbDatum->date() <= kNoDate; }

ListOptions TBelegDoksPage::listOptions()
{
    ListOptions o;
    o.searchText = editSearchBelege->text();
    o.dateFilter = chkAnzOptNurAbDatum->isChecked();
    // With the filter on and no date set, the date becomes 30 days before today, visibly in the
    // field.
    if (o.dateFilter && dateFilterEmpty()) ddateFilerAdrAbDatum->setDate(platform::Clock::today().addDays(-30));
    o.fromDate = ddateFilerAdrAbDatum->date();
    // Remembered so editingFinished can tell a real change of date from a focus loss.
    m_listedFromDate = o.fromDate;
    o.orderBy = m_state.sOrderByBelege;
    o.descending = rbtnAbsteigend->isChecked();
    return o;
}

void TBelegDoksPage::BelegDokumenteLaden(int idToLocate)
{
    // Without a chosen node, the node matching the current record is selected.
    if (fcTreeView1->selectedItems().isEmpty()) selectNode(NodeKeyForRecord(currentRecord()));
    const QString key = selectedNodeKey();
    // The references of the selected row are read before the query closes below.
    const RowReferences row = RowReferencesOf(*m_query);
    if (!key.isEmpty()) {
        const QString warning = BelegListGuardMessage(key, currentRecord(), row);
        // A non-empty guard message stops the reload; the list stays as it was.
        if (!warning.isEmpty()) {
            db::MsgBox(warning, {}, db::MsgButtons::Ok, db::MsgKind::Warning);
            return;
        }
    }

    // Set before any wait so that search keys arriving during this reload are deferred.
    m_loading = true;
    QString failure;
    try {
        // The guards live inside the try block and end before endLoading runs.
        platform::UpdatesSuspendedGuard suspended(grdBelege);
        platform::HourglassGuard hourglass;
        // Closing triggers afterClose, which clears the existence cache and shows the hint.
        db::QueryClose(*m_query);

        const ReferenceLookups lookups{
            [this](int rechNr) { return RechnungZuAuftrag(m_state, rechNr); },
            [this](int id) { return EingangsRechnungBestellung(m_state, id); },
        };
        const BelegListStatement statement = BuildBelegListStatement(key, currentRecord(), row, listOptions(), lookups);
        // A statement that carries a record change updates the current record before the query
        // opens, and the header shows the new numbers.
        if (statement.change.kind != RecordKind::None) {
            CurrentRecord record = currentRecord();
            ApplyRecordChange(record, statement.change);
            storeCurrentRecord(record);
            BelegNummernAnzeigen();
        }
        m_query->sql = statement.lines;
        try {
            // An open failure is kept, not thrown, so the guards end and endLoading runs before
            // the message and the fallback.
            db::QueryOpen(*m_query);
        } catch (const db::DbError& e) {
            failure = e.message();
        }
        if (failure.isEmpty() && idToLocate > 0) {
            const int idColumn = m_query->fieldIndex(QStringLiteral("ID"));
            // A linear search of the ID column; when no row has the ID, the row set by the open
            // stays current.
            for (int r = 0; r < m_query->recordCount(); ++r) {
                if (m_query->valueAt(r, idColumn).toLongLong() == idToLocate) {
                    m_query->moveTo(r);
                    break;
                }
            }
        }
    } catch (...) {
        // Any other exception still clears m_loading, so later search keys are not held back
        // forever, then goes on to the caller.
        endLoading();
        throw;
    }
    endLoading();

    if (!failure.isEmpty()) {
        platform::Shell::beep();
        db::MsgBox(QStringLiteral("Die Dokumenten-Abfrage für Adresse war nicht erfolgreich:[LF][s]"), {failure},
                   db::MsgButtons::Ok, db::MsgKind::Warning);
        platform::UpdatesSuspendedGuard suspended(grdBelege);
        platform::HourglassGuard hourglass;
        // With the server gone the fallback list fails too; that was said above, and the
        // list stays empty until the next reload.
        try {
            // The fallback list replaces the failed one.
            db::QueryOpenSql(*m_query, BelegListFallbackLines());
        } catch (const db::DbError&) {
        }
    }
}

bool TBelegDoksPage::jumpToRecord()
{
    const struct {
        int number;
        const char* key;
    } jumps[] = {
        {m_state.iAdrNr, "ADRALL"},       {m_state.iAuftrNr, "AUFTRNR"},         {m_state.iRechNr, "RECHNR"},
        {m_state.iBestNr, "BESTNR"},      {m_state.iEingRechID, "EINGRECH_ID"}, {m_state.iRepAufRepNr, "REPAUF_REPNR"},
    };
    bool any = false;
    // Nothing happens and false is returned when no number is set; the page is then not shown.
    for (const auto& j : jumps) any = any || j.number > 0;
    if (!any) return false;
    m_host.showWorkPage(this);
    // Every set number loads its own node in this order, and the last one stays listed: with a
    // contact 5 and an invoice 7 set, the list ends on "RECHNR".
    for (const auto& j : jumps) {
        if (j.number <= 0) continue;
        selectNode(QLatin1String(j.key));
        BelegDokumenteLaden(0);
    }
    BelegNummernAnzeigen();
    return true;
}

void TBelegDoksPage::btnMenuZuBelegeClick()
{
    const QDate today = platform::Clock::today();
    // Opening from the menu lists the last 90 days unless a branch below sets another date.
    ddateFilerAdrAbDatum->setDate(today.addDays(-90));
    if (m_state.iAuftrNr > 0) {
        AuftragAnzeigen();
        selectNode(QStringLiteral("AUFTRNR"));
        BelegDokumenteLaden(0);
    }
    if (m_state.iAdrNr > 0) {
        // The contact branch selects no node: the node already chosen is used, or the node of the
        // current record when none is.
        KontaktAnzeigen();
        BelegDokumenteLaden(0);
    }
    if (m_state.iAdrNr < 0) {
        // A negative contact number asks for the overview of the last month.
        ddateFilerAdrAbDatum->setDate(today.addDays(-30));
        chkAnzOptNurAbDatum->setChecked(true);
        selectNode(QStringLiteral("INFO"));
        BelegDokumenteLaden(0);
    }
    if (m_state.iRechNr > 0) {
        RechnungAnzeigen();
        selectNode(QStringLiteral("RECHNR"));
        BelegDokumenteLaden(0);
    }
    if (m_state.iBestNr > 0) {
        BestellungAnzeigen();
        selectNode(QStringLiteral("BESTNR"));
        BelegDokumenteLaden(0);
    }
    if (m_state.iRepAufRepNr > 0) {
        selectNode(QStringLiteral("REPAUF_REPNR"));
        BelegDokumenteLaden(0);
    }
    // The page is shown even when no branch loaded anything.
    m_host.showWorkPage(this);
}

// ---------------------------------------------------------------- events

void TBelegDoksPage::fcTreeView1Click(QTreeWidgetItem* node)
{
    const QString key = NodeKey(node);
    // A leaf of "Aus der Tabelle..." acts only when the selected row has such a reference.
    if (isCheckedLeafKey(key) && node->data(0, Qt::CheckStateRole).toInt() != Qt::Checked) return;
    BelegDokumenteLaden(0);
}

void TBelegDoksPage::grdBelegeTitleButtonClick(const QString& field)
{
    // A title without a sort field is ignored.
    if (field.isEmpty()) return;
    m_state.sOrderByBelege = field;
    grdBelege->setSortField(field);
    BelegDokumenteLaden(0);
}

void TBelegDoksPage::qryDokumentBelegeAfterOpen()
{
    m_targetExists.clear();
    // The column positions are looked up once per open for the colour hook, which checks
    // m_dateiColumn >= 0 before it uses them.
    m_pfadColumn = m_query->fieldIndex(QStringLiteral("D_PFAD"));
    m_dateiColumn = m_query->fieldIndex(QStringLiteral("D_DATEINAME"));
    listeLeerHinweisAnzeigen();
}

// Nothing is listed until a node on the left is chosen; a new user would otherwise face an
// empty grid without a clue.
void TBelegDoksPage::listeLeerHinweisAnzeigen()
{
    QString hint;
    if (!m_query->isOpen())
        hint = QStringLiteral("Links wählen, welche Dokumente angezeigt werden sollen, z.B. "
                              "„Info, alle Dokumente anzeigen“.");
    else if (m_query->isEmpty())
        hint = chkAnzOptNurAbDatum->isChecked()
                   ? QStringLiteral("Keine Dokumente gefunden. Links eine andere Auswahl treffen oder "
                                    "„Ab Datum“ früher setzen.")
                   : QStringLiteral("Keine Dokumente gefunden. Links eine andere Auswahl treffen.");
    labListeLeer->setText(hint);
    labListeLeer->setVisible(!hint.isEmpty());
    // The text changed, so its wrapped height has to be recomputed.
    listeLeerHinweisEinpassen();
}

// One line where the list is wide enough; wrapped rather than cut where it is not.
void TBelegDoksPage::listeLeerHinweisEinpassen()
{
    const int width = grdBelege->viewport()->width();
    // Full viewport width, and as tall as the wrapped text needs at that width.
    labListeLeer->resize(width, labListeLeer->heightForWidth(width));
}

void TBelegDoksPage::qryDokumentBelegeAfterScroll()
{
    const RowReferences r = RowReferencesOf(*m_query);
    // The check marks of the "Aus der Tabelle" leaves follow the new row: a leaf is marked when
    // the row has a non-zero reference of its kind.
    BaumKnotenMarkieren(fcTreeView1, QStringLiteral("AUSTABELLEADRNR"), r.adrNr != 0);
    BaumKnotenMarkieren(fcTreeView1, QStringLiteral("AUSTABELLEAUFTRNR"), r.auftrNr != 0);
    BaumKnotenMarkieren(fcTreeView1, QStringLiteral("AUSTABELLERECHNR"), r.rechNr != 0);
    BaumKnotenMarkieren(fcTreeView1, QStringLiteral("AUSTABELLEBESTNR"), r.bestNr != 0);
    BaumKnotenMarkieren(fcTreeView1, QStringLiteral("AUSTABELLE_EINGRECH_ID"), r.eingRechNr != 0);
    BaumKnotenMarkieren(fcTreeView1, QStringLiteral("AUSTABELLE_REPAUF_REPNR"), r.repAuftrNr != 0);

    const bool preview = chkVorschau->isChecked();
    if (panWebBrowser->isVisibleTo(this) != preview) {
        panWebBrowser->setVisible(preview);
        // When the pane appears it gets its stored height and the list the rest, at least 100: a
        // 600-pixel splitter with 200 for the preview gives 400 and 200, a 250-pixel one gives 100
        // and 200.
        if (preview) SplitterBelegeVorschau->setSizes({qMax(100, SplitterBelegeVorschau->height() - m_previewHeight), m_previewHeight});
    }
    if (!preview || !m_query->isOpen() || m_query->isEmpty()) return;
    const QString datei = db::FieldStr(*m_query, QStringLiteral("D_DATEINAME"));
    if (datei.isEmpty()) return;
    const QString pfad = db::FieldStr(*m_query, QStringLiteral("D_PFAD"));
    const QString target = pfad + datei;
    // An http or https address goes to the preview as it is; anything else is resolved to a local
    // file first.
    const bool web = target.contains(QLatin1String("https://")) || target.contains(QLatin1String("http://"));
    panWebBrowser->showTarget(web ? target : documents::LocalLinkFile(pfad, datei));
}

bool TBelegDoksPage::linkTargetExists(const db::Query& list, int row)
{
    // Cached per row index; the cache is cleared on every open and close, so an index always means
    // a row of the current result.
    const auto cached = m_targetExists.constFind(row);
    if (cached != m_targetExists.constEnd()) return *cached;
    bool exists = true;
    const QString datei = db::ValueToText(list.valueAt(row, m_dateiColumn)).trimmed();
    // Web addresses are not files; an empty name has nothing to check.
    if (!datei.isEmpty() && !datei.contains(QLatin1String("://"))) {
        const QString pfad = db::ValueToText(list.valueAt(row, m_pfadColumn)).trimmed();
        // Only a regular file counts; a folder at that path is treated as missing.
        exists = QFileInfo(documents::LocalLinkFile(pfad, datei)).isFile();
    }
    m_targetExists.insert(row, exists);
    return exists;
}

void TBelegDoksPage::grdBelegeCalcCellColors(const db::Query& list, int row, const QString& field, app::CellStyle& style)
{
    if (m_markInvalidLinks && m_dateiColumn >= 0 && !linkTargetExists(list, row)) {
        // The current row gets white on red, which CellStyleDelegate keeps when the row is
        // selected; other rows only get red text.
        if (row == list.currentRow()) {
            style.background = Qt::red;
            style.foreground = Qt::white;
        } else {
            style.foreground = Qt::red;
        }
    }
    // The reference column of each set number of the current record is bold.
    static const QString refFields[] = {QStringLiteral("D_BEZUG_ADRNR"),     QStringLiteral("D_BEZUG_AUFTRNR"),
                                        QStringLiteral("D_BEZUG_RECHNNR"),   QStringLiteral("D_BEZUG_BESTELLNR"),
                                        QStringLiteral("D_BEZUG_EINGERCHNR"), QStringLiteral("D_BEZUG_REPAUFTRNR")};
    const int numbers[] = {m_state.iAdrNr, m_state.iAuftrNr, m_state.iRechNr, m_state.iBestNr, m_state.iEingRechID, m_state.iRepAufRepNr};
    // Each set number makes its reference column bold in every row: with invoice 12 set,
    // D_BEZUG_RECHNNR is bold throughout.
    for (int i = 0; i < 6; ++i)
        if (numbers[i] > 0 && field == refFields[i]) style.bold = true;
}

bool TBelegDoksPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdBelege->viewport()) {
        if (event->type() == QEvent::Resize) listeLeerHinweisEinpassen();
        // The drag and drop events are consumed; every other viewport event goes on to the base
        // filter.
        return dropEvent(event) || app::WorkPage::eventFilter(watched, event);
    }
    if (watched != editSearchBelege) return app::WorkPage::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        m_searchKeyDown = true;
        // Up, Down, PageUp and PageDown move the list while the search box keeps the focus.
        int step = 0;
        switch (platform::VirtualKeyCode(static_cast<QKeyEvent*>(event))) {
        case platform::VK_DOWN: step = 1; break;
        case platform::VK_UP: step = -1; break;
        case platform::VK_NEXT: step = 10; break;
        case platform::VK_PRIOR: step = -10; break;
        case platform::VK_RETURN: m_searchPause->runNow(); break;  // no wait for the pause
        default: break;
        }
        if (step != 0) {
            // Only a real change of row scrolls (and reloads the preview).
            const int row = m_query->currentRow();
            // The key is consumed even when nothing is listed, so it does not move the cursor in
            // the box.
            if (!m_query->isOpen() || row < 0) return true;  // nothing listed
            // Bounded to the list: at row 5 of 8, PageDown gives 15, which becomes 7; at row 0, Up
            // gives 0 and nothing moves.
            const int target = qBound(0, row + step, m_query->recordCount() - 1);
            if (target != row) m_query->moveTo(target);
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        m_searchKeyDown = false;
        const int code = platform::VirtualKeyCode(static_cast<QKeyEvent*>(event));
        // Releases of keys whose code reaches 48, and of Backspace and Delete, restart the pause;
        // keys with lower codes do not.
        if (code >= 48 || code == platform::VK_BACK || code == platform::VK_DELETE) m_searchPause->typed();
    } else if (event->type() == QEvent::FocusOut) {
        // A press whose release never reaches the box must not make later mouse edits look typed.
        m_searchKeyDown = false;
    }
    return app::WorkPage::eventFilter(watched, event);
}

void TBelegDoksPage::searchTextEdited(const QString& text)
{
    // Typed text reloads on the key's release; a change made with the mouse (the clear
    // button, paste or delete from the context menu) has no key and reloads here.
    if (!m_searchKeyDown) m_searchPause->typed();
    // The box shows what is typed in upper case.
    const QString upper = app::UpperCaseKeepLength(text);
    if (upper == text) return;
    // setText moves the cursor to the end; the old position stays valid because the upper-case
    // text keeps the length.
    const int cursor = editSearchBelege->cursorPosition();
    editSearchBelege->setText(upper);
    editSearchBelege->setCursorPosition(cursor);
}

void TBelegDoksPage::runPendingSearch()
{
    // Keys that arrive while any reload runs (a message box of the preview lets events
    // through) are folded into one reload after it, for the final text.
    if (m_loading) {
        m_searchAfterLoad = true;
        return;
    }
    BelegDokumenteLaden(0);
}

void TBelegDoksPage::endLoading()
{
    // Cleared first, so the reload that the pause starts later is not deferred again.
    m_loading = false;
    if (m_searchAfterLoad) {
        m_searchAfterLoad = false;
        // A deferred search restarts the pause instead of reloading here, so it runs after this
        // reload with the final text.
        m_searchPause->typed();
    }
}

// ---------------------------------------------------------------- row actions

BelegZeile TBelegDoksPage::selectedRow() const { return BelegZeileLesen(*m_query); }

int TBelegDoksPage::selectedId() const { return selectedRow().id; }

template <typename Signal, typename... Args>
void TBelegDoksPage::request(Signal signal, const QString& what, Args... args)
{
    // Emits the request when something is connected to it; otherwise the user is told that the
    // feature is not available yet.
    if (isSignalConnected(QMetaMethod::fromSignal(signal)))
        (this->*signal)(args...);
    else
        db::MsgBox(QStringLiteral("[s] ist noch nicht verfügbar."), {what}, db::MsgButtons::Ok,
                   db::MsgKind::Information);
}

void TBelegDoksPage::btnDokOpenClick() { BelegVerknAktionen(m_state, this).dokumentOeffnen(selectedRow()); }

void TBelegDoksPage::popDokumentBelegeOpenPathClick() { BelegVerknAktionen(m_state, this).ordnerOeffnen(selectedRow()); }

void TBelegDoksPage::popDokBelegeDruckenClick()
{
    // The previewed document when the preview has the focus, else the list.
    documents::BrowserView* view = panWebBrowser->view();
    const QWidget* focus = QApplication::focusWidget();
    // The preview prints only when the focus is inside the preview pane and a target is shown;
    // otherwise the list is printed.
    if (view && focus && (panWebBrowser == focus || panWebBrowser->isAncestorOf(focus)) && !panWebBrowser->shownTarget().isEmpty()) {
        // The printer is held until printFinished; a second print request while one runs is
        // ignored.
        if (m_printer) return;  // one print at a time
        auto printer = std::make_unique<QPrinter>();
        QPrintDialog dialog(printer.get(), this);
        // Any result other than 1 counts as cancelled, and the printer is dropped.
        if (platform::Modal::execDialog(&dialog, QStringLiteral("Dialog:QPrintDialog")) != 1) return;
        m_printer = std::move(printer);
        // The printer has to outlive the asynchronous print; the single-shot connection releases
        // it once printing has finished.
        connect(view, &documents::BrowserView::printFinished, this, [this] { m_printer.reset(); }, Qt::SingleShotConnection);
        view->print(m_printer.get());
        return;
    }
    request(&TBelegDoksPage::gridPrintRequested, QStringLiteral("Der Ausdruck der Liste"), grdBelege);
}

void TBelegDoksPage::btnVerknNeuClick()
{
    // Reloads only when a link was created; the contact's short name shown in the header goes
    // along.
    if (VerknuepfungNeu(m_state, RowReferencesOf(*m_query), m_header->labAdrKurzname->text())) BelegDokumenteLaden(0);
}

void TBelegDoksPage::btnWWWNeuClick()
{
    if (WebVerknuepfungNeu(m_state, m_host, m_header->labAdrKurzname->text())) BelegDokumenteLaden(0);
}

void TBelegDoksPage::btnVerknLoeschenClick()
{
    if (BelegVerknAktionen(m_state, this).verknLoeschen(selectedRow())) BelegDokumenteLaden(0);
}

void TBelegDoksPage::btnBetrAendernClick()
{
    const BelegZeile row = selectedRow();
    // After a change the list reloads and selects the same link again by its ID.
    if (BelegVerknAktionen(m_state, this).betreffAendern(row)) BelegDokumenteLaden(row.id);
}

void TBelegDoksPage::btnDokVerschiebenClick()
{
    const BelegZeile row = selectedRow();
    if (BelegVerknAktionen(m_state, this).verschieben(row)) BelegDokumenteLaden(row.id);
}

void TBelegDoksPage::btnDokUmbenennenClick()
{
    const BelegZeile row = selectedRow();
    if (BelegVerknAktionen(m_state, this).umbenennen(row)) BelegDokumenteLaden(row.id);
}

void TBelegDoksPage::btnBelegeScannenClick() { request(&TBelegDoksPage::scanRequested, QStringLiteral("Das Scannen")); }

void TBelegDoksPage::btnBelegeNeuAusOutlookClick()
{
    request(&TBelegDoksPage::mailWindowRequested, QStringLiteral("Das Mail-Fenster"));
}

void TBelegDoksPage::ScannedFilesAblegen(const QStringList& localFiles)
{
    panCreateLink->dateienAnzeigen(localFiles);
    // OK runs at once; files that cannot be filed stay listed in the panel and are reported in one
    // message.
    panCreateLink->btnListBoxFilesOKClick();
}

void TBelegDoksPage::fcTreeViewBelegeZuordnenClick(QTreeWidgetItem* node)
{
    // A returned ID of 0 leaves the list as it is.
    const int id = BelegZuordnen(m_state, *m_header, this, NodeKey(node), selectedId());
    if (id > 0) BelegDokumenteLaden(id);
}

void TBelegDoksPage::btnDokBelegeSucheClick(int suchenNach)
{
    search::SuchErgebnis picked;
    // A cancelled search changes nothing.
    if (!DatensatzSuchen(m_state, this, suchenNach, picked)) return;
    // Adopting the pick yields the key of the node to select, and the reload then lists that
    // record.
    selectNode(GesuchtenDatensatzUebernehmen(m_state, suchenNach, picked));
    BelegNummernAnzeigen();
    BelegDokumenteLaden(0);
}

void TBelegDoksPage::DropComboTarget1Drop(const QMap<QString, QByteArray>& formats)
{
    // An empty result still clears and shows the panel.
    panCreateLink->dropInhalteAnzeigen(DropInhalteLesen(formats));
}

bool TBelegDoksPage::dropEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // A proposed link stays a link; every other drag is offered as a copy, and any drag is
        // accepted.
        drag->setDropAction(drag->proposedAction() == Qt::LinkAction ? Qt::LinkAction : Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QMap<QString, QByteArray> formats;
        // Only these four formats are copied out; everything else in the drop is ignored.
        for (const char* format : {documents::kNamedFileContentsMime, kFileGroupDescriptorMime, kFileContentsMime, kMailMime})
            if (drop->mimeData()->hasFormat(QLatin1String(format)))
                formats.insert(QLatin1String(format), drop->mimeData()->data(QLatin1String(format)));
        // Reported to the source as a copy, so it keeps its own data.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        DropComboTarget1Drop(formats);
        return true;
    }
    default: return false;
    }
}

}  // namespace vouchers
