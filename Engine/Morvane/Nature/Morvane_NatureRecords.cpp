/*
 * Links a lair with its animals and breaks the link when the lair goes, logs effects that still
 * hold something when their list is deleted, and switches a building cut scene together with its
 * villagers. Lair and animal point at each other, so adding an animal sets both sides. The list
 * destructors here run before the base container's, so their elements can still be read.
 */
#include "Morvane_NatureRecords.h"
#include "QE_Log.h"

/*
================
CMVOrvaneLair::~CMVOrvaneLair

The animals belong to the game's list: the lair only lets go of them, and the animals
that still name it become lairless.
================
*/
CMVOrvaneLair::~CMVOrvaneLair()
{
    for (uint32_t i = 0; i < WildAnimals.ElementNum(); i++) {
        CMVOrvaneWildAnimal* animal = WildAnimals[i];
        // An animal that names another lair by now keeps that link; only pointers back to this
        // lair are cleared.
        if (animal && animal->Lair == this) {
            animal->Lair = nullptr;
        }
    }
    // The list's own destructor runs after this body and must find no borrowed animals in it.
    WildAnimals.ClearPointers();
}

void CMVOrvaneLair::AddWildAnimal(CMVOrvaneWildAnimal* animal)
{
    if (!animal) {
        return;
    }
    animal->Lair = this;
    WildAnimals.Add(animal);
}

CParticleBridgeList::~CParticleBridgeList()
{
    for (uint32_t i = 0; i < ElementNum(); i++) {
        CQDL2ParticleBridge* bridge = Items[i];
        if (bridge && bridge->Forces.ElementNum() > 0) {
            LogMessage(L"Error! CQDL2ParticleBridge Forces.ElementNum() %d > 0", (int)bridge->Forces.ElementNum());
        }
    }
}

CShockWaveList::~CShockWaveList()
{
    for (uint32_t i = 0; i < ElementNum(); i++) {
        QDL2WeaponShockWave* wave = Items[i];
        if (wave && wave->ActiveGameObjects.ElementNum() > 0) {
            LogMessage(L"Error! QDL2WeaponShockWave ActiveGameObjects.ElementNum() %d > 0",
                       (int)wave->ActiveGameObjects.ElementNum());
        }
    }
}

// Each record's holders are released last declared first before the record goes.
CFiveScriptRecordList::~CFiveScriptRecordList()
{
    for (uint32_t i = 0; i < ElementNum(); i++) {
        FiveScriptRecord* record = Items[i];
        // The null test sits in the loop condition, so an empty slot ends the loop before any
        // holder is touched.
        for (int k = 4; record && k >= 0; k--) {
            record->Scripts[k].ReleaseScriptAct();
        }
    }
}

static void SetBuildingCutSceneShown(CMVOrvaneBuildingCutScene* cutscene, uint8_t shown)
{
    if (!cutscene) {
        return;
    }
    cutscene->SceneVisible = shown;
    for (uint32_t i = 0; i < cutscene->Humans.ElementNum(); i++) {
        if (cutscene->Humans[i]) {
            cutscene->Humans[i]->CutsceneShown = shown;
        }
    }
}

void ShowBuildingCutScene(CMVOrvaneBuildingCutScene* cutscene)
{
    SetBuildingCutSceneShown(cutscene, 1);
}

void HideBuildingCutScene(CMVOrvaneBuildingCutScene* cutscene)
{
    SetBuildingCutSceneShown(cutscene, 0);
}
