// The largest script file read, far above any real game. A longer one counts as a file that
// cannot be read, so that a file of nothing but line breaks cannot fill the memory with the
// parse's string per line.
#pragma once

#include "platform/TextFile.h"

inline constexpr TextFile::Limits ScriptFileLimits{16 * 1024 * 1024, 1000000};
