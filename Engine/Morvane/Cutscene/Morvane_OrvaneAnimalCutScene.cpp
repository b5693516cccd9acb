/*
 * Plays small looping scenes in which an animal walks and stands about a fixed origin.
 * CreateSceneryAnimal reads a scene file into actions and a playlist and builds the animal at the
 * first entry. For each frame UpdateSceneryAnimals decides whether the animal is shown, lets
 * UpdatePlaylist carry out the current action, then advances the model's animation. One list owns
 * the actions and the playlist merely points to them, while the animal owns its scene.
 */
#include "Morvane_OrvaneAnimalCutScene.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cwchar>

// Each hook may be empty and is tested before its call; without them the speed is 1, the zoom 0,
// and an animal counts as working and in view.
SceneryAnimalServices SceneryAnimalServicesTable;

namespace {

const int32_t TOOL_TABLE = 57;
const float   PI_F = 3.14159265358979f;

float GameSpeedFactor()
{
    return SceneryAnimalServicesTable.GameSpeed ? SceneryAnimalServicesTable.GameSpeed() : 1.0f;
}

void LogMissingKey(int32_t table, const wChar* key)
{
    const BaseTable* t = GetBaseTable(table);
    LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", t ? t->Name : L"", 1, key);
}

bool ReadPoint(QE_TokenReader& reader, qeFloat3* point)
{
    float v[3] = {};
    const bool read = reader.ReadFloats(v, 3);
    *point = qeFloat3(v[0], v[1], v[2]);
    return read;
}

// The mesh instance's system of the first mesh element, null when any link is missing.
AnimationSystem* FirstSystem(QE_Assembly* assembly, QE_Mesh** meshOut)
{
    if (!assembly || assembly->Meshes.ElementNum() == 0 || !assembly->Meshes[0] || assembly->Meshes[0]->MeshId == -1) {
        return nullptr;
    }
    const uint32_t id = (uint32_t)assembly->Meshes[0]->MeshId;
    QE_Mesh* mesh = GetMeshChecked(id, "Engine\\Morvane\\Morvane_OrvaneAnimalCutScene", __LINE__, "PlayAnimation");
    MeshInstance* instance = mesh ? GetMeshInstance(id) : nullptr;
    *meshOut = mesh;
    return instance ? instance->Animation : nullptr;
}

}   // namespace

// Seconds of game time in this frame: a frame of 0.02 at speed 3 gives 0.06. Without an engine it
// is 0, so stands and walks make no progress.
float CutsceneGameStep()
{
    return QEngine ? QEngine->FrameDelta * GameSpeedFactor() : 0.0f;
}

// Adds a half turn about the vertical to the given rotation. With an identity rotation, a file
// point (1, 0, 2) ends up at about (-1, 0, -2).
qeMatrix CutsceneActionTransform(const qeMatrix& rotation)
{
    qeMatrix turn;
    MatrixRotationY(turn, PI_F);
    qeMatrix out;
    MatrixMultiply(out, turn, rotation);
    return out;
}

int32_t CutsceneToolRow(const wChar* key)
{
    const int32_t row = GetFieldIdByColumn(TOOL_TABLE, 1, key);
    if (row == -1) {
        LogMissingKey(TOOL_TABLE, key);
    }
    return row;
}

// Fills one action up to its closing brace or the end of the file. Attachment keywords are taken
// only when flavour.Tools is set; otherwise they are logged as wrong commands.
void ReadCutsceneAction(QE_TokenReader& reader, CutSceneAction* a, const qeMatrix& transform,
                        const CutsceneActionReader& flavour)
{
    reader.Next();                             // the opening brace, not compared
    wChar text[256];
    while (reader.Next() && !reader.Is(L"}")) {
        if (reader.Is(L"Keyname:")) {
            reader.ReadString(a->KeyName, CUTSCENE_ACTION_NAME);
        } else if (reader.Is(L"Position:")) {
            ReadPoint(reader, &a->Position);
        } else if (reader.Is(L"Direction:")) {
            ReadPoint(reader, &a->Direction);
        } else if (reader.Is(L"Animation:")) {
            reader.ReadString(a->Animation, CUTSCENE_ACTION_NAME);
        } else if (reader.Is(L"Duration:")) {
            reader.ReadFloat(&a->Duration);
        } else if (reader.Is(L"ActionSort:")) {
            if (reader.ReadString(text, 256)) {
                if (wcscmp(text, L"Stand") == 0) {
                    a->Sort = CUTSCENE_ACTION_STAND;
                } else if (wcscmp(text, L"Walk") == 0) {
                    a->Sort = CUTSCENE_ACTION_WALK;
                }
                // Any other sort is ignored.
            }
        } else if (flavour.Tools && (reader.Is(L"Attachment:") || reader.Is(L"AdditionalAttachment:"))) {
            int32_t* row = reader.Is(L"Attachment:") ? &a->ToolRow : &a->AdditionalToolRow;
            if (reader.ReadString(text, 256)) {
                *row = wcscmp(text, L"None") == 0 ? -1 : CutsceneToolRow(text);
            }
        } else {
            LogMessage(L"Error! %s Action Wrong command <%s>", flavour.Who, reader.Token());
        }
    }
    // Done after the loop, so the keywords may come in any order. Direction stays a point relative
    // to the origin, not a unit vector: UpdatePlaylist adds the origin and faces the animal there.
    a->Position = TransformFloat3(a->Position, transform);
    a->Direction = TransformFloat3(a->Direction, transform);
}

// Turns names into pointers to actions already read, so an action has to stand in the file before
// the playlist that names it. An unknown name is dropped without a message, and a name listed
// twice gives two entries.
void ReadCutscenePlaylist(QE_TokenReader& reader, CContainer<CutSceneAction>& actions,
                          CContainer<CutSceneAction>& playlist)
{
    reader.Next();                             // the opening brace, not compared
    while (reader.Next() && !reader.Is(L"}")) {
        for (uint32_t i = 0; i < actions.ElementNum(); i++) {
            if (wcscmp(actions[i]->KeyName, reader.Token()) == 0) {
                playlist.Add(actions[i]);
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// The animal cutscene
// ---------------------------------------------------------------------------------------

CMVOrvaneAnimalCutScene::~CMVOrvaneAnimalCutScene()
{
    Playlist.ClearPointers();                  // the actions are freed once, by their own list
}

// The playlist lets go first, since deleting the actions would leave its pointers dangling.
// CurrentIndex is kept; UpdatePlaylist returns at once because the playlist is empty and Animal is
// null.
void CMVOrvaneAnimalCutScene::Clear()
{
    Animal = nullptr;
    Playlist.ClearPointers();
    Actions.DeleteAllPointers();
    Owner = nullptr;
}

void CreateCityAnimalCutScene(CMVOrvaneAnimalCutScene* c, const wChar* path, const qeMatrix& rotation,
                              const qeFloat3& position, QEActor* owner)
{
    QE_TokenReader reader;
    // A file that does not open leaves a new scene's playlist empty, which is how
    // CreateSceneryAnimal notices the failure.
    if (!c || !path || !reader.Open(path)) {
        return;
    }
    const qeMatrix transform = CutsceneActionTransform(rotation);
    const CutsceneActionReader flavour{ L"CreateCityAnimalCutScene", false };
    wChar key[256];
    while (reader.Next() && !reader.Is(L"}")) {
        if (reader.Is(L"Animal:")) {
            if (reader.ReadString(key, 256)) {
                c->AnimalRow = GetFieldIdByColumn(ANIMAL_KIND_TABLE, 1, key);
                if (c->AnimalRow == -1) {
                    LogMissingKey(ANIMAL_KIND_TABLE, key);
                }
            }
        } else if (reader.Is(L"Action:")) {
            ReadCutsceneAction(reader, c->Actions.AddNew(), transform, flavour);
        } else if (reader.Is(L"PlayList:")) {
            ReadCutscenePlaylist(reader, c->Actions, c->Playlist);
        } else {
            LogMessage(L"Error! CreateCityAnimalCutScene Wrong command <%s>", reader.Token());
        }
    }
    reader.Close();
    if (c->Playlist.ElementNum() > 0) {
        c->CurrentIndex = 0;
        c->Elapsed = 0.0f;
    }
    c->Owner = owner;
    c->Origin = position;
    copywchar(path, ANIMAL_CUTSCENE_PATH, c->FilePath);
}

// Runs the current action for one step and, once it is done, sets up the next. After the last
// entry the playlist starts again, and a single entry follows itself.
void CMVOrvaneAnimalCutScene::UpdatePlaylist()
{
    if (CurrentIndex < 0 || (uint32_t)CurrentIndex >= Playlist.ElementNum() || !Animal) {
        return;
    }
    const CutSceneAction* current = Playlist[(uint32_t)CurrentIndex];
    const qeFloat3 origin = GetOrigin();
    bool advance = false;
    if (current->Sort == CUTSCENE_ACTION_STAND) {
        // Elapsed counts game time: a Duration of 4 at speed 2 lasts about 2 seconds of frame
        // time. A Duration of 0 ends on the first step.
        Elapsed += CutsceneGameStep();
        advance = !(Elapsed < current->Duration);
    } else if (current->Sort == CUTSCENE_ACTION_WALK) {
        const qeFloat3 target = origin + current->Position;
        // CUTSCENE_MOVE_RADIUS has to stay below this distance: MoveTo no longer moves inside its
        // radius, so with a larger one the animal would stop short and the walk would not end.
        if (DistanceFloat3(Animal->Position, target) < CUTSCENE_ARRIVAL_DISTANCE) {
            advance = true;
        } else {
            Animal->MoveTo(target, CUTSCENE_MOVE_RADIUS, CUTSCENE_MOVE_SPEED);
        }
    }
    if (advance) {
        CurrentIndex = (uint32_t)(CurrentIndex + 1) >= Playlist.ElementNum() ? 0 : CurrentIndex + 1;
        Elapsed = 0.0f;
        const CutSceneAction* next = Playlist[(uint32_t)CurrentIndex];
        if (next->Sort == CUTSCENE_ACTION_STAND) {
            // A walk ends anywhere within the arrival distance; a stand puts the animal exactly on
            // its point. The position goes first because TurnTo measures from it.
            Animal->Position = origin + next->Position;
            if (Animal->Assembly) {
                Animal->Assembly->Position = Animal->Position;
            }
            Animal->TurnTo(origin + next->Direction);
            Animal->PlayAnimation(next->Animation, 0.0f);
        } else if (next->Sort == CUTSCENE_ACTION_WALK && wcscmp(next->Animation, LastAnimation) != 0) {
            // Skipped when the clip name matches LastAnimation, because playing it again would
            // throw the running clip back to its start between two walks.
            Animal->PlayAnimation(next->Animation, 0.0f);
        }
    }
    copywchar(current->Animation, CUTSCENE_ACTION_NAME, LastAnimation);
}

// ---------------------------------------------------------------------------------------
// The scenery animal
// ---------------------------------------------------------------------------------------

CMVOrvaneSceneryAnimal::~CMVOrvaneSceneryAnimal()
{
    if (CutScene) {
        CutScene->Clear();
        delete CutScene;
        CutScene = nullptr;
    }
    if (Assembly) {
        Assembly->ReleaseAssemblyElements();
    }
}

// Takes one step towards target and returns true only when the animal already stands within r; the
// step that brings it there still returns false.
bool CMVOrvaneSceneryAnimal::MoveTo(const qeFloat3& target, float r, float s)
{
    const float d = DistanceFloat3(Position, target);
    if (d <= r) {
        return true;
    }
    // Only a small radius slows the approach. With r 0.5 and s 2, a distance of 0.7 is over 0.6
    // but within 0.75, so s becomes 1.2.
    if (r < 0.6f) {
        if (d <= 1.2f * r) {
            s *= 0.4f;
        } else if (d <= 1.5f * r) {
            s *= 0.6f;
        } else if (d <= 2.0f * r) {
            s *= 0.8f;
        }
    }
    s *= 1.0f + SpeedBonus;
    const qeFloat3 desired = NormalizeFloat3(target - Position);
    float dot = DotFloat3(NormalizeFloat3(ForwardVector), desired);
    dot = dot < -1.0f ? -1.0f : (dot > 1.0f ? 1.0f : dot);
    const float a = std::fabs(std::acos(dot));
    if (LengthSqFloat3(desired) > 0.00001f) {
        const float g = GameSpeedFactor();
        // The share of the turn made in this step: all of it above speed 5, none below speed 1.
        // Between them the angle picks a range and the speed a place in it: 0.6 radians gives 0.1
        // to 0.33, and speed 3 lies halfway, so t is 0.215.
        float t;
        if (g > 5.0f) {
            t = 1.0f;
        } else if (g < 1.0f) {
            t = 0.0f;
        } else {
            float lo = 0.05f, hi = 0.3f;
            if (a > 1.5f) {
                lo = 0.2f, hi = 0.4f;
            } else if (a > 1.0f) {
                lo = 0.15f, hi = 0.36f;
            } else if (a > 0.5f) {
                lo = 0.1f, hi = 0.33f;
            } else if (a > 0.35f) {
                lo = 0.075f, hi = 0.31f;
            }
            t = Lerp(lo, hi, (g - 1.0f) * 0.25f);
        }
        const qeFloat3 old = ForwardVector;
        qeFloat3 forward = LerpFloat3(old, desired, t);
        const bool zero = forward.x == 0.0f && forward.y == 0.0f && forward.z == 0.0f;
        // With t at 1 and the target straight behind, forward is the reverse of old and their unit
        // vectors cancel. A turn of 0.08 radians, about 4.6 degrees, lifts the squared sum to
        // about 0.0064 on the next step, above the limit, and the full turn goes through.
        if (zero || LengthSqFloat3(NormalizeFloat3(forward) + NormalizeFloat3(old)) < 0.0001f) {
            // Opposite directions: turn a little about the vertical instead.
            const float c = std::cos(0.08f), sn = std::sin(0.08f);
            forward = qeFloat3(old.x * c + old.z * sn, old.y, -old.x * sn + old.z * c);
        }
        ForwardVector = NormalizeFloat3(forward);
        if (Assembly) {
            qeFloat3 direction = ForwardVector;
            Assembly->SetDirection(direction, qeFloat3(0.0f, 1.0f, 0.0f));
        }
    }
    // Uses the angle from before this step's turn and multiplies what the approach left: 1.2 at
    // 0.6 radians becomes 0.84 with no SpeedBonus.
    if (a > 1.5f) {
        s *= 0.3f;
    } else if (a > 1.0f) {
        s *= 0.5f;
    } else if (a > 0.5f) {
        s *= 0.7f;
    } else if (a > 0.35f) {
        s *= 0.8f;
    } else if (a > 0.2f) {
        s *= 0.9f;
    }
    CurrentSpeed = s;
    if (s > 0.0f) {
        Position = Position + ForwardVector * (s * CutsceneGameStep());
        if (Assembly) {
            Assembly->Position = Position;
        }
    }
    return false;
}

void CMVOrvaneSceneryAnimal::TurnTo(const qeFloat3& target)
{
    const qeFloat3 v = NormalizeFloat3(target - Position);
    if (LengthSqFloat3(v) > 0.00001f) {
        if (Assembly) {
            qeFloat3 direction = v;
            Assembly->SetDirection(direction, qeFloat3(0.0f, 1.0f, 0.0f));
        }
        ForwardVector = v;
    }
}

// Switches to the clip at once. Nothing changes while the animations are not loaded, or when the
// mesh has no such clip or the runtime no node for it, so a wrong name in a scene file leaves the
// old motion running.
void CMVOrvaneSceneryAnimal::PlayAnimation(const wChar* clipName, float startOffset)
{
    QE_Mesh* mesh = nullptr;
    AnimationSystem* system = FirstSystem(Assembly, &mesh);
    if (!mesh || !system || mesh->AnimationLoadState != ANIMATION_LOADED || !clipName) {
        return;
    }
    AnimationClip* clip = mesh->Animations.GetAnimation(clipName);
    if (!clip) {
        return;
    }
    AnimationSystemRuntime* r = &system->Runtime;
    SkinNode* node = r->FindNode(clip->Name);
    if (!node) {
        return;
    }
    r->SetQueuedNode(nullptr);
    r->SetCurrentNode(node);
    if (!node->Clip) {
        return;
    }
    r->EmptyNodeStack();
    AddSkinNodeToStack(r, node, true, startOffset);
    r->PlayState = 0;
}

// Returns column 3 of the animal's row, which CreateSceneryAnimal keeps as ZoomLimit. The rotation
// is reset to identity here, so the animal must be turned after loading, not before.
float CMVOrvaneSceneryAnimal::LoadSceneryAnimalAssembly(int32_t row, const qeFloat3& position)
{
    const wChar* model = GetFieldString(ANIMAL_KIND_TABLE, 2, row);
    if (!model) {
        model = QueryFieldString(ANIMAL_KIND_TABLE, row, 2);   // logs the bad row
    }
    if (!Assembly) {
        Assembly = new QE_Assembly;
    }
    QE_Assembly::LoadModelEntity(Assembly, model, true, 0);
    Assembly->Position = position;
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    qeMatrix rotation;
    OrthonormalizeMatrix(rotation, identity);
    Assembly->SetRotationMatrix(rotation);
    Assembly->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(Assembly, 0.0f, true, nullptr);
    Assembly->SetFlagTree(0);
    Assembly->InView = 1;
    Assembly->AABBUse = 1;
    return GetFieldFloat(ANIMAL_KIND_TABLE, 3, row);
}

// Steps the clips of the model and its direct children, then updates the assembly with the same
// step. Meshes with id -1 and inactive systems are passed over.
void CMVOrvaneSceneryAnimal::UpdateSceneryAnimalAssembly()
{
    if (!Assembly) {
        return;
    }
    const float step = CutsceneGameStep();
    auto stepElements = [step](QE_Assembly* a) {
        for (uint32_t i = 0; i < a->Meshes.ElementNum(); i++) {
            const int32_t id = a->Meshes[i]->MeshId;
            MeshInstance* instance = id == -1 ? nullptr : GetMeshInstance((uint32_t)id);
            if (instance && instance->Animation && instance->Animation->Active) {
                UpdateAnimationSystem(&instance->Animation->Runtime, step);
            }
        }
    };
    stepElements(Assembly);
    for (uint32_t c = 0; c < Assembly->Children.ElementNum(); c++) {
        if (Assembly->Children[c]) {
            stepElements(Assembly->Children[c]);
        }
    }
    QE_Assembly::UpdateAssembly(Assembly, step, true, nullptr);
}

// Does not free the animal itself. Assembly is set to null so that the destructor passes over it,
// and the emptied CutScene is left for the destructor to delete.
void CMVOrvaneSceneryAnimal::Release()
{
    if (SceneryAnimalServicesTable.RemoveObject) {
        SceneryAnimalServicesTable.RemoveObject(this);
    }
    if (CutScene) {
        CutScene->Clear();
    }
    if (Assembly) {
        Assembly->ReleaseAssemblyElements();
        delete Assembly;
        Assembly = nullptr;
    }
}

// ---------------------------------------------------------------------------------------
// The manager
// ---------------------------------------------------------------------------------------

CMVOrvaneSceneryAnimalManager& GetSceneryAnimalManager()
{
    static CMVOrvaneSceneryAnimalManager manager;
    return manager;
}

CMVOrvaneSceneryAnimal* CMVOrvaneSceneryAnimalManager::CreateSceneryAnimal(const wChar* path, const qeMatrix& rotation,
                                                                           const qeFloat3& position, QEActor* owner)
{
    CMVOrvaneAnimalCutScene* cutscene = new CMVOrvaneAnimalCutScene;
    CreateCityAnimalCutScene(cutscene, path, rotation, position, owner);
    if (cutscene->Playlist.ElementNum() == 0 || cutscene->CurrentIndex < 0 ||
        (uint32_t)cutscene->CurrentIndex >= cutscene->Playlist.ElementNum()) {
        LogMessage(L"Error! Created AnimalCutScene [%s] doesn't have anything in the playlist!", path ? path : L"");
        delete cutscene;
        return nullptr;
    }
    const CutSceneAction* first = cutscene->Playlist[(uint32_t)cutscene->CurrentIndex];
    const qeFloat3 origin = cutscene->GetOrigin();
    CMVOrvaneSceneryAnimal* animal = new CMVOrvaneSceneryAnimal;
    animal->Position = origin + first->Position;
    // The order matters: the model must be loaded before PlayAnimation can find its mesh and
    // before TurnTo can turn it, and TurnTo also needs the Position set above.
    animal->ZoomLimit = animal->LoadSceneryAnimalAssembly(cutscene->AnimalRow, animal->Position);
    animal->PlayAnimation(first->Animation, 0.0f);
    animal->TurnTo(origin + first->Direction);
    animal->CutScene = cutscene;
    cutscene->Animal = animal;
    animal->HasOwner = owner ? 1 : 0;
    Animals.Add(animal);
    return animal;
}

// A hidden or paused animal gets no UpdatePlaylist, so its scene stands still and later goes on
// from the same place.
void CMVOrvaneSceneryAnimalManager::UpdateSceneryAnimals()
{
    const SceneryAnimalServices& s = SceneryAnimalServicesTable;
    const float zoom = s.CameraZoom ? s.CameraZoom() : 0.0f;
    for (uint32_t i = 0; i < Animals.ElementNum(); i++) {
        CMVOrvaneSceneryAnimal* a = Animals[i];
        if (!a || !a->Assembly) {
            continue;
        }
        if (!a->Paused) {
            const QEActor* owner = a->CutScene ? a->CutScene->Owner : nullptr;
            const bool working = !owner || !s.OwnerWorking || s.OwnerWorking(owner);
            const bool inView = !s.InView || s.InView(a->Position, a->Assembly->FrustumRadius, a->Assembly);
            // The zoom may reach ZoomLimit but not pass it: a limit of 40 still shows the animal
            // at zoom 40 and hides it at 55.
            a->VisibleThisFrame = working && a->ZoomLimit >= zoom && inView ? 1 : 0;
        }
        if (a->VisibleThisFrame && !a->Paused) {
            if (a->CutScene) {
                a->CutScene->UpdatePlaylist();
            }
            a->Assembly->EyePosition = EyePositionGlobal;
            a->Assembly->DistanceToEye = DistanceFloat3(a->Position, EyePositionGlobal);
            a->Assembly->InView = 1;
        } else {
            a->Assembly->InView = 0;
        }
        // ShownLastFrame gives one more update with InView cleared after the animal disappears;
        // from then on it is skipped until it shows again.
        if (a->Assembly->InView || a->ShownLastFrame) {
            a->UpdateSceneryAnimalAssembly();
        }
        a->ShownLastFrame = a->Assembly->InView;
    }
}

// A null animal skips the loop and ends at the log line, like one that is not in the list. Release
// runs before the element is removed because it still needs the object.
void CMVOrvaneSceneryAnimalManager::ReleaseSceneryAnimal(CMVOrvaneSceneryAnimal* animal)
{
    for (uint32_t i = 0; animal && i < Animals.ElementNum(); i++) {
        if (Animals[i] == animal) {
            animal->Release();
            Animals.DeleteElement((int32_t)i);
            return;
        }
    }
    LogMessage(L"Error! [CMVOrvaneSceneryAnimalManager::ReleaseSceneryAnimal] Given SceneryAnimal for deletion couldn't be found!");
}

void CMVOrvaneSceneryAnimalManager::ReleaseAll()
{
    for (uint32_t i = 0; i < Animals.ElementNum(); i++) {
        if (Animals[i]) {
            Animals[i]->Release();
        }
    }
    Animals.ClearPointers();
}
