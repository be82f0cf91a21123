// What the map editor's controls hold when the window loads: the sizes a new map may
// have and the seven legend boxes. The window shows these tables; the model reads them.
#pragma once

#include <array>

namespace MapEditorControls {

// MapSizeBox, in this order; each entry's text begins with the map's side.
inline constexpr std::array<const char*, 10> MapSizes = {
    "3 x 3", "5 x 5", "8 x 8", "10 x 10", "16 x 16",
    "25 x 25", "40 x 40", "50 x 50", "64 x 64", "75 x 75"};
inline constexpr int DefaultMapSize = 4;  // "16 x 16"

struct LegendBox {
    const char* initialText;
    int red, green, blue;  // the box's back colour
    const char* toolTip;
};

// LegendText(0..6), by the colour index of QZ.ColorTable.
inline constexpr std::array<LegendBox, 7> LegendBoxes = {{
    {"Red", 255, 192, 192, "What does red mean in your map?"},
    {"Orange", 255, 224, 192, "What does orange mean in your map?"},
    {"Yellow", 255, 255, 192, "What does yellow mean in your map?"},
    {"Green", 192, 255, 192, "What does green mean in your map?"},
    {"Cyan", 192, 255, 255, "What does cyan mean in your map?"},
    {"Blue", 192, 192, 255, "What does blue mean in your map?"},
    {"Purple", 255, 192, 255, "What does purple mean in your map?"},
}};

}  // namespace MapEditorControls
