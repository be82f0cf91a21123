// Opening only regular files, without ever waiting on a FIFO or a device.
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

// A name that keeps a path below its folder.
bool belowName(const std::string& name)
{
    return !name.empty() && name != "." && name != "..";
}

// Without O_NONBLOCK, opening a FIFO waits for a writer; so every file is opened with it
// and its type is then checked on what was opened, so nothing can be swapped in between.
constexpr int ReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

// The descriptor when it is a regular file, now blocking as a read expects; else closed, -1.
int keepIfRegular(int descriptor)
{
    if (descriptor < 0)
        return -1;
    struct stat status {};
    // O_NONBLOCK is the only status flag of the open, and the only one cleared here.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || ::fcntl(descriptor, F_SETFL, 0) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

int openRegularFile(const QString& realPath)
{
    return keepIfRegular(::open(QFile::encodeName(realPath).constData(), ReadFlags));
}

bool openRegularFile(const QString& realPath, QFile& file)
{
    const int descriptor = openRegularFile(realPath);
    if (descriptor < 0)
        return false;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

OpenFolder::OpenFolder(const QString& realPath)
    : descriptor_(::open(QFile::encodeName(realPath).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{
}

OpenFolder::~OpenFolder()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

int OpenFolder::openRegularFile(std::string_view relative) const
{
    if (descriptor_ < 0)
        return -1;
    int folder = descriptor_;
    std::size_t start = 0;
    for (std::size_t slash = relative.find('/'); slash != std::string_view::npos; slash = relative.find('/', start)) {
        const std::string name(relative.substr(start, slash - start));
        const int below = belowName(name)
                              ? ::openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                              : -1;
        if (folder != descriptor_)
            ::close(folder);
        if (below < 0)
            return -1;
        folder = below;
        start = slash + 1;
    }
    const std::string name(relative.substr(start));
    const int descriptor = belowName(name) ? ::openat(folder, name.c_str(), ReadFlags | O_NOFOLLOW) : -1;
    if (folder != descriptor_)
        ::close(folder);
    return keepIfRegular(descriptor);
}
