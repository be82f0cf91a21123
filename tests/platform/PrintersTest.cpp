// The platform's printers without windows: the installed ones, then "Print to PDF"; the
// system's default is current until a choice is made, the PDF printer when there is none.
#include "platform/Printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands in for the system by answering the two questions the base class leaves to its subclasses:
// which printers are installed and which is the default. The list with the PDF printer added, the
// current choice and the printing itself are the base class's own code, so that is what the tests
// exercise.
class SomePrinters : public PlatformPrinters {
public:
    SomePrinters(QStringList installed, QString systemDefault)
        : installed_(std::move(installed)), default_(std::move(systemDefault))
    {
    }

protected:
    QStringList installedPrinters() override { return installed_; }
    QString defaultPrinter() override { return default_; }

private:
    QStringList installed_;
    QString default_;
};

TEST(PrintersTest, ThePdfPrinterComesLastAndIsCurrentWhenNoOtherIs)
{
    // The last case is the telling one: with "Office" installed but no system default, the current
    // printer is "Print to PDF", not the first one installed.
    const struct {
        const char* name;
        QStringList installed;
        QString systemDefault;
        QStringList listed;
        QString current;
    } cases[] = {
        {"none installed", {}, "", {"Print to PDF"}, "Print to PDF"},
        {"two installed, the second the default", {"Office", "Lab"}, "Lab", {"Office", "Lab", "Print to PDF"}, "Lab"},
        {"installed without a default", {"Office"}, "", {"Office", "Print to PDF"}, "Print to PDF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SomePrinters printers(c.installed, c.systemDefault);
        EXPECT_EQ(printers.deviceNames(), c.listed);
        EXPECT_EQ(printers.currentDeviceName(), c.current);
        EXPECT_EQ(printers.printsToFile(), c.current == "Print to PDF");
    }
}

TEST(PrintersTest, AChoiceStaysCurrent)
{
    // The default is "Lab", so finding "Office" current afterwards can only come from the choice.
    // Choosing the PDF printer next shows that a choice can be replaced and that printsToFile
    // follows it.
    SomePrinters printers({"Office", "Lab"}, "Lab");
    printers.setCurrent("Office");
    EXPECT_EQ(printers.currentDeviceName(), "Office");
    EXPECT_FALSE(printers.printsToFile());
    printers.setCurrent("Print to PDF");
    EXPECT_EQ(printers.currentDeviceName(), "Print to PDF");
    EXPECT_TRUE(printers.printsToFile());
}

TEST(PrintersTest, ThePdfPrinterWritesAPdfFile)
{
    QTemporaryDir dir;
    SomePrinters printers({}, "");
    std::string failure;
    const QString file = dir.filePath("out.pdf");
    ASSERT_TRUE(printers.printDocument({"states", ""}, "Liberation Mono", file, failure)) << failure;
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A PDF file starts with this signature, so the check needs no knowledge of the page contents.
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
    EXPECT_EQ(failure, "");
}

}  // namespace
