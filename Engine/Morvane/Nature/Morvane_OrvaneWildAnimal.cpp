/*
 * Gives wild animals their clips, ranges and models, steps them once a frame, and saves and
 * restores the whole set. The step settles stray and lair matters, reads the heading back from the
 * model's rotation, runs the State switch and decides visibility last. ChooseWildAnimalAction
 * picks a Target and a walking state; MoveWildAnimalTo steers there over path points delivered by
 * another thread; arrival leads to a rest or a new choice. WildAnimalRegistry owns the animals
 * while lairs only point at them, and a preloaded model must outlive the animals that still share
 * it.
 */
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Lairs.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_NatureShared.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_Frustum.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <vector>

// May be null: CreateWildAnimal then makes an animal that no list owns, and the save block is
// written with a count of 0.
CWildAnimalList* WildAnimalRegistry = nullptr;
WildAnimalServices WildAnimalServicesTable;
WildAnimalManager  CityWildAnimals;

namespace {

// The fixed tables by key: the kind, or minus the kind for the deer's variant.
const WildAnimalKeyRow KeyRows[] = {
    { 0, { L"Boar_IdleBreathe", L"Boar_Walk", L"Boar_Attack1" }, 15, 30, 1.4f, 2.0f },
    { 1, { L"Bear_Idle4Legs", L"Bear_Walk", L"Bear_BiteAttack4Legs" }, 20, 40, 2.2f, 2.0f },
    { 2, { L"Fox_IdleBreathe", L"Fox_Walk", L"Fox_Bite" }, 15, 25, 1.0f, 1.0f },
    { 3, { L"DeerStag_IdleLookAround", L"DeerStag_Walk", L"DeerStag_IdleLookAround" }, 15, 25, 1.0f, 1.0f },
    { -3, { L"DeerDoe_IdleLookAround", L"DeerDoe_Walk", L"DeerDoe_IdleLookAround" }, 15, 25, 1.0f, 1.0f },
};

// The bound is fixed by WILD_ANIMAL_FIXED_MODELS. With fewer names than that the last entries
// would be null pointers handed to the model loader; more names do not compile.
const wChar* const FixedAnimalModels[WILD_ANIMAL_FIXED_MODELS] = {
    L"Data\\Models\\AnimalsWild\\Hawk\\Hawk.asb",
    L"Data\\Models\\AnimalsWild\\Dolphin\\Dolphin1.asb",
    L"Data\\Models\\AnimalsWild\\Duck\\Duck.asb",
    L"Data\\Models\\AnimalsWild\\Duck\\DuckSmall.asb",
    L"Data\\Models\\AnimalsWild\\Crab\\Crab.asb",
    L"Data\\Models\\AnimalsWild\\Crab\\Crab2.asb",
    L"Data\\Models\\AnimalsWild\\Parrot\\Parrot1.asb",
    L"Data\\Models\\AnimalsWild\\Orca\\Orca.asb",
    L"Data\\Models\\AnimalsWild\\Seal\\Seal_Idle.asb",
    L"Data\\Models\\AnimalsWild\\Seal\\Seal_Swim.asb",
    L"Data\\Models\\Animals\\GreatWhiteShark\\GreatWhiteShark.asb",
};

const wChar* const ANIMAL_SOURCE = L"Engine\\Morvane\\Morvane_OrvaneWildAnimal";
const float   LAIR_SEARCH_DISTANCE = 100.0f;
// Has to equal what WriteAnimalState writes, 12+4+4+4+4+4+12+4 bytes, because the loader uses it
// to test the animal count against the bytes left. A field added to the state changes the writer,
// the reader and this number together.
const int64_t WILD_ANIMAL_STATE_BYTES = 48;

float Dot(const qeFloat3& a, const qeFloat3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

float SquaredLength(const qeFloat3& v)
{
    return Dot(v, v);
}

// A zero vector comes back unchanged, which avoids a division by zero; callers that need a real
// direction have to test for that themselves.
qeFloat3 Unit(const qeFloat3& v)
{
    const float length = std::sqrt(SquaredLength(v));
    return length > 0.0f ? v * (1.0f / length) : v;
}

bool Flag(bool (*service)())
{
    return service && service();
}

int32_t MonthIndex()
{
    // Without the service the month is 0, which UpdateWildAnimal counts as winter. Other values
    // are clamped to 0..11.
    const int32_t m = WildAnimalServicesTable.MonthIndex ? WildAnimalServicesTable.MonthIndex() : 0;
    return m < 0 ? 0 : (m > 11 ? 11 : m);
}

bool IsHerdLair(const CMVOrvaneLair* lair)
{
    return lair && lair->Herd;
}

// The nearest lair of the animal's kind with room that is not disturbed, strictly within
// 100 units; the first found on ties.
CMVOrvaneLair* FindLairWithRoom(const CMVOrvaneWildAnimal* animal)
{
    CMVOrvaneLair* best = nullptr;
    float bestDistance = LAIR_SEARCH_DISTANCE;
    for (uint32_t i = 0; NatureLists.Lairs && i < NatureLists.Lairs->ElementNum(); i++) {
        CMVOrvaneLair* lair = (*NatureLists.Lairs)[i];
        // The count is compared as a signed number, so a lair whose limit is 0 or less never has
        // room.
        if (lair->Disturbed || lair->RemovalFlag || lair->LairIndex != animal->AnimalKind ||
            (int32_t)lair->WildAnimals.ElementNum() >= lair->AnimalLimit) {
            continue;
        }
        const float d = NatureDistance(animal->Position, lair->Position);
        if (d < bestDistance) {
            bestDistance = d;
            best = lair;
        }
    }
    return best;
}

void StartRest(CMVOrvaneWildAnimal* animal)
{
    // RestCount is left alone on purpose of the rest logic: it arrives as 0 from a waypoint and as
    // 1 from the walk back to the lair, and that decides whether the extra clip follows this rest.
    animal->CurrentSpeed = 0.0f;
    animal->State = WILD_REST;
    PlayWildAnimalAnimation(animal, 0);
    animal->Timer = 0.0f;
    animal->Duration = 5.0f;
}

// An animal that shares its model is tested with the shared one (its bounds are the
// file's) and takes its own copy when it comes into view. The model does not test the
// frustum by itself (its self-culling flag was cleared when it was made): it is marked in
// or out of view here every frame, before its step, so that it is drawn whenever it is in
// view, wherever it was when it was made, and culled when it leaves the view.
void UpdateVisibility(CMVOrvaneWildAnimal* animal)
{
    QE_Assembly* model = animal->Assembly;
    const QE_Assembly* worn = WildAnimalModelWorn(animal);
    if (!worn) {
        return;
    }
    const float zoom = WildAnimalServicesTable.CameraZoom ? WildAnimalServicesTable.CameraZoom() : 0.0f;
    // Kind 2 disappears at a lower zoom value than the other kinds: at a zoom of 0.85 a fox is
    // hidden while a boar in the frustum is still drawn.
    const float zoomLimit = animal->AnimalKind == 2 ? 0.81f : 0.91f;
    const bool inView = zoom <= zoomLimit && IsPlacedAssemblyInView(worn, AssemblyFrame.CameraFrustum, animal->Position);
    if (inView) {
        // Not null here: an animal that wears a model either has its own assembly already or gets
        // one copied now.
        model = WearOwnWildAnimalModel(animal);
        // The assembly's position is refreshed only while the animal is in view and once when it
        // is hidden. In between it lags behind, so animal->Position is the one to read.
        model->SetPosition(animal->Position);
        model->ShowAssembly(true, 2);
        MarkAssemblyTreeInView(model, 1);
        animal->UpdateWildAnimalAsinc();
    } else if (model && (model->IsShown() || model->InView)) {
        model->SetPosition(animal->Position);
        model->ShowAssembly(false, 2);
        MarkAssemblyTreeInView(model, 0);
        animal->UpdateWildAnimalAsinc();
    }
}

} // namespace

const WildAnimalKeyRow* FindWildAnimalKeyRow(int32_t key)
{
    for (const WildAnimalKeyRow& row : KeyRows) {
        if (row.Key == key) {
            return &row;
        }
    }
    return nullptr;
}

/*
================
CMVOrvaneWildAnimal::~CMVOrvaneWildAnimal

An animal leaves the world only through the game's list: by then no lair and no path
queue holds it. The lair pointer is not followed here.
================
*/
CMVOrvaneWildAnimal::~CMVOrvaneWildAnimal()
{
    PathPointList.DeleteAllPointers();
}

void CMVOrvaneWildAnimal::ComputePath()
{
    // The sequence number is taken before the search starts, so it reflects the order in which
    // searches began. The graph may be null when the service is not set.
    PathServedOrder = NextPathServedOrder();
    ComputeWildAnimalPath(this, WildAnimalServicesTable.Graph ? WildAnimalServicesTable.Graph() : nullptr);
}

// The clip starts from its beginning, as a villager's does, blended in from the clip that
// played over the blend time.
bool CMVOrvaneWildAnimal::PlayAnimation(const wChar* name, float blendTime)
{
    // The name is kept even when the start fails, so that a model arriving later can still be
    // given the right clip. A null name becomes the empty one, which is never marked pending.
    CurrentAnimation = name ? name : L"";
    AnimationsStarted++;
    return StartCurrentAnimation(blendTime);
}

/*
================
CMVOrvaneWildAnimal::StartCurrentAnimation

A model streams in after the animal asked for its first clip: until the mesh has its
animation player and clip set the name is kept pending and the per-frame update asks
again (a model just read has no clip to blend from). A name the loaded set does not know
changes nothing and is not asked for again.
================
*/
bool CMVOrvaneWildAnimal::StartCurrentAnimation(float blendTime)
{
    // Cleared first and set again only in the two cases worth a retry: the model is still shared,
    // or the first mesh has no player with a clip set yet. A model without meshes is not retried.
    AnimationPending = 0;
    QE_Assembly* model = Assembly;
    if (!model && SharedModel) {
        // Started on the animal's own copy, when it gets one.
        AnimationPending = CurrentAnimation.empty() ? 0 : 1;
        return false;
    }
    if (!model || model->Meshes.ElementNum() == 0 || !model->Meshes[0]) {
        return false;
    }
    GetMeshChecked((uint32_t)model->Meshes[0]->MeshId, "Engine\\Morvane\\Morvane_OrvaneWildAnimal", __LINE__,
                   "CMVOrvaneWildAnimal::PlayAnimation");
    MeshInstance* instance = GetMeshInstance((uint32_t)model->Meshes[0]->MeshId);
    AnimationSystem* player = instance ? instance->Animation : nullptr;
    if (!player || !player->GetSet()) {
        AnimationPending = CurrentAnimation.empty() ? 0 : 1;
        return false;
    }
    return PlayAnimationClip(player, CurrentAnimation.c_str(), 0.0f, blendTime);
}

void CMVOrvaneWildAnimal::UpdateWildAnimalAsinc()
{
    // A pending clip is retried only past this test, so a hidden animal waits until
    // UpdateVisibility shows it again. The retry uses the default blend time of 0.
    if (!Visible || !Assembly) {
        return;
    }
    if (AnimationPending) {
        StartCurrentAnimation();
    }
    StepPlacedAssembly(Assembly, NatureFrameTime(),
                       AssemblyStepCaller("CMVOrvaneWildAnimal::UpdateWildAnimalAsinc",
                                          "Engine\\Morvane\\Morvane_OrvaneWildAnimal", __LINE__));
    CityWildAnimals.UpdatedModels++;
}

CWildAnimalList::~CWildAnimalList()
{
    // Release comes before the registry is cleared because it compares the registry with this list
    // to decide whether to search the lairs.
    Release();
    if (WildAnimalRegistry == this) {
        WildAnimalRegistry = nullptr;
    }
}

void CWildAnimalList::Release()
{
    for (uint32_t i = 0; i < ElementNum(); i++) {
        CMVOrvaneWildAnimal* animal = Items[i];
        if (!animal) {
            continue;
        }
        // Searches all lairs and not just animal->Lair, since a lair's list may hold the animal
        // without the animal pointing back. Only the registered list does this; another list
        // relies on the Lair pointer below.
        for (uint32_t l = 0; WildAnimalRegistry == this && NatureLists.Lairs && l < NatureLists.Lairs->ElementNum(); l++) {
            (*NatureLists.Lairs)[l]->WildAnimals.FindAndDeleteElement(animal);
        }
        if (animal->Lair) {
            animal->Lair->WildAnimals.FindAndDeleteElement(animal);
        }
        animal->ReleaseAssembly();
        delete animal;
        // The entry is cleared as soon as its animal is deleted, so the container holds no
        // dangling pointer while the loop goes on.
        Items[i] = nullptr;
    }
    ClearPointers();
}

CMVOrvaneWildAnimal* CreateWildAnimal(int32_t kind, const qeFloat3& position, const qeFloat3& rotation,
                                      uint8_t variant, WildAnimalModelUse model)
{
    CMVOrvaneWildAnimal* animal = new CMVOrvaneWildAnimal;
    // The animal is on the list before its model and tables are filled in. From then on the list
    // owns it, and the returned pointer is only for use, not for deletion.
    if (WildAnimalRegistry) {
        WildAnimalRegistry->Add(animal);
    }
    CreateCityWildAnimal(animal, kind, position, rotation, variant, model);
    return animal;
}

namespace {

// The model placed, turned, shown and stepped once, its flags cleared, shown.
void PlaceOwnModel(QE_Assembly* model, const qeFloat3& position, const qeMatrix& rotation)
{
    model->SetPosition(position);
    model->RotationMatrix = rotation;
    model->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
    // Takes the frustum test away from the model itself; UpdateVisibility decides from then on
    // whether it is drawn.
    ClearModelFrustumTests(model);
    model->ShowAssembly(true, 2);
}

} // namespace

/*
================
CreateCityWildAnimal

A key the fixed tables do not hold (a kind above 3, or a variant of another kind than the
deer) gets the boar's rows, with an "Error!" line: such an animal still walks and rests.
================
*/
void CreateCityWildAnimal(CMVOrvaneWildAnimal* animal, int32_t kind, const qeFloat3& position,
                          const qeFloat3& rotation, uint8_t variant, WildAnimalModelUse model)
{
    animal->AnimalKind = kind;
    animal->Variant = variant;
    // Kind 3 with a variant gives key -3, the doe's row. Kind 0 with a variant still gives key 0,
    // so it finds the boar's row without an error line.
    const int32_t key = variant ? -kind : kind;
    const WildAnimalKeyRow* row = FindWildAnimalKeyRow(key);
    if (!row) {
        LogMessage(L"Error! CreateCityWildAnimal: no animal tables for key %d; the boar's are used", key);
        row = FindWildAnimalKeyRow(0);
    }
    animal->Animations.clear();
    // The clip names are copied into the animal, so later changes to its map do not touch the
    // shared rows.
    for (int32_t slot = 0; slot < 3; slot++) {
        animal->Animations[slot] = row->Animations[slot];
    }
    animal->RoamMin = row->RoamMin;
    animal->RoamMax = row->RoamMax;
    animal->WalkSpeed = row->Speed;
    animal->ArriveDistance = row->ArriveDistance;
    animal->Position = position;
    animal->Rotation = rotation;
    // The row of the table is the kind itself, even when the boar's row supplied the clips and
    // ranges. Field 3 names the plain model and field 5 the variant's, the same fields
    // PreloadWildAnimalModels reads.
    const wChar* file = QueryFieldString(WILD_ANIMAL_TABLE, kind, variant ? 5 : 3);
    // Sharing needs both no assembly yet and a preloaded model of that file. If either fails, the
    // code goes on to load an own copy. The shared pointer is not owned by the animal, and its
    // turn is kept in SharedRotation because the shared model must not be rotated.
    if (model == WILD_SHARED_MODEL && !animal->Assembly) {
        if (const QE_Assembly* shared = PreloadedWildAnimalModel(file)) {
            animal->SharedModel = shared;
            animal->SharedRotation = ModelRotationFromAngles(rotation);
            return;
        }
    }
    animal->SharedModel = nullptr;
    if (!animal->Assembly) {
        animal->Assembly = new QE_Assembly;
    }
    QE_Assembly::LoadModelEntity(animal->Assembly, file, false, 0);
    PlaceOwnModel(animal->Assembly, position, ModelRotationFromAngles(rotation));
}

const QE_Assembly* WildAnimalModelWorn(const CMVOrvaneWildAnimal* animal)
{
    return animal->Assembly ? animal->Assembly : animal->SharedModel;
}

/*
================
WearOwnWildAnimalModel

The shared model copied into the animal's own assembly, as an animal made with its own
model has it: placed, turned as it has turned meanwhile, shown and stepped once; the clip
it last asked for starts on the copy's own player.
================
*/
QE_Assembly* WearOwnWildAnimalModel(CMVOrvaneWildAnimal* animal)
{
    const QE_Assembly* shared = animal->SharedModel;
    if (!shared) {
        return animal->Assembly;
    }
    // Cleared before the copy so that from here on the animal counts as having its own model, and
    // a second call just returns the assembly.
    animal->SharedModel = nullptr;
    if (!animal->Assembly) {
        animal->Assembly = new QE_Assembly;
    }
    QE_Assembly::CopyAssembly(animal->Assembly, shared);
    // The copy needs its own player before the pending clip is started below:
    // StartCurrentAnimation looks for it on the first mesh and would otherwise leave the clip
    // pending.
    GiveCopiedMeshesTheirPlayers(animal->Assembly);
    PlaceOwnModel(animal->Assembly, animal->Position, animal->SharedRotation);
    if (animal->AnimationPending) {
        animal->StartCurrentAnimation(0.2f);
    }
    return animal->Assembly;
}

const QE_Assembly* PreloadedWildAnimalModel(const wChar* file)
{
    // Searches the kinds' models only; the files in OtherModels are not found here.
    return FindModelOfFile(CityWildAnimals.KindModels, file);
}

qeFloat3 HerdOffsetForPlace(int32_t a)
{
    // Places lie on rings of five, 72 degrees apart, each ring 5 units wider and turned a little
    // further so that animals do not line up. Place 0 gives (2.5, 0, 0). Place 6 is the second of
    // ring two: angle 1.2566 + 0.1937 = 1.4504, radius 7.5, so about (0.90, 0, 7.45).
    const float angle = (float)(a % 5) * 1.2566371f + (float)(a / 5) * 0.19373156f;
    const float r = (float)(a / 5) * 5.0f + 2.5f;
    return qeFloat3(std::cos(angle) * r, 0.0f, std::sin(angle) * r);
}

void SetHerdOffsetFromPlace(CMVOrvaneWildAnimal* animal, int32_t index)
{
    if (IsHerdLair(animal->Lair)) {
        animal->HerdOffset = HerdOffsetForPlace(index);
    }
}

void BindWildAnimalToLair(CMVOrvaneWildAnimal* animal, CMVOrvaneLair* lair)
{
    if (!animal || !lair) {
        return;
    }
    // Home is set to the lair, so an animal that later loses its lair wanders around this spot.
    animal->HomePosition = lair->Position;
    lair->AddWildAnimal(animal);
    // Has to follow AddWildAnimal: the place is the last index of the grown list, and the herd
    // test reads animal->Lair, which this function does not set itself.
    SetHerdOffsetFromPlace(animal, (int32_t)lair->WildAnimals.ElementNum() - 1);
}

void PlayWildAnimalAnimation(CMVOrvaneWildAnimal* animal, int32_t slot)
{
    // Uses find and not the index operator, which would insert an empty name for an unknown slot.
    auto it = animal->Animations.find(slot);
    animal->PlayAnimation(it != animal->Animations.end() ? it->second.c_str() : L"", 0.2f);
}

void ClearWildAnimalPath(CMVOrvaneWildAnimal* animal)
{
    // Both fields matter. MoveWildAnimalTo asks for no new path while the state is ready, and the
    // far-off target at y -1000 makes the next ordinary goal count as moved by more than 5 units.
    // Old points may stay in PathPointList; they are read only in the ready state.
    animal->PathRequestState = WILD_PATH_NONE;
    animal->PathTarget = WILD_NO_PATH_TARGET;
}

/*
================
UpdateWildAnimal

Strays of kinds 0 to 2 die in winter after more than three months; a lairless animal
looks for a lair every new day; then the state step, the visibility and the model.
================
*/
void UpdateWildAnimal(CMVOrvaneWildAnimal* animal)
{
    if (animal->RemovalFlag) {
        return;
    }
    // Months are counted before the daily lair search, so an animal that turns stray on the first
    // day of a month is not charged for that month.
    if (Flag(WildAnimalServicesTable.MonthStarted) && animal->Stray) {
        animal->StrayMonths++;
        const int32_t m = MonthIndex();
        // Example: an animal that turns stray during month index 5 counts 1 at the start of month
        // 6 and 4 at month 9, but is only removed at the start of month 11. Kind 3 is never
        // removed here.
        if (animal->AnimalKind <= 2 && animal->StrayMonths > 3 && (m == 11 || m <= 2)) {
            RemoveNatureObject(animal);
            return;
        }
    }
    // Searches only while Stray is 0. A search that finds nothing sets Stray below, and this
    // branch is then skipped on later days.
    if (Flag(WildAnimalServicesTable.DayStarted) && !animal->Stray && !animal->Lair) {
        if (CMVOrvaneLair* lair = FindLairWithRoom(animal)) {
            BindWildAnimalToLair(animal, lair);
        }
        if (!animal->Lair) {
            animal->Stray = 1;
        }
    }
    if (const QE_Assembly* model = WildAnimalModelWorn(animal)) {
        // The rotation is the lasting record of the heading: the vectors are derived from it again
        // on every step. MoveWildAnimalTo therefore has to write its turn back into the assembly
        // or SharedRotation, or the turn would be lost on the next frame.
        const qeMatrix& r = animal->Assembly ? model->RotationMatrix : animal->SharedRotation;
        animal->ForwardVector = Unit(TransformNormalFloat3(qeFloat3(0, 0, 1), r));
        animal->UpVector = Unit(TransformNormalFloat3(qeFloat3(0, 1, 0), r));
        animal->Heading = Unit(CrossFloat3(animal->ForwardVector, animal->UpVector));
    }
    animal->Timer += NatureFrameTime();
    switch (animal->State) {
    case WILD_CHOOSE:
        ChooseWildAnimalAction(animal);
        break;
    case WILD_REST:
        if (animal->Timer >= animal->Duration) {
            animal->RestCount++;
            // After a waypoint walk RestCount is 0: the 5 second rest ends with 1, the extra clip
            // plays for 1.2 seconds, then the count is 2 and a new action is chosen. After the
            // walk back to the lair it starts at 1, so the first rest already ends with 2 and the
            // extra clip is skipped.
            if (animal->RestCount == 1) {
                PlayWildAnimalAnimation(animal, 2);
                animal->Timer = 0.0f;
                animal->Duration = 1.2f;
            } else {
                ChooseWildAnimalAction(animal);
            }
        }
        break;
    case WILD_ROAM:
        // A herd animal does not go through StartRest. It chooses at once on arrival, and the
        // choice itself may be a rest. An animal that roams without a herd lair falls through to
        // the common arrival code.
        if (IsHerdLair(animal->Lair)) {
            if (DistanceFloat3(animal->Position, animal->Target) < animal->ArriveDistance) {
                animal->CurrentSpeed = 0.0f;
                PlayWildAnimalAnimation(animal, 0);
                animal->Timer = 0.0f;
                // The finished path is dropped so that the walk to the next target can ask for its
                // own.
                ClearWildAnimalPath(animal);
                ChooseWildAnimalAction(animal);
            } else {
                MoveWildAnimalTo(animal, animal->Target, animal->ArriveDistance, animal->WalkSpeed);
            }
            break;
        }
        [[fallthrough]];
    case WILD_RETURN_TO_LAIR:
    case WILD_GO_TO_WAYPOINT:
        if (DistanceFloat3(animal->Position, animal->Target) < animal->ArriveDistance) {
            StartRest(animal);
            ClearWildAnimalPath(animal);
        } else {
            MoveWildAnimalTo(animal, animal->Target, animal->ArriveDistance, animal->WalkSpeed);
        }
        break;
    default:
        break;
    }
    // Comes after the movement so that the view test and the model use this frame's position.
    UpdateVisibility(animal);
    animal->Updated = 1;
}

void ChooseWildAnimalAction(CMVOrvaneWildAnimal* animal)
{
    CMVOrvaneLair* lair = animal->Lair;
    if (IsHerdLair(lair)) {
        // The state still says roam only when the animal has just arrived. It then walks on for 50
        // of the 101 possible values and rests otherwise; coming from a rest or a fresh start it
        // always walks.
        if (animal->State == WILD_ROAM) {
            int32_t r = rand() % 101;
            r = r < 0 ? 0 : r;
            if (r < 50) {
                animal->Target = NextHerdTarget(animal);
                animal->State = animal->LastMove = WILD_ROAM;
                PlayWildAnimalAnimation(animal, 1);
            } else {
                PlayWildAnimalAnimation(animal, 0);
                animal->State = WILD_REST;
                animal->Timer = 0.0f;
                animal->Duration = 5.0f;
            }
        } else {
            animal->Target = NextHerdTarget(animal);
            animal->State = animal->LastMove = WILD_ROAM;
            PlayWildAnimalAnimation(animal, 1);
        }
        animal->RestCount = 0;
        return;
    }
    if (lair) {
        const bool usable = lair->WaypointsReady && lair->Waypoints.ElementNum() > 0;
        // LastMove survives the rest, which overwrites State, and so tells that the animal stands
        // at a waypoint and should now go back. The two walks alternate this way.
        if (animal->State != WILD_CHOOSE && animal->LastMove == WILD_GO_TO_WAYPOINT) {
            animal->Target = lair->Position;
            animal->State = animal->LastMove = WILD_RETURN_TO_LAIR;
            PlayWildAnimalAnimation(animal, 1);
            animal->RestCount = 1;
            return;
        }
        // State, Timer and RestCount stay as they are. A finished rest therefore passes its time
        // test again on the next update, with a RestCount already past 1, and asks again.
        if (!usable) {
            return;                            // tried again on the next update
        }
        const uint32_t pick = (uint32_t)(rand() % (int32_t)lair->Waypoints.ElementNum());
        animal->Target = lair->Waypoints[pick]->Position;
        animal->State = animal->LastMove = WILD_GO_TO_WAYPOINT;
        PlayWildAnimalAnimation(animal, 1);
        animal->RestCount = 0;
        return;
    }
    const qeFloat3 direction = RandomGroundDirection();
    const int32_t span = animal->RoamMax - animal->RoamMin;
    // Both ends are included: a boar gets 15 to 30 units. A maximum below the minimum gives the
    // minimum and keeps the remainder from having a zero or negative divisor. The distance is
    // measured from HomePosition, not from the current place, so the wandering does not drift
    // away.
    const int32_t distance = animal->RoamMin + (span >= 0 ? rand() % (span + 1) : 0);
    animal->Target = animal->HomePosition + direction * (float)distance;
    animal->State = animal->LastMove = WILD_ROAM;
    PlayWildAnimalAnimation(animal, 1);
    animal->RestCount = 0;
}

// The herd point is never the previous one when there are several; the target is kept
// within the roaming maximum of the lair.
qeFloat3 NextHerdTarget(CMVOrvaneWildAnimal* animal)
{
    CMVOrvaneLair* lair = animal->Lair;
    if (!lair || lair->HerdPoints.ElementNum() == 0) {
        // Without herd points the animal grazes at its own offset around the lair, or around its
        // home when it has no lair.
        animal->HerdTarget = (lair ? lair->Position : animal->HomePosition) + animal->HerdOffset;
        return animal->HerdTarget;
    }
    const int32_t n = (int32_t)lair->HerdPoints.ElementNum();
    int32_t index = rand() % n;
    // With a single point the loop below would never end once that point had been used.
    // LastHerdPoint starts at -1, so the first draw is always accepted.
    if (n > 1) {
        while (index == animal->LastHerdPoint) {
            index = rand() % n;
        }
    }
    animal->LastHerdPoint = index;
    qeFloat3 target = lair->HerdPoints[(uint32_t)index]->Position + animal->HerdOffset;
    const qeFloat3 away = target - lair->Position;
    // The offset is included in the measured distance. For a boar, with a maximum of 30, a target
    // 36 units out is pulled back along the same line to 30 units from the lair.
    if (LengthFloat3(away) > (float)animal->RoamMax) {
        target = lair->Position + Unit(away) * (float)animal->RoamMax;
        target.y = 0.0f;
    }
    animal->HerdTarget = target;
    return target;
}

/*
================
MoveWildAnimalTo

One frame of walking: a new path is asked for once the goal has moved more than 5 units
from the last request; with a ready path the next path point is the goal. Steering turns
the heading toward the goal at a rate set by the turn angle and the game speed, and the
speed drops in sharp turns and near a close goal.
================
*/
bool MoveWildAnimalTo(CMVOrvaneWildAnimal* animal, qeFloat3 goal, float arrive, float speed)
{
    // Measured against the real goal, before a path point may replace it below.
    if (DistanceFloat3(animal->Position, goal) <= arrive) {
        animal->PathRequestState = WILD_PATH_NONE;
        animal->PathTarget = WILD_NO_PATH_TARGET;
        return true;
    }
    // PathTarget is moved along even while a request is queued or being computed, but no second
    // request is made then. Until a path is ready the animal walks straight toward the goal.
    if (DistanceFloat3(goal, animal->PathTarget) > 5.0f && animal->PathRequestState != WILD_PATH_READY) {
        animal->PathTarget = goal;
        if (!animal->RemovalFlag && animal->PathRequestState != WILD_PATH_REQUESTED &&
            animal->PathRequestState != WILD_PATH_COMPUTING) {
            RequestWildAnimalPath(animal);
        }
    }
    if (animal->PathRequestState == WILD_PATH_READY) {
        animal->PathTarget = goal;
        // The path thread swaps a new list in under this lock, so the count, the first point and
        // its removal have to be covered by one hold of it.
        EngineMutexGuard guard(animal->PathPointLock);
        if (animal->PathPointList.ElementNum() > 0) {
            goal = animal->PathPointList[0]->Position;
            // A point counts as reached within 0.8 units. It is deleted and the animal stands
            // still for this frame; the next frame aims at the following point, or straight at the
            // goal once the list is empty.
            if (DistanceFloat3(goal, animal->Position) <= 0.8f) {
                animal->PathPointList.DeletePointerOrder(0);
                return false;
            }
        }
    }
    const float d = DistanceFloat3(animal->Position, goal);
    // Only for small arrival distances. With 0.5 the speed is cut to 0.6 of itself within 0.75
    // units and to 0.8 within 1.0. The distance is to the path point when one is in use.
    if (arrive < 0.6f) {
        if (d <= 1.5f * arrive) {
            speed *= 0.6f;
        } else if (d <= 2.0f * arrive) {
            speed *= 0.8f;
        }
    }
    float turn = 0.0f;
    const qeFloat3 toGoal = goal - animal->Position;
    if (SquaredLength(toGoal) > 0.00001f) {
        const qeFloat3 u = Unit(toGoal);
        qeFloat3 forward = Unit(animal->ForwardVector);
        float cosine = Dot(u, forward);
        // Rounding can push the product of two unit vectors just past 1, and acos would then give
        // NaN.
        cosine = cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine);
        turn = std::fabs(std::acos(cosine));
        const float g = WildAnimalServicesTable.GameSpeed ? WildAnimalServicesTable.GameSpeed() : 1.0f;
        float c = 0.0f;
        // The blend factor goes from p at game speed 1 to q at 5, where the factor 0.25 spans the
        // range. Above 5 the animal faces the goal at once, below 1 the heading is held. Example:
        // turn 0.8 at speed 3 gives 0.1 + 0.23 * 2 * 0.25 = 0.215.
        if (g > 5.0f) {
            c = 1.0f;
        } else if (g < 1.0f) {
            c = 0.0f;
        } else {
            float p = 0.05f, q = 0.3f;
            if (turn > 1.5f) {
                p = 0.2f; q = 0.4f;
            } else if (turn > 1.0f) {
                p = 0.15f; q = 0.36f;
            } else if (turn > 0.5f) {
                p = 0.1f; q = 0.33f;
            } else if (turn > 0.35f) {
                p = 0.075f; q = 0.31f;
            }
            c = p + (q - p) * (g - 1.0f) * 0.25f;
        }
        qeFloat3 h = forward + (u - forward) * c;
        // When the goal lies straight behind, the blend stays on the line of the old heading or
        // vanishes and gives no side to turn to. A fixed yaw of 0.08 radians breaks the tie, and
        // the normal blend takes over on later frames.
        if ((h.x == 0.0f && h.y == 0.0f && h.z == 0.0f) || SquaredLength(u + forward) < 0.0001f) {
            qeMatrix yaw;
            MatrixRotationRollPitchYaw(yaw, 0.0f, 0.08f, 0.0f);
            h = TransformNormalFloat3(forward, yaw);
        }
        animal->ForwardVector = Unit(h);
        // The new heading is stored where UpdateWildAnimal will read it on the next step: in the
        // own model, or in SharedRotation while the model is shared.
        if (animal->Assembly) {
            animal->Assembly->SetDirection(animal->ForwardVector, qeFloat3(0, 1, 0));
        } else if (animal->SharedModel) {
            DirectionMatrix(animal->SharedRotation, animal->ForwardVector, qeFloat3(0, 1, 0));
        }
    }
    speed *= 1.0f + animal->SpeedBonus;
    // Uses the angle measured before this frame's turn. A boar with speed 1.4, no bonus and a turn
    // of 0.8 walks at 0.98 units per second. Slowing down keeps the curve tight, since the step
    // below goes along the heading and not straight at the goal.
    if (turn > 1.5f) {
        speed *= 0.3f;
    } else if (turn > 1.0f) {
        speed *= 0.5f;
    } else if (turn > 0.5f) {
        speed *= 0.7f;
    } else if (turn > 0.35f) {
        speed *= 0.8f;
    } else if (turn > 0.2f) {
        speed *= 0.9f;
    }
    animal->CurrentSpeed = speed;
    if (speed > 0.0f) {
        animal->Position = animal->Position + animal->ForwardVector * (speed * NatureFrameTime());
    }
    return false;
}

void PreloadWildAnimalModels()
{
    const int32_t rows = GetBaseRowCount(WILD_ANIMAL_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        const wChar* file = QueryFieldString(WILD_ANIMAL_TABLE, row, 3);
        QE_Assembly* model = CityWildAnimals.KindModels.Add(new QE_Assembly);
        QE_Assembly::LoadModelEntity(model, file, false, 0);
        model->ShowAssembly(false, 2);
        const wChar* variant = QueryFieldString(WILD_ANIMAL_TABLE, row, 5);
        // A variant with the same file is not loaded twice. Lookups go by file name, so the models
        // need no fixed place in the list.
        if (wcscmp(file, variant) != 0) {
            QE_Assembly* second = CityWildAnimals.KindModels.Add(new QE_Assembly);
            QE_Assembly::LoadModelEntity(second, variant, false, 0);
            second->ShowAssembly(false, 2);
        }
    }
    for (const wChar* file : FixedAnimalModels) {
        QE_Assembly* model = CityWildAnimals.OtherModels.Add(new QE_Assembly);
        QE_Assembly::LoadModelEntity(model, file, false, 0);
        model->ShowAssembly(false, 2);
    }
}

void ReleaseWildAnimalModels()
{
    // Animals that still wear a shared model point into KindModels, so they have to be released,
    // or given their own copies, before this runs.
    for (CContainer<QE_Assembly>* list : { &CityWildAnimals.KindModels, &CityWildAnimals.OtherModels }) {
        for (uint32_t i = 0; i < list->ElementNum(); i++) {
            (*list)[i]->ReleaseAssemblyElements();
        }
        list->DeleteAllPointers();
    }
}

// The save block ------------------------------------------------------------------------------------

namespace {

// home, updated, state, last move, timer, duration, target, rest count: 48 bytes.
bool WriteAnimalState(QE_FileIO* file, const CMVOrvaneWildAnimal* a)
{
    return file->WriteBytes(&a->HomePosition, 12) && file->WriteInt32(a->Updated) && file->WriteInt32(a->State) &&
           file->WriteInt32(a->LastMove) && file->WriteBytes(&a->Timer, 4) && file->WriteBytes(&a->Duration, 4) &&
           file->WriteBytes(&a->Target, 12) && file->WriteInt32(a->RestCount);
}

// Holds one record between reading and creation, so that the whole block can be checked first.
// Variant keeps its default of 0 for saves that carry no variant byte.
struct SavedAnimal {
    qeFloat3 Position, Rotation;
    int32_t  Kind = 0;
    uint8_t  Variant = 0;
    qeFloat3 Home;
    int32_t  Updated = 0, State = 0, LastMove = 0;
    float    Timer = 0.0f, Duration = 0.0f;
    qeFloat3 Target;
    int32_t  RestCount = 0;
    int32_t  Id = -1, LairId = -1;
};

bool IsFinite(const qeFloat3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

bool WriteWildAnimalsSaveBlock(QE_FileIO* file)
{
    const wChar tag[8] = { L'W', L'l', L'd', L'A', L'n', L'i', L'm', 0 };
    const int32_t count = WildAnimalRegistry ? (int32_t)WildAnimalRegistry->ElementNum() : 0;
    bool ok = file->WriteWCharArray(tag, 8) && file->WriteInt32(count);
    // The field order and sizes are those LoadWildAnimalsFromSaveFileBin reads back. A record
    // takes 12+12+4+1+48+4+4 = 85 bytes, so two animals with the 16 byte tag and the count make
    // 190. The first failed write ends the loop.
    for (int32_t i = 0; ok && i < count; i++) {
        const CMVOrvaneWildAnimal* a = (*WildAnimalRegistry)[(uint32_t)i];
        ok = file->WriteBytes(&a->Position, 12) && file->WriteBytes(&a->Rotation, 12) && file->WriteInt32(a->AnimalKind) &&
             file->WriteBytes(&a->Variant, 1) && WriteAnimalState(file, a) && file->WriteInt32(a->ActorId) &&
             file->WriteInt32(a->Lair ? a->Lair->ActorId : -1);
    }
    if (!ok) {
        LogMessage(L"Error! WriteWildAnimalsSaveBlock: a write failed");
    }
    return ok;
}

/*
================
LoadWildAnimalsFromSaveFileBin

Read and checked whole before an animal is made: a damaged block (a count beyond the
bytes left, a cut record, a negative kind, a state outside 0..4 or a position that is no
number) makes no animal. Saves before version 105 carry no variant byte.
================
*/
bool LoadWildAnimalsFromSaveFileBin(QE_FileIO* file, int32_t version)
{
    QE_ByteCursor cursor(file);
    // The ninth character stays zero, so the tag ends properly in the log line even when the 16
    // bytes read hold no zero.
    wChar tag[9] = {};
    if (!cursor.Read(tag, 16)) {
        LogMessage(L"Error! LoadWildAnimalsFromSaveFileBin block cut short");
        return false;
    }
    LogMessage(L"LoadWildAnimalsFromSaveFileBin <%s>", tag);
    const bool hasVariant = version > 104;
    const int64_t record = 12 + 12 + 4 + (hasVariant ? 1 : 0) + WILD_ANIMAL_STATE_BYTES + 4 + 4;
    int32_t count = 0;
    // Checked before the vector is sized, so a damaged count cannot ask for a huge allocation. A
    // record is 85 bytes with the variant byte and 84 without.
    if (!cursor.Count(&count, record)) {
        LogMessage(L"Error! LoadWildAnimalsFromSaveFileBin: %d animals for %d bytes left", count, (int)cursor.BytesLeft());
        return false;
    }
    std::vector<SavedAnimal> saved((size_t)count);
    for (int32_t i = 0; i < count; i++) {
        SavedAnimal& s = saved[(size_t)i];
        bool ok = cursor.Read(&s.Position, 12) && cursor.Read(&s.Rotation, 12) && cursor.Value(&s.Kind);
        if (hasVariant) {
            ok = ok && cursor.Value(&s.Variant);
        }
        ok = ok && cursor.Read(&s.Home, 12) && cursor.Value(&s.Updated) && cursor.Value(&s.State) &&
             cursor.Value(&s.LastMove) && cursor.Value(&s.Timer) && cursor.Value(&s.Duration) &&
             cursor.Read(&s.Target, 12) && cursor.Value(&s.RestCount) && cursor.Value(&s.Id) && cursor.Value(&s.LairId);
        // A position that is NaN would fail all distance comparisons, so the animal could never
        // arrive. A kind too high for the fixed tables passes; CreateCityWildAnimal gives it the
        // boar's rows.
        if (ok && (s.Kind < 0 || s.State < WILD_CHOOSE || s.State > WILD_ROAM || !IsFinite(s.Position) ||
                   !IsFinite(s.Rotation) || !IsFinite(s.Home) || !IsFinite(s.Target))) {
            ok = false;
        }
        if (!ok) {
            LogMessage(L"Error! LoadWildAnimalsFromSaveFileBin animal %d of %d is damaged; no animal is made", i, count);
            return false;
        }
    }
    for (const SavedAnimal& s : saved) {
        CMVOrvaneWildAnimal* a = CreateWildAnimal(s.Kind, s.Position, s.Rotation, s.Variant, WILD_SHARED_MODEL);
        // The saved values go in after the creation, which fills the kind's tables and the place.
        // The path request is not saved: it starts as none, so a walking animal asks for a new
        // path when it next moves.
        a->HomePosition = s.Home;
        a->Updated = s.Updated;
        a->State = s.State;
        a->LastMove = s.LastMove;
        a->Timer = s.Timer;
        a->Duration = s.Duration;
        a->Target = s.Target;
        a->RestCount = s.RestCount;
        a->ActorId = s.Id;
        a->LairId = s.LairId;
        a->Lair = nullptr;
        // Turns the saved id into a pointer, which is why the lairs have to be loaded first. An id
        // that matches no lair leaves Lair null. The lair's own list is not changed here.
        for (uint32_t l = 0; NatureLists.Lairs && l < NatureLists.Lairs->ElementNum(); l++) {
            if ((*NatureLists.Lairs)[l]->ActorId == s.LairId) {
                a->Lair = (*NatureLists.Lairs)[l];
                break;
            }
        }
        // The clip is not saved but follows from the state: standing states get the rest clip, the
        // three walking states the walk clip. For an animal on a shared model it stays pending
        // until the animal gets its own copy.
        if (a->State == WILD_CHOOSE || a->State == WILD_REST) {
            PlayWildAnimalAnimation(a, 0);
        } else {
            PlayWildAnimalAnimation(a, 1);
        }
    }
    return true;
}

void ReleaseWildAnimals()
{
    if (WildAnimalRegistry) {
        // Deletes the animals but leaves the list itself registered, so new animals can be added
        // afterwards.
        WildAnimalRegistry->Release();
    }
}
