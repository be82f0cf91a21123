// What one opening of the properties window does with the title and author boxes: every
// change goes into the current game and its "prop.qzd" at once, and a save that fails
// is told once, not at every keystroke.
#pragma once

#include <string>

class PropertiesEdits {
public:
    // The boxes' whole texts. False when the file could not be written; the game keeps
    // the new texts all the same, and the old file stays.
    bool change(const std::string& title, const std::string& author);

private:
    bool failureTold = false;
};
