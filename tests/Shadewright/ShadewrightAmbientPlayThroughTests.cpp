// The ambient commands of the running editor, through its real window: the toolbar's
// flare mode shows the ambient buttons, BTN_AMB_LOAD reads an ambient with fog, a flare of
// its own sort, wind entries and a sun (the file dialogs answered from the editor's request
// file), the ambient panel changes its fog and adds a flare, and BTN_AMB_SAVE writes it:
// the engine's ambient reader gives back its values. A second start: the view options switch
// the view mode, seen in the picture; the screen-effect panel adds an effect by name and
// saves the effect table, which the game's reader lists it in. A third start: the
// force-feedback panel's point list deletes a point, the curve editor another, and the
// renamed curve saved reads back through the engine's reader.
// F5 toggles the shadow cascade panel and the toolbar opens the game properties.
#include "PlayThrough.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FlareStack.h"
#include "QE_ForceFeedback.h"
#include "QE_PostEffect.h"
#include "QE_PostEffectTable.h"
#include "Morvane_Sun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

namespace {

const DWORD StepMs = Ceiling::StepMs;

// Tall enough for the ambient panel's flare list (below y 900).
const char* const SETTINGS =
    "Resolution: 1280 1040\r\nShowHelpOnStart: 0\r\nAlternativeCameraMovement: 0\r\nSHOW_SELECTION_OUTLINE: 1\r\n"
    "ModsEnabled: 0\r\n";

}   // namespace

TEST(ShadewrightAmbientPlayThrough, AnAmbientLoadedAndSavedReadsBackWithItsFogFlareWindsAndSun)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteTree(L"AmbientPlay");
    MakeFolders(L"AmbientPlay");
    ASSERT_TRUE(WriteFileBytes(L"FileDialogAnswers.request",
                               "Load Ambient\tData\\Ambients\\Editor\\Lighthouse.amb\nSave Ambient\tAmbientPlay\\Saved.amb\n"));
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    ASSERT_TRUE(play.StartEditor()) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("File dialogs answered from <FileDialogAnswers.request>: 2 answers", StepMs), 0);

    GameStateDump dump;
    ASSERT_TRUE(play.ClickControl(3, "BTN_FLARE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(3, "BTN_AMB_LOAD") != nullptr; },
                                  StepMs, &dump))
        << "the ambient buttons are shown";
    ASSERT_TRUE(play.ClickControl(3, "BTN_AMB_LOAD")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("File dialog <Load Ambient> answered <Data\\Ambients\\Editor\\Lighthouse.amb>", StepMs), 0);
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();

    // The ambient panel shows the loaded ambient: the fog's power typed over, a flare added
    // through the flare list's menu (a right click below its one row).
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* power = d.FindControl(2, "EDB_FOG_POWER");
            return power && power->Text == "1.2000";
        },
        StepMs, &dump))
        << "the ambient panel shows the loaded fog";
    ASSERT_TRUE(play.ClickAndClearEditBox(2, "EDB_FOG_POWER")) << play.LastFailure();
    ASSERT_TRUE(play.TypeText("3")) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("Return")) << play.LastFailure();
    const DumpedControl* flares = dump.FindControl(2, "LSB_FLARESLIST");
    ASSERT_NE(flares, nullptr);
    ASSERT_TRUE(play.RightClick(flares->CentreX(), flares->Y + flares->Height - 6.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(62); }, StepMs, &dump))
        << "the flare list's menu opens";
    ASSERT_TRUE(play.ClickControl(62, "BTN_ENTRY_0")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    // The added flare's row (the second) opens the flare panel through its menu; left Shift
    // with a click in the view places the flare 30000 from the eye along the click's ray.
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    flares = dump.FindControl(2, "LSB_FLARESLIST");
    ASSERT_NE(flares, nullptr);
    ASSERT_TRUE(play.RightClick(flares->CentreX(), flares->Y + 30.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(62); }, StepMs, &dump));
    ASSERT_TRUE(play.ClickControl(62, "BTN_ENTRY_0")) << play.LastFailure();   // FlareProperties
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* position = d.FindControl(10, "EDB_FLAREPOSITION");
            return position && position->Text == "10000.00, 0.00, 0.00";
        },
        StepMs, &dump))
        << "the flare panel shows the added flare";
    ASSERT_TRUE(play.MovePointerTo(900.0f, 300.0f)) << play.LastFailure();
    ASSERT_TRUE(play.ClickHolding("Shift_L", 1)) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* position = d.FindControl(10, "EDB_FLAREPOSITION");
            return position && position->Text != "10000.00, 0.00, 0.00";
        },
        StepMs, &dump))
        << "Shift and a click placed the flare";
    ASSERT_TRUE(play.ClickControl(3, "BTN_AMB_SAVE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Ambient saved: AmbientPlay\\Saved.amb", StepMs), 0);

    // F5 opens the shadow cascade panel with one row per cascade; the toolbar's project
    // button opens the game properties with the camera's planes.
    ASSERT_TRUE(play.PressKey("F5")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(19); }, StepMs, &dump))
        << "F5 shows the shadow cascades";
    EXPECT_NE(dump.FindControl(19, "EDB_PARTITION"), nullptr);
    ASSERT_TRUE(play.PressKey("F5")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(19); }, StepMs, &dump));
    ASSERT_TRUE(play.ClickControl(3, "BTN_PROJECTPARAM")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(29); }, StepMs, &dump))
        << "the project button shows the game properties";
    EXPECT_NE(dump.FindControl(29, "EDB_NEAR"), nullptr);

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    for (const std::string& line : UnexplainedErrorLines(play.Log(), {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    DeleteFileW(L"FileDialogAnswers.request");

    // The engine's reader, as the game reads ambients.
    EnsureEngineRoot();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    InitFlareSystem();
    InstallAmbientSunServices();
    auto ambient = std::make_unique<qeAmbient>();
    ASSERT_TRUE(LoadAmbientFromFile(ambient.get(), L"AmbientPlay\\Saved.amb"));
    EXPECT_EQ(ambient->FogEnabled, 1);
    EXPECT_FLOAT_EQ(ambient->FogDensity, 0.0015f);
    EXPECT_FLOAT_EQ(ambient->FogColour.z, 0.78f);
    EXPECT_FLOAT_EQ(ambient->FogEndDistance, 1400.0f);
    ASSERT_EQ(ambient->Winds.ElementNum(), 2u);
    EXPECT_EQ(*ambient->Winds[1], 5);
    EXPECT_FLOAT_EQ(ambient->FogPower, 3.0f) << "the typed fog power";
    ASSERT_EQ(ambient->Flares.ElementNum(), 2u) << "the file's flare and the added one";
    const CFlare* added = GetFlare(*ambient->Flares[1]);
    EXPECT_NEAR(LengthFloat3(added->Position), 30000.0f, 200.0f) << "placed along the click's ray from the eye near the origin";
    ASSERT_EQ(added->FlarePart.ElementNum(), 1u);
    EXPECT_FLOAT_EQ(added->FlarePart[0]->PatchSize, 2000.0f);
    const CFlare* flare = GetFlare(*ambient->Flares[0]);
    EXPECT_EQ(flare->Sort, 3);
    EXPECT_FLOAT_EQ(flare->Size, 1800.0f);
    ASSERT_EQ(flare->FlarePart.ElementNum(), 2u);
    EXPECT_FLOAT_EQ(flare->FlarePart[1]->PatchOffset, 0.4f);
    ASSERT_EQ(ambient->Suns.ElementNum(), 1u);
    const CMVSun* sun = static_cast<const CMVSun*>(ambient->Suns[0]);
    EXPECT_EQ(Narrow(sun->GetKeyName()), "SUN_LIGHTHOUSE");
    EXPECT_FLOAT_EQ(sun->Size, 60.0f);
    ASSERT_EQ(sun->Flares.ElementNum(), 1u);
    EXPECT_FLOAT_EQ(sun->Flares[0]->DelayRange[1], 12.0f);
    ambient->RefCount = 1;
    ReleseAmbient(&QEngine->AmbientMixer, ambient.get());
    ReleaseFlareSystem();
}

TEST(ShadewrightScreenPlayThrough, AViewModeChangesThePictureAndAnAddedScreenEffectIsSaved)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteTree(L"AmbientPlay");
    MakeFolders(L"AmbientPlay");
    // The screen-effect panel saves the data tree's effect table, which other tests read:
    // it is put back whatever happens here.
    const std::wstring EFFECTS = L"Data\\Base\\PostProcessingEffect.mvds";
    const std::string shippedEffects = ReadFileBytes(EFFECTS);
    ASSERT_FALSE(shippedEffects.empty());
    struct PutBack {
        const std::wstring& Path;
        const std::string&  Bytes;
        ~PutBack() { WriteFileBytes(Path, Bytes); }
    } putBack{ EFFECTS, shippedEffects };
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    ASSERT_TRUE(play.StartEditor()) << play.LastFailure();
    GameStateDump dump;

    // V shows the view options with the final view; the overdraw view changes the picture
    // of the scene right of the panels, the final view brings it back.
    ASSERT_TRUE(play.PressKey("v")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(26); }, StepMs, &dump))
        << "V shows the view options";
    ASSERT_NE(dump.FindControl(26, "RBT_VIEW_FINAL"), nullptr);
    EXPECT_EQ(dump.FindControl(26, "RBT_VIEW_FINAL")->State, "checked");
    // Alt+C toggles the coordinate axes; the shown panel's box follows.
    ASSERT_NE(dump.FindControl(26, "CHB_SHOW_COORD"), nullptr);
    EXPECT_EQ(dump.FindControl(26, "CHB_SHOW_COORD")->State, "checked");
    ASSERT_TRUE(play.PressKey("alt+c")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* box = d.FindControl(26, "CHB_SHOW_COORD");
            return box && box->State == "unchecked";
        },
        StepMs, &dump))
        << "Alt+C hides the axes";
    ASSERT_TRUE(play.PressKey("alt+c")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* box = d.FindControl(26, "CHB_SHOW_COORD");
            return box && box->State == "checked";
        },
        StepMs, &dump))
        << "Alt+C shows the axes again";
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    ScreenImage finalView;
    ASSERT_TRUE(play.ScreenshotImage(L"ViewOptionsFinal.png", &finalView)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(26, "RBT_VIEW_OVERDRAW")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* radio = d.FindControl(26, "RBT_VIEW_OVERDRAW");
            return radio && radio->State == "checked";
        },
        StepMs, &dump))
        << "the overdraw view is chosen";
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    ScreenImage overdraw;
    ASSERT_TRUE(play.ScreenshotImage(L"ViewOptionsOverdraw.png", &overdraw)) << play.LastFailure();
    // The editor's window lies at the screen's top left: the scene right of the view
    // options panel.
    const int sceneX = 480, sceneY = 130, sceneW = 480, sceneH = 500;
    EXPECT_GT(overdraw.ChangedShare(finalView, sceneX, sceneY, sceneW, sceneH), 0.3f)
        << "the overdraw view did not change the scene";
    ASSERT_TRUE(play.ClickControl(26, "RBT_VIEW_FINAL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(4)) << play.LastFailure();
    ScreenImage finalAgain;
    ASSERT_TRUE(play.ScreenshotImage(L"ViewOptionsFinalAgain.png", &finalAgain)) << play.LastFailure();
    EXPECT_LT(finalAgain.ChangedShare(finalView, sceneX, sceneY, sceneW, sceneH), 0.05f)
        << "the final view did not come back";

    // The toolbar's screen effects: the Flash row made the work copy, renamed, added by
    // name and the table saved.
    ASSERT_TRUE(play.ClickControl(3, "BTN_POSTPROCESSING")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(45, "LSB_EFFECTLIST") != nullptr; },
                                  StepMs, &dump))
        << "the toolbar shows the screen effects";
    const DumpedControl effectList = *dump.FindControl(45, "LSB_EFFECTLIST");
    ASSERT_TRUE(play.Click(effectList.CentreX(), effectList.Y + 30.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* name = d.FindControl(45, "EDB_NAME");
            return name && name->Text == "Flash";
        },
        StepMs, &dump))
        << "the Flash row is the work copy";
    ASSERT_TRUE(play.ClickAndClearEditBox(45, "EDB_NAME")) << play.LastFailure();
    ASSERT_TRUE(play.TypeText("glow2")) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("Return")) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(45, "BTN_ADD")) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(45, "BTN_SAVE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Screen effects saved: Data\\Base\\PostProcessingEffect.mvds", StepMs), 0);

    // The panel's brightness box is the post chain's own: 1 brightens the drawn scene, 0
    // gives it back.
    auto setBrightness = [&](const char* text) {
        if (!play.ClickAndClearEditBox(45, "EDB_BRIGHTNESS")) {
            return false;
        }
        return play.TypeText(text) && play.PressKey("Return") && play.WaitFrames(4);
    };
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    ScreenImage plainScene;
    ASSERT_TRUE(play.ScreenshotImage(L"ScreenValuesPlain.png", &plainScene)) << play.LastFailure();
    ASSERT_TRUE(setBrightness("1")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* box = d.FindControl(45, "EDB_BRIGHTNESS");
            return box && box->Text == "1";
        },
        StepMs, &dump))
        << "the brightness box holds 1";
    ScreenImage brighter;
    ASSERT_TRUE(play.ScreenshotImage(L"ScreenValuesBrighter.png", &brighter)) << play.LastFailure();
    EXPECT_GT(brighter.ChangedShare(plainScene, sceneX, sceneY, sceneW, sceneH), 0.3f)
        << "the screen brightness did not change the scene";
    ASSERT_TRUE(setBrightness("0")) << play.LastFailure();
    ScreenImage plainAgain;
    ASSERT_TRUE(play.ScreenshotImage(L"ScreenValuesPlainAgain.png", &plainAgain)) << play.LastFailure();
    EXPECT_LT(plainAgain.ChangedShare(plainScene, sceneX, sceneY, sceneW, sceneH), 0.05f)
        << "the scene did not come back";

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    // An effect with no texture has none to look up: the writer logs the look-up of its row.
    for (const std::string& line :
         UnexplainedErrorLines(play.Log(), { "Error! QueryFieldString(Wrong Base Link):EffectTextures" })) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    ASSERT_TRUE(WriteFileBytes(L"AmbientPlay\\Effects.mvds", ReadFileBytes(EFFECTS)));
    ASSERT_TRUE(WriteFileBytes(EFFECTS, shippedEffects));

    EnsureEngineRoot();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    // The game's post-effect table lists the added effect with the Flash row's values.
    ASSERT_TRUE(LoadPostProcessingEffectsPredefinition(L"AmbientPlay\\Effects.mvds"));
    const CContainer<SPostProcessingEffect>& effects = GetPostEffectSystem()->Predefinitions;
    const SPostProcessingEffect* glow = nullptr;
    const SPostProcessingEffect* flash = nullptr;
    for (uint32_t i = 0; i < effects.ElementNum(); i++) {
        glow = Narrow(effects[i]->Name) == "glow2" ? effects[i] : glow;
        flash = Narrow(effects[i]->Name) == "Flash" ? effects[i] : flash;
    }
    ASSERT_NE(glow, nullptr) << "the added effect is in the saved table";
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(Narrow(effects[effects.ElementNum() - 1]->Name), "glow2") << "appended at the end";
    EXPECT_FLOAT_EQ(glow->Duration, 0.5f);
    EXPECT_EQ(glow->ShaderIndex, flash->ShaderIndex);
    EXPECT_EQ(glow->ColorCurve.GetPointNum(), 2);
    ReleasePostProcessingEffects();
}

TEST(ShadewrightForceFeedbackPlayThrough, APointDeletedInTheListAndTheCurveEditorIsSavedAndReadsBack)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteTree(L"AmbientPlay");
    MakeFolders(L"AmbientPlay");
    // The panel saves the data tree's force-feedback table, which other tests read: it is
    // put back whatever happens here.
    const std::wstring RUMBLES = L"Data\\Base\\ForceFeedback.mvds";
    const std::string shippedRumbles = ReadFileBytes(RUMBLES);
    ASSERT_FALSE(shippedRumbles.empty());
    struct PutBack {
        const std::wstring& Path;
        const std::string&  Bytes;
        ~PutBack() { WriteFileBytes(Path, Bytes); }
    } putBack{ RUMBLES, shippedRumbles };
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    ASSERT_TRUE(play.StartEditor()) << play.LastFailure();
    GameStateDump dump;

    // The toolbar shows the force feedback with its first effect, BuildingPlaced (points at
    // 0, 0.15 and 0.3), and below it the curve points panel listing them.
    ASSERT_TRUE(play.ClickControl(3, "BTN_FORCEFEEDBACK")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* name = d.FindControl(47, "EDB_NAME");
            return d.IsPanelVisible(47) && name && name->Text == "BuildingPlaced" && d.IsPanelVisible(15) &&
                   d.FindControl(15, "LSB_GRAPH") != nullptr;
        },
        StepMs, &dump))
        << "the toolbar shows the force feedback and its point list";
    const DumpedControl points = *dump.FindControl(15, "LSB_GRAPH");
    auto boxesShow = [&](const std::string& value, const std::string& time) {
        return play.WaitForState(
            [&](const GameStateDump& d) {
                const DumpedControl* v = d.FindControl(15, "EDB_SIZECOLOR");
                const DumpedControl* t = d.FindControl(15, "EDB_TIME");
                return v && t && v->Text == value && t->Text == time;
            },
            StepMs, &dump);
    };
    // A click on the second row shows its point; a right click deletes it and the row below
    // moves up into its place.
    ASSERT_TRUE(play.Click(points.CentreX(), points.Y + 30.0f)) << play.LastFailure();
    EXPECT_TRUE(boxesShow("12000.00, 4000.00", "0.15"))
        << "the second point in the boxes; list at " << points.X << ", " << points.Y << " size " << points.Width
        << " x " << points.Height << "; " << dump.Situation();
    ASSERT_TRUE(play.RightClick(points.CentreX(), points.Y + 30.0f)) << play.LastFailure();
    EXPECT_TRUE(boxesShow("0.00, 0.00", "0.00")) << "the boxes at zero after the delete";
    ASSERT_TRUE(play.Click(points.CentreX(), points.Y + 30.0f)) << play.LastFailure();
    EXPECT_TRUE(boxesShow("0.00, 0.00", "0.30")) << "the last point is now the second row";

    // The curve editor on the work curve: its first point deleted by a right click on its row.
    ASSERT_TRUE(play.ClickControl(47, "BTN_OPENGRAPH")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return d.IsPanelVisible(48) && d.FindControl(48, "LSB_GRAPHHOLDER") != nullptr; },
        StepMs, &dump))
        << "the curve editor opens on the work curve";
    const DumpedControl held = *dump.FindControl(48, "LSB_GRAPHHOLDER");
    ASSERT_TRUE(play.RightClick(held.CentreX(), held.Y + 10.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    // Renamed and saved.
    ASSERT_TRUE(play.ClickAndClearEditBox(47, "EDB_NAME")) << play.LastFailure();
    ASSERT_TRUE(play.TypeText("Placed2")) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(47, "BTN_SAVEGRAPH")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Force feedback saved: Data\\Base\\ForceFeedback.mvds", StepMs), 0);

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    for (const std::string& line : UnexplainedErrorLines(play.Log(), {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    ASSERT_TRUE(WriteFileBytes(L"AmbientPlay\\Rumbles.mvds", ReadFileBytes(RUMBLES)));
    ASSERT_TRUE(WriteFileBytes(RUMBLES, shippedRumbles));

    // The engine's force-feedback reader: the renamed effect with the one point left (0.3),
    // the others as they were.
    EnsureEngineRoot();
    ReleaseForceFeedback();
    LoadForceFeedback(L"AmbientPlay\\Rumbles.mvds");
    const CContainer<ForceFeedbackEffect>& rumbles = GetPredefinedForceFeedback();
    ASSERT_EQ(rumbles.ElementNum(), 3u);
    EXPECT_EQ(Narrow(rumbles[0]->Name), "Placed2");
    ASSERT_EQ(rumbles[0]->GetPointNum(), 1) << "both deleted points are gone";
    EXPECT_FLOAT_EQ(rumbles[0]->GetPointPtWithId(0)->time, 0.3f);
    EXPECT_EQ(Narrow(rumbles[1]->Name), "BuildingCollapsed");
    EXPECT_EQ(rumbles[1]->GetPointNum(), 3);
    EXPECT_EQ(Narrow(rumbles[2]->Name), "MonthPassed");
    ReleaseForceFeedback();
}
