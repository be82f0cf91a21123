// The properties every sprite has ("me.x", "it.red"), found by name once when a script is
// parsed, so a run does not compare their names at every statement.
#pragma once

#include <string_view>

enum class SpriteProperty { None, X, Y, Z, Speed, Red, Orange, Yellow, Green, Cyan, Blue, Purple, Class };

// SpriteProperty::None for a name no sprite property has.
SpriteProperty spritePropertyOf(std::string_view name);
