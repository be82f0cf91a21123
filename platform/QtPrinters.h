// The system's printers through Qt Print Support, with the PDF printer after them.
#pragma once

#include "platform/Printers.h"

class QtPrinters : public PlatformPrinters {
protected:
    QStringList installedPrinters() override;
    QString defaultPrinter() override;
    bool printOnInstalled(const QString& deviceName, const QStringList& lines, const QString& face,
                          std::string& failure) override;
};
