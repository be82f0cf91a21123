/*
 * Fills in the hooks of PlatformPrinters with Qt Print Support: names come from QPrinterInfo, and
 * pages go to a QPrinter through the shared printLines.
 */
#include "platform/QtPrinters.h"

#include "platform/Cp1252.h"

#include <QPrinter>
#include <QPrinterInfo>

QStringList QtPrinters::installedPrinters()
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinters::defaultPrinter()
{
    return QPrinterInfo::defaultPrinterName();
}

bool QtPrinters::printOnInstalled(const QString& deviceName, const QStringList& lines, const QString& face,
                                  std::string& failure)
{
    const std::string shownName = Cp1252::fromUnicode(deviceName);
    // The printer can have been removed since its name was listed or chosen; the null check
    // catches that before a QPrinter is made.
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull()) {
        failure = "I can't find the printer " + shownName + "!  Nothing was printed.";
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("code.txt"));
    // The order matters: nothing is drawn on an invalid printer, and the error state is read only
    // after printLines has ended the painter.
    if (!printer.isValid() || !printLines(printer, lines, face) || printer.printerState() == QPrinter::Error) {
        failure = "The printer " + shownName + " refused the script!  It may not be printed.";
        return false;
    }
    return true;
}
