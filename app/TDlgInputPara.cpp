/*
 * Builds a general input dialog with a bold text, a hint and four label–field rows, and hides the
 * rows whose label has no caption just before it appears. label() and field() return a row's
 * widgets by number, 1 to 4, so that the show step can walk the rows in one loop. OK accepts and
 * Abbrechen rejects; the caller reads the fields itself.
 */
#include "TDlgInputPara.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "OnlineHelp.h"

namespace app {

TDlgInputPara::TDlgInputPara(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgInputPara"));
    setWindowTitle(QStringLiteral("Eingabe"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    labText = new QLabel(QStringLiteral("Text"), this);
    labText->setObjectName(QStringLiteral("labText"));
    labText->setWordWrap(true);
    QFont bold = labText->font();
    bold.setBold(true);
    labText->setFont(bold);
    labHinweis = new QLabel(this);
    labHinweis->setObjectName(QStringLiteral("labHinweis"));
    labHinweis->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // Column 1 takes all the extra width, so the fields grow while the labels keep their size.
    grid->setColumnStretch(1, 1);
    // Pointers to the members let one loop create and name Label1..Label4 and
    // fldInput1..fldInput4, e.g. i = 2 gives "Label3" and "fldInput3" in grid row 2.
    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4};
    QLineEdit** fields[] = {&fldInput1, &fldInput2, &fldInput3, &fldInput4};
    for (int i = 0; i < 4; ++i) {
        *labels[i] = new QLabel(this);
        (*labels[i])->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        (*labels[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *fields[i] = new QLineEdit(this);
        (*fields[i])->setObjectName(QStringLiteral("fldInput%1").arg(i + 1));
        (*fields[i])->setMinimumWidth(320);
        (*labels[i])->setBuddy(*fields[i]);
        grid->addWidget(*labels[i], i, 0);
        grid->addWidget(*fields[i], i, 1);
    }

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(QStringLiteral("Hilfe"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnCancel->setAutoDefault(false);
    btnHelp->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);  // Escape as well
    connect(btnHelp, &QPushButton::clicked, this, [] { OpenOnlineHelp(kHelpPageTitle); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(labText);
    layout->addWidget(labHinweis);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
}

QLabel* TDlgInputPara::label(int row) const {
    const QList<QLabel*> l{Label1, Label2, Label3, Label4};
    // QList::value returns nullptr outside the list, so row 0 or row 5 gives nullptr instead of
    // reading out of range.
    return l.value(row - 1);
}

QLineEdit* TDlgInputPara::field(int row) const {
    const QList<QLineEdit*> f{fldInput1, fldInput2, fldInput3, fldInput4};
    return f.value(row - 1);
}

void TDlgInputPara::showEvent(QShowEvent* event) {
    for (int row = 1; row <= 4; ++row) {
        // A row counts as used when its label has a caption, and its field is shown or hidden
        // along with it.
        const bool used = !label(row)->text().isEmpty();
        label(row)->setVisible(used);
        field(row)->setVisible(used);
    }
    labHinweis->setVisible(!labHinweis->text().isEmpty());
    // Runs before the base showEvent so that the dialog shrinks to the visible rows before it
    // appears.
    adjustSize();
    QDialog::showEvent(event);
}

}  // namespace app
