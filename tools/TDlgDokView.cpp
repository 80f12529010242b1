/*
 * Builds the document viewer: a read-only name field between a print button and a close button,
 * above a browser view. Every new document goes through editDateiname. showDocument and
 * setDateiname put the path or address there, and the field's change signal runs
 * editDateinameChanged, which sets the caption and tells the browser view to load it. Printing
 * goes straight to the browser view's print dialog.
 */
#include "TDlgDokView.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "documents/BrowserView.h"

namespace tools {

TDlgDokView::TDlgDokView(QWidget* parent)
    : QDialog(parent),
      editDateiname(new QLineEdit(this)),
      btnDrucken(new QToolButton(this)),
      btnSchliessen(new QToolButton(this)),
      m_browser(new documents::BrowserView(this)) {
    setObjectName(QStringLiteral("DlgDokView"));
    setWindowTitle(QStringLiteral("Dokumente"));
    setModal(false);
    // The min/max buttons are OR-ed into the existing flags, so the title bar and close button the
    // dialog already has are kept.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(900, 700);

    editDateiname->setObjectName(QStringLiteral("editDateiname"));
    // Read-only: only setDateiname writes the field, so typing can never start a load.
    editDateiname->setReadOnly(true);
    btnDrucken->setObjectName(QStringLiteral("btnDrucken"));
    btnDrucken->setText(QStringLiteral("&Drucken"));
    btnDrucken->setToolTip(QStringLiteral("Aktuelle Seite drucken"));
    btnSchliessen->setObjectName(QStringLiteral("btnSchliessen"));
    btnSchliessen->setText(QStringLiteral("Schließen"));
    btnSchliessen->setToolTip(QStringLiteral("Fenster schließen"));

    auto* toolBar = new QHBoxLayout;
    toolBar->addWidget(btnDrucken);
    toolBar->addWidget(editDateiname, 1);
    toolBar->addWidget(btnSchliessen);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(toolBar);
    layout->addWidget(m_browser, 1);

    connect(editDateiname, &QLineEdit::textChanged, this, &TDlgDokView::editDateinameChanged);
    connect(btnDrucken, &QToolButton::clicked, this, &TDlgDokView::btnDruckenClick);
    // Escape and the close button hide the window; the document stays for the next use.
    connect(btnSchliessen, &QToolButton::clicked, this, &QDialog::reject);
}

void TDlgDokView::showDocument(const QString& fileOrAddress) {
    setDateiname(fileOrAddress);
    // show() does not block, so the caller returns at once; raise and activateWindow bring an
    // already visible window to the front.
    show();
    raise();
    activateWindow();
}

void TDlgDokView::setDateiname(const QString& fileOrAddress) {
    // QLineEdit emits textChanged only when the text really changes, so setting an equal text
    // would do nothing; the handler is called directly instead.
    if (editDateiname->text() == fileOrAddress)
        editDateinameChanged(fileOrAddress);  // the same document again: load it afresh
    else
        editDateiname->setText(fileOrAddress);
}

QString TDlgDokView::dateiname() const { return editDateiname->text(); }

void TDlgDokView::editDateinameChanged(const QString& text) {
    setWindowTitle(text);
    m_browser->showLocation(text);
}

void TDlgDokView::btnDruckenClick() { m_browser->printWithDialog(); }

}  // namespace tools
