#include "mapeditor/MapEditor.h"

#include "platform/Forms.h"
#include "platform/Twips.h"

#include <QScreen>

MapEditor::MapEditor()
{
    setObjectName("MapEditor");
    setWindowTitle("Map Editor");
    resize(twips(7680), twips(5655));
    move(screen()->availableGeometry().center() - rect().center());
}

void MapEditor::closeEvent(QCloseEvent*)
{
    Forms::unload(*this);
}
