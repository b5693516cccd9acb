// Save block "NavMsh": the whole navigation graph with its links, edges, bridge links and
// path cache, so that a loaded game walks on the same graph and reuses its paths.
//
//   tag            16 bytes   "NavMsh", UTF-16, zero-padded
//   next point id  int32
//   points         int32 N, then per point: id, tile x, tile z, weight (from version 51),
//                  link count L, L x (from id, to id, length, weight)
//   edges          int32 E, E x (from index, to index, weight)            from version 49
//   bridge links   int32 B, B x (end 1 x, z, end 2 x, z)                  from version 50
//   path cache     int32 C, C x (from, to, cost, K, K x point index)      from version 111
//
// Every count is checked against the bytes left before anything is made of it.

#include "Morvane_NavMeshGraph.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <unordered_map>

namespace {

const int32_t NAV_TAG_UNITS = 8;

bool WriteFloat(QE_FileIO* file, float value)
{
    return file->WriteBytes(&value, 4);
}

bool ReadFloat(QE_FileIO* file, float* value)
{
    return file->ReadBytes(value, 4);
}

// The block's reads: the bytes left of the file are asked once, after the tag, and every
// read counts its bytes off, so that the count of each point's links is checked without
// asking the file for its place again.
struct NavBlockReader {
    explicit NavBlockReader(QE_FileIO* file) : File(file), Left(file->BytesLeft()) {}
    bool Took(bool read, int64_t n)
    {
        Left = read ? Left - n : 0;
        return read;
    }
    bool Int(int32_t* value) { return Took(File->ReadInt32(value), 4); }
    bool Float(float* value) { return Took(ReadFloat(File, value), 4); }
    bool Ints(int32_t* values, int32_t n) { return Took(File->ReadInt32Array(values, n), 4 * (int64_t)n); }
    QE_FileIO* File;
    int64_t    Left;
};

// A count whose records of recordSize bytes fit in what is left of the file.
bool ReadCount(NavBlockReader& in, int32_t* count, int64_t recordSize, const wChar* what)
{
    if (!in.Int(count)) {
        LogMessage(L"Error! LoadNavMeshFromSaveFileBin: the block is cut short before the %s", what);
        return false;
    }
    if (*count < 0 || (int64_t)*count * recordSize > in.Left) {
        LogMessage(L"Error! LoadNavMeshFromSaveFileBin: %d %s do not fit in the %d bytes left", *count, what,
                   (int)in.Left);
        return false;
    }
    return true;
}

} // namespace

bool NavMeshGraph::WriteSaveBlock(QE_FileIO* file)
{
    if (!file) {
        return false;
    }
    EngineMutexGuard graphGuard(GraphLock);
    const wChar tag[NAV_TAG_UNITS] = { L'N', L'a', L'v', L'M', L's', L'h', 0, 0 };
    bool ok = file->WriteWCharArray(tag, NAV_TAG_UNITS) && file->WriteInt32(NavPointNextId) &&
              file->WriteInt32((int32_t)Points.ElementNum());
    // The points, their links and the edges are objects of their own all over the memory:
    // the ones a few places on are asked of it while one is written.
    const uint32_t ahead = 4;
    for (uint32_t i = 0; ok && i < Points.ElementNum(); i++) {
        const qeNavPoint* point = Points[i];
        if (i + ahead < Points.ElementNum()) {
            __builtin_prefetch(Points[i + ahead]);
            __builtin_prefetch(&Points[i + ahead]->Links);
        }
        if (i + 1 < Points.ElementNum()) {
            for (uint32_t l = 0; l < Points[i + 1]->Links.ElementNum(); l++) {
                __builtin_prefetch(Points[i + 1]->Links[l]);
            }
        }
        ok = file->WriteInt32(point->Id) && file->WriteInt32(point->X) && file->WriteInt32(point->Z) &&
             WriteFloat(file, point->Weight) && file->WriteInt32((int32_t)point->Links.ElementNum());
        for (uint32_t l = 0; ok && l < point->Links.ElementNum(); l++) {
            const NavLink* link = point->Links[l];
            ok = file->WriteInt32(link->From ? link->From->Id : -1) && file->WriteInt32(link->To ? link->To->Id : -1) &&
                 WriteFloat(file, link->Length) && WriteFloat(file, link->Weight);
        }
    }
    ok = ok && file->WriteInt32((int32_t)Edges.ElementNum());
    for (uint32_t e = 0; ok && e < Edges.ElementNum(); e++) {
        if (e + ahead < Edges.ElementNum()) {
            __builtin_prefetch(Edges[e + ahead]);
        }
        ok = file->WriteInt32(Edges[e]->From) && file->WriteInt32(Edges[e]->To) && WriteFloat(file, Edges[e]->Weight);
    }
    ok = ok && file->WriteInt32((int32_t)BridgeLinks.ElementNum());
    for (uint32_t b = 0; ok && b < BridgeLinks.ElementNum(); b++) {
        ok = file->WriteInt32Array(BridgeLinks[b]->Ends, 4);
    }
    EngineMutexGuard cacheGuard(PathCacheLock);
    ok = ok && file->WriteInt32((int32_t)PathCache.ElementNum());
    for (uint32_t c = 0; ok && c < PathCache.ElementNum(); c++) {
        const PathCacheEntry* entry = PathCache[c];
        ok = file->WriteInt32(entry->From) && file->WriteInt32(entry->To) && WriteFloat(file, entry->Cost) &&
             file->WriteInt32(entry->Path.Size) && (entry->Path.Size == 0 || file->WriteInt32Array(entry->Path.Data, entry->Path.Size));
    }
    if (!ok) {
        LogMessage(L"Error! NavMeshGraph::WriteSaveBlock: a write failed");
    }
    return ok;
}

/*
================
LoadNavMeshFromSaveFileBin

Reads into the graph, which the game's release has emptied. Links keep only their ids
until the fix-up after all blocks. A damaged count stops the read with the graph empty.
================
*/
static bool ReadNavMeshBlock(NavMeshGraph* graph, QE_FileIO* file, int32_t version)
{
    wChar tag[NAV_TAG_UNITS + 1] = {};
    if (!file->ReadWCharArray(tag, NAV_TAG_UNITS)) {
        LogMessage(L"Error! LoadNavMeshFromSaveFileBin: the block is cut short");
        return false;
    }
    LogMessage(L"LoadNavMeshFromSaveFileBin <%s>", tag);
    NavBlockReader in(file);
    int32_t nextId = 0;
    int32_t pointCount = 0;
    if (!in.Int(&nextId) || !ReadCount(in, &pointCount, version >= 51 ? 20 : 16, L"nav points")) {
        return false;
    }
    NavPointNextId = nextId;
    for (int32_t i = 0; i < pointCount; i++) {
        qeNavPoint* point = graph->Points.AddNew();
        int32_t linkCount = 0;
        if (!in.Int(&point->Id) || !in.Int(&point->X) || !in.Int(&point->Z) ||
            (version >= 51 && !in.Float(&point->Weight)) || !ReadCount(in, &linkCount, 16, L"nav links")) {
            return false;
        }
        for (int32_t l = 0; l < linkCount; l++) {
            NavLink* link = point->Links.AddNew();
            if (!in.Int(&link->FromId) || !in.Int(&link->ToId) || !in.Float(&link->Length) || !in.Float(&link->Weight)) {
                return false;
            }
        }
    }
    if (version == 48) {
        // The graph of this version is rebuilt from its tiles by the humans-paths thread.
        CContainer<NavPendingPoint> tiles(64, 64);
        for (uint32_t i = 0; i < graph->Points.ElementNum(); i++) {
            tiles.Add(new NavPendingPoint{ graph->Points[i]->X, graph->Points[i]->Z, 0.0f });
        }
        graph->Points.DeleteAllPointers();
        for (uint32_t i = 0; i < tiles.ElementNum(); i++) {
            graph->QueueNavPoint(tiles[i]->X, tiles[i]->Z, 0.0f);
        }
        tiles.DeleteAllPointers();
        return true;
    }
    if (version >= 49) {
        int32_t edgeCount = 0;
        if (!ReadCount(in, &edgeCount, 12, L"nav edges")) {
            return false;
        }
        for (int32_t e = 0; e < edgeCount; e++) {
            NavEdge edge{ -1, -1, 0.0f };
            if (!in.Int(&edge.From) || !in.Int(&edge.To) || !in.Float(&edge.Weight)) {
                return false;
            }
            if (edge.From == -1 || edge.To == -1) {
                continue;
            }
            if (edge.From < 0 || edge.To < 0 || edge.From >= pointCount || edge.To >= pointCount) {
                LogMessage(L"Error! LoadNavMeshFromSaveFileBin edge %d joins %d and %d of %d points", e, edge.From,
                           edge.To, pointCount);
                continue;
            }
            graph->Edges.Add(new NavEdge(edge));
        }
    }
    if (version >= 50) {
        int32_t bridgeCount = 0;
        if (!ReadCount(in, &bridgeCount, 16, L"bridge links")) {
            return false;
        }
        for (int32_t b = 0; b < bridgeCount; b++) {
            NavBridgeLink* link = graph->BridgeLinks.AddNew();
            if (!in.Ints(link->Ends, 4)) {
                return false;
            }
        }
        if (version < 112) {
            // Older saves priced bridges like the ground under them.
            for (uint32_t b = 0; b < graph->BridgeLinks.ElementNum(); b++) {
                const int32_t* ends = graph->BridgeLinks[b]->Ends;
                for (uint32_t e = 0; e < graph->Edges.ElementNum(); e++) {
                    NavEdge* edge = graph->Edges[e];
                    const qeNavPoint* a = graph->Points[(uint32_t)edge->From];
                    const qeNavPoint* c = graph->Points[(uint32_t)edge->To];
                    const bool aEnd1 = a->X == ends[0] && a->Z == ends[1];
                    const bool aEnd2 = a->X == ends[2] && a->Z == ends[3];
                    const bool cEnd1 = c->X == ends[0] && c->Z == ends[1];
                    const bool cEnd2 = c->X == ends[2] && c->Z == ends[3];
                    if ((aEnd1 && cEnd2) || (aEnd2 && cEnd1)) {
                        edge->Weight *= 0.0f;
                    } else if (aEnd1 || aEnd2 || cEnd1 || cEnd2) {
                        edge->Weight *= 0.5f;
                    }
                }
            }
        }
    }
    if (version >= 111) {
        int32_t cacheCount = 0;
        if (!ReadCount(in, &cacheCount, 16, L"cached paths")) {
            return false;
        }
        for (int32_t c = 0; c < cacheCount; c++) {
            PathCacheEntry* entry = new PathCacheEntry();
            int32_t length = 0;
            if (!in.Int(&entry->From) || !in.Int(&entry->To) || !in.Float(&entry->Cost) ||
                !ReadCount(in, &length, 4, L"cached path points")) {
                delete entry;
                return false;
            }
            entry->Path.SetSize(length);
            if (length > 0 && (entry->Path.Size != length || !in.Ints(entry->Path.Data, length))) {
                delete entry;
                return false;
            }
            bool corrupt = entry->From < 0 || entry->To < 0 || entry->From >= pointCount || entry->To >= pointCount;
            for (int32_t p = 0; !corrupt && p < length; p++) {
                corrupt = entry->Path[p] < 0 || entry->Path[p] >= pointCount;
            }
            if (corrupt) {
                LogMessage(L"Error! pathCached corrupt: %d", c);
                delete entry;
                continue;
            }
            if (version >= 123 && graph->PathCache.ElementNum() < (uint32_t)NAV_PATH_CACHE_SIZE) {
                graph->PathCache.Add(entry);
            } else {
                delete entry;
            }
        }
    }
    return true;
}

bool LoadNavMeshFromSaveFileBin(NavMeshGraph* graph, QE_FileIO* file, int32_t version)
{
    if (!graph || !file) {
        return false;
    }
    bool ok = false;
    {
        EngineMutexGuard graphGuard(graph->GraphLock);
        ok = ReadNavMeshBlock(graph, file, version);
    }
    if (!ok) {
        // A count or a record cut by the end of the block fails without a line of its own.
        LogMessage(L"Error! LoadNavMeshFromSaveFileBin the block is damaged or cut; no graph is kept");
        graph->Release();                      // nothing half-read stays behind
    }
    return ok;
}

/*
================
NavMeshGraph::FixAfterLoad

After all blocks: links find their points again, older saves get their weights priced
anew, points without links go, and the weight table is built for the loaded graph.
================
*/
void NavMeshGraph::FixAfterLoad(int32_t version)
{
    EngineMutexGuard graphGuard(GraphLock);
    // Each saved id names the first point that has it.
    std::unordered_map<int32_t, qeNavPoint*> byId;
    byId.reserve(Points.ElementNum());
    for (uint32_t p = 0; p < Points.ElementNum(); p++) {
        byId.emplace(Points[p]->Id, Points[p]);
    }
    auto pointOf = [&byId](int32_t id) -> qeNavPoint* {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    };
    for (uint32_t i = 0; i < Points.ElementNum(); i++) {
        CContainer<NavLink>& links = Points[i]->Links;
        for (uint32_t l = 0; l < links.ElementNum(); l++) {
            NavLink* link = links[l];
            link->From = pointOf(link->FromId);
            link->To = pointOf(link->ToId);
        }
    }
    BuildKDTreeMap();

    bool changed = false;
    if (version < 123) {
        LogMessage(L"Updating NavMesh weights.");
        for (uint32_t e = 0; e < Edges.ElementNum();) {
            NavEdge* edge = Edges[e];
            qeNavPoint* a = Points[(uint32_t)edge->From];
            qeNavPoint* b = Points[(uint32_t)edge->To];
            float cost = GetNavLineCost(a->X, a->Z, b->X, b->Z);
            cost = ApplyBridgeRule(a->X, a->Z, b->X, b->Z, cost);
            if (cost >= 0.0f) {
                // The links carry the weight too: the edge list is rebuilt from them below.
                edge->Weight = cost;
                for (qeNavPoint* end : { a, b }) {
                    const qeNavPoint* partner = end == a ? b : a;
                    for (uint32_t l = 0; l < end->Links.ElementNum(); l++) {
                        if (end->Links[l]->To == partner) {
                            end->Links[l]->Weight = cost;
                        }
                    }
                }
                e++;
                continue;
            }
            for (qeNavPoint* end : { a, b }) {
                const qeNavPoint* partner = end == a ? b : a;
                for (uint32_t l = 0; l < end->Links.ElementNum();) {
                    if (end->Links[l]->To == partner) {
                        end->Links.DeleteElementOrder(l);
                    } else {
                        l++;
                    }
                }
            }
            Edges.DeletePointer((int32_t)e);
            changed = true;
        }
    }

    int32_t removed = 0;
    {
        EngineMutexGuard structureGuard(StructureLock);
        for (uint32_t i = 0; i < Points.ElementNum();) {
            if (Points[i]->Links.ElementNum() == 0) {
                RemovePoint((int32_t)i);
                removed++;
            } else {
                i++;
            }
        }
    }
    LogMessage(L"Deleted %d empty nav points", removed);
    RebuildEdges();
    UpdateDisplayCounts();
    if (changed || removed > 0) {
        BuildKDTreeMap();
    }
}
