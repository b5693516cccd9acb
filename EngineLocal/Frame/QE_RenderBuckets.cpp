#include "QE_RenderBuckets.h"
#include "QE_MaterialList.h"
#include "QE_RenderOrder.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"

#include <algorithm>
#include <cmath>

// The class a shader puts its mesh in: PBR transparency first, then volumetric, then near
// effects; 0 for a shader of no list.
static int32_t ShaderSortCode(int32_t shaderNumber)
{
    if (shaderNumber < 0 || shaderNumber >= SHADER_TABLE_SIZE) {
        return 0;
    }
    const uint32_t flags = RenderOrderFlagsForShader(GetShader(shaderNumber));
    if (flags & MESHSORT_PBRTRANSPARENT) return SORT_PBRTRANSPARENT;
    if (flags & MESHSORT_VOLUMETRIC) return SORT_VOLUMETRIC;
    if (flags & MESHSORT_NEAR_EFFECTS) return SORT_NEAR_EFFECTS;
    return 0;
}

static bool IsDrawable(const QE_Mesh* mesh)
{
    if (!mesh || mesh->LoadState != MESH_LOADED || mesh->ReleasePending || !mesh->InUse || !mesh->Ready || !mesh->Shown ||
        mesh->MeshInstances.ElementNum() == 0) {
        return false;
    }
    if (mesh->MeshInstances.ElementNum() == 1) {
        const MeshInstance* only = mesh->MeshInstances[0];
        return only && only->State.InView && only->State.Visible;
    }
    return true;
}

/*
================
BuildRenderOrderLists

A mesh drawn with a shader of one of the render-order lists moves out of the standard
bucket into that list's bucket; an instance whose material override names such a shader
adds that class to its mesh. Sky (0x4000) and 0x8000 meshes keep their one bucket.
================
*/
void BuildRenderOrderLists(RenderOrderBuckets* buckets, StaticMeshList* meshes)
{
    ClearRenderOrderLists(buckets);
    if (!meshes) {
        return;
    }
    for (uint32_t slot = 0; slot < meshes->Slots.ElementNum(); slot++) {
        QE_Mesh* mesh = meshes->Slots[slot];
        if (!IsDrawable(mesh)) {
            continue;
        }
        int32_t code = mesh->RenderClass;
        if (code != SORT_LATE && (code & (SORT_STANDARD | SORT_PBRTRANSPARENT))) {
            code = 0;
        }
        if (code != SORT_LATE) {
            int32_t previous = -1;
            for (uint32_t m = 0; m < mesh->MeshMaterials.ElementNum(); m++) {
                const int32_t index = (int32_t)*mesh->MeshMaterials[m];
                if (index == previous) {
                    continue;
                }
                previous = index;
                const CMaterial* material = GetMaterial((uint32_t)index);
                const int32_t shaderCode = material ? ShaderSortCode(material->Shader) : 0;
                if (shaderCode) {
                    code = shaderCode;
                    if (shaderCode == SORT_NEAR_EFFECTS) {
                        mesh->RenderClass = SORT_NEAR_EFFECTS;
                    }
                    break;
                }
            }
        }
        for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
            MeshInstance* instance = mesh->MeshInstances[i];
            if (!instance || !instance->State.InView || !instance->State.Visible || !instance->Override.Enabled) {
                continue;
            }
            code |= ShaderSortCode(instance->Override.ShaderId);
        }
        if (mesh->RenderClass == 0x4000 || mesh->RenderClass == 0x8000) {
            buckets->Bucket(mesh->RenderClass)->Add(mesh);
            continue;
        }
        mesh->RenderClass = code ? code : SORT_STANDARD;
        for (int32_t b = 0; b < RENDER_BUCKET_COUNT; b++) {
            if (mesh->RenderClass & RENDER_BUCKET_CODES[b]) {
                buckets->Buckets[b].Add(mesh);
            }
        }
    }
}

/*
================
CollectSortedInstances

The instances of the distance-sorted bucket within the far distance, nearest first; the
instance's sort category biases its place by a hundredth per step.
================
*/
void CollectSortedInstances(RenderOrderBuckets* buckets, const qeFloat3& eye, float farDistance)
{
    buckets->SortedUsed = 0;
    RenderOrderBucket* bucket = buckets->Bucket(SORT_DISTANCE);
    const float farSquared = farDistance * farDistance;
    for (int32_t m = 0; m < bucket->Used; m++) {
        QE_Mesh* mesh = bucket->Get(m);
        for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
            MeshInstance* instance = mesh->MeshInstances[i];
            if (!instance || !instance->State.InView || !instance->State.Visible) {
                continue;
            }
            const qeFloat3 position(instance->World.m[3][0], instance->World.m[3][1], instance->World.m[3][2]);
            const qeFloat3 offset = position - eye;
            const float squared = DotFloat3(offset, offset);
            if (squared >= farSquared) {
                continue;
            }
            SortedInstance entry = { std::sqrt(squared) + (float)instance->SortCategory * 0.01f, mesh, instance };
            if ((uint32_t)buckets->SortedUsed < buckets->Sorted.ElementNum()) {
                *buckets->Sorted[(uint32_t)buckets->SortedUsed] = entry;
            } else {
                buckets->Sorted.AddValue(entry);
            }
            buckets->SortedUsed++;
        }
    }
    SortedInstance** first = &buckets->Sorted.Items[0];
    std::stable_sort(first, first + buckets->SortedUsed,
                     [](const SortedInstance* a, const SortedInstance* b) { return a->Key < b->Key; });
}
