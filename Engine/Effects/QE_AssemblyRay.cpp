// Ray casts against an assembly tree: its hit meshes, or the main meshes of its elements.
#include "QE_Assembly.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexBuffer.h"
#include "QE_Frustum.h"

// Casts a segment from start to end against an assembly tree and keeps the hit nearest to start.
// One cast tests the hit mesh of an assembly, the other the main meshes of its elements, and both
// then go down to the children. The hit point is input as well as output: it must come in holding
// a point at the farthest distance of interest, since Accept takes a mesh hit only when it is
// strictly nearer to start.
int32_t AssemblyRejectedRays = 0;

namespace {

// p in mesh space into world space, kept when strictly nearer to start than hit.
bool Accept(const qeFloat3& p, const qeMatrix& world, const qeFloat3& start, qeFloat3& hit)
{
    const qeFloat3 q = TransformFloat3(p, world);
    if (DistanceFloat3(start, hit) > DistanceFloat3(start, q)) {
        hit = q;
        return true;
    }
    return false;
}

// The segment is brought into the assembly's own space, where the box is stored. A rejection
// covers this assembly's meshes alone; both casts still go on to the children. The counter rises
// per test, so three loaded elements behind one rejected box add three.
bool BoxRejects(const QE_Assembly* a, const qeFloat3& start, const qeFloat3& end)
{
    if (a->AABBUse != 1) {
        return false;
    }
    qeMatrix inverse;
    InvertMatrix(inverse, a->WorldMatrix);
    if (IntersectSegmentBox(a->AABB, TransformFloat3(start, inverse), TransformFloat3(end, inverse))) {
        return false;
    }
    AssemblyRejectedRays++;
    return true;
}

} // namespace

bool QE_Assembly::RayCastAssemblyHitMesh(QE_Assembly* a, const qeFloat3& start, const qeFloat3& end, qeFloat3& hit)
{
    if (!a) {
        return false;
    }
    bool result = false;
    if (a->CollisionMesh != -1) {
        QE_Mesh* mesh = GetMeshChecked((uint32_t)a->CollisionMesh, __FILE__, __LINE__, "RayCastAssemblyHitMesh");
        if (mesh && mesh->LoadState == MESH_LOADED && !BoxRejects(a, start, end)) {
            qeMatrix inverse;
            InvertMatrix(inverse, a->WorldMatrix);
            qeFloat3 p;
            // The mesh's own ray test: a mesh that is not ready is not tested.
            if (mesh->IntersectRay(&p, TransformFloat3(start, inverse), TransformFloat3(end, inverse))) {
                result = Accept(p, a->WorldMatrix, start, hit);
            }
        }
    }
    for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
        // The recursive call stands first so that a child is tested even after a hit; with result
        // in front, || would skip it and lose a nearer one.
        result = RayCastAssemblyHitMesh(a->Children[i], start, end, hit) || result;
    }
    return result;
}

bool QE_Assembly::RayCastAssemblyMesh(QE_Assembly* a, const qeFloat3& start, const qeFloat3& end, qeFloat3& hit)
{
    if (!a) {
        return false;
    }
    bool result = false;
    for (uint32_t e = 0; e < a->Meshes.ElementNum(); e++) {
        const QE_AssemblyMesh* element = a->Meshes[e];
        if (element->MeshId == -1) {
            continue;
        }
        QE_Mesh* mesh = GetMeshChecked((uint32_t)element->MeshId, __FILE__, __LINE__, "RayCastAssemblyMesh");
        MeshInstance* in = GetMeshInstance((uint32_t)element->MeshId);
        if (!mesh || !in || mesh->LoadState != MESH_LOADED) {
            continue;                          // the look-up has logged a missing mesh or instance
        }
        if (BoxRejects(a, start, end)) {
            continue;
        }
        qeMatrix inverse;
        // The element's instance has its own world matrix; the hit must go back through this same
        // one.
        InvertMatrix(inverse, in->World);
        qeFloat3 p;
        if (mesh->IntersectRay(&p, TransformFloat3(start, inverse), TransformFloat3(end, inverse))) {
            result = Accept(p, in->World, start, hit) || result;
        }
    }
    for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
        result = RayCastAssemblyMesh(a->Children[i], start, end, hit) || result;
    }
    return result;
}
