// World coordinates (-100 to 100, y up) to pixels of the game display (y down).
#include "runtime/QZInterpreter.h"

#include "platform/Rounding.h"
#include "runtime/QZContext.h"

namespace {

// The display's scale sizes are single-precision values.
double scaleWidth()
{
    return static_cast<float>(QZInterpreter::GlobalContext().screen().ScaleWidth());
}

double scaleHeight()
{
    return static_cast<float>(QZInterpreter::GlobalContext().screen().ScaleHeight());
}

}  // namespace

namespace QZInterpreter {

// Exactly this order of operations; halves go to even.
bool WorldToScreenX(double x, std::int32_t& pixel)
{
    return Rounding::toInt32((x + 100) / 200 * scaleWidth(), pixel);
}

bool WorldToScreenY(double y, std::int32_t& pixel)
{
    return Rounding::toInt32((1 - (y + 100) / 200) * scaleHeight(), pixel);
}

}  // namespace QZInterpreter
