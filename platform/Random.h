// The program's one pseudo-random generator: start-up seeds it from the clock, tests
// and the headless runner seed it themselves.
#pragma once

#include <cstdint>
#include <random>

namespace Random {

std::mt19937& generator();
void seed(std::uint32_t value);

}  // namespace Random
