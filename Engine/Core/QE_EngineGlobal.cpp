/*
 * Sets up and tears down the engine's root object and the global pointer to it. Construction gives
 * scalar members their start values, then clears the tables and creates the two heap-owned
 * managers, which the destructor frees before the members destroy themselves. Two helpers serve
 * the running engine: one empties the emitter pool ahead of teardown, the other maps a language
 * number to its text folder.
 */
#include "QE_EngineGlobal.h"
#include "QE_MaterialList.h"
#include "QE_TextureList.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_ModList.h"
#include <cstring>

// Neither the constructor nor the destructor touches this pointer, so the code that creates the
// root must also set it; it is null until then.
QE_EngineGlobalClass* QEngine = nullptr;

// Members absent from this list take the defaults in the class declaration. Some values belong
// together: FrameRateIndex 5 stands for 120 fps and so matches MinFrameTime of 1/120 s, and
// GameSpeed 0 selects the scale 1.0.
QE_EngineGlobalClass::QE_EngineGlobalClass()
    : ApplicationKind(APPLICATION_EDITOR)
    , MainThreadId((uint32_t)-1)
    , ProcessorThreadCount(1)
    , WorkerThreadCount(1)
    , InstanceHandle(nullptr)
    , WindowHandle(nullptr)
    , WindowType(2)
    , ScreenWidth(1280)
    , ScreenHeight(720)
    , WindowPosition{ 0.0f, 0.0f }
    , WindowFocused(1)
    , DesktopWidth(0)
    , DesktopHeight(0)
    , DisplayWidth(0)
    , DisplayHeight(0)
    , BackBufferWidth(0)
    , BackBufferHeight(0)
    , InputDeviceKind(0)
    , MouseSensitivity(1.0f)
    , PadBoundCodes{}
    , InGame(0)
    , PlayTime(0.0f)
    , GameClock(0.0f)
    , SecondClock(0.0f)
    , ClockSeconds(0.0)
    , ClockStartTick(0)
    , FrameDelta(0.0f)
    , RealFrameDelta(0.0f)
    , RunTime(0.0)
    , MeanFrameDelta(0.0f)
    , FrameSampleCount(0)
    , AddFrameStep(0)
    , LogSlowFrames(0)
    , LastFrameTime(0.0f)
    , MinFrameTime(1.0f / 120.0f)
    , FrameRateIndex(5)
    , FrameCounter(0)
    , GameDelta(0.0f)
    , DampedGameDelta(0.0f)
    , TimeScale(1.0f)
    , GameSpeed(0)
    , GameSpeedScales{ 1.0f, 2.0f, 5.0f, 10.0f, 50.0f }
    , RealTimeGame(0)
    , PostEffectWeight(0.0f)
    , World(nullptr)
    , Windowed(1)
    , OptionVSync(0)
    , FirstMatchingRefresh(0)
    , IndependentBlend(1)
    , AmbientOcclusionOn(0)
    , AOTargetWidth(1)
    , AOTargetHeight(1)
    , VSyncState(0)
    , AdapterIndex(0)
    , VideoMemoryMB(0)
    , FeatureLevel(0)
    , MultisampleCount(1)
    , MultisampleQuality(0)
    , LiveVertexBuffers(0)
    , LiveIndexBuffers(0)
    , VertexBufferRecreations(0)
    , FarPlaneDistance(0.0f)
    , UseModOverride(0)
    , UsePackages(1)
    , ActiveModList(nullptr)
    , ActiveModCount(0)
    , gameLanguage(14)
    , WindowWidth(1024)
    , WindowHeight(768)
    , GuiScale{ 1.0f, 1.0f }
    , EnvironmentQuality(2)
    , MultisampleSampleSetting(1)
    , MultisampleQualitySetting(0)
    , CascadeLevels(1)
    , CascadePartition{ 7, 27, 100 }
    , ShadowMapSize(1024)
    , ContentUpdateIndex(0)
    , ResolutionLocked(0)
    , LastVersion(0)
    , RunGameCounter(0)
    , RunLastUpdateCounter(0)
    , LongestRun(0.0f)
    , TutorialOff(0)
{
    memset(SettingPairs, 0, sizeof(SettingPairs));
    memset(PendingSettingPairs, 0, sizeof(PendingSettingPairs));
    // The clear has to precede the two assignments below, or it would switch those options off
    // again.
    memset(OptionFlags, 0, sizeof(OptionFlags));
    OptionFlags[CHC_SWITCHTOBESTADAPTER] = 1;
    OptionFlags[CHC_SHADOWS] = 1;              // the sun casts shadows unless the options say otherwise
    AdapterDescription[0] = 0;
    WorkingDirectory[0] = 0;
    // The number is the destination's capacity in characters and must follow the array size in the
    // class.
    copywchar(L"Data", 32, DataFolder);
    WorldFolder[0] = 0;
    copywchar(L"World\\", 64, WorldFolderCopy);
    MakeIdentityMatrix(SecondViewMatrix);
    MaterialList = new CMaterialList();
    TextureManager = new TextureList();
    // The count never goes down when a root is destroyed, so a second root gets 2 even if it lands
    // at the first one's address.
    static uint32_t rootsMade = 0;
    RootSerial = ++rootsMade;
}

QE_EngineGlobalClass::~QE_EngineGlobalClass()
{
    // The material list first (it logs its animated-texture list), then the texture
    // manager and the objects the engine kept; the emitter pool (its last record first),
    // the DLC list, the curves and the rest go with the members, in the reverse of their
    // order.
    delete MaterialList;
    MaterialList = nullptr;
    delete TextureManager;
    TextureManager = nullptr;
    EngineObjects.DeleteAllPointers();
    // The array must come from new[]; with no active mods the pointer is null and the delete does
    // nothing.
    delete[] ActiveModList;
    ActiveModList = nullptr;
    ActiveModCount = 0;
}

void QE_EngineGlobalClass::ReleaseParticleEmitters()
{
    // Iterates by reference, so the pool's own emitters are released and not copies. They stay
    // constructed until the root is destroyed.
    for (CParticleEmiter& emitter : ParticleEmitters) {
        emitter.Release();
    }
}

// The position is the language number, so reordering entries would change every language's folder.
// Entry 14 repeats English because gameLanguage starts at 14, which lets a lookup before the
// option is applied succeed without a log entry.
static const wChar* LanguageFolders[] = {
    L"Data\\Texts\\english", L"Data\\Texts\\german", L"Data\\Texts\\spanish", L"Data\\Texts\\french",
    L"Data\\Texts\\chinese", L"Data\\Texts\\japanese", L"Data\\Texts\\russian", L"Data\\Texts\\polish",
    L"Data\\Texts\\portugeseBR", L"Data\\Texts\\turkish", L"Data\\Texts\\italian", L"Data\\Texts\\hungarian",
    L"Data\\Texts\\korean", L"Data\\Texts\\mod", L"Data\\Texts\\english",
};

const wChar* QE_EngineGlobalClass::GetPathToLanguageFolder(uint32_t language)
{
    // The bound follows the table, now 15 entries. As the parameter is unsigned, a -1 passed in
    // becomes a huge number and is caught here too; the cast in the log shows it as -1 again.
    if (language >= sizeof(LanguageFolders) / sizeof(LanguageFolders[0])) {
        LogMessage(L"Error, wChar * QE_EngineGlobalClass::GetPathToLanguageFolder(gameLanguage language), language <%d> with index not implemented", (int)language);
        return LanguageFolders[0];
    }
    return LanguageFolders[language];
}
