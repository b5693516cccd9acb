#include "Morvane_OrvaneOrchard.h"

void CMVOrvaneOrchard::UpdateOrchardAssembly()
{
    AssemblyRefreshCount++;
}
