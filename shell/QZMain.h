// The program's start-up.
#pragma once

namespace QZ {

// Returns false when the program must end at once: it was not started from its own
// directory (the user has been told).
bool Main();

}  // namespace QZ
