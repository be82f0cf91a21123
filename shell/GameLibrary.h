// The games folder: listing its games, making a new game from the template folder "qzd\",
// saving the selected game's author and title, and finding a game's icon.
#pragma once

#include "runtime/GameInfo.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// The games numbered from 1, as the launcher counts them on its tray.
class GameList {
public:
    GameList() = default;
    explicit GameList(std::vector<GameInfo> games);

    int upperBound() const { return static_cast<int>(games_.size()); }

    // Game n; outside 1..upperBound an empty record, so no caller reads past the list.
    const GameInfo& operator()(int n) const;

private:
    std::vector<GameInfo> games_;
};

namespace QZ {

// Every folder of "games\", sorted by name with letter case ignored. Entries 1 to count
// describe the games; with no games the list keeps what it held and count is 0.
void ListGames(GameList& list, std::int32_t& count);

// Makes the next free "games\00000001" and copies the template's script, icon and
// properties into it. Returns the folder's name; empty when it failed, after saying why,
// and then no new folder is left behind.
std::string CreateNewGame();

// Rewrites the selected game's "prop.qzd" with its author and title; false when it
// failed, and the old file stays. It says why unless the caller has said so already.
bool SaveGameProperties(bool sayWhy = true);

}  // namespace QZ

// The folder name of new game n: at least eight digits, so 100000000 has nine.
std::string newGameFolderName(long long n);

// The real path of the game's icon: the first "icon.*" of its folder, in name order with
// letter case ignored, that is a BMP, GIF or JPEG picture and no sprite's ".spb". Empty
// when there is none.
QString gameIcon(const GameInfo& game);
// The same, with the icon's picture as it was loaded to test it.
QString gameIcon(const GameInfo& game, QImage& picture);
