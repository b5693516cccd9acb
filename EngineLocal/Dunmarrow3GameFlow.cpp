#include "EngineLocal/Dunmarrow3GameFlow.h"

void LoadNewGamePreUpdate()
{
}
