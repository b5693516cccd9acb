/*
 * Runs the texture manager against a real Direct3D 11 device and checks slots, use counts, log
 * lines and drawn texels. Tests write small DDS files, load them directly, through the loader
 * thread or in a batch, then compare a slot's view with the fallback views in slots 0 and 1 or
 * draw it and read the colours back. A queued load moves on only when UpdateTextureManager is
 * called, and a released slot is freed by a later call of it, so tests pump the manager
 * themselves. The slot table, the palette holder and QEngine are shared by the tests, which
 * therefore release what they load.
 */
#include <gtest/gtest.h>

#include "QE_TextureList.h"
#include "QE_LoaderSwitches.h"
#include "QE_CubemapNoiseGen.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetTexture.h"
#include "QE_ShaderList.h"
#include "QE_EngineGlobal.h"
#include "QE_FilePackage.h"
#include "QE_ModList.h"
#include "LogCapture.h"
#include "PackageWriter.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <windows.h>
#include <cstring>

namespace {

// The comma expression registers the environment while globals are initialised, before main runs
// the tests. The variable merely holds the 0 that follows the call.
const auto Environment = (AddTestDeviceEnvironment(L"Texture list test", true), 0);

// Texels are compared as little-endian 32-bit words of R, G, B, A bytes, so red sits in the low
// byte: 0xff0000ff is stored as ff 00 00 ff, and BLUE as 00 00 ff ff.
const uint32_t RED = 0xff0000ff;
const uint32_t GREEN = 0xff00ff00;
const uint32_t BLUE = 0xffff0000;
const uint32_t WHITE = 0xffffffff;

// Builds the path as the load's log lines show it, in lower case. The cast to unsigned char
// matters because tolower is undefined for negative values other than EOF.
std::string Lower(std::string text)
{
    for (char& c : text) {
        c = (char)tolower((unsigned char)c);
    }
    return text;
}

class Textures : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies use the device
    // without checking it again.
    void SetUp() override { ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display"; }

    // Reads the view out of slot 0 at each call instead of keeping a copy, so it stays right after
    // the list is emptied and started again. The pointer is borrowed: no reference is added, and
    // callers must not release it.
    static ID3D11ShaderResourceView* MissingView() { return *GetTextureView(0); }

    // Draws the texture over a target of its size with point sampling and reads the
    // target's texels back.
    static std::vector<uint32_t> DrawTexels(int32_t id, uint32_t size)
    {
        const int32_t shader = CreateShaderFromFile(WriteTexturedQuadShader().c_str(), 1, 0, GetGlobalShaderMacros());
        EXPECT_EQ(GetShader(shader)->ShaderCreatedAndReadyForUse, 1);
        // The answer is a texture id in the render target range; subtracting
        // TEXTURE_ID_RENDER_TARGET turns it into the index that the record look-up takes.
        const int32_t target = GetOrCreateRenderTargetTexture(size, size, L"DrawTexelsTarget", 0);
        RenderTargetTexture* record = GetRenderTargetTextureSt(target - TEXTURE_ID_RENDER_TARGET);
        const float black[4] = { 0, 0, 0, 1 };
        // A D3D11 immediate context must not be used by two threads at once, and a loader thread
        // may be running. Binding, drawing and reading back stay inside one lock so that nothing
        // rebinds the target in between.
        RENDER_LOCK();
        BeginRenderToTargetTexture(record, black);
        // GetTextureView answers the address of the slot's view, which serves directly as the
        // array of one view that PSSetShaderResources expects.
        GetRenderDevice()->Context->PSSetShaderResources(0, 1, GetTextureView(id));
        DrawTexturedQuad(shader);
        uint32_t width = 0, height = 0;
        std::vector<uint32_t> texels = ReadTexels(record->Texture, &width, &height);
        RENDER_UNLOCK();
        ReleaseRenderTargetTexture(record);
        return texels;
    }
    // Slot 1 holds the cube counterpart of the fallback in slot 0; a failed cube load is
    // recognised by comparing with this pointer.
    static ID3D11ShaderResourceView* MissingCubeView() { return *GetTextureView(1); }

    // Runs manager steps until the slot is ready (bounded), as the texture-and-mesh thread would.
    static bool PumpUntilReady(int32_t id)
    {
        // With a sleep of at least 1 ms after each failed look, the loop gives a load about two
        // seconds or more, then answers false so that a stuck load fails the test instead of
        // hanging it.
        for (int i = 0; i < 2000; i++) {
            UpdateTextureManager();
            // Looked up afresh in each round and tested for null, so an id that GetTexture
            // refuses, such as one outside the table, simply runs out the loop.
            TextureSlot* slot = GetTexture(id);
            if (slot && slot->State == TLS_READY) {
                return true;
            }
            Sleep(1);
        }
        return false;
    }
};

// Start-up fills slots 0 to 2 with the missing texture, the missing cube and the lookup table. The
// other tests rely on this when they expect a loaded file to get an id of 3 or more.
TEST_F(Textures, FallbacksAndLookupTableTakeTheFirstSlots)
{
    EXPECT_EQ(MissingTextureId, 0);
    EXPECT_EQ(MissingCubeId, 1);
    EXPECT_EQ(GetRenderDevice()->BrdfLookupTextureId, 2);
    // The 64 x 64 size of the fallback is used again below: a slot whose file failed reports a
    // width of 64 instead of the file's own.
    EXPECT_EQ(GetTextureSize(0).x, 64.0f);
    EXPECT_EQ(GetTextureSize(0).y, 64.0f);
    EXPECT_EQ(GetTextureSize(2).x, 32.0f);
    ASSERT_NE(MissingView(), nullptr);
    ASSERT_NE(MissingCubeView(), nullptr);
    D3D11_SHADER_RESOURCE_VIEW_DESC desc;
    MissingCubeView()->GetDesc(&desc);
    EXPECT_EQ(desc.ViewDimension, D3D11_SRV_DIMENSION_TEXTURECUBE);
    EXPECT_STREQ(GetTextureName(0), L"morvadata\\textures\\missing.dds");
}

// A 2 x 2 texture of four colours is drawn over a 2 x 2 target with point sampling:
// each target texel must show its own texel of the file.
TEST_F(Textures, LoadedDdsIsDrawnTexelForTexel)
{
    DdsFileDesc desc;
    desc.Width = 2;
    desc.Height = 2;
    // The texels are given row by row from the top: RED and GREEN form the upper row, BLUE and
    // WHITE the lower one. Four different colours make a flipped or transposed image show up.
    ASSERT_TRUE(WriteFileBytes(L"Quadrants.dds", MakeDdsFile(desc, { RED, GREEN, BLUE, WHITE })));
    const int32_t id = LoadTexture(L"Quadrants.dds", TS_TEXTURE2D, 0);
    ASSERT_GE(id, 3);
    EXPECT_EQ(GetTextureSize(id).x, 2.0f);
    // A valid id alone proves little, because a failed load also gets a slot. The view must differ
    // from the fallback to show that the file was really read.
    ASSERT_NE(*GetTextureView(id), MissingView());

    const int32_t shader = CreateShaderFromFile(WriteTexturedQuadShader().c_str(), 1, 0, GetGlobalShaderMacros());
    ASSERT_EQ(GetShader(shader)->ShaderCreatedAndReadyForUse, 1);
    const int32_t target = GetOrCreateRenderTargetTexture(2, 2, L"QuadrantsTarget", 0);
    RenderTargetTexture* record = GetRenderTargetTextureSt(target - TEXTURE_ID_RENDER_TARGET);
    const float black[4] = { 0, 0, 0, 1 };
    RENDER_LOCK();
    BeginRenderToTargetTexture(record, black);
    GetRenderDevice()->Context->PSSetShaderResources(0, 1, GetTextureView(id));
    DrawTexturedQuad(shader);
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> texels = ReadTexels(record->Texture, &width, &height);
    RENDER_UNLOCK();
    // Checked with ASSERT, since the four reads below would run past the end of a shorter vector.
    ASSERT_EQ(texels.size(), 4u);
    EXPECT_EQ(texels[0], RED);
    EXPECT_EQ(texels[1], GREEN);
    EXPECT_EQ(texels[2], BLUE);
    EXPECT_EQ(texels[3], WHITE);
    ReleaseRenderTargetTexture(record);
    ReleaseTexture(id);
}

// The loader switch: on, a request for the loader thread waits for the manager's step; off,
// the same request is read at once and is ready with its texels when it returns.
TEST_F(Textures, TheLoaderSwitchOffReadsAQueuedRequestAtOnce)
{
    DdsFileDesc desc;
    desc.Width = 2;
    desc.Height = 2;
    ASSERT_TRUE(WriteFileBytes(L"SwitchOn.dds", MakeDdsFile(desc, { RED, GREEN, BLUE, WHITE })));
    ASSERT_TRUE(WriteFileBytes(L"SwitchOff.dds", MakeDdsFile(desc, { RED, GREEN, BLUE, WHITE })));
    ASSERT_TRUE(IsAsyncTextureLoading()) << "the switch starts on";
    // No manager step runs between this request and the state check, so nothing can have started
    // the read yet.
    const int32_t queued = LoadTextureAsync(L"SwitchOn.dds", TS_TEXTURE2D);
    ASSERT_GE(queued, 3);
    EXPECT_NE(TLS_READY, GetTexture(queued)->State) << "on: queued for the loader thread";
    SetAsyncTextureLoading(false);
    const int32_t direct = LoadTextureAsync(L"SwitchOff.dds", TS_TEXTURE2D);
    // Switched on again before the next ASSERT, because a fatal failure leaves the test at once
    // and would otherwise leave the switch off for the tests that follow.
    SetAsyncTextureLoading(true);
    ASSERT_GE(direct, 3);
    EXPECT_EQ(TLS_READY, GetTexture(direct)->State);
    EXPECT_EQ(GetTextureSize(direct).x, 2.0f);
    EXPECT_NE(*GetTextureView(direct), MissingView());
    EXPECT_EQ(DrawTexels(direct, 2), (std::vector<uint32_t>{ RED, GREEN, BLUE, WHITE }));
    // The queued slot is brought to ready before its release, so the test does not end with a read
    // still under way.
    ASSERT_TRUE(PumpUntilReady(queued));
    ReleaseTexture(queued);
    ReleaseTexture(direct);
}

// Bad files: each logs an "Error!" line and the slot shows the missing texture.
TEST_F(Textures, BadDdsFilesEndWithTheMissingTexture)
{
    DdsFileDesc plain;
    plain.Width = 4;
    plain.Height = 4;
    // The base for the damaged files: 128 bytes of magic and header, then 16 texels of 4 bytes,
    // 192 bytes in all. Cutting it to 127 leaves the header one byte short, and dropping the last
    // byte leaves 63 of the 64 texel bytes.
    const std::string good = MakeDdsFile(plain, std::vector<uint32_t>(16, RED));

    // The header promises 4096 x 4096 x 4 bytes, 64 MiB, while the file carries texels for 4 x 4
    // only. A loader that believed the header would read far past the data.
    DdsFileDesc tooWide = plain;
    tooWide.Width = 4096;
    tooWide.Height = 4096;
    DdsFileDesc widePitch = plain;
    widePitch.Flags |= 0x8;
    // One row of four texels takes 16 bytes, but the header claims 1048576 for each row.
    widePitch.Pitch = 1 << 20;
    DdsFileDesc fiveFaces = plain;
    fiveFaces.Caps2 = 0x200 | 0x7C00;           // cube with the last face missing
    // The extended header adds 20 bytes after the first 128, so a sound file of this kind has at
    // least 148 bytes; its case is cut at 147.
    DdsFileDesc dx10 = plain;
    dx10.FourCC = 0x30315844;
    dx10.Dx10Format = 28;
    DdsFileDesc manyMips = plain;
    // The full chain needs 16 + 4 + 1 = 21 texels, and the case supplies 16.
    manyMips.MipCount = 3;                       // 4x4, 2x2, 1x1: only the first is there

    struct Case {
        const wchar_t* Name;
        std::string    Bytes;
    };
    std::string badMagic = good;
    badMagic[0] = 'X';
    const Case cases[] = {
        { L"Bad127.dds", good.substr(0, 127) },
        { L"BadMagic.dds", badMagic },
        { L"BadDx10Short.dds", MakeDdsFile(dx10, {}).substr(0, 147) },
        { L"BadTruncatedTexels.dds", good.substr(0, good.size() - 1) },
        { L"BadDimensions.dds", MakeDdsFile(tooWide, std::vector<uint32_t>(16, RED)) },
        { L"BadPitch.dds", MakeDdsFile(widePitch, std::vector<uint32_t>(16, RED)) },
        { L"BadCubeFace.dds", MakeDdsFile(fiveFaces, std::vector<uint32_t>(16 * 5, RED)) },
        { L"BadMips.dds", MakeDdsFile(manyMips, std::vector<uint32_t>(16, RED)) },
    };
    // Each damaged file goes through both paths, since the direct load and the loader thread log
    // different lines but must end on the same fallback.
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.Name));
        ASSERT_TRUE(WriteFileBytes(c.Name, c.Bytes));
        LogCapture log;
        const int32_t id = LoadTexture(c.Name, TS_TEXTURE2D, 0);
        ASSERT_GE(id, 3);
        EXPECT_EQ(*GetTextureView(id), MissingView());
        // The slot reports the width of the missing texture, not the 4 or 4096 of the file's
        // header.
        EXPECT_EQ(GetTextureSize(id).x, 64.0f);
        EXPECT_TRUE(log.Contains("Error!! LoadTexture textureResource <" + Lower(Narrow(c.Name)) + ">"));

        LogCapture asyncLog;
        // The second copy needs a name of its own: a path that is already loaded answers its
        // existing slot, and the loader thread would never see the file.
        std::wstring asyncName = std::wstring(L"Async") + c.Name;
        ASSERT_TRUE(WriteFileBytes(asyncName, c.Bytes));
        const int32_t asyncId = LoadTextureAsync(asyncName.c_str(), TS_TEXTURE2D);
        // A failed read still ends in the ready state; waiting for TLS_READY therefore ends for
        // bad files too, and only the view tells the two outcomes apart.
        ASSERT_TRUE(PumpUntilReady(asyncId));
        EXPECT_EQ(*GetTextureView(asyncId), MissingView());
        EXPECT_TRUE(asyncLog.Contains("Error!! TextureManagerThreadLoading textureResource"));
        ReleaseTexture(id);
        ReleaseTexture(asyncId);
    }
    // The releases above only queue the slots, and this step carries them out. Each failed slot
    // showed the fallback's view, so freeing the slot must not take that view away from slot 0.
    UpdateTextureManager();
    EXPECT_NE(MissingView(), nullptr);           // the fallback survives the failed slots' release
}

TEST_F(Textures, MissingFileLogsBothLinesAndShowsTheMissingTexture)
{
    LogCapture log;
    const int32_t id = LoadTexture(L"NoSuchFile.dds", TS_TEXTURE2D, 0);
    EXPECT_TRUE(log.Contains("Error! LoadTexture File not exist <nosuchfile.dds>"));
    EXPECT_TRUE(log.Contains("Error!! LoadTexture textureResource <nosuchfile.dds> 0 Error <0x"));
    EXPECT_EQ(*GetTextureView(id), MissingView());
    // The two paths differ here: the direct load gives a slot showing the fallback, which has to
    // be released, while the queued load answers -1 and leaves nothing to release.
    EXPECT_EQ(LoadTextureAsync(L"NoSuchFile2.dds", TS_TEXTURE2D), -1);
    ReleaseTexture(id);
}

// Follows one queued load through its stages: queued by the request, started by the first manager
// step, set ready by the loader thread, and handed over by the second step. The order matters,
// because the second step closes the handle that the test waits on.
TEST_F(Textures, AsyncLoadFinishesOnTheLoaderThreadAndIsReadyForTheMainThread)
{
    ASSERT_TRUE(WriteFileBytes(L"AsyncGreen.dds", SolidDds(8, GREEN)));
    const int32_t id = LoadTextureAsync(L"AsyncGreen.dds", TS_TEXTURE2D);
    ASSERT_GE(id, 0);
    // The path is matched without regard to case, so the second request joins the queued slot and
    // raises its use count to 2. That is why two releases stand at the end.
    EXPECT_EQ(LoadTextureAsync(L"ASYNCGREEN.DDS", TS_TEXTURE2D), id);
    TextureSlot* slot = GetTexture(id);
    EXPECT_EQ(slot->State, TLS_QUEUED);
    EXPECT_EQ(slot->UseCount, 2);
    EXPECT_EQ(*GetTextureView(id), MissingView());   // shows the fallback until ready

    UpdateTextureManager();                           // starts the loader thread
    // Copied because the slot's own field is cleared at the hand-over. The copy is good only until
    // that step closes the handle, so the wait comes first.
    HANDLE thread = slot->LoaderThread;
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(GetThreadId(thread), GetCurrentThreadId());
    EXPECT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(slot->State, TLS_READY);                // set by the loader thread
    UpdateTextureManager();                           // hands over: closes the thread handle
    EXPECT_EQ(slot->LoaderThread, nullptr);
    EXPECT_EQ(GetTextureSize(id).x, 8.0f);
    ASSERT_NE(*GetTextureView(id), MissingView());
    // GetResource and QueryInterface each add a reference, so both pointers are released below;
    // the view itself stays owned by the slot.
    ID3D11Resource* resource = nullptr;
    (*GetTextureView(id))->GetResource(&resource);
    uint32_t width = 0, height = 0;
    ID3D11Texture2D* texture = nullptr;
    resource->QueryInterface(IID_PPV_ARGS(&texture));
    RENDER_LOCK();
    const std::vector<uint32_t> texels = ReadTexels(texture, &width, &height);
    RENDER_UNLOCK();
    texture->Release();
    resource->Release();
    ASSERT_EQ(texels.size(), 64u);
    // The 8 x 8 file has 64 texels, and index 63 is the bottom-right one, so the copy must have
    // reached the last row.
    EXPECT_EQ(texels[63], GREEN);
    ReleaseTexture(id);
    ReleaseTexture(id);
    UpdateTextureManager();
    // The slot pointer still refers to an entry of the table after the release; InUse 0 marks that
    // entry as free again.
    EXPECT_EQ(slot->InUse, 0);
}

// A batch of loads: each answers its slot at once and is read on the batch's readers; a
// slot asked for its size or view before the end is waited for, the end leaves every slot
// ready, and each is drawn texel for texel as a plain load draws it. A second load of a
// path shares its slot; a missing file logs as a plain load does and shows the missing
// texture.
TEST_F(Textures, ABatchReadsBesideTheCallerAndEndsWithEverySlotAsAPlainLoadLeavesIt)
{
    struct Case {
        const wchar_t* Name;
        uint32_t       Side;
        uint32_t       Colour;
    };
    // Sides from 2 to 64 give reads of different lengths, and files of like colour differ in size,
    // so a result delivered to the wrong slot shows up in either the size or the texels.
    const Case cases[] = {
        { L"BatchRed.dds", 2, RED },      { L"BatchGreen.dds", 4, GREEN }, { L"BatchBlue.dds", 8, BLUE },
        { L"BatchWhite.dds", 16, WHITE }, { L"BatchRed64.dds", 64, RED },  { L"BatchGreen2.dds", 2, GREEN },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(c.Name, SolidDds(c.Side, c.Colour)));
    }
    DdsFileDesc quadrants;
    quadrants.Width = 2;
    quadrants.Height = 2;
    ASSERT_TRUE(WriteFileBytes(L"BatchQuadrants.dds", MakeDdsFile(quadrants, { RED, GREEN, BLUE, WHITE })));

    LogCapture log;
    BeginTextureBatch();
    std::vector<int32_t> ids;
    for (const Case& c : cases) {
        ids.push_back(LoadTexture(c.Name, TS_TEXTURE2D, 0));
    }
    const int32_t quadrantsId = LoadTexture(L"BatchQuadrants.dds", TS_TEXTURE2D, 0);
    const int32_t missing = LoadTexture(L"BatchNoSuchFile.dds", TS_TEXTURE2D, 0);
    // Path sharing has to work while the batch is still open and the first read may be unfinished.
    // The extra use is given back by the second release of ids[2] below.
    EXPECT_EQ(LoadTexture(L"BATCHBLUE.DDS", TS_TEXTURE2D, 0), ids[2]);
    EXPECT_EQ(GetTexture(ids[2])->UseCount, 2);
    EXPECT_EQ(GetTextureSize(ids[4]).x, 64.0f) << "a size asked inside the batch waits for its read";
    EXPECT_NE(*GetTextureView(quadrantsId), MissingView()) << "so does a view";
    EndTextureBatch();

    // The end of the batch is the waiting point: once it returns no read is outstanding, and the
    // states below can be checked without pumping the manager.
    EXPECT_EQ(CountTextureBatchReads(), 0);
    for (size_t i = 0; i < ids.size(); i++) {
        const Case& c = cases[i];
        ASSERT_GE(ids[i], 3) << i;
        EXPECT_EQ(GetTexture(ids[i])->State, TLS_READY);
        EXPECT_EQ(GetTextureSize(ids[i]).x, (float)c.Side);
        EXPECT_EQ(DrawTexels(ids[i], c.Side), std::vector<uint32_t>(c.Side * c.Side, c.Colour));
    }
    EXPECT_EQ(DrawTexels(quadrantsId, 2), (std::vector<uint32_t>{ RED, GREEN, BLUE, WHITE }));
    // The absent file ends like the others in the ready state, so code waiting for the slot does
    // not wait for ever.
    EXPECT_EQ(GetTexture(missing)->State, TLS_READY);
    EXPECT_EQ(*GetTextureView(missing), MissingView());
    EXPECT_TRUE(log.Contains("Error! LoadTexture File not exist <batchnosuchfile.dds>"));
    EXPECT_TRUE(log.Contains("Error!! LoadTexture textureResource <batchnosuchfile.dds> 0 Error <0x"));

    for (int32_t id : ids) {
        ReleaseTexture(id);
    }
    ReleaseTexture(ids[2]);
    ReleaseTexture(quadrantsId);
    ReleaseTexture(missing);
    UpdateTextureManager();
}

// Outside a batch a load is read before it returns; an end with no batch open does nothing.
TEST_F(Textures, WithoutAnOpenBatchALoadIsReadyWhenItReturns)
{
    ASSERT_TRUE(WriteFileBytes(L"NoBatch.dds", SolidDds(4, BLUE)));
    // First an end without a begin, then two begins closed by two ends. After these calls no batch
    // may be left open, or the load below could return before its file is read.
    EndTextureBatch();
    BeginTextureBatch();
    BeginTextureBatch();
    EndTextureBatch();
    EndTextureBatch();
    const int32_t id = LoadTexture(L"NoBatch.dds", TS_TEXTURE2D, 0);
    EXPECT_EQ(CountTextureBatchReads(), 0);
    EXPECT_EQ(GetTexture(id)->State, TLS_READY);
    EXPECT_EQ(DrawTexels(id, 4), std::vector<uint32_t>(16, BLUE));
    ReleaseTexture(id);
    UpdateTextureManager();
}

// Two loads need two releases, and only the one that brings the count to zero puts the slot in the
// queue. From then on the slot is given up: a new load of the same path gets another slot rather
// than reviving it.
TEST_F(Textures, SamePathInAnyCaseSharesOneSlotAndIsQueuedOnceForRelease)
{
    ASSERT_TRUE(WriteFileBytes(L"Shared.dds", SolidDds(4, BLUE)));
    const int32_t id = LoadTexture(L"Shared.dds", TS_TEXTURE2D, 0);
    EXPECT_EQ(LoadTexture(L"SHARED.dds", TS_TEXTURE2D, 0), id);
    EXPECT_EQ(GetTexture(id)->UseCount, 2);
    // Taken as a baseline because the queue may already hold other entries; the test checks that
    // two releases add exactly one.
    const uint32_t queuedBefore = GetTextureList()->Queue.Count();
    ReleaseTexture(id);
    ReleaseTexture(id);
    EXPECT_EQ(GetTextureList()->Queue.Count(), queuedBefore + 1);
    EXPECT_EQ(GetTexture(id)->ReleasePending, 1);
    const int32_t again = LoadTexture(L"Shared.dds", TS_TEXTURE2D, 0);   // before the manager step
    EXPECT_NE(again, id);
    UpdateTextureManager();
    // The manager step frees the old slot and clears its view, while the newer slot of the same
    // path stays loaded until its own release.
    EXPECT_EQ(GetTexture(id)->InUse, 0);
    EXPECT_EQ(GetTexture(id)->View, nullptr);
    ReleaseTexture(again);
    UpdateTextureManager();
}

// The path look-up follows loads, releases, reuse of a freed slot and reloads.
TEST_F(Textures, LookUpByPathFollowsLoadReleaseAndReload)
{
    const wchar_t* names[] = { L"Indexed0.dds", L"Indexed1.dds", L"Indexed2.dds", L"Indexed3.dds" };
    std::vector<int32_t> ids;
    for (const wchar_t* name : names) {
        ASSERT_TRUE(WriteFileBytes(name, SolidDds(4, RED)));
        ids.push_back(LoadTexture(name, TS_TEXTURE2D, 0));
    }
    for (size_t i = 0; i < ids.size(); i++) {
        EXPECT_EQ(FindTextureByPath(names[i]), ids[i]) << i;
        // For i = 2 this asks for INDEXED2.DDS, which must lead to the slot loaded as
        // Indexed2.dds.
        EXPECT_EQ(FindTextureByPath((L"INDEXED" + std::to_wstring(i) + L".DDS").c_str()), ids[i]);   // any case
    }
    EXPECT_EQ(FindTextureByPath(L"Indexed9.dds"), -1);

    ReleaseTexture(ids[1]);
    EXPECT_EQ(FindTextureByPath(names[1]), -1);   // waiting for release: no longer found
    UpdateTextureManager();
    EXPECT_EQ(FindTextureByPath(names[1]), -1);

    ASSERT_TRUE(WriteFileBytes(L"IndexedNew.dds", SolidDds(4, GREEN)));
    // Whichever slot the new file gets, its own path must lead there, and the released path must
    // not come back to life through an entry left in the index.
    const int32_t reused = LoadTexture(L"IndexedNew.dds", TS_TEXTURE2D, 0);
    EXPECT_EQ(FindTextureByPath(L"IndexedNew.dds"), reused);
    EXPECT_EQ(FindTextureByPath(names[1]), -1);
    EXPECT_EQ(FindTextureByPath(names[2]), ids[2]);

    ASSERT_TRUE(WriteFileBytes(names[3], SolidDds(4, BLUE)));
    // A reload keeps the id and the path, so code holding the id sees the new content and the
    // look-up still finds it.
    EXPECT_EQ(ReLoadTexture(ids[3]), ids[3]);
    EXPECT_EQ(FindTextureByPath(names[3]), ids[3]);

    // ids[1] is left out because it was released above, and a second release would not match any
    // load.
    for (int32_t id : { ids[0], ids[2], ids[3], reused }) {
        ReleaseTexture(id);
    }
    UpdateTextureManager();
    EXPECT_EQ(FindTextureByPath(names[0]), -1);
    EXPECT_EQ(FindTextureByPath(L"IndexedNew.dds"), -1);
}

TEST_F(Textures, IdsOutsideTheTableAreRefusedWithAnErrorLine)
{
    // Taken from the table's present length, so the id stays outside however far earlier tests
    // have grown the table.
    const int32_t outside = (int32_t)GetTextureList()->Texture.ElementNum() + 50;
    LogCapture log;
    // The addresses are compared, not just the views: an id past the end is answered with slot 0
    // itself, so a caller can still bind the result.
    EXPECT_EQ(GetTextureView(outside), GetTextureView(0));
    EXPECT_TRUE(log.Contains("Error! GetTextureView texture id " + std::to_string(outside) + " outside the table"));
    EXPECT_EQ(GetTexture(outside), nullptr);
    EXPECT_EQ(GetTexture(99999), nullptr);
    EXPECT_STREQ(GetTextureName(-1), L"");
    EXPECT_STREQ(GetTextureName(outside), L"");
    EXPECT_EQ(ReleaseTexture(outside), 0);
    IncreaseTextureUsageInSlot(outside);
    EXPECT_TRUE(log.Contains("Error: IncreaseTextureUsageInSlot slotId=" + std::to_string(outside)));
    // A negative id is treated differently from one past the end: it gets a null pointer instead
    // of the fallback slot, so callers must test for it before dereferencing.
    EXPECT_EQ(GetTextureView(-1), nullptr);
    // An id with no slot still gets a non-zero default size instead of 0 x 0.
    EXPECT_EQ(GetTextureSize(99999).x, 1980.0f);
    EXPECT_EQ(GetTextureSize(99999).y, 1088.0f);
    // Ids counted from 200000 are mapped back to their slot, so 200002 answers for slot 2, whose
    // width is 32.
    EXPECT_EQ(GetTextureSize(200000 + 2).x, 32.0f);   // offset form of the lookup table's slot
}

// Six faces named after the prefix, one colour each.
void WriteCubeFaces(const std::wstring& prefix, int skip)
{
    // The order is that of the cube's array slices in Direct3D: +X, -X, +Y, -Y, +Z, -Z. The skip
    // argument is an index into it: 3 leaves out the bottom face, and -1 writes all six.
    const wchar_t* names[6] = { L"RightDiff.dds", L"LeftDiff.dds", L"TopDiff.dds",
                                L"BottomDiff.dds", L"FrontDiff.dds", L"BackDiff.dds" };
    for (int face = 0; face < 6; face++) {
        if (face != skip) {
            // The face number goes into the red byte. The largest value is 5 x 40 = 200, so it
            // never spills into green.
            WriteFileBytes(prefix + names[face], SolidDds(4, 0xff000000u | (uint32_t)(face * 40)));
        }
    }
}

TEST_F(Textures, CubeFromSixFacesIsAssembled)
{
    CreateDirectoryW(L"CubeA", nullptr);
    WriteCubeFaces(L"CubeA\\", -1);
    const int32_t id = LoadCubemapTextureFromFilesAsync(L"CubeA\\");
    // A cube is keyed by its folder prefix, again without regard to case, so the second request
    // shares the slot and needs a release of its own.
    EXPECT_EQ(LoadCubemapTextureFromFilesAsync(L"cubea\\"), id);
    EXPECT_EQ(GetTexture(id)->UseCount, 2);
    ASSERT_TRUE(PumpUntilReady(id));
    ASSERT_NE(*GetTextureView(id), MissingCubeView());
    D3D11_SHADER_RESOURCE_VIEW_DESC desc;
    (*GetTextureView(id))->GetDesc(&desc);
    EXPECT_EQ(desc.ViewDimension, D3D11_SRV_DIMENSION_TEXTURECUBE);
    ReleaseTexture(id);
    ReleaseTexture(id);
    UpdateTextureManager();
}

// Six faces of three mips each, every mip of its own colour: each subresource of the cube
// holds the face's mip (slice f, mip m at m + f x mips); faces that do not match make none.
TEST_F(Textures, CubeFacesAreCopiedMipByMipIntoTheirSlices)
{
    RenderDevice* d = GetRenderDevice();
    const UINT side = 8, mips = 3;
    // Red encodes the face and green the mip, so a wrong copy tells where it came from. Face 4,
    // mip 2 gives red 160 and green 200, or 0xff00c8a0; both parts stay below 256.
    auto colourOf = [](int face, UINT mip) { return 0xff000000u | (uint32_t)(face * 40) | ((mip * 100u) << 8); };
    auto makeFace = [&](int face, UINT width, DXGI_FORMAT format) {
        D3D11_TEXTURE2D_DESC desc = {};
        desc.Width = width;
        desc.Height = width;
        desc.MipLevels = mips;
        desc.ArraySize = 1;
        desc.Format = format;
        desc.SampleDesc.Count = 1;
        desc.Usage = D3D11_USAGE_DEFAULT;
        desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
        // Keeps the texels alive until CreateTexture2D has copied them. When the outer vector
        // grows, the inner ones are moved and keep their buffers, so the pointers already stored
        // in data stay valid.
        std::vector<std::vector<uint32_t>> levels;
        D3D11_SUBRESOURCE_DATA data[mips];
        for (UINT m = 0; m < mips; m++) {
            // For a width of 8 the levels are 8, 4 and 2 texels wide, with row pitches of 32, 16
            // and 8 bytes.
            const UINT w = width >> m;
            levels.emplace_back((size_t)w * w, colourOf(face, m));
            data[m] = { levels.back().data(), w * 4, 0 };
        }
        ID3D11Texture2D* texture = nullptr;
        EXPECT_HRESULT_SUCCEEDED(d->Device->CreateTexture2D(&desc, data, &texture));
        ID3D11ShaderResourceView* view = nullptr;
        d->Device->CreateShaderResourceView(texture, nullptr, &view);
        // The view holds its own reference to the texture, so releasing the view later frees both.
        texture->Release();
        return view;
    };
    struct Case {
        int         OddFace;                   // -1: six like faces
        UINT        OddSide;
        DXGI_FORMAT OddFormat;
        bool        Cube;
    };
    // One sound set, then one where face 4 is twice as large and one where face 2 has another
    // channel order. Slices of one texture array share a single size and format, so neither odd
    // set can become a cube.
    const Case cases[] = { { -1, side, DXGI_FORMAT_R8G8B8A8_UNORM, true },
                           { 4, side * 2, DXGI_FORMAT_R8G8B8A8_UNORM, false },
                           { 2, side, DXGI_FORMAT_B8G8R8A8_UNORM, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.OddFace);
        // These slots live on the stack, outside the manager's table, so the test owns their views
        // and releases them itself.
        TextureSlot slots[6];
        TextureSlot* faces[6];
        for (int f = 0; f < 6; f++) {
            const bool odd = f == c.OddFace;
            slots[f].View = makeFace(f, odd ? c.OddSide : side, odd ? c.OddFormat : DXGI_FORMAT_R8G8B8A8_UNORM);
            faces[f] = &slots[f];
        }
        LogCapture log;
        ID3D11ShaderResourceView* cube = CreateCubemapFromFaces(faces);
        // The faces are let go before the cube is inspected, so the checks below also show that
        // the cube holds its own copy of the texels.
        for (TextureSlot& slot : slots) {
            slot.View->Release();
            slot.View = nullptr;
        }
        if (!c.Cube) {
            EXPECT_EQ(nullptr, cube);
            EXPECT_TRUE(log.Contains("Error! CreateCubemapFromFaces faces do not make a cube"));
            if (cube) {
                cube->Release();
            }
            continue;
        }
        ASSERT_NE(nullptr, cube);
        D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc;
        cube->GetDesc(&viewDesc);
        EXPECT_EQ(D3D11_SRV_DIMENSION_TEXTURECUBE, viewDesc.ViewDimension);
        ID3D11Resource* resource = nullptr;
        cube->GetResource(&resource);
        D3D11_TEXTURE2D_DESC desc;
        static_cast<ID3D11Texture2D*>(resource)->GetDesc(&desc);
        EXPECT_EQ(6u, desc.ArraySize);
        EXPECT_EQ(mips, desc.MipLevels);
        // The cube's description is reused for a staging copy. CopyResource needs the same size,
        // format, mips and slices, so only the usage, bind, misc and CPU access fields change; a
        // staging texture allows no bind flags.
        desc.Usage = D3D11_USAGE_STAGING;
        desc.BindFlags = 0;
        desc.MiscFlags = 0;
        desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
        ID3D11Texture2D* staging = nullptr;
        ASSERT_HRESULT_SUCCEEDED(d->Device->CreateTexture2D(&desc, nullptr, &staging));
        RENDER_LOCK();
        d->Context->CopyResource(staging, resource);
        for (int f = 0; f < 6; f++) {
            for (UINT m = 0; m < mips; m++) {
                D3D11_MAPPED_SUBRESOURCE mapped = {};
                // Subresources run mip by mip within a slice: face 5, mip 2 is 2 + 5 x 3 = 17, the
                // last of 18.
                const UINT sub = D3D11CalcSubresource(m, (UINT)f, mips);
                ASSERT_HRESULT_SUCCEEDED(d->Context->Map(staging, sub, D3D11_MAP_READ, 0, &mapped));
                const UINT w = side >> m;
                // The driver may pad rows, so the last row is reached through RowPitch in bytes
                // and not through the width. For mip 0 that is row 7, and last[7] is its final
                // texel; first and last together show that the whole level was copied.
                const uint32_t* last = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(mapped.pData) +
                                                                         (size_t)(w - 1) * mapped.RowPitch);
                EXPECT_EQ(colourOf(f, m), *static_cast<const uint32_t*>(mapped.pData)) << f << " mip " << m;
                EXPECT_EQ(colourOf(f, m), last[w - 1]) << f << " mip " << m;
                d->Context->Unmap(staging, sub);
            }
        }
        RENDER_UNLOCK();
        staging->Release();
        resource->Release();
        cube->Release();
        EXPECT_FALSE(log.Contains("Error")) << log.Text();
    }
}

TEST_F(Textures, CubeWithAMissingFaceEndsOnTheMissingCube)
{
    CreateDirectoryW(L"CubeB", nullptr);
    // Index 3 is the bottom face, the one named in the expected log line. That line keeps the
    // letter case of the request, so Lower is not applied here.
    WriteCubeFaces(L"CubeB\\", 3);
    LogCapture log;
    const int32_t id = LoadCubemapTextureFromFilesAsync(L"CubeB\\");
    ASSERT_TRUE(PumpUntilReady(id));
    EXPECT_EQ(*GetTextureView(id), MissingCubeView());
    EXPECT_TRUE(log.Contains("Error! LoadCubemapTextureFromFilesAsync face missing <CubeB\\BottomDiff.dds>"));
    ReleaseTexture(id);
    UpdateTextureManager();
}

TEST_F(Textures, FailedReloadKeepsTheTextureAndAGoodOneReplacesIt)
{
    ASSERT_TRUE(WriteFileBytes(L"Reload.dds", SolidDds(4, RED)));
    const int32_t id = LoadTexture(L"Reload.dds", TS_TEXTURE2D, 0);
    ID3D11ShaderResourceView* before = *GetTextureView(id);
    ASSERT_NE(before, MissingView());
    // A hundred bytes end inside the 128-byte header, so the reload fails before it has any texels
    // to show.
    ASSERT_TRUE(WriteFileBytes(L"Reload.dds", SolidDds(4, RED).substr(0, 100)));
    LogCapture log;
    // ReLoadTexture answers 0 on failure and the id on success. The old view must survive the
    // failure, since the slot is still in use by whoever loaded it.
    EXPECT_EQ(ReLoadTexture(id), 0);
    EXPECT_TRUE(log.Contains("Error! ReLoadTexture <reload.dds>"));
    EXPECT_EQ(*GetTextureView(id), before);
    ASSERT_TRUE(WriteFileBytes(L"Reload.dds", SolidDds(4, GREEN)));
    EXPECT_EQ(ReLoadTexture(id), id);
    EXPECT_NE(*GetTextureView(id), before);
    ReleaseTexture(id);
    UpdateTextureManager();
}

TEST_F(Textures, PaletteIsBuiltFromTheDataTree)
{
    RGBPaletteHolder* palette = GetRGBPalette();
    LoadRGBPalette(palette);
    ASSERT_EQ(palette->Loaded, 1);
    // The palette slot carries a fixed name in mixed case, unlike slots loaded by path, whose
    // names are lower-cased.
    EXPECT_STREQ(GetTextureName(palette->TextureId), L"RGBPalette.raw");
    EXPECT_EQ(GetTextureSize(palette->TextureId).x, 400.0f);
    EXPECT_NE(*GetTextureView(palette->TextureId), MissingView());
    EXPECT_EQ(palette->Pixels[0], 255);          // top-left: white
    // GetRGBPalette hands out a holder shared by the palette tests, so it is emptied before the
    // next one runs.
    DestroyRGBPalette();
}

// A palette file that is not the 400 x 400 RGBA palette whole is refused with its line,
// and the holder keeps no pixels and no texture; the sound file, in the same folder, loads.
TEST_F(Textures, ADamagedPaletteIsRefusedAndLeavesTheHolderEmpty)
{
    // Read before the scratch folder is set up, because the same relative path is deleted and
    // rewritten further down.
    const std::string sound = ReadFileBytes(L"Data\\Textures\\RGBPalette.dds");
    ASSERT_EQ(sound.size(), 128u + (size_t)PALETTE_BYTES);
    auto with = [&sound](size_t at, uint32_t value) {
        // Works on a copy, so each damaged variant differs from the sound file in exactly one
        // 4-byte field and the refusal can be put down to that field.
        std::string bytes = sound;
        memcpy(&bytes[at], &value, 4);
        return bytes;
    };
    // Header fields from the file's start: magic 0, height 12, mip count 28, bits per pixel 88, caps2 112.
    struct Case { const char* Name; bool Present; std::string Bytes; } cases[] = {
        { "missing", false, "" },
        { "empty", true, "" },
        { "cut in the header", true, sound.substr(0, 100) },
        { "cut in the pixels", true, sound.substr(0, sound.size() - 1000) },
        { "longer", true, sound + std::string(16, 'x') },
        { "another magic", true, with(0, 0x58534444) },
        { "height 200", true, with(12, 200) },
        { "two mip levels", true, with(28, 2) },
        { "16 bits per pixel", true, with(88, 16) },
        { "a cube", true, with(112, 0x200 | 0xFC00) },
    };
    ScratchFolder scratch(L"DamagedPalette");
    MakeFolders(L"Data\\Textures");
    for (const Case& c : cases) {
        // Removes what the previous round wrote, so that the case marked as not present really
        // finds no file.
        DeleteFileW(L"Data\\Textures\\RGBPalette.dds");
        if (c.Present) {
            ASSERT_TRUE(WriteFileBytes(L"Data\\Textures\\RGBPalette.dds", c.Bytes)) << c.Name;
        }
        RGBPaletteHolder* palette = GetRGBPalette();
        LogCapture log;
        LoadRGBPalette(palette);
        EXPECT_TRUE(log.Contains("Error! LoadRGBPalette <Data\\Textures\\RGBPalette.dds>")) << c.Name << log.Text();
        // All three fields are checked because a refusal may come late, after pixels were already
        // read; a half-filled holder would look usable to its callers.
        EXPECT_EQ(palette->Pixels, nullptr) << c.Name;
        EXPECT_EQ(palette->TextureId, -1) << c.Name;
        EXPECT_EQ(palette->Loaded, 0) << c.Name;
        DestroyRGBPalette();
    }
    // The sound file comes last, in the same folder and after ten refusals, which shows that
    // neither the folder nor anything the refusals left behind caused them.
    ASSERT_TRUE(WriteFileBytes(L"Data\\Textures\\RGBPalette.dds", sound));
    RGBPaletteHolder* palette = GetRGBPalette();
    LoadRGBPalette(palette);
    EXPECT_EQ(palette->Loaded, 1);
    EXPECT_NE(*GetTextureView(palette->TextureId), MissingView());
    DestroyRGBPalette();
}

TEST_F(Textures, WicLoadDecodesAPng)
{
    // The render target saver writes the PNG that the WIC path then reads back.
    const int32_t target = CreateRenderTargetTexture(8, 4);
    RenderTargetTexture* record = GetRenderTargetTextureSt(target - TEXTURE_ID_RENDER_TARGET);
    // Beginning the pass clears the target to this colour, so the picture is complete without any
    // draw call.
    const float blue[4] = { 0, 0, 1, 1 };
    RENDER_LOCK();
    BeginRenderToTargetTexture(record, blue);
    RENDER_UNLOCK();
    SaveRenderTargetTextureToFile(record, L"WicSource.png", RTT_FILE_PNG);
    // The last argument is 1 here and 0 in the DDS loads; it selects the WIC path. The 8 x 4
    // picture is not square, so swapped width and height would be noticed.
    const int32_t id = LoadTexture(L"WicSource.png", TS_TEXTURE2D, 1);
    EXPECT_NE(*GetTextureView(id), MissingView());
    EXPECT_EQ(GetTextureSize(id).x, 8.0f);
    EXPECT_EQ(GetTextureSize(id).y, 4.0f);
    ReleaseTexture(id);
    ReleaseRenderTargetTexture(record);
}

// Last in the program: it empties the list and starts it again.
TEST_F(Textures, ReleaseAllLeavesNothingWaiting)
{
    ASSERT_TRUE(WriteFileBytes(L"Last.dds", SolidDds(4, RED)));
    // The manager is not stepped after this request, so ReleaseAllTextures has to deal with a slot
    // that is still waiting for its read.
    const int32_t id = LoadTextureAsync(L"Last.dds", TS_TEXTURE2D);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(IsAnyTexturesWaitingForReleaseOrUnloaded());
    EXPECT_GE(CountTexturesNotReady(), 1);
    ReleaseAllTextures();
    EXPECT_FALSE(IsAnyTexturesWaitingForReleaseOrUnloaded());
    int32_t inUse = 0, notReady = 0;
    // The in-use count reaches 0 only if the fallbacks in slots 0 and 1 are gone too, which is why
    // the manager has to be initialised again below.
    CountTextures(inUse, notReady);
    EXPECT_EQ(inUse, 0);
    EXPECT_EQ(notReady, 0);
    InitTextureManager();                        // the fallbacks come back in slots 0 and 1
    EXPECT_EQ(MissingTextureId, 0);
    EXPECT_EQ(MissingCubeId, 1);
}

}  // namespace

namespace {

// Mod and package look-up switched on for one test, and put back afterwards.
class OverriddenTextures : public Textures {
protected:
    void SetUp() override
    {
        Textures::SetUp();
        Scratch = new ScratchFolder(L"TexturePlaces");
        // The mod folder is a full path inside the scratch folder and repeats the Data\Textures
        // layout beneath it, since a mod file stands in for the same relative path.
        ModFolder = Scratch->Path() + L"\\Mods\\Painted";
        MakeFolders(ModFolder + L"\\Data\\Textures");
        MakeFolders(L"Data\\Packages");
    }
    void TearDown() override
    {
        // GoogleTest also runs TearDown after a failed body, so this must cope with a test that
        // never reached ActivateMod; delete[] on null does nothing.
        delete[] QEngine->ActiveModList;
        QEngine->ActiveModList = nullptr;
        QEngine->ActiveModCount = 0;
        QEngine->UseModOverride = 0;
        // The mounted package file lies in the scratch folder, so it is unmounted before that
        // folder object is destroyed.
        UnmountDataPackages();
        delete Scratch;
    }
    void ActivateMod()
    {
        // Allocated with new[] because TearDown frees it with delete[]; from the assignment to
        // ActiveModList on, the list belongs to that cleanup.
        ModInfo* mods = new ModInfo[1];
        // Zeroes the fields that are not set below, so the engine does not read leftover memory
        // from them.
        memset(mods, 0, sizeof(ModInfo));
        wcscpy(mods[0].Name, L"Painted");
        wcscpy(mods[0].Folder, ModFolder.c_str());
        mods[0].Active = 1;
        mods[0].Order = 1;
        QEngine->ActiveModList = mods;
        QEngine->ActiveModCount = 1;
        QEngine->UseModOverride = 1;
    }

    // Created in SetUp and deleted in TearDown, so its lifetime covers one test and the cleanup
    // decides when it goes.
    ScratchFolder* Scratch = nullptr;
    std::wstring   ModFolder;
};

}  // namespace

// A texture that exists only inside a package, or only in an active mod's folder, is
// read through the file layer by the synchronous load and by the loader thread alike.
TEST_F(OverriddenTextures, TexturesOnlyInAPackageOrAModAreLoadedAndDrawn)
{
    DdsFileDesc desc;
    desc.Width = 2;
    desc.Height = 2;
    // The colours are in another order than in the quadrant files above, so a texture left over
    // from those tests cannot pass for this one.
    const std::string dds = MakeDdsFile(desc, { BLUE, WHITE, RED, GREEN });
    const std::vector<uint8_t> bytes(dds.begin(), dds.end());
    // Describes the tree inside the package: a folder Data holding Textures, which holds the two
    // files. Together they spell the relative paths that the cases request.
    PackageFolderSpec data{ L"Data", {}, { PackageFolderSpec{ L"Textures", {
        PackageBinaryFile(L"packedsync.dds", bytes), PackageBinaryFile(L"packedasync.dds", bytes) }, {} } } };
    ASSERT_TRUE(WriteBinaryFile(L"Data\\Packages\\textures.zrpk", BuildPackage(L".dds", { data })));
    // Packages are enabled and their file is already written before the mount, which has to find
    // it in Data\Packages.
    QEngine->UsePackages = 1;
    MountDataPackages();
    ASSERT_TRUE(WriteFileBytes(ModFolder + L"\\Data\\Textures\\modsync.dds", dds));
    ASSERT_TRUE(WriteFileBytes(ModFolder + L"\\Data\\Textures\\modasync.dds", dds));
    ActivateMod();

    struct Case { const wchar_t* path; bool async; };
    const Case cases[] = {
        { L"Data\\Textures\\packedsync.dds", false },
        { L"Data\\Textures\\packedasync.dds", true },
        { L"Data\\Textures\\modsync.dds", false },
        { L"Data\\Textures\\modasync.dds", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.path));
        // Proves that the plain path has no file behind it, so a load that succeeds must have come
        // from the package or the mod folder.
        ASSERT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(c.path));   // not on disk
        LogCapture log;
        const int32_t id = c.async ? LoadTextureAsync(c.path, TS_TEXTURE2D) : LoadTexture(c.path, TS_TEXTURE2D, 0);
        ASSERT_GE(id, 3);
        if (c.async) {
            // The queued load has to be pumped before its view is compared, because until then the
            // slot shows the fallback.
            ASSERT_TRUE(PumpUntilReady(id));
        }
        ASSERT_NE(*GetTextureView(id), MissingView());
        EXPECT_FALSE(log.Contains("Error"));
        const std::vector<uint32_t> texels = DrawTexels(id, 2);
        EXPECT_EQ(texels, (std::vector<uint32_t>{ BLUE, WHITE, RED, GREEN }));
        ReleaseTexture(id);
    }
}
