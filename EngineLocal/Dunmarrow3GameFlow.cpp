#include "EngineLocal/Dunmarrow3GameFlow.h"

// Filled by the game flow's load (releasing the running game and the resumable load of a
// new or saved game); until then no load is ever requested, so there is nothing to run.
void LoadNewGamePreUpdate()
{
}
