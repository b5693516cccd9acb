#include "Morvane_Foliage.h"

qeFoliage* GetFoliage()
{
    static qeFoliage foliage;
    return &foliage;
}

// Stand-in until the terrain and its foliage sorts exist: there is no foliage to draw.
void qeFoliage::DrawFoliage() {}
