// The temporary files of our saves: named in a pattern no user file has (a leading dot and
// our marker), so that one left by a killed save can be told apart and removed later.
#pragma once

#include <QString>

namespace SaveTemporary {

// ".code.txt.quazel-save.Ab3x9Q": the saved file's name, the marker, six letters or digits.
QString nameFor(const QString& fileName);
bool isSaveTemporary(const QString& fileName);

// Removes every regular file of folder whose name is of that pattern, and nothing else.
void removeStale(const QString& folder);

}  // namespace SaveTemporary
