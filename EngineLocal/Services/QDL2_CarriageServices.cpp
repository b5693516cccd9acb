// The game's side of the carriages: what they read of the running game, their list and
// model for a game, their path requests on the humans-paths thread's queue, their update in
// the game step, their release with the game and their save block.
#include "QDL2_CarriageServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3PathRequests.h"
#include "Morvane_Carriage.h"
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Terrain.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"

namespace {

float FrameStep() { return QEngine ? QEngine->GameDelta : 0.0f; }

// The factor of the chosen speed level, 0 while paused.
float GameSpeed()
{
    if (!QEngine) {
        return 1.0f;
    }
    if (QEngine->TimeScale == 0.0f) {
        return 0.0f;
    }
    const int level = QEngine->GameSpeed;
    return level >= 0 && level < GAME_SPEED_LEVELS ? QEngine->GameSpeedScales[level] : 1.0f;
}

int32_t TileFlags(int32_t x, int32_t z)
{
    const CMorvane_Terrain* terrain = GetTerrain();
    return terrain ? terrain->GetTileFlagsAtGridPoint(x, z) : 0;
}

NavMeshGraph* Graph() { return &GameGlobal.NavMeshGraph; }

// The main thread's half of a request: the state and the pending list change together.
void RequestPath(CMVOrvaneCarriage* carriage)
{
    PathRequestQueue<CMVOrvaneCarriage>& queue = GameGlobal.CarriagePathQueue;
    EngineMutexGuard incomingGuard(queue.IncomingLock);
    carriage->PathRequestState = ECRGP_Requested;
    queue.Incoming.Add(carriage);
}

// Out of both lists under both locks, processing then incoming (as a villager's removal
// takes them): the path thread moves a request from the incoming list to the processing
// list under the incoming lock alone, so with one lock let go between the two lists the
// carriage could slip into the list already searched and be read after it is deleted.
void ForgetPath(CMVOrvaneCarriage* carriage)
{
    PathRequestQueue<CMVOrvaneCarriage>& queue = GameGlobal.CarriagePathQueue;
    const auto drop = [carriage](CContainer<CMVOrvaneCarriage>& list) {
        for (int32_t i = (int32_t)list.ElementNum() - 1; i >= 0; i--) {
            if (list[(uint32_t)i] == carriage) {
                list.DeletePointerOrder((uint32_t)i);   // keeps the order; the carriage is not deleted
            }
        }
    };
    EngineMutexGuard processingGuard(queue.ProcessingLock);
    EngineMutexGuard incomingGuard(queue.IncomingLock);
    drop(queue.Processing);
    drop(queue.Incoming);
}

bool SphereInView(const qeFloat3& centre, float radius)
{
    const Frustum* frustum = AssemblyFrame.CameraFrustum;
    return !frustum || IsSphereInFrustum(*frustum, centre, radius);
}

bool BoxInView(const qeFloat3& position, const AABB& box)
{
    const Frustum* frustum = AssemblyFrame.CameraFrustum;
    return !frustum || IsBoxInFrustum(*frustum, position, box);
}

qeFloat3 CameraPosition() { return QEngine ? QEngine->Camera.Position : qeFloat3(0.0f, 0.0f, 0.0f); }

const QE_Assembly* PileModel(int32_t kind)
{
    CMVOrvaneResourcesTemplateList& templates = GameGlobal.ResourceTemplates;
    if (kind < 1 || (uint32_t)kind >= templates.ElementNum() || !templates[(uint32_t)kind]) {
        return nullptr;
    }
    return templates[(uint32_t)kind]->Assembly;
}

} // namespace

void InstallCarriageServices()
{
    CarriageServices& s = CarriageServicesTable;
    s = CarriageServices();
    s.FrameStep = FrameStep;
    s.GameSpeed = GameSpeed;
    s.Stock = &GameGlobal.Player.Resources;
    s.Buildings = &GameGlobal.Buildings;
    s.TileFlags = TileFlags;
    s.Graph = Graph;
    s.RequestPath = RequestPath;
    s.ForgetPath = ForgetPath;
    s.SphereInView = SphereInView;
    s.BoxInView = BoxInView;
    s.CameraPosition = CameraPosition;
    s.PileModel = PileModel;
    s.AnimalUpdated = CountUpdatedAnimal;
}

CContainer<CMVOrvaneCarriage>* GetCityCarriages() { return &GameGlobal.Carriages.Carriages; }

void CleanCarriageAfterLoadFarm() { CleanCarriageAfterLoadFarm(&GameGlobal.Carriages); }

void LoadCarriageModel()
{
    InstallCarriageServices();
    GameGlobal.Carriages.PreloadCarriageModel();
}

void ReleaseCarriages()
{
    ClearPathRequestQueue(&GameGlobal.CarriagePathQueue);
    GameGlobal.Carriages.ReleaseAllCarriages();
}

void ReleaseCarriageAssembly() { GameGlobal.Carriages.ReleaseCarriageModel(); }

CMVOrvaneCarriage* AddGameCarriage(QEActor* field, const qeFloat3& position)
{
    CMVOrvaneCarriage* carriage = GameGlobal.Carriages.AddCarriage(position, qeFloat3(0.0f, 0.0f, 0.0f));
    SetParentFarmOrOrchard(carriage, field);
    carriage->Status = ECRG_Idle;
    SetWheelsAndHorse(carriage, false);
    return carriage;
}

void RemoveGameCarriage(CMVOrvaneCarriage* carriage)
{
    RemoveCarriage(&GameGlobal.Carriages, carriage);
}

bool SaveGameCarriages(QE_FileIO* file) { return SaveCarriageToSaveFileBin(&GameGlobal.Carriages, file); }

bool LoadGameCarriages(QE_FileIO* file)
{
    return LoadCarriageFromSaveFileBin(&GameGlobal.Carriages, file);
}
