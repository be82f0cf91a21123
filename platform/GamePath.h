// Turns Quazel's path texts ("games\00000001\ball.spr") into real paths on Linux.
#pragma once

#include <QString>
#include <string_view>

namespace GamePath {

// Resolves pathText, relative to programDir, component by component: the exact name
// when it exists, else the one that matches ignoring letter case, else the name as
// written (so a file about to be made gets a path too). The first component must be
// allowedFolder (letter case ignored). An absolute path, a drive letter, an empty
// component other than a trailing one, or "." / ".." is refused: false, realPath untouched.
// So is a path whose existing part leads out of allowedFolder through a symbolic link.
// Names are literal ("*" and "?" match only themselves); realPath has no trailing separator.
bool resolve(const QString& programDir, std::string_view pathText, std::string_view allowedFolder,
             QString& realPath);

// The program's own directory, which every path text is relative to: the working
// directory unless set (the headless runner sets the folder above its game's).
QString programDirectory();
void setProgramDirectory(const QString& directory);

// A path text that must lie inside the games folder ("games\00000001\ball.spr").
bool resolveGameFile(std::string_view pathText, QString& realPath);

// A name typed relative to the games folder, or read from a file as such ("00000001\level1"):
// "games\" and the name, refused as resolve refuses paths, and also when the name itself
// is empty or begins with a drive letter.
bool resolveInGamesFolder(std::string_view name, QString& realPath);

// The program directory is the given one for as long as this lives (tests, benchmarks,
// fuzzers and the headless tools).
class ProgramDirectoryScope {
public:
    explicit ProgramDirectoryScope(const QString& directory) : previous_(programDirectory())
    {
        setProgramDirectory(directory);
    }
    ~ProgramDirectoryScope() { setProgramDirectory(previous_); }
    ProgramDirectoryScope(const ProgramDirectoryScope&) = delete;
    ProgramDirectoryScope& operator=(const ProgramDirectoryScope&) = delete;

private:
    QString previous_;
};

// True for an entry of that real path, a dangling symbolic link included.
bool existsOnDisk(const QString& path);

}  // namespace GamePath
