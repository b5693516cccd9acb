#include "QE_Actor.h"

int32_t ActorIdCounter = 0;
