/*
 * Lists the platform's printers, and makes one current by looking its name up again at the time of
 * the choice.
 */
#include "editor/PrinterChoice.h"

#include "platform/Printers.h"

PrinterList listPrinters()
{
    PrinterList list;
    const QString current = printers().currentDeviceName();
    for (const QString& name : printers().deviceNames()) {
        list.names.append(name);
        // The entry was just appended, so its index is the count less one.
        if (name == current)
            list.selected = int(list.names.size()) - 1;
    }
    return list;
}

void choosePrinterNamed(const QString& selectedName)
{
    for (const QString& name : printers().deviceNames()) {
        if (name == selectedName) {
            printers().setCurrent(name);
            return;
        }
    }
}
