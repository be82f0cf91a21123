/*
 * Puts both texts into the current game before saving it, and stays quiet about failures once one
 * has been told.
 */
#include "shell/PropertiesEdits.h"

#include "runtime/QZ.h"
#include "shell/GameLibrary.h"

bool PropertiesEdits::change(const std::string& title, const std::string& author)
{
    QZ::CurrentGame.gameTitle = title;
    QZ::CurrentGame.authorName = author;
    if (QZ::SaveGameProperties(!failureTold))
        return true;
    failureTold = true;
    return false;
}
