// Window sizes and positions given in twips, 15 to a pixel.
#pragma once

constexpr int twips(int value)
{
    return value / 15;
}
