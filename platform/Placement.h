// Where each window opens, in one table. The windows whose place the design leaves open
// stand side by side on a 1280 x 1024 screen, so that none covers the workbench's buttons
// or the game window; the others are centred, or at the top left.
#pragma once

class QWidget;

namespace Placement {

// Moves a top-level window, known by its objectName and already at its size, to its place
// on its screen. A window the table does not name stays where the platform puts it.
void place(QWidget& window);

}  // namespace Placement
