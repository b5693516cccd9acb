/*
 * Moves the carriages that take a field's harvest to a store. StartCarriageTrip sets a resting
 * carriage down at its store, and UpdateCarriage then advances it each frame: to the field,
 * waiting there while LoadCarriageCargo adds to it, back to a store, and to rest once the cargo is
 * handed over. MoveToDestination does the driving along way points that ComputeCarriagePath fills
 * in on another thread, with PathRequestState as the handshake between them. The rest of the game
 * is reached through CarriageServicesTable. Saving stores only the trip's own values; the parent
 * field must be set again before a loaded carriage moves.
 */
#include "Morvane_Carriage.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_CityStock.h"
#include "Morvane_GridPathSearch.h"
#include "Morvane_FarmModels.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_NameTables.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

// The links to the rest of the game. The code tests a hook before calling it, and the small
// helpers below supply a neutral value for a missing one: game speed 1, frame step 0, no tile
// flags, everything in view.
CarriageServices CarriageServicesTable;
// Shared by all carriages and raised by each creation, loading included, so colour rows are handed
// out in order of creation.
int32_t CarriageColourCounter = 0;

namespace {

CarriageServices& S() { return CarriageServicesTable; }

const int32_t CARRIAGE_TAG_UNITS = 8;         // "Carriag" and its zero
const int32_t CARRIAGE_RESOURCES_TABLE = 34;  // the resource kinds: a cargo kind is one of its rows
// Positions of the parts among the model's children, so they depend on the order inside the model.
// CHILD_CARGO is the first of three neighbouring cargo parts, 4, 5 and 6.
const int32_t CHILD_WHEEL_A = 0, CHILD_WHEEL_B = 1, CHILD_COLOURS = 2, CHILD_HORSE = 3, CHILD_CARGO = 4;
const float   FIELD_ARRIVAL_RADIUS = 2.0f;
const float   WORKER_NEAR_FARM = 2000.0f;

int32_t Random() { return S().Random ? S().Random() : rand(); }
float FrameStep() { return S().FrameStep ? S().FrameStep() : 0.0f; }
float GameSpeed() { return S().GameSpeed ? S().GameSpeed() : 1.0f; }
// Gives 2.0 up to 3.998, in steps of 0.002.
float DrawWait() { return 2.0f + 2.0f * (float)(Random() % 1000) / 1000.0f; }

float Distance(const qeFloat3& a, const qeFloat3& b) { return LengthFloat3(a - b); }

// Null when there is no model or it has too few children; callers test the result, so a model
// lacking a part simply goes without that effect.
QE_Assembly* Child(const CMVOrvaneCarriage* c, uint32_t index)
{
    return c->Assembly && index < c->Assembly->Children.ElementNum() ? c->Assembly->Children[index] : nullptr;
}

// Back to None, which makes the next MoveToDestination ask for a new path. The way points stay in
// the list until ComputeCarriagePath replaces them.
void ClearPathState(CMVOrvaneCarriage* c)
{
    c->PathRequestState = ECRGP_None;
    c->RequestedDestination = qeFloat3(0.0f, -1000.0f, 0.0f);
}

qeFloat3 Lerp(const qeFloat3& a, const qeFloat3& b, float t) { return a + (b - a) * t; }

// The four tints of the colour part's instances: three from the colour row, the fourth (the
// wood) drawn per instance from three ranges.
void ApplyColourScheme(CMVOrvaneCarriage* c)
{
    QE_Assembly* part = Child(c, CHILD_COLOURS);
    float colours[3][3] = {};
    for (int32_t k = 0; k < 3; k++) {
        // The three colours start at columns 2, 5 and 8 of the row, three numbers each.
        QueryFieldFloat3(CARRIAGE_COLOUR_TABLE, c->ColourRow, 2 + 3 * k, colours[k]);
    }
    for (uint32_t m = 0; part && m < part->Meshes.ElementNum(); m++) {
        MeshInstance* in = FarmModelInstance(part, m, "CMVOrvaneCarriage::CreateCityCarriage");
        if (!in) {
            continue;
        }
        for (int32_t k = 0; k < 3; k++) {
            in->State.ShaderVectors[k][0] = colours[k][0];
            in->State.ShaderVectors[k][1] = colours[k][1];
            in->State.ShaderVectors[k][2] = colours[k][2];
            in->State.ShaderVectors[k][3] = 1.0f;
        }
        // One of the six blend steps 0, 0.2, 0.4, 0.6, 0.8 and 1.
        const float t = (float)(Random() % 6) / 5.0f;
        // A draw from 0 to 100 picks the wood range: 15 of the 101 values give the first, 25 the
        // second and 61 the third.
        const int32_t r = Random() % 101;
        qeFloat3 wood;
        if (r < 15) {
            wood = Lerp(qeFloat3(0.223f, 0.141f, 0.0f), qeFloat3(0.843f, 0.557f, 0.0f), t);
        } else if (r < 40) {
            wood = Lerp(qeFloat3(0.223f, 0.141f, 0.0f), qeFloat3(0.671f, 0.623f, 0.075f), t);
        } else {
            wood = Lerp(qeFloat3(0.162f, 0.084f, 0.0f), qeFloat3(0.373f, 0.244f, 0.208f), t);
        }
        in->State.ShaderVectors[3][0] = wood.x;
        in->State.ShaderVectors[3][1] = wood.y;
        in->State.ShaderVectors[3][2] = wood.z;
        in->State.ShaderVectors[3][3] = 1.0f;
    }
}

bool WorkerStillLoading(const CMVOrvaneHuman* w)
{
    return w->AIState == EHMN_AIS_GoToWork || w->AIState == EHMN_AIS_TakeResource ||
           w->AIState == EHMN_AIS_DeliverResourceToCarriage;
}

// The field still has work for its carriage: piles to load or a farmer on his way with one.
bool FieldKeepsCarriage(const CMVOrvaneCarriage* c)
{
    // Read without a null test: UpdateCarriage passes over carriages that have no parent before
    // this can run.
    const QEActor* parent = c->ParentFarmOrOrchard;
    if (parent->Kind == KIND_FARM) {
        const CMVOrvaneFarm* f = static_cast<const CMVOrvaneFarm*>(parent);
        if (f->HarvestPiles.ElementNum() > 0) {
            return true;
        }
        // The first worker alone is looked at. On a farm he must also be within 2000 of it, so a
        // farmer still far off does not hold the carriage; the orchard below has no such limit.
        return f->Workers.ElementNum() > 0 && WorkerStillLoading(f->Workers[0]) &&
               Distance(f->Workers[0]->Position, f->Position) < WORKER_NEAR_FARM;
    }
    if (parent->Kind == KIND_ORCHARD) {
        const CMVOrvaneOrchard* o = static_cast<const CMVOrvaneOrchard*>(parent);
        if (o->HarvestPiles.ElementNum() > 0) {
            return true;
        }
        return o->Workers.ElementNum() > 0 && WorkerStillLoading(o->Workers[0]);
    }
    // A parent of some other kind always keeps its carriage waiting.
    return true;
}

bool SphereInView(const qeFloat3& c, float r) { return !S().SphereInView || S().SphereInView(c, r); }
bool BoxInView(const qeFloat3& p, const AABB& b) { return !S().BoxInView || S().BoxInView(p, b); }

void Draw(CMVOrvaneCarriage* c)
{
    QE_Assembly* model = c->Assembly;
    // Last frame's view state, read before SetInView changes it. It makes the two hiding branches
    // run only in the frame the carriage goes out of view; after that an unseen carriage costs no
    // model update.
    const uint8_t wasInView = model->InView;
    if (c->CarriageShown) {
        bool seen = SphereInView(c->Position, model->FrustumRadius);
        if (seen) {
            // The model is moved only here and when it leaves view, so for an unseen carriage
            // c->Position is the true place and the model's may be older.
            model->SetPosition(c->Position);
            if (model->AABBUse) {
                seen = BoxInView(c->Position, model->AABB);
            }
        }
        if (seen) {
            const qeFloat3 eye = S().CameraPosition ? S().CameraPosition() : c->Position;
            model->EyePosition = eye;
            model->DistanceToEye = Distance(eye, c->Position);
            model->SetInView(1);
            ShowCargo(c, c->CargoLevel);
            CMVOrvaneCarriage::UpdateCityCarriageAsinc(c);
        } else if (wasInView) {
            model->SetPosition(c->Position);
            model->SetInView(0);
            ShowCargo(c, 0);
            CMVOrvaneCarriage::UpdateCityCarriageAsinc(c);
        }
    } else if (wasInView) {
        model->SetInView(0);
        ShowCargo(c, 0);
        CMVOrvaneCarriage::UpdateCityCarriageAsinc(c);
    }
}

// The steering factor by the game speed and the angle to the target: full at high speeds,
// none while paused.
float SteeringFactor(float angle)
{
    const float g = GameSpeed();
    // Above 5 the carriage faces its target at once, as the long steps of a fast game would
    // otherwise carry it wide of its way points.
    if (g > 5.0f) {
        return 1.0f;
    }
    if (g < 1.0f) {
        return 0.0f;
    }
    float lo = 0.05f, hi = 0.3f;
    if (angle > 1.5f) {
        lo = 0.2f, hi = 0.4f;
    } else if (angle > 1.0f) {
        lo = 0.15f, hi = 0.36f;
    } else if (angle > 0.5f) {
        lo = 0.1f, hi = 0.33f;
    } else if (angle > 0.35f) {
        lo = 0.075f, hi = 0.31f;
    }
    // Speeds 1 to 5 map onto lo to hi. At speed 3 and angle 0.6 the pair is 0.1 and 0.33, so the
    // factor is 0.1 + 0.23 * 2 * 0.25 = 0.215.
    return lo + (hi - lo) * (g - 1.0f) * 0.25f;
}

// Share of the speed kept while turning; the sharper the turn, the smaller. The limits are strict:
// an angle of exactly 0.2 still drives at full speed, and 0.6 gives 0.7.
float TurnSlowDown(float angle)
{
    if (angle > 1.5f) {
        return 0.3f;
    }
    if (angle > 1.0f) {
        return 0.5f;
    }
    if (angle > 0.5f) {
        return 0.7f;
    }
    if (angle > 0.35f) {
        return 0.8f;
    }
    return angle > 0.2f ? 0.9f : 1.0f;
}

int32_t TileFlags(int32_t x, int32_t z) { return S().TileFlags ? S().TileFlags(x, z) : 0; }

// The nine fields of the saved run, in file order.
template <typename Visit>
void VisitRun(CMVOrvaneCarriage* c, Visit visit)
{
    // Both the writer and the loader use this order, so it is the file layout. The fields lie
    // without padding, 41 bytes in all, and the loader's checks read CargoKind at 4, CargoAmount
    // at 8 and Status at 12 directly.
    visit(&c->Reserved0, 4);
    visit(&c->CargoKind, 4);
    visit(&c->CargoAmount, 4);
    visit(&c->Status, 4);
    visit(&c->Reserved1, 4);
    visit(&c->StatusTimer, 4);
    visit(&c->Wait, 4);
    visit(&c->Destination, 12);
    visit(&c->CarriageShown, 1);
}

struct CarriageRecord {
    qeFloat3 Position;
    qeFloat3 Angles;
    uint8_t  Run[CARRIAGE_RUN_BYTES] = {};
    int32_t  Id = -1;
};

} // namespace

CMVOrvaneCarriage::CMVOrvaneCarriage() : PathPointList(4, 16)
{
    Kind = 0;
}

CMVOrvaneCarriage::~CMVOrvaneCarriage()
{
    // Only the way points are freed here. The model is not, so whoever deletes a carriage calls
    // ReleaseAssembly first.
    PathPointList.DeleteAllPointers();
}

/*
================
CMVOrvaneCarriage::CreateCityCarriage

The model, placed and shown once so that its parts exist, then hidden: a new carriage
stands idle and unseen until its field sends it. The colour row is the next of the
colour table in turn. The model is copied from the manager's preloaded one when it has
it, so that a town's carriages do not each read the model's eight files again.
================
*/
void CMVOrvaneCarriage::CreateCityCarriage(const qeFloat3& position, const qeFloat3& angles,
                                           const QE_Assembly* prototype)
{
    wChar path[256] = {};
    FormatString(path, 256, L"%s", CARRIAGE_MODEL_PATH);
    DriveSpeed = 1.4f;
    StockArrivalRadius = 8.0f;
    CarriageShown = 1;
    Position = position;
    Rotation = angles;
    QE_Assembly* model = new QE_Assembly;
    // A prototype without children counts as not loaded, and the model is then read from its
    // files.
    if (prototype && prototype->Children.ElementNum() > 0) {
        QE_Assembly::CopyAssembly(model, prototype);
    } else {
        QE_Assembly::LoadModelEntity(model, path, true, 0);
    }
    model->SetPosition(position);
    SetModelRotationFromAngles(model, angles);
    model->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
    Assembly = model;
    model->SetFlagTree(0);
    model->SetInView(1);
    ShowCargo(this, 0);
    const int32_t rows = GetBaseRowCount(CARRIAGE_COLOUR_TABLE);
    // The remainder makes the rows repeat: with 5 rows, counter 7 gives row 2. An empty table
    // gives row 0 and avoids a division by zero.
    ColourRow = rows > 0 ? CarriageColourCounter % rows : 0;
    CarriageColourCounter++;
    ApplyColourScheme(this);
    Status = ECRG_Idle;
    // CarriageShown was 1 while the model was being set up; from here the carriage stays hidden
    // until ECRG_StartTrip shows it.
    CarriageShown = 0;
    model->SetInView(0);
    ShowCargo(this, 0);
    UpdateCityCarriageAsinc(this);
}

void CMVOrvaneCarriage::ComputePath()
{
    PathServedOrder = NextPathServedOrder();
    ComputeCarriagePath(this);
}

void CMVOrvaneCarriage::PlayAnimation(CMVOrvaneCarriage* c, const wChar* clip, float blendTime)
{
    // The horse's clips are played on the first mesh of its part.
    MeshInstance* in = FarmModelInstance(Child(c, CHILD_HORSE), 0, "CMVOrvaneCarriage::PlayAnimation");
    AnimationSystem* player = in ? in->Animation : nullptr;
    if (!player || !player->GetSet()) {
        return;                                // a horse without clips stands as it is
    }
    PlayAnimationClip(player, clip, 0.0f, blendTime);
}

void CMVOrvaneCarriage::UpdateCityCarriageAsinc(CMVOrvaneCarriage* c)
{
    if (!c->Visible || !c->Assembly) {
        return;
    }
    const float dt = FrameStep();
    StepFarmModel(c->Assembly, dt, "CMVOrvaneCarriage::UpdateCityCarriageAsinc");
    c->AnimationSteps++;
    if (S().AnimalUpdated) {
        S().AnimalUpdated();
    }
}

// Loads the model once; further calls return at once. It is parked far off, below the ground plane
// and out of view, because it serves only as the source for copies.
void CarriageManager::PreloadCarriageModel()
{
    if (Prototype) {
        return;
    }
    Prototype = new QE_Assembly;
    QE_Assembly::LoadModelEntity(Prototype, CARRIAGE_MODEL_PATH, true, 0);
    Prototype->SetPosition(qeFloat3(-1000.0f, -50.0f, -1000.0f));
    Prototype->SetRotation(qeFloat3(0.0f, 0.0f, 0.0f));
    Prototype->ShowAssembly(false, 2);
    QE_Assembly::UpdateAssembly(Prototype, 0.0f, true, nullptr);
    Prototype->SetFlagTree(0);
    Prototype->SetInView(0);
}

void CarriageManager::ReleaseCarriageModel()
{
    if (!Prototype) {
        return;
    }
    Prototype->ReleaseAssemblyElements();
    Prototype->Release();
    delete Prototype;
    // Cleared so that PreloadCarriageModel can load it again. Carriages made in between read the
    // model files themselves.
    Prototype = nullptr;
}

// The container holds the new carriage. It stands still until SetParentFarmOrOrchard gives it a
// field, as UpdateCarriage passes over one without.
CMVOrvaneCarriage* CarriageManager::AddCarriage(const qeFloat3& position, const qeFloat3& angles)
{
    CMVOrvaneCarriage* c = Carriages.Add(new CMVOrvaneCarriage);
    c->CreateCityCarriage(position, angles, Prototype);
    return c;
}

CMVOrvaneCarriage* CarriageManager::FindCarriageById(int32_t id) const
{
    for (uint32_t i = 0; i < Carriages.ElementNum(); i++) {
        if (Carriages[i]->ActorId == id) {
            return Carriages[i];
        }
    }
    return nullptr;
}

void CarriageManager::ReleaseAllCarriages()
{
    for (uint32_t i = 0; i < Carriages.ElementNum(); i++) {
        // Models go first, because the destructor that runs in DeleteAllPointers does not release
        // them.
        Carriages[i]->ReleaseAssembly();
    }
    Carriages.DeleteAllPointers();
}

void UpdateCarriage(CarriageManager* manager)
{
    CContainer<CMVOrvaneCarriage>& list = manager->Carriages;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        CMVOrvaneCarriage* c = list[i];
        if (!c->ParentFarmOrOrchard) {
            LogMessage(L"Error! UpdateCarriage ParentFarmOrOrchard == NULL: %d (Max:%d) ID:%d", (int)i,
                       (int)list.ElementNum(), c->ActorId);
            continue;
        }
        UpdateCityCarriage(c);
    }
}

/*
================
UpdateCityCarriage

One frame: a loaded carriage gets its wheels and clip back, the cargo shows while there is
some, the directions follow the model, and the trip moves on by its status.
================
*/
void UpdateCityCarriage(CMVOrvaneCarriage* c)
{
    if (c->RemovalFlag) {
        return;
    }
    // Finishes a load in the first update: the loader only sets the flag, and wheels and horse
    // clip follow from the saved status here. A carriage waiting at its field stands still; any
    // other gets the moving state.
    if (c->RestoreAfterLoad) {
        c->RestoreAfterLoad = 0;
        const bool waiting = c->Status == ECRG_WaitAtField;
        SetWheelsAndHorse(c, !waiting);
        c->CargoLevel = waiting ? 3 : 0;
    }
    if (c->Status == ECRG_WaitAtField || c->Status == ECRG_DriveToStock) {
        if (c->CargoAmount > 0.0f) {
            c->CargoLevel = 3;
            // The cargo models are rebuilt once per load rather than every frame. An empty cargo
            // or any other status marks them stale, so the next trip, perhaps with another kind,
            // gets its own.
            if (c->CargoModelsStale) {
                ReloadCargoModels(c);
                c->CargoModelsStale = 0;
            }
        } else {
            c->CargoLevel = 0;
            c->CargoModelsStale = 1;
        }
    } else {
        c->CargoModelsStale = 1;
    }
    // The directions are taken anew from the model each frame, so a turn made in MoveToDestination
    // lasts only because it is also given to the model. Heading is the sideways axis: an unturned
    // model with forward (0,0,1) and up (0,1,0) gives (-1,0,0).
    if (c->Assembly) {
        const qeMatrix& r = c->Assembly->RotationMatrix;
        c->ForwardVector = NormalizeFloat3(TransformNormalFloat3(qeFloat3(0.0f, 0.0f, 1.0f), r));
        c->UpVector = NormalizeFloat3(TransformNormalFloat3(qeFloat3(0.0f, 1.0f, 0.0f), r));
        c->Heading = NormalizeFloat3(CrossFloat3(c->ForwardVector, c->UpVector));
    }
    // Counts the time spent in the present status; each change of status sets it back to 0.
    c->StatusTimer += FrameStep();
    switch (c->Status) {
    case ECRG_Idle:
        c->CargoLevel = 0;
        break;
    case ECRG_WaitAtField:
        if (!FieldKeepsCarriage(c)) {
            c->Status = ECRG_DriveToStock;
            c->StatusTimer = 0.0f;
            // Chosen anew when leaving, as stores may have been built or lost during the trip. If
            // none is found, Destination is still the field, and the next update already counts as
            // arrival.
            ChooseTargetStock(c);
            SetWheelsAndHorse(c, true);
        }
        break;
    case ECRG_DriveToStock:
        if (Distance(c->Position, c->Destination) < c->StockArrivalRadius) {
            c->Status = ECRG_AtStock;
            c->StatusTimer = 0.0f;
            c->CarriageShown = 0;
            c->Wait = DrawWait();
            // Handed over before the cargo is cleared below. Without a stock the cargo is dropped.
            if (S().Stock) {
                S().Stock->AddResource(c->CargoKind, c->CargoAmount, CARRIAGE_STOCK_TAG);
            }
            c->CargoKind = 0;
            c->CargoAmount = 0.0f;
            c->CargoLevel = 0;
            // The finished leg's request must not stay Ready, or the next leg would start on the
            // old path.
            ClearPathState(c);
        } else {
            MoveToDestination(c, c->Destination, c->StockArrivalRadius, c->DriveSpeed);
        }
        break;
    case ECRG_DriveToField:
        if (Distance(c->Position, c->Destination) < FIELD_ARRIVAL_RADIUS) {
            c->Status = ECRG_WaitAtField;
            c->StatusTimer = 0.0f;
            c->Wait = DrawWait();
            SetWheelsAndHorse(c, false);
            ClearPathState(c);
        } else {
            MoveToDestination(c, c->Destination, FIELD_ARRIVAL_RADIUS, c->DriveSpeed);
        }
        break;
    case ECRG_StartTrip:
        c->Status = ECRG_DriveToField;
        c->StatusTimer = 0.0f;
        // Destination is set here and not in StartCarriageTrip, whose call to ChooseTargetStock
        // may have pointed it at the store. The carriage does not move in this frame; driving
        // begins with the next.
        c->Destination = c->ParentFarmOrOrchard->Position;
        c->CarriageShown = 1;
        SetWheelsAndHorse(c, true);
        c->CargoLevel = 0;
        break;
    // ECRG_AtStock ends up here: the carriage rests, hidden, until StartCarriageTrip sends it out
    // again.
    default:
        break;
    }
    if (c->Assembly) {
        Draw(c);
    }
}

/*
================
MoveToDestination

One frame of a leg. Without a path the carriage asks for one and stands until the
humans-paths thread has served it; then it drives from way point to way point (stopping
for the frame in which it reaches one), turning towards its target by a share that grows
with the game speed and slowing down near the end and in sharp turns.
================
*/
bool MoveToDestination(CMVOrvaneCarriage* c, const qeFloat3& destination, float radius, float speed)
{
    // The checks here and on the request state only log; the function goes on with the values it
    // was given.
    const qeFloat3 normal = NormalizeFloat3(destination);
    if (!std::isfinite(normal.x) || !std::isfinite(normal.y) || !std::isfinite(normal.z) ||
        !std::isfinite(destination.x) || !std::isfinite(destination.y) || !std::isfinite(destination.z)) {
        LogMessage(L"Error! Bad destination!");
    }
    if (c->PathRequestState > 4) {
        LogMessage(L"Error! Bad status!");
    }
    float d = Distance(destination, c->Position);
    // True means the place is reached. UpdateCityCarriage does not use the result but makes its
    // own distance test before calling, with the same radius.
    if (radius >= d) {
        ClearPathState(c);
        return true;
    }
    if (c->PathRequestState == ECRGP_None) {
        c->RequestedDestination = destination;
        if (!c->RemovalFlag && S().RequestPath) {
            S().RequestPath(c);                // sets Requested under the pending lock
        }
    }
    // While the request is waiting or being computed the carriage stands, and this thread must
    // leave the path points alone, as ComputeCarriagePath may be replacing them.
    if (c->PathRequestState != ECRGP_Ready) {
        return false;
    }
    c->RequestedDestination = destination;
    qeFloat3 target = destination;
    // The first way point takes the destination's place as target, and d becomes the distance to
    // it. With an empty list the carriage drives straight at the destination.
    if (c->PathPointList.ElementNum() > 0) {
        target = c->PathPointList[0]->Position;
        d = Distance(c->Position, target);
        if (d <= 0.8f) {
            c->PathPointList.DeleteElementOrder(0);   // deletes the point, keeps the order
            return false;
        }
    }
    // Slows the approach for callers with a small radius. The carriage's own legs use 2.0 and, as
    // created, 8.0, so they pass this by.
    if (radius < 0.6f) {
        if (d <= 1.5f * radius) {
            speed *= 0.6f;
        } else if (d <= 2.0f * radius) {
            speed *= 0.8f;
        }
    }
    // The bonus is a share: 0.25 turns a speed of 1.4 into 1.75.
    speed *= 1.0f + c->SpeedBonus;
    const qeFloat3 dir = NormalizeFloat3(target - c->Position);
    const qeFloat3 forward = NormalizeFloat3(c->ForwardVector);
    float dot = DotFloat3(NormalizeFloat3(dir), forward);
    // Rounding can push the product of two unit vectors just past 1, where acos gives NaN; that
    // would spread to the angle and the steering.
    dot = dot < -1.0f ? -1.0f : (dot > 1.0f ? 1.0f : dot);
    const float angle = std::fabs(std::acos(dot));
    if (LengthSqFloat3(dir) > 0.00001f) {
        const float f = SteeringFactor(angle);
        qeFloat3 turned = c->ForwardVector + (dir - c->ForwardVector) * f;
        // When the target lies straight behind, blending the two directions stays on one line and
        // can cancel out to zero, so the carriage would never come round. A small fixed turn of
        // 0.08 breaks the tie, and later frames blend as usual.
        if (LengthSqFloat3(turned) == 0.0f || LengthSqFloat3(NormalizeFloat3(dir) + forward) < 0.0001f) {
            qeMatrix spin;
            MatrixRotationRollPitchYaw(spin, 0.0f, 0.08f, 0.0f);
            turned = TransformNormalFloat3(c->ForwardVector, spin);
        }
        turned = NormalizeFloat3(turned);
        if (c->Assembly) {
            c->Assembly->SetDirection(turned, qeFloat3(0.0f, 1.0f, 0.0f));
        }
        c->ForwardVector = turned;
    }
    // Uses the angle from before this frame's turn. At 1.2 the speed is halved, from 1.4 to 0.7.
    speed *= TurnSlowDown(angle);
    c->CurrentSpeed = speed;
    if (speed > 0.0f) {
        // Moves along the way it faces, not straight at the target, which gives a curve in bends.
        // Draw moves the model to the new position.
        c->Position = c->Position + c->ForwardVector * (speed * FrameStep());
    }
    return false;
}

/*
================
ChooseTargetStock

The nearest finished store (kinds 11, 12 and 85; the first of equals wins); without one,
the first building of kinds 5 to 9 in any state. With neither, nothing changes.
================
*/
void ChooseTargetStock(CMVOrvaneCarriage* c)
{
    CMVOrvaneProductionBuilding* best = nullptr;
    float bestDistance = 1000000.0f;
    CContainer<CMVOrvaneProductionBuilding>* list = S().Buildings;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*list)[i];
        const int32_t t = b->BuildingType;
        if ((t == 11 || t == 12 || t == 85) && b->BuildingState == 8) {
            const float d = Distance(b->Position, c->Position);
            // The strict comparison keeps the earlier of two equally near stores. A store 1000000
            // or more away is not considered.
            if (d < bestDistance) {
                bestDistance = d;
                best = b;
            }
        }
    }
    // Runs only when the first search found nothing, and stops at its first hit, without regard to
    // distance.
    for (uint32_t i = 0; !best && list && i < list->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*list)[i];
        if (b->BuildingType >= 5 && b->BuildingType <= 9) {
            best = b;
        }
    }
    if (best) {
        c->TargetStock = best;
        // Store and destination change together, so a caller that wants to go elsewhere, such as
        // the start of a trip, must set Destination afterwards.
        c->Destination = best->Position;
    }
}

void ShowCargo(CMVOrvaneCarriage* c, int32_t level)
{
    for (int32_t k = 0; k < 3; k++) {
        if (QE_Assembly* part = Child(c, (uint32_t)(CHILD_CARGO + k))) {
            // Level 2 shows the first two cargo parts and hides the third; 0 hides all three and 3
            // shows them all.
            part->SetInView(level > k ? 1 : 0);
        }
    }
}

/*
================
ReloadCargoModels

The three cargo parts become copies of the pile model of the cargo's kind, each kept
where the carriage's model had put it.
================
*/
void ReloadCargoModels(CMVOrvaneCarriage* c)
{
    const QE_Assembly* pile = S().PileModel ? S().PileModel(c->CargoKind) : nullptr;
    // A kind without a pile model leaves the old cargo parts in place.
    if (!c->Assembly || !pile) {
        return;
    }
    // The view flags are noted before the rebuild and put back at the end, because ShowAssembly
    // acts on the whole model and would otherwise show parts that ShowCargo had hidden.
    const uint8_t inView = c->Assembly->InView;
    std::vector<uint8_t> childInView;
    for (uint32_t i = 0; i < c->Assembly->Children.ElementNum(); i++) {
        childInView.push_back(c->Assembly->Children[i]->InView);
    }
    for (int32_t k = 0; k < 3; k++) {
        QE_Assembly* part = Child(c, (uint32_t)(CHILD_CARGO + k));
        if (!part) {
            continue;
        }
        // Everything that ties the part to the carriage is copied out first: releasing the part
        // and copying the pile over it would replace its parent and placement with the pile's.
        const qeFloat3 local = part->LocalPosition, aroundCentre = part->RotstionArCenterOfMass,
                       aroundParent = part->RotationArParent, position = part->Position;
        const qeMatrix relative = part->RelativeWorldMatrix, rotation = part->RotationMatrix;
        QE_Assembly* parent = part->Parent;
        part->ReleaseAssemblyElements();
        QE_Assembly::CopyAssembly(part, pile);
        part->Parent = parent;
        part->LocalPosition = local;
        part->RotstionArCenterOfMass = aroundCentre;
        part->RotationArParent = aroundParent;
        part->Position = position;
        part->RelativeWorldMatrix = relative;
        qeMatrix normal;
        OrthonormalizeMatrix(normal, rotation);
        part->RotationMatrix = normal;
    }
    c->Assembly->ShowAssembly(true, 2);
    c->Assembly->SetFlagTree(0);
    c->Assembly->InView = inView;
    for (uint32_t i = 0; i < c->Assembly->Children.ElementNum() && i < childInView.size(); i++) {
        c->Assembly->Children[i]->InView = childInView[i];
    }
}

void SetWheelsAndHorse(CMVOrvaneCarriage* c, bool moving)
{
    // The wheels turn at one fixed rate, whatever the carriage's speed, so this is needed only
    // when it starts or stops.
    const qeFloat3 spin = moving ? qeFloat3(0.9f, 0.0f, 0.0f) : qeFloat3(0.0f, 0.0f, 0.0f);
    for (uint32_t wheel : { (uint32_t)CHILD_WHEEL_A, (uint32_t)CHILD_WHEEL_B }) {
        if (QE_Assembly* part = Child(c, wheel)) {
            part->AngularVelArCenterOfMass = spin;
        }
    }
    CMVOrvaneCarriage::PlayAnimation(c, moving ? L"Horse_Walk" : L"Horse_Idle1", 0.0f);
}

void ScanLineToDestination(CMVOrvaneCarriage* c, int32_t startX, int32_t startZ, uint8_t mode)
{
    GridPathSearch search;
    search.TileFlags = TileFlags;
    search.Target = c->RequestedDestination;
    // LineEnd goes in with its present value and comes back as the trace left it; nothing else of
    // the search is kept.
    search.LineEnd = c->LineEnd;
    TraceGridLine(search, startX, startZ, mode == 1);
    c->LineEnd = search.LineEnd;
}

// Humans-paths thread: the main thread leaves the position, the requested destination and
// the path points alone while the request is queued.
void ComputeCarriagePath(CMVOrvaneCarriage* c)
{
    GridPathSearch search;
    search.TileFlags = TileFlags;
    search.Graph = S().Graph ? S().Graph() : nullptr;
    search.Target = c->RequestedDestination;
    search.LineEnd = c->RequestedDestination;
    // The search works on local data and the carriage's points are replaced only once it is done.
    // An empty result leaves an empty list, which MoveToDestination takes as a straight drive.
    std::vector<qeFloat3> points;
    SearchGridPath(search, c->Position, points);
    c->PathPointList.DeleteAllPointers();
    for (const qeFloat3& p : points) {
        c->PathPointList.AddValue(RecordPoint{ p });
    }
    c->LineEnd = search.LineEnd;
}

void SetParentFarmOrOrchard(CMVOrvaneCarriage* c, QEActor* field)
{
    c->ParentFarmOrOrchard = field;
}

bool StartCarriageTrip(CMVOrvaneCarriage* c)
{
    // A carriage under way is refused, so a second call during a trip cannot throw it back to its
    // store.
    if (!c || (c->Status != ECRG_Idle && c->Status != ECRG_AtStock)) {
        return false;
    }
    // A store chosen earlier is kept as the starting place; only a carriage that has none looks
    // for one.
    if (!c->TargetStock) {
        ChooseTargetStock(c);
    }
    c->StatusTimer = 0.0f;
    c->Wait = DrawWait();
    c->Status = ECRG_StartTrip;
    // The carriage is set down at its store, still hidden if it was resting. With no store at all
    // it starts from where it stands.
    if (c->TargetStock) {
        c->SetPosition(c->TargetStock->Position);
    }
    return true;
}

void LoadCarriageCargo(CMVOrvaneCarriage* c, int32_t kind, int32_t amount)
{
    if (!c) {
        return;
    }
    c->CargoKind = kind;
    // Loads add up while the kind is replaced: 5 and then 3 of one kind make 8. The whole cargo is
    // handed over under the last kind given, so a trip should carry a single kind.
    c->CargoAmount += (float)amount;
}

void RemoveCarriage(CarriageManager* manager, CMVOrvaneCarriage* c)
{
    bool held = false;
    for (uint32_t i = 0; manager && i < manager->Carriages.ElementNum(); i++) {
        // Compares pointers without reading through c, so a carriage that is no longer in the list
        // is turned away before anything touches it.
        held = held || manager->Carriages[i] == c;
    }
    if (!held) {
        return;
    }
    if (S().ForgetPath) {
        S().ForgetPath(c);                     // waits for a pass that is computing it
    }
    // Takes the carriage out of the list; the model and the object are released by the two lines
    // after it.
    manager->Carriages.FindAndDeleteElement(c);
    c->ReleaseAssembly();
    delete c;
}

// Meant to run once the fields have claimed their carriages; any still without a parent is
// deleted, because UpdateCarriage would log it every frame and never move it.
void CleanCarriageAfterLoadFarm(CarriageManager* manager)
{
    CContainer<CMVOrvaneCarriage>& list = manager->Carriages;
    // Backwards, because the last carriage fills the freed slot: removing 1 of 3 brings carriage 2
    // there, and that one has been checked already.
    for (int32_t i = (int32_t)list.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneCarriage* c = list[(uint32_t)i];
        if (c->ParentFarmOrOrchard) {
            continue;
        }
        LogMessage(L"Error! CleanCarriageAfterLoadFarm ParentFarmOrOrchard == NULL: %d (Max:%d) ID:%d", (int)i,
                   (int)list.ElementNum(), c->ActorId);
        if (S().ForgetPath) {
            S().ForgetPath(c);
        }
        c->ReleaseAssembly();
        list.DeleteElement(i);                 // the last carriage takes the slot
        delete c;
    }
}

bool SaveCarriageToSaveFileBin(const CarriageManager* manager, QE_FileIO* file)
{
    if (!manager || !file) {
        return false;
    }
    if (file->IsPackaged()) {
        return true;                           // a package stream is never written
    }
    QE_ByteWriter out;
    const wChar tag[CARRIAGE_TAG_UNITS] = { L'C', L'a', L'r', L'r', L'i', L'a', L'g', 0 };
    out.Put(tag, sizeof(tag));
    out.Int((int32_t)manager->Carriages.ElementNum());
    // The record is position, angles, run and id. Colour row, parent field, target store and path
    // are not written.
    for (uint32_t i = 0; i < manager->Carriages.ElementNum(); i++) {
        CMVOrvaneCarriage* c = manager->Carriages[i];
        out.Put(&c->Position, 12);
        out.Put(&c->Rotation, 12);
        VisitRun(c, [&](void* v, size_t n) { out.Put(v, n); });
        out.Int(c->ActorId);
    }
    if (!out.WriteTo(file)) {
        LogMessage(L"Error! SaveCarriageToSaveFileBin: a write failed");
        return false;
    }
    return true;
}

/*
================
LoadCarriageFromSaveFileBin

The whole block is read before any carriage is made, so a cut or damaged block makes
none. Each carriage is created afresh (a new colour row and model) and takes the saved
run and id; its field, target stock and path come back through the fields' blocks and
its first update.
================
*/
bool LoadCarriageFromSaveFileBin(CarriageManager* manager, QE_FileIO* file)
{
    if (!manager || !file) {
        return false;
    }
    QE_ByteCursor in(file);
    // One unit more than is read, so the text ends in a zero for the log even if the stored tag
    // does not.
    wChar tag[CARRIAGE_TAG_UNITS + 1] = {};
    if (!in.Read(tag, CARRIAGE_TAG_UNITS * 2)) {
        LogMessage(L"Error! LoadCarriageFromSaveFileBin: the block is cut short");
        return false;
    }
    LogMessage(L"LoadCarriageFromSaveFileBin <%s>", tag);
    int32_t count = 0;
    // Given the record size, so a count that does not fit the bytes left is refused before the
    // vector is sized by it.
    if (!in.Count(&count, CARRIAGE_RECORD_BYTES)) {
        LogMessage(L"Error! LoadCarriageFromSaveFileBin: %d carriages for %d bytes left", count, (int)in.BytesLeft());
        return false;
    }
    std::vector<CarriageRecord> records((size_t)count);
    for (CarriageRecord& r : records) {
        if (!in.Read(&r.Position, 12) || !in.Read(&r.Angles, 12) || !in.Read(r.Run, CARRIAGE_RUN_BYTES) ||
            !in.Value(&r.Id)) {
            LogMessage(L"Error! LoadCarriageFromSaveFileBin: the block is cut short");
            return false;
        }
    }
    // A value no carriage can hold refuses the block whole: an unknown status never drives
    // (and its field could never send it again), and a negative, NaN or unknown cargo would
    // reach the stock. The kind of an empty cargo is never read, so it is not checked: a
    // game saved without its resource table loaded names row 0 of none.
    const int32_t resourceRows = GetBaseRowCount(CARRIAGE_RESOURCES_TABLE);
    for (size_t i = 0; i < records.size(); i++) {
        const CarriageRecord& r = records[i];
        int32_t kind = 0, status = 0;
        float amount = 0.0f;
        // These offsets follow from VisitRun: kind at 4, amount at 8, status at 12.
        memcpy(&kind, r.Run + 4, 4);
        memcpy(&amount, r.Run + 8, 4);
        memcpy(&status, r.Run + 12, 4);
        const bool placed = std::isfinite(r.Position.x) && std::isfinite(r.Position.y) && std::isfinite(r.Position.z);
        // The amount is tested for being finite as well as for its sign, because NaN compares
        // false with everything and would pass "amount < 0" alone.
        if (status < ECRG_Idle || status > ECRG_StartTrip || !std::isfinite(amount) || amount < 0.0f ||
            (amount > 0.0f && (kind < 0 || kind >= resourceRows)) || !placed) {
            LogMessage(L"Error! LoadCarriageFromSaveFileBin: carriage %d has status %d, cargo %d of %f, position %f %f %f",
                       (int)i, status, kind, (double)amount, (double)r.Position.x, (double)r.Position.y,
                       (double)r.Position.z);
            return false;
        }
    }
    for (const CarriageRecord& r : records) {
        CMVOrvaneCarriage* c = manager->AddCarriage(r.Position, r.Angles);
        c->Rotation = r.Angles;
        size_t at = 0;
        // Comes after AddCarriage, whose set-up leaves the carriage idle and hidden; the saved
        // status and visibility must replace that.
        VisitRun(c, [&](void* v, size_t n) {
            memcpy(v, r.Run + at, n);
            at += n;
        });
        if (c->CargoAmount == 0.0f && (c->CargoKind < 0 || c->CargoKind >= resourceRows)) {
            c->CargoKind = 0;   // an empty cargo names the first row, as a new carriage does
        }
        c->ActorId = r.Id;
        // Wheels and horse clip are left to the first UpdateCityCarriage, which needs the parent
        // field to be set.
        c->RestoreAfterLoad = 1;
    }
    return true;
}
