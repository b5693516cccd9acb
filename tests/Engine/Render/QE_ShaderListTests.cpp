/*
 * Checks the shader table from compile to draw: compiling files with their macro sets, sharing and
 * counting entries, falling back to the error shader, reloading, precompiling, and reading sources
 * from mods and packages. Most tests write a small source file, create a shader from it, and
 * inspect the entry and the captured log. The table, the macro sets and QEngine are shared by the
 * whole run, so a test that changes them has to put them back or prepare them itself. Entry 0 must
 * be the error shader, because failed entries of its vertex type borrow its objects.
 * ReleaseAllShaders empties the table, so LoadErrorShader has to follow it before shaders are
 * created again.
 */
#include <gtest/gtest.h>

#include "QE_ShaderList.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "QE_FilePackage.h"
#include "QE_ModList.h"
#include "PackageWriter.h"
#include "QE_PostEffectShaders.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <windows.h>
#include <cstring>
#include <map>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Shader list test", true), 0);

// The smallest source that becomes ready as vertex type 4, the type Create passes. A Direct3D 11
// input layout is checked against the vertex shader's inputs, so the struct has to keep fitting
// that vertex type.
const char* const VALID_SHADER =
    "struct VS_INPUT { float3 Position : POSITION; float3 Normal : NORMAL; float3 Tangent : TANGENT;\n"
    "                  float2 TexCoord : TEXCOORD0; };\n"
    "float4 VS(VS_INPUT input) : SV_POSITION { return float4(input.Position, 1.0); }\n"
    "float4 PS(float4 position : SV_POSITION) : SV_Target { return float4(1, 1, 1, 1); }\n";

// A failed assertion in SetUp makes googletest skip the test body, so no test here runs into a
// missing device.
class Shaders : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display"; }

    // Writes the source first, then creates a vertex type 4 shader from the file, with the global
    // macros when no set is given. Using a name again overwrites the file, but the creation may
    // answer with the entry that already exists for that path.
    static int32_t Create(const wchar_t* name, const std::string& source, ShaderMacroSet* set = nullptr)
    {
        WriteFileBytes(name, source);
        return CreateShaderFromFile(name, 4, 0, set ? set : GetGlobalShaderMacros());
    }
};

// Every shader file in the data tree, with each macro set its users compile it with.
// A new file must be entered here with its sets.
TEST_F(Shaders, EveryDataShaderCompilesWithEachMacroSetItIsUsedWith)
{
    // A new set begins with a copy of the global macros, so this one is the global list plus
    // VD_XYZUV.
    ShaderMacroSet* xyzuv = CreateShaderMacroSet(L"MipGenerationXYZUV");
    AddShaderMacro(xyzuv, "VD_XYZUV", "");
    ShaderMacroSet* global = GetGlobalShaderMacros();
    // The quality variants of the post shaders, made by the same edits as their builders.
    auto variant = [](auto fill) {
        ShaderMacroSet* set = CreateShaderMacroSet(L"TestVariant");
        fill(set);
        return set;
    };
    std::vector<ShaderMacroSet*> finalColor, backBuffer, fogShadows, chromatic, fxaa, sky, blur;
    for (bool on : { false, true }) {
        finalColor.push_back(variant([&](ShaderMacroSet* set) { FillFinalColorMacros(set, on); }));
    }
    for (int mode = 0; mode <= 3; mode++) {
        backBuffer.push_back(variant([&](ShaderMacroSet* set) { FillDrawToBackBufferMacros(set, mode); }));
    }
    for (int samples : { 0, 16 }) {
        fogShadows.push_back(variant([&](ShaderMacroSet* set) { FillVolumetricFogShadowsMacros(set, 0.5f, samples, 20.0f); }));
    }
    // The three bits run through all eight combinations of two switches and a sample count of 0 or
    // 8: bits = 5 gives on, off, 8.
    for (int bits = 0; bits < 8; bits++) {
        chromatic.push_back(variant([&](ShaderMacroSet* set) {
            FillChromaticAberrationMacros(set, bits & 1, (bits >> 1) & 1, (bits & 4) ? 8 : 0);
        }));
    }
    for (int value : { 0, 1, 2, 3, 4, 8, 16, 32 }) {
        fxaa.push_back(variant([&](ShaderMacroSet* set) { FillFxaaMacros(set, value); }));
    }
    // Three nebula values with the switch off and on give six sets. The values are turned into
    // texts first, since a macro definition is text.
    for (float nebula : { 0.0f, 0.5f, 1.0f }) {
        for (bool on : { false, true }) {
            const SkyShaderTexts texts = ComputeSkyShaderTexts(0.5f, 0.5f, nebula);
            sky.push_back(variant([&](ShaderMacroSet* set) {
                FillSkyMacros(set, texts.RandOffset, texts.DivSize, texts.NebulaTransparency, on);
            }));
        }
    }
    for (int index = 0; index < 6; index++) {
        blur.push_back(variant([&](ShaderMacroSet* set) { FillBlurMacros(set, index); }));
    }
    ShaderMacroSet* blurMipmap = variant([](ShaderMacroSet* set) { FillBlurMipmapMacros(set); });
    ShaderMacroSet* additive = variant([](ShaderMacroSet* set) { AddShaderMacro(set, "_AdditiveBlend", ""); });
    // The key is the bare file name without its folder, so files of the same name in either tree
    // share one row. A null entry stands for a compile without any macro set.
    std::map<std::wstring, std::vector<ShaderMacroSet*>> uses = {
        { L"qdl_error_shader.fx", { global } },
        { L"VertexColor.fx", { global } },
        { L"GenerateMipMaps.fx", { global, xyzuv } },
        { L"GUI_effects.fx", { global } },
        { L"GUIBrightnes_effects.fx", { global } },
        { L"GUI_blurMask.fx", { global } },
        { L"GUI_effectsEditor.fx", { global } },
        { L"GUIBrightnes_effectsEditor.fx", { global } },
        { L"FinalColor.fx", finalColor },
        { L"FinalColorDepthOnly.fx", { global } },
        { L"GUIFinalColor.fx", { global } },
        { L"GUIBlurredBackground.fx", { global } },
        { L"qdl_pause_shader.fx", { global } },
        { L"PreFinalVFS.fx", fogShadows },
        { L"PreFinalSunGlow.fx", { global } },
        { L"PreFinalApplySunGlow.fx", { global } },
        { L"BlurShader.fx", blur },
        { L"BlurShaderMipmap.fx", { blurMipmap } },
        { L"GenerateMipMapsForGlow.fx", { global } },
        { L"DrawToBackBuffer.fx", backBuffer },
        { L"DrawToBackBuffer_Overdraw.fx", { global } },
        { L"DrawToBackBuffer_LightGrid.fx", { global } },
        { L"FinalColorOculusRiftLensCorrection.fx", { global } },
        { L"8BitNoiseChromaticAberration.fx", chromatic },
        { L"fxaa.fx", fxaa },
        { L"qdl_sky.fx", sky },
        { L"qdl_sky_day.fx", { global } },
        { L"qdl_shockwave.fx", { global } },
        { L"qdl_billboard.fx", { global } },
        { L"qdl_flare.fx", { global } },
        { L"qdl_simply_vs.fx", { global } },
        { L"RenderCascadeShadow.fx", { global } },
        { L"RenderCascadeShadowSkinn.fx", { global } },
        { L"RenderCascadeShadowSkinnBlendShapes.fx", { global } },
        { L"RenderCascadeShadowLeaf.fx", { global } },
        { L"SSAO.fx", { global } },
        { L"SSAOBlur.fx", { global } },
        { L"SSAONormalDepth.fx", { global } },
        { L"SSAONormalDepthSkinn.fx", { global } },
        { L"morvane_line.fx", { global } },
        { L"qdl_collision_shader.fx", { global } },
        { L"LookupCopy.fx", { global } },
        { L"LookupStamp.fx", { global } },
        { L"qdl_white.fx", { global } },
        { L"morva3_difuse_shader.fx", { global } },
        { L"morva3_grey_shader.fx", { global } },
        { L"morva3_overdraw_shader.fx", { global } },
        { L"RenderVertexGeometry.fx", { global } },
        { L"RenderSuns.fx", { global } },
        { L"Plain.fx", { global } },
        { L"ColorFade.fx", { global } },
        { L"Vignette.fx", { global } },
        { L"qdl_pbr_shader.fx", { nullptr, global } },
        { L"qdl_pbr_transparent.fx", { nullptr, global } },
        { L"qdl_foliage.fx", { global } },
        { L"Terrain.fx", { global } },
        { L"TerrainMask.fx", { global } },
        { L"PlacementOverlay.fx", { global } },
        { L"qdl_debug_sphere.fx", { nullptr } },
        { L"qdl_pbr_shader_skinn.fx", { nullptr, global } },
        { L"qdl_simply_depth.fx", { nullptr } },
        { L"qdl_collision_shader.fx", { nullptr } },
        { L"qdl_shadow_skinn.fx", { nullptr } },
        { L"LookupCopy.fx", { global } },
        { L"LookupStamp.fx", { global } },
        { L"qdl_particles.fx", { global, additive } },
        { L"qdl_particlesRefraction.fx", { global } },
        { L"qdl_particles_overdraw.fx", { global } },
        { L"qdl_beamAditiv.fx", { global } },
        { L"qdl_beamRefract.fx", { global } },
        { L"ForwardPlus_GenerateSubfrustums.fx", { global } },
        { L"ForwardPlus_LightCulling.fx", { global } },
        { L"ForwardPlus_ClearBuffers.fx", { global } },
    };

    // Used as a stack: the loop takes the last folder, and subfolders found on the way are pushed,
    // so the walk reaches every depth without recursion.
    std::vector<std::wstring> folders = { L"Data\\Shaders", L"MorvaData\\Shaders" };
    int compiled = 0;
    while (!folders.empty()) {
        const std::wstring folder = folders.back();
        folders.pop_back();
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
        ASSERT_NE(search, INVALID_HANDLE_VALUE);
        do {
            const std::wstring name = found.cFileName;
            // Windows lists these two entries in ordinary folders; following them would walk the
            // same folder again or climb out of the tree.
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                folders.push_back(path);
                continue;
            }
            // The length is tested first because size() - 3 is unsigned and would wrap round for a
            // shorter name. The comparison respects case, so a file ending in .FX is passed over.
            if (name.size() < 3 || name.substr(name.size() - 3) != L".fx") {
                continue;
            }
            SCOPED_TRACE(Narrow(path));
            // The assertion comes before uses[name] below, since operator[] would quietly add an
            // empty row and the file would pass without being compiled.
            ASSERT_TRUE(uses.count(name)) << "enter the macro sets of this shader in the table";
            std::string source = ReadFileBytes(path);
            // Stages may come from a shared file the shader includes from its folder.
            const size_t include = source.find("#include \"");
            if (include != std::string::npos) {
                // The text #include " is 10 characters long, so start is the first character of
                // the file name and the name ends at the next quote. The first include is the only
                // one followed, and one level deep.
                const size_t start = include + 10;
                const std::string included = source.substr(start, source.find('"', start) - start);
                // The included text is appended for the stage search alone; the compile is given
                // the path and reads the file itself. Copying the name byte by byte into a wide
                // string works for plain ASCII names.
                source += ReadFileBytes(folder + L"\\" + std::wstring(included.begin(), included.end()));
            }
            for (ShaderMacroSet* set : uses[name]) {
                for (int32_t stage = SHADER_STAGE_VS; stage <= SHADER_STAGE_CS; stage++) {
                    // Indexed by the stage number, so the order has to match the SHADER_STAGE_
                    // constants. A stage is compiled when its entry text, such as "PS(", occurs
                    // anywhere in the source or in the included file, so a mention in a comment
                    // would count too.
                    const char* entries[6] = { "VS(", "HS(", "DS(", "GS(", "PS(", "CS(" };
                    if (source.find(entries[stage]) == std::string::npos) {
                        continue;
                    }
                    ID3DBlob* code = nullptr;
                    EXPECT_EQ(CompileShaderFromFile(path.c_str(), set, stage, &code), S_OK) << entries[stage];
                    // Only a compile that returned a blob adds to the count, and the blob is
                    // released at once because nothing here uses the code.
                    if (code) {
                        code->Release();
                        compiled++;
                    }
                }
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    // A floor for the whole walk: with folders that exist but hold next to no shaders, the loop
    // would otherwise pass without checking anything.
    EXPECT_GE(compiled, 18);
}

TEST_F(Shaders, ErrorShaderIsTheFirstEntry)
{
    // Other tests read a creation result above 0 as an entry of its own, and 0 as the error
    // shader.
    EXPECT_EQ(ErrorShaderNumber, 0);
    const ShaderEntry* error = GetShader(0);
    EXPECT_EQ(error->ShaderCreatedAndReadyForUse, 1);
    EXPECT_NE(error->VertexShader, nullptr);
    EXPECT_NE(error->PixelShader, nullptr);
    EXPECT_NE(error->InputLayout, nullptr);
    // The vertex type decides who may borrow these objects: a failed shader of type 4 gets them,
    // one of type 1 does not.
    EXPECT_EQ(error->VertexType, 4);
    // The stored path is lower case, which is why the log lines expected below mostly name files
    // in lower case.
    EXPECT_STREQ(error->Path, L"data\\shaders\\qdl_error_shader.fx");
}

TEST_F(Shaders, SyntaxErrorFallsBackToTheErrorShader)
{
    LogCapture log;
    const int32_t number = Create(L"Broken.fx", "float4 VS( : SV_POSITION { return 0 }\n");
    // A failed compile still takes an entry of its own. Being not ready is told by the flag, not
    // by the number.
    ASSERT_GT(number, 0);
    const ShaderEntry* entry = GetShader(number);
    const ShaderEntry* error = GetShader(ErrorShaderNumber);
    EXPECT_EQ(entry->ShaderCreatedAndReadyForUse, 0);
    // Equal pointers, not copies: the failed entry uses the very objects of the error shader.
    EXPECT_EQ(entry->VertexShader, error->VertexShader);
    EXPECT_EQ(entry->PixelShader, error->PixelShader);
    EXPECT_EQ(entry->InputLayout, error->InputLayout);
    EXPECT_TRUE(log.Contains("Error! CompileShaderFromFile: <broken.fx>"));
    EXPECT_TRUE(log.Contains("Error! The VS FX file cannot be compiled. Shader:<Broken.fx>  Out:<broken.fx>"));

    // Another vertex type gets no borrowed objects.
    WriteFileBytes(L"Broken2.fx", "float4 VS( : SV_POSITION { return 0 }\n");
    // Vertex type 1 differs from the error shader's type 4, so the borrowed input layout would not
    // describe these vertices and the entry stays empty.
    const ShaderEntry* other = GetShader(CreateShaderFromFile(L"Broken2.fx", 1, 0, GetGlobalShaderMacros()));
    EXPECT_EQ(other->VertexShader, nullptr);
    EXPECT_EQ(other->PixelShader, nullptr);
}

// A source the system's compiler faults on (a vector compared with a matrix: it reads
// through a null pointer) fails that compile with its "Error!" line and falls back to the
// error shader; the program goes on, and the next sound source compiles.
TEST_F(Shaders, ASourceTheCompilerFaultsOnFallsBackToTheErrorShader)
{
    const char* const faulting[] = {
        "float4x4 M;\nfloat4 VS(float3 p : POSITION) : SV_POSITION { return float4(p, 1.0) < M; }\n"
        "float4 PS(float4 p : SV_POSITION) : SV_Target { return float4(1, 1, 1, 1); }\n",
        "float4x4 M;\nfloat4 VS(float3 p : POSITION) : SV_POSITION { return mul(float4(p, 1.0) < M); }\n"
        "float4 PS(float4 p : SV_POSITION) : SV_Target { return float4(1, 1, 1, 1); }\n",
    };
    const wchar_t* const names[] = { L"Faulting.fx", L"Faulting2.fx" };
    // Each source has its own file name, so the second creation cannot be answered by the entry of
    // the first. The log capture is new for each round as well, so the line has to come from this
    // compile.
    for (int i = 0; i < 2; i++) {
        const char* source = faulting[i];
        LogCapture log;
        const int32_t number = Create(names[i], source);
        ASSERT_GT(number, 0) << source;
        const ShaderEntry* entry = GetShader(number);
        const ShaderEntry* error = GetShader(ErrorShaderNumber);
        EXPECT_EQ(entry->ShaderCreatedAndReadyForUse, 0) << source;
        EXPECT_EQ(entry->VertexShader, error->VertexShader) << source;
        EXPECT_EQ(entry->PixelShader, error->PixelShader) << source;
        EXPECT_TRUE(log.Contains(i == 0 ? "Error! CompileShaderFromFile: the system's compiler failed on <faulting.fx>"
                                        : "Error! CompileShaderFromFile: the system's compiler failed on <faulting2.fx>"))
            << source;
        KillShader(number);
    }
    // Compiled after both faults in the same process, which shows that they did not leave the
    // compiler unusable for later sources.
    const int32_t sound = Create(L"SoundAfterAFault.fx", VALID_SHADER);
    ASSERT_GT(sound, 0);
    EXPECT_EQ(GetShader(sound)->ShaderCreatedAndReadyForUse, 1);
    KillShader(sound);
}

// The guard's edges: damaged sources that push the system's compiler to its limits (deep
// nesting, includes that name themselves or each other, an include name longer than a
// path, a very long line, nothing at all) each fail with an "Error!" line and the error
// shader, and never end the program; a sound source compiles after them.
TEST_F(Shaders, SourcesAtTheCompilersEdgesFallBackToTheErrorShader)
{
    // Twenty thousand brackets on either side of a 1. They balance, so the nesting depth is what
    // makes this source fail and not a missing bracket.
    const std::string deep = "float4 VS(float3 p : POSITION) : SV_POSITION { return " + std::string(20000, '(') + "1" +
                             std::string(20000, ')') + "; }\n";
    // The name has 400 characters before its extension, more than the 260 of MAX_PATH on Windows.
    const std::string longName = "#include \"" + std::string(400, 'n') + ".fxh\"\n";
    WriteFileBytes(L"CycleA.fxh", "#include \"CycleB.fxh\"\n");
    WriteFileBytes(L"CycleB.fxh", "#include \"CycleA.fxh\"\n");
    struct Case {
        const wchar_t* Name;
        std::string    Source;
    };
    // The include cases end in VALID_SHADER, which compiles by itself, so their failure comes from
    // the include line. The long line is a comment of 1,048,576 characters and is followed by a
    // line with a syntax error, so that case has to fail even if the length is accepted.
    const Case cases[] = {
        { L"EdgeDeep.fx", deep },
        { L"EdgeSelf.fx", std::string("#include \"EdgeSelf.fx\"\n") + VALID_SHADER },
        { L"EdgeCycle.fx", std::string("#include \"CycleA.fxh\"\n") + VALID_SHADER },
        { L"EdgeLongName.fx", longName + VALID_SHADER },
        { L"EdgeEmptyName.fx", std::string("#include \"\"\n") + VALID_SHADER },
        { L"EdgeLongLine.fx", "// " + std::string(1 << 20, 'x') + "\nfloat4 VS( : SV_POSITION { return 0 }\n" },
        { L"EdgeEmpty.fx", "" },
        { L"EdgeMarkOnly.fx", "\xEF\xBB\xBF" },
    };
    for (const Case& c : cases) {
        // Opened inside the loop, so an error line of an earlier case cannot satisfy the check for
        // this one.
        LogCapture log;
        const int32_t number = Create(c.Name, c.Source);
        ASSERT_GT(number, 0) << Narrow(c.Name);
        const ShaderEntry* entry = GetShader(number);
        EXPECT_EQ(entry->ShaderCreatedAndReadyForUse, 0) << Narrow(c.Name);
        EXPECT_EQ(entry->VertexShader, GetShader(ErrorShaderNumber)->VertexShader) << Narrow(c.Name);
        // Checks just the start of the message, as the rest depends on the case. On failure the
        // log is cut to 2000 characters, because a message could quote a very long source.
        EXPECT_TRUE(log.Contains("Error! CompileShaderFromFile: ")) << Narrow(c.Name) << "\n" << log.Text().substr(0, 2000);
        KillShader(number);
    }
    const int32_t sound = Create(L"SoundAfterTheEdges.fx", VALID_SHADER);
    ASSERT_GT(sound, 0);
    EXPECT_EQ(GetShader(sound)->ShaderCreatedAndReadyForUse, 1);
    KillShader(sound);
}

TEST_F(Shaders, UsesAreCountedAndKillShaderStopsAtZero)
{
    const int32_t number = Create(L"Counted.fx", VALID_SHADER);
    EXPECT_EQ(GetShader(number)->ShaderCreatedAndReadyForUse, 1);
    // The path is compared without regard to case, so this call answers the existing entry and
    // raises its use count to 2 instead of compiling again.
    EXPECT_EQ(CreateShaderFromFile(L"COUNTED.fx", 4, 0, GetGlobalShaderMacros()), number);
    EXPECT_EQ(GetShader(number)->UseCount, 2);
    LogCapture log;
    // Two kills match the two uses; the third finds none left, logs one error line and keeps the
    // count at 0. All three return 0, so the return value does not tell the extra call apart.
    EXPECT_EQ(KillShader(number), 0);
    EXPECT_EQ(KillShader(number), 0);
    EXPECT_EQ(KillShader(number), 0);
    EXPECT_EQ(log.Count("Error! KillShader <counted.fx>"), 1);
    EXPECT_EQ(GetShader(number)->UseCount, 0);
    // The error shader cannot be killed: the call returns 1 and logs it. The two numbers after it
    // are refused in the same way, each with its number in the line.
    EXPECT_EQ(KillShader(ErrorShaderNumber), 1);
    EXPECT_EQ(KillShader(148), 1);
    EXPECT_EQ(KillShader(-1), 1);
    EXPECT_TRUE(log.Contains("Error! releasing errorShader!"));
    EXPECT_TRUE(log.Contains("Error! KillShader <148>"));
    EXPECT_TRUE(log.Contains("Error! KillShader <-1>"));
    // With no uses left the entry keeps its place and its path, so it can still be found by the
    // full path or by a part of it.
    EXPECT_EQ(FindShaderByPath(L"counted.fx"), number);
    EXPECT_EQ(FindShaderByPathPart(L"ounted"), number);
    EXPECT_EQ(FindShaderEntryByPathPart(L"nothing-like-it"), nullptr);
}

TEST_F(Shaders, OneFileWithTwoSetsInTurnMakesTwoEntriesOnly)
{
    ShaderMacroSet* second = CreateShaderMacroSet(L"SecondSet");
    const int32_t first = Create(L"TwoSets.fx", VALID_SHADER);
    // Same path and vertex type but another macro set, so this is a second entry. The two calls
    // after it ask for both sets in turn and must each get their earlier entry back.
    const int32_t other = CreateShaderFromFile(L"TwoSets.fx", 4, 0, second);
    EXPECT_NE(other, first);
    EXPECT_EQ(CreateShaderFromFile(L"TwoSets.fx", 4, 0, second), other);
    EXPECT_EQ(CreateShaderFromFile(L"TwoSets.fx", 4, 0, GetGlobalShaderMacros()), first);
    EXPECT_EQ(GetShader(other)->UseCount, 2);

    ShaderMacroSet* shared = CreateShaderMacroSet(L"SharedSet");
    // With Reuse set, an entry answers a request for the same file even when that request names
    // another set: the call below passes second and still gets the entry made with shared.
    shared->Reuse = 1;
    const int32_t reused = Create(L"Reused.fx", VALID_SHADER, shared);
    EXPECT_EQ(CreateShaderFromFile(L"Reused.fx", 4, 0, second), reused);
}

TEST_F(Shaders, StageScansFindOnlyWhatIsThere)
{
    // "GS(" beyond the 2048th character of its line is not seen: no geometry stage.
    const std::string farGs = "// " + std::string(2100, 'x') + " GS(\n" + VALID_SHADER;
    // The text "GS(" starts 2104 characters into its line, after the slashes, the x run and two
    // spaces. Had the scan seen it, a geometry stage missing from the file would have been
    // compiled and the entry would not be ready.
    const int32_t distant = Create(L"FarGs.fx", farGs);
    EXPECT_EQ(GetShader(distant)->ShaderCreatedAndReadyForUse, 1);
    EXPECT_EQ(GetShader(distant)->GeometryShader, nullptr);

    // "HS(" in a comment asks for a hull stage the file does not have.
    LogCapture log;
    // The scan looks for the bare text and does not leave out comments. One failed stage makes the
    // whole entry fall back, though the vertex and pixel stages of this source compile.
    const int32_t hull = Create(L"CommentHs.fx", std::string("// HS( is not here\n") + VALID_SHADER);
    EXPECT_TRUE(log.Contains("Error! The HS FX file cannot be compiled.  <commenths.fx>"));
    EXPECT_EQ(GetShader(hull)->ShaderCreatedAndReadyForUse, 0);
    EXPECT_EQ(GetShader(hull)->VertexShader, GetShader(ErrorShaderNumber)->VertexShader);
}

TEST_F(Shaders, ScanOfAMissingFileAnswersNotFound)
{
    HANDLE thread = nullptr;
    // The scan runs on its own thread, whose handle comes back through the last argument. The
    // order is start, wait for the answer, then stop with both the scan and the handle, also when
    // the file was not found.
    ShaderFileScan* scan = StartShaderFileScan(L"GS(", L"NoSuchShader.fx", &thread);
    EXPECT_FALSE(WaitShaderFileScan(scan));
    StopShaderFileScan(scan, thread);
}

TEST_F(Shaders, ReloadRebuildsInPlaceOrFallsBack)
{
    const int32_t number = Create(L"Reloaded.fx", VALID_SHADER);
    ASSERT_EQ(GetShader(number)->ShaderCreatedAndReadyForUse, 1);
    // The file is overwritten under the same name, since a reload reads the entry's path again.
    // The number must stay the same because callers keep it.
    WriteFileBytes(L"Reloaded.fx", "float4 VS( { }\n");
    LogCapture log;
    ReloadShader(number);
    EXPECT_TRUE(log.Contains("Error! The Reload VS FX file cannot be compiled. <reloaded.fx>"));
    EXPECT_EQ(GetShader(number)->VertexShader, GetShader(ErrorShaderNumber)->VertexShader);
    EXPECT_EQ(GetShader(number)->Number, number);

    // The way back from the fallback: the entry must get new objects of its own and no longer
    // share the error shader's.
    WriteFileBytes(L"Reloaded.fx", VALID_SHADER);
    ReloadShader(number);
    EXPECT_NE(GetShader(number)->VertexShader, nullptr);
    EXPECT_NE(GetShader(number)->VertexShader, GetShader(ErrorShaderNumber)->VertexShader);
    EXPECT_NE(GetShader(number)->InputLayout, nullptr);

    // Failed entries hold this same pointer, so reloading the error shader must not exchange it.
    ID3D11VertexShader* errorVs = GetShader(ErrorShaderNumber)->VertexShader;
    ReloadShader(ErrorShaderNumber);
    EXPECT_EQ(GetShader(ErrorShaderNumber)->VertexShader, errorVs);
}

TEST(MacroSets, SetsCopyTheGlobalListAndKeepTheirOrder)
{
    ShaderMacroSet* set = CreateShaderMacroSet(L"OrderSet");
    // A new set starts with this many copied macros, so its own macros begin at index globals:
    // after B is removed, A is at globals and C at globals + 1.
    const int32_t globals = (int32_t)GetGlobalShaderMacros()->Macros.ElementNum();
    EXPECT_EQ((int32_t)set->Macros.ElementNum(), globals);
    AddShaderMacro(set, "A", "1");
    AddShaderMacro(set, "B", "2");
    AddShaderMacro(set, "C", "3");
    EXPECT_TRUE(RemoveShaderMacro(set, "B"));
    // Removing a name that is no longer there changes nothing and answers false.
    EXPECT_FALSE(RemoveShaderMacro(set, "B"));
    BuildShaderMacroArray(set);
    ASSERT_NE(set->Compiled, nullptr);
    EXPECT_STREQ(set->Compiled[globals].Name, "A");
    EXPECT_STREQ(set->Compiled[globals + 1].Name, "C");
    // The compiled array ends with a null name, the terminator that the Direct3D compiler expects
    // of a macro list.
    EXPECT_EQ(set->Compiled[globals + 2].Name, nullptr);
    // Building the array clears the mark that adding and removing had set, so the set counts as
    // unchanged until its next edit.
    EXPECT_EQ(set->Changed, 0);
    // The longer name still finds the set: a stored name matches when the name asked for begins
    // with it.
    EXPECT_EQ(FindShaderMacroSet(L"OrderSet and more"), set);
    EXPECT_STREQ(GetGlobalShaderMacros()->Macros[0]->Name, "_zNear");
    EXPECT_STREQ(GetGlobalShaderMacros()->Macros[0]->Definition, "3.0");
    EXPECT_STREQ(GetGlobalShaderMacros()->Macros[1]->Definition, "2640.000000");
}

TEST(MacroSets, ScreenMacrosNameTheNearAndFarPlanesAndTheBackBufferSize)
{
    struct Case {
        float       Far, Width, Height;
        const char* Definitions[4];
    };
    // The near plane is the fixed text 3.0, while the other values are printed with six decimals:
    // 1000.5 becomes 1000.500000.
    const Case cases[] = {
        { 2640.0f, 1920.0f, 1080.0f, { "3.0", "2640.000000", "1920.000000", "1080.000000" } },
        { 1000.5f, 1366.0f, 768.0f, { "3.0", "1000.500000", "1366.000000", "768.000000" } },
    };
    const char* names[4] = { "_zNear", "_zFar", "_ScreenWidth", "_ScreenHeight" };
    for (const Case& c : cases) {
        // A plain local set, not one from CreateShaderMacroSet, so it starts without the global
        // macros and must hold exactly these four in this order.
        ShaderMacroSet set;
        FillScreenShaderMacros(&set, c.Far, c.Width, c.Height);
        ASSERT_EQ(set.Macros.ElementNum(), 4u);
        for (int i = 0; i < 4; i++) {
            EXPECT_STREQ(set.Macros[i]->Name, names[i]);
            EXPECT_STREQ(set.Macros[i]->Definition, c.Definitions[i]) << names[i];
        }
        EXPECT_EQ(set.Changed, 1);             // the compiled form is rebuilt before the next compile
    }
}

TEST(MacroSets, VolumetricAndTransparentPathsUseTheirOwnSets)
{
    // The near distance written into these sets depends on the kind of application, 3.0 for the
    // game and 1.5 for the editor, so the kind is fixed before a set is first asked for.
    QEngine->ApplicationKind = APPLICATION_GAME;
    QEngine->FarPlaneDistance = 2640.0f;
    ShaderMacroSet* set = GetGlobalShaderMacros();
    // The set pointer is both input and output. It goes in as the global set and is replaced
    // because the path contains "volumetric".
    GetMacroSetForShaderPath(L"Data\\Shaders\\PBR\\volumetric_fog.fx", &set);
    ASSERT_NE(set, GetGlobalShaderMacros());
    EXPECT_STREQ(set->Name, L"PBRVolumeShaderMacros");
    const uint32_t count = set->Macros.ElementNum();
    ASSERT_GE(count, 2u);
    // The near and far macros are added last, behind whatever the set held before, so they are
    // counted from the end.
    EXPECT_STREQ(set->Macros[count - 2]->Name, "_pbrvDepthNear");
    EXPECT_STREQ(set->Macros[count - 2]->Definition, "3.0");
    EXPECT_STREQ(set->Macros[count - 1]->Definition, "2640.000000");
    ShaderMacroSet* again = nullptr;
    // Another path of the same kind, starting from null, must get the same set back, not a second
    // one.
    GetMacroSetForShaderPath(L"other_volumetric.fx", &again);
    EXPECT_EQ(again, set);

    QEngine->ApplicationKind = APPLICATION_EDITOR;
    ShaderMacroSet* transparent = nullptr;
    GetMacroSetForShaderPath(L"glass_transparent.fx", &transparent);
    ASSERT_NE(transparent, nullptr);
    EXPECT_STREQ(transparent->Name, L"PBRTransparentShaderMacros");
    EXPECT_STREQ(transparent->Macros[transparent->Macros.ElementNum() - 2]->Definition, "1.5");
    // QEngine outlives this test, so the kind is put back before later tests compile with it.
    QEngine->ApplicationKind = APPLICATION_GAME;

    ShaderMacroSet* plain = GetGlobalShaderMacros();
    // A path of neither kind leaves the caller's pointer as it was.
    GetMacroSetForShaderPath(L"plain.fx", &plain);
    EXPECT_EQ(plain, GetGlobalShaderMacros());
}

// Last: fills the table with entries of compute files that do not exist (quick: the
// compile fails at once and the entry stays taken).
// A draw binds only an entry with its stages: a ready one; a broken one of the error
// shader's vertex type, on the error shader's objects; nothing else. The first draw that
// meets a fault logs it, later draws (frames) do not.
TEST_F(Shaders, DrawsGetOnlyEntriesWithTheirStagesAndTellEachFaultOnce)
{
    const int32_t ready = Create(L"DrawReady.fx", VALID_SHADER);
    // A ready file of the quad vertex type whose reload lost it: still flagged ready, empty.
    WriteFileBytes(L"DrawLost.fx",
                   "struct VS_INPUT { float3 Position : POSITION; float2 TexCoord : TEXCOORD0; };\n"
                   "float4 VS(VS_INPUT input) : SV_POSITION { return float4(input.Position, 1.0); }\n"
                   "float4 PS(float4 position : SV_POSITION) : SV_Target { return float4(1, 1, 1, 1); }\n");
    // Vertex type 1 is chosen so that the error shader's objects cannot stand in once this shader
    // has lost its own.
    const int32_t lost = CreateShaderFromFile(L"DrawLost.fx", 1, 0, GetGlobalShaderMacros());
    ASSERT_EQ(GetShader(lost)->ShaderCreatedAndReadyForUse, 1);
    // The file has to be gone before the reload. The reload then finds nothing to read and leaves
    // the ready flag at 1 with no usable stages, so the flag alone cannot decide whether a draw
    // may bind the entry.
    DeleteFileW(L"DrawLost.fx");
    ReloadShader(lost);
    ASSERT_EQ(GetShader(lost)->ShaderCreatedAndReadyForUse, 1);
    const int32_t missingFour = CreateShaderFromFile(L"NoSuchFour.fx", 4, 0, GetGlobalShaderMacros());
    const int32_t missingQuad = CreateShaderFromFile(L"NoSuchQuad.fx", 1, 0, GetGlobalShaderMacros());
    const int32_t missingCompute = CreateComputeShaderFromFile(L"NoSuchCompute.fx");
    // Searches down from the top of the table for a number that is inside the range but belongs to
    // no shader.
    int32_t unusedEntry = SHADER_TABLE_SIZE - 1;
    while (unusedEntry > 0 && GetShader(unusedEntry)->InUse) {
        unusedEntry--;
    }
    ASSERT_GT(unusedEntry, 0);

    // OWN is the entry with its own objects, ERROR_SHADER the same entry holding the borrowed
    // ones, and REFUSED a null result, on which the caller has to leave out the draw.
    enum Outcome { OWN, ERROR_SHADER, REFUSED };
    struct Case {
        const char*   What;
        int32_t       Number;
        ShaderDrawUse Use;
        Outcome       Expected;
        const char*   Line;                    // logged once over three draws, or null for no line
    };
    // The %d in the expected lines is filled with the entry's number, which is not known until the
    // run. Numbers that name no shader are refused without a line, because there is no file to
    // report.
    const Case cases[] = {
        { "ready file", ready, SHADER_DRAW_STAGES, OWN, nullptr },
        { "missing file, the error shader's vertex type", missingFour, SHADER_DRAW_STAGES, ERROR_SHADER,
          "Error! TestDraw: shader <nosuchfour.fx> (%d) is not ready, drawn with the error shader" },
        { "missing file, the quad vertex type", missingQuad, SHADER_DRAW_STAGES, REFUSED,
          "Error! TestDraw: shader <nosuchquad.fx> (%d) is not ready, not drawn" },
        { "missing compute file", missingCompute, SHADER_DRAW_COMPUTE, REFUSED,
          "Error! TestDraw: shader <nosuchcompute.fx> (%d) is not ready, not drawn" },
        { "ready flag kept by a failed reload", lost, SHADER_DRAW_STAGES, REFUSED,
          "Error! TestDraw: shader <drawlost.fx> (%d) is not ready, not drawn" },
        { "no shader made", -1, SHADER_DRAW_STAGES, REFUSED, nullptr },
        { "beyond the table", SHADER_TABLE_SIZE, SHADER_DRAW_STAGES, REFUSED, nullptr },
        { "entry not in use", unusedEntry, SHADER_DRAW_STAGES, REFUSED, nullptr },
    };
    const ShaderEntry* error = GetShader(ErrorShaderNumber);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        LogCapture log;
        // Three calls stand for three frames: the result has to be the same each time, while the
        // log line may come just once.
        for (int frame = 0; frame < 3; frame++) {
            const ShaderEntry* entry = GetShaderForDraw(c.Number, L"TestDraw", c.Use);
            switch (c.Expected) {
            case OWN:
                // Even with borrowed objects the entry returned is the shader's own, never entry 0
                // itself, so its number and path are still those of the shader asked for.
                ASSERT_EQ(entry, GetShader(c.Number));
                EXPECT_NE(entry->VertexShader, error->VertexShader);
                break;
            case ERROR_SHADER:
                ASSERT_EQ(entry, GetShader(c.Number));
                EXPECT_EQ(entry->VertexShader, error->VertexShader);
                EXPECT_EQ(entry->PixelShader, error->PixelShader);
                EXPECT_EQ(entry->InputLayout, error->InputLayout);
                break;
            case REFUSED:
                EXPECT_EQ(entry, nullptr);
                break;
            }
        }
        if (c.Line) {
            char line[256];
            snprintf(line, sizeof(line), c.Line, c.Number);
            EXPECT_EQ(log.Count(line), 1) << log.Text();
        } else {
            EXPECT_FALSE(log.Contains("Error! TestDraw")) << log.Text();
        }
    }

    // A reload gives the entry's next fault its own line.
    LogCapture log;
    // The file is still missing, so the reload mends nothing, but it clears the mark that this
    // fault was already told. The default use of GetShaderForDraw is a draw with stages, as the
    // refusal here shows.
    ReloadShader(lost);
    EXPECT_EQ(GetShaderForDraw(lost, L"TestDraw"), nullptr);
    EXPECT_TRUE(log.Contains("Error! TestDraw: shader <drawlost.fx>")) << log.Text();
}

TEST_F(Shaders, FullTableAnswersTheErrorShaderWithAnErrorLine)
{
    WriteFileBytes(L"Filler.fx", VALID_SHADER);
    int32_t taken = 0;
    // Each missing compute file takes an entry, and the first answer of 0 means that the table is
    // full. The loop is bounded by the table size, so it ends even if that answer never comes.
    for (int i = 0; i < SHADER_TABLE_SIZE; i++) {
        if (CreateComputeShaderFromFile((L"Fill" + std::to_wstring(i) + L".fx").c_str()) == 0) {
            break;
        }
        taken++;
    }
    // Must be smaller than the table, because entry 0 and the shaders of earlier tests already
    // hold places.
    EXPECT_LT(taken, SHADER_TABLE_SIZE);
    LogCapture log;
    // Filler.fx is a valid source, so the answer 0 can be due to the full table alone.
    EXPECT_EQ(CreateShaderFromFile(L"Filler.fx", 4, 0, GetGlobalShaderMacros()), 0);
    EXPECT_TRUE(log.Contains("Error! ShaderNo out of range!"));
    // Empties the table, the error shader included, so a later test that creates shaders has to
    // load the error shader again first.
    ReleaseAllShaders();
    EXPECT_EQ(FindShaderByPath(L"fill0.fx"), -1);
}

}  // namespace

// A shader and the file it includes are read through the file layer: from an active
// mod's folder, or from a package, when they are nowhere on disk.
TEST_F(Shaders, ShadersAndTheirIncludesCompileFromAModOrAPackage)
{
    ScratchFolder scratch(L"ShaderPlaces");
    const std::string main = "#include \"Common.hlsl\"\n"
                             "float4 VS(float3 position : POSITION) : SV_POSITION { return float4(position * SCALE, 1.0); }\n";
    // SCALE is defined nowhere else, so the main source compiles only if this include was really
    // found and read.
    const std::string common = "#define SCALE 2.0\n";
    // The mod repeats the Data\Shaders tree below its own folder, so a game path such as
    // Data\Shaders\Modded.fx can be looked up in it unchanged.
    const std::wstring mod = scratch.Path() + L"\\Mods\\Shading";
    MakeFolders(mod + L"\\Data\\Shaders");
    WriteFileBytes(mod + L"\\Data\\Shaders\\Modded.fx", main);
    WriteFileBytes(mod + L"\\Data\\Shaders\\Common.hlsl", common);
    // The parentheses set the record to zero before the two fields are filled. The array is made
    // with new[] and given to QEngine by plain pointer; this test deletes it at the end.
    ModInfo* mods = new ModInfo[1]();
    wcscpy(mods[0].Folder, mod.c_str());
    mods[0].Active = 1;
    QEngine->ActiveModList = mods;
    QEngine->ActiveModCount = 1;
    QEngine->UseModOverride = 1;

    // The shader and its include go into two packages, one for each extension, so the include has
    // to be found through the mounted packages as a whole and not just next to the shader.
    PackageFolderSpec shaders{ L"Shaders", { PackageBinaryFile(L"Packed.fx", std::vector<uint8_t>(main.begin(), main.end())) }, {} };
    PackageFolderSpec includes{ L"Shaders", { PackageBinaryFile(L"Common.hlsl", std::vector<uint8_t>(common.begin(), common.end())) }, {} };
    MakeFolders(L"Data\\Packages");
    WriteBinaryFile(L"Data\\Packages\\shaders.zrpk", BuildPackage(L".fx", { PackageFolderSpec{ L"Data", {}, { shaders } } }));
    WriteBinaryFile(L"Data\\Packages\\includes.zrpk", BuildPackage(L".hlsl", { PackageFolderSpec{ L"Data", {}, { includes } } }));
    QEngine->UsePackages = 1;
    // Comes after both packages are written and UsePackages is set, so that the mount can find
    // them.
    MountDataPackages();

    struct Case { const wchar_t* path; bool fromMod; };
    const Case cases[] = { { L"Data\\Shaders\\Modded.fx", true }, { L"Data\\Shaders\\Packed.fx", false } };
    for (const Case& c : cases) {
        // Turned off for the packed shader, because the mod has a Common.hlsl of its own at the
        // same path. Without this the include could come from the mod and the package would go
        // untested.
        QEngine->UseModOverride = c.fromMod ? 1 : 0;
        ID3DBlob* code = nullptr;
        EXPECT_EQ(CompileShaderFromFile(c.path, nullptr, SHADER_STAGE_VS, &code), S_OK) << Narrow(c.path);
        EXPECT_NE(code, nullptr);
        if (code) {
            code->Release();
        }
    }
    ID3DBlob* missing = nullptr;
    // A path that is in no mod, no package and not on disk has to fail; otherwise the two
    // successes above would prove little.
    EXPECT_NE(CompileShaderFromFile(L"Data\\Shaders\\Nowhere.fx", nullptr, SHADER_STAGE_VS, &missing), S_OK);

    // Undoes the shared state: the packages are unmounted, and the mod list is deleted and its
    // pointer, count and switch cleared, so that later file look-ups do not reach into freed
    // memory.
    UnmountDataPackages();
    delete[] QEngine->ActiveModList;
    QEngine->ActiveModList = nullptr;
    QEngine->ActiveModCount = 0;
    QEngine->UseModOverride = 0;
}

namespace {

// Compiles only when its macro set defines NEEDED.
const char* const NEEDS_MACRO_SHADER =
    "#ifndef NEEDED\n#error NEEDED is not defined\n#endif\n"
    "float4 VS(float3 position : POSITION) : SV_POSITION { return float4(position, 1.0); }\n"
    "float4 PS(float4 position : SV_POSITION) : SV_Target { return float4(1, 1, 1, 1); }\n";

// One thread group that writes a single value: enough for a compute stage to compile, and without
// any macro.
const char* const COMPUTE_SHADER =
    "RWBuffer<uint> Output : register(u0);\n"
    "[numthreads(1, 1, 1)] void CS(uint3 id : SV_DispatchThreadID) { Output[0] = 0; }\n";

}  // namespace

TEST_F(Shaders, PrecompiledFilesAreTakenByCreationsWithTheSameMacros)
{
    // The error shader has to be loaded right after the release, while the table is empty, to get
    // entry 0 again.
    ReleaseAllShaders();                       // a table with room, the error shader first
    LoadErrorShader();
    ShaderMacroSet* set = CreateShaderMacroSet(L"PrecompileSet");
    AddShaderMacro(set, "NEEDED", "1");
    WriteFileBytes(L"PreA.fx", NEEDS_MACRO_SHADER);
    WriteFileBytes(L"PreB.fx", NEEDS_MACRO_SHADER);
    WriteFileBytes(L"PreBroken.fx", "float4 VS( : SV_POSITION { return 0 }\n");
    WriteFileBytes(L"PreCompute.fx", COMPUTE_SHADER);
    const wchar_t* const files[] = { L"PreA.fx", L"PreB.fx", L"PreBroken.fx" };
    // Only asks for the compiles; the code is picked up later by a creation with the same file and
    // macros. The last argument tells compute files from vertex and pixel files.
    PrecompileShaderFiles(files, 3, set, false);
    const wchar_t* const computeFiles[] = { L"PreCompute.fx" };
    // Uses the global macros because CreateComputeShaderFromFile below takes no set, and a
    // precompile is of use only if the macros agree.
    PrecompileShaderFiles(computeFiles, 1, GetGlobalShaderMacros(), true);

    struct Case {
        const wchar_t* file;
        bool           ready;
    };
    const Case cases[] = { { L"PreA.fx", true }, { L"PreBroken.fx", false } };
    for (const Case& c : cases) {
        LogCapture log;
        const int32_t number = CreateShaderFromFile(c.file, 4, 0, set);
        ASSERT_GT(number, 0) << c.file;
        const ShaderEntry* entry = GetShader(number);
        EXPECT_EQ(entry->ShaderCreatedAndReadyForUse, c.ready ? 1 : 0) << c.file;
        // Holds for the broken file as well, since its entry has vertex type 4 and so gets the
        // error shader's objects.
        EXPECT_NE(entry->VertexShader, nullptr) << c.file;
        EXPECT_NE(entry->PixelShader, nullptr) << c.file;
        // A failure is logged by the creation, as when it compiles the file itself.
        EXPECT_EQ(log.Contains("Error! CompileShaderFromFile: <prebroken.fx>"), !c.ready) << c.file;
        EXPECT_EQ(log.Contains("Error! The VS FX file cannot be compiled. Shader:<PreBroken.fx>  Out:<prebroken.fx>"),
                  !c.ready) << c.file;
    }

    // Macros changed since the request: the creation compiles with the set as it is now.
    RemoveShaderMacro(set, "NEEDED");
    LogCapture log;
    const int32_t without = CreateShaderFromFile(L"PreB.fx", 4, 0, set);
    EXPECT_EQ(GetShader(without)->ShaderCreatedAndReadyForUse, 0);
    EXPECT_TRUE(log.Contains("Error! CompileShaderFromFile: <preb.fx>"));

    // The compute shader is created under a log of its own, because the failure of PreB.fx just
    // before has left error lines in the other one.
    LogCapture computeLog;
    const int32_t compute = CreateComputeShaderFromFile(L"PreCompute.fx");
    EXPECT_FALSE(computeLog.Contains("Error!")) << computeLog.Text();
    EXPECT_EQ(GetShader(compute)->ShaderCreatedAndReadyForUse, 1);
    EXPECT_NE(GetShader(compute)->ComputeShader, nullptr);
}

// A file that was not there when asked for is read when it is created.
TEST_F(Shaders, AFileMissingAtItsPrecompileIsReadAtItsCreation)
{
    // A file left over from an earlier run would let the workers succeed and the test would check
    // nothing.
    DeleteFileW(L"PreLate.fx");
    DeleteFileW(L"PreLateCompute.fx");
    const wchar_t* const files[] = { L"PreLate.fx" };
    PrecompileShaderFiles(files, 1, GetGlobalShaderMacros(), false);
    const wchar_t* const computeFiles[] = { L"PreLateCompute.fx" };
    PrecompileShaderFiles(computeFiles, 1, GetGlobalShaderMacros(), true);
    Sleep(200);                                // the workers find nothing
    WriteFileBytes(L"PreLate.fx", VALID_SHADER);
    WriteFileBytes(L"PreLateCompute.fx", COMPUTE_SHADER);
    // Opened after the wait, so it covers the two creations: the earlier miss must not come out as
    // an error at this point.
    LogCapture log;
    const int32_t number = CreateShaderFromFile(L"PreLate.fx", 4, 0, GetGlobalShaderMacros());
    const int32_t compute = CreateComputeShaderFromFile(L"PreLateCompute.fx");
    EXPECT_EQ(GetShader(number)->ShaderCreatedAndReadyForUse, 1);
    EXPECT_EQ(GetShader(compute)->ShaderCreatedAndReadyForUse, 1);
    EXPECT_FALSE(log.Contains("Error!")) << log.Text();
}

// Releasing the shaders drops the precompiles nobody took: a later creation reads the
// file as it is then.
TEST_F(Shaders, ReleasedShadersForgetTheirPrecompiles)
{
    WriteFileBytes(L"PreStale.fx", VALID_SHADER);
    const wchar_t* const files[] = { L"PreStale.fx" };
    // Asked for while the file is valid. The release follows at once, so the compile may be
    // finished or still under way when it is dropped.
    PrecompileShaderFiles(files, 1, GetGlobalShaderMacros(), false);
    ReleaseAllShaders();
    LoadErrorShader();
    // The file is now broken. If the precompile had survived the release, its code would make the
    // entry ready; a failed entry and an error line prove that the file was read again.
    WriteFileBytes(L"PreStale.fx", "float4 VS( : SV_POSITION { return 0 }\n");
    LogCapture log;
    const int32_t number = CreateShaderFromFile(L"PreStale.fx", 4, 0, GetGlobalShaderMacros());
    ASSERT_GT(number, 0);
    EXPECT_EQ(GetShader(number)->ShaderCreatedAndReadyForUse, 0);
    EXPECT_TRUE(log.Contains("Error! CompileShaderFromFile: <prestale.fx>"));
}
