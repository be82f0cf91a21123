// A throw-away program directory for the benchmarks: games/bench/ holds the script and
// the pictures a benchmark's game needs, made here so no real games folder is touched.
#pragma once

#include "platform/GamePath.h"

#include <QString>
#include <QTemporaryDir>

#include <string>
#include <string_view>

class BenchFolder {
public:
    static constexpr std::string_view GameFolder = "bench";

    BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    bool valid() const { return directory.isValid(); }
    void keep() { directory.setAutoRemove(false); }  // left on disk for another program
    QString programDirectory() const { return directory.path(); }
    QString gamePath(std::string_view game = GameFolder) const;  // the real path of games/GAME

    // A file of the bench game; writeGameFile puts one into any game's folder, made if need be.
    bool writeFile(const std::string& name, std::string_view bytes) const;
    bool writeGameFile(const std::string& game, const std::string& name, std::string_view bytes) const;
    // name.spr and name.spb: a Simple graphic of one size x size frame, a disc on its mask.
    bool writeSpriteGraphic(const std::string& name, int size) const;
    // A picture of width x height pixels with a colour gradient.
    bool writePicture(const std::string& name, int width, int height) const;
    // A map of width x height squares, every square with all seven colours.
    bool writeFullColourMap(const std::string& name, int width, int height) const;
    // A map of size x size squares: short red walls here and there and a band of blue water.
    bool writeArenaMap(const std::string& name, int size) const;

private:
    QString filePath(const std::string& name) const;  // in the bench game

    QTemporaryDir directory;
};

// For its lifetime the folder is the program directory and its bench game the current one.
class SelectedBenchGame {
public:
    explicit SelectedBenchGame(const BenchFolder& folder);
    ~SelectedBenchGame();
    SelectedBenchGame(const SelectedBenchGame&) = delete;
    SelectedBenchGame& operator=(const SelectedBenchGame&) = delete;

private:
    GamePath::ProgramDirectoryScope programDirectory;
};

// The path text of a file of the bench game, as the editor's LoadFile takes it.
std::string benchGameFile(const std::string& name);
