/*
 * Keeps one engine, made on first use with the default seed.
 */
#include "platform/Random.h"

namespace Random {

std::mt19937& generator()
{
    static std::mt19937 engine;
    return engine;
}

void seed(std::uint32_t value)
{
    generator().seed(value);
}

}  // namespace Random
