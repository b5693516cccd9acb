#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_OrvaneHuman.h"

CContainer<CMVOrvaneWildAnimal>* WildAnimalRegistry = nullptr;

void CMVOrvaneWildAnimal::ComputePath()
{
    PathServedOrder = NextPathServedOrder();
}

CWildAnimalList::~CWildAnimalList()
{
    if (WildAnimalRegistry == this) {
        WildAnimalRegistry = nullptr;
    }
    Release();
}

void CWildAnimalList::Release()
{
    for (uint32_t i = 0; i < ElementNum(); i++) {
        CMVOrvaneWildAnimal* animal = Items[i];
        if (animal && !animal->Lair) {
            delete animal;
        }
        Items[i] = nullptr;
    }
    ClearPointers();
}
