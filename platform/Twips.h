// Window sizes and positions of the design are in twips, 15 to a pixel.
#pragma once

constexpr int twips(int value)
{
    return value / 15;
}
