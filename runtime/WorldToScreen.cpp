// World coordinates to pixels of the run's game display.
#include "runtime/WorldToScreen.h"

#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"

namespace QZInterpreter {

bool WorldToScreenX(double x, std::int32_t& pixel)
{
    return ScreenScale(GlobalContext().screen()).toX(x, pixel);
}

bool WorldToScreenY(double y, std::int32_t& pixel)
{
    return ScreenScale(GlobalContext().screen()).toY(y, pixel);
}

}  // namespace QZInterpreter
