// Damaged and hostile sprite graphics, maps and backgrounds in a whole game run: each
// either gives the statement's message or, where the files still load, is drawn clipped;
// qzrun runs in its own process, so a crash or a hang shows as a failed run here.
#include "fakes/CaseName.h"
#include "fakes/EncodedPicture.h"
#include "tests/tools/QzrunGames.h"
#include "tests/tools/QzrunProcess.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Reads a whole file of the scenery sample. A file that won't open is only recorded as a failure:
// readAll then gives an empty array, and the cases built on it carry on with no bytes.
QByteArray sampleBytes(const char* name)
{
    QFile file(QDir(sampleGame("scenery")).filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A sound one-colour picture in the named format, 40 x 12 like rock.spb, so that a case built on
// it differs by its format or its damage and not by its size.
QByteArray encoded(const char* format)
{
    return encodedPicture(filledPicture(40, 12, qRgb(200, 30, 30)), format);
}

// The bytes with a little-endian number written over them at an offset.
QByteArray patched(QByteArray bytes, int at, quint32 value, int size)
{
    // The lowest byte goes first: 1000000 is 0x0F4240, so a size of 4 writes 40 42 0F 00. The
    // array is taken by value, so one BMP or GIF can serve several cases. The range from at to at
    // + size must lie inside the array.
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A JPEG whose frame header claims side x side.
QByteArray jpegClaiming(QByteArray jpeg, quint16 side)
{
    // FF C0 marks a baseline frame header. After the marker come two bytes of length and one of
    // precision, so the height lies at 5 and the width at 7, both high byte first: 16384 is
    // written as 40 00. The picture data stays as small as it was; only the claimed size grows.
    // The JPEG passed in must contain this marker.
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    for (int at : {5, 7}) {
        jpeg[frame + at] = char(side >> 8);
        jpeg[frame + at + 1] = char(side & 0xFF);
    }
    return jpeg;
}

QByteArray text(const std::string& lines)
{
    return QByteArray::fromStdString(lines);
}

// A map file of the given size lines and square codes, with an empty legend.
QByteArray mapFile(const std::string& width, const std::string& height, const std::string& codes)
{
    // The order is fixed: a title, the background's name, width, height, 21 legend lines, then the
    // codes. With a size of 2 and 2 the first four lines take 18 bytes, so the case that keeps 20
    // bytes ends after the first blank legend line.
    std::string lines = "m\r\nsky.bmp\r\n" + width + "\r\n" + height + "\r\n";
    for (int i = 0; i < 21; ++i)
        lines += "\r\n";
    return text(lines + codes);
}

using Files = std::vector<std::pair<QString, QByteArray>>;

// One run of a small game: the statement to execute, the files put into the game folder
// beforehand, and what the run must print.
struct BadFileCase {
    const char* name;
    const char* statement;  // line 5 of the script
    Files files;
    std::string message;  // empty: the run goes on
    std::vector<QString> fifos = {};  // made as FIFOs, which no reader may wait on
};

// GoogleTest finds this by argument lookup and shows the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const BadFileCase& c, std::ostream* out)
{
    *out << c.name;
}

// The names inside these statements tie the cases together: each case must supply g.spr and g.spb,
// m.map or b.bmp, and the messages below repeat the same names.
const char* const createG = "create thing 1 \"g\" 0 0 0 0 0";
const char* const setmapM = "setmap game \"m.map\"";
const char* const backgroundB = "setbackground game \"b.bmp\"";

std::vector<BadFileCase> badFileCases()
{
    // The sound description used by the cases whose picture is at fault, so that the .spr can't be
    // the cause of their message.
    const QByteArray spr = text("Graphic\r\nSimple, 20, 12, 1\r\n");
    const QByteArray spb = sampleBytes("rock.spb");  // a GIF, 40 x 12
    const QByteArray bmp = encoded("BMP");
    const QByteArray jpeg = encoded("JPEG");
    const QByteArray gif = sampleBytes("dusk.gif");
    // The messages are compared word for word: the graphic's name stands without quotes, the map's
    // and the background's with them.
    const std::string graphic = "Could not find sprite graphic named g";
    const std::string map = "Could not load map named \"m.map\"";
    const std::string background = "Could not load background named \"b.bmp\"";
    // The patched offsets are the size fields of each format: in a BMP the width at 18 and the
    // height at 22, four bytes each; in a GIF the width at 6 and the height at 8, two bytes each.
    // The cuts fall inside the headers: 30 bytes is less than a BMP's 54, and 12 is one short of a
    // GIF's 13.
    return {
        {"graphic: .spr empty", createG, {{"g.spr", ""}, {"g.spb", spb}}, graphic},
        {"graphic: .spr cut after its kind", createG, {{"g.spr", text("t\r\nSimple, 20")}, {"g.spb", spb}}, graphic},
        {"graphic: .spr of another kind", createG, {{"g.spr", text("t\r\nSpinning, 20, 12, 1\r\n")}, {"g.spb", spb}}, graphic},
        {"graphic: .spr of binary bytes", createG, {{"g.spr", QByteArray("\x00\xFF\r\n\x00,\x01", 7)}, {"g.spb", spb}}, graphic},
        {"graphic: .spb missing", createG, {{"g.spr", spr}}, graphic},
        {"graphic: .spb empty", createG, {{"g.spr", spr}, {"g.spb", ""}}, graphic},
        {"graphic: .spb no picture", createG, {{"g.spr", spr}, {"g.spb", text("image and mask\r\n")}}, graphic},
        {"graphic: .spb a PNG", createG, {{"g.spr", spr}, {"g.spb", encoded("PNG")}}, graphic},
        {"graphic: .spb cut in its header", createG, {{"g.spr", spr}, {"g.spb", bmp.left(30)}}, graphic},
        {"graphic: .spb claims a million columns", createG, {{"g.spr", spr}, {"g.spb", patched(bmp, 18, 1000000, 4)}}, graphic},
        {"graphic: .spb smaller than the .spr says", createG, {{"g.spr", text("t\r\nSimple, 64, 64, 1\r\n")}, {"g.spb", spb}}, ""},
        {"graphic: huge sizes in the .spr", createG, {{"g.spr", text("t\r\nAnimated, 2147483647, 2147483647, 2147483647\r\n")}, {"g.spb", spb}}, ""},
        {"graphic: negative sizes in the .spr", createG, {{"g.spr", text("t\r\nAnimated, -20, -12, -4\r\n")}, {"g.spb", spb}}, ""},
        {"graphic: no frames", createG, {{"g.spr", text("t\r\nAnimated, 20, 12, 0\r\n")}, {"g.spb", spb}}, ""},
        {"map: empty", setmapM, {{"m.map", ""}}, map},
        {"map: cut in its legend", setmapM, {{"m.map", mapFile("2", "2", "").left(20)}}, map},
        {"map: a square code short", setmapM, {{"m.map", mapFile("2", "2", "1\r\n2\r\n3\r\n")}}, map},
        {"map: no size", setmapM, {{"m.map", mapFile("", "", "1\r\n")}}, map},
        {"map: negative size", setmapM, {{"m.map", mapFile("-2", "-2", "1\r\n2\r\n3\r\n4\r\n")}}, map},
        {"map: huge size", setmapM, {{"m.map", mapFile("2147483647", "2147483647", "1\r\n")}}, map},
        {"map: a picture", setmapM, {{"m.map", bmp}}, map},
        {"background: empty", backgroundB, {{"b.bmp", ""}}, background},
        {"background: text", backgroundB, {{"b.bmp", text("sky\r\n")}}, background},
        {"background: a PNG", backgroundB, {{"b.bmp", encoded("PNG")}}, background},
        {"background: BMP cut in its header", backgroundB, {{"b.bmp", bmp.left(30)}}, background},
        {"background: BMP of a million columns", backgroundB, {{"b.bmp", patched(bmp, 18, 1000000, 4)}}, background},
        {"background: JPEG cut in half", backgroundB, {{"b.bmp", jpeg.left(jpeg.size() / 2)}}, background},
        {"background: GIF cut in its header", backgroundB, {{"b.bmp", gif.left(12)}}, background},
        {"graphic: .spb claims 16384 x 16384", createG, {{"g.spr", spr}, {"g.spb", patched(patched(bmp, 18, 16384, 4), 22, 16384, 4)}}, graphic},
        {"graphic: .spr a FIFO", createG, {{"g.spb", spb}}, graphic, {"g.spr"}},
        {"graphic: .spb a FIFO", createG, {{"g.spr", spr}}, graphic, {"g.spb"}},
        {"map: a FIFO", setmapM, {}, map, {"m.map"}},
        {"background: a FIFO", backgroundB, {}, background, {"b.bmp"}},
        {"background: JPEG claiming 16384 x 16384", backgroundB, {{"b.bmp", jpegClaiming(jpeg, 16384)}}, background},
        {"properties: prop.qzd a FIFO", "set counter$a 1", {}, "", {"prop.qzd"}},
        {"background: GIF of 65535 x 65535", backgroundB, {{"b.bmp", patched(patched(gif, 6, 0xFFFF, 2), 8, 0xFFFF, 2)}}, background},
    };
}

class QzrunBadFilesTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(QzrunBadFilesTest, GivesTheStatementsMessageOrDrawsClipped)
{
    const BadFileCase& c = GetParam();
    const FixtureGame game({"program{", "  states{", "    begin{", "      initialize{",
                            std::string("        ") + c.statement, "      }", "    }begin",
                            "  }states", "  classes{", "    thing{", "    }thing", "  }classes",
                            "}program"});
    // Each QFile closes at the end of its pass, which flushes the bytes to disk before qzrun
    // starts.
    for (const auto& [name, bytes] : c.files) {
        QFile file(game.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    for (const QString& name : c.fifos) {
        // FixtureGame has already written prop.qzd, and mkfifo fails on a path that exists, so the
        // plain file has to go first.
        QFile::remove(game.file(name));
        ASSERT_EQ(::mkfifo(QFile::encodeName(game.file(name)).constData(), 0644), 0) << name.toStdString();
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Nothing ever writes to the FIFOs, so a plain blocking open in qzrun would wait for good, and
    // runQzrun sets no time limit.
    const QzrunResult result =
        runQzrun({"--steps", "3", "--png", dir.filePath("out.png"), game.folder()});
    // Qt's decoders may warn on stderr about a damaged picture; qzrun itself says nothing.
    EXPECT_EQ(result.err.find("qzrun:"), std::string::npos) << result.err;
    if (c.message.empty()) {
        EXPECT_EQ(result.out.find("run-time error"), std::string::npos) << result.out;
        EXPECT_EQ(result.exitCode, 0);
    } else {
        EXPECT_NE(result.out.find("\nrun-time error\n" + c.message + "\n(line 5)\n"), std::string::npos)
            << result.out;
        EXPECT_EQ(result.exitCode, 1);
    }
    // The picture is expected after both outcomes, also when the run stopped with an error.
    EXPECT_TRUE(QFile::exists(dir.filePath("out.png")));
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// the free text of a case goes through caseName, and no two cases may come out alike.
INSTANTIATE_TEST_SUITE_P(Files, QzrunBadFilesTest, testing::ValuesIn(badFileCases()),
                         [](const testing::TestParamInfo<BadFileCase>& info) { return caseName(info.param.name); });

}  // namespace
