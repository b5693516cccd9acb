// Wild animals drawn by drawing: the data tree's animal models, seen from above, their frame
// read back. An animal loaded from a save wears its kind's preloaded model until it comes
// into view; its first frame in view draws it where and as it was turned before the save,
// as an animal made with a model of its own is drawn. Every animal is drawn while the
// frame's view holds it and culled while it does not, wherever it was when it was made;
// so is a lair.
#include "Morvane_Lairs.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_NatureShared.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_AnimationSystem.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_FileIO.h"
#include "QE_Frustum.h"
#include "QE_MeshDraw.h"
#include "QE_PostEffect.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Wild animals draw test", true), 0);

const int      SIDE = 128;
const float    BLACK[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
const qeFloat3 PLACE(30.0f, 0.0f, -20.0f);
const int32_t  SAVE_VERSION = 149;             // the game's current save version

class WildAnimalsDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!StartSceneDrawSuite(SceneDrawStart::Shaders)) {
            return;
        }
        InstallMeshDrawViewMode();
        // As the game has them: preloaded at its start, meshes and clips read long before a load.
        PreloadWildAnimalModels();
        Ready = PumpUntil([] {
            for (uint32_t i = 0; i < CityWildAnimals.KindModels.ElementNum(); i++) {
                const QE_Assembly* model = CityWildAnimals.KindModels[i];
                const MeshInstance* instance =
                    model->Meshes.ElementNum() > 0 ? GetMeshInstance((uint32_t)model->Meshes[0]->MeshId) : nullptr;
                if (!instance || !instance->Animation || !instance->Animation->GetSet()) {
                    return false;
                }
            }
            return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded();
        });
    }
    static void TearDownTestSuite()
    {
        ReleaseWildAnimalModels();
    }
    void SetUp() override
    {
        ASSERT_TRUE(Ready) << "no Direct3D device under this display, or the animals' models did not load";
        ASSERT_HRESULT_SUCCEEDED(Scene.Create(SIDE));
        WildAnimalRegistry = &Animals;
        NatureServicesTable = NatureServices();
        NatureServicesTable.FrameTime = [] { return 0.0f; };   // the clips stand at their start
        WildAnimalServicesTable = WildAnimalServices();
        MakeFolders(L"WildAnimalsDraw");
        Aim();
    }
    void TearDown() override
    {
        Animals.Release();
        WildAnimalRegistry = nullptr;
        NatureServicesTable = NatureServices();
        WildAnimalServicesTable = WildAnimalServices();
        AssemblyFrame.CameraFrustum = nullptr;
    }

    // An animal with its own model, resting at the place, its rest clip asked for as a
    // loaded resting animal's is.
    CMVOrvaneWildAnimal* MakeOwn(int32_t kind, uint8_t variant, const qeFloat3& angles)
    {
        CMVOrvaneWildAnimal* a = CreateWildAnimal(kind, PLACE, angles, variant);
        a->HomePosition = PLACE;
        a->State = WILD_REST;
        a->Duration = 100.0f;
        PlayWildAnimalAnimation(a, 0);
        EXPECT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
        return a;
    }
    // The game's animals written to the save block, released, and read back.
    bool SaveAndLoad()
    {
        QE_FileIO out;
        EXPECT_EQ(0, out.OpenFile(L"WildAnimalsDraw\\Animals.bin", L"wb"));
        EXPECT_TRUE(WriteWildAnimalsSaveBlock(&out));
        out.CloseFile();
        Animals.Release();
        QE_FileIO in;
        EXPECT_EQ(0, in.OpenFile(L"WildAnimalsDraw\\Animals.bin", L"rb"));
        const bool ok = LoadWildAnimalsFromSaveFileBin(&in, SAVE_VERSION);
        in.CloseFile();
        return ok;
    }
    // The camera above the place; the frame's frustum, as the game's frame step sets it,
    // looks down on viewed (an animal's own model takes its view when it is made). The
    // picture is always taken above the place, so an animal the frame holds out of view
    // shows as pixels left unlit.
    void Aim(const qeFloat3& viewed = PLACE)
    {
        const qeFloat3 above(0.0f, 6.0f, 0.05f);
        CCamera* camera = AimMainCamera(PLACE + above, PLACE, 3.14159265f / 3.0f, 0.5f, 1000.0f);
        qeMatrix look, both;
        MatrixLookAtLH(look, viewed + above, viewed, qeFloat3(0, 1, 0));
        MatrixMultiply(both, look, camera->Projection);
        BuildFrustumFromMatrix(&View, both);
        AssemblyFrame.CameraFrustum = &View;
    }
    // The frame's view onto viewed, one game frame of what step updates, then the scene's
    // meshes into the target.
    std::vector<uint32_t> DrawFrame(const qeFloat3& viewed, const std::function<void()>& step)
    {
        Aim(viewed);
        step();
        Scene.Begin(BLACK);
        DrawSceneMeshes();
        return Scene.Read();
    }
    // One game frame of the animals, drawn.
    std::vector<uint32_t> Draw(const qeFloat3& viewed = PLACE)
    {
        return DrawFrame(viewed, [this] {
            for (uint32_t i = 0; i < Animals.ElementNum(); i++) {
                UpdateWildAnimal(Animals[i]);
            }
        });
    }
    // Pixels lit in one picture and not the other.
    static int Apart(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
    {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); i++) {
            n += ((a[i] & 0xFFFFFF) != 0) != ((b[i] & 0xFFFFFF) != 0) ? 1 : 0;
        }
        return n;
    }

    static bool     Ready;
    SceneDrawTarget Scene;
    Frustum         View;
    CWildAnimalList Animals;
};
bool WildAnimalsDraw::Ready = false;

} // namespace

// Each case: an animal with its own model drawn, then the same animal saved, loaded (it
// shares its kind's model, nothing of it drawn) and drawn on its first frame in view. The
// two silhouettes match; a turned animal's differs from the same animal unturned, which
// shows that a lost turn would be seen.
TEST_F(WildAnimalsDraw, ALoadedAnimalsFirstFrameInViewDrawsItAsItWasBeforeTheSave)
{
    const struct {
        const char* Name;
        int32_t     Kind;
        uint8_t     Variant;
        qeFloat3    Angles;
    } cases[] = {
        { "boar unturned", 0, 0, qeFloat3(0.0f, 0.0f, 0.0f) },
        { "boar turned a quarter", 0, 0, qeFloat3(0.0f, 1.5707964f, 0.0f) },
        { "fox turned back", 2, 0, qeFloat3(0.0f, -2.4f, 0.0f) },
        { "doe turned", 3, 1, qeFloat3(0.0f, 0.8f, 0.0f) },
    };
    for (const auto& k : cases) {
        MakeOwn(k.Kind, k.Variant, qeFloat3(0.0f, 0.0f, 0.0f));
        const std::vector<uint32_t> unturned = Draw();
        Animals.Release();
        MakeOwn(k.Kind, k.Variant, k.Angles);
        const std::vector<uint32_t> own = Draw();
        ASSERT_GT(LitTexels(own), 80) << k.Name << ": the animal with its own model is drawn";

        ASSERT_TRUE(SaveAndLoad()) << k.Name;
        ASSERT_EQ(1u, Animals.ElementNum()) << k.Name;
        CMVOrvaneWildAnimal* loaded = Animals[0];
        ASSERT_NE(nullptr, loaded->SharedModel) << k.Name << ": the loaded animal shares its kind's model";
        ASSERT_EQ(nullptr, loaded->Assembly) << k.Name;
        Scene.Begin(BLACK);
        DrawSceneMeshes();
        EXPECT_EQ(0, LitTexels(Scene.Read())) << k.Name << ": the shared model is not drawn";

        const std::vector<uint32_t> first = Draw();
        EXPECT_NE(nullptr, loaded->Assembly) << k.Name << ": in view it wears its own copy";
        EXPECT_EQ(nullptr, loaded->SharedModel) << k.Name;
        EXPECT_GT(LitTexels(first), 80) << k.Name << ": drawn on its first frame in view";
        EXPECT_LE(Apart(first, own), LitTexels(own) / 20)
            << k.Name << ": lit " << LitTexels(first) << " against " << LitTexels(own);
        if (k.Angles.y != 0.0f) {
            EXPECT_GT(Apart(own, unturned), LitTexels(own) / 5) << k.Name << ": the turn shows in the picture";
        }
        Animals.Release();
    }
}

// Each case: a boar made while the frame does not hold its place (the view elsewhere, or no
// view yet, as before a map's first frame), or loaded there. The view then comes onto it:
// it is drawn from that frame on, as a boar made in view is; the view leaves it: nothing of
// it is drawn though the picture is still taken above it; the view comes back: drawn again.
TEST_F(WildAnimalsDraw, AnAnimalIsDrawnWhileTheViewHoldsItWhereverItWasMade)
{
    const qeFloat3 away = PLACE + qeFloat3(300.0f, 0.0f, 0.0f);
    const qeFloat3 unturned(0.0f, 0.0f, 0.0f);
    MakeOwn(0, 0, unturned);
    const std::vector<uint32_t> reference = Draw();
    ASSERT_GT(LitTexels(reference), 80) << "a boar made in view is drawn";
    Animals.Release();

    enum Made { OWN_OUT_OF_VIEW, OWN_BEFORE_ANY_VIEW, LOADED_OUT_OF_VIEW };
    const struct {
        const char* Name;
        Made        How;
    } cases[] = {
        { "own model, made out of view", OWN_OUT_OF_VIEW },
        { "own model, made before any view", OWN_BEFORE_ANY_VIEW },
        { "loaded out of view", LOADED_OUT_OF_VIEW },
    };
    for (const auto& k : cases) {
        Aim(away);
        if (k.How == OWN_BEFORE_ANY_VIEW) {
            AssemblyFrame.CameraFrustum = nullptr;
        }
        MakeOwn(0, 0, unturned);
        if (k.How == LOADED_OUT_OF_VIEW) {
            ASSERT_TRUE(SaveAndLoad()) << k.Name;
            ASSERT_NE(nullptr, Animals[0]->SharedModel) << k.Name;
        }
        if (k.How != OWN_BEFORE_ANY_VIEW) {
            EXPECT_EQ(0, LitTexels(Draw(away))) << k.Name << ": out of view, not drawn";
        }
        for (int frame = 1; frame <= 2; frame++) {
            const std::vector<uint32_t> seen = Draw();
            EXPECT_GT(LitTexels(seen), 80) << k.Name << ": drawn on frame " << frame << " in view";
            EXPECT_LE(Apart(seen, reference), LitTexels(reference) / 20)
                << k.Name << ": frame " << frame << " lit " << LitTexels(seen) << " against " << LitTexels(reference);
        }
        EXPECT_EQ(0, LitTexels(Draw(away))) << k.Name << ": culled once the view has left it";
        EXPECT_EQ(0, LitTexels(Draw(away))) << k.Name << ": and while the view stays away";
        const std::vector<uint32_t> back = Draw();
        EXPECT_LE(Apart(back, reference), LitTexels(reference) / 20)
            << k.Name << ": drawn again when the view is back, lit " << LitTexels(back);
        Animals.Release();
    }
}

// Each case: a boars' lair made while the frame does not hold its place (the view elsewhere,
// or no view yet, as before a map's first frame). The view then comes onto it: it is drawn
// from that frame on, as a lair made in view is; the view leaves it: nothing of it is drawn
// though the picture is still taken above it; the view comes back: drawn again.
TEST_F(WildAnimalsDraw, ALairIsDrawnWhileTheViewHoldsItWhereverItWasMade)
{
    CContainer<LairTemplate> templates(4, 4);
    CreateLairTemplateList(&templates);
    CContainer<CMVOrvaneLair> lairs(4, 4);
    NatureLists.Lairs = &lairs;
    CityLairs.Templates = &templates;
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
    const qeFloat3 away = PLACE + qeFloat3(300.0f, 0.0f, 0.0f);
    const qeFloat3 unturned(0.0f, 0.0f, 0.0f);
    auto frame = [&](const qeFloat3& viewed) {
        return DrawFrame(viewed, [&] {
            for (uint32_t i = 0; i < lairs.ElementNum(); i++) {
                UpdateLairVisibility(lairs[i]);
            }
        });
    };
    auto release = [&] {
        ReleaseLairs();
    };

    Aim();
    ASSERT_NE(nullptr, CreateLair(0, PLACE, unturned, nullptr, false));
    const std::vector<uint32_t> reference = frame(PLACE);
    EXPECT_GT(LitTexels(reference), 80) << "a lair made in view is drawn";
    release();

    const struct {
        const char* Name;
        bool        NoView;
    } cases[] = {
        { "made out of view", false },
        { "made before any view", true },
    };
    for (const auto& k : cases) {
        Aim(away);
        if (k.NoView) {
            AssemblyFrame.CameraFrustum = nullptr;
        }
        ASSERT_NE(nullptr, CreateLair(0, PLACE, unturned, nullptr, false)) << k.Name;
        if (!k.NoView) {
            EXPECT_EQ(0, LitTexels(frame(away))) << k.Name << ": out of view, not drawn";
        }
        for (int n = 1; n <= 2; n++) {
            const std::vector<uint32_t> seen = frame(PLACE);
            EXPECT_GT(LitTexels(seen), 80) << k.Name << ": drawn on frame " << n << " in view";
            EXPECT_LE(Apart(seen, reference), LitTexels(reference) / 20)
                << k.Name << ": frame " << n << " lit " << LitTexels(seen) << " against " << LitTexels(reference);
        }
        EXPECT_EQ(0, LitTexels(frame(away))) << k.Name << ": culled once the view has left it";
        EXPECT_EQ(0, LitTexels(frame(away))) << k.Name << ": and while the view stays away";
        const std::vector<uint32_t> back = frame(PLACE);
        EXPECT_LE(Apart(back, reference), LitTexels(reference) / 20)
            << k.Name << ": drawn again when the view is back, lit " << LitTexels(back);
        release();
    }
    NatureLists = NatureListRegistry();
    CityLairs.Templates = nullptr;
    ReleaseLairTemplates(&templates);
}
