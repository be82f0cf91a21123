// The platform's printers: the installed ones and, after them, the print-to-file printer
// that desktop platforms list among their printers, "Print to PDF". The current printer is
// kept for the life of the program. The windows install the system's printers; until then
// only the PDF printer is offered; tests install fakes.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

class QPagedPaintDevice;

class Printers {
public:
    virtual ~Printers() = default;
    virtual QStringList deviceNames() = 0;    // in the platform's order
    virtual QString currentDeviceName() = 0;  // empty when there is none
    virtual void setCurrent(const QString& deviceName) = 0;
    // The current printer writes a file, whose name must be asked for first.
    virtual bool printsToFile() = 0;
    // One document of lines, in face, on the current printer (file: the print-to-file
    // printer's). False when it could not, with failure saying why (Windows-1252).
    virtual bool printDocument(const QStringList& lines, const QString& face, const QString& file,
                               std::string& failure) = 0;
};

Printers& printers();
void setPrinters(Printers* installed);

// The installed printers (none here) followed by the PDF printer, which lays its pages out
// itself and writes its file atomically, so a failed print keeps any old file.
class PlatformPrinters : public Printers {
public:
    static inline const QString pdfPrinter = QStringLiteral("Print to PDF");

    QStringList deviceNames() override;
    QString currentDeviceName() override;
    void setCurrent(const QString& deviceName) override;
    bool printsToFile() override;
    bool printDocument(const QStringList& lines, const QString& face, const QString& file,
                       std::string& failure) override;

protected:
    virtual QStringList installedPrinters() { return {}; }
    virtual QString defaultPrinter() { return {}; }  // the system's choice, empty for none
    virtual bool printOnInstalled(const QString& deviceName, const QStringList& lines, const QString& face,
                                  std::string& failure);

private:
    bool printToPdf(const QStringList& lines, const QString& face, const QString& file, std::string& failure);

    bool chosen_ = false;  // until a choice is made the system's default printer is current
    QString current_;
};

// Lines on the device's pages from the top of its printable area, a new page when the next
// line would not fit; no header, margin or wrapping of our own. False when the device
// refused to start, to turn a page or to finish.
bool printLines(QPagedPaintDevice& device, const QStringList& lines, const QString& face);
