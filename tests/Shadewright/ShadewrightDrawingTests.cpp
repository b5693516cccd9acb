// What the editor draws into its view, read back: the preview light (a box standing on a
// ground plane casts its shadow away from the light, through the sun's shadow maps), the
// edited assembly's collision meshes over the scene, the world's message over the view and
// the sun marker where it stands.
#include "QE_EditorRender.h"
#include "QE_EditorOverlays.h"
#include "Morvane_Sun.h"
#include "Morvane_World.h"
#include "QE_Ids.h"
#include "QE_RenderTargetDraw.h"
#include "LogCapture.h"
#include "ShadewrightState.h"
#include "ShadewrightFunction.h"
#include "Shadewright.h"
#include "QE_DebugLines.h"
#include "QE_ShaderList.h"
#include "QE_VertexList.h"
#include "TestFiles.h"
#include "QE_Ambient.h"
#include "QE_Assembly.h"
#include "QE_CameraMath.h"
#include "QE_CascadedShadowsManager.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_SceneLights.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "SceneDrawTarget.h"
#include "TestDataFiles.h"
#include "TestDevice.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The comma expression runs the registration while the program's globals are being initialised, so
// before a test body can start, and the trailing 0 gives the constant a value whatever the call
// returns.
const auto Environment = (AddTestDeviceEnvironment(L"Editor drawing test", true), 0);

// Width and height in pixels of the square target the tests draw into. The same number maps clip
// coordinates to pixels and serves as the row length when a texel is looked up as y * SIDE + x, so
// target and lookups have to change together.
const int SIDE = 256;

// A text mesh of quads: four corners x y z each, then the normal.
std::wstring QuadMesh(const std::vector<std::vector<float>>& quads)
{
    // A quad is 15 numbers: twelve corner coordinates, then one normal. Vertices and indices are
    // gathered in separate strings because the text puts a count before its data, and both totals
    // are known only after the loop. One quad gives 4 vertices and 6 indices; the five quads of
    // the shadow test's box give 20 and 30.
    std::wstring vertices, indices;
    int n = 0;
    for (const std::vector<float>& q : quads) {
        for (int c = 0; c < 4; c++) {
            std::wstring line = std::to_wstring(n + c);
            for (int k = 0; k < 3; k++) {
                line += L" " + std::to_wstring(q[(size_t)c * 3 + (size_t)k]);
            }
            // The quad's one normal is repeated for its four corners, and corners are not shared
            // between quads, so faces that meet at an edge keep separate normals and are shaded
            // flat.
            for (int k = 12; k < 15; k++) {
                line += L" " + std::to_wstring(q[(size_t)k]);
            }
            // After the normal comes a constant 1 0 0, then the texture coordinates. The two
            // conditions give corners 0 to 3 the pairs (0,0), (1,0), (1,1) and (0,1), so the
            // texture covers the quad once.
            vertices += line + L" 1 0 0 " + (c == 1 || c == 2 ? L"1" : L"0") + L" " + (c >= 2 ? L"1" : L"0") + L"\n";
        }
        // Two triangles share the diagonal from corner 0 to corner 2. The base n makes the indices
        // run on through the mesh: the second quad writes 4 5 6 4 6 7. Therefore n may be raised
        // only after this loop.
        for (int k : { 0, 1, 2, 0, 2, 3 }) {
            indices += std::to_wstring(n + k) + L" ";
        }
        n += 4;
    }
    // Six indices a quad. The total is written twice, as the length of the index block and as the
    // last number of the single subset, and the two have to agree for the subset to cover the
    // mesh.
    const int count = (int)quads.size() * 6;
    return L"txt Mesh: { Vertices: { XYZNTUV " + std::to_wstring(n) + L"\n" + vertices + L"} Indices: { " +
           std::to_wstring(count) + L" " + indices + L"} Subsets: { 1 0 0 " + std::to_wstring(count) + L" } }";
}

// Builds the text of a white material that differs between callers in its name and its ShadowCast
// value. Texture and diffuse colour are both white, so a difference in brightness on the mesh
// comes from the lighting. The texture is named without a folder, and the tests that use this
// material write a White.dds beside it.
std::string Material(const char* name, int castsShadow)
{
    return std::string("txt\nMaterial:\n{\n\tName:\t") + name +
           "\n\tShader:\tXYZNTUV\tData\\Shaders\\qdl_pbr_shader.fx\n\tRasterizerMode:\t1\n\tBlendMode:\t0\n"
           "\tDepthMode:\t0\n\tShadowCast:\t" +
           std::to_string(castsShadow) +
           "\n\tShadowAccept:\t1\n\tDiffuseColor:\t1.0\t1.0\t1.0\t1.0\n\tTexture:\n\t{\n\t\tName:\tWhite.dds\n"
           "\t\tSlot:\t0\n\t\tType:\tFromFile\n\t}\n}\n";
}

// Mean of the three low bytes of a texel, in whole numbers, with the top byte left out. White
// gives 255, and the pure blue used as clear colour gives 255 / 3 = 85, so background does not
// read as black here.
int Level(uint32_t texel)
{
    return (int)((texel & 0xFF) + ((texel >> 8) & 0xFF) + ((texel >> 16) & 0xFF)) / 3;
}

// The preview light high in the west (then in the east) lights the scene through the
// editor's light step: the box's shadow lies on the ground on the other side.
TEST(ShadewrightPreviewLight, TheBoxsShadowFallsAwayFromThePreviewLight)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    ASSERT_TRUE(WriteDataFile(L"PreviewLightScene\\White.dds", SolidDds(4, 0xFFFFFFFFu)));
    ASSERT_TRUE(WriteDataFile(L"PreviewLightScene\\Ground.mtr", Material("Ground", 0)));
    ASSERT_TRUE(WriteDataFile(L"PreviewLightScene\\Box.mtr", Material("Box", 1)));
    // The corners are listed so that their turning agrees with the normal: from the first corner
    // the edges to the second and third are (0,0,20) and (20,0,20), whose cross product is
    // (0,400,0), straight up. The box's faces below follow the same order; a quad listed the other
    // way round would face inward.
    ASSERT_TRUE(WriteUtf16File(L"PreviewLightScene\\Ground.mdl",
                               QuadMesh({ { -10, 0, -10, -10, 0, 10, 10, 0, 10, 10, 0, -10, 0, 1, 0 } })));
    ASSERT_TRUE(WriteUtf16File(L"PreviewLightScene\\Box.mdl",
                               QuadMesh({ { -1, 2, -1, -1, 2, 1, 1, 2, 1, 1, 2, -1, 0, 1, 0 },
                                          { -1, 0, -1, -1, 2, -1, 1, 2, -1, 1, 0, -1, 0, 0, -1 },
                                          { 1, 0, 1, 1, 2, 1, -1, 2, 1, -1, 0, 1, 0, 0, 1 },
                                          { -1, 0, 1, -1, 2, 1, -1, 2, -1, -1, 0, -1, -1, 0, 0 },
                                          { 1, 0, -1, 1, 2, -1, 1, 2, 1, 1, 0, 1, 1, 0, 0 } })));
    LoadMeshDrawShaders();
    const uint32_t ground =
        CreateMesh(L"PreviewLightScene\\Ground.mdl", false, true, 0, L"PreviewLightScene\\Ground.mtr", nullptr, nullptr);
    const uint32_t box =
        CreateMesh(L"PreviewLightScene\\Box.mdl", false, true, 0, L"PreviewLightScene\\Box.mtr", nullptr, nullptr);
    // Loading goes on while the test pumps, so the wait covers both queues: the meshes and the
    // white texture their materials name. Drawing before both are empty could read back a scene
    // that is only partly there.
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
    ASSERT_TRUE(IsMeshReady(ground));
    ASSERT_TRUE(IsMeshReady(box));
    // The in-view flags are set by hand because the test calls the shadow and mesh draws itself
    // instead of running a whole frame.
    GetMeshInstance(ground)->State.InView = 1;
    GetMeshInstance(box)->State.InView = 1;

    RenderDevice* d = GetRenderDevice();
    SceneDrawTarget scene;
    ASSERT_HRESULT_SUCCEEDED(scene.Create(SIDE));
    CCamera* camera = AimMainCamera(qeFloat3(0, 16, -14), qeFloat3(0, 0, 0), 3.14159265f / 3.0f, 0.5f, 200.0f);
    camera->Zoom = 1.0f;
    // With the world origin at zero, the points projected below and the camera matrices are in the
    // same coordinates as the mesh files.
    QEngine->WorldOriginOffset = qeFloat3(0, 0, 0);
    // The light list belongs to the device and outlives a single test, so a sun is added only when
    // none is there. The loop below asks for sun 0 and needs it to exist.
    if (d->Lights.Suns.ElementNum() == 0) {
        AddSceneSun(&d->Lights);
    }
    CascadedShadowsManager* shadows = GetCascadedShadowsManager();
    if (!shadows->DepthTexture) {
        shadows->Init(1);
    }
    // One cascade is enough for this scene. The bounds of 30 each way hold the ground, which
    // reaches 10, and the box on it with room to spare.
    shadows->CascadeCount = 1;
    shadows->SetSceneAABBMin(qeFloat3(-30, -30, -30));
    shadows->SetSceneAABBMax(qeFloat3(30, 30, 30));
    ASSERT_GE(shadows->ShaderNumbers[0], 0) << "the static caster shader did not build";

    // The current ambient's light, which the preview light replaces.
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    // The current ambient is swapped for a local one and has to be put back before that local goes
    // out of scope. Its light stands at x = 0, toward +z, and would throw the shadow toward -z,
    // onto neither sample point. If the preview light did not take its place, both rounds would
    // fail to find a dark side.
    qeAmbient* kept = mixer.Current;
    qeAmbient ambient;
    ambient.Lights.AddValue(AmbientLight{ qeFloat3(0.0f, 500.0f, 300.0f), qeFloat3(1.0f, 1.0f, 1.0f) });
    mixer.Current = &ambient;

    // Finds the brightness of the pixel a world point falls on. View times projection gives clip
    // coordinates, the division by w brings them to -1..1, and that range is stretched to 0..SIDE.
    // The y axis is turned over because row 0 of the texels is the top of the picture.
    auto groundLevel = [&](const std::vector<uint32_t>& texels, const qeFloat3& point) {
        qeMatrix viewProjection;
        MatrixMultiply(viewProjection, camera->ShaderView, camera->Projection);
        const qeFloat4 clip = Vector4Transform(qeFloat4(point, 1.0f), viewProjection);
        const int x = (int)((clip.x / clip.w + 1.0f) * 0.5f * SIDE);
        const int y = (int)((1.0f - clip.y / clip.w) * 0.5f * SIDE);
        EXPECT_TRUE(x >= 0 && x < SIDE && y >= 0 && y < SIDE);
        return Level(texels[(size_t)y * SIDE + (size_t)x]);
    };
    // Both lights stand as high as they are far out, so rays fall at 45 degrees. The box is 2 high
    // with its side at x = 1, and its shadow covers the ground from x = 1 to x = 3 on the side
    // away from the light. A point at 2.2 lies well inside that strip, and its mirror point is in
    // full light.
    const qeFloat3 east(2.2f, 0.0f, 0.0f), west(-2.2f, 0.0f, 0.0f);
    struct Case {
        const char* What;
        qeFloat3    Light;
        bool        EastShadowed;
    };
    // The second round mirrors the first, so a ground that is darker on one side for a reason
    // other than the shadow cannot pass both.
    for (const Case& c : { Case{ "light in the west", qeFloat3(-7000.0f, 7000.0f, 0.0f), true },
                           Case{ "light in the east", qeFloat3(7000.0f, 7000.0f, 0.0f), false } }) {
        GetEditorState().PreviewLightPosition = c.Light;
        GpuLightRecord* sun = GetSceneSun(&d->Lights, 0);
        // The sun record is kept between rounds, so these components are set to the same values
        // before the light step runs, and both rounds start alike.
        sun->SecondVector[0] = sun->SecondVector[1] = sun->SecondVector[2] = 1.0f;
        // The order matters: the light step sets the sun, the projections are fitted to it, the
        // maps are rendered with those projections, and the constants then describe the finished
        // maps. Rendering before the light step would leave the second round with the shadow of
        // the first.
        ApplyEditorPreviewLight(&d->Lights);
        shadows->UpdateCascadeProjections();
        shadows->RenderShadowsForAllCascades();
        shadows->FillShadowConstants();
        const float clear[4] = { 0, 0, 1, 1 };
        scene.Begin(clear);
        // The frame record is one shared buffer, so the camera is written into it before the draws
        // that receive it.
        uint8_t* record = GetStaticMeshList()->FrameConstants;
        WriteCameraToRecord(record, camera);
        shadows->BindForReceivers(d->Context);
        DrawMesh(GetMeshById(GetMeshIdSlot(ground)), record, 0);
        DrawMesh(GetMeshById(GetMeshIdSlot(box)), record, 0);
        const std::vector<uint32_t> texels = scene.Read();
        // Checked apart from the brightness, so that a failure tells an empty shadow map from a
        // shadow that fell in the wrong place.
        EXPECT_GT(shadows->CastersDrawn, 0) << c.What;
        const int eastLevel = groundLevel(texels, east), westLevel = groundLevel(texels, west);
        const int shadowed = c.EastShadowed ? eastLevel : westLevel;
        const int lit = c.EastShadowed ? westLevel : eastLevel;
        // The margin of 30 levels keeps small shading differences across the ground from counting
        // as a shadow: with the lit side at 200, the shadowed side has to read below 170.
        EXPECT_LT(shadowed + 30, lit) << c.What << ": shadowed " << shadowed << ", lit " << lit;
    }

    // The mixer still points at the local ambient here, so the old pointer goes back before the
    // function ends. The preview light is global editor state too and is put back by value.
    mixer.Current = kept;
    GetEditorState().PreviewLightPosition = qeFloat3(-3500.0f, 7000.0f, -1000.0f);
    ReleaseMesh(box);
    ReleaseMesh(ground);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

// The toolbar's material reload ends with the editor's own shader compiled again from its
// file: a file broken since the start is reported by the reload (and the entry falls back),
// the mended file builds the shader again.
TEST(ShadewrightPreviewShader, TheMaterialReloadCompilesTheEditorsShaderAgainFromItsFile)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    // The reload is tried on a copy in a folder of its own, so the real shader file is never
    // broken. The constants header is copied under its own name, where an include in the copy can
    // find it.
    const std::string good = ReadFileBytes(L"Data\\Shaders\\qdl_collision_shader.fx");
    const std::string constants = ReadFileBytes(L"Data\\Shaders\\qdl_mesh_constants.fxh");
    ASSERT_FALSE(good.empty());
    ASSERT_FALSE(constants.empty());
    // The result is ignored because the call also fails when the folder is left from an earlier
    // run; the asserted writes that follow show whether the folder is usable.
    CreateDirectoryW(L"PreviewShader", nullptr);
    ASSERT_TRUE(WriteFileBytes(L"PreviewShader\\qdl_mesh_constants.fxh", constants));
    ASSERT_TRUE(WriteFileBytes(L"PreviewShader\\Collision.fx", good));
    EditorState& state = GetEditorState();
    // The editor's shader number is global, so it is kept here and returned at the end, after the
    // test's own shader has been killed.
    const int32_t kept = state.CollisionShader;
    state.CollisionShader = CreateShaderFromFile(L"PreviewShader\\Collision.fx", VD_XYZ, 0, GetGlobalShaderMacros());
    // (The shader list keeps its paths lower-cased.)
    ASSERT_GE(state.CollisionShader, 0);
    // Source is a reference, so the strings it names have to live as long as the loop. Both do,
    // being locals of the test.
    struct Case {
        const char*        What;
        const std::string& Source;
        bool               Reported;
    };
    const std::string broken = "float4 main( : SV_Target {";
    // Broken comes before mended on purpose: the second round then shows that an entry whose last
    // reload failed can still be reloaded, and not merely that a good file compiles.
    for (const Case& c : { Case{ "broken", broken, true }, Case{ "mended", good, false } }) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(WriteFileBytes(L"PreviewShader\\Collision.fx", c.Source));
        // A new capture each round keeps the error of the broken round out of the check of the
        // mended one, where the message has to be absent.
        LogCapture log;
        ReloadEditorPreviewShader();
        EXPECT_EQ(log.Contains("Error! The Reload VS FX file cannot be compiled. <previewshader\\collision.fx>"), c.Reported);
        if (!c.Reported) {
            const ShaderEntry* entry = GetShader(state.CollisionShader);
            EXPECT_NE(entry->VertexShader, nullptr);
            EXPECT_NE(entry->PixelShader, nullptr);
        }
    }
    KillShader(state.CollisionShader);
    state.CollisionShader = kept;
}

// F4's hit points on a closed box of side 200 about the origin: every segment from a start
// point outside to the origin crosses its surface, so each point lies on a face; they stand
// at least 0.06 x the bounding radius apart, at most 20, each logged and marked by a point
// marker (scale 1) and a box of edge 0.01 x the radius (12 lines), both for 8 s.
TEST(ShadewrightHitPoints, SampledPointsLieOnTheCollisionMeshApartAndAreMarked)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const float h = 100.0f;
    // The box is closed on all six sides, with the normals pointing outward. With a face left out,
    // a segment coming in from that side could reach the origin without crossing the surface, and
    // the check that the points lie on a face would lose its ground.
    ASSERT_TRUE(WriteUtf16File(L"HitPoints\\Box.mdl",
                               QuadMesh({ { -h, -h, -h, -h, h, -h, h, h, -h, h, -h, -h, 0, 0, -1 },
                                          { -h, -h, h, h, -h, h, h, h, h, -h, h, h, 0, 0, 1 },
                                          { -h, -h, -h, -h, -h, h, -h, h, h, -h, h, -h, -1, 0, 0 },
                                          { h, -h, -h, h, h, -h, h, h, h, h, -h, h, 1, 0, 0 },
                                          { -h, -h, -h, h, -h, -h, h, -h, h, -h, -h, h, 0, -1, 0 },
                                          { -h, h, -h, -h, h, h, h, h, h, h, h, -h, 0, 1, 0 } })));
    const uint32_t box = CreateMesh(L"HitPoints\\Box.mdl", false, false, 0, nullptr, nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    ASSERT_TRUE(IsMeshReady(box));
    EditorState& state = GetEditorState();
    QE_Assembly* const kept = state.CurrentAssembly;
    QE_Assembly assembly;
    assembly.CollisionMesh = (int32_t)box;
    // The radius is given by hand as 100, half the side, and the sizes checked below follow from
    // it: points at least 6 apart and marker boxes with an edge of 1.
    assembly.FrustumRadius = h;
    state.CurrentAssembly = &assembly;
    // The counts checked below are exact, so markers left by earlier drawing have to go first. The
    // fixed seed makes a sampling that draws on rand() repeat from run to run.
    ClearDebugLines();
    srand(78);
    LogCapture log;
    const int count = SampleHitPoints();
    // The pointer is put back at once, ahead of the asserts: a failed one leaves the function, and
    // the editor would be left pointing at a local assembly.
    state.CurrentAssembly = kept;
    // The lower bound keeps the distance check below from passing on too few points to compare;
    // five points already give ten pairs.
    ASSERT_GE(count, 5);
    ASSERT_LE(count, 20);
    CContainer<DebugPoint>* points = GetDebugPoints();
    ASSERT_EQ((int)points->ElementNum(), count);
    EXPECT_EQ((int)GetDebugLines()->ElementNum(), 12 * count);
    EXPECT_EQ(log.Count("HittPoints:"), 1);
    for (int i = 0; i < count; i++) {
        const DebugPoint* p = (*points)[(uint32_t)i];
        EXPECT_FLOAT_EQ(p->Scale, 1.0f);
        EXPECT_FLOAT_EQ(p->Lifetime, 8.0f);
        // On the surface of a cube about the origin the largest absolute coordinate equals half
        // the side: (37, -100, 12) gives 100. A point inside gives less and a point outside more,
        // so one number tests all six faces.
        const float extent = std::max({ std::fabs(p->Position.x), std::fabs(p->Position.y), std::fabs(p->Position.z) });
        EXPECT_NEAR(extent, h, 0.01f) << "point " << i << " lies on a face";
        // The expected log line is built from the stored marker with tabs and four decimals, so
        // the match ties the logged numbers to the marker drawn under the same index.
        char line[96];
        snprintf(line, sizeof(line), "\t%d\t%0.4f\t%0.4f\t%0.4f", i, p->Position.x, p->Position.y, p->Position.z);
        EXPECT_TRUE(log.Contains(line)) << line;
        for (int k = 0; k < i; k++) {
            const qeFloat3 d = p->Position - (*points)[(uint32_t)k]->Position;
            EXPECT_GE(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 0.06f * h) << i << " and " << k;
        }
    }
    const DebugLine* edge = (*GetDebugLines())[0];
    // The three absolute components add up to the length only for an edge along an axis. For a
    // slanted edge the sum would be larger than the length, so the check covers direction as well
    // as size.
    const qeFloat3 span = edge->End - edge->Start;
    EXPECT_NEAR(std::fabs(span.x) + std::fabs(span.y) + std::fabs(span.z), 0.01f * h, 1e-4f);
    EXPECT_FLOAT_EQ(edge->Lifetime, 8.0f);
    ClearDebugLines();
    ReleaseMesh(box);
}

// The edited assembly's collision meshes and its own hit mesh lie over the scene, shown
// ones only: white at 0.4, the one selected in the assembly editor reddish at 0.6.
TEST(ShadewrightAssemblyOverlay, ShownCollisionMeshesAreWhiteTheSelectedOneRedAndHiddenOnesAbsent)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    ASSERT_TRUE(WriteUtf16File(L"OverlayScene\\Wall.mdl",
                               QuadMesh({ { -1, -1, 0, -1, 1, 0, 1, 1, 0, 1, -1, 0, 0, 0, -1 } })));
    LoadMeshDrawShaders();
    // Asserted before drawing because an overlay without its shader would look the same as a
    // hidden one: black.
    ASSERT_GE(GetMeshDrawSettings()->CollisionShader, 0) << "the collision shader did not build";
    const uint32_t wall = CreateMesh(L"OverlayScene\\Wall.mdl", false, false, 0, nullptr, nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    ASSERT_TRUE(IsMeshReady(wall));
    MeshInstance* instance = GetMeshInstance(wall);
    ASSERT_NE(instance, nullptr);
    for (float& s : instance->State.Scale) {
        s = 1.0f;
    }

    SceneDrawTarget scene;
    ASSERT_HRESULT_SUCCEEDED(scene.Create(SIDE));
    CCamera* camera = AimMainCamera(qeFloat3(0, 0, -5), qeFloat3(0, 0, 0), 3.14159265f / 3.0f, 0.5f, 200.0f);

    QE_Assembly assembly;
    MakeIdentityMatrix(assembly.WorldMatrix);
    // The list holds pointers, and DeleteAllPointers further down deletes what they point to, so
    // the number has to come from new and not from a local.
    assembly.CollisionMeshes.Add(new int32_t((int32_t)wall));
    EditorState& state = GetEditorState();
    state.CurrentAssembly = &assembly;

    // A point of the wall off its diagonal and its edges (where the wire lines lie).
    qeMatrix viewProjection;
    // The wall's two triangles meet along y = x, and the sample at (0.5, -0.4) lies about 0.64
    // from that line and at least 0.5 from the edges.
    MatrixMultiply(viewProjection, camera->ShaderView, camera->Projection);
    const qeFloat4 clip = Vector4Transform(qeFloat4(0.5f, -0.4f, 0.0f, 1.0f), viewProjection);
    const int x = (int)((clip.x / clip.w + 1.0f) * 0.5f * SIDE);
    const int y = (int)((1.0f - clip.y / clip.w) * 0.5f * SIDE);
    ASSERT_TRUE(x >= 0 && x < SIDE && y >= 0 && y < SIDE);
    // The expected values are the overlay blended over black: white at 0.4 gives 0.4 x 255 = 102,
    // and the selected colour at 0.6 gives 153 in red and 92, which is 0.6 of that again, in green
    // and blue.
    struct Case {
        const char* What;
        uint8_t     Shown;
        bool        Selected;
        int         R, G, B;                   // over black
    };
    for (const Case& c : { Case{ "shown", 1, false, 102, 102, 102 }, Case{ "selected", 1, true, 153, 92, 92 },
                           Case{ "hidden", 0, false, 0, 0, 0 }, Case{ "hidden and selected", 0, true, 0, 0, 0 } }) {
        instance->State.Visible = c.Shown;
        // The value with all bits set stands for no selection. The last row selects a hidden mesh
        // to show that selection alone does not bring it into view.
        state.SelectedMeshInstance = c.Selected ? wall : 0xFFFFFFFFu;
        const float black[4] = { 0, 0, 0, 1 };
        // The target is cleared again each round because the overlay is blended: without it, the
        // layer of the round before would add to the next.
        scene.Begin(black);
        WriteCameraToRecord(GetStaticMeshList()->FrameConstants, camera);
        RenderEditorAssemblyOverlay();
        const uint32_t texel = scene.Read()[(size_t)y * SIDE + (size_t)x];
        EXPECT_NEAR((int)(texel & 0xFF), c.R, 12) << c.What;
        EXPECT_NEAR((int)((texel >> 8) & 0xFF), c.G, 12) << c.What;
        EXPECT_NEAR((int)((texel >> 16) & 0xFF), c.B, 12) << c.What;
    }

    // The assembly's hit mesh is drawn once, as white at 0.4; a child's hit mesh on the same
    // place is not drawn over it (twice would give 0.64 of white).
    assembly.CollisionMeshes.DeleteAllPointers();
    assembly.CollisionMesh = (int32_t)wall;
    QE_Assembly* child = new QE_Assembly;
    MakeIdentityMatrix(child->WorldMatrix);
    child->CollisionMesh = (int32_t)wall;
    assembly.AddChildAssembly(child);
    instance->State.Visible = 1;
    state.SelectedMeshInstance = 0xFFFFFFFFu;
    const float black[4] = { 0, 0, 0, 1 };
    scene.Begin(black);
    WriteCameraToRecord(GetStaticMeshList()->FrameConstants, camera);
    RenderEditorAssemblyOverlay();
    // Drawn twice, the layer would give 0.4 + 0.6 x 0.4 = 0.64 of white, level 163, far outside
    // the tolerance of 12 around 102.
    EXPECT_NEAR((int)(scene.Read()[(size_t)y * SIDE + (size_t)x] & 0xFF), 102, 12) << "the hit mesh, once";
    // Both numbers are set to -1 before the wall is released, so neither assembly goes on naming a
    // mesh that is gone.
    assembly.CollisionMesh = -1;
    child->CollisionMesh = -1;

    state.CurrentAssembly = nullptr;
    state.SelectedMeshInstance = 0xFFFFFFFFu;
    assembly.CollisionMeshes.DeleteAllPointers();
    ReleaseMesh(wall);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

// The world's message: the top-left 436 x 246 pixels of its render target stretched over the
// whole view, drawn once a request; the request is used up and the world marked as shown.
TEST(ShadewrightWorldMessage, TheMessageRegionCoversTheViewOnceARequest)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    InitRenderTargetTextures();
    // A message target twice the region each way: the region red, the rest blue, so that a
    // draw of the whole texture would show blue over three quarters of the view.
    const int32_t message = GetOrCreateRenderTargetTexture(872, 492, L"WorldMessageFixture", RENDER_TARGET_DEFAULT_FORMAT);
    const int32_t red = GetOrCreateRenderTargetTexture(4, 4, L"WorldMessageRed", RENDER_TARGET_DEFAULT_FORMAT);
    // Texture numbers of render targets start at TEXTURE_ID_RENDER_TARGET, and the lookup takes
    // the index counted from there, hence the subtraction.
    RenderTargetTexture* messageTarget = GetRenderTargetTextureSt(message - TEXTURE_ID_RENDER_TARGET);
    RenderTargetTexture* redTarget = GetRenderTargetTextureSt(red - TEXTURE_ID_RENDER_TARGET);
    ASSERT_NE(messageTarget, nullptr);
    ASSERT_NE(redTarget, nullptr);
    const float blue[4] = { 0, 0, 1, 1 }, redColour[4] = { 1, 0, 0, 1 }, white[4] = { 1, 1, 1, 1 };
    ClearRenderTargetTexture(messageTarget, blue);
    ClearRenderTargetTexture(redTarget, redColour);
    // Stretches the 4 x 4 red target over the region from 0 to 436 across and 0 to 246 down; the
    // rectangles are written left, right, top, bottom. That is half of 872 and half of 492, so the
    // rest of the message target stays blue.
    DrawIntoRenderTargetTexture(messageTarget, 0, -1, red, TargetRect{ 0, 4, 0, 4 }, TargetRect{ 0, 436, 0, 246 }, 0, 0,
                                0, white);

    SceneDrawTarget scene;
    ASSERT_HRESULT_SUCCEEDED(scene.Create(SIDE));
    const float green[4] = { 0, 1, 0, 1 };
    CMorvane_World world;
    world.MessageTexture = message;
    struct Point {
        int X, Y;
    };
    // Four points just inside the corners and one in the centre: a message that reached only part
    // of the view would leave one of them green.
    const Point points[] = { { 2, 2 }, { SIDE - 3, 2 }, { 2, SIDE - 3 }, { SIDE - 3, SIDE - 3 }, { SIDE / 2, SIDE / 2 } };
    struct Case {
        const char* What;
        uint8_t     Flag;
        int32_t     Texture;
        bool        Drawn;
        uint32_t    Expected;                  // every point, 0xAABBGGRR
        uint8_t     Shown;
    };
    // The rows run in order on one world, and the Shown column carries over: it is 0 before the
    // first drawing, becomes 1 with it and stays 1 in the last row although nothing is drawn
    // there.
    for (const Case& c : { Case{ "no request", 0, message, false, 0xFF00FF00u, 0 },
                           Case{ "a request", 1, message, true, 0xFF0000FFu, 1 },
                           Case{ "the request used up", 0, message, false, 0xFF00FF00u, 1 } }) {
        world.MessageFlag = c.Flag;
        world.MessageTexture = c.Texture;
        scene.Begin(green);
        EXPECT_EQ(DrawWorldMessageOverlay(&world, scene.TargetView, SIDE, SIDE), c.Drawn) << c.What;
        const std::vector<uint32_t> texels = scene.Read();
        for (const Point& p : points) {
            // The top byte is forced to FF on the read value, so the comparison covers colour and
            // leaves alpha out.
            EXPECT_EQ(texels[(size_t)p.Y * SIDE + (size_t)p.X] | 0xFF000000u, c.Expected)
                << c.What << " at " << p.X << ", " << p.Y;
        }
        EXPECT_EQ(world.MessageFlag, 0) << c.What;
        EXPECT_EQ(world.MessageShown, c.Shown) << c.What;
    }

    // A number that names no render target is refused, told, used up, and nothing is drawn.
    for (int32_t bad : { -1, 7, TEXTURE_ID_RENDER_TARGET + 99998 }) {
        world.MessageFlag = 1;
        // The rounds above left this mark at 1. It is cleared so that the last check of the loop
        // can show that a refused message does not count as shown.
        world.MessageShown = 0;
        world.MessageTexture = bad;
        LogCapture log;
        scene.Begin(green);
        EXPECT_FALSE(DrawWorldMessageOverlay(&world, scene.TargetView, SIDE, SIDE)) << bad;
        EXPECT_EQ(scene.Read()[(size_t)(SIDE / 2) * SIDE + SIDE / 2] | 0xFF000000u, 0xFF00FF00u) << bad;
        EXPECT_TRUE(log.Contains("Error! Render: the world message texture " + std::to_string(bad) + " is no render target"))
            << bad;
        // The request is used up even when refused, so the error is told once a request and not
        // again at the next call.
        EXPECT_EQ(world.MessageFlag, 0) << bad;
        EXPECT_EQ(world.MessageShown, 0) << bad;
    }
    ReleaseRenderTargetTexture(messageTarget);
    ReleaseRenderTargetTexture(redTarget);
}

}   // namespace

// The sun marker is drawn where the frame step puts it, 300 units from the camera toward
// the edited ambient's first sun and three times its size, not where its model was made.
TEST(ShadewrightSunMarkerDrawn, IsDrawnThreeHundredUnitsTowardTheSun)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    ASSERT_TRUE(WriteDataFile(L"SunMarkerScene\\White.dds", SolidDds(4, 0xFFFFFFFFu)));
    ASSERT_TRUE(WriteDataFile(L"SunMarkerScene\\Marker.mtr", Material("Marker", 0)));
    // A square of side 10 at the origin facing the camera: 30 across once placed.
    ASSERT_TRUE(WriteUtf16File(L"SunMarkerScene\\Marker.mdl",
                               QuadMesh({ { -5, -5, 0, -5, 5, 0, 5, 5, 0, 5, -5, 0, 0, 0, -1 } })));
    LoadMeshDrawShaders();
    const uint32_t id =
        CreateMesh(L"SunMarkerScene\\Marker.mdl", false, true, 0, L"SunMarkerScene\\Marker.mtr", nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
    ASSERT_TRUE(IsMeshReady(id));
    MeshInstance* marker = GetMeshInstance(id);
    ASSERT_NE(marker, nullptr);
    marker->State.InView = 1;
    EditorState&   state = GetEditorState();
    const uint32_t markerBefore = state.SunMarkerInstance;
    state.SunMarkerInstance = id;
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    qeAmbient*      current = mixer.Current;
    qeAmbient       ambient;
    CMVSun          sun;
    // The camera stands at (0, 0, -20), so the sun lies (300, 0, 400) from it, 500 away. The unit
    // direction is (0.6, 0, 0.8), and 300 times that plus the camera gives (180, 0, 220). With the
    // camera off the origin, a marker measured from the origin would land elsewhere.
    sun.SetPosition(qeFloat3(300.0f, 0.0f, 380.0f));   // the marker at (180, 0, 220)
    ambient.Suns.Add(&sun);
    mixer.Current = &ambient;

    SceneDrawTarget scene;
    ASSERT_HRESULT_SUCCEEDED(scene.Create(SIDE));
    // The main camera is shared, so the whole object is copied before it is aimed and written back
    // at the end.
    const CCamera cameraBefore = *GetMainCamera();
    CCamera* camera = AimMainCamera(qeFloat3(0, 0, -20), qeFloat3(0, 0, 0), 3.14159265f / 2.0f, 1.0f, 1000.0f);
    camera->Zoom = 1.0f;
    // The engine's camera gets the position the view is taken from before the marker is placed,
    // because the distance is counted from the camera.
    QEngine->Camera.Position = camera->Position;
    UpdateSunMarker();

    qeMatrix viewProjection;
    MatrixMultiply(viewProjection, camera->ShaderView, camera->Projection);
    auto pixelOf = [&](const qeFloat3& point) {
        const qeFloat4 clip = Vector4Transform(qeFloat4(point, 1.0f), viewProjection);
        return std::pair<int, int>((int)((clip.x / clip.w + 1.0f) * 0.5f * SIDE), (int)((1.0f - clip.y / clip.w) * 0.5f * SIDE));
    };
    const float clear[4] = { 0, 0, 1, 1 };
    scene.Begin(clear);
    uint8_t* record = GetStaticMeshList()->FrameConstants;
    WriteCameraToRecord(record, camera);
    DrawMesh(GetMeshById(GetMeshIdSlot(id)), record, 0);
    const std::vector<uint32_t> texels = scene.Read();
    const uint32_t clearTexel = 0xFFFF0000u;   // blue, as read back
    struct Case {
        const char* What;
        qeFloat3    Point;
        bool        Drawn;
    };
    // Placed at three times its size, the square reaches 15 from its centre. The point at 10 would
    // be missed at the model's own half width of 5, and the point at 22 would be covered if the
    // marker were much larger, so the two together bracket the scale.
    for (const Case& c : { Case{ "the marker's centre", qeFloat3(180, 0, 220), true },
                           Case{ "inside its edge", qeFloat3(180 + 10, 10, 220), true },
                           Case{ "beyond its edge", qeFloat3(180 + 22, 0, 220), false },
                           Case{ "where the model was made", qeFloat3(0, 0, 0), false } }) {
        const std::pair<int, int> at = pixelOf(c.Point);
        ASSERT_TRUE(at.first >= 0 && at.first < SIDE && at.second >= 0 && at.second < SIDE) << c.What;
        const uint32_t texel = texels[(size_t)at.second * SIDE + (size_t)at.first] | 0xFF000000u;
        EXPECT_EQ(texel != clearTexel, c.Drawn) << c.What << ": " << std::hex << texel;
    }

    mixer.Current = current;
    // The sun is a local, so its pointer is dropped from the list without being deleted, before
    // the ambient goes out of scope.
    ambient.Suns.ClearPointers();
    *camera = cameraBefore;
    state.SunMarkerInstance = markerBefore;
    ReleaseMesh(id);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}
