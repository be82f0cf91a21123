// The new-map panel's picture, drawn here rather than loaded.
#pragma once

#include <QPixmap>

namespace MapEditorPictures {

// 300 x 200: the heading New Map and the question above the size list and the button,
// on a light ground.
QPixmap newMapPanel();

}  // namespace MapEditorPictures
