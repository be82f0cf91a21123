// The sprite graphic targets: the bytes are the ".spr" file beside a fixed valid ".spb", or
// the ".spb" beside a fixed valid ".spr". A failed load changes neither the graphic nor its
// surface; a loaded graphic is no larger than a game picture may be (the header's claim is
// checked before decoding) and draws every frame anywhere without leaving the display.
#pragma once

#include "fuzz/targets/FuzzFolder.h"
#include "platform/Picture.h"
#include "runtime/QZGraphic.h"

#include <QImage>

#include <climits>
#include <string>
#include <string_view>

namespace SpriteFileTarget {

inline constexpr std::string_view FixedSpr = "Fixed graphic\r\nAnimated, 8, 6, 3\r\n";

inline bool sameGraphic(const QZGraphic& a, const QZGraphic& b)
{
    return a.getName() == b.getName() && a.frames() == b.frames()
           && a.widthOfFrame() == b.widthOfFrame() && a.heightOfFrame() == b.heightOfFrame()
           && a.kind() == b.kind() && a.surface() == b.surface();
}

inline void drawEverywhere(const QZGraphic& graphic)
{
    const int centres[] = {INT_MIN, -100, -3, 0, 5, 31, 64, 100, INT_MAX};
    const int frames[] = {INT_MIN, -4, -1, 0, 1, 2, 3, 7, INT_MAX};
    QImage display(32, 24, QImage::Format_RGB32);
    display.fill(0x808080);
    for (int x : centres)
        for (int y : centres)
            for (int frame : frames)
                graphic.Draw(display, x, y, frame);
}

// The graphic "g" of the input folder, from the two files as they now are.
inline bool loadAndDraw(std::string& problem)
{
    const FuzzProgramDirectory programDirectory;
    QImage surface(1, 1, QImage::Format_RGB32);
    surface.fill(0x123456);
    const QImage surfaceBefore = surface;
    QZGraphic graphic;
    const QZGraphic graphicBefore;
    if (!graphic.load("games\\input\\", "g", surface)) {
        if (sameGraphic(graphic, graphicBefore) && surface == surfaceBefore)
            return true;
        problem = "a failed load changed the graphic or its surface";
        return false;
    }
    if (graphic.surface() != &surface || surface.isNull() || graphic.getName() != "g"
        || graphic.kind() < QZGraphic::Simple || graphic.kind() > QZGraphic::Rotating) {
        problem = "a loaded graphic without its surface, name or kind";
        return false;
    }
    if (surface.width() > Picture::MaxSide || surface.height() > Picture::MaxSide
        || surface.sizeInBytes() > Picture::MaxBytes) {
        problem = "a picture larger than the most a game picture may be was loaded";
        return false;
    }
    drawEverywhere(graphic);
    return true;
}

inline bool writeInputs(std::string_view spr, std::string_view spb, std::string& problem)
{
    if (FuzzFolder::writeFile(FuzzFolder::get().inputFile("g.spr"), spr)
        && FuzzFolder::writeFile(FuzzFolder::get().inputFile("g.spb"), spb))
        return true;
    problem = "cannot write the input files";
    return false;
}

inline std::string fixedSpb()
{
    static const std::string bytes = [] {
        const QString path = FuzzFolder::get().inputFile("fixed.spb");
        FuzzFolder::writeGraphicPicture(path, 8, 6, 3);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll().toStdString();
    }();
    return bytes;
}

inline bool runSpr(std::string_view bytes, std::string& problem)
{
    return writeInputs(bytes, fixedSpb(), problem) && loadAndDraw(problem);
}

inline bool runSpb(std::string_view bytes, std::string& problem)
{
    return writeInputs(FixedSpr, bytes, problem) && loadAndDraw(problem);
}

}  // namespace SpriteFileTarget
