/*
 * Shows the printer list modally and reports through one global flag whether Ok closed it.
 * Constructing the form also loads it, which sets the flag to cancelled; from then on only
 * Ok_Click clears it. Ok hands the chosen name on before the dialog closes, while the other ways
 * out end in Cancel_Click and change no printer.
 */
#include "editor/PrintForm.h"

#include "editor/PrinterChoice.h"
#include "platform/Placement.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace QZ {

bool printCancelled = true;

bool ChoosePrinter()
{
    printCancelled = false;
    PrintForm form(QApplication::activeWindow());
    form.exec();
    return !printCancelled;
}

}  // namespace QZ

namespace {

QRect inTwips(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QPushButton* addButton(QDialog* form, const char* name, const char* caption, const QRect& place)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), form);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    // Otherwise a focused Cancel would become the default button and take Enter from Ok.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

PrintForm::PrintForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PrintForm"));
    setWindowTitle(QStringLiteral("Print"));
    setFixedSize(twips(5550), twips(1920));

    auto* label = new QLabel(QStringLiteral("Select Printer"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(inTwips(240, 480, 1215, 375));

    printerList = new QComboBox(this);
    printerList->setObjectName(QStringLiteral("PrinterList"));
    printerList->move(twips(1560), twips(480));
    printerList->resize(twips(3735), printerList->sizeHint().height());

    QPushButton* ok = addButton(this, "Ok", "&Ok", inTwips(2520, 1200, 1215, 375));
    ok->setDefault(true);  // Enter
    connect(ok, &QPushButton::clicked, this, &PrintForm::Ok_Click);
    QPushButton* cancel = addButton(this, "Cancel", "&Cancel", inTwips(4080, 1200, 1215, 375));
    connect(cancel, &QPushButton::clicked, this, &PrintForm::Cancel_Click);

    Placement::place(*this);
    Form_Load();
}

void PrintForm::Form_Load()
{
    QZ::printCancelled = true;  // so the close box counts as Cancel
    const PrinterList list = listPrinters();
    printerList->addItems(list.names);
    // addItems makes the first entry current; an index of -1 clears that, leaving an empty text
    // for Ok to look up.
    printerList->setCurrentIndex(list.selected);
}

void PrintForm::Ok_Click()
{
    QZ::printCancelled = false;
    choosePrinterNamed(printerList->currentText());
    accept();
}

void PrintForm::Cancel_Click()
{
    QZ::printCancelled = true;
    // Qualified, because a plain reject() would call the override below, which calls back here
    // without end.
    QDialog::reject();
}

void PrintForm::reject()
{
    Cancel_Click();
}
