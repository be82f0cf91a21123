// Double to int32: halves to even, and nothing that does not fit reaches the cast.
#include "platform/Rounding.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(RoundingTest, ToInt32)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        bool fits;
        std::int32_t expected;
    };
    // Ties decide the edges of the range. 2147483647.5 goes to the even 2147483648, which doesn't
    // fit, while -2147483648.5 goes to the even -2147483648, which does. That lowest value is
    // written as -2147483647 - 1 because 2147483648 is too large for an int literal.
    const Case cases[] = {
        {0.0, true, 0},
        {-0.0, true, 0},
        {2.4, true, 2},
        {2.5, true, 2},
        {3.5, true, 4},
        {2.6, true, 3},
        {-2.5, true, -2},
        {-3.5, true, -4},
        {0.5, true, 0},
        {-0.5, true, 0},
        {2147483647.4, true, 2147483647},
        {2147483647.5, false, 0},
        {2147483647.6, false, 0},
        {1234567.5, true, 1234568},
        {-1234566.5, true, -1234566},
        {2147483648.0, false, 0},
        {-2147483648.5, true, -2147483647 - 1},
        {-2147483648.6, false, 0},
        {-2147483649.0, false, 0},
        {1e300, false, 0},
        {nan, false, 0},
        {inf, false, 0},
        {-inf, false, 0},
    };
    for (const Case& c : cases) {
        // The starting value is one that no case expects, so the second check shows that a refused
        // value leaves the output unchanged.
        std::int32_t out = 12345;
        EXPECT_EQ(Rounding::toInt32(c.value, out), c.fits) << c.value;
        EXPECT_EQ(out, c.fits ? c.expected : 12345) << c.value;
    }
}

}  // namespace
