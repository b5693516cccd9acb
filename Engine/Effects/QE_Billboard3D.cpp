// The billboard holder: its resources from start-up to release and the parts' ageing.

#include "QE_Billboard3D.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"

#include <cstdlib>
#include <cwchar>
#include <d3d11.h>

namespace {

const float TWO_PI = 6.28318530718f;
const wChar* const MODEL_FILES[BILLBOARD_MODEL_COUNT] = { L"Plane.mdl", L"Sphere.mdl", L"HalfSphere.mdl", L"TwoHalfSphere.mdl",
                                                          L"Billboard.mdl" };
const wChar* const CURVE_FILES[3] = { L"Shockwave0.gra", L"Shockwave1.gra", L"Billboard2.gra" };

// The one holder, made by InitBillboardSystem and deleted by ReleaseBillboardSystem. Outside that
// span it is null, so each function that uses it tests it first.
C3dBillboardHolder* Holder = nullptr;
// Read only when a part is created: a change made through BillboardDrift reaches later parts,
// while living ones keep the drift they copied.
qeFloat3            GlobalDrift;

float Clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }   // NaN gives 0

// Without a device, or when creation fails, Constants stays null and start-up goes on.
void CreateConstantBuffer(C3dBillboardHolder* holder)
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device) {
        return;
    }
    D3D11_BUFFER_DESC desc = {};
    // Direct3D 11 wants a constant buffer's size in multiples of 16 bytes; 256 is one, and a new
    // size must be too.
    desc.ByteWidth = BILLBOARD_CONSTANTS_SIZE;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
    if (FAILED(device->Device->CreateBuffer(&desc, nullptr, &holder->Constants))) {
        LogMessage(L"Error! InitBillboardSystem CreateBuffer");
        holder->Constants = nullptr;
    }
}

void DeleteParts(CContainer<C3dBillboardPart>& parts)
{
    for (uint32_t i = 0; i < parts.ElementNum(); i++) {
        delete parts[i];
    }
    parts.Reset();
}

}   // namespace

C3dBillboardHolder::C3dBillboardHolder()
{
    for (qeMatrix& m : Matrices) {
        MakeIdentityMatrix(m);
    }
}

C3dBillboardHolder* GetBillboardHolder() { return Holder; }
qeFloat3&           BillboardDrift() { return GlobalDrift; }

/*
================
InitBillboardSystem

The holder and what the parts are made with: two shaders, the noise texture, one texture
per row of the billboard table (keyed by its name), the five shape models kept out of the
scene's mesh pass, the three fade curves and the constant buffer.
================
*/
int32_t InitBillboardSystem()
{
    if (!Holder) {
        Holder = new C3dBillboardHolder();
    }
    const wChar* data = QEngine ? QEngine->DataFolder : L"Data";
    wChar path[MAX_PATH];
    FormatString(path, L"%s\\Shaders\\qdl_shockwave.fx", data);
    Holder->ShockWaveShader = CreateShaderFromFile(path, 4, 0, GetGlobalShaderMacros());
    FormatString(path, L"%s\\Shaders\\qdl_billboard.fx", data);
    Holder->BillboardShader = CreateShaderFromFile(path, 4, 0, GetGlobalShaderMacros());
    FormatString(path, L"%s\\Textures\\Effects\\noise512.dds", data);
    Holder->NoiseTexture = LoadTextureAsync(path, TS_TEXTURE2D);
    if (Holder->NoiseTexture == -1) {
        LogMessage(L"Error! InitBillboardSystem - Texture path not exist: <%s>", path);
    }
    // An entry is added for each row even when its texture fails to load, so the list keeps the
    // table's order. Field 2 is the texture file, passed on without the data folder in front;
    // field 1 is the key.
    for (int32_t row = 0; row < GetBaseRowCount(BILLBOARD_TEXTURE_TABLE); row++) {
        BillboardTexture* entry = Holder->tShockWaveTexture.Add(new BillboardTexture);
        const wChar* file = QueryFieldString(BILLBOARD_TEXTURE_TABLE, row, 2);
        entry->Texture = LoadTextureAsync(file, TS_TEXTURE2D);
        if (entry->Texture == -1) {
            LogMessage(L"Error! InitBillboardSystem - Texture path not exist %d: <%s>", row, file);
        }
        // wcsncpy writes no terminator when the source fills the count, hence the zero set by hand
        // below. A name of 40 characters keeps its first 31.
        wcsncpy(entry->KeyName, QueryFieldString(BILLBOARD_TEXTURE_TABLE, row, 1), BILLBOARD_KEY_CAPACITY - 1);
        entry->KeyName[BILLBOARD_KEY_CAPACITY - 1] = 0;
    }
    for (int32_t i = 0; i < BILLBOARD_MODEL_COUNT; i++) {
        FormatString(path, L"%s\\Models\\Shockwave\\%s", data, MODEL_FILES[i]);
        // The id is stored signed because -1 marks an empty slot and release passes over negative
        // numbers.
        const uint32_t id = CreateMesh(path, false, false, 0, nullptr, nullptr, nullptr);
        Holder->Models[i] = (int32_t)id;
        if (MeshInstance* instance = GetMeshInstance(id)) {
            instance->State.HandedOut[1] = 0;  // never drawn by the scene's mesh pass
        }
    }
    // Curves 0 to 2 serve fade laws 2 to 4 in BillboardFade, so the order of CURVE_FILES decides
    // which law reads which file.
    for (int32_t i = 0; i < 3; i++) {
        FormatString(path, L"%s\\Graphs\\%s", data, CURVE_FILES[i]);
        Holder->Curves[i].Load(path);
    }
    CreateConstantBuffer(Holder);
    // Zero is returned even when a resource failed to load; failures show only in the log and in
    // numbers left at -1.
    return 0;
}

// Takes a part from the free list or makes one, and assigns all of its fields, since a reused part
// still holds the values of its previous life. A field added to the part must be set here as well.
// The holder owns the part: the returned pointer is good only until UpdateBillboards retires it,
// after which the same object may become another billboard.
C3dBillboardPart* Create3dBillboard(float delay, int32_t model, int32_t texture, const qeFloat3& position, const qeFloat3& startSize,
                                    const qeFloat3& endSize, float duration, float valueA, const qeFloat4& colour, float valueB,
                                    const qeFloat3& extra, bool randomFlip, int32_t fadeLaw, const qeFloat3& vectorA,
                                    const qeFloat3& vectorB, CReferencedObject* owner)
{
    if (!Holder) {
        LogMessage(L"Error! Create3dBillboard: no billboard holder");
        return nullptr;
    }
    C3dBillboardPart* part = nullptr;
    if (Holder->FreePart.ElementNum() > 0) {
        part = Holder->FreePart[0];
        Holder->FreePart.DeletePointerOrder(0);   // kept: it is reused
    } else {
        part = new C3dBillboardPart;
    }
    Holder->Part.Add(part);
    part->Owner.Set(owner);
    part->Position = position;
    part->Model = model;
    part->Texture = texture;
    part->StartSize = startSize;
    part->EndSize = endSize;
    part->Duration = duration;
    part->ValueA = valueA;
    part->BaseColour = colour;
    part->Colour = colour;
    part->ValueB = valueB;
    part->Extra = extra;
    part->FadeLaw = fadeLaw;
    part->VectorA = vectorA;
    part->VectorB = vectorB;
    part->Age = 0.0f;
    // The delay is stored negated and counted up: a delay of 2 starts at -2 and the part begins to
    // age once 2 units of dt have passed.
    part->Delay = -delay;
    part->Fade = 0.0f;
    // Size and Fade stay at zero until UpdateBillboards first ages the part.
    part->Size = qeFloat3(0.0f, 0.0f, 0.0f);
    // rand() % 101 gives 0 to 100 and 51 to 100 flip, 50 values of 101. Without randomFlip the
    // first rand() is not called at all.
    part->Flip = randomFlip && rand() % 101 > 50 ? 1 : 0;
    // A start angle in steps of a thousandth of a turn: 250 gives a quarter turn, about 1.571.
    part->Angle = (float)(rand() % 1000) / 1000.0f * TWO_PI;
    part->Drift = GlobalDrift;
    return part;
}

float BillboardFade(int32_t law, float t)
{
    float fade = 0.0f;
    switch (law) {
    case 0: fade = 1.0f - t; break;
    // Full until 0.6, then a straight fall to 0 at the end. The two pieces meet, as 2.5 - 2.5 *
    // 0.6 is 1; at t = 0.8 the fade is 0.5.
    case 1: fade = t < 0.6f ? 1.0f : 2.5f - 2.5f * t; break;
    case 2:
    case 3:
    case 4: fade = Holder ? Holder->Curves[law - 2].GetValue(t) : 0.0f; break;
    default: break;                            // a law the parts do not have: faded out
    }
    // t passes 1 when the last step overshoots the duration: law 0 at t = 1.02 gives -0.02, which
    // becomes 0.
    return Clamp01(fade);
}

/*
================
UpdateBillboards

Finished parts go to the free list first; the rest wait out their delay, then grow,
fade by their law and drift.
================
*/
void UpdateBillboards(float dt)
{
    if (!Holder) {
        return;
    }
    CContainer<C3dBillboardPart>& parts = Holder->Part;
    // Backwards, so that taking an element out does not disturb the indices still to be visited.
    for (int32_t i = (int32_t)parts.ElementNum() - 1; i >= 0; i--) {
        C3dBillboardPart* part = parts[(uint32_t)i];
        // Tested before this call's ageing, so a part that reaches its duration stays listed in
        // its final state until the next call. A duration of 0 retires the part at the first
        // update, whatever its delay.
        if (part->Age >= part->Duration) {
            // A part waiting in the free list must not go on referring to the object it followed.
            part->Owner.Release();
            Holder->FreePart.Add(part);
            parts.DeleteElement(i);
        }
    }
    for (int32_t i = (int32_t)parts.ElementNum() - 1; i >= 0; i--) {
        C3dBillboardPart* part = parts[(uint32_t)i];
        part->Delay += dt;
        if (part->Delay < 0.0f) {
            continue;
        }
        // The whole step counts once the delay is over: with Delay at -0.05 and dt 0.1, Age rises
        // by 0.1 and not by 0.05.
        part->Age += dt;
        const float t = part->Duration > 0.0f ? part->Age / part->Duration : 1.0f;
        part->Size = part->StartSize + (part->EndSize - part->StartSize) * t;
        part->Fade = BillboardFade(part->FadeLaw, t);
        // Worked out from BaseColour each time; multiplying Colour itself would compound the fade
        // from one update to the next.
        part->Colour = qeFloat4(part->BaseColour.x, part->BaseColour.y, part->BaseColour.z, part->BaseColour.w * part->Fade);
        part->Position = part->Position + part->Drift * dt;
    }
}

void ReleaseBillboardSystem()
{
    if (!Holder) {
        return;
    }
    DeleteParts(Holder->Part);
    DeleteParts(Holder->FreePart);
    for (uint32_t i = 0; i < Holder->tShockWaveTexture.ElementNum(); i++) {
        // A texture that failed to load holds -1 and has nothing to give back.
        if (Holder->tShockWaveTexture[i]->Texture != -1) {
            ReleaseTexture(Holder->tShockWaveTexture[i]->Texture);
        }
        delete Holder->tShockWaveTexture[i];
    }
    Holder->tShockWaveTexture.Reset();
    if (Holder->NoiseTexture != -1) {
        ReleaseTexture(Holder->NoiseTexture);
    }
    for (int32_t i = 0; i < 3; i++) {
        Holder->Curves[i].ReleasePoints();
    }
    for (int32_t& model : Holder->Models) {
        if (model >= 0) {
            ReleaseMeshAndAllInstance((uint32_t)model);
        }
        model = -1;
    }
    if (Holder->Constants) {
        Holder->Constants->Release();
        Holder->Constants = nullptr;
    }
    // Shader number 0 is as good a number as any: only -1 (never made) is passed over.
    if (Holder->ShockWaveShader >= 0) {
        KillShader(Holder->ShockWaveShader);
    }
    if (Holder->BillboardShader >= 0) {
        KillShader(Holder->BillboardShader);
    }
    if (Holder->Part.ElementNum() > 0) {
        LogMessage(L"Error! C3dBillboardHolder Part.ElementNum() %d > 0", (int)Holder->Part.ElementNum());
    }
    if (Holder->FreePart.ElementNum() > 0) {
        LogMessage(L"Error! C3dBillboardHolder FreePart.ElementNum() %d > 0", (int)Holder->FreePart.ElementNum());
    }
    if (Holder->tShockWaveTexture.ElementNum() > 0) {
        LogMessage(L"Error! C3dBillboardHolder tShockWaveTexture.ElementNum() %d > 0", (int)Holder->tShockWaveTexture.ElementNum());
    }
    delete Holder;
    // From here on Create3dBillboard returns null, UpdateBillboards does nothing and fade laws 2
    // to 4 give 0.
    Holder = nullptr;
}

/*
================
CreateBillboard3D

The statement hands its operands in its own order: the timing float3 carries the
duration and the part's two further floats, and the part starts at once. The model and
texture numbers are kept as given: the ageing never reads the tables they index.
================
*/
void CreateBillboard3D(const qeFloat3& position, int32_t model, int32_t texture, const qeFloat3& startSize, const qeFloat3& endSize,
                       const qeFloat3& timing, const qeFloat4& colour, const qeFloat3& extra, const qeFloat3& vectorA, bool randomFlip,
                       int32_t fadeLaw, const qeFloat3& vectorB, const qeFloat3& vectorC, void* parent)
{
    // The statement's second spare float3 (its operand 8) has no place in a part.
    (void)vectorA;
    // A void pointer must be cast back to the type it came from, so parent has to be a QEActor
    // address; only then may the compiler convert it to its CReferencedObject base.
    CReferencedObject* owner = parent ? static_cast<QEActor*>(parent) : nullptr;
    // Timing (2, 5, 7) becomes Duration 2, ValueA 5 and ValueB 7. The names shift by one here:
    // vectorB fills the part's VectorA and vectorC its VectorB.
    Create3dBillboard(0.0f, model, texture, position, startSize, endSize, timing.x, timing.y, colour, timing.z, extra, randomFlip,
                      fadeLaw, vectorB, vectorC, owner);
}
