// The README's section on what Quazel does not do, held to the program: the printer a
// machine without printers offers, the music statement and the sprite painter it names.
#include "fakes/Readme.h"
#include "platform/Printers.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(ReadmeTest, WithoutPrintersPrintingGoesToThePdfPrinterTheReadmeNames)
{
    PlatformPrinters none;  // nothing installed
    EXPECT_EQ(none.deviceNames(), QStringList{PlatformPrinters::pdfPrinter});
    EXPECT_EQ(none.currentDeviceName(), PlatformPrinters::pdfPrinter);
    EXPECT_TRUE(none.printsToFile());
    EXPECT_TRUE(readmeLimits().contains(readmeQuote(PlatformPrinters::pdfPrinter)));
}

TEST(ReadmeTest, TheSectionNamesSetmusicAndTheSpritePainterThatIsBuilt)
{
    const QString limits = readmeLimits();
    EXPECT_TRUE(limits.contains(QStringLiteral("SETMUSIC is accepted and has no effect")));
    EXPECT_TRUE(limits.contains(QStringLiteral("`build/tools/qzpainter`")));
    EXPECT_TRUE(QFileInfo::exists(QUAZEL_TEST_GAMES "/../../tools/qzpainter")) << "the tool's source";
}

}  // namespace
