/*
 * Gives LoadNewGamePreUpdate an empty body, so a call has no effect.
 */
#include "Dunmarrow3GameFlow.h"

void LoadNewGamePreUpdate()
{
}
