// Loading the pictures a game uses: BMP, GIF and JPEG, told apart by their content,
// since a game's file names do not name the format (".spb", or a JPEG named ".bmp").
#pragma once

#include <QImage>
#include <QString>

namespace Picture {

// The largest width and height accepted, and the most a decoded picture may take; the
// header's size is checked before anything is decoded, so a few bytes claiming a huge
// picture cost nothing.
inline constexpr int MaxSide = 4096;
inline constexpr qint64 MaxBytes = 64 * 1024 * 1024;

// Only a regular file (openRegularFile). False for any other format, an unreadable or
// damaged file, or a picture too large; out is then untouched. The picture comes as
// Format_RGB32.
bool load(const QString& realPath, QImage& out);

}  // namespace Picture
