#pragma once
// The wild animals: the members that the path requests use, and the lair an animal
// belongs to (a lair owns its animals; the game's list of wild animals only refers to
// them).

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "Morvane_RecordLists.h"

#include <cstdint>
#include <map>

class CMVOrvaneLair;

const uint8_t KIND_WILD_ANIMAL = 27;

class CMVOrvaneWildAnimal : public QEActor {
public:
    int32_t PathRequestState = 0;              // 0 none, 1 requested, 2 queued, 3 done
    int32_t PathServedOrder = 0;               // sequence number of the last path search (diagnostics)
    CMVOrvaneLair* Lair = nullptr;             // the owning lair, null for an animal of no lair
    CContainer<RecordPoint>    PathPointList;  // owned
    std::map<int32_t, int32_t> KeyedValues;    // released after the list
    // Carried through save games ("WldAnim"): placement (the actor's own Position and
    // Rotation), kind and the animal's state.
    int32_t  AnimalKind = 0;
    uint8_t  SavedFlag = 0;
    uint8_t  SavedState[48] = {};
    int32_t  LairId = -1;                      // actor id of the lair while loading, -1 none
    uint8_t  Variant = 0;                      // 1 for the variant of kind 3
    qeFloat3 HomePosition;                     // the lair's position once bound to a lair

    CMVOrvaneWildAnimal() { Kind = KIND_WILD_ANIMAL; }
    void ComputePath();                        // path to the destination; caller holds the graph lock
};

// The game's list of every wild animal. Animals of a lair are deleted by their lair;
// releasing the list deletes only the animals of no lair and lets go of the others.
class CWildAnimalList : public CContainer<CMVOrvaneWildAnimal> {
public:
    ~CWildAnimalList();                        // also stops lairs from reaching it
    void Release();
};

// The list that lairs take their animals out of before they delete them; the game
// points it at its own list.
extern CContainer<CMVOrvaneWildAnimal>* WildAnimalRegistry;
