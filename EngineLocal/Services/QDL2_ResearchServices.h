#pragma once
// The research manager's services from the running game (Morvane_Research.h).
#include "Morvane_Research.h"

void InstallResearchServices();
