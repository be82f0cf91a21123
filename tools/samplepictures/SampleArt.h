// What the sample games' pictures are drawn with: a sample's folder that knows how each
// format is written, sprite sheets with their masks, lettering, and maps laid out as text.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

enum class Format { Bmp, Gif, Jpeg };

// One sample game's folder. Qt writes no GIF, so a GIF is left as NAME.png in the work
// folder for tools/make-sample-pictures.sh to convert into the game's folder.
class SampleFolder {
public:
    SampleFolder(const QString& gamesFolder, const QString& gifWorkFolder, const QString& game);
    // False after saying why.
    bool save(const QImage& picture, const QString& name, Format format) const;
    bool saveText(const std::string& text, const QString& name) const;
    QString path(const QString& name) const;
    // A file of the game named as a map names its background, from the games folder:
    // "maze.gif" of Maze Walk is "maze\maze.gif".
    std::string nameInGames(const std::string& name) const;

private:
    std::string game;
    QString folder;
    QString gifFolder;
};

// A frame drawn on a transparent picture by the painter given.
QImage drawFrame(int width, int height, const std::function<void(QPainter&)>& paint);

// The ".spb" picture of a graphic: the frame beside its mask, a transparent pixel black in
// the image and white in the mask.
QImage spriteSheet(const QImage& frame);

// The ".spr" description of that graphic: Simple, as a sprite always shows its first frame.
std::string spriteDescription(const std::string& comment, const QImage& frame);

// Saves both files of a sprite graphic.
bool saveSprite(const SampleFolder& folder, const QString& name, Format sheetFormat,
                const std::string& comment, const QImage& frame);

// Centred bold lettering with a dark shadow, so it reads on any background.
void letter(QPainter& painter, const QRect& box, const QString& text, int pixelSize,
            const QColor& colour);

// A title screen's words, placed alike in every sample: the game's name and the call to
// start in the accent colour, how to play between them.
void titleLettering(QPainter& painter, const QString& name, const QString& howToPlay,
                    const QColor& accent);

QImage filled(int width, int height, const QColor& colour);

// A map laid out as rows of characters, each character standing for a set of the seven
// colours (bit i = colour i, as a map square packs them).
struct MapLayout {
    std::vector<std::string> rows;
    std::map<char, int> colours;
    int colourBits(int row, int column) const;
    int width() const { return int(rows.front().size()); }
    int height() const { return int(rows.size()); }
};

// Writes the layout as a map file through the map class, as the map editor saves it;
// background is a file of the game, which the map names from the games folder.
bool saveMap(const SampleFolder& folder, const QString& fileName, const std::string& mapName,
             const std::string& background, const MapLayout& layout,
             const std::map<int, std::string>& legend);

// Colour flags as the map packs them.
constexpr int Red = 1, Orange = 2, Yellow = 4, Green = 8, Cyan = 16, Blue = 32, Purple = 64;

bool drawMazeWalk(const SampleFolder& folder);
bool drawAppleCatch(const SampleFolder& folder);
bool drawCometChase(const SampleFolder& folder);
