// The temporary files of our saves: named in a pattern no user file has (a leading dot and
// our marker), so that one left by a killed save can be told apart and removed later. A save
// holds its file locked (flock) until its rename, so no other save's clean-up takes it for one
// left behind: two programs may save into one folder at once.
#pragma once

#include <QString>

#include <string>

namespace SaveTemporary {

// ".code.txt.quazel-save.Ab3x9Q": the saved file's name, the marker, six letters or digits.
QString nameFor(const QString& fileName);
bool isSaveTemporary(const QString& fileName);

// A new file of that pattern for fileName in folder, open for writing and locked. The lock
// lasts while any descriptor of the file is open. -1 with errno set when none can be made.
int create(const QString& folder, const QString& fileName, std::string& temporaryName);

// Removes every regular file of folder whose name is of that pattern and whose lock no
// running save holds, and nothing else.
void removeStale(const QString& folder);

}  // namespace SaveTemporary
