/*
 * Computing a path here only stores the next served-order number.
 */
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_OrvaneHuman.h"

void CMVOrvaneWildAnimal::ComputePath()
{
    PathServedOrder = NextPathServedOrder();
}
