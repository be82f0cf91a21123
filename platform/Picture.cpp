// The platform loaded only BMP, GIF and JPEG; Qt would load many more formats, so the
// format is forced from the first bytes and the decoder is never asked to guess.
#include "platform/Picture.h"

#include "platform/RegularFile.h"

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

constexpr int AllocationLimitMegabytes = int(MaxBytes / (1024 * 1024));

// Every picture is kept in 32 bits a pixel.
bool acceptableSize(const QSize& size)
{
    return size.isValid() && size.width() <= MaxSide && size.height() <= MaxSide
           && qint64(size.width()) * size.height() * 4 <= MaxBytes;
}

}  // namespace

bool load(const QString& realPath, QImage& out)
{
    QFile file;
    if (!openRegularFile(realPath, file))
        return false;
    const QByteArray format = sniffFormat(file.peek(6));
    if (format.isEmpty())
        return false;
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(AllocationLimitMegabytes);
    if (!acceptableSize(reader.size()))  // the header's claim, before decoding
        return false;
    QImage picture;
    if (!reader.read(&picture) || picture.isNull() || !acceptableSize(picture.size()))
        return false;
    QImage converted = picture.convertToFormat(QImage::Format_RGB32);
    if (converted.isNull())
        return false;
    out = std::move(converted);
    return true;
}

}  // namespace Picture
