/*
 * Hands out one shared state by reference, so changes reach later callers.
 */
#include "language/RunState.h"

RunState& runState()
{
    static RunState state;
    return state;
}
