/*
 * Checks the lookup tables that describe each vertex type, and the pools that lend out vertex
 * lists by index, one pool per type. A list is taken with an Add call, looked up with Get, and
 * given back with Free or Release, after which its slot can be lent again. The pools are reached
 * through free functions and keep their state between tests, so a test that expects exact indices
 * relies on earlier ones having returned their lists.
 */
#include <gtest/gtest.h>

#include "QE_VertexList.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Being a namespace-scope initialiser, this call runs before the tests start.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

TEST(VertexTypes, StridesNamesAndLayoutsAgree)
{
    struct Case {
        int32_t      Type;
        const wChar* Name;
        int32_t      Stride;
    };
    const Case cases[] = {
        { VD_XYZ, L"XYZ", 12 },
        { VD_XYZUV, L"XYZUV", 20 },
        { VD_XYZRGBAUV, L"XYZRGBAUV", 36 },
        { VD_XYZNRGBAUV, L"XYZNRGBAUV", 48 },
        { VD_XYZNTUV, L"XYZNTUV", 44 },
        { VD_XYZNTRGBAUV, L"XYZNTRGBAUV", 0 },
        { VD_PARTICLE, L"PARTICLE", 64 },
        { VD_XYZNTUVSKINN, L"XYZNTUVSKINN", 64 },
        { VD_XYZRGBAUVUVB, L"XYZRGBAUVUVB", 48 },
        { VD_XYZNTUVUV, L"XYZNTUVUV", 52 },
        { VD_XYZRGBALINE, L"XYZRGBALINE", 28 },
        { VD_XYZRGBAUVSG, L"XYZRGBAUVSG", 44 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetVertexStride(c.Type), c.Stride) << c.Type;
        EXPECT_STREQ(GetVertexTypeName(c.Type), c.Name);
        EXPECT_EQ(GetVertexTypeFromName(c.Name), c.Type);
        // The last input element ends exactly at the stride.
        D3D11_INPUT_ELEMENT_DESC elements[8];
        // The call is not told the array's length, so eight is the most elements a layout may have
        // here.
        int32_t count = GetVertexInputLayout(c.Type, elements);
        // XYZNTRGBAUV is the one row with stride 0: it has a name but no layout, so there is no
        // last element to measure.
        if (c.Stride == 0) {
            EXPECT_EQ(count, 0);
            continue;
        }
        ASSERT_GT(count, 0);
        const D3D11_INPUT_ELEMENT_DESC& last = elements[count - 1];
        // Formats not named here count as 16 bytes, so a new layout ending in some other size
        // needs its own branch.
        UINT size = last.Format == DXGI_FORMAT_R8G8B8A8_UINT ? 4
                    : last.Format == DXGI_FORMAT_R32_FLOAT   ? 4
                    : last.Format == DXGI_FORMAT_R32G32_FLOAT ? 8
                    : last.Format == DXGI_FORMAT_R32G32B32_FLOAT ? 12 : 16;
        // For stride 20, a last element of R32G32_FLOAT takes 8 bytes and so must start at offset
        // 12.
        EXPECT_EQ((int32_t)(last.AlignedByteOffset + size), c.Stride) << c.Type;
    }
}

TEST(VertexTypes, UnknownNameMeansTypeZero)
{
    // An unknown name gives the same result as "XYZ", so a caller cannot tell the two apart.
    // Matching is case-sensitive, as the lower-case name shows.
    EXPECT_EQ(GetVertexTypeFromName(L"XYZW"), VD_XYZ);
    EXPECT_EQ(GetVertexTypeFromName(L"xyzuv"), VD_XYZ);
    EXPECT_EQ(GetVertexTypeFromName(L""), VD_XYZ);
}

TEST(VertexListPool, HandsOutTheFirstFreeList)
{
    int32_t a = AddVertexListXYZUV();
    int32_t b = AddVertexListXYZUV();
    int32_t c = AddVertexListXYZUV();
    // Neighbouring indices come out only if the pool has no free gap above a.
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, a + 2);

    CVertexListXYZUV* freed = GetVertexListXYZUV(b);
    ASSERT_NE(freed, nullptr);
    freed->Vertices.SetSize(7);
    FreeVertexListXYZUV(b);
    EXPECT_EQ(freed->InUse, 0);

    // The same list object comes back, emptied and in use.
    int32_t again = AddVertexListXYZUV();
    // With a and c still held, b is the lowest free slot.
    EXPECT_EQ(again, b);
    EXPECT_EQ(GetVertexListXYZUV(again), freed);
    EXPECT_EQ(freed->Vertices.Size, 0);
    EXPECT_EQ(freed->InUse, 1);
    FreeVertexListXYZUV(a);
    // The index in again equals b, so this one call returns that list.
    FreeVertexListXYZUV(b);
    FreeVertexListXYZUV(c);
}

TEST(VertexListPool, GrowsByItsStepAndKeepsIndices)
{
    std::vector<int32_t> taken;
    for (int i = 0; i < 257; i++) {
        taken.push_back(AddVertexListXYZ());
    }
    EXPECT_EQ(GetVertexListCountXYZ(), 257);
    // Capacity runs ahead of the count: 257 lists exist with room for 384, leaving 127 slots
    // before the pool must grow again.
    EXPECT_EQ(GetVertexListCapacityXYZ(), 384);
    for (int i = 0; i < 257; i++) {
        EXPECT_EQ(taken[i], i);
        ASSERT_NE(GetVertexListXYZ(i), nullptr);
        EXPECT_EQ(GetVertexListXYZ(i)->InUse, 1);
    }
    for (int32_t index : taken) {
        FreeVertexListXYZ(index);
    }
}

TEST(VertexListPool, BadIndexGivesNoListAndOnlyCheckedTypesLog)
{
    LogCapture log;
    EXPECT_EQ(GetVertexListXYZNTUV(-1), nullptr);
    // The space after -1 ends the number, so a longer one such as -12 would not match.
    EXPECT_EQ(log.Count("Error! GetVertexListXYZNTUV: -1 "), 1);

    EXPECT_EQ(GetVertexListXYZUV(-1), nullptr);
    EXPECT_EQ(GetVertexListXYZUV(1000000), nullptr);
    EXPECT_FALSE(log.Contains("Error! GetVertexListXYZUV:"));
}

TEST(VertexListPool, ThreadsNeverShareAList)
{
    const int threadCount = 8;
    const int perThread = 200;
    std::vector<std::vector<int32_t>> taken(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; t++) {
        // Each thread appends only to its own inner vector, and the outer one is already full
        // size, so no lock is needed. t is copied because the loop goes on changing it.
        threads.emplace_back([&taken, t] {
            for (int i = 0; i < perThread; i++) {
                int32_t index = AddVertexListXYZRGBAUVSG();
                taken[t].push_back(index);
                // Give every other list back at once: the pool must reuse it for
                // someone, never hand it to two owners at a time.
                if (i % 2 == 1) {
                    FreeVertexListXYZRGBAUVSG(index);
                    // Marks the entry as returned with a value that is always negative: index 0
                    // becomes -1 and 5 becomes -6. Plain negation would leave 0 looking held.
                    taken[t].back() = -1 - index;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::vector<int32_t> held;
    for (const auto& list : taken) {
        for (int32_t index : list) {
            if (index >= 0) {
                held.push_back(index);
            }
        }
    }
    std::sort(held.begin(), held.end());
    // Sorting puts equal indices side by side, so one adjacent pair is enough to reveal a shared
    // list.
    EXPECT_EQ(std::adjacent_find(held.begin(), held.end()), held.end()) << "a list was handed out twice";
    EXPECT_EQ(held.size(), (size_t)(threadCount * perThread / 2));
    for (int32_t index : held) {
        EXPECT_EQ(GetVertexListXYZRGBAUVSG(index)->InUse, 1);
    }
    // First-free: with half the lists given back, the pool never needed more lists
    // than were held at once plus one per thread.
    int32_t highest = held.back();
    // Each thread holds at most 100 kept lists plus one it is about to return, so 8 threads hold
    // at most 808 and the highest index is 807.
    EXPECT_LT(highest, threadCount * perThread / 2 + threadCount);
    for (int32_t index : held) {
        FreeVertexListXYZRGBAUVSG(index);
    }
}

TEST(VertexListPool, ReleaseFreesStorageAndSlot)
{
    int32_t index = AddVertexList(VD_XYZRGBALINE);
    CVertexListXYZRGBALINE* list = GetVertexListXYZRGBALINE(index);
    ASSERT_NE(list, nullptr);
    // Gives the list storage, so that the null Data below shows it was freed.
    list->Vertices.SetSize(10);
    ReleaseVertexList(VD_XYZRGBALINE, index);
    // The list object outlives its release, so the pointer can still be read.
    EXPECT_EQ(list->Vertices.Data, nullptr);
    EXPECT_EQ(list->Vertices.Size, 0);
    EXPECT_EQ(list->InUse, 0);
    EXPECT_EQ(AddVertexList(VD_XYZNTRGBAUV), -1);
}

} // namespace
