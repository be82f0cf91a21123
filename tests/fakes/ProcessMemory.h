// What this process has taken, from /proc/self: the bytes it has read from files, and the
// peak of its resident memory since the peak was last reset. Both count in a sanitizer
// build too, where an address-space limit would stop the sanitizer itself.
#pragma once

#include <QByteArray>
#include <QFile>

namespace ProcessMemory {

// The number after "name:" in a /proc/self file; -1 when there is none.
inline long long field(const char* file, const QByteArray& name)
{
    QFile proc(file);
    if (!proc.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : proc.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong();
    return -1;
}

inline long long bytesRead()
{
    return field("/proc/self/io", "rchar");
}

// From here on the peak counts up from the memory now resident; false when it cannot.
inline bool resetPeak()
{
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

inline long long peakBytes()
{
    return field("/proc/self/status", "VmHWM") * 1024;
}

inline long long residentBytes()
{
    return field("/proc/self/status", "VmRSS") * 1024;
}

}  // namespace ProcessMemory
