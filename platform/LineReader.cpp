// Line-by-line reading through QFile's own buffer; the bytes pass through untouched, since
// the files are Windows-1252 and the core keeps that encoding.
#include "platform/LineReader.h"

#include "platform/RegularFile.h"

#include <algorithm>
#include <cstdint>
#include <new>

LineReader::LineReader(const QString& path)
{
    if (!openRegularFile(path, file_))
        failed_ = true;
}

bool LineReader::fail()
{
    failed_ = true;
    file_.close();
    return false;
}

bool LineReader::next(std::size_t mostBytes, std::string& line)
{
    if (failed_)
        return false;
    std::string read;
    char c = 0;
    bool any = false;
    while (file_.getChar(&c)) {
        any = true;
        if (c == '\n')
            break;
        if (c == '\r') {
            char after = 0;
            if (file_.peek(&after, 1) == 1 && after == '\n')
                file_.getChar(&after);
            break;
        }
        if (read.size() == mostBytes)
            return fail();
        read += c;
    }
    if (file_.error() != QFileDevice::NoError)
        return fail();
    if (!any)
        return false;
    line = std::move(read);
    return true;
}

bool LineReader::rest(std::size_t mostBytes, std::string& bytes)
{
    if (failed_)
        return false;
    const qint64 left = std::max<qint64>(0, file_.size() - file_.pos());
    if (std::uint64_t(left) > mostBytes)
        return fail();
    std::string read;
    try {
        read.resize(std::size_t(left));
    } catch (const std::bad_alloc&) {
        return fail();
    }
    qint64 got = 0;
    while (got < left) {
        const qint64 n = file_.read(read.data() + got, left - got);
        if (n < 0)
            return fail();
        if (n == 0)
            break;  // the file became shorter: what is there is the file
        got += n;
    }
    read.resize(std::size_t(got));
    bytes = std::move(read);
    return true;
}
