// The game's side of the scenery animals and the building cutscenes: their per-frame
// update and release, and what they read of the game (speed, zoom, the building's work,
// the camera frustum, the removal list and the list of cutscene villagers).
#include "Morvane_OrvaneAnimalCutScene.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QDL2_StockServices.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"

namespace {

const int32_t BUILDING_COMPLETE = 8;

float CutsceneGameSpeed()
{
    if (!QEngine) {
        return 1.0f;
    }
    const int level = QEngine->GameSpeed;
    return level >= 0 && level < GAME_SPEED_LEVELS ? QEngine->GameSpeedScales[level] : 1.0f;
}

float CutsceneCameraZoom()
{
    return QEngine ? QEngine->Camera.Zoom : 0.0f;
}

// A building's animals play while it is complete and not halted.
bool OwnerWorking(const QEActor* owner)
{
    const CMVOrvaneProductionBuilding* b = static_cast<const CMVOrvaneProductionBuilding*>(owner);
    return b->BuildingState == BUILDING_COMPLETE && !b->Paused;
}

bool AnimalInView(const qeFloat3& centre, float radius, const QE_Assembly* assembly)
{
    const Frustum* frustum = AssemblyFrame.CameraFrustum;
    if (!frustum) {
        return true;
    }
    return IsSphereInFrustum(*frustum, centre, radius) && assembly->AABBUse &&
           IsBoxInFrustum(*frustum, centre, assembly->AABB);
}

CContainer<CMVOrvaneHuman>* CutsceneVillagers()
{
    return &GameGlobal.Villagers.CutsceneHumans;
}

}   // namespace

void InstallCutsceneServices()
{
    SceneryAnimalServicesTable.GameSpeed = CutsceneGameSpeed;
    SceneryAnimalServicesTable.CameraZoom = CutsceneCameraZoom;
    SceneryAnimalServicesTable.OwnerWorking = OwnerWorking;
    SceneryAnimalServicesTable.InView = AnimalInView;
    SceneryAnimalServicesTable.RemoveObject = QueueObjectRemoval;
    SceneryAnimalServicesTable.CutsceneHumans = CutsceneVillagers;
}

void UpdateAnimalCutscenes()
{
    GetSceneryAnimalManager().UpdateSceneryAnimals();
}

void ReleaseAnimalCutScenes()
{
    GetSceneryAnimalManager().ReleaseAll();
}
