// Walls: a new wall lays one segment per tile, tiled from its neighbours; cutting segments
// out of a rectangle shortens the wall at either end, splits it into two walls or removes
// it; re-tiling after a cut or a crossing gives each segment the type its neighbours ask for.
#include "Morvane_Fences.h"
#include "Morvane_CityRecords.h"
#include "Morvane_FenceRules.h"
#include "Morvane_FenceTemplates.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const int32_t HEDGE_TYPE = 20;                 // the buildings table's "Hedge" row

CContainer<CMVOrvaneProductionBuilding>* Walls = nullptr;
CContainer<FenceTemplate>*               Templates = nullptr;
std::vector<CMVOrvaneProductionBuilding*> Removed;

CMVOrvaneProductionBuilding* MakeWall(const qeFloat3& start, const qeFloat3& end, const qeFloat3& direction)
{
    CMVOrvaneProductionBuilding* b = Walls->AddNew();
    b->ActorId = (int32_t)Walls->ElementNum();
    b->BuildingType = HEDGE_TYPE;
    b->BuildingState = 1;
    b->HasFence = 1;
    b->Fence = new CMVOrvaneFence;
    b->Fence->StartPosition = start;
    b->Fence->EndPosition = end;
    b->Position = start;
    b->FenceEnd = end;                         // as the creation keeps them
    b->FenceDirection = direction;
    BuildWallSegments(b, HEDGE_TYPE, direction);
    return b;
}

std::vector<float> Along(const CMVOrvaneFence* f, bool x)
{
    std::vector<float> v;
    for (uint32_t s = 0; s < f->Segments.ElementNum(); s++) {
        v.push_back(x ? f->Segments[s]->Position.x : f->Segments[s]->Position.z);
    }
    return v;
}

std::vector<int32_t> Types(const CMVOrvaneFence* f)
{
    std::vector<int32_t> v;
    for (uint32_t s = 0; s < f->Segments.ElementNum(); s++) {
        v.push_back(f->Segments[s]->TileType);
    }
    return v;
}

class Fences : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // A fence kind for the hedge: one tile wide, 44 middle pieces at most.
        if (GetFieldIdByColumn(FENCE_KIND_TABLE, 1, L"Hedge") < 0) {
            const wChar* row[] = { L"0", L"Hedge", L"-", L"-", L"1", L"-", L"-", L"44" };
            AddBaseRow(FENCE_KIND_TABLE, row, 8);
        }
    }
    void SetUp() override
    {
        Walls = &WallList;
        Templates = &TemplateList;
        Removed.clear();
        // Every piece kind has one model; its second number tells the kind apart.
        FenceTemplate* t = TemplateList.AddNew();
        CContainer<FencePiece>* lists[7] = { &t->StartAssembly, &t->EndAssembly,    &t->MiddleAssembly, &t->CrossAssembly,
                                             &t->TSideAssembly, &t->CornerAssembly, &t->ClosedAssembly };
        for (int k = 0; k < 7; k++) {
            FencePiece* p = lists[k]->AddNew();
            p->SizeX = 1;
            p->SizeZ = 10 + k;                 // 10 + tile type
            p->Model = new QE_Assembly;
        }
        FenceServicesTable = FenceServices();
        FenceServicesTable.CityBuildings = [] { return Walls; };
        FenceServicesTable.Templates = [] { return Templates; };
        FenceServicesTable.AddWall = [](int32_t, const qeFloat3& p, const qeFloat3& e, const qeFloat3& d) {
            return MakeWall(p, e, d);
        };
        FenceServicesTable.RemoveBuilding = [](CMVOrvaneProductionBuilding* b) {
            b->RemovalFlag = 1;
            Removed.push_back(b);
        };
    }
    void TearDown() override
    {
        for (uint32_t i = 0; i < WallList.ElementNum(); i++) {
            ReleaseFence(WallList[i]->Fence, false);
        }
        WallList.DeleteAllPointers();
        FenceTemplate* t = TemplateList[0];
        for (CContainer<FencePiece>* l : { &t->StartAssembly, &t->EndAssembly, &t->MiddleAssembly, &t->CrossAssembly,
                                           &t->TSideAssembly, &t->CornerAssembly, &t->ClosedAssembly }) {
            for (uint32_t i = 0; i < l->ElementNum(); i++) {
                delete (*l)[i]->Model;
            }
        }
        TemplateList.DeleteAllPointers();
        FenceServicesTable = FenceServices();
    }
    // Five tiles along x at z = 5.5, from x = 10.5 to 14.5.
    CMVOrvaneProductionBuilding* FiveAlongX()
    {
        return MakeWall(qeFloat3(10.5f, 0, 5.5f), qeFloat3(14.5f, 0, 5.5f), qeFloat3(0, 0, 0));
    }

    CContainer<CMVOrvaneProductionBuilding> WallList{ 8, 8 };
    CContainer<FenceTemplate>               TemplateList{ 2, 2 };
};

TEST_F(Fences, ANewWallLaysOneTiledSegmentPerTileAndMarksItsTiles)
{
    CMVOrvaneProductionBuilding* wall = FiveAlongX();
    const CMVOrvaneFence* f = wall->Fence;
    EXPECT_EQ(0, f->TemplateIndex);
    EXPECT_FLOAT_EQ(1.0f, f->Direction.x) << "the run's longer difference decides";
    EXPECT_EQ(5, f->Length);
    EXPECT_EQ((std::vector<float>{ 10.5f, 11.5f, 12.5f, 13.5f, 14.5f }), Along(f, true));
    EXPECT_EQ((std::vector<int32_t>{ FENCE_TILE_START, FENCE_TILE_MID, FENCE_TILE_MID, FENCE_TILE_MID, FENCE_TILE_END }),
              Types(f));
    EXPECT_EQ(10 + FENCE_TILE_END, f->Segments[4]->SizeB) << "the model entry of its type";
    EXPECT_EQ(5u, f->MarkedTiles.ElementNum());
    for (uint32_t s = 0; s < f->Segments.ElementNum(); s++) {
        EXPECT_EQ(0, f->Segments[s]->Built) << "none raised yet";
        EXPECT_NE(nullptr, f->Segments[s]->Assembly);
    }
    // One tile alone is closed; a building without a fence row builds no segment.
    CMVOrvaneProductionBuilding* post = MakeWall(qeFloat3(30.5f, 0, 5.5f), qeFloat3(30.5f, 0, 5.5f), qeFloat3(0, 0, 0));
    EXPECT_EQ((std::vector<int32_t>{ FENCE_TILE_CLOSED }), Types(post->Fence));
    LogCapture log;
    CMVOrvaneProductionBuilding* other = Walls->AddNew();
    other->HasFence = 1;
    other->Fence = new CMVOrvaneFence;
    BuildWallSegments(other, 0, qeFloat3(0, 0, 0));   // the shelter: no fence kind of its name
    EXPECT_EQ(0u, other->Fence->Segments.ElementNum());
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<Fences> 1 (Shelter)")) << log.Text();
}

TEST_F(Fences, CuttingSegmentsShortensSplitsOrRemovesTheWall)
{
    struct Case {
        const char*        What;
        float              CentreX, HalfX;
        std::vector<float> Left;               // the wall's segments after the cut
        std::vector<float> NewWall;            // a second wall's, empty when none
        bool               Gone;
        float              Start, End;         // the wall's ends after the cut
    };
    const Case cases[] = {
        { "the middle", 12.5f, 0.5f, { 10.5f, 11.5f }, { 13.5f, 14.5f }, false, 10.5f, 11.5f },
        { "the first", 10.5f, 0.5f, { 11.5f, 12.5f, 13.5f, 14.5f }, {}, false, 11.5f, 14.5f },
        { "the last two", 14.0f, 1.0f, { 10.5f, 11.5f, 12.5f }, {}, false, 10.5f, 12.5f },
        { "every one", 12.5f, 3.0f, {}, {}, true, 10.5f, 14.5f },
        { "none", 30.5f, 0.5f, { 10.5f, 11.5f, 12.5f, 13.5f, 14.5f }, {}, false, 10.5f, 14.5f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TearDown();
        SetUp();
        CMVOrvaneProductionBuilding* wall = FiveAlongX();
        CContainer<qeFloat3> retile(4, 4);
        ASSERT_TRUE(DeleteFenceSegments(wall, qeFloat3(c.CentreX, 0, 5.5f), c.HalfX, 0.5f, &retile));
        EXPECT_EQ(c.Left, Along(wall->Fence, true));
        EXPECT_EQ(c.Left.size(), wall->Fence->MarkedTiles.ElementNum()) << "a cut tile gives its flag back";
        EXPECT_EQ(c.Gone, !Removed.empty());
        EXPECT_EQ(c.NewWall.empty() ? 1u : 2u, Walls->ElementNum());
        if (!c.NewWall.empty()) {
            EXPECT_EQ(c.NewWall, Along((*Walls)[1]->Fence, true));
            EXPECT_FLOAT_EQ(c.NewWall.front(), (*Walls)[1]->Position.x);
        }
        if (!c.Gone) {
            EXPECT_FLOAT_EQ(c.Start, wall->Fence->StartPosition.x);
            EXPECT_FLOAT_EQ(c.End, wall->Fence->EndPosition.x);
            EXPECT_FLOAT_EQ(c.Start, wall->Position.x) << "the building stands at the start";
            EXPECT_EQ((int32_t)c.Left.size(), wall->Fence->Length);
            EXPECT_FLOAT_EQ(c.End, wall->FenceEnd.x) << "a saved game rebuilds the wall as it stands now";
        }
        EXPECT_EQ(c.Left.size() != 5, retile.ElementNum() > 0) << "the cut's neighbours come back for re-tiling";
        retile.DeleteAllPointers();
    }
    // A building that is not a wall is not cut.
    CMVOrvaneProductionBuilding house;
    CContainer<qeFloat3> retile(4, 4);
    EXPECT_FALSE(DeleteFenceSegments(&house, qeFloat3(0, 0, 0), 100.0f, 100.0f, &retile));
}

TEST_F(Fences, ReTilingAfterACutAndACrossingJoinsThePieces)
{
    CMVOrvaneProductionBuilding* wall = FiveAlongX();
    CContainer<qeFloat3> retile(4, 4);
    DeleteFenceSegments(wall, qeFloat3(12.5f, 0, 5.5f), 0.5f, 0.5f, &retile);
    UpdateFenceTilesAround(retile, false);
    retile.DeleteAllPointers();
    // The tiles beside the gap are tiled anew; with one neighbour a wall's first segment is
    // End and any other Start. The outer ends keep what they were.
    EXPECT_EQ((std::vector<int32_t>{ FENCE_TILE_START, FENCE_TILE_START }), Types(wall->Fence));
    EXPECT_EQ((std::vector<int32_t>{ FENCE_TILE_END, FENCE_TILE_END }), Types((*Walls)[1]->Fence));
    EXPECT_EQ(10 + FENCE_TILE_START, wall->Fence->Segments[1]->SizeB);

    // A second wall along z over (11.5, 5.5): the crossed segment hands its tile over and
    // becomes a cross; an arm that ends on the wall makes a T.
    MakeWall(qeFloat3(11.5f, 0, 3.5f), qeFloat3(11.5f, 0, 7.5f), qeFloat3(0, 0, 0));
    CContainer<qeFloat3> handed(4, 4);
    GetFenceTilesInRectangle(wall->Fence, qeFloat3(11.5f, 0, 5.5f), 0.5f, 0.5f, &handed);
    ASSERT_EQ(1u, handed.ElementNum());
    LogCapture log;
    UpdateFenceTilesAround(handed, false);
    EXPECT_EQ(FENCE_TILE_TSIDE, wall->Fence->Segments[1]->TileType) << "up, down and left of it";
    EXPECT_EQ(10 + FENCE_TILE_TSIDE, wall->Fence->Segments[1]->SizeB);
    handed.DeleteAllPointers();
    // A position where no wall lies is told.
    handed.AddValue(qeFloat3(50.5f, 0, 50.5f));
    UpdateFenceTilesAround(handed, false);
    EXPECT_TRUE(log.Contains("Warning: Couldn't find neighbouring fence for update!"));
    handed.DeleteAllPointers();
}

TEST_F(Fences, ReleaseGivesBackTheModelsAndTheMarkedTiles)
{
    CMVOrvaneProductionBuilding* wall = FiveAlongX();
    ReleaseFence(wall->Fence, true);
    EXPECT_EQ(5u, wall->Fence->Segments.ElementNum()) << "kept";
    ReleaseFence(wall->Fence, false);
    EXPECT_EQ(0u, wall->Fence->Segments.ElementNum());
    EXPECT_EQ(0u, wall->Fence->MarkedTiles.ElementNum());
}

} // namespace
