// The globals several subsystems share, the checkpoint text and the error stop.
#pragma once

#include "runtime/GameInfo.h"

#include <array>
#include <cstdint>
#include <string>

namespace QZ {

inline const std::string NL = "\r\n";

// Windows colour values 0x00BBGGRR: red, orange, yellow, green, cyan, blue, purple.
inline constexpr std::array<std::uint32_t, 7> ColorTable = {
    0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF};

extern int spyMode;
extern GameInfo CurrentGame;

void SetLastGood(const std::string& text);

// Ends a run after a parse or run-time error; when it returns the run is over.
void StopOnError();

}  // namespace QZ
