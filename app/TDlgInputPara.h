#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

// The small input dialog for one to four texts. The caller sets the caption, labText,
// labHinweis, the captions of Label1..Label4 and the start values of fldInput1..4, shows
// it modally (Modal::execDialog with "Dialog:TDlgInputPara") and on OK reads the fields.
// A row is shown exactly when its label has a caption.
class TDlgInputPara : public QDialog {
    Q_OBJECT
public:
    explicit TDlgInputPara(QWidget* parent = nullptr);

    QLabel* labText;
    QLabel* labHinweis;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* fldInput1;
    QLineEdit* fldInput2;
    QLineEdit* fldInput3;
    QLineEdit* fldInput4;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

    QLabel* label(int row) const;     // 1..4
    QLineEdit* field(int row) const;  // 1..4

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace app
