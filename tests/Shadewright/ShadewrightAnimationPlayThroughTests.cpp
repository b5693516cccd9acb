// The editor's animation folder commands as its user meets them: the tools panel's two
// buttons, the folder chosen through the dialog (answered by the answer file), a tree of
// animation files converted to binary, back to text and to binary again, each result read
// back by the engine's readers, and binary -> text -> binary giving the same bytes.
#include "FbxDocumentWriter.h"
#include "FbxSceneWriter.h"
#include "PlayThrough.h"
#include "QE_Animation.h"
#include "QE_AnimationSystem.h"
#include "QE_StaticMeshList.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Editor animation play-through", true), 0);

const DWORD StepMs = Ceiling::StepMs;
const DWORD PanelMs = Ceiling::PanelMs;
const int ToolsPanel = 25;

const char* const SETTINGS =
    "Resolution: 1024 768\r\nShowHelpOnStart: 0\r\nAlternativeCameraMovement: 0\r\nSHOW_SELECTION_OUTLINE: 1\r\n"
    "ModsEnabled: 0\r\n";

bool AnswerFolder(const std::string& folder)
{
    return WriteFileBytes(L"FileDialog.answer.new", folder + "\n")
           && MoveFileExW(L"FileDialog.answer.new", L"FileDialog.answer", MOVEFILE_REPLACE_EXISTING);
}

bool IsBinary(const std::string& bytes)
{
    return bytes.compare(0, 6, "binver") == 0;
}

TEST(ShadewrightAnimationPlayThrough, ToolsPanelConvertsAFolderOfAnimationsBothWays)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"AnimationRun");
    MakeFolders(L"AnimationRun\\Sub");
    const std::string banner = ReadFileBytes(L"Data\\Models\\Banner\\Banner.ani");
    ASSERT_FALSE(banner.empty());
    ASSERT_TRUE(WriteFileBytes(L"AnimationRun\\Banner.ani", banner));
    ASSERT_TRUE(WriteFileBytes(L"AnimationRun\\Sub\\Sway.ani", ReadFileBytes(L"Data\\Models\\Banner\\Sway.ani")));
    ASSERT_TRUE(WriteFileBytes(L"AnimationRun\\Kept.ANI", banner));
    QE_Mesh source;
    ASSERT_TRUE(LoadAnimModel(&source.Animations, L"AnimationRun\\Banner.ani", nullptr));
    ASSERT_GT(source.Animations.GetBoneCount(), 0);

    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(5, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("t"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(ToolsPanel); }, PanelMs, &dump));

    // To binary: the text files keep their skeleton; the upper-case extension is passed over.
    ASSERT_TRUE(AnswerFolder("AnimationRun"));
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_ANIMATIONSTOBIN")) << play.LastFailure();
    const int firstBinary = play.WaitForLogLine("Convert all morva mesh in folder to bin completed", StepMs);
    ASSERT_GE(firstBinary, 0) << play.LastFailure();
    EXPECT_EQ(banner, ReadFileBytes(L"AnimationRun\\Kept.ANI"));
    const std::string binary = ReadFileBytes(L"AnimationRun\\Banner.ani");
    ASSERT_TRUE(IsBinary(binary));
    QE_Mesh fromBinary;
    ASSERT_TRUE(LoadAnimationFromFileBin(&fromBinary.Animations, L"AnimationRun\\Banner.ani"));
    ASSERT_EQ(source.Animations.GetBoneCount(), fromBinary.Animations.GetBoneCount());
    ASSERT_EQ(source.Animations.Clips.ElementNum(), fromBinary.Animations.Clips.ElementNum());
    for (uint32_t c = 0; c < source.Animations.Clips.ElementNum(); c++) {
        EXPECT_STREQ(source.Animations.Clips[c]->Name, fromBinary.Animations.Clips[c]->Name);
    }
    EXPECT_STREQ(source.Animations.Bones[1].Name, fromBinary.Animations.Bones[1].Name);
    EXPECT_TRUE(IsBinary(ReadFileBytes(L"AnimationRun\\Sub\\Sway.ani")));

    // Back to text: read by the text reader with the same bones and clips.
    ASSERT_TRUE(AnswerFolder("AnimationRun"));
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_ANIMATIONSTOTXT")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Convert all bin .ani in folder to txt .ani completed", StepMs), 0) << play.LastFailure();
    EXPECT_EQ(0u, ReadFileBytes(L"AnimationRun\\Banner.ani").find("txt\t\r\n\tBones:\r\n"));
    QE_Mesh fromText;
    ASSERT_TRUE(LoadAnimModel(&fromText.Animations, L"AnimationRun\\Banner.ani", nullptr));
    EXPECT_EQ(source.Animations.GetBoneCount(), fromText.Animations.GetBoneCount());
    EXPECT_EQ(source.Animations.Clips.ElementNum(), fromText.Animations.Clips.ElementNum());

    // And to binary again: the same bytes as the first binary.
    ASSERT_TRUE(AnswerFolder("AnimationRun"));
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_ANIMATIONSTOBIN")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Convert all morva mesh in folder to bin completed", StepMs, firstBinary + 1), 0) << play.LastFailure();
    EXPECT_EQ(binary, ReadFileBytes(L"AnimationRun\\Banner.ani"));

    // A folder that is not there: the error line, never the completion.
    ASSERT_TRUE(AnswerFolder("AnimationRun\\Missing"));
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_ANIMATIONSTOTXT")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Error! Pick a Directory and convert all ani: a folder could not be listed", StepMs), 0)
        << play.LastFailure();

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    const std::vector<std::string> unexplained =
        UnexplainedErrorLines(play.Log(), { "Error! ConvertAllAnimationFiles <",
                                            "Error! Pick a Directory and convert all ani: a folder could not be listed" });
    for (const std::string& line : unexplained) {
        ADD_FAILURE() << "unexplained: " << line;
    }
}

// The first bone's position in the dump's pose line, or a huge value without one.
float FirstBoneX(const GameStateDump& dump)
{
    const std::vector<std::string> bones = dump.Fields("EditorBones:");
    return bones.size() >= 5 ? std::stof(bones[2]) : 1e30f;
}

// A skinned character dropped on the window: imported skinned with its files beside it; the
// animation editor plays its clip (the bones of the dump move) and renames it; the
// animation-system panel adds a variable and a transition with a condition on it and saves;
// the engine's readers take back the clip, bones, keys, transitions and conditions, and a
// second save of each file gives the same bytes.
TEST(ShadewrightAnimationPlayThrough, ASkinnedModelIsPlayedRenamedAndItsGraphEditedAndSaved)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"FileDialog.answer");
    DeleteFileW(L"DropFiles.request");
    DeleteTree(L"SkinRun");
    MakeFolders(L"SkinRun");
    ASSERT_TRUE(WriteFileBytes(L"SkinRun\\Walker.fbx",
                               FbxWriteBinary(FbxSceneDocument(FbxSkinnedTestScene(), 7500), 7500, FBX_ARRAYS_DEFLATED)));

    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(5, &dump)) << play.LastFailure();
    wchar_t here[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, here);
    const std::string folder = Narrow(here);
    auto drop = [&](const std::string& file) {
        const std::string request = "500 400\n" + folder + "\\" + file + "\n";
        return WriteFileBytes(L"DropFiles.request.new", request) &&
               MoveFileExW(L"DropFiles.request.new", L"DropFiles.request", MOVEFILE_REPLACE_EXISTING);
    };
    ASSERT_TRUE(drop("Data\\Models\\Lairs\\BearLair.asb"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.HasCurrentAssembly == 1 && d.IsPanelVisible(7); },
                                  PanelMs, &dump))
        << play.LastFailure();

    // The drop: a skinned import, its four files beside the FBX file, its two bones posed.
    ASSERT_TRUE(drop("SkinRun\\Walker.fbx"));
    EXPECT_GE(play.WaitForLogLine("ImportFBX <SkinRun\\Walker.fbx>: a skinned scene, imported as a skinned model", StepMs), 0)
        << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.Fields("EditorBones:").size() == 8; }, PanelMs, &dump))
        << play.LastFailure();
    for (const wchar_t* file : { L"SkinRun\\Walker.mdl", L"SkinRun\\Walker.mtr", L"SkinRun\\Walker.ani", L"SkinRun\\Walker.anisys" }) {
        EXPECT_FALSE(ReadFileBytes(file).empty()) << Narrow(file);
    }

    // The animation mode: panel 28 lists the clip; playing moves the first bone.
    ASSERT_TRUE(play.ClickControl(3, "BTN_ANIMATION")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(28); }, PanelMs, &dump))
        << play.LastFailure();
    const DumpedControl* name = dump.FindControl(28, "EDB_ANIMNAME");
    ASSERT_NE(nullptr, name);
    EXPECT_EQ("Walk_Cycle", name->Text);
    ASSERT_TRUE(play.ClickControl(3, "CHB_ANIMATION_PLAY")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2, StepMs, &dump)) << play.LastFailure();
    const float playing = FirstBoneX(dump);
    EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return std::fabs(FirstBoneX(d) - playing) > 0.05f; }, PanelMs,
                                  &dump))
        << "the bones move: " << play.LastFailure();
    // Stopped, the pose holds.
    ASSERT_TRUE(play.ClickControl(3, "CHB_ANIMATION_PLAY")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2, StepMs, &dump)) << play.LastFailure();
    const float stopped = FirstBoneX(dump);
    ASSERT_TRUE(play.WaitFrames(10, StepMs, &dump)) << play.LastFailure();
    EXPECT_EQ(stopped, FirstBoneX(dump));

    // Rename: the box emptied, the new name typed and committed.
    ASSERT_TRUE(play.ClickAndClearEditBox(28, "EDB_ANIMNAME")) << play.LastFailure();
    ASSERT_TRUE(play.TypeText("Stride"));
    ASSERT_TRUE(play.PressKey("Return"));
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump)) << play.LastFailure();
    // The box was emptied before the new name was typed: the name is the typed one alone.
    const DumpedControl* typed = dump.FindControl(28, "EDB_ANIMNAME");
    ASSERT_NE(nullptr, typed);
    const std::string clipName = typed->Text;
    EXPECT_EQ("Stride", clipName);
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) {
        const std::vector<std::string> c = d.Fields("EditorClips:");
        return c.size() == 4 && c[2] == clipName;
    }, PanelMs, &dump)) << "the clip is renamed: " << play.LastFailure();

    // The loop sort: the combo opened by its button, its fourth entry chosen; the clip plays
    // by it.
    const DumpedControl* loop = dump.FindControl(28, "COM_LOOPSORT");
    ASSERT_NE(nullptr, loop);
    const DumpedControl opened = *loop;
    ASSERT_TRUE(play.Click(opened.X + opened.Width - 8.0f, opened.Y + 8.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2, StepMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.Click(opened.X + 40.0f, opened.Y + 16.0f + 16.0f * 3.0f + 8.0f)) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const std::vector<std::string> c = d.Fields("EditorClips:");
        return c.size() == 4 && c[3] == "3";
    }, PanelMs, &dump)) << "the clip's loop sort: " << play.LastFailure();

    // The animation system: a variable, then a transition of the first node conditioned on it.
    ASSERT_TRUE(play.ClickControl(3, "BTN_ANIMATION_SYSTEM")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(51); }, PanelMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(51, "BTN_ADDVAR")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* v = d.FindControl(51, "EDB_GLOBALVAR");
        return v && v->Text == "NewVar";
    }, PanelMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(51, "RDB_ANIMATIONS")) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(51, "BTN_ADD_TRANSITION_NODE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(51, "EDB_TRANS_COND1_SORT") != nullptr; },
                                  PanelMs, &dump))
        << play.LastFailure();

    // The saves: the graph and the binary animation, each twice.
    const auto save = [&](int panel, const char* button, const std::string& path, const std::string& line, int from) {
        EXPECT_TRUE(WriteFileBytes(L"FileDialog.answer.new", path + "\n") &&
                    MoveFileExW(L"FileDialog.answer.new", L"FileDialog.answer", MOVEFILE_REPLACE_EXISTING));
        EXPECT_TRUE(play.ClickControl(panel, button)) << play.LastFailure();
        return play.WaitForLogLine(line, StepMs, from, true);
    };
    const int graphSaved = save(51, "BTN_SAVE_ANISYS", "SkinRun\\Edited.anisys", "Animation system saved: ", 0);
    ASSERT_GE(graphSaved, 0) << play.LastFailure();
    const std::string graph = ReadFileBytes(L"SkinRun\\Edited.anisys");
    ASSERT_GE(save(51, "BTN_SAVE_ANISYS", "SkinRun\\Edited.anisys", "Animation system saved: ", graphSaved + 1), 0);
    EXPECT_EQ(graph, ReadFileBytes(L"SkinRun\\Edited.anisys"));
    const int clipSaved = save(3, "BTN_ANIMATION_SAVECOM", "SkinRun\\Edited.ani", "Animation saved: ", 0);
    ASSERT_GE(clipSaved, 0) << play.LastFailure();
    const std::string clips = ReadFileBytes(L"SkinRun\\Edited.ani");
    ASSERT_GE(save(3, "BTN_ANIMATION_SAVECOM", "SkinRun\\Edited.ani", "Animation saved: ", clipSaved + 1), 0);
    EXPECT_EQ(clips, ReadFileBytes(L"SkinRun\\Edited.ani"));

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);

    // Read back: the renamed clip with its two tracks of 31 keys over the two bones, the
    // first node with its new transition and condition on the variable.
    QE_Mesh model;
    ASSERT_TRUE(LoadAnimationFromFileBin(&model.Animations, L"SkinRun\\Edited.ani"));
    ASSERT_EQ(2, model.Animations.GetBoneCount());
    EXPECT_STREQ(L"Hip", model.Animations.Bones[0].Name);
    EXPECT_STREQ(L"Leg", model.Animations.Bones[1].Name);
    ASSERT_EQ(1u, model.Animations.Clips.ElementNum());
    EXPECT_EQ(clipName, Narrow(model.Animations.Clips[0]->Name)) << "the renamed clip";
    ASSERT_EQ(2u, model.Animations.Clips[0]->Tracks.ElementNum());
    EXPECT_EQ(31, model.Animations.Clips[0]->Tracks[1]->Keys.Size);
    AnimationSystem system(&model);
    system.LoadAnimationSystem(L"SkinRun\\Edited.anisys");
    ASSERT_EQ(1u, system.Runtime.Nodes.ElementNum());
    ASSERT_EQ(1u, system.Runtime.Bools.ElementNum());
    EXPECT_STREQ(L"NewVar", system.Runtime.Bools[0]->Name);
    const SkinNode* node = system.Runtime.Nodes[0];
    ASSERT_EQ(2u, node->Transitions.ElementNum());
    const Transition* added = node->Transitions[1];
    EXPECT_EQ(node, added->Next);
    ASSERT_EQ(1u, added->Conditions.ElementNum());
    EXPECT_EQ(&system.Runtime.Bools[0]->Value, added->Conditions[0]->Left.BoolValue);
    EXPECT_EQ(COP_Equal, added->Conditions[0]->Operator);

    const std::vector<std::string> unexplained = UnexplainedErrorLines(play.Log(), {});
    for (const std::string& line : unexplained) {
        ADD_FAILURE() << "unexplained: " << line;
    }
}

}   // namespace
