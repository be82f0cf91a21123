// A sprite graphic: the ".spr" description and the ".spb" picture (image and mask side
// by side) of one name, loaded into one of the game window's graphic surfaces.
#pragma once

#include "platform/Gdi.h"

#include <QImage>

#include <cstdint>
#include <string>

class QZGraphic {
public:
    enum Kind { Simple = 1, Animated = 2, Rotating = 3 };

    const std::string& getName() const { return graphicName; }
    // Reads path & xfileName & ".spr" and ".spb" (path is a game folder text ending in a
    // backslash) and puts the picture into surface; false on any failure, no message, and
    // then neither this graphic nor surface has changed.
    bool load(const std::string& path, const std::string& xfileName, QImage& surface);
    // The frame centred on (x_center, y_center): the mask ANDed, then the image ORed in.
    void Draw(QImage& Display, int x_center, int y_center, int frameOrAngle) const;
    // Draw's transfer; false when Draw draws nothing.
    bool blitAt(int x_center, int y_center, int frameOrAngle, Gdi::MaskedBlit& blit) const;

    std::int32_t frames() const { return frameCount; }
    std::int32_t widthOfFrame() const { return frameWidth; }
    std::int32_t heightOfFrame() const { return frameHeight; }
    int kind() const { return graphicKind; }
    const QImage* surface() const { return picture; }

private:
    const QImage* picture = nullptr;  // one of GameScreen::Graphic
    std::int32_t frameCount = 0;
    std::int32_t frameWidth = 0;
    std::int32_t frameHeight = 0;
    std::string graphicName;
    std::string headerLine;
    int graphicKind = 0;
    Gdi::MaskRuns runs;  // of picture as loaded
};
