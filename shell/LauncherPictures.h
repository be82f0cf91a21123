// The pictures of the launcher's EXIT and CREATE buttons, drawn here rather than loaded:
// a word in black capitals on orange, lit yellow from the top left, red at the bottom right.
#pragma once

#include <QImage>
#include <QString>

namespace LauncherPictures {

inline constexpr int Width = 100;
inline constexpr int Height = 30;

QImage wordButton(const QString& word);

}  // namespace LauncherPictures
