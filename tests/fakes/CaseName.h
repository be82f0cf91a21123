// A parameterised case's text made into a test name: gtest allows letters, digits and '_'.
#pragma once

#include <cctype>
#include <string>

inline std::string caseName(std::string text)
{
    for (char& ch : text)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return text;
}
