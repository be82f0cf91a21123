/*
 * Chooses where a print goes and lays its lines out on pages. printDocument compares the current
 * name with pdfPrinter: that one is drawn by printToPdf, and another name goes to the virtual
 * printOnInstalled, which in this class just fails. printLines does the page layout for whichever
 * paged device it is given.
 */
#include "platform/Printers.h"

#include "platform/Cp1252.h"
#include "platform/SaveFailure.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Not owned: whoever installs an object keeps it alive until another one, or null, takes its
// place; null brings back the fallback.
Printers* installedPrinters = nullptr;

// The size the printer's font has; only its face comes from the editor.
constexpr qreal printerFontPoints = 10;

}  // namespace

Printers& printers()
{
    static PlatformPrinters fallback;
    return installedPrinters ? *installedPrinters : fallback;
}

void setPrinters(Printers* installed)
{
    installedPrinters = installed;
}

QStringList PlatformPrinters::deviceNames()
{
    QStringList names = installedPrinters();
    names.append(pdfPrinter);
    return names;
}

QString PlatformPrinters::currentDeviceName()
{
    // The flag, not an empty name, tells whether a choice was made, so even an empty name given to
    // setCurrent is kept.
    if (chosen_)
        return current_;
    const QString systems = defaultPrinter();
    return systems.isEmpty() ? pdfPrinter : systems;
}

void PlatformPrinters::setCurrent(const QString& deviceName)
{
    current_ = deviceName;
    chosen_ = true;
}

bool PlatformPrinters::printsToFile()
{
    return currentDeviceName() == pdfPrinter;
}

bool PlatformPrinters::printDocument(const QStringList& lines, const QString& face, const QString& file,
                                     std::string& failure)
{
    const QString current = currentDeviceName();
    if (current == pdfPrinter)
        return printToPdf(lines, face, file, failure);
    return printOnInstalled(current, lines, face, failure);
}

bool PlatformPrinters::printOnInstalled(const QString& deviceName, const QStringList&, const QString&,
                                        std::string& failure)
{
    failure = "I can't find the printer " + Cp1252::fromUnicode(deviceName) + "!  Nothing was printed.";
    return false;
}

bool PlatformPrinters::printToPdf(const QStringList& lines, const QString& face, const QString& file,
                                  std::string& failure)
{
    // The document is built in memory first, so the target file is not touched until every page
    // has been drawn.
    QByteArray pdf;
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before pdf is read below, so nothing still writes to
        // the buffer by then.
        QPdfWriter writer(&out);
        writer.setTitle(QFileInfo(file).fileName());
        // The printable area of a real printer's page: a quarter inch all round.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
        if (!printLines(writer, lines, face)) {
            failure = "I couldn't make the PDF document!  Nothing was printed.";
            return false;
        }
    }
    int error = 0;
    if (!TextFile::writeAtomic(file, std::string_view(pdf.constData(), std::size_t(pdf.size())), error)) {
        failure = SaveFailure::told("I couldn't write the PDF file " + Cp1252::fromUnicode(file)
                                        + "!  Nothing was printed, and any file there is unchanged.",
                                    error);
        return false;
    }
    return true;
}

bool printLines(QPagedPaintDevice& device, const QStringList& lines, const QString& face)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QFont font(face);
    font.setPointSizeF(printerFontPoints);
    painter.setFont(font);
    // Taken from the painter, the metrics are in the device's own units, as top and
    // device.height() are.
    const QFontMetrics metrics = painter.fontMetrics();
    int top = 0;
    for (const QString& line : lines) {
        // With a height of 40, a spacing of 45 and a page of 100, lines start at 0 and 45; a third
        // at 90 would reach 130, so it opens a new page. Checking top > 0 keeps a line taller than
        // the page from leaving an empty page before it.
        if (top > 0 && top + metrics.height() > device.height()) {
            if (!device.newPage())
                return false;
            top = 0;
        }
        // drawText takes the baseline, so the ascent is added to put the line's upper edge at top.
        painter.drawText(0, top + metrics.ascent(), line);
        top += metrics.lineSpacing();
    }
    return painter.end();
}
