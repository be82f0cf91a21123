// The program folder every fuzz target works in: a temporary directory made once per process,
// whose games folder holds "fuzz" (the game the script target plays, with a sprite graphic, a
// map and a background) and "input" (where the file targets write the bytes they are given).
#pragma once

#include "platform/GamePath.h"
#include "runtime/QZMap.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <string_view>

class FuzzFolder {
public:
    static const FuzzFolder& get()
    {
        static const FuzzFolder folder;
        return folder;
    }

    const QString& programDirectory() const { return programDirectory_; }
    QString gameFile(const QString& game, const QString& name) const
    {
        return programDirectory_ + "/games/" + game + "/" + name;
    }
    QString inputFile(const QString& name) const { return gameFile("input", name); }

    static bool writeFile(const QString& realPath, std::string_view bytes)
    {
        QFile file(realPath);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    }

    // An image of two colours beside its mask (black opaque, white transparent), frames
    // stacked downwards, written as BMP.
    static void writeGraphicPicture(const QString& realPath, int width, int height, int frames)
    {
        QImage pair(2 * width, height * frames, QImage::Format_RGB32);
        for (int y = 0; y < pair.height(); ++y)
            for (int x = 0; x < pair.width(); ++x)
                pair.setPixel(x, y, x < width ? ((x + y) % 3 ? 0xFF2040 : 0x000000)
                                              : ((x + y) % 3 ? 0x000000 : 0xFFFFFF));
        pair.save(realPath, "BMP");
    }

private:
    FuzzFolder()
    {
        programDirectory_ = directory_.path();
        QDir(programDirectory_).mkpath("games/fuzz");
        QDir(programDirectory_).mkpath("games/input");
        writeFile(gameFile("fuzz", "prop.qzd"), "The Fuzzer\r\nFuzzed Game\r\n");
        writeFile(gameFile("fuzz", "ball.spr"), "Ball\r\nSimple, 16, 16, 1\r\n");
        writeGraphicPicture(gameFile("fuzz", "ball.spb"), 16, 16, 1);
        writeFile(gameFile("fuzz", "anim.spr"), "Spinner\r\n\"Animated\", 8, 8, 3\r\n");
        writeGraphicPicture(gameFile("fuzz", "anim.spb"), 8, 8, 3);
        QImage background(64, 48, QImage::Format_RGB32);
        background.fill(0x3060A0);
        background.save(gameFile("fuzz", "back.bmp"), "BMP");
        QZMap map;
        map.Create(5, 5);
        map.name = "field";
        for (int o = 0; o < map.squareCount(); ++o)
            map.set_offset(o, o % 7, true);
        map.save(gameFile("fuzz", "field.map"));
    }

    QTemporaryDir directory_;
    QString programDirectory_;
};

// The fuzz folder is the program directory while this lives.
class FuzzProgramDirectory : public GamePath::ProgramDirectoryScope {
public:
    FuzzProgramDirectory() : ProgramDirectoryScope(FuzzFolder::get().programDirectory()) {}
};
