// Billboards: the holder's texture entries from the billboard table, a part's delay,
// growth and fade laws, the free list that recycles finished parts, and the statement's
// hand-over to the holder.
#include "QE_Billboard3D.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_ShaderList.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the billboard system through its one shared holder: the texture entries built from the
// table, the list of live parts and the free list. Create3dBillboard or CreateBillboard3D lists a
// part, UpdateBillboards ages it, and the update after its end moves it to the free list, from
// which the next creation takes it. The holder lives for the whole suite, so the fixture clears
// the live parts before each test, and the last test, which releases the system, sets it up again.
const auto Environment = (AddTestDeviceEnvironment(L"Billboard test", true), 0);

class Billboards : public ::testing::Test {
protected:
    // Index of the row added for the suite. It is the last row, so the table has FirstRow + 1
    // rows.
    static int32_t FirstRow;
    static void SetUpTestSuite()
    {
        EnsureEngineRoot();
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        const wChar* longRow[] = { L"0", L"ABillboardKeyNameOfFortyCharactersLong!!", L"Textures\\Effects\\Missing.dds" };
        // The row has to be added before InitBillboardSystem, which builds the texture entries
        // from the table.
        FirstRow = AddBaseRow(BILLBOARD_TEXTURE_TABLE, longRow, 3);
        LogCapture log;
        InitBillboardSystem();
        // The capture ends with this function, so its text is copied for the test that looks for
        // the missing texture's line.
        InitLog = log.Text();
    }
    static void TearDownTestSuite()
    {
        ReleaseBillboardSystem();
        ReleaseBase();
        // Loading the list anew removes the added row and leaves later suites with the plain
        // tables.
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    void SetUp() override
    {
        // No part from another test.
        UpdateBillboards(1.0e6f);
        UpdateBillboards(0.0f);
    }
    static std::string InitLog;

    static C3dBillboardPart* Make(float delay, float duration, int32_t law, const qeFloat3& start = qeFloat3(1, 1, 1),
                                  const qeFloat3& end = qeFloat3(3, 5, 1))
    {
        return Create3dBillboard(delay, 4, 0, qeFloat3(1, 2, 3), start, end, duration, 0.0f, qeFloat4(0.2f, 0.4f, 0.6f, 0.8f), 0.0f,
                                 qeFloat3(), false, law, qeFloat3(), qeFloat3(), nullptr);
    }
};
int32_t     Billboards::FirstRow = -1;
std::string Billboards::InitLog;

}   // namespace

TEST_F(Billboards, EveryRowGivesATextureEntryWithItsKeyNameCutTo31Characters)
{
    const C3dBillboardHolder* h = GetBillboardHolder();
    ASSERT_NE(nullptr, h);
    // The row whose texture does not exist gets an entry too, with texture -1, so entry numbers
    // and row numbers stay the same.
    ASSERT_EQ((uint32_t)FirstRow + 1, h->tShockWaveTexture.ElementNum());
    const BillboardTexture* entry = h->tShockWaveTexture[(uint32_t)FirstRow];
    EXPECT_EQ(std::wstring(L"ABillboardKeyNameOfFortyCharact"), std::wstring(entry->KeyName));
    EXPECT_EQ(-1, entry->Texture);
    EXPECT_NE(std::string::npos,
              InitLog.find("Error! InitBillboardSystem - Texture path not exist " + std::to_string(FirstRow) +
                           ": <Textures\\Effects\\Missing.dds>"))
        << InitLog;
    for (int32_t i = 0; i < 3; i++) {
        EXPECT_GT(h->Curves[i].GetPointNum(), 0) << i;
    }
    EXPECT_EQ(0, h->Curves[3].GetPointNum());
}

TEST_F(Billboards, ADelayedPartWaitsThenGrowsFadesAndGoesToTheFreeListForReuse)
{
    // Waits 0.5 s, then lives 2 s with law 0, the straight fade. After two steps of 0.2 s the
    // delay is not yet over, so size, fade and age are still 0.
    C3dBillboardPart* part = Make(0.5f, 2.0f, 0);
    for (int i = 0; i < 2; i++) {
        UpdateBillboards(0.2f);
        EXPECT_FLOAT_EQ(0.0f, part->Fade) << i;
        EXPECT_FLOAT_EQ(0.0f, part->Size.x) << i;
        EXPECT_FLOAT_EQ(0.0f, part->Age) << i;
    }
    UpdateBillboards(0.2f);                    // its delay has run: it ages by the whole frame
    EXPECT_NEAR(0.2f, part->Age, 1e-6f);
    UpdateBillboards(0.8f);                    // age 1 of 2
    EXPECT_NEAR(1.0f, part->Age, 1e-6f);
    // Halfway through, x is 1 + (3 - 1) * 0.5 = 2 and y is 1 + (5 - 1) * 0.5 = 3. The fade of 0.5
    // scales only the alpha, 0.8 to 0.4; blue keeps its 0.6.
    EXPECT_NEAR(2.0f, part->Size.x, 1e-5f);
    EXPECT_NEAR(3.0f, part->Size.y, 1e-5f);
    EXPECT_NEAR(0.5f, part->Fade, 1e-5f);
    EXPECT_NEAR(0.4f, part->Colour.w, 1e-5f);
    EXPECT_NEAR(0.6f, part->Colour.z, 1e-5f);
    UpdateBillboards(1.0f);                    // age 2: still listed until the next update
    const C3dBillboardHolder* h = GetBillboardHolder();
    EXPECT_EQ(1u, h->Part.ElementNum());
    UpdateBillboards(0.0f);
    EXPECT_EQ(0u, h->Part.ElementNum());
    ASSERT_EQ(1u, h->FreePart.ElementNum());
    EXPECT_EQ(part, h->FreePart[0]);
    C3dBillboardPart* again = Make(0.0f, 1.0f, 1);
    // The same address comes back, so everything the earlier life left in the part, such as its
    // age and law, has to be set again.
    EXPECT_EQ(part, again);
    EXPECT_EQ(0u, h->FreePart.ElementNum());
    EXPECT_FLOAT_EQ(0.0f, again->Age);
    EXPECT_FLOAT_EQ(0.0f, again->Fade);
    EXPECT_EQ(1, again->FadeLaw);
}

TEST_F(Billboards, TheFadeLawsAndTheirClamp)
{
    C3dBillboardHolder* h = GetBillboardHolder();
    struct Case {
        int32_t Law;
        float   T;
        float   Fade;
    };
    // Law 0 falls evenly, 1 - 0.25 = 0.75. Law 1 is still full at half time and down to 0.5 at
    // 0.8. A law without a rule, such as 7, gives 0.
    const Case fixed[] = {
        { 0, 0.25f, 0.75f }, { 0, 1.0f, 0.0f }, { 1, 0.5f, 1.0f }, { 1, 0.8f, 0.5f }, { 1, 1.0f, 0.0f }, { 7, 0.5f, 0.0f },
    };
    for (const Case& c : fixed) {
        EXPECT_NEAR(c.Fade, BillboardFade(c.Law, c.T), 1e-5f) << c.Law << " at " << c.T;
    }
    // A curve above 1 or below 0 is clamped; each curve law reads its own curve.
    for (int32_t law = 2; law <= 4; law++) {
        CGraph& curve = h->Curves[law - 2];
        // The points are replaced in the shared holder and not put back here, so tests that follow
        // should not count on the loaded curves.
        curve.ReleasePoints();
        curve.AddPoint(0.0f, 1.5f + (float)law);
        // The middle value differs by law, 0.2, 0.3 and 0.4, so reading another law's curve would
        // show. The ends, 3.5 or more and -2, test the clamp.
        curve.AddPoint(0.5f, 0.1f * (float)law);
        curve.AddPoint(1.0f, -2.0f);
        EXPECT_FLOAT_EQ(1.0f, BillboardFade(law, 0.0f)) << law;
        EXPECT_NEAR(0.1f * (float)law, BillboardFade(law, 0.5f), 1e-5f) << law;
        EXPECT_FLOAT_EQ(0.0f, BillboardFade(law, 1.0f)) << law;
    }
}

TEST_F(Billboards, TheStatementHandsItsTimingColourAndOwnerToANewPart)
{
    QEActor owner;
    // The vector (4, 0.25, 0.75) packs the duration and the two values checked below.
    CreateBillboard3D(qeFloat3(5, 6, 7), 1, 0, qeFloat3(1, 1, 1), qeFloat3(2, 2, 2), qeFloat3(4, 0.25f, 0.75f),
                      qeFloat4(1, 0, 0, 1), qeFloat3(9, 9, 9), qeFloat3(), true, 0, qeFloat3(1, 0, 0), qeFloat3(0, 1, 0), &owner);
    const C3dBillboardHolder* h = GetBillboardHolder();
    ASSERT_EQ(1u, h->Part.ElementNum());
    const C3dBillboardPart* part = h->Part[0];
    EXPECT_FLOAT_EQ(4.0f, part->Duration);
    EXPECT_FLOAT_EQ(0.25f, part->ValueA);
    EXPECT_FLOAT_EQ(0.75f, part->ValueB);
    EXPECT_EQ(1, part->Model);
    EXPECT_FLOAT_EQ(7.0f, part->Position.z);
    EXPECT_FLOAT_EQ(9.0f, part->Extra.x);
    EXPECT_EQ(&owner, part->Owner.Get());
    EXPECT_GE(part->Angle, 0.0f);
    // Only a range is checked for the angle: from 0 up to a full turn, about 6.2832.
    EXPECT_LT(part->Angle, 6.2832f);
    UpdateBillboards(2.0f);
    EXPECT_NEAR(0.5f, h->Part[0]->Colour.w, 1e-5f);
    UpdateBillboards(2.0f);
    UpdateBillboards(0.0f);                    // finished: it lets go of its owner
    ASSERT_EQ(1u, h->FreePart.ElementNum());
    EXPECT_EQ(nullptr, h->FreePart[0]->Owner.Get());
}

// The release gives back both shaders, a shader numbered 0 too (taken here as an ordinary
// shader: the error shader is told to be elsewhere meanwhile).
TEST_F(Billboards, TheReleaseGivesBackBothShadersNumberZeroToo)
{
    C3dBillboardHolder* holder = GetBillboardHolder();
    ASSERT_NE(nullptr, holder);
    const int32_t savedError = ErrorShaderNumber;
    const int32_t own = holder->ShockWaveShader;
    ShaderEntry* zero = GetShader(0);
    // Shader 0 must be loaded, or its use count would say nothing.
    ASSERT_EQ(1, zero->InUse);
    const int32_t zeroUses = zero->UseCount;
    const int32_t billboardUses = GetShader(holder->BillboardShader)->UseCount;
    // A number outside the shader table, so that no shader, 0 included, is taken for the error
    // shader during the release.
    ErrorShaderNumber = SHADER_TABLE_SIZE + 1;
    holder->ShockWaveShader = 0;
    ReleaseBillboardSystem();
    EXPECT_EQ(zeroUses - 1, zero->UseCount) << "shader 0 given back";
    ErrorShaderNumber = savedError;
    // The holder never took a use of shader 0, so the one given back in its name is restored.
    zero->UseCount = zeroUses;
    if (own >= 0) {
        KillShader(own);                       // the holder's own use of the shader it made
    }
    InitBillboardSystem();                     // for the suite's own release
    // The holder is fetched again, because the earlier pointer belongs to the system that was
    // released.
    EXPECT_EQ(billboardUses, GetShader(GetBillboardHolder()->BillboardShader)->UseCount) << "given back, then taken again";
}
