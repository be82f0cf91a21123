// Measures every caption of a window as it is laid out: the text of each shown button,
// label, check box, option button, group box and menu title must fit its control (one
// line, or the lines of a label that wraps), lie inside the window, and not be covered
// by a control stacked above it.
#pragma once

#include <string>
#include <vector>

class QWidget;

// One line per caption that does not fit: "Window/Control \"text\": why".
std::vector<std::string> captionMisfits(const QWidget& window);
