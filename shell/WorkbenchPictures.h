// The pictures of the workbench's buttons and its window icon, drawn here rather than loaded.
#pragma once

#include <QPixmap>

namespace WorkbenchPictures {

enum class Button { Play, Step, Pause, Stop, CodeWindow, ResWindow, PropWindow };

QPixmap button(Button which);  // 20 x 20
QPixmap windowIcon();          // 32 x 32

}  // namespace WorkbenchPictures
