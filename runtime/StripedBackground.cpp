// Making the striped background: the same two steps a frame takes, on a picture of its own.
#include "runtime/StripedBackground.h"

#include "platform/Gdi.h"
#include "runtime/QZMap.h"

const QImage& StripedBackground::over(const QImage& shownBackground, const QZMap& map, int W, int H,
                                      QSize display)
{
    if (picture.isNull() || picture.size() != display || background != shownBackground.cacheKey()
        || mapRevision != map.revision() || width != W || height != H) {
        picture = QImage(display, QImage::Format_RGB32);
        Gdi::BitBlt(picture, 0, 0, W, H, shownBackground, 0, 0, Gdi::SRCCOPY);
        map.Draw(picture, W, H, -1);
        background = shownBackground.cacheKey();
        mapRevision = map.revision();
        width = W;
        height = H;
    }
    return picture;
}
