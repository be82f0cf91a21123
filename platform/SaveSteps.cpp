/*
 * Puts the C and POSIX calls of a save behind virtual functions and keeps a pointer to the steps
 * in force, which SaveStepsScope swaps and later restores.
 */
#include "platform/SaveSteps.h"

#include <cstdio>
#include <unistd.h>

namespace {
SaveSteps*& current()
{
    static SaveSteps real;
    static SaveSteps* steps = &real;
    return steps;
}
}  // namespace

std::size_t SaveSteps::write(std::FILE* file, std::string_view bytes)
{
    return bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
}

bool SaveSteps::flush(std::FILE* file)
{
    return std::fflush(file) == 0;
}

bool SaveSteps::sync(std::FILE* file)
{
    // fsync covers only what has left the stdio buffer, so flush must come first.
    return ::fsync(fileno(file)) == 0;
}

bool SaveSteps::rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

SaveSteps& saveSteps()
{
    return *current();
}

SaveStepsScope::SaveStepsScope(SaveSteps& steps) : previous_(current())
{
    current() = &steps;
}

SaveStepsScope::~SaveStepsScope()
{
    // Nested scopes must end in reverse order, or an older pointer comes back.
    current() = previous_;
}
