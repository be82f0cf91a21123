// The platform loaded only BMP, GIF and JPEG; Qt would load many more formats, so the
// format is forced from the first bytes and the decoder is never asked to guess.
#include "platform/Picture.h"

#include <QFile>
#include <QImageReader>

#include <utility>

namespace Picture {

namespace {

// The format the file's first bytes announce; empty for every format not loaded.
QByteArray sniffFormat(const QByteArray& head)
{
    if (head.startsWith("BM"))
        return "bmp";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return "gif";
    if (head.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    return {};
}

// A 16384 x 16384 picture in 32 bits, the most a game picture may need.
constexpr int AllocationLimitMegabytes = 1024;

}  // namespace

bool load(const QString& realPath, QImage& out)
{
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray format = sniffFormat(file.peek(6));
    if (format.isEmpty())
        return false;
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(AllocationLimitMegabytes);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxSide || size.height() > MaxSide))
        return false;
    QImage picture;
    if (!reader.read(&picture) || picture.isNull() || picture.width() > MaxSide
        || picture.height() > MaxSide)
        return false;
    QImage converted = picture.convertToFormat(QImage::Format_RGB32);
    if (converted.isNull())
        return false;
    out = std::move(converted);
    return true;
}

}  // namespace Picture
