// Whole-file reading and atomic saving. Bytes pass through untouched: the files are
// Windows-1252 and the core keeps that encoding.
#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>

namespace TextFile {

namespace {

// Files made on Windows end lines in CR LF, older Mac tools in CR, Linux editors in LF.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(lineStart, i - lineStart));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < text.size())
        lines.emplace_back(text.substr(lineStart));
    return lines;
}

}  // namespace

bool readAll(const QString& path, std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    bytes.assign(content.constData(), std::size_t(content.size()));
    return true;
}

bool readLines(const QString& path, std::vector<std::string>& lines)
{
    std::string bytes;
    if (!readAll(path, bytes))
        return false;
    lines = splitLines(bytes);
    return true;
}

bool writeAtomic(const QString& path, std::string_view bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = qint64(bytes.size());
    if (file.write(bytes.data(), size) != size)
        return false;  // the save file is discarded, the old file stays
    return file.commit();
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace TextFile
