/*
 * Writes small shader files and order files into the test data, loads each order with
 * LoadRenderOrder and checks which shader numbers end up in the global table's three lists and
 * which sort flags a shader gets from them. The suite compiles three shaders once and keeps their
 * numbers in a shared array that the tests compare against. A load replaces the whole table, so
 * every test loads its own file before it looks at the lists or asks for flags.
 */
#include <gtest/gtest.h>

#include "QE_RenderOrder.h"
#include "QE_ShaderList.h"
#include "QE_VertexList.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <string>
#include <vector>

namespace {

// The comma expression makes the call during static initialisation, before any test runs, and
// drops its result; the 0 only gives the constant a value.
const auto Environment = (AddTestDeviceEnvironment(L"Render order test", true), 0);

const char* const PLAIN_SHADER =
    "struct VS_INPUT { float3 Position : POSITION; float3 Normal : NORMAL; float3 Tangent : TANGENT;\n"
    "                  float2 TexCoord : TEXCOORD0; };\n"
    "float4 VS(VS_INPUT input) : SV_POSITION { return float4(input.Position, 1.0); }\n"
    "float4 PS(float4 position : SV_POSITION) : SV_Target { return float4(1, 1, 1, 1); }\n";

// Three shaders whose paths share fragments: "glass" is in two of them.
class RenderOrder : public ::testing::Test {
protected:
    // The order of creation matters: Glass.fx comes before GlassThick.fx and so holds the lower
    // number, which the shared-fragment case below expects to win.
    static void SetUpTestSuite()
    {
        const wchar_t* names[3] = { L"Order\\PBR\\Glass.fx", L"Order\\PBR\\GlassThick.fx", L"Order\\Fx\\Haze.fx" };
        for (int i = 0; i < 3; i++) {
            WriteDataFile(names[i], PLAIN_SHADER);
            Numbers[i] = CreateShaderFromFile(names[i], 4, 0, GetGlobalShaderMacros());
        }
    }
    void SetUp() override { ASSERT_TRUE(HasTestDevice()); }

    // Copies the numbers in list order, so comparing the vectors also checks order and duplicates.
    static std::vector<int> NumbersOf(const CContainer<ShaderEntry>& list)
    {
        std::vector<int> numbers;
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            numbers.push_back(list[i]->Number);
        }
        return numbers;
    }

    static int Numbers[3];
};
int RenderOrder::Numbers[3];

TEST_F(RenderOrder, ListsFromFixtureFiles)
{
    const int glass = Numbers[0], thick = Numbers[1], haze = Numbers[2];
    struct Case {
        const wchar_t* What;
        const wchar_t* Text;
        bool Result;
        std::vector<int> Pbr, Volumetric, Near;
    };
    // Line ends, sections and matching are told apart here. "glass" is part of both Glass.fx and
    // GlassThick.fx and binds the first. A keyword with a trailing blank opens no section: it is
    // looked up as a fragment and fails, and the "haze" after it belongs to no list.
    const Case cases[] = {
        { L"sections only", L"MESHSORT_PBRTRANSPARENT\nMESHSORT_VOLUMETRIC\nMESHSORT_NEAR_EFFECTS\n", true, {}, {}, {} },
        { L"fragments, case-insensitive", L"MESHSORT_PBRTRANSPARENT\npbr\\glassthick\nMESHSORT_NEAR_EFFECTS\nHAZE\n",
          true, { thick }, {}, { haze } },
        { L"shared fragment binds the lower number", L"MESHSORT_VOLUMETRIC\nglass\n", true, {}, { glass }, {} },
        { L"same shader twice and in two sections",
          L"MESHSORT_PBRTRANSPARENT\nhaze\n\nhaze\nMESHSORT_NEAR_EFFECTS\nhaze\n", true, { haze, haze }, {}, { haze } },
        { L"unknown name fails, the rest still read", L"MESHSORT_PBRTRANSPARENT\nnosuchshader\nglassthick.fx\n",
          false, { thick }, {}, {} },
        { L"before any section: ignored", L"haze\nMESHSORT_VOLUMETRIC\n", true, {}, {}, {} },
        { L"keyword with a trailing blank is a fragment", L"MESHSORT_VOLUMETRIC \nhaze\n", false, {}, {}, {} },
        { L"lower-case keyword is a fragment", L"meshsort_near_effects\nhaze\n", false, {}, {}, {} },
        { L"CR LF line ends", L"MESHSORT_NEAR_EFFECTS\r\nhaze\r\n", true, {}, {}, { haze } },
    };
    // Every round rewrites the same file, and many cases expect empty lists, so entries left over
    // from the round before would fail them.
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.What));
        WriteUtf16File(L"Order\\RenderOrder.cfg", c.Text);
        LogCapture log;
        EXPECT_EQ(LoadRenderOrder(L"Order\\RenderOrder.cfg"), c.Result);
        // A false answer names the line no shader holds.
        EXPECT_EQ(!c.Result, log.Contains("Error! LoadRenderOrder <Order\\RenderOrder.cfg>: no loaded shader's path holds <"));
        RenderOrderTable* table = GetRenderOrderTable();
        EXPECT_EQ(NumbersOf(table->PbrTransparentShaders), c.Pbr);
        EXPECT_EQ(NumbersOf(table->VolumetricShaders), c.Volumetric);
        EXPECT_EQ(NumbersOf(table->NearEffectShaders), c.Near);
    }
    // The last case left haze in the near list; a missing file must answer false and still empty
    // it.
    EXPECT_FALSE(LoadRenderOrder(L"Order\\Missing.cfg"));
    EXPECT_EQ(GetRenderOrderTable()->NearEffectShaders.ElementNum(), 0u);
}

// The shipped order names the shaders the start-up's shader table compiles before it is
// read: with them compiled, every fragment finds its shader, and the transparent material's
// shader (the torches' lantern glass) is of the PBR-transparent kind.
TEST_F(RenderOrder, ShippedFileReadsClean)
{
    const int glass = CreateShaderFromFile(L"Data\\Shaders\\qdl_pbr_transparent.fx", VD_XYZNTUV, 0, nullptr);
    ASSERT_GT(glass, 0);
    EXPECT_TRUE(LoadRenderOrder());
    // The three fixture shaders are loaded as well, so this also shows that the shipped fragment
    // does not bind to one of them.
    EXPECT_EQ(NumbersOf(GetRenderOrderTable()->PbrTransparentShaders), std::vector<int>{ glass });
    EXPECT_EQ(RenderOrderFlagsForShader(GetShader(glass)), MESHSORT_PBRTRANSPARENT);
}

TEST_F(RenderOrder, FlagsForShaders)
{
    WriteUtf16File(L"Order\\Flags.cfg", L"MESHSORT_PBRTRANSPARENT\nglassthick\nMESHSORT_VOLUMETRIC\nhaze\n"
                                        L"MESHSORT_NEAR_EFFECTS\nhaze\n");
    ASSERT_TRUE(LoadRenderOrder(L"Order\\Flags.cfg"));
    EXPECT_EQ(RenderOrderFlagsForShader(GetShader(Numbers[1])), MESHSORT_PBRTRANSPARENT);
    EXPECT_EQ(RenderOrderFlagsForShader(GetShader(Numbers[2])), MESHSORT_VOLUMETRIC | MESHSORT_NEAR_EFFECTS);
    // "glassthick" is not part of the path Order\PBR\Glass.fx, so the plain glass shader is in no
    // list and gets no flag.
    EXPECT_EQ(RenderOrderFlagsForShader(GetShader(Numbers[0])), 0u);
}

} // namespace
