/*
 * Cuts a path just after its last separator, so joining the two parts gives the path again.
 */
#include "editor/WinCode.h"

namespace WinCode {

void SplitPath(const std::string& path, std::string& dirPart, std::string& namePart)
{
    const std::size_t last = path.find_last_of("\\/");
    const std::size_t nameStart = last == std::string::npos ? 0 : last + 1;
    dirPart = path.substr(0, nameStart);
    namePart = path.substr(nameStart);
}

}  // namespace WinCode
