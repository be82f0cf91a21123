// Opening only regular files, without ever waiting on a FIFO or a device.
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace {

// Every name of the path keeps it below its folder: none is empty, "." or "..".
bool staysBelow(std::string_view relative)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = relative.find('/', start);
        const std::string_view name = relative.substr(start, slash - start);
        if (name.empty() || name == "." || name == "..")
            return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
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

constexpr int NoOpenAtOnce = -2;

// The whole path in one call that refuses every link on the way, where the kernel has it
// (Linux 5.6 on; valgrind does not know it); NoOpenAtOnce where it does not.
int openAtOnce(int folder, const std::string& relative)
{
    static std::atomic<bool> missing{false};
    if (missing)
        return NoOpenAtOnce;
    open_how how {};
    how.flags = ReadFlags | O_NOFOLLOW;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH;
    const long descriptor = ::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how);
    if (descriptor < 0 && errno == ENOSYS) {
        missing = true;
        return NoOpenAtOnce;
    }
    return descriptor < 0 ? -1 : int(descriptor);
}

// The same with one open for each name, none following a link.
int openNameByName(int top, const std::string& relative)
{
    int folder = top;
    std::size_t start = 0;
    for (std::size_t slash = relative.find('/'); slash != std::string::npos; slash = relative.find('/', start)) {
        const std::string name = relative.substr(start, slash - start);
        const int below = ::openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder != top)
            ::close(folder);
        if (below < 0)
            return -1;
        folder = below;
        start = slash + 1;
    }
    const int descriptor = ::openat(folder, relative.c_str() + start, ReadFlags | O_NOFOLLOW);
    if (folder != top)
        ::close(folder);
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
    if (descriptor_ < 0 || !staysBelow(relative))
        return -1;
    const std::string path(relative);
    const int descriptor = openAtOnce(descriptor_, path);
    return keepIfRegular(descriptor != NoOpenAtOnce ? descriptor : openNameByName(descriptor_, path));
}
