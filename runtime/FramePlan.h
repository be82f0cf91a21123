// What one frame shows, as the transfers that compose it: the background over the display,
// Show Map's colours, and each sprite's masked blit in slot order. Images are named by their
// cache keys, which change with every change of their pixels, so a frame whose plan equals
// the last one composed is on the display already and need not be composed again.
#pragma once

#include "platform/Gdi.h"
#include "runtime/QZSprite.h"
#include "runtime/StripedBackground.h"

#include <QImage>

#include <cstdint>
#include <vector>

class QZMap;
struct GameScreen;

class FramePlan {
public:
    // The frame of these sprites on screen's W x H pixels; shownMap is the map whose
    // colours lie over the background, nullptr when Show Map is off.
    void plan(const GameScreen& screen, int W, int H, const QZMap* shownMap,
              const std::vector<QZSpritePtr>& sprites, int spriteCount);
    // Composes the planned frame on screen's Display; striped keeps the background with
    // the map's stripes from one frame to the next.
    void compose(GameScreen& screen, const QZMap* shownMap, StripedBackground& striped);
    // True when the display shows this planned frame: the last one composed was the same,
    // nothing has touched the display since, and nothing of a frame before it shows through.
    bool shownBy(const FramePlan& composed) const;

private:
    std::int64_t display = 0;  // the display's key as found when planned, as left when composed
    std::int64_t background = 0;
    bool coversDisplay = false;  // the background's copy replaces every pixel of the display
    int width = 0;
    int height = 0;
    bool showMap = false;
    std::uint64_t mapRevision = 0;
    std::vector<Gdi::MaskedBlit> spriteBlits;
    std::vector<std::int64_t> spriteSources;  // the key of each blit's source

    bool operator==(const FramePlan&) const = default;
};
