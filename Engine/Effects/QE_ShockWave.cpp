/*
 * Plays expanding shock waves: meshes that grow from one radius to another while fading out, drawn
 * with a texture and a shared noise texture. Definitions read from a text file act as templates; a
 * create call copies one, or takes its values as arguments, into a wave from a pool in the holder.
 * An update then ages the live waves and builds their matrices, rendering draws those with a
 * non-zero fade, and finished waves return to the pool. Initialisation must come before the rest,
 * since creating, updating, rendering and releasing do nothing without a holder.
 */
#include "QE_ShockWave.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_ParticleRender.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"
#include "QE_VertexBuffer.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <d3d11.h>

namespace {

// Null before InitShockWaves and after ReleaseShockWaves, so code that fetches the holder has to
// test it. It owns the live and pooled waves and the handles of the resources they draw with.
CShockWaveHolder*      Holder = nullptr;
// Templates share the type of live waves but sit outside the holder, so they are not aged or
// drawn. Their values are copied on creation, which leaves running waves independent of them.
CContainer<CShockWave> Definitions{ 8, 8 };

// World, view and projection (transposed for the shaders), colour, normalised time,
// distortion, refraction.
struct ShockWaveBlock {
    qeMatrix World;
    qeMatrix View;
    qeMatrix Projection;
    qeFloat4 Colour;
    // The three scalars and the pad fill one 16-byte register after the colour. Adding a field
    // means keeping the total a multiple of 16, which Direct3D 11 demands of a constant buffer's
    // size, and matching the layout the shaders declare.
    float    Time;
    float    Distortion;
    float    Refraction;
    float    Pad;
};
static_assert(sizeof(ShockWaveBlock) % 16 == 0, "a constant block is whole registers");

// The first row of the table whose name column equals the token, or -1.
int32_t RowOfName(int table, const wChar* token)
{
    const int rows = GetBaseRowCount(table);
    for (int r = 0; r < rows; r++) {
        const wChar* name = QueryFieldString(table, r, 2);
        if (name && wcscmp(name, token) == 0) {
            return r;
        }
    }
    return -1;
}

// Reuses the oldest entry in the free list before allocating. A reused wave still holds the values
// of its last run, so a create function must set every field that Start leaves alone. The wave
// goes straight into the live list, which owns it; callers only borrow the pointer, and after the
// wave ends the same object can be handed out as a different one.
CShockWave* TakeWave()
{
    CShockWave* w = nullptr;
    if (Holder->FreePart.ElementNum() > 0) {
        w = Holder->FreePart[0];
        Holder->FreePart.DeleteElement(0);
    } else {
        w = new CShockWave();
    }
    Holder->Part.Add(w);
    return w;
}

// Resets the running state shared by both create functions. It must follow the assignment of
// Colour, because it zeroes the w component that keeps a wave undrawn until its first active
// update.
void Start(CShockWave* w, float delay)
{
    w->Rotation = qeFloat3();
    w->Scale = qeFloat3();
    w->Age = 0.0f;
    w->Fade = 0.0f;
    w->Colour.w = 0.0f;
    w->NormalisedTime = 0.0f;
    // The timer counts up from minus the delay and the wave runs once it reaches zero. With a
    // delay of 0.5 and steps of 0.2 it goes -0.3, -0.1, 0.1, so the third update is the first to
    // age the wave.
    w->DelayTimer = -delay;
}

}   // namespace

// Identity matrices give a new wave defined contents before UpdateShockWavesBy first computes
// them.
CShockWave::CShockWave()
{
    MakeIdentityMatrix(RotationMatrix);
    MakeIdentityMatrix(TranslationMatrix);
    MakeIdentityMatrix(ScalingMatrix);
    MakeIdentityMatrix(ScaleRotation);
    MakeIdentityMatrix(World);
}

// Frees the heap objects held by the lists, which for textures, shaders and models are just
// integer handles. The resources behind those handles are released by ReleaseShockWaves, which has
// to run first.
CShockWaveHolder::~CShockWaveHolder()
{
    Part.DeleteAllPointers();
    FreePart.DeleteAllPointers();
    tShockWaveTexture.DeleteAllPointers();
    Shaders.DeleteAllPointers();
    Graphs.DeleteAllPointers();
    Models.DeleteAllPointers();
}

CShockWaveHolder* GetShockWaveHolder() { return Holder; }
CContainer<CShockWave>* GetShockWaveDefinitions() { return &Definitions; }

// Appends each closed definition to the shared list and returns false only when the file can't be
// opened. Inside a definition, tokens that match no keyword, the opening brace among them, are
// skipped. Model, texture and graph names are turned into table rows here, so the base tables must
// be loaded already.
bool LoadShockWaveDefinitions(const wChar* path)
{
    QE_TokenReader reader;
    if (!reader.Open(path)) {
        return false;
    }
    // A value that reads as a number but is not finite (an overflow, "inf", "nan") would
    // leave a wave that never ends: it keeps the default, with its line.
    const auto readFinite = [&](float* field, int count) {
        // Values land in this buffer first, so a vector is taken whole or not at all: a position
        // of 1, inf, 3 leaves all three default components. It holds three floats, which is the
        // largest count a caller may ask for.
        float v[3] = {};
        if (!reader.ReadFloats(v, count)) {
            return;                            // not a number: the token is passed over
        }
        for (int i = 0; i < count; i++) {
            if (!std::isfinite(v[i])) {
                LogMessage(L"Error! LoadShockWaveDefinitions: a value that is not a number after <%s> in file <%s>",
                           reader.Token(), path);
                return;
            }
        }
        memcpy(field, v, sizeof(float) * (size_t)count);
    };
    while (reader.Next()) {
        if (!reader.Is(L"Shockwave:")) {
            continue;                          // anything outside a definition is passed over
        }
        CShockWave* d = new CShockWave();
        bool closed = false;
        while (reader.Next()) {
            if (reader.Is(L"}")) {
                closed = true;
                break;
            }
            if (reader.Is(L"Name:")) {
                wChar name[FILEIO_TOKEN_CAPACITY];
                if (reader.ReadString(name, FILEIO_TOKEN_CAPACITY)) {
                    wcsncpy(d->Name, name, 63);   // 63 characters and the terminator
                    // wcsncpy writes no terminator when the source has 63 characters or more, so
                    // the last element is set by hand.
                    d->Name[63] = 0;
                }
            } else if (reader.Is(L"TypeModel:") || reader.Is(L"TypeTexture:") || reader.Is(L"Graph:")) {
                // The table is chosen before the next read, because reading on replaces the
                // current token with the name to look up.
                const int table = reader.Is(L"TypeModel:") ? SHOCKWAVE_MODEL_TABLE
                                  : reader.Is(L"Graph:")   ? SHOCKWAVE_GRAPH_TABLE
                                                           : SHOCKWAVE_TEXTURE_TABLE;
                if (!reader.Next()) {
                    // Leaves with the definition still unclosed, so it is deleted below instead of
                    // being added.
                    break;
                }
                const int32_t row = RowOfName(table, reader.Token());
                if (table == SHOCKWAVE_GRAPH_TABLE) {
                    // An unknown graph name stores -1, which selects the plain linear fade. An
                    // unknown model or texture name leaves the default index in place instead.
                    d->GraphIndex = row;
                } else if (row >= 0) {
                    (table == SHOCKWAVE_MODEL_TABLE ? d->ModelIndex : d->TextureIndex) = row;
                }
            } else if (reader.Is(L"Pos:")) {
                // Three floats are written from x onwards, which relies on x, y and z lying next
                // to each other in qeFloat3.
                readFinite(&d->Position.x, 3);
            } else if (reader.Is(L"R_Start:")) {
                readFinite(&d->StartRadius, 1);
            } else if (reader.Is(L"R_End:")) {
                readFinite(&d->EndRadius, 1);
            } else if (reader.Is(L"Lifetime:")) {
                readFinite(&d->Lifetime, 1);
            } else if (reader.Is(L"Delay:")) {
                readFinite(&d->Delay, 1);      // kept apart from the lifetime, in seconds
            } else if (reader.Is(L"Distortion:")) {
                readFinite(&d->Distortion, 1);
            } else if (reader.Is(L"Refraction:")) {
                readFinite(&d->Refraction, 1);
            } else if (reader.Is(L"Y_Scale:")) {
                readFinite(&d->YScale, 1);
            }
        }
        if (closed) {
            Definitions.Add(d);
        } else {
            delete d;                          // the file ended inside it
        }
    }
    return true;
}

// Loads everything the waves refer to. The lists are appended to, not cleared, so call it once per
// ReleaseShockWaves; a second call in a row would add every row again. Each table row must add
// exactly one entry, even when its file is missing, because waves use table row numbers directly
// as list indices.
void InitShockWaves()
{
    if (!Holder) {
        Holder = new CShockWaveHolder();
    }
    const wChar* data = QEngine ? QEngine->DataFolder : L"Data";
    wChar path[MAX_PATH];
    for (int r = 0; r < GetBaseRowCount(SHOCKWAVE_SHADER_TABLE); r++) {
        const wChar* file = QueryFieldString(SHOCKWAVE_SHADER_TABLE, r, 1);
        // A row without a file adds -1 to hold its place. Skipping it would shift every later
        // shader down by one.
        Holder->Shaders.AddValue(file ? CreateShaderFromFile(file, 4, 0, GetGlobalShaderMacros()) : -1);
    }
    FormatString(path, L"%s\\Textures\\Effects\\noise512.dds", data);
    Holder->NoiseTexture = LoadTextureAsync(path, TS_TEXTURE2D);
    FormatString(path, L"%s\\Base\\Shockwave.mvds", data);
    // The result is not needed: without the file there are no definitions from it, and creating a
    // wave by name returns null.
    LoadShockWaveDefinitions(path);
    for (int r = 0; r < GetBaseRowCount(SHOCKWAVE_TEXTURE_TABLE); r++) {
        const wChar* file = QueryFieldString(SHOCKWAVE_TEXTURE_TABLE, r, 1);
        Holder->tShockWaveTexture.AddValue(file ? LoadTextureAsync(file, TS_TEXTURE2D) : -1);
    }
    for (int r = 0; r < GetBaseRowCount(SHOCKWAVE_MODEL_TABLE); r++) {
        const wChar* file = QueryFieldString(SHOCKWAVE_MODEL_TABLE, r, 1);
        const uint32_t id = CreateMesh(file ? file : L"Wrong Base Link\n", false, false, 0, nullptr, nullptr, nullptr);
        Holder->Models.AddValue(id);
        // The model is drawn here only, never by the scene's mesh pass.
        if (MeshInstance* instance = GetMeshInstance(id)) {
            instance->State.HandedOut[1] = 0;
        }
    }
    for (int r = 0; r < GetBaseRowCount(SHOCKWAVE_GRAPH_TABLE); r++) {
        CGraph* graph = new CGraph();
        const wChar* file = QueryFieldString(SHOCKWAVE_GRAPH_TABLE, r, 1);
        graph->Load(file ? file : L"Wrong Base Link\n");
        Holder->Graphs.Add(graph);
    }
}

// Returns null when there is no holder, no name or no matching definition. The comparison is
// case-sensitive and the first match wins, so a later definition with a duplicate name is
// unreachable from here.
CShockWave* CreateShockWaveByName(const wChar* name, float delay, const qeFloat3& position)
{
    if (!Holder || !name) {
        return nullptr;
    }
    const CShockWave* d = nullptr;
    for (uint32_t i = 0; i < Definitions.ElementNum(); i++) {
        if (wcscmp(Definitions[i]->Name, name) == 0) {
            d = Definitions[i];
            break;
        }
    }
    if (!d) {
        return nullptr;
    }
    CShockWave* w = TakeWave();
    const qeFloat3 none(SHOCKWAVE_NO_POSITION, SHOCKWAVE_NO_POSITION, SHOCKWAVE_NO_POSITION);
    // SHOCKWAVE_NO_POSITION in the components asks for the definition's own position; another
    // position overrides it.
    w->Position = position != none ? position : d->Position;
    w->StartRadius = d->StartRadius;
    w->EndRadius = d->EndRadius;
    w->Lifetime = d->Lifetime;
    w->ModelIndex = d->ModelIndex;
    w->TextureIndex = d->TextureIndex;
    w->Distortion = d->Distortion;
    w->Refraction = d->Refraction;
    w->GraphIndex = d->GraphIndex;
    w->YScale = d->YScale;
    // Named waves send black with the fade in w, and use the shader in row 0, since a definition
    // file has no keyword for either.
    w->Colour = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    w->ShaderIndex = 0;
    // The sentinel is matched exactly, so a delay of 0 is a real override that starts the wave at
    // the next update, not a request for the definition's delay.
    Start(w, delay == SHOCKWAVE_NO_DELAY ? d->Delay : delay);
    return w;
}

// Takes every value from the caller and needs no definition. Indices are not checked here:
// rendering skips a wave whose model or shader index is out of range, while a bad texture index
// binds no texture and a bad graph index gives the linear fade.
CShockWave* CreateShockWave(float delay, int32_t modelIndex, int32_t textureIndex, int32_t shaderIndex,
                            const qeFloat3& position, float startRadius, float endRadius, float lifetime,
                            float distortion, const qeFloat3& colour, float refraction, float yScale, int32_t graphIndex)
{
    if (!Holder) {
        return nullptr;
    }
    CShockWave* w = TakeWave();
    w->ModelIndex = modelIndex;
    w->TextureIndex = textureIndex;
    w->ShaderIndex = shaderIndex;
    w->Position = position;
    w->StartRadius = startRadius;
    w->EndRadius = endRadius;
    w->Lifetime = lifetime;
    w->Distortion = distortion;
    w->Colour = qeFloat4(colour.x, colour.y, colour.z, 0.0f);
    w->Refraction = refraction;
    w->YScale = yScale;
    w->GraphIndex = graphIndex;
    Start(w, delay);
    return w;
}

// Advances all live waves by dt seconds in two passes: finished waves are collected first, then
// the rest are aged and their matrices rebuilt.
void UpdateShockWavesBy(float dt)
{
    if (!Holder) {
        return;
    }
    // Runs from the end so that removing an entry can't make the loop miss one it has not visited
    // yet. A wave that reaches its lifetime in the second pass therefore stays live until the next
    // update. A lifetime of zero is collected here at once, even if its delay has not run out.
    for (int32_t i = (int32_t)Holder->Part.ElementNum() - 1; i >= 0; i--) {
        CShockWave* w = Holder->Part[(uint32_t)i];
        if (w->Age >= w->Lifetime) {
            Holder->FreePart.Add(w);
            Holder->Part.DeleteElement(i);
        }
    }
    // The offset is added to the position on every update and not stored in the wave, so a moved
    // world origin is followed without touching Position.
    const qeFloat3 origin = QEngine ? QEngine->WorldOriginOffset : qeFloat3();
    for (int32_t i = (int32_t)Holder->Part.ElementNum() - 1; i >= 0; i--) {
        CShockWave* w = Holder->Part[(uint32_t)i];
        w->DelayTimer += dt;
        if (w->DelayTimer < 0.0f) {
            continue;
        }
        w->Age += dt;
        // Not capped at 1: the last step can overshoot. An age of 1.1 in a lifetime of 1 gives
        // 1.1, so a wave from radius 0 to 10 reaches 11, while the linear fade is clamped to 0 and
        // hides it.
        const float t = w->Lifetime > 0.0f ? w->Age / w->Lifetime : 1.0f;
        const float radius = w->StartRadius + (w->EndRadius - w->StartRadius) * t;
        // Twice the radius, so a model one unit across gets the wanted size: radius 5 scales it by
        // 10.
        w->Scale = qeFloat3(2.0f * radius, 2.0f * radius, 2.0f * radius);
        float fade = 1.0f - t;
        if (w->GraphIndex >= 0 && (uint32_t)w->GraphIndex < Holder->Graphs.ElementNum()) {
            // The curve replaces the linear fade and is sampled at the same normalised time. The
            // clamp below keeps its result between 0 and 1.
            fade = Holder->Graphs[(uint32_t)w->GraphIndex]->GetValue(t);
        }
        fade = fade < 0.0f ? 0.0f : (fade > 1.0f ? 1.0f : fade);
        w->Fade = fade;
        w->Colour.w = fade;
        if (w->Lifetime > 0.0f) {
            w->NormalisedTime = w->Age / w->Lifetime;
        }
        MatrixRotationRollPitchYaw(w->RotationMatrix, w->Rotation.x, w->Rotation.y, w->Rotation.z);
        MatrixTranslationFromVector(w->TranslationMatrix, w->Position + origin);
        MatrixScaling(w->ScalingMatrix, w->Scale.x, w->Scale.y * w->YScale, w->Scale.z);
        // Scale, then rotation, then translation. Translating earlier would scale and rotate the
        // position too, moving the wave away from its centre.
        MatrixMultiply(w->ScaleRotation, w->ScalingMatrix, w->RotationMatrix);
        MatrixMultiply(w->World, w->ScaleRotation, w->TranslationMatrix);
    }
}

void UpdateShockWaves()
{
    UpdateShockWavesBy(QEngine ? QEngine->FrameDelta : 0.0f);
}

// Draws each visible wave with its own constant-buffer update and two draw calls. It reads the
// matrices left by the last update and changes no wave. A wave that lacks a usable mesh or shader
// is skipped without stopping the others.
void RenderShockWaves()
{
    RenderDevice* device = GetRenderDevice();
    if (!Holder || !device || !device->Context || Holder->Part.ElementNum() == 0) {
        return;
    }
    ID3D11DeviceContext* context = device->Context;
    // Created on the first draw that needs it and kept until release. If creation fails nothing is
    // drawn, and the next call tries again.
    if (!Holder->Constants) {
        D3D11_BUFFER_DESC desc = {};
        desc.ByteWidth = sizeof(ShockWaveBlock);
        desc.Usage = D3D11_USAGE_DYNAMIC;
        desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
        desc.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
        if (FAILED(device->Device->CreateBuffer(&desc, nullptr, &Holder->Constants))) {
            LogMessage(L"Error! RenderShockWaves CreateBuffer");
            return;
        }
    }
    const CCamera* camera = GetEffectsCamera();
    qeMatrix view, projection;
    MakeIdentityMatrix(view);
    MakeIdentityMatrix(projection);
    if (camera) {
        view = camera->ShaderView;
        projection = camera->Projection;
    }
    for (uint32_t i = 0; i < Holder->Part.ElementNum(); i++) {
        CShockWave* w = Holder->Part[i];
        // A zero fade covers waves still waiting out their delay as well as those fully faded, so
        // neither costs a draw.
        if (w->ModelIndex < 0 || (uint32_t)w->ModelIndex >= Holder->Models.ElementNum() || w->Colour.w == 0.0f) {
            continue;
        }
        QE_Mesh* mesh = GetMeshChecked(*Holder->Models[(uint32_t)w->ModelIndex], "Engine\\QE_ShockWave", 338,
                                       "RenderShockWaves");
        if (!mesh || !mesh->Shown || mesh->MeshSubset.ElementNum() == 0 || !mesh->MeshVertexBuffer.VertexBuffer ||
            !mesh->MeshVertexBuffer.IndexBuffer) {
            continue;
        }
        const int32_t shaderRow = w->ShaderIndex;
        if (shaderRow < 0 || (uint32_t)shaderRow >= Holder->Shaders.ElementNum()) {
            continue;
        }
        const ShaderEntry* shader = GetShaderForDraw(*Holder->Shaders[(uint32_t)shaderRow], L"RenderShockWaves");
        if (!shader) {
            continue;
        }
        ShockWaveBlock block;
        MatrixTranspose(block.World, w->World);
        MatrixTranspose(block.View, view);
        MatrixTranspose(block.Projection, projection);
        block.Colour = w->Colour;
        block.Time = w->NormalisedTime;
        block.Distortion = w->Distortion;
        block.Refraction = w->Refraction;
        block.Pad = 0.0f;
        WriteConstantBuffer(context, Holder->Constants, &block);
        CVertexBuffer& vb = mesh->MeshVertexBuffer;
        const UINT stride = (UINT)vb.Stride;
        const UINT offset = 0;
        context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
        context->IASetVertexBuffers(0, 1, &vb.VertexBuffer, &stride, &offset);
        context->IASetIndexBuffer(vb.IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
        ID3D11SamplerState* sampler = device->g_pSamplerLinear;
        context->PSSetSamplers(0, 1, &sampler);
        context->IASetInputLayout(shader->InputLayout);
        context->VSSetShader(shader->VertexShader, nullptr, 0);
        // Clears a geometry shader that an earlier pass may have left bound, which would otherwise
        // process these triangles.
        context->GSSetShader(nullptr, nullptr, 0);
        context->PSSetShader(shader->PixelShader, nullptr, 0);
        context->VSSetConstantBuffers(0, 1, &Holder->Constants);
        context->PSSetConstantBuffers(0, 1, &Holder->Constants);
        // Starts as nulls so that a missing texture unbinds its slot instead of leaving the
        // previous wave's texture there.
        ID3D11ShaderResourceView* views[2] = {};
        if (w->TextureIndex >= 0 && (uint32_t)w->TextureIndex < Holder->tShockWaveTexture.ElementNum()) {
            if (ID3D11ShaderResourceView** v = GetTextureView(*Holder->tShockWaveTexture[(uint32_t)w->TextureIndex])) {
                views[0] = *v;
            }
        }
        if (ID3D11ShaderResourceView** v = GetTextureView(Holder->NoiseTexture)) {
            views[1] = *v;
        }
        context->PSSetShaderResources(0, 2, views);
        const float factor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
        context->OMSetBlendState(device->g_pBlendState_AditivBlend, factor, 0xFFFFFFFF);
        context->OMSetDepthStencilState(device->g_pDepthStencilState_NoDepth, 0);
        // Only the first subset is drawn, so a wave model should keep its whole surface in it.
        const MeshSubsetRecord* range = mesh->MeshSubset[0];
        // EndIndex is one past the last index: a range from 0 to 36 is 36 indices, or 12
        // triangles. Both passes count, so such a wave adds 24 to the triangle counter.
        const UINT count = (UINT)(range->EndIndex - range->FirstIndex);
        // Inner faces first, then the outer ones.
        for (ID3D11RasterizerState* side : { device->g_pRasterizerBackSide, device->g_pRasterizerFrontSide }) {
            context->RSSetState(side);
            context->DrawIndexed(count, (UINT)range->FirstIndex, 0);
            if (QEngine) {
                QEngine->DrawCallCounter++;
            }
            GetStaticMeshList()->Counters[MC_Effect0] += (int32_t)(count / 3);
        }
    }
    // Unbinds both texture slots so later passes don't inherit them. The blend, depth and
    // rasterizer states stay as the last draw set them, so the next pass must choose its own.
    ID3D11ShaderResourceView* none[2] = {};
    context->PSSetShaderResources(0, 2, none);
}

// Releases the resources behind each list of handles before the list itself is emptied, since the
// handles are the only way to reach them. Wave pointers kept by callers are invalid afterwards.
// The definitions go too, and the next InitShockWaves reads them again.
void ReleaseShockWaves()
{
    if (!Holder) {
        return;
    }
    Holder->Part.DeleteAllPointers();
    Holder->FreePart.DeleteAllPointers();
    for (uint32_t i = 0; i < Holder->tShockWaveTexture.ElementNum(); i++) {
        ReleaseTexture(*Holder->tShockWaveTexture[i]);
    }
    Holder->tShockWaveTexture.DeleteAllPointers();
    if (Holder->NoiseTexture >= 0) {
        ReleaseTexture(Holder->NoiseTexture);
        Holder->NoiseTexture = -1;
    }
    for (uint32_t i = 0; i < Holder->Models.ElementNum(); i++) {
        ReleaseMeshAndAllInstance(*Holder->Models[i]);
    }
    Holder->Models.DeleteAllPointers();
    if (Holder->Constants) {
        Holder->Constants->Release();
        Holder->Constants = nullptr;
    }
    for (uint32_t i = 0; i < Holder->Shaders.ElementNum(); i++) {
        // Rows that had no shader file hold -1 and have nothing to release.
        if (*Holder->Shaders[i] >= 0) {
            KillShader(*Holder->Shaders[i]);
        }
    }
    Holder->Shaders.DeleteAllPointers();
    for (uint32_t i = 0; i < Holder->Graphs.ElementNum(); i++) {
        Holder->Graphs[i]->ReleasePoints();
    }
    Holder->Graphs.DeleteAllPointers();
    Definitions.DeleteAllPointers();
    // The lists were emptied above, so these checks report only entries that survived it.
    if (Holder->Part.ElementNum() > 0) {
        LogMessage(L"Error! CShockWaveHolder Part.ElementNum() %d > 0", (int)Holder->Part.ElementNum());
    }
    if (Holder->FreePart.ElementNum() > 0) {
        LogMessage(L"Error! CShockWaveHolder FreePart.ElementNum() %d > 0", (int)Holder->FreePart.ElementNum());
    }
    if (Holder->tShockWaveTexture.ElementNum() > 0) {
        LogMessage(L"Error! CShockWaveHolder tShockWaveTexture.ElementNum() %d > 0",
                   (int)Holder->tShockWaveTexture.ElementNum());
    }
    delete Holder;
    // Puts the module back in its initial state: later calls return early, and InitShockWaves can
    // build a new holder.
    Holder = nullptr;
}
