/*
 * Builds a throw-away games tree in a temporary directory and fills it with generated scripts,
 * sprites, pictures and maps. The constructor makes the bench game's folder, on which the writers
 * going through filePath rely; writeGameFile makes the folder it needs itself. Writers report
 * failure through their bool result, so a caller has to check it before starting a run.
 * SelectedBenchGame then points the process-wide current game at that folder, and must end before
 * the BenchFolder does, whose directory normally goes with it.
 */
#include "bench/BenchFolder.h"

#include "platform/GamePath.h"
#include "platform/TextFile.h"
#include "runtime/QZ.h"
#include "runtime/QZMap.h"

#include <QDir>
#include <QImage>

BenchFolder::BenchFolder()
{
    if (directory.isValid())
        QDir(directory.path()).mkpath(gamePath());
}

QString BenchFolder::gamePath(std::string_view game) const
{
    // Copies by pointer and length because a string_view need not end in a null character.
    return QDir(directory.path())
        .filePath(QStringLiteral("games/") + QString::fromLatin1(game.data(), qsizetype(game.size())));
}

QString BenchFolder::filePath(const std::string& name) const
{
    return QDir(gamePath()).filePath(QString::fromStdString(name));
}

bool BenchFolder::writeFile(const std::string& name, std::string_view bytes) const
{
    return TextFile::writeAtomic(filePath(name), bytes);
}

bool BenchFolder::writeGameFile(const std::string& game, const std::string& name,
                                std::string_view bytes) const
{
    const QString folder = gamePath(game);
    return QDir().mkpath(folder)
           && TextFile::writeAtomic(QDir(folder).filePath(QString::fromStdString(name)), bytes);
}

bool BenchFolder::writeSpriteGraphic(const std::string& name, int size) const
{
    const std::string description = "Benchmark sprite\r\nSimple, " + std::to_string(size) + ", "
                                    + std::to_string(size) + ", 1\r\n";
    // Image on the left, mask on the right: the mask is black where the sprite covers.
    QImage picture(2 * size, size, QImage::Format_RGB32);
    // The image half and the mask half are both set pixel by pixel below, so no pixel keeps this
    // black.
    picture.fill(Qt::black);
    const double radius = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - radius;
            const double dy = y + 0.5 - radius;
            // Tested at the pixel's centre, hence the 0.5. With size 32 the radius is 16: pixel
            // (0, 0) gives 15.5² + 15.5² = 480.5, above 256 and so outside, while (16, 16) gives
            // 0.5 and is inside.
            const bool inside = dx * dx + dy * dy <= radius * radius;
            // The red and blue ramps stay within a byte up to size 36 (40 + 6 * 35 = 250); from 37
            // on qRgb keeps the low eight bits and the ramp starts over.
            picture.setPixel(x, y, inside ? qRgb(40 + 6 * x, 200, 40 + 6 * y) : qRgb(0, 0, 0));
            picture.setPixel(size + x, y, inside ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return writeFile(name + ".spr", description) && picture.save(filePath(name + ".spb"), "BMP");
}

bool BenchFolder::writePicture(const std::string& name, int width, int height) const
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return picture.save(filePath(name), "BMP");
}

bool BenchFolder::writeFullColourMap(const std::string& name, int width, int height) const
{
    QZMap map;
    map.Create(width, height);
    // Squares are numbered from 0 in one run, so squareCount is only meaningful after Create has
    // set the size.
    for (int square = 0; square < map.squareCount(); ++square)
        map.set_offset_all(square, true);
    return map.save(filePath(name));
}

bool BenchFolder::writeArenaMap(const std::string& name, int size) const
{
    constexpr int Red = 0;
    constexpr int Blue = 5;
    QZMap map;
    map.Create(size, size);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            const int square = row * size + column;
            // Walls are three squares long, on every third row, and shift with the row: row 0 has
            // them at columns 0-2 and 12-14, row 3 at 9-11. They are tested before the band, so
            // red wins where both apply: with size 30 the band is rows 11 to 14, yet row 12 keeps
            // its walls at columns 0-2, 12-14 and 24-26.
            if ((row / 3 + column / 3) % 4 == 0 && row % 3 == 0)
                map.set_offset(square, Red, true);
            else if (row > size / 3 && row < size / 2)
                map.set_offset(square, Blue, true);
        }
    return map.save(filePath(name));
}

std::string benchGameFile(const std::string& name)
{
    // Relative and with backslashes, as in games\bench\code.txt, unlike the real paths gamePath
    // builds.
    return "games\\" + std::string(BenchFolder::GameFolder) + "\\" + name;
}

SelectedBenchGame::SelectedBenchGame(const BenchFolder& folder)
    : programDirectory(folder.programDirectory())
{
    QZ::CurrentGame = GameInfo{"Bench", "Benchmark", std::string(BenchFolder::GameFolder) + "\\"};
}

SelectedBenchGame::~SelectedBenchGame()
{
    // Resets to an empty game instead of bringing back the one selected before, so two selections
    // must not be nested.
    QZ::CurrentGame = GameInfo{};
}
