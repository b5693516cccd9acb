/*
 * Runs the pen animals as small state machines and keeps their models in step with them.
 * AddDomesticAnimal puts an animal into the manager's list, CreateCityDomesticAnimal enters it in
 * its pen and loads its model, and UpdateDomesticAnimal then ages it, moves its behaviour on and
 * draws it once per frame. BehaviourState, ActivityTimer and ActivityLength carry the behaviour
 * from frame to frame: a state starts a clip with a waiting time, and the next choice falls when
 * the timer reaches it. The manager owns the animals while a pen just points at them, so an animal
 * must leave its pen's list before it is deleted.
 */
#include "Morvane_OrvaneDomesticAnimal.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_FarmModels.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"

#include <cmath>
#include <cstdlib>

DomesticAnimalServices DomesticAnimalServicesTable;

namespace {

DomesticAnimalServices& S() { return DomesticAnimalServicesTable; }

// Gives 0 to 100 inclusive, 101 values, so a test such as r < 33 succeeds in 33 of 101 cases.
int32_t Roll() { return (S().Random ? S().Random() : rand()) % 101; }
int32_t Draw1000() { return (S().Random ? S().Random() : rand()) % 1000; }
float FrameStep() { return S().FrameStep ? S().FrameStep() : 0.0f; }
float DayLength() { return S().DayLength ? S().DayLength() : CALENDAR_DEFAULT_DAY_LENGTH; }

const wChar* const SheepClips[ANIMAL_CLIP_SLOTS] = { L"Sheep_Idle1", L"Sheep_Idle2", L"Sheep_Walk1", L"Sheep_Eat1",
                                                      L"Sheep_SleepStart", L"Sheep_SleepIdle", L"Sheep_SleepEnd" };

// The clip slots of the six kinds; a row without a case keeps the sheep's.
const wChar* const* ClipsOf(int32_t species)
{
    static const wChar* const hen[ANIMAL_CLIP_SLOTS] = { L"Hen_Idle1", L"Hen_Idle2", L"Hen_WalkSlow", L"Hen_Eat", L"", L"", L"" };
    static const wChar* const cow[ANIMAL_CLIP_SLOTS] = { L"Cow_Idle1", L"Cow_Idle2", L"Cow_Walk", L"Cow_Eat",
                                                          L"Cow_Down", L"Cow_DownIdle", L"Cow_Up" };
    static const wChar* const goat[ANIMAL_CLIP_SLOTS] = { L"Goat_Idle1", L"Goat_Idle2", L"Goat_Walk", L"Goat_Eat", L"", L"", L"" };
    static const wChar* const pig[ANIMAL_CLIP_SLOTS] = { L"Pig_Idle1", L"Pig_Idle2", L"Pig_Walk", L"Pig_Eat1",
                                                          L"Pig_Down", L"Pig_Idle3", L"Pig_Up" };
    static const wChar* const donkey[ANIMAL_CLIP_SLOTS] = { L"Donkey_Idle", L"Donkey_Idle", L"Donkey_Walk", L"Donkey_Eat",
                                                             L"", L"", L"" };
    switch (species) {
    case 0: return hen;
    case 1: return cow;
    case 2: return goat;
    case 3: return pig;
    case 4: return SheepClips;
    case 5: return donkey;
    default: return nullptr;
    }
}

// Hens, goats and donkeys never lie down.
bool ShortSet(int32_t species) { return species == 0 || species == 2 || species == 5; }

// Starts a clip and restarts the activity clock but leaves BehaviourState alone, which lets an
// idle animal change its idle clip without leaving Idle.
void Play(CMVOrvaneDomesticAnimal* a, int32_t slot, float wait)
{
    CMVOrvaneDomesticAnimal::PlayAnimation(a, a->Clips[slot], 0.0f);
    a->ActivityLength = wait;
    a->ActivityTimer = 0.0f;
}

void Become(CMVOrvaneDomesticAnimal* a, int32_t slot, float wait, int32_t state)
{
    Play(a, slot, wait);
    a->BehaviourState = state;
}

// Maps a draw of 0 to 999 onto -1.0 to 0.998; a draw of 750 gives 0.5.
float Unit() { return (float)Draw1000() / 1000.0f * 2.0f - 1.0f; }

// Up to ten tries for a point of the pen more than 3 away; else a short idle.
void ChooseWalkTarget(CMVOrvaneDomesticAnimal* a)
{
    // Without a pen the loop ends before its first try and the animal falls through to the idle
    // below.
    for (int tries = 0; tries < 10 && a->Pen; tries++) {
        qeFloat3 d(Unit(), Unit(), Unit());
        // A zero vector has no direction to normalise, so it is drawn again, and after a second
        // zero x is forced to 0.1.
        if (d.x == 0.0f && d.y == 0.0f && d.z == 0.0f) {
            d = qeFloat3(Unit(), Unit(), Unit());
            if (d.x == 0.0f && d.y == 0.0f && d.z == 0.0f) {
                d.x = 0.1f;
                d.y = Unit();
                d.z = Unit();
            }
        }
        d = NormalizeFloat3(d);
        // The reach is half the pen less one tile, so the target keeps clear of the fence: a SizeZ
        // of 12 gives at most 5 from the centre. The second random factor spreads the targets
        // inwards instead of placing them at full reach.
        const float z = (float)Draw1000() / 1000.0f * d.z * (float)(a->Pen->SizeZ / 2 - 1);
        const float x = (float)Draw1000() / 1000.0f * d.x * (float)(a->Pen->SizeX / 2 - 1);
        const qeFloat3 target = a->Pen->Position + qeFloat3(x, 0.0f, z);
        if (DistanceFloat3(target, a->Position) > 3.0f) {
            a->WalkTarget = target;
            CMVOrvaneDomesticAnimal::PlayAnimation(a, a->Clips[2], 0.0f);
            a->BehaviourState = EDAS_Walking;
            // A walk ends by distance and not by time, so no waiting time is set here.
            a->ActivityTimer = a->ActivityLength = 0.0f;
            return;
        }
    }
    Become(a, 1, 6.0f, EDAS_Idle);
}

void Walk(CMVOrvaneDomesticAnimal* a)
{
    // The arrival test is made here each frame, and the result of MoveTowards is not used. On
    // arrival one roll picks the next activity: 0 to 32 the second idle, 33 to 65 eating, 66 to
    // 100 the first idle.
    if (DistanceFloat3(a->Position, a->WalkTarget) >= 1.0f) {
        a->MoveTowards(a->WalkTarget, 0.9f, 1.0f);
        return;
    }
    const int32_t r = Roll();
    if (r < 33) {
        a->CurrentSpeed = 0.0f;
        Become(a, 1, 6.0f, EDAS_Idle);
    } else if (r < 66) {
        Become(a, 3, 10.0f, EDAS_Eating);
    } else {
        Become(a, 0, 6.0f, EDAS_Idle);
    }
}

void Behave(CMVOrvaneDomesticAnimal* a)
{
    const bool due = a->ActivityTimer >= a->ActivityLength;
    const bool shortSet = ShortSet(a->Species);
    switch (a->BehaviourState) {
    case EDAS_Start:
        Become(a, 0, 4.0f, EDAS_Idle);
        break;
    case EDAS_Idle: {
        if (!due) {
            break;
        }
        const int32_t r = Roll();
        // The limits are cumulative. For the kinds that lie down, 0-9 and 10-24 are the two idles,
        // 25-49 eating, 50-69 lying down and 70-100 a walk. For the short set they are 0-14,
        // 15-29, 30-64 eating and 65-100 a walk.
        const int32_t first = shortSet ? 15 : 10, second = shortSet ? 30 : 25, eat = shortSet ? 65 : 50;
        if (r < first) {
            Play(a, 0, 8.0f);
        } else if (r < second) {
            Play(a, 1, 6.0f);
        } else if (r < eat) {
            Become(a, 3, 10.0f, EDAS_Eating);
        } else if (!shortSet && r < 70) {
            Become(a, 4, 10.0f, EDAS_Lying);
        } else {
            ChooseWalkTarget(a);
        }
        break;
    }
    case EDAS_Walking:
        Walk(a);
        break;
    case EDAS_Eating:
        if (due) {
            Become(a, 0, 6.0f, EDAS_Idle);
        }
        break;
    case EDAS_Lying:
        if (!shortSet && due) {
            if (Roll() < 50) {
                // The state is Idle at once while the get-up clip runs; the 8 seconds of waiting
                // keep the Idle branch from choosing something else before then.
                Become(a, 6, 8.0f, EDAS_Idle);
            } else {
                // Staying down just sets the clock again, so the next roll comes 6 seconds later
                // and no clip is restarted.
                a->ActivityLength = 6.0f;
                a->ActivityTimer = 0.0f;
            }
        }
        break;
    default:
        break;
    }
}

bool SphereInView(const qeFloat3& c, float r) { return !S().SphereInView || S().SphereInView(c, r); }
bool BoxInView(const qeFloat3& p, const AABB& b) { return !S().BoxInView || S().BoxInView(p, b); }

bool HasBox(const QE_Assembly* model) { return model->AABBUse != 0; }

void Draw(CMVOrvaneDomesticAnimal* a)
{
    QE_Assembly* model = a->Assembly;
    // Read before the flag is changed below, because the frame in which the animal leaves the view
    // needs one last update.
    const uint8_t wasInView = model->InView;
    // The sphere test comes first, and the box is tested only when the sphere passes and the model
    // has a box. The model is moved before the box test.
    bool seen = SphereInView(a->Position, model->FrustumRadius);
    if (seen) {
        model->SetPosition(a->Position);
        if (HasBox(model)) {
            seen = BoxInView(a->Position, model->AABB);
        }
    }
    if (seen) {
        model->InView = 1;
        const float s = DomesticAnimalScale(a);
        model->Scale = qeFloat3(s, s, s);
        CMVOrvaneDomesticAnimal::UpdateDomesticAnimalAsinc(a);
    } else if (wasInView) {
        // Runs once on leaving the view. After that the model is left alone, and its position is
        // set again as soon as the sphere test passes.
        model->SetPosition(a->Position);
        model->InView = 0;
        CMVOrvaneDomesticAnimal::UpdateDomesticAnimalAsinc(a);
    }
}

} // namespace

// Clips has no initialiser of its own, so filling it here gives an animal of an unlisted species
// readable names.
CMVOrvaneDomesticAnimal::CMVOrvaneDomesticAnimal()
{
    Kind = KIND_DOMESTIC_ANIMAL;
    for (int32_t i = 0; i < ANIMAL_CLIP_SLOTS; i++) {
        copywchar(SheepClips[i], ANIMATION_NAME_LENGTH, Clips[i]);
    }
}

void CMVOrvaneDomesticAnimal::PlayAnimation(CMVOrvaneDomesticAnimal* a, const wChar* clip, float blendTime)
{
    if (!clip || !clip[0]) {
        return;                                // an empty slot plays nothing
    }
    MeshInstance* in = FarmModelInstance(a->Assembly, 0, "CMVOrvaneDomesticAnimal::PlayAnimation");
    AnimationSystem* player = in ? in->Animation : nullptr;
    if (!player || !player->GetSet()) {
        return;
    }
    PlayAnimationClip(player, clip, 0.0f, blendTime);
}

void CMVOrvaneDomesticAnimal::UpdateDomesticAnimalAsinc(CMVOrvaneDomesticAnimal* a)
{
    if (!a->Visible || !a->Assembly) {
        return;
    }
    const float dt = FrameStep();
    StepFarmModel(a->Assembly, dt, "CMVOrvaneDomesticAnimal::UpdateDomesticAnimalAsinc");
    a->AnimationSteps++;
    if (S().AnimalUpdated) {
        S().AnimalUpdated();
    }
}

float DomesticAnimalScale(const CMVOrvaneDomesticAnimal* a)
{
    // A maturity age of 0 counts as fully grown, which also avoids the division. An age of 3 with
    // a maturity of 12 gives 0.25 and so a scale of 0.625.
    const float grown = a->MaturityAge > 0.0f ? a->Age / a->MaturityAge : 1.0f;
    return grown < 1.0f ? 0.5f + 0.5f * grown : 1.0f;
}

void PreloadDomesticAnimalModels(DomesticAnimalManager* manager)
{
    static const wChar* const paths[] = { L"Data\\Models\\AnimalsDomestic\\Hen\\Hen.asb",
                                          L"Data\\Models\\AnimalsDomestic\\Sheep\\Sheep.asb",
                                          L"Data\\Models\\AnimalsDomestic\\Pig\\PigClear.asb",
                                          L"Data\\Models\\AnimalsDomestic\\Cow\\CowRed.asb" };
    for (const wChar* path : paths) {
        QE_Assembly* model = manager->Prototypes.Add(new QE_Assembly);
        QE_Assembly::LoadModelEntity(model, path, true, 0);
    }
}

void ReleaseDomesticAnimalModels(DomesticAnimalManager* manager)
{
    // The models let go of their elements while the list still points at them; DeleteAllPointers
    // then deletes the objects.
    for (uint32_t i = 0; i < manager->Prototypes.ElementNum(); i++) {
        manager->Prototypes[i]->ReleaseAssemblyElements();
        manager->Prototypes[i]->Release();
    }
    manager->Prototypes.DeleteAllPointers();
}

QE_Assembly* CreateCityDomesticAnimal(CMVOrvaneDomesticAnimal* a, int32_t species, const qeFloat3& position,
                                      const qeFloat3& angles, float age, int32_t variant, CMVOrvaneAnimalPen* pen)
{
    a->Age = age;
    a->Species = species;
    if (const wChar* const* clips = ClipsOf(species)) {
        for (int32_t i = 0; i < ANIMAL_CLIP_SLOTS; i++) {
            FormatString(a->Clips[i], ANIMATION_NAME_LENGTH, L"%s", clips[i]);
        }
    }
    a->ModelVariant = variant;
    a->Pen = pen;
    const PenProductionLine* line = pen ? PenFirstLine(pen) : nullptr;
    // This leaves before the animal is entered in the pen's list and before a model exists. Age,
    // species, clips, variant and Pen are already set by then, while MaturityAge and
    // BirthCountdown keep their defaults.
    if (!pen || !pen->AnimalTemplate) {
        LogMessage(L"Error! CreateCityDomesticAnimal <%d>", species);
        return nullptr;
    }
    pen->Animals.Add(a);
    a->BirthCountdown = QueryFieldInt(DOMESTIC_ANIMAL_TABLE, species, 11);
    a->MaturityAge = QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, species, 2);
    wChar path[256] = {};
    if (line) {
        FormatString(path, 256, L"%s", variant == 0 ? line->FemaleAssembly : line->MaleAssembly);
    }
    a->Position = position;
    QE_Assembly* model = new QE_Assembly;
    QE_Assembly::LoadModelEntity(model, path, true, 0);
    model->SetPosition(position);
    SetModelRotationFromAngles(model, angles);
    model->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
    model->SetFlagTree(0);
    // Starting as in view means that an animal created off screen passes once through the leaving
    // branch of Draw, which clears the flag.
    model->InView = 1;
    a->Assembly = model;
    return model;
}

CMVOrvaneDomesticAnimal* AddDomesticAnimal(DomesticAnimalManager* manager, int32_t species, const qeFloat3& position,
                                           const qeFloat3& angles, float age, int32_t variant, CMVOrvaneAnimalPen* pen)
{
    // The manager owns the animal before its model is loaded. The update below takes it from Start
    // to a 4 second idle in the same call.
    CMVOrvaneDomesticAnimal* a = manager->Animals.Add(new CMVOrvaneDomesticAnimal);
    CreateCityDomesticAnimal(a, species, position, angles, age, variant, pen);
    UpdateDomesticAnimal(a);
    return a;
}

/*
================
UpdateDomesticAnimal

One frame: the animal ages by game time (months of 30 days), takes its directions from
its model, runs its behaviour and is drawn when the camera sees it.
================
*/
void UpdateDomesticAnimal(CMVOrvaneDomesticAnimal* a)
{
    const float dt = FrameStep();
    // A day length of 120 seconds makes a month 3600 seconds, so a frame of 0.36 seconds adds
    // 0.0001 months.
    a->Age += dt / (DayLength() * 30.0f);
    if (a->Assembly) {
        // The directions are taken before Behave runs, so a rotation changed there shows in them
        // from the next frame.
        const qeMatrix& r = a->Assembly->RotationMatrix;
        a->ForwardVector = NormalizeFloat3(TransformNormalFloat3(qeFloat3(0.0f, 0.0f, 1.0f), r));
        a->UpVector = NormalizeFloat3(TransformNormalFloat3(qeFloat3(0.0f, 1.0f, 0.0f), r));
        a->Heading = NormalizeFloat3(CrossFloat3(a->ForwardVector, a->UpVector));
    }
    // The timer moves before Behave, so the test for the end of an activity includes this frame.
    a->ActivityTimer += dt;
    Behave(a);
    if (a->Assembly) {
        Draw(a);
    }
    a->Drawn = 1;
}

void UpdateDomesticAnimals(DomesticAnimalManager* manager)
{
    for (uint32_t i = 0; manager && i < manager->Animals.ElementNum(); i++) {
        // Flagged animals are passed over here but not deleted; they stay in the list.
        if (!manager->Animals[i]->RemovalFlag) {
            UpdateDomesticAnimal(manager->Animals[i]);
        }
    }
}

void ReleaseCityDomesticAnimal(CMVOrvaneDomesticAnimal* a)
{
    // Takes the animal out of its pen but neither deletes it nor removes it from the manager's
    // list. Clearing Pen makes a second call leave the herd alone.
    a->ReleaseAssembly();
    if (a->Pen) {
        // The last animal takes its slot; one missing from the list gets the container's line.
        int32_t index = -1;
        for (uint32_t i = 0; i < a->Pen->Animals.ElementNum(); i++) {
            if (a->Pen->Animals[i] == a) {
                index = (int32_t)i;
                break;
            }
        }
        a->Pen->Animals.DeleteElement(index);
        a->Pen = nullptr;
    }
}

void ReleaseAllDomesticAnimals(DomesticAnimalManager* manager)
{
    // Each animal reaches into its pen's list here, so the pens must still exist when this is
    // called. The deletion waits until no pen points at an animal.
    for (uint32_t i = 0; i < manager->Animals.ElementNum(); i++) {
        ReleaseCityDomesticAnimal(manager->Animals[i]);
    }
    manager->Animals.DeleteAllPointers();
}
