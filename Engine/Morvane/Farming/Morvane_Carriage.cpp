#include "Morvane_Carriage.h"
#include "Morvane_OrvaneHuman.h"

void CMVOrvaneCarriage::ComputePath()
{
    PathServedOrder = NextPathServedOrder();
}
