// The printer dialog: the installed printers in a drop-down list with the current one
// selected; Ok makes the chosen one current, Cancel, Esc and the close box leave it.
// QZ::ChoosePrinter shows it modally, loaded afresh each time.
#pragma once

#include <QDialog>

class QComboBox;

namespace QZ {

extern bool printCancelled;  // how the dialog was closed: true unless by Ok

// True when the user chose Ok.
bool ChoosePrinter();

}  // namespace QZ

class PrintForm : public QDialog {
    Q_OBJECT
public:
    explicit PrintForm(QWidget* parent = nullptr);

    void reject() override;  // Cancel, Esc and the close box

private:
    void Form_Load();
    void Ok_Click();
    void Cancel_Click();

    QComboBox* printerList = nullptr;
};
