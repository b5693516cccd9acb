#include "Morvane_OrvaneFarm.h"

void CMVOrvaneFarm::UpdateFarmAssembly()
{
    AssemblyRefreshCount++;
}
