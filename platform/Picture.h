// Loading the pictures a game uses: BMP, GIF and JPEG, told apart by their content,
// since a game's file names do not name the format (".spb", or a JPEG named ".bmp").
#pragma once

#include <QImage>
#include <QString>

namespace Picture {

// The largest width and height accepted; larger pictures are refused before decoding.
inline constexpr int MaxSide = 16384;

// False for any other format, an unreadable or damaged file, or a picture too large;
// out is then untouched. The picture comes as Format_RGB32.
bool load(const QString& realPath, QImage& out);

}  // namespace Picture
