// The graphics cache of a run: each graphic's files are read once per run, into the
// game window's surface with the entry's own index.
#include "runtime/QZContext.h"

#include <numeric>

namespace {
qint64 picturesBytes(const std::array<QImage, GameScreen::GraphicCount>& pictures)
{
    return std::accumulate(pictures.begin(), pictures.end(), qint64(0),
                           [](qint64 sum, const QImage& picture) { return sum + picture.sizeInBytes(); });
}
}  // namespace

bool QZContext::getGraphic(const std::string& filename, std::shared_ptr<QZGraphic>& gr)
{
    for (int i = 0; i <= lastGraphic; ++i) {
        if (graphics[std::size_t(i)]->getName() == filename) {
            gr = graphics[std::size_t(i)];
            return true;
        }
    }
    ++lastGraphic;
    const auto entry = std::size_t(lastGraphic);
    if (graphics.size() <= entry)
        graphics.resize(entry + 1);
    graphics[entry] = std::make_shared<QZGraphic>();
    // The window has 48 surfaces; a graphic beyond them cannot be loaded.
    if (entry >= gameScreen.Graphic.size()
        || !graphics[entry]->load(path(), filename, gameScreen.Graphic[entry]))
        return false;
    if (picturesBytes(gameScreen.Graphic) > GraphicsCacheBytes) {
        gameScreen.Graphic[entry] = QImage();  // as if it could not be loaded
        graphics[entry] = std::make_shared<QZGraphic>();
        return false;
    }
    gr = graphics[entry];
    return true;
}
