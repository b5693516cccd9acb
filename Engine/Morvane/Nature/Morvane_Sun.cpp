#include "Morvane_Sun.h"

CMVSun::~CMVSun()
{
    for (uint32_t i = 0; i < Elements.ElementNum(); i++) {
        if (Elements[i]) {
            Elements[i]->Assembly.Release();
        }
    }
    Elements.DeleteAllPointers();
    SunAssembly.Release();
}

void CMVSun::RemoveElement(int32_t index)
{
    Elements.DeleteElement(index);
}
