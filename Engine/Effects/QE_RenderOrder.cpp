#include "QE_RenderOrder.h"
#include "QE_FileIO.h"
#include "QE_ShaderList.h"

#include <cwchar>
#include <cwctype>

const uint32_t DRAW_BUCKET_FLAGS[DRAW_BUCKET_COUNT] = { 1, 2, 16, 64, 128, 512, 2048, 16384, 32768 };

namespace {

RenderOrderTable Table;

bool ListHolds(const CContainer<ShaderEntry>& list, const ShaderEntry* shader)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] == shader) {
            return true;
        }
    }
    return false;
}

} // namespace

void DrawBucket::Add(RenderOrderMesh* mesh)
{
    if (!mesh) {
        return;
    }
    if ((uint32_t)Used < Slots.ElementNum()) {
        Slots[(uint32_t)Used]->Mesh = mesh;
    } else {
        Slots.AddNew()->Mesh = mesh;
    }
    Used++;
    VisibleInstances += mesh->VisibleInstances;
}

void DrawBucket::Clear()
{
    Used = 0;
    VisibleInstances = 0;
    for (uint32_t i = 0; i < Slots.ElementNum(); i++) {
        Slots[i]->Mesh = nullptr;
    }
}

RenderOrderTable::RenderOrderTable()
    : PbrTransparentShaders(150, 150), VolumetricShaders(150, 150), NearEffectShaders(150, 150)
{
}

RenderOrderTable::~RenderOrderTable()
{
    // The shader lists point into the shader table; only the pointers go.
    PbrTransparentShaders.ClearPointers();
    VolumetricShaders.ClearPointers();
    NearEffectShaders.ClearPointers();
}

RenderOrderTable* GetRenderOrderTable()
{
    return &Table;
}

void ClearRenderOrderShaders()
{
    Table.PbrTransparentShaders.ClearPointers();
    Table.VolumetricShaders.ClearPointers();
    Table.NearEffectShaders.ClearPointers();
}

void ClearRenderOrderLists()
{
    for (DrawBucket& bucket : Table.Buckets) {
        bucket.Clear();
    }
}

/*
================
LoadRenderOrder

A line file: the three section keywords, each alone on its line, and fragments of
shader paths below them. A fragment takes the first loaded shader whose path holds it.
================
*/
bool LoadRenderOrder(const wChar* path)
{
    ClearRenderOrderShaders();
    QE_FileIO file;
    if (file.OpenFile(path, L"r,ccs=UNICODE") != 0) {
        return false;
    }
    bool allFound = true;
    CContainer<ShaderEntry>* section = nullptr;
    wChar line[RENDER_ORDER_LINE_LENGTH + 1];
    while (file.ReadLine(line, RENDER_ORDER_LINE_LENGTH + 1)) {
        size_t length = wcslen(line);
        if (length > 0 && line[length - 1] == L'\r') {   // a file written with CR LF ends
            line[--length] = 0;
        }
        if (length == 0) {
            continue;
        }
        if (wcscmp(line, L"MESHSORT_PBRTRANSPARENT") == 0) {
            section = &Table.PbrTransparentShaders;
            continue;
        }
        if (wcscmp(line, L"MESHSORT_VOLUMETRIC") == 0) {
            section = &Table.VolumetricShaders;
            continue;
        }
        if (wcscmp(line, L"MESHSORT_NEAR_EFFECTS") == 0) {
            section = &Table.NearEffectShaders;
            continue;
        }
        for (size_t i = 0; i < length; i++) {
            line[i] = (wChar)towlower(line[i]);
        }
        ShaderEntry* entry = FindShaderEntryByPathPart(line);
        if (!entry) {
            allFound = false;
            continue;
        }
        if (section) {
            section->Add(entry);
        }
    }
    file.CloseFile();
    return allFound;
}

uint32_t RenderOrderFlagsForShader(const ShaderEntry* shader)
{
    uint32_t flags = 0;
    if (ListHolds(Table.PbrTransparentShaders, shader)) {
        flags |= MESHSORT_PBRTRANSPARENT;
    }
    if (ListHolds(Table.VolumetricShaders, shader)) {
        flags |= MESHSORT_VOLUMETRIC;
    }
    if (ListHolds(Table.NearEffectShaders, shader)) {
        flags |= MESHSORT_NEAR_EFFECTS;
    }
    return flags;
}

void AddMeshToDrawBuckets(RenderOrderMesh* mesh)
{
    if (!mesh) {
        return;
    }
    if (mesh->SortFlags == 0) {
        mesh->SortFlags = MESHSORT_DEFAULT;
    }
    if (mesh->SortFlags == 16384 || mesh->SortFlags == 32768) {
        Table.Buckets[mesh->SortFlags == 16384 ? 7 : 8].Add(mesh);
        return;
    }
    for (int32_t i = 0; i < DRAW_BUCKET_COUNT; i++) {
        if (mesh->SortFlags & DRAW_BUCKET_FLAGS[i]) {
            Table.Buckets[i].Add(mesh);
        }
    }
}
