#pragma once
// What the game keeps for a whole run, built once by InitGameRunRecords and released by
// ReleaseGameRunRecords (members of the game-global object), with the small operations on
// the game globals: the screen colour, the actor-identity test and the DLC query.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Mutex.h"

#include <cstdint>

struct ID3D11Buffer;
struct ID3D11ShaderResourceView;
class QDL2_GameGlobalClass;

const int32_t TILE_VALUE_SIDE      = 130;
const int32_t TILE_VALUE_COUNT     = TILE_VALUE_SIDE * TILE_VALUE_SIDE;   // 16,900
const int32_t TILE_VALUE_VS_SLOT   = 22;
const int32_t SAVE_PICTURE_WIDTH   = 436;
const int32_t SAVE_PICTURE_HEIGHT  = 246;

// An element of a locked list; its owner's code gives it a meaning.
struct LockedListEntry {
    virtual ~LockedListEntry() {}
};

// A list that the script commands, the game update and the release share: writers lock
// the mutex and set the busy flag while they change it.
struct LockedList {
    uint8_t                     Busy = 0;
    EngineMutex                 Mutex;
    CContainer<LockedListEntry> Entries{ 150, 150 };
    int32_t                     Value = 0;

    void Release();                            // lock, busy, delete the entries, not busy, unlock
};

// The placement tools' grid (130 x 130 cells) into the tile value grid, its buffer and the
// overlay texture the ground markers show, under the render lock.
void UploadPlacementGrid(const int32_t* cells);

QDL2_GameGlobalClass* GetGameGlobal();
bool         SetGameplayInputMode(QDL2_GameGlobalClass* game, int32_t state);
const float* GetScreenFadeColour(QDL2_GameGlobalClass* game);   // also known as GetDayNightBlend

// Records whose third pointer-sized field points to a world object: equal when both
// objects carry the same unique actor id.
typedef bool (*EqualValuesFunction)(const void* a, const void* b);
bool                EqualActorIds(const void* a, const void* b);
EqualValuesFunction GetEqualValuesFunction();

bool IsDlcActive(int32_t id);

// The render target of a target id (not its registry index); null for an id outside the registry.
struct RenderTargetTexture;
RenderTargetTexture* GetRenderTargetById(int32_t id);                  // an active entry of the root's DLC list has that id
