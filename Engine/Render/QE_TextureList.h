#pragma once
// The texture list: every texture the program draws with is a numbered slot of one
// table. Files load synchronously or on loader threads started by the manager step;
// cube textures are assembled from six face files; code can register slots it fills
// itself (the colour palette). Holders count their uses; a slot whose last use is given
// back is queued and freed by the next manager step. Until a slot is ready, draw code
// gets the missing texture (slot 0) or the missing cube (slot 1) in its place.

#include "QE_Ids.h"
#include "QE_Types.h"
#include "QE_GlobalList.h"
#include "QE_Math.h"

#include <d3d11.h>
#include <windows.h>
#include <cstdint>

// Texture kinds.
const int32_t TS_TEXTURE2D    = 0;             // two-dimensional view over all mips
const int32_t TS_DEFAULTVIEW  = 1;             // the view the resource itself describes
const int32_t TS_TEXTURECUBE  = 2;             // cube view over all mips

// Slot states.
const int32_t TLS_READY   = 0;                 // the view is final (perhaps a fallback)
const int32_t TLS_LOADING = 1;                 // a loader thread or code is producing it
const int32_t TLS_QUEUED  = 2;                 // waits for a loader thread
const int32_t TLS_NEW     = 5;                 // fresh record, never handed out

const int32_t TEXTURE_PATH_CAPACITY     = 256;
const int32_t TEXTURE_LOAD_PATH_CAPACITY = 270;
const int32_t CUBE_FACE_MATERIAL_KIND   = 40;  // material texture kind of a cube built from faces
const int32_t PALETTE_SIDE              = 400;
const int32_t PALETTE_BYTES             = PALETTE_SIDE * PALETTE_SIDE * 4;

struct TextureSlot {
    int32_t                   Id;              // equals the slot's index
    int32_t                   Kind;            // TS_ kind
    ID3D11ShaderResourceView* View;            // what draw code binds; one reference held
    uint8_t                   InUse;           // 1 while the slot belongs to a texture
    wChar                     Path[TEXTURE_PATH_CAPACITY];   // resolved lower-case path, or the given name
    int32_t                   UseCount;        // holders
    qeFloat2                  Size;            // mip 0 in pixels
    int32_t                   State;           // TLS_ state
    uint8_t                   ReleasePending;  // the uses reached 0; waits to be freed
    HANDLE                    LoaderThread;    // closed by the manager step
    int32_t                   MaterialTextureKind;   // set by the material readers; -1 at creation
    uint8_t                   Opaque;          // 1 when every texel of the loaded file has full alpha

    TextureSlot();
};

// The texture manager, owned by the engine root: the release queue (also carrying
// loading requests) and the slots. Made and freed with the root; a new manager starts
// with no slots, so the missing-texture ids are none until InitTextureManager.
class TextureList {
public:
    ReleaseQueue               Queue;          // slot ids waiting for a loader or to be freed; unordered
    QE_GlobalList<TextureSlot> Texture;        // the slot table: room for 3000 slots
    int32_t                    Id;             // -1

    TextureList();
    ~TextureList();                            // the slots and the queued ids go with it
    TextureList(const TextureList&) = delete;
    TextureList& operator=(const TextureList&) = delete;
};

TextureList* GetTextureList();                 // the root's texture manager
extern int32_t MissingTextureId;               // slot 0 once the manager is initialised
extern int32_t MissingCubeId;                  // slot 1

// Start-up and shutdown.
int32_t InitTextureManager();
int32_t ReleaseAllTextures();

// Slots.
int32_t      RegisterTextureSlot(const wChar* name, int32_t kind);
TextureSlot* GetTexture(int32_t id);           // locks and unlocks; nothing outside the table
void         UnlockTexture(int32_t id);
ID3D11ShaderResourceView** GetTextureView(int32_t id);
const wChar* GetTextureName(int32_t id);
int32_t      CopyTextureName(int32_t id, wChar* buffer);      // buffer of TEXTURE_PATH_CAPACITY
qeFloat2     GetTextureSize(int32_t id);
// True when the slot's own loaded file has full alpha in every texel (a fallback, a render
// target, a texture not loaded from a file: false).
bool         IsTextureOpaque(int32_t id);
void         SetTextureMaterialKind(int32_t id, int32_t kind);
void         IncreaseTextureUsageInSlot(int32_t id);
int32_t      ReleaseTexture(int32_t id);
int32_t      FindTextureByPath(const wChar* path);
void         FreeTextureSlot(int32_t id);
// A slot that shows the missing texture or the missing cube in place of its own file (its
// load failed), or has no view at all; false for the two fallback slots themselves.
bool         IsFallbackTexture(int32_t id);

// Waits and counts.
bool    IsAnyTexturesWaitingForReleaseOrUnloaded();
bool    IsAnyTexturesWaitingForReleaseOrUnloadedDebug();
int32_t CountTexturesNotReady();
int32_t GetLoadingTextureCount();              // slots queued for or inside a loader; 0 when idle
void    CountTextures(int32_t& inUse, int32_t& notReady);

// Loading.
int32_t LoadTexture(const wChar* path, int32_t kind, int32_t wic);
// A texture batch: between its begin and its end, LoadTexture of a DDS file answers its
// slot at once and the file is read and made on the batch's reader threads
// (TEXTURE_BATCH_READERS), beside the caller's own work. A slot of the batch that is asked
// for its view or its size before it is ready is waited for; the end waits for every slot
// of the batch, so that after it each of them is as a plain LoadTexture leaves it.
// Batches nest: the outermost end waits. Main thread only.
const int32_t TEXTURE_BATCH_READERS = 4;
void    BeginTextureBatch();
void    EndTextureBatch();
int32_t CountTextureBatchReads();              // slots of the open batch not yet ready
// The picture file at path (any format the system's imaging component knows: the save
// pictures) as a texture of the device; the result code alone (LoadTexture logs it).
HRESULT DecodeWithWic(const wChar* path, ID3D11Resource** resource);
int32_t LoadTextureAsync(const wChar* path, int32_t kind);
int32_t LoadCubemapTextureFromFilesAsync(const wChar* prefix);
void    UpdateTextureManager();
DWORD WINAPI TextureManagerThreadLoading(void* slotRecord);
int32_t ReLoadTexture(int32_t id);
void    SaveTextureToPng(const wChar* fileName, ID3D11DeviceContext* context, ID3D11Resource* texture);


// The 400 x 400 colour palette.
struct RGBPaletteHolder {
    uint8_t* Pixels;                           // PALETTE_BYTES, or null
    int32_t  TextureId;                        // -1 when none
    uint8_t  Loaded;
};
RGBPaletteHolder* GetRGBPalette();
void    LoadRGBPalette(RGBPaletteHolder* holder);
uint8_t CreatePaletteTexture(RGBPaletteHolder* holder, const void* ddsHeader, const uint8_t* pixels);
void    ReleaseRGBPalette();
void    DestroyRGBPalette();
