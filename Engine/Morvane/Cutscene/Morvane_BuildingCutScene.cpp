// The buildings' own cutscenes: one display villager per file, working at the building.
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneAnimalCutScene.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cwchar>

namespace {

const int32_t VILLAGER_KIND_TABLE = 75;
// Used when the file has no "Human:" line.
const int32_t DEFAULT_VILLAGER_KIND = 12;
const float   WALK_ANIMATION_SPEED = 0.8f;

// Looks the key up in column 1. An unknown key is logged and still returned as -1, so the caller
// has to cope with that value.
int32_t TopLevelRow(int32_t table, const wChar* key)
{
    const int32_t row = GetFieldIdByColumn(table, 1, key);
    if (row == -1) {
        const BaseTable* t = GetBaseTable(table);
        LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", t ? t->Name : L"", 1, key);
    }
    return row;
}

void FacePoint(CMVOrvaneHuman* v, const qeFloat3& target)
{
    const qeFloat3 d = NormalizeFloat3(target - v->Position);
    // A target at the villager's own position gives no usable direction. The test then keeps the
    // old facing.
    if (LengthSqFloat3(d) > 0.00001f) {
        v->ForwardVector = d;
        if (v->Assembly) {
            qeFloat3 direction = d;
            v->Assembly->SetDirection(direction, qeFloat3(0.0f, 1.0f, 0.0f));
        }
    }
}

void ApplyTools(CMVOrvaneHuman* v, const CutSceneAction* a)
{
    // A row of -1 is still handed on. Only a value below -1 leaves the tool as it is.
    if (a->ToolRow >= -1) {
        v->AddWorkerTool(a->ToolRow);
    }
    if (a->AdditionalToolRow >= -1) {
        v->AddAdditionalTool(a->AdditionalToolRow);
    }
}

}   // namespace

void CreateCityBuildingCutScene(CMVOrvaneBuildingCutScene* c, const wChar* path, QEActor* owner, const qeMatrix& rotation)
{
    QE_TokenReader reader;
    // When the file cannot be opened nothing has been changed yet: no villager, no actions and no
    // owner.
    if (!c || !path || !reader.Open(path)) {
        return;
    }
    const qeMatrix transform = CutsceneActionTransform(rotation);
    const CutsceneActionReader flavour{ L"CreateCityBuildingCutScene", true };
    int32_t villagerKind = DEFAULT_VILLAGER_KIND;
    int32_t tool = -1;
    int32_t additionalTool = -1;
    wChar key[256];
    // Reading stops at the closing brace or at the end of the input. An unknown word is logged and
    // reading goes on with the next token.
    while (reader.Next() && !reader.Is(L"}")) {
        if (reader.Is(L"Human:")) {
            if (reader.ReadString(key, 256)) {
                villagerKind = TopLevelRow(VILLAGER_KIND_TABLE, key);
            }
        } else if (reader.Is(L"Attachment:")) {
            if (reader.ReadString(key, 256)) {
                tool = CutsceneToolRow(key);   // "None" is a key here too
            }
        } else if (reader.Is(L"AdditionalAttachment:")) {
            if (reader.ReadString(key, 256)) {
                additionalTool = CutsceneToolRow(key);
            }
        } else if (reader.Is(L"Action:")) {
            ReadCutsceneAction(reader, c->Actions.AddNew(), transform, flavour);
        } else if (reader.Is(L"PlayList:")) {
            // The playlist reader is given the actions read so far. The playlist points at entries
            // that Actions owns.
            ReadCutscenePlaylist(reader, c->Actions, c->Playlist);
        } else {
            LogMessage(L"Error! CreateCityBuildingCutScene Wrong command <%s>", reader.Token());
        }
    }
    reader.Close();
    const CutSceneAction* first = nullptr;
    // With an empty playlist the index is left alone and the villager is placed at the owner's
    // position without an animation.
    if (c->Playlist.ElementNum() > 0) {
        first = c->Playlist[0];
        c->CurrentIndex = 0;
        c->Elapsed = 0.0f;
    }
    c->Owner = owner;
    // Action positions are offsets from the owner. Without an owner they count from the world's
    // origin.
    const qeFloat3 origin = owner ? owner->Position : qeFloat3(0.0f, 0.0f, 0.0f);
    const qeFloat3 start = first ? first->Position : qeFloat3(0.0f, 0.0f, 0.0f);
    CContainer<CMVOrvaneHuman>* list = SceneryAnimalServicesTable.CutsceneHumans ? SceneryAnimalServicesTable.CutsceneHumans()
                                                                                  : nullptr;
    CMVOrvaneHuman* v = CreateCutsceneHuman(list, villagerKind, origin + start);
    c->Humans.Add(v);
    v->AddWorkerTool(tool);
    v->AddAdditionalTool(additionalTool);
    v->CutsceneShown = 0;                      // the building shows it later
    if (first) {
        v->PlayAnimation(first->Animation, 0.0f);
        // Direction is used as a point relative to the owner, not as a vector: the villager looks
        // from where he stands towards that point.
        FacePoint(v, origin + first->Direction);
    }
}

void CMVOrvaneBuildingCutScene::UpdatePlaylist()
{
    // Covers the empty playlist too, and so a cutscene that has been released.
    if (CurrentIndex < 0 || (uint32_t)CurrentIndex >= Playlist.ElementNum()) {
        return;
    }
    const CutSceneAction* current = Playlist[(uint32_t)CurrentIndex];
    const qeFloat3 origin = Owner ? Owner->Position : qeFloat3(0.0f, 0.0f, 0.0f);
    CMVOrvaneHuman* v = Humans.ElementNum() > 0 ? Humans[0] : nullptr;
    bool advance = false;
    if (current->Sort == CUTSCENE_ACTION_STAND) {
        Elapsed += CutsceneGameStep();         // with or without a villager
        // Reaching the duration exactly is enough. With a duration of 2.0 and steps of 0.5, the
        // fourth update advances. Time beyond the duration is dropped, because Elapsed restarts at
        // zero.
        advance = !(Elapsed < current->Duration);
    } else if (current->Sort == CUTSCENE_ACTION_WALK && v) {
        const qeFloat3 target = origin + current->Position;
        if (DistanceFloat3(v->Position, target) < CUTSCENE_ARRIVAL_DISTANCE) {
            advance = true;
        } else {
            v->AnimationSpeedFactor = WALK_ANIMATION_SPEED;
            v->MoveTowards(target, CUTSCENE_MOVE_RADIUS, CUTSCENE_MOVE_SPEED);
        }
    }
    if (advance) {
        // The playlist runs in a circle: with 3 entries, index 2 goes to 0. A single entry follows
        // itself.
        CurrentIndex = (uint32_t)(CurrentIndex + 1) >= Playlist.ElementNum() ? 0 : CurrentIndex + 1;
        Elapsed = 0.0f;
        const CutSceneAction* next = Playlist[(uint32_t)CurrentIndex];
        if (v) {
            if (next->Sort == CUTSCENE_ACTION_STAND) {
                // A walk ends within the arrival distance and not on the spot, so standing sets
                // the exact position. The assembly is moved along so that the two agree.
                v->Position = origin + next->Position;
                if (v->Assembly) {
                    v->Assembly->Position = v->Position;
                }
                FacePoint(v, origin + next->Direction);
                v->PlayAnimation(next->Animation, 0.0f);
                // Undoes the slower factor that walking sets.
                v->AnimationSpeedFactor = 1.0f;
            } else if (next->Sort == CUTSCENE_ACTION_WALK && wcscmp(next->Animation, LastAnimation) != 0) {
                v->PlayAnimation(next->Animation, 0.0f);
            }
            ApplyTools(v, next);
        }
    }
    // Stored after the comparison above and taken from the action this update began with, so the
    // comparison sees the name from an earlier update.
    copywchar(current->Animation, CUTSCENE_ACTION_NAME, LastAnimation);
}

void CMVOrvaneBuildingCutScene::Release()
{
    for (uint32_t i = 0; i < Humans.ElementNum(); i++) {
        // The villagers are handed to the service for removal, and the list afterwards only
        // forgets its pointers.
        if (Humans[i] && SceneryAnimalServicesTable.RemoveObject) {
            SceneryAnimalServicesTable.RemoveObject(Humans[i]);
        }
    }
    Humans.ClearPointers();
    // The playlist shares its entries with Actions, so it drops them without deleting. Actions
    // then deletes each one once.
    Playlist.ClearPointers();
    Actions.DeleteAllPointers();
    Owner = nullptr;
}
