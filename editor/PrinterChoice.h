// What the printer dialog offers and what its Ok does, on the platform's printers.
#pragma once

#include <QStringList>

struct PrinterList {
    QStringList names;  // the printers' device names, in the platform's order
    int selected = -1;  // the current printer's entry; -1 when none matches
};

// Every installed printer, the current one's entry selected (exact comparison).
PrinterList listPrinters();

// The first printer whose device name is exactly selectedName becomes current; when none
// is (nothing was selected), the current printer stays.
void choosePrinterNamed(const QString& selectedName);
