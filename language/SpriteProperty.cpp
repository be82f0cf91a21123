/*
 * Looks a property name up in a fixed table by exact, case-sensitive match, so names must arrive
 * in lower case. "class" is found like the others, and a name not listed gives None, which callers
 * must tell apart from a property.
 */
#include "language/SpriteProperty.h"

namespace {

struct PropertyName {
    std::string_view name;
    SpriteProperty property;
};

constexpr PropertyName propertyNames[] = {
    {"x", SpriteProperty::X},           {"y", SpriteProperty::Y},
    {"z", SpriteProperty::Z},           {"speed", SpriteProperty::Speed},
    {"red", SpriteProperty::Red},       {"orange", SpriteProperty::Orange},
    {"yellow", SpriteProperty::Yellow}, {"green", SpriteProperty::Green},
    {"cyan", SpriteProperty::Cyan},     {"blue", SpriteProperty::Blue},
    {"purple", SpriteProperty::Purple}, {"class", SpriteProperty::Class},
};

}  // namespace

SpriteProperty spritePropertyOf(std::string_view name)
{
    for (const PropertyName& entry : propertyNames)
        if (entry.name == name)
            return entry.property;
    return SpriteProperty::None;
}
