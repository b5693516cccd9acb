/*
 * Lays a bridge between two tiles as a row of copied piece models, marks its deck on the terrain
 * and enters it in the navigation graph, then updates, saves, loads and releases such bridges.
 * Loading restores only the bridges themselves; ResolveBridgeNavPointConnections has to follow,
 * once the graph exists, to check or rebuild the connections and to add missing links and points.
 * The graph is shared through NavMeshGraph::Instance and changed under its GraphLock, while each
 * bridge guards its connection list with NavLock. Where both locks are needed, GraphLock is taken
 * first.
 */
#include "Morvane_Bridges.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "QE_Assembly.h"
#include "QE_ByteCursor.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Radians about the Y axis, one per running direction. The unturned piece serves a bridge running
// toward minus Z, and the others are quarter turns from there: minus X is a quarter, plus Z a
// half, plus X three quarters.
const float YAW_PLUS_X  = 4.712389f;
const float YAW_MINUS_X = 1.5707964f;
const float YAW_PLUS_Z  = 3.1415927f;
const float YAW_MINUS_Z = 0.0f;

// Null for an empty list, which AddSegment accepts as a segment without a model.
const BridgePart* First(const CContainer<BridgePart>& list) { return list.ElementNum() ? list[0] : nullptr; }

// The kind numbers are those AddSegment stores in SegmentType and the save block writes, so
// renumbering them would give loaded segments the wrong pieces. Null for an unknown number.
const CContainer<BridgePart>* PiecesOfKind(const BridgeTemplate& t, int32_t kind)
{
    switch (kind) {
    case 0: return &t.StartPieces;
    case 1: return &t.MiddlePieces;
    case 2: return &t.EndPieces;
    case 3: return &t.CrossoverPieces;
    default: return nullptr;
    }
}

// The segment gets an assembly of its own even when there is no piece or the piece has no model,
// so PlaceBridge can move and turn the result without a null test. The template keeps its master
// model; only a copy goes into the bridge.
BridgeSegment* AddSegment(CMVOrvaneBridge* b, const BridgePart* piece, int32_t kind)
{
    BridgeSegment* s = b->Segments.AddNew();
    s->SegmentType = kind;
    // Matches First(), which hands out entry 0 of the piece list; the loader uses this index to
    // find the same piece again.
    s->PieceIndex = 0;
    s->Assembly = new QE_Assembly;
    if (piece) {
        s->SizeA = piece->SizeA;
        s->SizeB = piece->SizeB;
        if (piece->Model) {
            QE_Assembly::CopyAssembly(s->Assembly, piece->Model);
        }
    }
    s->Assembly->ShowAssembly(true, 2);
    return s;
}

void Orient(QE_Assembly* a, float yaw)
{
    qeMatrix turn;
    MatrixRotationY(turn, yaw);
    qeMatrix normal;
    OrthonormalizeMatrix(normal, turn);
    a->SetRotationMatrix(normal);
}

// Compares in the given direction only; a caller that accepts a reversed link has to ask twice, as
// ReleaseBridge does.
bool SameLink(const NavBridgeLink* link, const int32_t ends[4])
{
    return link->Ends[0] == ends[0] && link->Ends[1] == ends[1] && link->Ends[2] == ends[2] && link->Ends[3] == ends[3];
}

// The segment records hold the pointers to the assemblies, so these are released and deleted
// before the records go.
void ReleaseSegments(CMVOrvaneBridge* b)
{
    for (uint32_t i = 0; i < b->Segments.ElementNum(); i++) {
        if (QE_Assembly* a = b->Segments[i]->Assembly) {
            a->ReleaseAssemblyElements();
            a->Release();
            delete a;
            b->Segments[i]->Assembly = nullptr;
        }
    }
    b->Segments.DeleteAllPointers();
}

} // namespace

// Bridges run along one axis: the longer of the two distances decides, and the end is pulled onto
// the start's row. From (10, 20) to (18, 22), dx is 8 and dz is 2, so the bridge runs along X with
// length 8 and ends at (18, 20).
void PlaceBridge(CMVOrvaneBridge* b, const CContainer<BridgeTemplate>& templates, int32_t sx, int32_t sz, int32_t ex,
                 int32_t ez, int32_t kind)
{
    b->TemplateIndex = kind;
    static const BridgeTemplate none;
    // An unknown kind falls back to the empty template: the bridge is still laid, with bare
    // segments and a deck one tile wide, and TemplateIndex keeps the number that was asked for.
    const BridgeTemplate& t = kind >= 0 && (uint32_t)kind < templates.ElementNum() ? *templates[(uint32_t)kind] : none;
    const BridgePart* start = First(t.StartPieces);
    qeFloat3 p0((float)sx, 0.0f, (float)sz);
    // A piece with an odd number of tiles has its centre in the middle of a tile, one with an even
    // number on a tile border. A size of 3 therefore moves the point by half a tile, a size of 2
    // leaves it.
    if (start && start->SizeA % 2 == 1) {
        p0.x += 0.5f;
    }
    if (start && start->SizeB % 2 == 1) {
        p0.z += 0.5f;
    }
    const int32_t dx = ex - sx, dz = ez - sz;
    b->SetPosition(p0 + qeFloat3(0.5f * (float)dx, 0.0f, 0.5f * (float)dz));
    // Equal distances count as running along X.
    const bool alongX = abs(dx) >= abs(dz);
    qeFloat3 offset(0.0f, 0.0f, 0.0f);
    if (t.Width == 2) {
        // The same shift is added to the start, middle, end and crossover positions below, so that
        // the pieces stay in line with each other.
        offset = alongX ? qeFloat3(0.5f, 0.0f, 0.5f) : qeFloat3(1.0f, 0.0f, 0.0f);
    }
    BridgeSegment* first = AddSegment(b, start, 0);
    BridgeSegment* last = AddSegment(b, First(t.EndPieces), 2);
    const int32_t length = alongX ? abs(dx) : abs(dz);
    std::vector<BridgeSegment*> middles;
    // The two end pieces take up five tiles of the run and each remaining tile gets one middle
    // piece. Length 8 gives three of them, at 3, 4 and 5 tiles from the start; at length 5 or less
    // the loop adds none.
    for (int32_t m = 0; m < length - 5; m++) {
        middles.push_back(AddSegment(b, First(t.MiddlePieces), 1));
    }
    const int32_t snappedX = alongX ? ex : sx, snappedZ = alongX ? sz : ez;
    // Unit step from start to end; multiplied by a distance in tiles it gives the place of a piece
    // along the run.
    const qeFloat3 u = alongX ? qeFloat3(dx >= 0 ? 1.0f : -1.0f, 0.0f, 0.0f) : qeFloat3(0.0f, 0.0f, dz >= 0 ? 1.0f : -1.0f);
    const float yaw = alongX ? (dx >= 0 ? YAW_PLUS_X : YAW_MINUS_X) : (dz >= 0 ? YAW_PLUS_Z : YAW_MINUS_Z);
    first->Assembly->SetPosition(p0 + offset);
    // With both ends on one tile there is no direction to turn to, so no piece is turned.
    if (length > 0) {
        Orient(first->Assembly, yaw);
        Orient(last->Assembly, yaw);
        if (length >= 5) {
            last->Assembly->SetPosition(p0 + u * (float)length + offset);
            for (size_t m = 0; m < middles.size(); m++) {
                middles[m]->Assembly->SetPosition(p0 + offset + u * (float)(m + 3));
                Orient(middles[m]->Assembly, yaw);
            }
        }
        if (t.CrossoverPieces.ElementNum() > 0) {
            std::vector<float> at;
            // Long bridges get a crossover five tiles from either end, so length 30 has them at 5
            // and 25. From 9 to 29 there is a single one near the middle; the halving is done in
            // whole numbers first, so length 9 gives 4.5 and length 12 gives 6.5. Shorter bridges
            // have none.
            if (length >= 30) {
                at = { 5.0f, (float)(length - 5) };
            } else if (length >= 9) {
                at = { (float)(length / 2) + 0.5f };
            }
            for (float d : at) {
                BridgeSegment* c = AddSegment(b, First(t.CrossoverPieces), 3);
                c->Assembly->SetPosition(p0 + offset + u * d);
                Orient(c->Assembly, yaw);
            }
        }
    }
    // The deck: the tiles strictly between the ends, Width rows across from the start.
    const int32_t low = alongX ? (sx < snappedX ? sx : snappedX) : (sz < snappedZ ? sz : snappedZ);
    for (int32_t k = 1; k < length; k++) {
        // A template without a width still gets one row of deck.
        for (int32_t w = 0; w < (t.Width > 0 ? t.Width : 1); w++) {
            const int32_t tx = alongX ? low + k : sx + w;
            const int32_t tz = alongX ? sz + w : low + k;
            SetTerrainTileFlags(GetTerrain(), qeFloat3((float)tx + 1.0f, 0.0f, (float)tz + 1.0f), 1, 1, 0, 1);
            // The coordinates are kept exactly as they were passed to the terrain, the added 1
            // included, because ReleaseBridge clears the flags from this list alone.
            BridgeDeckTile* tile = b->DeckTiles.AddNew();
            tile->X = tx + 1;
            tile->Z = tz + 1;
        }
    }
    UpdateBridgeSegments(b);
    // The end is stored as snapped, not as requested. The navigation link uses the same numbers,
    // and ReleaseBridge finds that link again by comparing them.
    b->StartTileX = sx;
    b->StartTileZ = sz;
    b->EndTileX = snappedX;
    b->EndTileZ = snappedZ;
    // Without a graph the bridge stays unconnected; ResolveBridgeNavPointConnections can add the
    // link later.
    if (NavMeshGraph* graph = NavMeshGraph::Instance) {
        graph->QueueNavPoint(sx, sz, 1.0f);
        graph->QueueNavPoint(snappedX, snappedZ, 1.0f);
        // Covers the link list only; the two points above are queued before the lock is taken.
        EngineMutexGuard guard(graph->GraphLock);
        NavBridgeLink* link = graph->BridgeLinks.AddNew();
        const int32_t ends[4] = { sx, sz, snappedX, snappedZ };
        for (int i = 0; i < 4; i++) {
            link->Ends[i] = ends[i];
        }
        b->Connected = true;
    }
}

// The new bridge belongs to the list, which deletes it in ReleaseCityBridges; the returned pointer
// is only for use.
CMVOrvaneBridge* CreateCityBridge(const CContainer<BridgeTemplate>& templates, CContainer<CMVOrvaneBridge>* bridges,
                                  int32_t startX, int32_t startZ, int32_t endX, int32_t endZ, int32_t kind)
{
    CMVOrvaneBridge* b = bridges->Add(new CMVOrvaneBridge);
    PlaceBridge(b, templates, startX, startZ, endX, endZ, kind);
    return b;
}

// Hidden segments are passed over and keep their last eye position and distance until they are
// shown again.
void UpdateBridgeSegments(CMVOrvaneBridge* b)
{
    for (uint32_t i = 0; i < b->Segments.ElementNum(); i++) {
        QE_Assembly* a = b->Segments[i]->Assembly;
        if (!a || !a->IsShown()) {
            continue;
        }
        a->EyePosition = EyePositionGlobal;
        // Measured from the bridge's own position and not from the segment, so that the segments
        // of one bridge share one distance.
        a->DistanceToEye = DistanceFloat3(b->Position, EyePositionGlobal);
        QE_Assembly::UpdateAssembly(a, QEngine ? QEngine->AnimationDelta : 0.0f, true, nullptr);
    }
}

void HideBridgeSegments(CMVOrvaneBridge* b)
{
    for (uint32_t i = 0; i < b->Segments.ElementNum(); i++) {
        if (b->Segments[i]->Assembly) {
            b->Segments[i]->Assembly->ShowAssembly(false, 2);
        }
    }
}

// With segmentsOnly the graph link, the deck tiles with their terrain flags and Connected stay as
// they are. The models and the navigation connections go in either case.
void ReleaseBridge(CMVOrvaneBridge* b, bool segmentsOnly)
{
    if (!segmentsOnly) {
        const int32_t ab[4] = { b->StartTileX, b->StartTileZ, b->EndTileX, b->EndTileZ };
        // The link is also recognised with its ends swapped. The search stops at the first match,
        // so one call removes at most one link.
        const int32_t ba[4] = { b->EndTileX, b->EndTileZ, b->StartTileX, b->StartTileZ };
        if (NavMeshGraph* graph = NavMeshGraph::Instance) {
            {
                EngineMutexGuard guard(graph->GraphLock);
                for (uint32_t i = 0; i < graph->BridgeLinks.ElementNum(); i++) {
                    if (SameLink(graph->BridgeLinks[i], ab) || SameLink(graph->BridgeLinks[i], ba)) {
                        graph->BridgeLinks.DeletePointer((int32_t)i);
                        break;
                    }
                }
            }
            // The link is already gone and the graph lock given back when the surroundings of the
            // two ends are queued for an update.
            graph->QueueAreaUpdate(qeFloat3((float)b->StartTileX, 0.0f, (float)b->StartTileZ), 1, 1, 0, 1, 0);
            graph->QueueAreaUpdate(qeFloat3((float)b->EndTileX, 0.0f, (float)b->EndTileZ), 1, 1, 0, 1, 0);
        }
        for (uint32_t i = 0; i < b->DeckTiles.ElementNum(); i++) {
            const BridgeDeckTile* tile = b->DeckTiles[i];
            // Same call as in PlaceBridge with the last argument 0 instead of 1. It has to run
            // before the list is emptied, since nothing else in the bridge records which tiles
            // were marked.
            SetTerrainTileFlags(GetTerrain(), qeFloat3((float)tile->X, 0.0f, (float)tile->Z), 1, 1, 0, 0);
        }
        b->DeckTiles.DeleteAllPointers();
        b->Connected = false;
    }
    ReleaseSegments(b);
    EngineMutexGuard guard(b->NavLock);
    // Busy is raised for as long as the connection list is being changed, here as in saving,
    // loading and resolving, and is set and cleared under NavLock.
    b->Busy = 1;
    b->NavPointConnections.DeleteAllPointers();
    b->Busy = 0;
}

void ReleaseCityBridges(CContainer<CMVOrvaneBridge>* bridges)
{
    for (uint32_t i = 0; i < bridges->ElementNum(); i++) {
        // The full release comes before the deletion, so that no link or deck flag of a deleted
        // bridge stays behind.
        ReleaseBridge((*bridges)[i], false);
    }
    bridges->DeleteAllPointers();
}

void UpdateCityBridges(CContainer<CMVOrvaneBridge>* bridges)
{
    for (uint32_t i = 0; i < bridges->ElementNum(); i++) {
        UpdateBridgeSegments((*bridges)[i]);
    }
}

// The save block -------------------------------------------------------------------------------------

namespace {

// In wide characters. The loader reads two bytes for each, 16 in total, so wChar has to be two
// bytes wide for it to match what the saver puts out.
const int32_t BRIDGE_TAG_UNITS = 8;
// Kind 4, piece index 4, position 12 and rotation 64 bytes. It has to follow any change to the
// segment fields written by the saver.
const int32_t SEGMENT_ENTRY_BYTES = 84;

struct SegmentRecord {
    int32_t  Kind = 0;
    int32_t  PieceIndex = 0;
    qeFloat3 Position;
    qeMatrix Rotation;
};

// One bridge as read from the file, before any engine object is made. Fields that an older save
// lacks keep their defaults: ends at tile 0, 0 and empty lists.
struct BridgeRecord {
    qeFloat3                   Position;
    int32_t                    TemplateIndex = -1;
    std::vector<SegmentRecord> Segments;
    int32_t                    Ends[4] = {};
    std::vector<BridgeDeckTile> Deck;
    std::vector<int32_t>       Connections;
};

// Linear search by Id, false without a graph. It takes no lock itself, so the caller has to hold
// GraphLock.
bool PointInGraph(const NavMeshGraph* graph, int32_t id)
{
    for (uint32_t i = 0; graph && i < graph->Points.ElementNum(); i++) {
        if (graph->Points[i]->Id == id) {
            return true;
        }
    }
    return false;
}

// The order of the reads is the file format and has to mirror SaveBridgesToSaveFileBin. The ends
// came in with version 50, the deck tiles with 78 and the connection ids with 118. False as soon
// as a read or a count fails, with the record then partly filled.
bool ReadRecord(QE_ByteCursor& in, int32_t version, BridgeRecord* r)
{
    int32_t count = 0;
    if (!in.Read(&r->Position, 12) || !in.Value(&r->TemplateIndex) || !in.Count(&count, SEGMENT_ENTRY_BYTES)) {
        return false;
    }
    r->Segments.resize((size_t)count);
    for (SegmentRecord& s : r->Segments) {
        if (!in.Value(&s.Kind) || !in.Value(&s.PieceIndex) || !in.Read(&s.Position, 12) || !in.Read(&s.Rotation, 64)) {
            return false;
        }
    }
    if (version >= 50 && !in.Read(r->Ends, 16)) {
        return false;
    }
    if (version >= 78) {
        if (!in.Count(&count, 8)) {
            return false;
        }
        r->Deck.resize((size_t)count);
        for (BridgeDeckTile& t : r->Deck) {
            if (!in.Value(&t.X) || !in.Value(&t.Z)) {
                return false;
            }
        }
    }
    if (version >= 118) {
        if (!in.Count(&count, 4)) {
            return false;
        }
        r->Connections.resize((size_t)count);
        for (int32_t& id : r->Connections) {
            if (!in.Value(&id)) {
                return false;
            }
        }
        // Concerns version 118 alone. The ids still have to be read, or the next bridge would
        // start in the middle of this one.
        if (version < 119) {
            r->Connections.clear();            // read and set aside: older saves rebuild them
        }
    }
    return true;
}

} // namespace

// The whole block is collected in memory and written in one go at the end. Saving also tidies the
// live bridges: connections whose point is no longer in the graph are removed from them, not just
// left out of the file.
bool SaveBridgesToSaveFileBin(CContainer<CMVOrvaneBridge>* bridges, QE_FileIO* file)
{
    if (!bridges || !file) {
        return false;
    }
    if (file->IsPackaged()) {
        return true;                           // a package stream is never written
    }
    QE_ByteWriter out;
    const wChar tag[BRIDGE_TAG_UNITS] = { L'B', L'r', L'i', L'd', L'g', L'e', 0, 0 };
    out.Put(tag, sizeof(tag));
    out.Int((int32_t)bridges->ElementNum());
    NavMeshGraph* graph = NavMeshGraph::Instance;
    for (uint32_t i = 0; i < bridges->ElementNum(); i++) {
        CMVOrvaneBridge* b = (*bridges)[i];
        out.Put(&b->Position, 12);
        out.Int(b->TemplateIndex);
        out.Int((int32_t)b->Segments.ElementNum());
        for (uint32_t k = 0; k < b->Segments.ElementNum(); k++) {
            const BridgeSegment* s = b->Segments[k];
            out.Int(s->SegmentType);
            out.Int(s->PieceIndex);
            // A segment without an assembly is written with a zero position and an identity
            // rotation, so that its entry keeps the full 84 bytes.
            const qeFloat3 position = s->Assembly ? s->Assembly->Position : qeFloat3(0.0f, 0.0f, 0.0f);
            const qeMatrix identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
            out.Put(&position, 12);
            out.Put(s->Assembly ? &s->Assembly->RotationMatrix : &identity, 64);
        }
        const int32_t ends[4] = { b->StartTileX, b->StartTileZ, b->EndTileX, b->EndTileZ };
        out.Put(ends, 16);
        out.Int((int32_t)b->DeckTiles.ElementNum());
        for (uint32_t k = 0; k < b->DeckTiles.ElementNum(); k++) {
            out.Int(b->DeckTiles[k]->X);
            out.Int(b->DeckTiles[k]->Z);
        }
        // Points that left the graph are dropped before the ids are written.
        std::vector<int32_t> ids;
        {
            // Gives the guard something to lock when there is no graph. In that case the loop
            // below drops the bridge's connections altogether.
            EngineMutex none;
            EngineMutexGuard graphGuard(graph ? graph->GraphLock : none);
            EngineMutexGuard bridgeGuard(b->NavLock);
            b->Busy = 1;
            // Runs from the back, because a removal moves the later entries forward: taking out
            // entry 2 of 4 puts entry 3 in its place, which has been checked already.
            for (int32_t k = (int32_t)b->NavPointConnections.ElementNum() - 1; k >= 0; k--) {
                if (!graph || !PointInGraph(graph, b->NavPointConnections[(uint32_t)k]->NavId)) {
                    b->NavPointConnections.DeleteElementOrder((uint32_t)k);
                }
            }
            for (uint32_t k = 0; k < b->NavPointConnections.ElementNum(); k++) {
                // Copied out so that both locks are free again before the ids are put into the
                // block.
                ids.push_back(b->NavPointConnections[k]->NavId);
            }
            b->Busy = 0;
        }
        out.Int((int32_t)ids.size());
        for (int32_t id : ids) {
            out.Int(id);
        }
    }
    if (!out.WriteTo(file)) {
        LogMessage(L"Error! SaveBridgeToSaveFileBin: a write failed");
        return false;
    }
    return true;
}

// Works in two passes: the records are all read first, and bridges are made only when none was
// damaged, so a failed load leaves the list as it was. The deck tiles are put back into the
// bridge's list without setting terrain flags, and the graph is not touched.
bool LoadBridgesFromSaveFileBin(CContainer<CMVOrvaneBridge>* bridges, const CContainer<BridgeTemplate>& templates,
                                QE_FileIO* file, int32_t version)
{
    if (!bridges || !file) {
        return false;
    }
    QE_ByteCursor in(file);
    // One unit longer than what is read, so the tag ends in a zero when it is logged.
    wChar tag[BRIDGE_TAG_UNITS + 1] = {};
    if (!in.Read(tag, BRIDGE_TAG_UNITS * 2)) {
        LogMessage(L"Error! LoadBridgeFromSaveFileBin: the block is cut short");
        return false;
    }
    LogMessage(L"LoadBridgeFromSaveFileBin <%s>", tag);
    int32_t count = 0;
    // The least a bridge takes in any version: position 12, template index 4 and segment count 4
    // bytes.
    if (!in.Count(&count, 20)) {
        LogMessage(L"Error! LoadBridgeFromSaveFileBin: %d bridges for %d bytes left", count, (int)in.BytesLeft());
        return false;
    }
    std::vector<BridgeRecord> records((size_t)count);
    for (int32_t i = 0; i < count; i++) {
        if (!ReadRecord(in, version, &records[(size_t)i])) {
            LogMessage(L"Error! LoadBridgeFromSaveFileBin: bridge %d of %d is damaged", i, count);
            return false;
        }
    }
    for (const BridgeRecord& r : records) {
        CMVOrvaneBridge* b = bridges->Add(new CMVOrvaneBridge);
        b->SetPosition(r.Position);
        b->TemplateIndex = r.TemplateIndex;
        // With an unknown template the stored segments are passed over, but the bridge keeps its
        // ends, deck tiles and connections.
        const bool known = r.TemplateIndex >= 0 && (uint32_t)r.TemplateIndex < templates.ElementNum();
        for (size_t k = 0; known && k < r.Segments.size(); k++) {
            const SegmentRecord& s = r.Segments[k];
            BridgeSegment* seg = b->Segments.AddNew();
            seg->SegmentType = s.Kind;
            seg->Assembly = new QE_Assembly;
            const CContainer<BridgePart>* pieces = PiecesOfKind(*templates[(uint32_t)r.TemplateIndex], s.Kind);
            if (pieces && pieces->ElementNum() > 0) {
                // An index outside the template's present list falls back to the first piece: a
                // stored 5 with two pieces becomes 0.
                seg->PieceIndex = s.PieceIndex >= 0 && (uint32_t)s.PieceIndex < pieces->ElementNum() ? s.PieceIndex : 0;
                const BridgePart* piece = (*pieces)[(uint32_t)seg->PieceIndex];
                seg->SizeA = piece->SizeA;
                seg->SizeB = piece->SizeB;
                if (piece->Model) {
                    QE_Assembly::CopyAssembly(seg->Assembly, piece->Model);
                }
            } else {
                // No piece of this kind to copy: the assembly stays bare, and the stored index is
                // kept so that the next save writes it again.
                seg->PieceIndex = s.PieceIndex;
            }
            seg->Assembly->SetPosition(s.Position);
            qeMatrix normal;
            // Taken as it is, not through SetRotationMatrix, whose second orthonormalization
            // moves a stored rotation by a rounding step: the block writes back what it read.
            StoredRotationMatrix(normal, s.Rotation);
            seg->Assembly->RotationMatrix = normal;
            seg->Assembly->ShowAssembly(true, 2);
        }
        b->StartTileX = r.Ends[0];
        b->StartTileZ = r.Ends[1];
        b->EndTileX = r.Ends[2];
        b->EndTileZ = r.Ends[3];
        for (const BridgeDeckTile& t : r.Deck) {
            *b->DeckTiles.AddNew() = t;
        }
        {
            EngineMutexGuard guard(b->NavLock);
            b->Busy = 1;
            for (int32_t id : r.Connections) {
                // The file holds ids only. Whether their points still exist is checked in
                // ResolveBridgeNavPointConnections.
                b->NavPointConnections.AddNew()->NavId = id;
            }
            b->Busy = 0;
        }
        UpdateBridgeSegments(b);
    }
    return true;
}

namespace {

bool OnTile(const qeNavPoint* p, int32_t x, int32_t z)
{
    return p->X == x && p->Z == z;
}

// The first bridge of the list with an end (start or finish) on the tile takes the point.
void GiveFirstBridgeAtEnd(CContainer<CMVOrvaneBridge>* bridges, int32_t x, int32_t z, bool start, const qeNavPoint* point)
{
    for (uint32_t i = 0; i < bridges->ElementNum(); i++) {
        CMVOrvaneBridge* b = (*bridges)[i];
        const bool atEnd = start ? (b->StartTileX == x && b->StartTileZ == z) : (b->EndTileX == x && b->EndTileZ == z);
        if (!atEnd) {
            continue;
        }
        EngineMutexGuard guard(b->NavLock);
        // A link between two points is kept on both of them, so the same neighbour can turn up
        // twice, once from either side. The id test keeps it from being entered twice.
        for (uint32_t c = 0; c < b->NavPointConnections.ElementNum(); c++) {
            if (b->NavPointConnections[c]->NavId == point->Id) {
                return;
            }
        }
        BridgeConnection* connection = b->NavPointConnections.AddNew();
        connection->Ends[0] = point->X;
        connection->Ends[1] = point->Z;
        connection->NavId = point->Id;
        return;
    }
}

// Saves before connection ids were stored: every graph link with one end on a bridge end
// (and not running along the bridge itself) names its other point to that bridge.
void RebuildConnectionsFromGraph(NavMeshGraph* graph, CContainer<CMVOrvaneBridge>* bridges)
{
    for (uint32_t p = 0; p < graph->Points.ElementNum(); p++) {
        const qeNavPoint* s = graph->Points[p];
        for (uint32_t l = 0; l < s->Links.ElementNum(); l++) {
            const qeNavPoint* t = s->Links[l]->To;
            if (!t) {
                continue;
            }
            for (uint32_t k = 0; k < graph->BridgeLinks.ElementNum(); k++) {
                const int32_t* e = graph->BridgeLinks[k]->Ends;
                // Either direction counts as the bridge itself. The break ends the search through
                // the bridge links for this pair of points and goes on to the next graph link.
                if ((OnTile(s, e[0], e[1]) && OnTile(t, e[2], e[3])) || (OnTile(s, e[2], e[3]) && OnTile(t, e[0], e[1]))) {
                    break;
                }
                for (int end = 0; end < 2; end++) {
                    // End 0 is the start, in e[0] and e[1]; end 1 is the finish, in e[2] and e[3].
                    const int32_t x = e[end * 2], z = e[end * 2 + 1];
                    if (OnTile(s, x, z)) {
                        GiveFirstBridgeAtEnd(bridges, x, z, end == 0, t);
                    } else if (OnTile(t, x, z)) {
                        GiveFirstBridgeAtEnd(bridges, x, z, end == 0, s);
                    }
                }
            }
        }
    }
}

// Here a and b are positions in graph->Points, as FindPointAt returns them, not point Ids. An edge
// counts in both directions.
bool EdgeJoins(const NavMeshGraph* graph, int32_t a, int32_t b)
{
    for (uint32_t i = 0; i < graph->Edges.ElementNum(); i++) {
        const NavEdge* edge = graph->Edges[i];
        if ((edge->From == a && edge->To == b) || (edge->From == b && edge->To == a)) {
            return true;
        }
    }
    return false;
}

// A point of its own at an end that has none, linked to its neighbours.
bool AddEndPoint(NavMeshGraph* graph, int32_t x, int32_t z)
{
    // A tile that already has a point is left alone, and false tells the caller that the graph did
    // not change.
    if (graph->FindPointAt(x, z) >= 0) {
        return false;
    }
    qeNavPoint* point = graph->Points.AddNew();
    point->X = x;
    point->Z = z;
    graph->ConnectNavPoint(point, (int32_t)graph->Points.ElementNum() - 1, false);
    return true;
}

} // namespace

// Run after loading, with the version of the save. The steps are settling the connection ids,
// adding missing bridge links, joining the ends in the graph, and refreshing what was derived from
// the old graph. Does nothing without a graph.
void ResolveBridgeNavPointConnections(CContainer<CMVOrvaneBridge>* bridges, int32_t version)
{
    NavMeshGraph* graph = NavMeshGraph::Instance;
    if (!graph || !bridges) {
        return;
    }
    bool changed = false;
    {
        EngineMutexGuard graphGuard(graph->GraphLock);
        // From version 119 on the stored ids are used and those without a point are logged and
        // dropped. Older saves come in with empty lists, which are filled from the graph's links.
        if (version >= 119) {
            for (uint32_t i = 0; i < bridges->ElementNum(); i++) {
                CMVOrvaneBridge* b = (*bridges)[i];
                EngineMutexGuard guard(b->NavLock);
                b->Busy = 1;
                for (int32_t k = (int32_t)b->NavPointConnections.ElementNum() - 1; k >= 0; k--) {
                    const int32_t id = b->NavPointConnections[(uint32_t)k]->NavId;
                    if (!PointInGraph(graph, id)) {
                        LogMessage(L"Error! Bridge: %d NavPointConnections Pos: %d, %d, %d, %d [nav_id: %d]", (int)i,
                                   b->StartTileX, b->StartTileZ, b->EndTileX, b->EndTileZ, id);
                        b->NavPointConnections.DeleteElementOrder((uint32_t)k);
                    }
                }
                b->Busy = 0;
            }
        } else {
            RebuildConnectionsFromGraph(graph, bridges);
        }
        for (uint32_t i = 0; i < bridges->ElementNum(); i++) {
            CMVOrvaneBridge* b = (*bridges)[i];
            const int32_t ends[4] = { b->StartTileX, b->StartTileZ, b->EndTileX, b->EndTileZ };
            bool present = false;
            // Adding only what is absent keeps a repeated call from entering the same link twice.
            for (uint32_t k = 0; k < graph->BridgeLinks.ElementNum() && !present; k++) {
                present = SameLink(graph->BridgeLinks[k], ends);
            }
            if (!present) {
                NavBridgeLink* link = graph->BridgeLinks.AddNew();
                for (int n = 0; n < 4; n++) {
                    link->Ends[n] = ends[n];
                }
            }
            b->Connected = true;
        }
        // Bridges whose two ends the graph does not join directly get their end points, or
        // a direct link of no cost when both points stand there already.
        for (uint32_t i = 0; i < bridges->ElementNum(); i++) {
            const CMVOrvaneBridge* b = (*bridges)[i];
            // Two ends on one tile (a damaged record, or a save older than the ends) span
            // nothing: no point of their own and no link to itself, which each load would
            // make again.
            if (b->StartTileX == b->EndTileX && b->StartTileZ == b->EndTileZ) {
                continue;
            }
            const int32_t a = graph->FindPointAt(b->StartTileX, b->StartTileZ);
            const int32_t e = graph->FindPointAt(b->EndTileX, b->EndTileZ);
            if (a >= 0 && e >= 0 && EdgeJoins(graph, a, e)) {
                continue;
            }
            if (a >= 0 && e >= 0) {
                qeNavPoint* pa = graph->Points[(uint32_t)a];
                qeNavPoint* pe = graph->Points[(uint32_t)e];
                const float dx = (float)(pa->X - pe->X), dz = (float)(pa->Z - pe->Z);
                const float length = sqrtf(dx * dx + dz * dz);
                // One edge record serves both directions, as EdgeJoins reads it, while the
                // walkable links need one entry on either point. The links carry the real length,
                // 8 for ends at (10, 20) and (18, 20), beside a cost of zero.
                graph->Edges.Add(new NavEdge{ a, e, 0.0f });
                pa->Links.Add(new NavLink{ pa, pe, length, 0.0f, pa->Id, pe->Id });
                pe->Links.Add(new NavLink{ pe, pa, length, 0.0f, pe->Id, pa->Id });
                changed = true;
                continue;
            }
            // The call stands before the "or" on purpose: with changed first, a true value would
            // skip the call and the end would get no point.
            changed = AddEndPoint(graph, b->StartTileX, b->StartTileZ) || changed;
            changed = AddEndPoint(graph, b->EndTileX, b->EndTileZ) || changed;
        }
        if (changed) {
            // Taken inside the graph lock and only when points or links were added; the search
            // tree has to be built anew to take them in.
            EngineMutexGuard queueGuard(graph->AreaQueueLock);
            graph->BuildKDTreeMap();
        }
    }
    if (changed) {
        // The cache lock is never held with the graph lock: the old answers go afterwards.
        EngineMutexGuard cacheGuard(graph->PathCacheLock);
        // Stored paths were found before the new points and links existed.
        graph->PathCache.DeleteAllPointers();
    }
}

// The assemblies are only hidden, not released, so the segments can be shown again.
void CMVOrvaneBridge::HideSegments()
{
    for (uint32_t i = 0; i < Segments.ElementNum(); i++) {
        if (QE_Assembly* a = Segments[i]->Assembly) {
            a->ShowAssembly(false, 2);
        }
    }
}
