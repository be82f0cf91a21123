// qzpainter: the sprite painter on its own. It picks a drawing colour from its palette
// (any button) or its canvas (the right button); its menu items do nothing yet.
#include "mapeditor/SpriteEditor.h"
#include "tools/DeveloperWindow.h"

int main(int argc, char* argv[])
{
    return DeveloperWindow::run<SpriteEditor>(argc, argv);
}
