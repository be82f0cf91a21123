// Planning a frame and composing it: the plan names every pixel the frame is made of.
#include "runtime/FramePlan.h"

#include "runtime/GameScreen.h"
#include "runtime/QZMap.h"
#include "runtime/WorldToScreen.h"

void FramePlan::plan(const GameScreen& screen, int W, int H, const QZMap* shownMap,
                     const std::vector<QZSpritePtr>& sprites, int spriteCount)
{
    const QImage& shown = screen.Display;
    display = shown.cacheKey();
    background = screen.Background.cacheKey();
    // Where the frame or the background is smaller than the display, older pixels stay visible
    // that no field here records, so such a frame can never count as already shown.
    coversDisplay = !screen.Background.isNull() && W >= shown.width() && H >= shown.height()
                    && screen.Background.width() >= shown.width()
                    && screen.Background.height() >= shown.height();
    width = W;
    height = H;
    showMap = shownMap != nullptr;
    mapRevision = shownMap ? shownMap->revision() : 0;
    spriteBlits.clear();
    spriteSources.clear();
    const ScreenScale scale(screen);
    Gdi::MaskedBlit blit;
    const QImage* source = nullptr;  // sprites mostly share a picture: its key is found once
    std::int64_t sourceKey = 0;
    for (int i = 0; i < spriteCount; ++i)
        if (sprites[std::size_t(i)]->blitOn(scale, blit)) {
            // The key is looked up again only when the picture differs from the previous blit's.
            if (blit.src != source) {
                source = blit.src;
                sourceKey = source->cacheKey();
            }
            spriteBlits.push_back(blit);
            spriteSources.push_back(sourceKey);
        }
}

// Needs plan to have run first with the same map: the size and the blits come from there, and the
// blits point at their source pictures, which must still exist.
void FramePlan::compose(GameScreen& screen, const QZMap* shownMap, StripedBackground& striped)
{
    QImage& shown = screen.Display;
    if (shownMap && coversDisplay) {
        const QImage& base = striped.over(screen.Background, *shownMap, width, height, shown.size());
        Gdi::BitBlt(shown, 0, 0, width, height, base, 0, 0, Gdi::SRCCOPY);
    } else {
        Gdi::BitBlt(shown, 0, 0, width, height, screen.Background, 0, 0, Gdi::SRCCOPY);
        if (shownMap)
            shownMap->Draw(shown, width, height, -1);
    }
    // Sprites go last, over background and map, in the order planned.
    Gdi::MaskBlts(shown, spriteBlits);
    // Drawing changed the display's key, so it is taken anew; the next plan finds this same key
    // only if nothing else has drawn there.
    display = shown.cacheKey();
}

bool FramePlan::shownBy(const FramePlan& composed) const
{
    return coversDisplay && *this == composed;
}
