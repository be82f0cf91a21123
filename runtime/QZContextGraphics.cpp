// The graphics cache of a run: each graphic's files are read once per run, into the
// game window's surface with the entry's own index.
#include "runtime/QZContext.h"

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
    gr = graphics[entry];
    return true;
}
