// The editor's effect files as its user meets them: an assembly with a particle emitter
// and a beam opened through the toolbar, saved as a binary assembly (read back by the
// engine's loader), and the tools panel's conversion turning the binary file back into
// the text it started from; the shock-wave panel's export and preview, and an explosion
// previewed and stopped.
#include "PlayThrough.h"
#include "QE_Assembly.h"
#include "QE_EffectWriters.h"
#include "QE_EngineGlobal.h"
#include "QE_ParticleForces.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <string>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Editor effects play-through", true), 0);

const DWORD StepMs = Ceiling::StepMs;
const DWORD PanelMs = Ceiling::PanelMs;
const int Toolbar = 3;
const int ToolsPanel = 25;
const int Shockwaves = 46;
const int Explosions = 52;
const int ParticlePanel = 6;
const int CommandMenu = 62;
const int AssemblyPanel = 7;

const char* const SETTINGS =
    "Resolution: 1024 768\r\nShowHelpOnStart: 0\r\nAlternativeCameraMovement: 0\r\nSHOW_SELECTION_OUTLINE: 1\r\n"
    "ModsEnabled: 0\r\n";

bool AnswerNextDialog(const std::string& answer)
{
    return WriteFileBytes(L"FileDialog.answer.new", answer + "\n") &&
           MoveFileExW(L"FileDialog.answer.new", L"FileDialog.answer", MOVEFILE_REPLACE_EXISTING);
}

void Release(QE_Assembly& a)
{
    a.ReleaseAssemblyElements();
    a.Release();
}

// Data\EffectsRun\Crate.asb: a particle emitter of its own file (a gravity force, a life of
// 1.25 s) and a beam, in the text form the engine writes; the bytes are the start.
std::string WriteCrate()
{
    MakeFolders(L"Data\\EffectsRun");
    CParticleEmiter sparks;
    sparks.LifeTime = 1.25f;
    sparks.EmissionCount = 5;
    sparks.StartVelMin = qeFloat3(0.0f, 1.0f, 0.0f);
    sparks.StartVelMax = qeFloat3(0.0f, 2.0f, 0.0f);
    CQDL2Gravity* pull = new CQDL2Gravity();
    pull->Radius = 3.0f;
    pull->Strength = 2.0f;
    pull->EventHorizonRadius = 0.25f;
    sparks.Forces.Add(pull);
    sparks.SizeCurve.AddPoint(0.0f, qeFloat2(0.5f, 0.5f));
    SaveParticle(&sparks, L"Data\\EffectsRun\\Sparks.par");
    sparks.Release();
    CBeamEntity rope;
    rope.LifeTime = 2.0f;
    rope.Size.AddPoint(0.0f, 0.25f);
    SaveBeam(&rope, L"Data\\EffectsRun\\Rope.beam");
    rope.ReleaseBeamEntity();

    QE_Assembly made;
    made.FrustumRadius = 2.0f;
    wcscpy(made.KeyName, L"Crate");
    CParticleEmiter* e = made.ParticleEmitters.AddNew();
    e->LoadParticleEntityFromFile(L"Data\\EffectsRun\\Sparks.par");
    e->Position = qeFloat3(0.0f, 1.0f, 0.0f);
    e->ParentMatrix = &made.WorldMatrix;
    CBeamEntity* b = made.BeamEmitters.AddNew();
    b->LoadBeamFromFile(L"Data\\EffectsRun\\Rope.beam");
    b->ParentMatrix = &made.WorldMatrix;
    QE_Assembly::SaveAssembly(&made, L"Data\\EffectsRun\\Crate.asb");
    Release(made);
    // Read and written once more, so that the start is what the engine writes of its own read.
    QE_Assembly read;
    QE_Assembly::LoadModelEntity(&read, L"Data\\EffectsRun\\Crate.asb", true, 0);
    QE_Assembly::SaveAssembly(&read, L"Data\\EffectsRun\\Crate.asb");
    Release(read);
    return ReadFileBytes(L"Data\\EffectsRun\\Crate.asb");
}

// Ctrl held with a mouse button over the view while the mouse moves 80 pixels right.
void CtrlDrag(PlayThrough& play, int button)
{
    const std::string b = std::to_string(button);
    ASSERT_TRUE(play.MovePointerTo(512.0f, 400.0f)) << play.LastFailure();
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keydown Control_L", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(2));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown " + b, Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    for (int i = 0; i < 4; i++) {
        ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousemove_relative -- 20 0", Ceiling::CommandMs));
        ASSERT_TRUE(play.WaitFrames(2));
    }
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup " + b, Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(2));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keyup Control_L", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(2));
}

float Length(const qeFloat3& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

}   // namespace

TEST(ShadewrightEffectsPlayThrough, AnAssemblyWithEffectsIsSavedAsBinaryAndConvertedBackToItsText)
{
    EnsureEngineRoot();
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"Data\\EffectsRun");
    DeleteTree(L"TempData");
    const std::string start = WriteCrate();
    ASSERT_NE(start.find("Crate"), std::string::npos);

    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(3, &dump)) << play.LastFailure();

    // The tools panel's results go beside the tree (ticked before the assembly's panels
    // open over the box).
    ASSERT_TRUE(play.PressKey("t"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(ToolsPanel); }, PanelMs, &dump));
    const DumpedControl* toTemp = dump.FindControl(ToolsPanel, "CHB_SAVETOTEMP");
    ASSERT_NE(toTemp, nullptr);
    if (toTemp->State != "checked") {
        ASSERT_TRUE(play.ClickControl(ToolsPanel, "CHB_SAVETOTEMP")) << play.LastFailure();
        ASSERT_TRUE(play.WaitForState(
            [](const GameStateDump& d) {
                const DumpedControl* c = d.FindControl(ToolsPanel, "CHB_SAVETOTEMP");
                return c && c->State == "checked";
            },
            PanelMs, &dump));
    }
    ASSERT_TRUE(play.PressKey("t"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(ToolsPanel); }, PanelMs, &dump));

    // Opened through the toolbar, then saved as a binary assembly.
    ASSERT_TRUE(AnswerNextDialog("Data\\EffectsRun\\Crate.asb"));
    ASSERT_TRUE(play.ClickControl(Toolbar, "BTN_ASSEMBLY_LOAD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.HasCurrentAssembly == 1; }, PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("Data\\EffectsRun\\Crate_bin.asb"));
    ASSERT_TRUE(play.ClickControl(Toolbar, "BTN_ASSEMBLY_SAVECOMPRESS")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Assembly saved: Data\\EffectsRun\\Crate_bin.asb", StepMs), 0) << play.LastFailure();
    const std::string binary = ReadFileBytes(L"Data\\EffectsRun\\Crate_bin.asb");
    ASSERT_EQ(std::string("bin\0", 4), binary.substr(0, 4));
    {
        QE_Assembly back;
        ASSERT_EQ(0, QE_Assembly::LoadModelEntity(&back, L"Data\\EffectsRun\\Crate_bin.asb", true, 0));
        EXPECT_EQ(1, back.LoadedFromBinary);
        EXPECT_STREQ(L"Crate", back.KeyName);
        ASSERT_EQ(1u, back.ParticleEmitters.ElementNum());
        const CParticleEmiter* e = back.ParticleEmitters[0];
        EXPECT_FLOAT_EQ(1.25f, e->LifeTime);
        EXPECT_EQ(5, e->EmissionCount);
        EXPECT_FLOAT_EQ(1.0f, e->Position.y);
        ASSERT_EQ(1u, e->Forces.ElementNum());
        EXPECT_EQ(FORCE_GRAVITY, e->Forces[0]->Kind);
        EXPECT_FLOAT_EQ(3.0f, e->Forces[0]->Radius);
        EXPECT_FLOAT_EQ(0.25f, static_cast<const CQDL2Gravity*>(e->Forces[0])->EventHorizonRadius);
        ASSERT_EQ(1u, back.BeamEmitters.ElementNum());
        EXPECT_FLOAT_EQ(2.0f, back.BeamEmitters[0]->LifeTime);
        Release(back);
    }

    // The tools panel's conversion to text, beside the tree: the binary file turns back
    // into the text it started from, and the tree keeps its files.
    ASSERT_TRUE(play.PressKey("t"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(ToolsPanel); }, PanelMs, &dump));
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_ASBBATCHTXT")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Convert asb to text completed", Ceiling::PlayMs), 0) << play.LastFailure();
    EXPECT_EQ(start, ReadFileBytes(L"TempData\\Data\\EffectsRun\\Crate_bin.asb"));
    EXPECT_EQ(binary, ReadFileBytes(L"Data\\EffectsRun\\Crate_bin.asb"));
    EXPECT_EQ("", ReadFileBytes(L"TempData\\Data\\EffectsRun\\Crate.asb"));   // text already: not converted

    // The shock-wave panel from the toolbar: the start-up definition exported as its
    // fourteen script lines, and the preview started and stopped.
    ASSERT_TRUE(play.PressKey("t"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(ToolsPanel); }, PanelMs, &dump));
    ASSERT_TRUE(play.ClickControl(Toolbar, "BTN_SHOCKWAVE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(Shockwaves); }, PanelMs, &dump));
    const DumpedControl* name = dump.FindControl(Shockwaves, "EDB_NAME");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ("NewShockwave", name->Text);
    ASSERT_TRUE(play.ClickControl(Shockwaves, "BTN_SAVE")) << play.LastFailure();
    const char* const lines[] = {
        "float3 position = 0.00 0.00 0.00 ;", "float delay = 0.00 ;", "float3 color = 1.00 1.00 1.00 ;",
        "int shapeId = 0 ;", "int textureId = 0 ;", "int shaderId = 0 ;", "float radiusStart = 0.00 ;",
        "float radiusEnd = 100.00 ;", "float lifetime = 2.00 ;", "float distortion = 0.02 ;",
        "float refraction = 0.05 ;", "float yScale = 1.00 ;", "int fadeType = 0 ;",
        "shockwave delay position color shapeId textureId shaderId radiusStart radiusEnd lifetime distortion refraction "
        "yScale fadeType ;",
    };
    int after = 0;
    for (const char* line : lines) {
        const int at = play.WaitForLogLine(line, StepMs, after);
        EXPECT_GE(at, after) << line;
        after = at < 0 ? after : at;
    }
    ASSERT_TRUE(play.ClickControl(Shockwaves, "BTN_PLAYWEDIT")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Shockwave preview started", StepMs), 0) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(play.ClickControl(Shockwaves, "BTN_PLAYWEDIT")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Shockwave preview stopped", StepMs), 0) << play.LastFailure();

    // The explosion panel from the toolbar: a record added runs; hiding the panel stops it.
    ASSERT_TRUE(play.ClickControl(Toolbar, "BTN_EXPLOSIONS")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(Explosions); }, PanelMs, &dump));
    const DumpedControl* lifetime = dump.FindControl(Explosions, "EDB_LIFETIME");
    ASSERT_NE(lifetime, nullptr);
    EXPECT_EQ("5.0000", lifetime->Text);
    ASSERT_TRUE(play.ClickControl(Explosions, "CHB_ADDEXPLOSION")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Explosion 0 added: lifetime 5.0000", StepMs), 0) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5));
    ASSERT_TRUE(play.ClickControl(Toolbar, "BTN_EXPLOSIONS")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Explosions stopped: 1", StepMs), 0) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(Explosions); }, PanelMs, &dump));

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    for (const std::string& line : UnexplainedErrorLines(play.Log(), {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    DeleteTree(L"Data\\EffectsRun");
    DeleteTree(L"TempData");
}

// The particle emitter panel as its user meets it: the assembly's emitter chosen in the
// assembly editor's part list and opened with the particle mode button, its file opened by the toolbar, the lifetime typed over, a force
// added through the command menu and the emitter saved; the engine's reader gives back
// every field with the new lifetime and both forces.
TEST(ShadewrightEffectsPlayThrough, AParticleFileGetsANewLifetimeAndAForceAndIsSaved)
{
    EnsureEngineRoot();
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"Data\\EffectsRun");
    WriteCrate();

    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(3, &dump)) << play.LastFailure();
    ASSERT_TRUE(AnswerNextDialog("Data\\EffectsRun\\Crate.asb"));
    ASSERT_TRUE(play.ClickControl(Toolbar, "BTN_ASSEMBLY_LOAD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return d.HasCurrentAssembly == 1 && d.IsPanelVisible(7) && d.FindControl(7, "LSB_ASSEMBLYPARTS"); },
        PanelMs, &dump));

    // The beam's row in the part list makes it the selected beam; Ctrl with the right button
    // drags the end nearer to the pointer's ray, the other end stays, and the assembly
    // panel's box of that end shows where it went.
    const DumpedControl* parts = dump.FindControl(AssemblyPanel, "LSB_ASSEMBLYPARTS");
    ASSERT_NE(parts, nullptr);
    ASSERT_TRUE(play.Click(parts->X + 80.0f, parts->Y + 30.0f)) << play.LastFailure();   // row 1: Beam_0
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.Numbers("EditorBeam:").size() == 6; }, PanelMs,
                                  &dump)) << "the beam row selects the beam";
    const std::vector<float> beamBefore = dump.Numbers("EditorBeam:");
    CtrlDrag(play, 3);
    ASSERT_TRUE(play.WaitFrames(2, StepMs, &dump));
    const std::vector<float> beamAfter = dump.Numbers("EditorBeam:");
    ASSERT_EQ(beamAfter.size(), 6u);
    const qeFloat3 startMoved(beamAfter[0] - beamBefore[0], beamAfter[1] - beamBefore[1], beamAfter[2] - beamBefore[2]);
    const qeFloat3 endMoved(beamAfter[3] - beamBefore[3], beamAfter[4] - beamBefore[4], beamAfter[5] - beamBefore[5]);
    EXPECT_TRUE((Length(startMoved) > 0.05f) != (Length(endMoved) > 0.05f))
        << "one end moved: start by " << Length(startMoved) << ", end by " << Length(endMoved);
    const bool first = Length(startMoved) > 0.05f;
    char shown[96];
    snprintf(shown, sizeof(shown), "%0.2f, %0.2f, %0.2f", beamAfter[first ? 0 : 3], beamAfter[first ? 1 : 4],
             beamAfter[first ? 2 : 5]);
    const DumpedControl* endBox = dump.FindControl(AssemblyPanel, first ? "EDB_POSITION" : "EDB_POSITION2");
    ASSERT_NE(endBox, nullptr);
    EXPECT_EQ(endBox->Text, shown);

    // The emitter's row (the first; the beam's follows) selected in the part list makes it
    // the one the particle mode edits.
    parts = dump.FindControl(AssemblyPanel, "LSB_ASSEMBLYPARTS");
    ASSERT_NE(parts, nullptr);
    ASSERT_TRUE(play.Click(parts->X + parts->Width * 0.5f, parts->Y + 10.0f)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(Toolbar, "BTN_PARTICLE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(ParticlePanel); }, PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("Data\\EffectsRun\\Sparks.par"));
    ASSERT_TRUE(play.ClickControl(Toolbar, "BTN_PARTICLE_LOAD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* c = d.FindControl(ParticlePanel, "EDB_LIFETIME");
            return c && c->Text == "1.2500";
        },
        PanelMs, &dump));
    const DumpedControl* count = dump.FindControl(ParticlePanel, "EDB_EMISSIONCOUNT");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ("5", count->Text);

    // Ctrl with the right button moves the emitter in the view plane; Ctrl with the left
    // button turns its start velocities, whose boxes on the particle panel follow.
    ASSERT_TRUE(play.WaitFrames(2, StepMs, &dump));
    const std::vector<float> emitterBefore = dump.Numbers("EditorEmitter:");
    ASSERT_EQ(emitterBefore.size(), 9u);
    CtrlDrag(play, 3);
    ASSERT_TRUE(play.WaitFrames(2, StepMs, &dump));
    std::vector<float> emitterAfter = dump.Numbers("EditorEmitter:");
    ASSERT_EQ(emitterAfter.size(), 9u);
    EXPECT_GT(Length(qeFloat3(emitterAfter[0] - emitterBefore[0], emitterAfter[1] - emitterBefore[1],
                              emitterAfter[2] - emitterBefore[2])), 0.01f) << "the emitter moved";
    CtrlDrag(play, 1);
    ASSERT_TRUE(play.WaitFrames(2, StepMs, &dump));
    emitterAfter = dump.Numbers("EditorEmitter:");
    ASSERT_EQ(emitterAfter.size(), 9u);
    const qeFloat3 turnedMin(emitterAfter[3], emitterAfter[4], emitterAfter[5]);
    const qeFloat3 turnedMax(emitterAfter[6], emitterAfter[7], emitterAfter[8]);
    EXPECT_GT(std::fabs(turnedMin.x) + std::fabs(turnedMin.z), 0.01f) << "the start velocity turned";
    EXPECT_NEAR(Length(turnedMin), 1.0f, 1e-3f);
    EXPECT_NEAR(Length(turnedMax), 2.0f, 1e-3f);
    char velocity[96];
    snprintf(velocity, sizeof(velocity), "%0.2f, %0.2f, %0.2f", turnedMax.x, turnedMax.y, turnedMax.z);
    const DumpedControl* maxBox = dump.FindControl(ParticlePanel, "EDB_STARTVELOCITYMAX");
    ASSERT_NE(maxBox, nullptr);
    EXPECT_EQ(maxBox->Text, velocity);

    // The lifetime typed over: the old text taken away key by key, then 3.
    // The click at the box's right end puts the caret after the text, then every character taken.
    ASSERT_TRUE(play.ClickAndClearEditBox(ParticlePanel, "EDB_LIFETIME")) << play.LastFailure();
    ASSERT_TRUE(play.TypeText("3"));
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* c = d.FindControl(ParticlePanel, "EDB_LIFETIME");
            return c && c->Text == "3";
        },
        PanelMs, &dump))
        << "panel shown " << dump.IsPanelVisible(ParticlePanel) << ", lifetime text <"
        << (dump.FindControl(ParticlePanel, "EDB_LIFETIME") ? dump.FindControl(ParticlePanel, "EDB_LIFETIME")->Text : "none")
        << ">";

    // A force through the command menu's one entry.
    ASSERT_TRUE(play.ClickControl(ParticlePanel, "BTN_ADD_FORCE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(CommandMenu); }, PanelMs, &dump));
    const DumpedControl* entry = dump.FindControl(CommandMenu, "BTN_ENTRY_0");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(play.ClickControl(CommandMenu, "BTN_ENTRY_0")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* c = d.FindControl(ParticlePanel, "LSB_FORCELIST");
            return c && c->State.rfind("1/", 0) == 0;   // the new second force selected
        },
        PanelMs, &dump))
        << (dump.FindControl(ParticlePanel, "LSB_FORCELIST") ? dump.FindControl(ParticlePanel, "LSB_FORCELIST")->State : "");

    ASSERT_TRUE(AnswerNextDialog("Data\\EffectsRun\\Sparks_edit.par"));
    ASSERT_TRUE(play.ClickControl(Toolbar, "BTN_PARTICLE_SAVE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Particle saved: Data\\EffectsRun\\Sparks_edit.par", StepMs), 0) << play.LastFailure();
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);

    CParticleEmiter before;
    CParticleEmiter after;
    ASSERT_EQ(0, before.LoadParticleEntityFromFile(L"Data\\EffectsRun\\Sparks.par"));
    ASSERT_EQ(0, after.LoadParticleEntityFromFile(L"Data\\EffectsRun\\Sparks_edit.par"));
    EXPECT_FLOAT_EQ(3.0f, after.LifeTime);
    // The turned start velocities are in the saved file.
    EXPECT_NEAR(turnedMin.x, after.StartVelMin.x, 1e-3f);
    EXPECT_NEAR(turnedMin.y, after.StartVelMin.y, 1e-3f);
    EXPECT_NEAR(turnedMin.z, after.StartVelMin.z, 1e-3f);
    EXPECT_NEAR(turnedMax.y, after.StartVelMax.y, 1e-3f);
    EXPECT_EQ(before.EmissionCount, after.EmissionCount);
    EXPECT_EQ(before.EmissionKind, after.EmissionKind);
    EXPECT_EQ(before.SpaceType, after.SpaceType);
    EXPECT_EQ(before.BlendMode, after.BlendMode);
    EXPECT_FLOAT_EQ(before.Glow, after.Glow);
    EXPECT_FLOAT_EQ(before.Softness, after.Softness);
    EXPECT_FLOAT_EQ(before.EmissionDistance, after.EmissionDistance);
    EXPECT_FLOAT_EQ(before.LifeTimeRandom, after.LifeTimeRandom);
    ASSERT_EQ(1, after.SizeCurve.GetPointNum());
    EXPECT_FLOAT_EQ(0.5f, after.SizeCurve.Nodes[0]->value.x);
    ASSERT_EQ(2u, after.Forces.ElementNum());
    EXPECT_EQ(FORCE_GRAVITY, after.Forces[0]->Kind);
    EXPECT_FLOAT_EQ(3.0f, after.Forces[0]->Radius);
    EXPECT_FLOAT_EQ(2.0f, after.Forces[0]->Strength);
    EXPECT_EQ(FORCE_GRAVITY, after.Forces[1]->Kind);
    EXPECT_FLOAT_EQ(0.0f, after.Forces[1]->Radius);
    before.Release();
    after.Release();
    for (const std::string& line : UnexplainedErrorLines(play.Log(), {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    DeleteTree(L"Data\\EffectsRun");
}
