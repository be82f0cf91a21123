// A games folder in a temporary directory holding one game, "test", made the current
// game, so that a started context finds the test's files as a run finds a game's.
#pragma once

#include "platform/GamePath.h"
#include "runtime/QZ.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>

class TempGame {
public:
    TempGame() : previousGame(QZ::CurrentGame)
    {
        QDir(dir.path()).mkpath("games/test");
        GamePath::setProgramDirectory(dir.path());
        QZ::CurrentGame.folderName = "test\\";
    }
    ~TempGame()
    {
        GamePath::setProgramDirectory(QString());
        QZ::CurrentGame = previousGame;
    }

    QString path(const QString& relative) const { return dir.path() + "/" + relative; }
    QString gameFile(const QString& name) const { return path("games/test/" + name); }

    void writeFile(const QString& realPath, const std::string& bytes) const
    {
        QFile file(realPath);
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // A ".spr" and a ".spb" of one frame: the image, and beside it an all-opaque mask.
    void writeGraphic(const QString& name, const QImage& image) const
    {
        writeFile(gameFile(name + ".spr"), "test graphic\r\nSimple, "
                                               + std::to_string(image.width()) + ", "
                                               + std::to_string(image.height()) + ", 1\r\n");
        QImage pair(image.width() * 2, image.height(), QImage::Format_RGB32);
        pair.fill(Qt::black);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                pair.setPixel(x, y, image.pixel(x, y));
        pair.save(gameFile(name + ".spb"), "BMP");
    }

private:
    QTemporaryDir dir;
    GameInfo previousGame;
};
