// Why a save failed, in words that send the user to the right fix: told after the save's own
// message, from the error the system gave.
#pragma once

#include <string>

namespace SaveFailure {

// One sentence for the system error number error: a full disk, a read-only or forbidden
// folder, a missing folder, or the system's own words for any other error.
std::string cause(int error);

// message, two blanks and the cause of error. An error of 0 (the path was refused before
// anything was written, so the system gave none) adds nothing.
std::string told(const std::string& message, int error);

}  // namespace SaveFailure
