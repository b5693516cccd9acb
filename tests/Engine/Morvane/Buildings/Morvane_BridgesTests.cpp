// Placed bridges: the pieces laid by length and width, the crossovers, the snapped end and
// the half-drag position, the deck tiles and the bridge-link pair given back by the
// release, and the "Bridge" block: written, read and written again byte for byte, older
// versions, an unknown kind and a damaged block that changes nothing.
#include <gtest/gtest.h>
#include <algorithm>
#include "Morvane_Bridges.h"
#include "Morvane_NavMeshGraph.h"
#include "QE_Assembly.h"
#include "QE_FileIO.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
// The variable exists so that its initialiser runs before main, which registers the environment
// ahead of the first test.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Each test gets its own graph, templates and bridge list. The last argument of CreateCityBridge
// picks from Templates by index: 0 is one tile wide, 1 is two tiles wide and 2 has no pieces.
class Bridges : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global graph pointer is kept for TearDown and aimed at the fixture's graph, so the
        // link pairs of bridges built here land in Graph.
        Saved = NavMeshGraph::Instance;
        NavMeshGraph::Instance = &Graph;
        for (int width : { 1, 2 }) {
            BridgeTemplate* t = Templates.AddNew();
            t->Width = width;
            // Each of the four lists gets one 3 by 1 part. The odd SizeA matters: the positions
            // expected below carry a half-tile offset because of it.
            for (CContainer<BridgePart>* list : { &t->StartPieces, &t->MiddlePieces, &t->EndPieces, &t->CrossoverPieces }) {
                BridgePart* p = list->AddNew();
                p->SizeA = 3;
                p->SizeB = 1;
            }
        }
        Templates.AddNew();                    // a kind without pieces
    }
    void TearDown() override
    {
        // The bridges go first, while NavMeshGraph::Instance still names Graph, because releasing
        // a bridge takes its link pair out of that graph. The saved pointer comes back last; Graph
        // dies with the fixture and must not stay reachable.
        ReleaseCityBridges(&List);
        Graph.BridgeLinks.DeleteAllPointers();
        Graph.AreaRequests.DeleteAllPointers();
        Graph.PendingPoints.DeleteAllPointers();
        Templates.DeleteAllPointers();
        NavMeshGraph::Instance = Saved;
    }
    // Counts the segments of one type. In these tests 0 is the start piece, 1 a middle piece, 2
    // the end piece and 3 a crossover.
    int Count(const CMVOrvaneBridge* b, int32_t kind) const
    {
        int n = 0;
        for (uint32_t i = 0; i < b->Segments.ElementNum(); i++) {
            n += b->Segments[i]->SegmentType == kind ? 1 : 0;
        }
        return n;
    }
    // Keeps the order of the segment list, so element 0 is the first piece of that kind in the
    // list. Callers that index the result need at least one such piece.
    std::vector<qeFloat3> Positions(const CMVOrvaneBridge* b, int32_t kind) const
    {
        std::vector<qeFloat3> out;
        for (uint32_t i = 0; i < b->Segments.ElementNum(); i++) {
            if (b->Segments[i]->SegmentType == kind) {
                out.push_back(b->Segments[i]->Assembly->Position);
            }
        }
        return out;
    }
    std::string Write()
    {
        // The checks in this helper are EXPECT and not ASSERT, since a fatal check needs a
        // function returning void. The file is closed before its bytes are read back.
        QE_FileIO out;
        EXPECT_EQ(0, out.OpenFile(L"Bridge.bin", L"wb"));
        EXPECT_TRUE(SaveBridgesToSaveFileBin(&List, &out));
        out.CloseFile();
        return ReadFileBytes(L"Bridge.bin");
    }
    bool Read(CContainer<CMVOrvaneBridge>* into, const std::string& bytes, int32_t version)
    {
        // The input has a different file name from the one Write uses. The load result is returned
        // unchecked because the damaged blocks are expected to fail.
        EXPECT_TRUE(WriteFileBytes(L"BridgeIn.bin", bytes));
        QE_FileIO in;
        EXPECT_EQ(0, in.OpenFile(L"BridgeIn.bin", L"rb"));
        const bool ok = LoadBridgesFromSaveFileBin(into, Templates, &in, version);
        in.CloseFile();
        return ok;
    }

    NavMeshGraph* Saved = nullptr;
    NavMeshGraph Graph;
    CContainer<BridgeTemplate> Templates{ 4, 4 };
    CContainer<CMVOrvaneBridge> List{ 4, 4 };
};

TEST_F(Bridges, MiddlePiecesAndCrossoversFollowTheLength)
{
    // The lengths sit on both sides of each change: 5 and 6 for the first middle piece, 8 and 9
    // for the first crossover, 29 and 30 for the second. Middles is the length less 5, so 9 gives
    // 4.
    struct Case {
        int32_t Length;
        int Middles;
        std::vector<float> Crossovers;         // tiles from the start
    };
    const Case cases[] = { { 5, 0, {} }, { 6, 1, {} }, { 8, 3, {} }, { 9, 4, { 4.5f } }, { 29, 24, { 14.5f } },
                           { 30, 25, { 5.0f, 25.0f } } };
    for (const Case& c : cases) {
        // The bridges of all cases pile up in List over the same tiles; each is checked through
        // its own pointer, and TearDown releases them together.
        CMVOrvaneBridge* b = CreateCityBridge(Templates, &List, 10, 20, 10 + c.Length, 20, 0);
        EXPECT_EQ(1, Count(b, 0)) << c.Length;
        EXPECT_EQ(1, Count(b, 2)) << c.Length;
        EXPECT_EQ(c.Middles, Count(b, 1)) << c.Length;
        const std::vector<qeFloat3> crossings = Positions(b, 3);
        // Fatal, because the loop below indexes both vectors with one counter.
        ASSERT_EQ(c.Crossovers.size(), crossings.size()) << c.Length;
        for (size_t i = 0; i < crossings.size(); i++) {
            // Tile 10 has its centre at 10.5. For length 9 the single crossover is at 10.5 + 4.5 =
            // 15; for length 30 the two are at 15.5 and 35.5.
            EXPECT_FLOAT_EQ(10.5f + c.Crossovers[i], crossings[i].x) << c.Length;   // size A 3 is odd: half a tile
        }
        // Length 5 has no middle piece, so there is no element 0 to look at.
        if (c.Middles > 0) {
            EXPECT_FLOAT_EQ(13.5f, Positions(b, 1)[0].x) << "the first middle piece 3 tiles from the start";
        }
        EXPECT_FLOAT_EQ(10.5f + (float)c.Length, Positions(b, 2)[0].x) << c.Length;
        // The deck covers the tiles strictly between the ends: from 10 to 15 these are 11, 12, 13
        // and 14, four tiles for length 5.
        EXPECT_EQ((uint32_t)(c.Length - 1), b->DeckTiles.ElementNum()) << c.Length;
    }
}

// The placement preview of a bridge is hidden piece by piece, the pieces kept.
TEST_F(Bridges, HidingThePreviewHidesEverySegment)
{
    CMVOrvaneBridge* b = CreateCityBridge(Templates, &List, 10, 20, 18, 20, 0);
    // A length of 8 gives a start, three middles and an end. The check keeps the loops below from
    // passing over an almost empty list.
    ASSERT_GT(b->Segments.ElementNum(), 2u);
    for (uint32_t i = 0; i < b->Segments.ElementNum(); i++) {
        // Every piece is shown first, so that finding it hidden later is the work of HideSegments.
        b->Segments[i]->Assembly->ShowAssembly(true, 2);
    }
    const uint32_t pieces = b->Segments.ElementNum();
    b->HideSegments();
    ASSERT_EQ(pieces, b->Segments.ElementNum());
    for (uint32_t i = 0; i < pieces; i++) {
        EXPECT_FALSE(b->Segments[i]->Assembly->IsShown()) << i;
    }
}

TEST_F(Bridges, ACrookedDragIsSnappedAndAWideDeckIsShifted)
{
    // Both axes move by 6 tiles. The tie goes to x, so the end tile becomes 6, 0.
    CMVOrvaneBridge* diagonal = CreateCityBridge(Templates, &List, 0, 0, 6, 6, 0);
    EXPECT_EQ(6, diagonal->EndTileX) << "a square drag runs along x";
    EXPECT_EQ(0, diagonal->EndTileZ);
    // The drag is 2 tiles in x and 8 in z. The longer axis wins and the end's x falls back from 12
    // to 10, while the position uses 2 / 2 = 1 and 8 / 2 = 4, taken before the snap.
    CMVOrvaneBridge* crooked = CreateCityBridge(Templates, &List, 10, 10, 12, 18, 0);
    EXPECT_EQ(10, crooked->EndTileX) << "snapped onto the start's column";
    EXPECT_EQ(18, crooked->EndTileZ);
    EXPECT_FLOAT_EQ(10.5f + 1.0f, crooked->Position.x) << "the position keeps half the unsnapped drag";
    EXPECT_FLOAT_EQ(10.5f + 4.0f, crooked->Position.z);
    // A two-tile deck along x moves the start piece half a tile on both axes, from the tile centre
    // 0.5, 40.5 to 1, 41.
    CMVOrvaneBridge* wideX = CreateCityBridge(Templates, &List, 0, 40, 6, 40, 1);
    EXPECT_FLOAT_EQ(1.0f, Positions(wideX, 0)[0].x);
    EXPECT_FLOAT_EQ(41.0f, Positions(wideX, 0)[0].z);
    EXPECT_EQ(10u, wideX->DeckTiles.ElementNum()) << "5 tiles between the ends, 2 rows";
    // Along z the same template shifts differently: a whole tile in x, from 0.5 to 1.5, and
    // nothing in z.
    CMVOrvaneBridge* wideZ = CreateCityBridge(Templates, &List, 0, 60, 0, 66, 1);
    EXPECT_FLOAT_EQ(1.5f, Positions(wideZ, 0)[0].x);
    EXPECT_FLOAT_EQ(60.5f, Positions(wideZ, 0)[0].z);
}

TEST_F(Bridges, TheReleaseGivesBackTheLinkPairAndTheDeckUnlessOnlyTheSegmentsGo)
{
    CMVOrvaneBridge* b = CreateCityBridge(Templates, &List, 5, 5, 12, 5, 0);
    ASSERT_EQ(1u, Graph.BridgeLinks.ElementNum());
    // The order in Ends is start x, start z, end x, end z.
    const int32_t expected[4] = { 5, 5, 12, 5 };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(expected[i], Graph.BridgeLinks[0]->Ends[i]);
    }
    // With true only the segments go. The six deck tiles from 6 to 11 and the link pair must
    // survive.
    ReleaseBridge(b, true);
    EXPECT_EQ(0u, b->Segments.ElementNum());
    EXPECT_EQ(6u, b->DeckTiles.ElementNum());
    EXPECT_EQ(1u, Graph.BridgeLinks.ElementNum());
    // Stored the other way round, the pair is still found.
    std::swap(Graph.BridgeLinks[0]->Ends[0], Graph.BridgeLinks[0]->Ends[2]);
    // Both ends have z 5, so swapping the x values alone turns the pair into 12, 5, 5, 5. This
    // second release also runs on a bridge whose segments are already gone.
    ReleaseBridge(b, false);
    EXPECT_EQ(0u, b->DeckTiles.ElementNum());
    EXPECT_EQ(0u, Graph.BridgeLinks.ElementNum());
}

TEST_F(Bridges, TheBlockReadsBackToTheSameBytes)
{
    CreateCityBridge(Templates, &List, 10, 20, 22, 20, 0);
    CMVOrvaneBridge* second = CreateCityBridge(Templates, &List, 40, 0, 40, 9, 1);
    qeNavPoint* point = Graph.Points.AddNew();
    // One connection names a point of the graph and the other an id it does not hold, so only one
    // of the two reaches the file.
    second->NavPointConnections.AddNew()->NavId = point->Id;
    second->NavPointConnections.AddNew()->NavId = point->Id + 1000;   // left the graph: not written
    const std::string bytes = Write();
    CContainer<CMVOrvaneBridge> loaded(4, 4);
    ASSERT_TRUE(Read(&loaded, bytes, 149));
    ASSERT_EQ(2u, loaded.ElementNum());
    EXPECT_EQ(1u, loaded[1]->NavPointConnections.ElementNum());
    EXPECT_EQ(List[0]->Segments.ElementNum(), loaded[0]->Segments.ElementNum());
    ReleaseCityBridges(&List);
    // The pairs left so far are dropped, so the two counted at the end come from the resolve call
    // on the loaded bridges.
    Graph.BridgeLinks.DeleteAllPointers();
    for (uint32_t i = 0; i < loaded.ElementNum(); i++) {
        List.Add(loaded[i]);
    }
    // List now holds the same pointers. Clearing without deleting leaves each bridge with one
    // owner, which TearDown releases.
    loaded.ClearPointers();
    EXPECT_EQ(bytes, Write()) << "written again, the same bytes";
    ResolveBridgeNavPointConnections(&List, 149);
    EXPECT_EQ(2u, Graph.BridgeLinks.ElementNum()) << "every bridge's pair is in the graph's list";
    // The point has to stay until here: connections are written only for ids found in the graph,
    // so deleting it earlier would change the second set of bytes.
    Graph.Points.DeleteAllPointers();
}

TEST_F(Bridges, TheRepairGivesABridgeItsEndPointsOrADirectLink)
{
    struct Case {
        const char* What;
        bool PointAtStart, PointAtEnd, AlreadyJoined;
        bool Rebuilt;                          // the search table and the cache are made again
    };
    const Case cases[] = {
        { "no point at either end", false, false, false, true },
        { "a point at the start only", true, false, false, true },
        { "both points, not joined", true, true, false, true },
        { "both points, joined", true, true, true, false },
    };
    for (const Case& c : cases) {
        // A new graph for each case keeps point indices, build count and cache independent of the
        // case before.
        NavMeshGraph graph;
        NavMeshGraph::Instance = &graph;
        CContainer<CMVOrvaneBridge> bridges(2, 2);
        CreateCityBridge(Templates, &bridges, 10, 20, 16, 20, 0);
        for (bool at : { c.PointAtStart, c.PointAtEnd }) {
            if (at) {
                qeNavPoint* p = graph.Points.AddNew();
                // The first point added gets x 10 and the second 16. A case may therefore ask for
                // the end point only together with the start point.
                p->X = graph.Points.ElementNum() == 1 ? 10 : 16;
                p->Z = 20;
            }
        }
        if (c.AlreadyJoined) {
            graph.ConnectNavPoint(graph.Points[1], 1, false);
        }
        // One cached path is planted so that clearing the cache can be seen: it drops to 0 after a
        // rebuild and stays 1 otherwise.
        graph.PathCache.AddNew();
        // Taken after the set-up, so only builds made by the resolve call count.
        const int32_t builds = graph.KDTreeBuildCount;
        ResolveBridgeNavPointConnections(&bridges, 149);
        const int32_t a = graph.FindPointAt(10, 20), e = graph.FindPointAt(16, 20);
        ASSERT_GE(a, 0) << c.What;
        ASSERT_GE(e, 0) << c.What;
        const NavLink* link = graph.Points[(uint32_t)a]->FindLinkTo(graph.Points[(uint32_t)e]);
        ASSERT_NE(nullptr, link) << c.What;
        EXPECT_FLOAT_EQ(6.0f, link->Length) << c.What;
        // This holds for the ends that were joined beforehand too, where nothing is rebuilt.
        EXPECT_FLOAT_EQ(0.0f, link->Weight) << c.What << ": crossing the bridge costs nothing";
        EXPECT_NE(nullptr, graph.Points[(uint32_t)e]->FindLinkTo(graph.Points[(uint32_t)a])) << c.What;
        EXPECT_EQ(c.Rebuilt, graph.KDTreeBuildCount > builds) << c.What;
        EXPECT_EQ(c.Rebuilt ? 0u : 1u, graph.PathCache.ElementNum()) << c.What;
        // The two sides must differ: after a rebuild the map exists, without one it is still null.
        // The weight in the map can be checked only in the first case.
        ASSERT_NE(c.Rebuilt, graph.Map == nullptr) << c.What;
        if (graph.Map) {
            EXPECT_FLOAT_EQ(0.0f, graph.Map->Weight(a, e)) << c.What;
        }
        ReleaseCityBridges(&bridges);
        // The local graph ends with this pass of the loop, so the global pointer goes back to the
        // fixture's graph first.
        NavMeshGraph::Instance = &Graph;
    }
}

TEST_F(Bridges, ABridgeWhoseEndsAreOneTileJoinsNothing)
{
    struct Case {
        const char* What;
        bool PointThere;                       // a linked point stands on the tile already
    };
    const Case cases[] = { { "an empty tile", false }, { "a point on the tile", true } };
    for (const Case& c : cases) {
        NavMeshGraph graph;
        NavMeshGraph::Instance = &graph;
        if (c.PointThere) {
            // The first point stands on the bridge's tile, and the second, three tiles away, gives
            // it a link that must not be disturbed.
            for (int32_t x : { 30, 33 }) {
                qeNavPoint* p = graph.Points.AddNew();
                p->X = x;
                p->Z = 40;
            }
            graph.ConnectNavPoint(graph.Points[1], 1, false);
        }
        const uint32_t points = graph.Points.ElementNum(), edges = graph.Edges.ElementNum();
        CContainer<CMVOrvaneBridge> bridges(2, 2);
        // Built by hand, because the test needs both ends on the same tile and no pieces at all.
        CMVOrvaneBridge* b = bridges.Add(new CMVOrvaneBridge);
        b->StartTileX = b->EndTileX = 30;
        b->StartTileZ = b->EndTileZ = 40;
        // A second pass over the same graph would show points or edges that grow with every load.
        for (int pass = 0; pass < 2; pass++) {   // a load, then the load of that game's save
            ResolveBridgeNavPointConnections(&bridges, 149);
            EXPECT_EQ(points, graph.Points.ElementNum()) << c.What << ", pass " << pass;
            EXPECT_EQ(edges, graph.Edges.ElementNum()) << c.What << ", pass " << pass;
            for (uint32_t i = 0; i < graph.Points.ElementNum(); i++) {
                EXPECT_EQ(nullptr, graph.Points[i]->FindLinkTo(graph.Points[i])) << c.What << ", pass " << pass;
            }
        }
        ReleaseCityBridges(&bridges);
        NavMeshGraph::Instance = &Graph;
    }
}

TEST_F(Bridges, ASaveWithoutConnectionIdsTakesThemFromTheGraphsLinks)
{
    // Roads lead to both ends; the link along the bridge names nobody.
    CMVOrvaneBridge* bridge = CreateCityBridge(Templates, &List, 10, 20, 16, 20, 0);
    CreateCityBridge(Templates, &List, 10, 20, 10, 26, 0);   // shares the start: the first bridge takes it
    // In order: the bridge's start, the road point west of it, the bridge's end, and the road
    // point east of it.
    const int32_t tiles[][2] = { { 10, 20 }, { 7, 20 }, { 16, 20 }, { 19, 20 } };
    for (const auto& t : tiles) {
        qeNavPoint* p = Graph.Points.AddNew();
        p->X = t[0];
        p->Z = t[1];
    }
    for (uint32_t i = 1; i < Graph.Points.ElementNum(); i++) {
        Graph.ConnectNavPoint(Graph.Points[i], (int32_t)i, false);
    }
    // The expected ids rest on these two road links, so their absence stops the test here.
    ASSERT_NE(nullptr, Graph.Points[0]->FindLinkTo(Graph.Points[1]));
    ASSERT_NE(nullptr, Graph.Points[2]->FindLinkTo(Graph.Points[3]));
    ResolveBridgeNavPointConnections(&List, 118);
    std::vector<int32_t> ids;
    for (uint32_t i = 0; i < bridge->NavPointConnections.ElementNum(); i++) {
        ids.push_back(bridge->NavPointConnections[i]->NavId);
    }
    // The order of the connections is left open. After sorting, the neighbours at x 7 and x 19 are
    // expected, not the points on the bridge's own ends.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ((std::vector<int32_t>{ Graph.Points[1]->Id, Graph.Points[3]->Id }), ids);
    EXPECT_EQ(0u, List[1]->NavPointConnections.ElementNum());
}

TEST_F(Bridges, OlderVersionsUnknownKindsAndDamagedBlocks)
{
    CreateCityBridge(Templates, &List, 10, 20, 16, 20, 0);
    // The id belongs to a real point, so the block holds one connection for the older version to
    // drop.
    List[0]->NavPointConnections.AddNew()->NavId = Graph.Points.AddNew()->Id;
    const std::string full = Write();
    // Version 118 reads the connection ids and keeps none.
    CContainer<CMVOrvaneBridge> loaded(4, 4);
    ASSERT_TRUE(Read(&loaded, full, 118));
    EXPECT_EQ(0u, loaded[0]->NavPointConnections.ElementNum());
    EXPECT_EQ(5u, loaded[0]->DeckTiles.ElementNum());
    // The container is reused, and emptying it keeps index 0 for the bridge of the next read.
    ReleaseCityBridges(&loaded);
    // An unknown kind keeps its ends and deck but no segments.
    std::string unknown = full;
    const int32_t kind = 77;
    // The kind of the first bridge is at byte 16 + 4 + 12 = 32. A change to the layout ahead of it
    // must move this offset. Only three templates exist, so 77 matches none.
    memcpy(&unknown[16 + 4 + 12], &kind, 4);
    ASSERT_TRUE(Read(&loaded, unknown, 149));
    EXPECT_EQ(0u, loaded[0]->Segments.ElementNum());
    EXPECT_EQ(16, loaded[0]->EndTileX);
    EXPECT_EQ(5u, loaded[0]->DeckTiles.ElementNum());
    ReleaseCityBridges(&loaded);
    // Cut short: logged, nothing added.
    for (size_t cut : { (size_t)10, (size_t)24, full.size() - 2 }) {
        LogCapture log;
        EXPECT_FALSE(Read(&loaded, full.substr(0, cut), 149)) << cut;
        EXPECT_EQ(0u, loaded.ElementNum()) << cut;
        EXPECT_TRUE(log.Contains("Error! LoadBridgeFromSaveFileBin")) << cut;
    }
    Graph.Points.DeleteAllPointers();
}

} // namespace
