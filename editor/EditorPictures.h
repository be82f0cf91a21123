// The pictures of the editor's tool buttons and its logo, drawn here rather than loaded.
#pragma once

#include <QPixmap>

namespace EditorPictures {

enum class Button { GotoLine, AutoIndent, Search, Undo, Font, Print };

QPixmap button(Button which);  // 20 x 20
QPixmap logo();                // 101 x 23

}  // namespace EditorPictures
