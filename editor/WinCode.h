// Path texts split into folder and name, for the editor's caption.
#pragma once

#include <string>

namespace WinCode {

// dirPart gets everything up to and including the last separator ("\" or "/"), namePart
// the rest; without a separator dirPart is empty.
void SplitPath(const std::string& path, std::string& dirPart, std::string& namePart);

}  // namespace WinCode
