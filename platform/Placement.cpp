#include "platform/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

enum class Spot { TopLeft, Centred, BottomRight, At };

struct Place {
    const char* window;
    Spot spot;
    QPoint at;  // for Spot::At, on a 1280 x 1024 screen; room is left for window frames
};

// Top row: the workbench under the checkpoint window, the game window and the properties
// window; below: the parse-error window, the resources window and, in the corner, the spy
// window. The code editor, centred, then lies between the properties and resources
// windows, and over none of the spy window's History and check boxes.
const Place places[] = {
    {"Tracker", Spot::TopLeft, {}},
    {"QuazelMain", Spot::Centred, {}},
    {"CodeEditor", Spot::Centred, {}},
    {"MapEditor", Spot::Centred, {}},
    {"PrintForm", Spot::Centred, {}},
    {"GameEditor", Spot::At, {0, 60}},
    {"GameWindow", Spot::At, {250, 60}},
    {"Properties", Spot::At, {760, 60}},
    {"ParseError", Spot::At, {0, 600}},
    {"Resources", Spot::At, {360, 680}},
    {"SpyWindow", Spot::BottomRight, {}},
    // The parser's test window, a tool of its own, above the parse-error window it opens.
    {"Form1", Spot::At, {0, 60}},
};

constexpr QSize designScreen(1280, 1024);

// The design screen's point on this screen, the window kept on it as far as it goes.
QPoint scaled(QPoint at, const QRect& screen, const QSize& window)
{
    const int x = at.x() * screen.width() / designScreen.width();
    const int y = at.y() * screen.height() / designScreen.height();
    return screen.topLeft() + QPoint(std::clamp(x, 0, std::max(0, screen.width() - window.width())),
                                     std::clamp(y, 0, std::max(0, screen.height() - window.height())));
}

}  // namespace

void Placement::place(QWidget& window)
{
    const QByteArray name = window.objectName().toLatin1();
    const auto found = std::find_if(std::begin(places), std::end(places), [&name](const Place& p) {
        return std::strcmp(p.window, name.constData()) == 0;
    });
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (found == std::end(places) || screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    switch (found->spot) {
    case Spot::TopLeft:
        window.move(room.topLeft());
        break;
    case Spot::Centred:
        window.move(room.center() - window.rect().center());
        break;
    case Spot::BottomRight:
        window.move(room.x() + std::max(0, room.width() - window.width()),
                    room.y() + std::max(0, room.height() - window.height()));
        break;
    case Spot::At:
        window.move(scaled(found->at, room, window.size()));
        break;
    }
}
