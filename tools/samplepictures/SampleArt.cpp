// The drawing and saving helpers shared by the three sample games' pictures.
#include "tools/samplepictures/SampleArt.h"

#include "platform/TextFile.h"
#include "runtime/QZMap.h"

#include <QDir>
#include <QFont>

#include <cstdio>

// Within the initialisers, game means the QString parameter and not the std::string member.
// mkpath() also creates missing parent folders and accepts existing ones. If a folder can't be
// made, the first save into it fails and says so.
SampleFolder::SampleFolder(const QString& gamesFolder, const QString& gifWorkFolder,
                           const QString& game)
    : game(game.toStdString()),
      folder(QDir(gamesFolder).filePath(game)),
      gifFolder(QDir(gifWorkFolder).filePath(game))
{
    QDir().mkpath(folder);
    QDir().mkpath(gifFolder);
}

QString SampleFolder::path(const QString& name) const
{
    return QDir(folder).filePath(name);
}

std::string SampleFolder::nameInGames(const std::string& name) const
{
    return game + "\\" + name;
}

// The format is passed in rather than read from the name, because a sheet called bomb.spb has no
// picture extension to go by. For Gif the suffix is added to the whole name, giving bomb.spb.png.
bool SampleFolder::save(const QImage& picture, const QString& name, Format format) const
{
    // Dropping the alpha channel here gives all three formats the same plain 24-bit pixels.
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB888);
    bool saved = false;
    if (format == Format::Gif)
        saved = opaque.save(QDir(gifFolder).filePath(name + ".png"), "PNG");
    else if (format == Format::Jpeg)
        saved = opaque.save(path(name), "JPG", 92);
    else
        saved = opaque.save(path(name), "BMP");
    if (!saved)
        std::fprintf(stderr, "samplepictures: cannot write %s\n", qPrintable(path(name)));
    return saved;
}

bool SampleFolder::saveText(const std::string& text, const QString& name) const
{
    if (TextFile::writeAtomic(path(name), text))
        return true;
    std::fprintf(stderr, "samplepictures: cannot write %s\n", qPrintable(path(name)));
    return false;
}

QImage drawFrame(int width, int height, const std::function<void(QPainter&)>& paint)
{
    QImage frame(width, height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before painting; whatever the
    // painter leaves alone becomes the transparent part of the sprite.
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setPen(Qt::NoPen);
    paint(painter);  // no antialiasing: a pixel is either the sprite's or the background's
    return frame;
}

// The apple's 28 by 28 frame gives a sheet 56 wide and 28 high. Its transparent corner (0, 0)
// becomes black there and white at (28, 0), while a pixel of the apple keeps its colour on the
// left and is black on the right.
QImage spriteSheet(const QImage& frame)
{
    QImage sheet(2 * frame.width(), frame.height(), QImage::Format_RGB888);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            // Alpha is reduced to yes or no, as the mask has no values in between: 128 and above
            // count as solid.
            const bool opaque = qAlpha(pixel) > 127;
            sheet.setPixel(x, y, opaque ? (pixel | 0xff000000) : qRgb(0, 0, 0));
            sheet.setPixel(frame.width() + x, y, opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return sheet;
}

std::string spriteDescription(const std::string& comment, const QImage& frame)
{
    // The size is that of one frame, not of the double-width sheet: "A red apple", then "Simple,
    // 28, 28, 1", each ended by CR LF.
    return comment + "\r\nSimple, " + std::to_string(frame.width()) + ", "
           + std::to_string(frame.height()) + ", 1\r\n";
}

bool saveSprite(const SampleFolder& folder, const QString& name, Format sheetFormat,
                const std::string& comment, const QImage& frame)
{
    // Both files come from the same frame, so the size in the description fits the sheet. If the
    // description can't be written, the sheet isn't tried.
    return folder.saveText(spriteDescription(comment, frame), name + ".spr")
           && folder.save(spriteSheet(frame), name + ".spb", sheetFormat);
}

// Text needs a running QGuiApplication. The painter keeps the font and the last pen after the
// call, so a caller that goes on to draw shapes must set its pen again.
void letter(QPainter& painter, const QRect& box, const QString& text, int pixelSize,
            const QColor& colour)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    painter.setPen(QColor(20, 20, 30));
    // The shadow is the same text 2 pixels right and down, painted first so that the coloured text
    // covers it.
    painter.drawText(box.translated(2, 2), flags, text);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

void titleLettering(QPainter& painter, const QString& name, const QString& howToPlay,
                    const QColor& accent)
{
    // The three boxes are fixed positions on a 480-pixel picture and don't overlap: rows 70 to
    // 150, 160 to 340 and 360 to 410.
    letter(painter, QRect(0, 70, 480, 80), name, 54, accent);
    letter(painter, QRect(30, 160, 420, 180), howToPlay, 20, QColor(240, 240, 240));
    letter(painter, QRect(0, 360, 480, 50), "Press SPACE to start", 26, accent);
}

QImage filled(int width, int height, const QColor& colour)
{
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(colour);
    return picture;
}

// A character without an entry yields 0, so open squares needn't be listed. Row and column must
// lie within the layout, as they aren't checked.
int MapLayout::colourBits(int row, int column) const
{
    const auto found = colours.find(rows[std::size_t(row)][std::size_t(column)]);
    return found == colours.end() ? 0 : found->second;
}

bool saveMap(const SampleFolder& folder, const QString& fileName, const std::string& mapName,
             const std::string& background, const MapLayout& layout,
             const std::map<int, std::string>& legend)
{
    QZMap map;
    // The width comes from the first row, so every row must be at least that long.
    map.Create(layout.width(), layout.height());
    map.name = mapName;
    map.set_background(folder.nameInGames(background));
    for (const auto& [index, text] : legend)
        map.set_legend(index, text);
    for (int row = 0; row < layout.height(); ++row) {
        for (int column = 0; column < layout.width(); ++column) {
            const int bits = layout.colourBits(row, column);
            // Squares are numbered row by row: row 8, column 8 of a map 10 wide is 88. Each flag
            // is unpacked into its own value, so Green, 8, sets colour 3 to 1 and the others to 0.
            for (int colour = 0; colour < 7; ++colour)
                map.set_offset(row * layout.width() + column, colour, (bits >> colour) & 1);
        }
    }
    if (map.save(folder.path(fileName)))
        return true;
    std::fprintf(stderr, "samplepictures: cannot write %s\n", qPrintable(folder.path(fileName)));
    return false;
}
