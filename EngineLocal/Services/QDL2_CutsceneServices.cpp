// The game's side of the scenery animals and the building cutscenes: their per-frame
// update and release, and what they read of the game (speed, zoom, the building's work,
// the camera frustum, the removal list and the list of cutscene villagers).
#include "Morvane_OrvaneAnimalCutScene.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QDL2_CutsceneServices.h"
#include "QDL2_StockServices.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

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

// The animal cutscenes that pens register their places with: one record per cutscene
// name, made when a pen first finds a cutscene of that name. Records live as long as the
// program, so a pen that outlives the cutscene's animal (its building went first) still
// hands back a record that exists; a game's release empties their places.
struct AnimalCutscenePlaces {
    std::wstring                                   Name;
    std::vector<std::unique_ptr<PenCutsceneEntry>> Places;
};

std::vector<std::unique_ptr<AnimalCutscenePlaces>>& AnimalCutsceneList()
{
    static std::vector<std::unique_ptr<AnimalCutscenePlaces>> list;
    return list;
}

// The file name of a cutscene path without its folder and extension: a template and a
// table name a cutscene by it.
std::wstring CutsceneName(const wChar* path)
{
    std::wstring name(path);
    const size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos) {
        name.erase(0, slash + 1);
    }
    const size_t dot = name.find(L'.');
    if (dot != std::wstring::npos) {
        name.erase(dot);
    }
    return name;
}

bool AnimalPlaysCutscene(const wChar* name)
{
    const CContainer<CMVOrvaneSceneryAnimal>& animals = GetSceneryAnimalManager().Animals;
    for (uint32_t i = 0; i < animals.ElementNum(); i++) {
        const CMVOrvaneSceneryAnimal* animal = animals[i];
        if (animal && animal->CutScene &&
            (wcscmp(animal->CutScene->FilePath, name) == 0 || CutsceneName(animal->CutScene->FilePath) == name)) {
            return true;
        }
    }
    return false;
}

}   // namespace

void* FindAnimalCutscene(const wChar* name)
{
    if (!name || !name[0]) {
        return nullptr;
    }
    for (const std::unique_ptr<AnimalCutscenePlaces>& record : AnimalCutsceneList()) {
        if (record->Name == name) {
            return record.get();
        }
    }
    if (!AnimalPlaysCutscene(name)) {
        return nullptr;
    }
    AnimalCutsceneList().push_back(std::make_unique<AnimalCutscenePlaces>());
    AnimalCutsceneList().back()->Name = name;
    return AnimalCutsceneList().back().get();
}

PenCutsceneEntry* AddAnimalCutscenePlace(void* cutscene, const qeFloat3& position)
{
    if (!cutscene) {
        return nullptr;
    }
    AnimalCutscenePlaces* record = static_cast<AnimalCutscenePlaces*>(cutscene);
    record->Places.push_back(std::make_unique<PenCutsceneEntry>());
    PenCutsceneEntry* entry = record->Places.back().get();
    entry->Position = position;
    entry->Value = AnimalCutscenePlaceValue(cutscene);
    entry->Active = 1;
    entry->Second = 0;
    return entry;
}

void RemoveAnimalCutscenePlace(void* cutscene, PenCutsceneEntry* entry)
{
    if (!cutscene || !entry) {
        return;
    }
    std::vector<std::unique_ptr<PenCutsceneEntry>>& places = static_cast<AnimalCutscenePlaces*>(cutscene)->Places;
    for (size_t i = 0; i < places.size(); i++) {
        if (places[i].get() == entry) {
            places.erase(places.begin() + (std::ptrdiff_t)i);
            return;
        }
    }
}

int32_t CountAnimalCutscenePlaces(const wChar* name)
{
    for (const std::unique_ptr<AnimalCutscenePlaces>& record : AnimalCutsceneList()) {
        if (record->Name == name) {
            return (int32_t)record->Places.size();
        }
    }
    return 0;
}

void ClearAnimalCutscenePlaces()
{
    for (const std::unique_ptr<AnimalCutscenePlaces>& record : AnimalCutsceneList()) {
        record->Places.clear();
    }
}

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
    ClearAnimalCutscenePlaces();
}
