/*
 * Shaders are grouped into three draw classes from a text file, and a shader is turned into sort
 * flags by looking it up in those lists; separately, the meshes of a frame are gathered in buckets
 * found by sort code. The class lists borrow pointers into the shader table, so LoadRenderOrder
 * must run after the shaders are loaded, and the lists must be cleared before those entries go.
 * Clearing the buckets resets their counts and keeps the cells for reuse.
 */
#include "QE_RenderOrder.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"

#include <cwchar>
#include <cwctype>

// The position of a code is the index of its bucket: 0x200 belongs to Buckets[5]. Codes are
// matched whole, so a combination such as 0x201 finds no bucket.
const int32_t RENDER_BUCKET_CODES[RENDER_BUCKET_COUNT] = { 0x1, 0x2, 0x40, 0x80, 0x10, 0x200, 0x800, 0x4000, 0x8000 };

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

// Cells from earlier frames are overwritten before new ones are added: with 3 cells and Used at 0,
// the next three meshes need no new cell. Cells from Used onwards hold old pointers, so readers
// must stop at Used.
void RenderOrderBucket::Add(QE_Mesh* mesh)
{
    if (!mesh) {
        return;
    }
    if ((uint32_t)Used < Cells.ElementNum()) {
        Cells[(uint32_t)Used]->Mesh = mesh;
    } else {
        Cells.AddNew()->Mesh = mesh;
    }
    Used++;
    for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
        const MeshInstance* instance = mesh->MeshInstances[i];
        if (instance && instance->State.InView && instance->State.Visible && !instance->State.Hidden) {
            VisibleInstances++;
        }
    }
}

RenderOrderBucket* RenderOrderBuckets::Bucket(int32_t code)
{
    for (int32_t i = 0; i < RENDER_BUCKET_COUNT; i++) {
        if (RENDER_BUCKET_CODES[i] == code) {
            return &Buckets[i];
        }
    }
    return nullptr;
}

void RenderOrderBuckets::Clear()
{
    for (RenderOrderBucket& bucket : Buckets) {
        bucket.Used = 0;
        bucket.VisibleInstances = 0;
    }
    SortedUsed = 0;
}

RenderOrderBuckets* GetRenderOrderBuckets()
{
    static RenderOrderBuckets buckets;
    return &buckets;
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

void ClearRenderOrderLists(RenderOrderBuckets* buckets)
{
    if (buckets) {
        buckets->Clear();
    }
}

/*
================
LoadRenderOrder

A line file: the three section keywords, each alone on its line, and fragments of
shader paths below them. A fragment takes the first loaded shader whose path holds it;
one that no loaded shader holds is logged and left out, and the answer is false.
================
*/
bool LoadRenderOrder(const wChar* path)
{
    // Emptied before the file is opened, so after a failed open no shader has a class flag.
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
        // Keywords are compared before the line is lowered, so they must stand in upper case;
        // written otherwise they would be looked up as path fragments.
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
            LogMessage(L"Error! LoadRenderOrder <%s>: no loaded shader's path holds <%s>; the line is left out", path, line);
            allFound = false;
            continue;
        }
        // A fragment above the first keyword is still looked up, and can turn the answer false,
        // but goes into no list.
        if (section) {
            section->Add(entry);
        }
    }
    file.CloseFile();
    return allFound;
}

// Addresses are compared, not paths. A shader listed in two sections gets both flags, for example
// 512 | 2048 = 2560; one in no list gets 0.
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
