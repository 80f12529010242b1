/*
 * Builds the login dialog and checks the typed short name and password against the user table
 * through the shared query m_state.qry1. The password is checked twice, first when the focus
 * leaves the password field (fldPasswortExit) and again on OK (btnOkClick). Each check loads the
 * user row and compares the stored password with the encoded input. Keys reach handleKey either
 * through event() or through the event filter on every child widget, so F1, Escape and Enter act
 * the same wherever the focus is. FormActivate fills in the name and the database alias from the
 * shared state whenever the dialog is shown or activated.
 */
#include "TDlgAnmeldung.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "AppState.h"
#include "OnlineHelp.h"
#include "PasswordCodec.h"
#include "Startup.h"
#include "Login.h"
#include "UpperCaseValidator.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"

namespace app {

namespace {
const QString kWrongPassword = QStringLiteral("Das Kennwort ist falsch, bitte korrekt eingeben!");

// The statement is a one-line list for db::QueryOpenSql, with the name passed through db::SqlStr
// and compared exactly as given.
QStringList userStatement(const QString& shortName) {
    return {QStringLiteral("Select * FROM ~KELUSER WHERE KURZNAME=") + db::SqlStr(shortName)};
}
}  // namespace

TDlgAnmeldung::TDlgAnmeldung(AppState& state, QWidget* parent) : QDialog(parent), m_state(state) {
    setObjectName(QStringLiteral("DlgAnmeldung"));
    setWindowTitle(kAppTitle + QStringLiteral(" - Anmelden..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* title = new QLabel(QStringLiteral("DORNAT DivuzururuRizerud"), this);
    title->setObjectName(QStringLiteral("labTitel"));
    QFont titleFont = title->font();
    // Half again as large as the default font, e.g. 9 pt becomes 13.5 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    title->setFont(titleFont);

    fldKurzname = new QLineEdit(this);
    fldKurzname->setObjectName(QStringLiteral("fldKurzname"));
    fldKurzname->setValidator(new UpperCaseValidator(fldKurzname));
    fldKurzname->setToolTip(
        QStringLiteral("Geben Sie hier Ihr Namenskürzel ein. Mit der TAB-Taste weiter."));

    fldPasswort = new QLineEdit(this);
    fldPasswort->setObjectName(QStringLiteral("fldPasswort"));
    fldPasswort->setEchoMode(QLineEdit::Password);
    fldPasswort->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    fldPasswort->setToolTip(
        QStringLiteral("Geben Sie hier Ihr Passwort ein. Mit [Ok] weiter.\n"
                       "(Erst NACH der Passwort-Eingabe wird OK bzw. ENTER möglich!)"));

    EditDatabase = new QLineEdit(this);
    EditDatabase->setObjectName(QStringLiteral("EditDatabase"));
    EditDatabase->setReadOnly(true);
    EditDatabase->setVisible(false);

    labVersion = new QLabel(this);
    labVersion->setObjectName(QStringLiteral("labVersion"));

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(QStringLiteral("Hilfe"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    // With autoDefault off on all three buttons, only OK is the default button, and it stays
    // disabled until a password has been typed (see fldPasswortChange).
    for (QPushButton* b : {btnOk, btnCancel, btnHelp}) b->setAutoDefault(false);
    btnOk->setDefault(true);
    btnOk->setEnabled(false);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(8);
    form->addRow(QStringLiteral("Name:"), fldKurzname);
    form->addRow(QStringLiteral("Kennwort:"), fldPasswort);

    auto* versionRow = new QHBoxLayout;
    auto* versionCaption = new QLabel(QStringLiteral("Version:"), this);
    versionRow->addWidget(versionCaption);
    versionRow->addWidget(labVersion);
    versionRow->addStretch();
    // Both version labels are disabled so that the row is drawn greyed out.
    for (QLabel* l : {versionCaption, labVersion}) l->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 14);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(EditDatabase);
    layout->addLayout(versionRow);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(fldPasswort, &QLineEdit::textChanged, this, &TDlgAnmeldung::fldPasswortChange);
    connect(btnOk, &QPushButton::clicked, this, &TDlgAnmeldung::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TDlgAnmeldung::btnHelpClick);

    // The dialog sees every key first.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool TDlgAnmeldung::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    // Keys the dialog itself receives go to handleKey; a handled key is consumed, and any other
    // key falls through to QDialog.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event))) return true;
    return QDialog::event(event);
}

void TDlgAnmeldung::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the primary screen's free area after the base class has shown the dialog; with no
    // primary screen the position stays as it is.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormActivate();
}

bool TDlgAnmeldung::eventFilter(QObject* watched, QEvent* event) {
    // Keys typed into a child arrive here first because of the filter set in the constructor; the
    // focus check below still passes the event on to the base class.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event))) return true;
    if (watched == fldPasswort && event->type() == QEvent::FocusOut) {
        // Only a move of the focus inside the dialog counts, not another window coming up;
        // choosing "Abbrechen" needs no check of what was typed.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            QApplication::focusWidget() != btnCancel)
            fldPasswortExit();
    }
    return QDialog::eventFilter(watched, event);
}

bool TDlgAnmeldung::handleKey(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_F1:
            btnHelpClick();
            return true;
        case Qt::Key_Escape:
            reject();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // While OK is disabled (empty password), Enter is not consumed and reaches the focused
            // widget as usual.
            if (!btnOk->isEnabled()) return false;
            btnOkClick();
            return true;
        default:
            return false;
    }
}

void TDlgAnmeldung::FormActivate() {
    if (!m_state.strKurzname.isEmpty()) {
        // A name already in the state is put in upper case and the focus jumps to the password, so
        // a returning user only types the password.
        fldKurzname->setText(UpperCaseKeepLength(m_state.strKurzname));
        fldPasswort->setFocus(Qt::OtherFocusReason);
    }
    EditDatabase->setText(m_state.strDataBase);
}

void TDlgAnmeldung::fldPasswortChange() { btnOk->setEnabled(!fldPasswort->text().isEmpty()); }

bool TDlgAnmeldung::storedPasswordMatches() const {
    // Needs qry1 open and positioned on the user row; the stored value is compared with the
    // encoded typed text, not the plain text.
    return StoredPassword(m_state.qry1) == EncodePassword(fldPasswort->text());
}

void TDlgAnmeldung::rejectName(const QString& message) {
    db::ShowError(message);
    fldKurzname->clear();
    fldKurzname->setFocus(Qt::OtherFocusReason);
}

void TDlgAnmeldung::rejectPassword() {
    db::ShowError(kWrongPassword);
    // Clearing the field fires textChanged, which disables OK again until a new password is typed.
    fldPasswort->clear();
    fldPasswort->setFocus(Qt::OtherFocusReason);
}

// The check while typing, before OK: the name and the password as far as known.
void TDlgAnmeldung::fldPasswortExit() {
    if (fldPasswort->text().isEmpty()) return;
    // Only the first ten characters are looked up, e.g. "MUELLERSCHMIDT" is searched as
    // "MUELLERSCH".
    const QString name = fldKurzname->text().left(10);
    db::QueryOpenSql(m_state.qry1, userStatement(name));
    // Both branches close qry1 before returning, so this early check leaves no open query behind.
    if (m_state.qry1.isEmpty()) {
        db::QueryClose(m_state.qry1);
        rejectName(
            QLatin1Char('"') + name + QLatin1Char('"') +
            QStringLiteral(" ist kein gültiger Benutzer. Bitte korrekten Kurznamen angeben!"));
        return;
    }
    // first() puts the query on the row that storedPasswordMatches reads; the result is taken
    // before the query is closed.
    m_state.qry1.first();
    const bool matches = storedPasswordMatches();
    db::QueryClose(m_state.qry1);
    if (!matches) rejectPassword();
}

void TDlgAnmeldung::btnOkClick() {
    // Closed first so that a new statement can be set; the name is compared in upper case on both
    // sides, so the stored case of KURZNAME does not matter.
    db::QueryClose(m_state.qry1);
    m_state.qry1.sql = QStringList{QStringLiteral("SELECT * FROM ~KELUSER"),
                                   QStringLiteral("WHERE UPPER(KURZNAME)=") +
                                       db::SqlStr(UpperCaseKeepLength(fldKurzname->text().left(10)))};
    db::QueryOpen(m_state.qry1);
    if (m_state.qry1.isEmpty()) {
        rejectName(
            QStringLiteral("Das Kennwort oder der Benutzer ist falsch!\r\nBitte Kurzname (") +
            fldKurzname->text() + QStringLiteral(") und Passwort überprüfen!"));
        return;
    }
    m_state.qry1.first();
    if (!storedPasswordMatches()) {
        rejectPassword();
        return;
    }
    // The dialog is accepted only here, with qry1 still open on the user row for the caller.
    accept();
}

void TDlgAnmeldung::btnHelpClick() {
    OpenOnlineHelp(kHelpPageTitle);
    fldKurzname->setFocus(Qt::OtherFocusReason);
}

}  // namespace app
