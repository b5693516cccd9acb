// Applying options: each option's current value becomes its old value and is turned
// into the engine setting its key drives.
#include "QE_ApplySettings.h"
#include "QE_Options.h"
#include "QE_GameConfiguration.h"
#include "QE_InputActions.h"
#include "QE_Input.h"
#include "QE_KeyNames.h"
#include "QE_DataLoad.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "QE_Log.h"
#include "QE_Sound.h"

// ApplySettings walks the choice, check, slider and key binding lists and hands each entry to
// SettingLogic. That one settles key bindings by action id, and finds the list of the other
// options by pointer before passing them to ApplyChoice, ApplyCheck or ApplySlider. These write to
// the global QEngine, whichever container is applied, and return false for a key they don't know
// so that SettingLogic can log it. A launcher resolution needs SetDisplayResolutionList first.
// LastAppliedLanguage starts at 15, past the 14 language entries (0 to 13), so the first language
// found in the list counts as a change.
uint32_t LastAppliedLanguage = 15;
ApplySettingsServices ApplySettingsServicesTable;

namespace {

const int (*DisplayResolutions)[2] = nullptr;   // the launcher's list of display modes
// Stays 0 while there is no list, so the range check in ApplyChoice rejects every index before the
// null pointer is read.
int DisplayResolutionCount = 0;

// The position in this array is the number stored in gameLanguage, for example L"LANG_GERMAN"
// gives 1. Reordering the entries or inserting one in the middle changes the meaning of that
// number.
const wChar* LanguageChoices[] = {
    L"LANG_ENGLISH", L"LANG_GERMAN", L"LANG_SPANISH", L"LANG_FRENCH", L"LANG_CHINESE",
    L"LANG_JAPANESE", L"LANG_RUSSIAN", L"LANG_POLISH", L"LANG_PORTUGESE", L"LANG_TURKISH",
    L"LANG_ITALIAN", L"LANG_HUNGARIAN", L"LANG_KOREAN", L"LANG_MOD",
};

// Pairs an option's key with the slot of QEngine->OptionFlags that it fills.
struct CheckFlagName {
    const wChar* KeyName;
    ECheckOption Flag;
};
// Checks that only need their flag stored, apart from two that ApplyCheck also mirrors into a
// field of their own. Checks that drive something else are handled by name after the loop in
// ApplyCheck, and a key listed here would never get that far.
const CheckFlagName CheckFlagNames[] = {
    { L"CHC_SWITCHTOBESTADAPTER", CHC_SWITCHTOBESTADAPTER }, { L"CHC_DXDEVICE", CHC_DXDEVICE },
    { L"CHC_SHOWHINTS", CHC_SHOWHINTS }, { L"CHC_HARDVERS_CURSOR", CHC_HARDVERS_CURSOR }, { L"CHC_SSAO", CHC_SSAO },
    { L"CHC_DISCORD", CHC_DISCORD }, { L"CHC_USE_LOD_DITHERING", CHC_USE_LOD_DITHERING },
    { L"CHC_SOFT_PARTICLES", CHC_SOFT_PARTICLES }, { L"CHC_SHADOWS", CHC_SHADOWS },
    { L"CHC_DEPTH_OF_FIELD", CHC_DEPTH_OF_FIELD }, { L"CHC_CHROMATIC_ABERRATION", CHC_CHROMATIC_ABERRATION },
    { L"CHC_FOG", CHC_FOG }, { L"CHC_SKYBOYNEBULAE_RENDER", CHC_SKYBOYNEBULAE_RENDER },
    { L"CHC_COLOR_CORRECTION", CHC_COLOR_CORRECTION }, { L"CHC_LENSBLUR", CHC_LENSBLUR },
    { L"CHC_CHATTER", CHC_CHATTER }, { L"CHC_INVERTMOUSE", CHC_INVERTMOUSE }, { L"CHC_INVERTMOUSEX", CHC_INVERTMOUSEX },
    { L"CHC_CENTRED_CROSSHAIR", CHC_CENTRED_CROSSHAIR }, { L"CHC_INVERT_SHIPYAW", CHC_INVERT_SHIPYAW },
    { L"CHC_AUTOSAVE", CHC_AUTOSAVE }, { L"CHC_RUNGAMEINBACKGROUND", CHC_RUNGAMEINBACKGROUND },
    { L"CHC_INTROSKIP", CHC_INTROSKIP }, { L"CHC_MOUSEBUTTONSINVERTED", CHC_MOUSEBUTTONSINVERTED },
    { L"CHC_ACTIVEPAUSE", CHC_ACTIVEPAUSE }, { L"CHC_COLORINTERFACE", CHC_COLORINTERFACE },
    { L"CHC_HUDMESSAGE", CHC_HUDMESSAGE }, { L"CHC_CAMERASHAKE", CHC_CAMERASHAKE },
    { L"CHC_WORKSHOPSYNC", CHC_WORKSHOPSYNC }, { L"CHC_CAMERASMOOTH", CHC_CAMERASMOOTH },
    { L"CHC_DRAWFOLIAGE", CHC_DRAWFOLIAGE }, { L"CHC_SPACEDUSTWIND", CHC_SPACEDUSTWIND },
    { L"CHC_PAUSEGAMEONCONTEXMENU", CHC_PAUSEGAMEONCONTEXMENU }, { L"CHC_4KGAMEGUI", CHC_4KGAMEGUI },
    { L"CHC_CHEATSENABLED", CHC_CHEATSENABLED }, { L"CHC_MAPEDITOR", CHC_MAPEDITOR },
    { L"CHC_PAN_CAMERA_ON_EDGE", CHC_PAN_CAMERA_ON_EDGE }, { L"CHC_LOGFROMSCRIPT", CHC_LOGFROMSCRIPT },
    { L"CHC_ATMOSPHERIC_EFFECTS", CHC_ATMOSPHERIC_EFFECTS }, { L"CHC_SUBTITLEENABLED", CHC_SUBTITLEENABLED },
};

// One row of a choice's lookup table: the entry's name and the engine value it stands for, which
// need not be the entry's position in the list.
struct NamedValue {
    const wChar* Name;
    int          Value;
};

// Reports a known key whose selected entry has no row. A null entry is printed as empty text,
// since %s needs a valid string.
void LogUnknownEntry(const wChar* keyName, const wChar* entry)
{
    LogMessage(L"Error,void OptionDataContainer::SettingLogic(wChar * keyName, void* option),%s, keyname <%s> is not implemented",
               keyName, entry ? entry : L"");
}

// The value of the choice's current entry in the row's list; fallback (and the
// entry message) when the entry is not there.
int ChoiceValue(const wChar* keyName, const OptionChoice* choice, const NamedValue* rows, int count, int fallback,
                bool* found = nullptr)
{
    // Matching goes by the entry's name rather than its index, so the order of the entries in the
    // option doesn't matter here. A null name skips the loop and ends in the fallback.
    const wChar* entry = choice->GetSelectedName();
    for (int i = 0; entry && i < count; i++) {
        if (CompareWchar(entry, rows[i].Name)) {
            if (found) {
                *found = true;
            }
            return rows[i].Value;
        }
    }
    if (found) {
        *found = false;
    }
    LogUnknownEntry(keyName, entry);
    return fallback;
}

// Takes the row count from the array type, so a row added to a table is searched without a count
// to keep in step.
template <int N>
int ChoiceValue(const wChar* keyName, const OptionChoice* choice, const NamedValue (&rows)[N], int fallback,
                bool* found = nullptr)
{
    return ChoiceValue(keyName, choice, rows, N, fallback, found);
}

// The entries of "CHO_VOLUMETRIC_FOG_SHADOW_SAMP" stand for sample counts, not indices.
const NamedValue FogShadowSampleRows[] = { { L"OPT_V_FOG_SHADOW_SAMPLE0", 0 }, { L"OPT_V_FOG_SHADOW_SAMPLE32", 32 },
                                           { L"OPT_V_FOG_SHADOW_SAMPLE48", 48 }, { L"OPT_V_FOG_SHADOW_SAMPLE64", 64 } };

// The language's texts are loaded again only when the language changed.
void ApplyLanguage(const OptionChoice* choice)
{
    const wChar* name = choice->GetSelectedName();
    // A name that is null or not in the list leaves gameLanguage as it was, and then nothing is
    // reloaded unless it already differed from the last applied one.
    for (uint32_t i = 0; name && i < sizeof(LanguageChoices) / sizeof(LanguageChoices[0]); i++) {
        if (CompareWchar(name, LanguageChoices[i])) {
            QEngine->gameLanguage = i;
            break;
        }
    }
    // gameLanguage has to be set before this call, and the applied one is recorded after it, so
    // that applying the same language again skips the load.
    if (QEngine->gameLanguage != LastAppliedLanguage) {
        ChangeLanguage();
    }
    LastAppliedLanguage = QEngine->gameLanguage;
}

void ApplyFrameRate(const wChar* keyName, const OptionChoice* choice)
{
    static const NamedValue rates[] = { { L"FPS_30", 0 }, { L"FPS_40", 1 }, { L"FPS_50", 2 }, { L"FPS_60", 3 },
                                        { L"FPS_90", 4 }, { L"FPS_120", 5 }, { L"FPS_Unlimited", 6 } };
    // Seconds per frame, in the order of the values in rates: FPS_50 gives index 2 and 0.02 s.
    // FPS_Unlimited still has a frame time, 0.005 s, which equals 200 frames per second.
    static const float frameTimes[] = { 1.0f / 30.0f, 0.025f, 0.02f, 1.0f / 60.0f, 1.0f / 90.0f, 1.0f / 120.0f, 0.005f };
    QE_EngineGlobalClass* root = QEngine;
    bool found = false;
    // The current index is the fallback, so an unknown entry keeps the frame rate in force.
    const int index = ChoiceValue(keyName, choice, rates, root->FrameRateIndex, &found);
    // The fallback comes from the engine and not from the table, so it is checked too before it
    // indexes frameTimes. Outside 0 to 6 both fields keep their values.
    if (index >= 0 && index < 7) {
        root->FrameRateIndex = index;
        root->MinFrameTime = frameTimes[index];
    }
    LogMessage(L"FPS Limit: %0.4f", (double)root->MinFrameTime);
}

void ApplySsaoMapScale(float value)
{
    QE_EngineGlobalClass* root = QEngine;
    root->Settings.SsaoMapScale = value;
    if (value > 0.0f) {
        // The size follows the display: a width of 1920 gives 960 at scale 0.5 and 1440 at 0.75.
        // Choices are applied before sliders, so a resolution just picked in the launcher is
        // already in DisplayWidth.
        root->AOTargetWidth = (int32_t)((float)root->DisplayWidth * value);
        root->AOTargetHeight = (int32_t)((float)root->DisplayHeight * value);
        root->AmbientOcclusionOn = 1;
        root->Settings.SsaoSwitch = 1;
        // The larger map gets the wider radius: scale 0.5 gives 5, scale 0.75 gives 10, and
        // exactly 0.65 still falls to 5.
        root->Settings.SsaoRadius = value > 0.65f ? 10 : 5;
    } else {
        // Zero or a negative scale switches the effect off. The size becomes 1 by 1 rather than 0
        // by 0, and SsaoRadius keeps its last value.
        root->AOTargetWidth = 1;
        root->AOTargetHeight = 1;
        root->AmbientOcclusionOn = 0;
        root->Settings.SsaoSwitch = 0;
    }
}

// The engine keeps the level it was given; the sound unit applies it to its category.
void SetSoundCategoryVolume(EVolumeCategory category, float volume)
{
    QEngine->Settings.Volumes[category] = volume;
    switch (category) {
    case VOLUME_MUSIC:      SetMusicCategoryVolume(volume, false); break;
    case VOLUME_EFFECTS:    SetSFXCategoryVolume(volume); break;
    case VOLUME_VOICES:     SetVoiceCategoryVolume(volume); break;
    case VOLUME_INTERFACE:  SetUICategoryVolume(volume); break;
    case VOLUME_AMBIENCE:   SetAmbientCategoryVolume(volume); break;
    case VOLUME_CUTSCENES:  SetCutsceneCategoryVolume(volume); break;
    default: break;
    }
}

// The result tells whether the key is known, not whether its entry was valid: an unknown entry is
// logged by ChoiceValue, gets a fallback and still counts as applied.
bool ApplyChoice(OptionDataContainer* options, const wChar* key, OptionChoice* choice)
{
    QE_EngineGlobalClass* root = QEngine;
    QE_Settings& settings = root->Settings;
    static const NamedValue qualities[] = { { L"CAP_Low", 0 }, { L"CAP_Normal", 1 }, { L"CAP_High", 2 } };
    (void)options;
    if (CompareWchar(key, L"CHO_LANGUAGE")) {
        ApplyLanguage(choice);
    } else if (CompareWchar(key, L"CHO_GRAPHICPRESET")) {
        settings.GraphicPreset = choice->m_selectedIndex;
    } else if (CompareWchar(key, L"CHO_WINDOWTYPE")) {
        root->WindowType = choice->m_selectedIndex;
        // A one-shot override: the flag is cleared here and the window type forced to 0. The
        // option's selection is set to 0 as well, so that it agrees with the engine.
        if (DesktopClampFlag) {
            DesktopClampFlag = false;
            root->WindowType = 0;
            choice->m_selectedIndex = 0;
        }
    } else if (CompareWchar(key, L"CHO_WINDOWPOSITION")) {
        static const NamedValue rows[] = { { L"WINPOSITION_TOPLEFT", 0 } };
        // The returned value is not needed, as the position is 0, 0 either way. The call is there
        // for the message it logs when the entry is unknown.
        ChoiceValue(key, choice, rows, 0);
        root->WindowPosition[0] = 0.0f;
        root->WindowPosition[1] = 0.0f;
    } else if (CompareWchar(key, L"CHO_MULTISAMPLING")) {
        static const NamedValue rows[] = { { L"MULTISAMPLING_NORMAL", 0 } };
        // Again only for the message; the sample count 1 and quality 0 below don't depend on the
        // entry.
        ChoiceValue(key, choice, rows, 0);
        root->MultisampleSampleSetting = 1;
        root->MultisampleQualitySetting = 0;
    } else if (CompareWchar(key, L"CHO_FXAA")) {
        static const NamedValue rows[] = { { L"FXAA_NORMAL", 8 } };
        // The single row and the fallback are both 8, so an unknown entry changes the log but not
        // the setting.
        settings.AntiAliasing = ChoiceValue(key, choice, rows, 8);
    } else if (CompareWchar(key, L"CHO_TEXTURE_QUALITY")) {
        settings.TextureQuality = ChoiceValue(key, choice, qualities, 2);
    } else if (CompareWchar(key, L"CHO_MODEL_QUALITY")) {
        settings.ModelQuality = ChoiceValue(key, choice, qualities, 2);
    } else if (CompareWchar(key, L"CHO_ENVIROMENT_QUALITY")) {
        // One row of two parameters per quality, low to high. ChoiceValue can only return a row
        // value or the fallback 2 here, so quality stays within the three rows. CAP_Normal, for
        // example, stores 2 and 15.
        static const int params[3][2] = { { 4, 10 }, { 2, 15 }, { 0, 25 } };
        const int quality = ChoiceValue(key, choice, qualities, 2);
        root->EnvironmentQuality = quality;
        settings.EnvironmentParams[0] = params[quality][0];
        settings.EnvironmentParams[1] = params[quality][1];
    } else if (CompareWchar(key, L"CHO_LOD_DISTANCE")) {
        static const NamedValue rows[] = { { L"OPT_DISTANCE_NORMAL", 1 }, { L"OPT_DISTANCE_HIGH", 2 } };
        settings.LodDistance = ChoiceValue(key, choice, rows, 2);
    } else if (CompareWchar(key, L"CHO_FRAMERATE")) {
        ApplyFrameRate(key, choice);
    } else if (CompareWchar(key, L"CHO_VOLUMETRIC_FOG_SHADOW_SAMP")) {
        settings.VolumetricFogShadowSamples = ChoiceValue(key, choice, FogShadowSampleRows, 0);
    } else if (CompareWchar(key, L"CHO_DIFFICULTY")) {
        // Difficulty is taken by index, 0 to 3. Anything else, such as -1 for no selection,
        // becomes 1 in both the setting and the option, so the two stay equal.
        if (choice->m_selectedIndex >= 0 && choice->m_selectedIndex <= 3) {
            settings.Difficulty = choice->m_selectedIndex;
        } else {
            settings.Difficulty = 1;
            choice->m_selectedIndex = 1;
        }
    } else if (CompareWchar(key, L"CHO_CONTROLERSCHEME")) {
        static const NamedValue rows[] = { { L"OPT_CONTROLERSCHEME_1", 0 } };
        settings.ControllerScheme = ChoiceValue(key, choice, rows, 0);
    } else if (CompareWchar(key, L"CHO_KEYBOARDSCHEME")) {
        static const NamedValue rows[] = { { L"OPT_KEYBOARD_QWERTY", 0 }, { L"OPT_KEYBOARD_AZERTY", 1 },
                                           { L"OPT_KEYBOARD_QWERTZ", 2 } };
        SetKeyboardScheme(ChoiceValue(key, choice, rows, 0));
    } else if (CompareWchar(key, L"CHO_RESOLUTION")) {
        const int index = choice->m_selectedIndex;
        // Only the launcher changes the resolution through this choice. Returning true in the
        // other cases marks the key as handled, which keeps SettingLogic from logging it as not
        // implemented.
        if (root->ApplicationKind != APPLICATION_LAUNCHER || index == -1 || root->ResolutionLocked) {
            return true;
        }
        if (index < 0 || index >= DisplayResolutionCount) {
            LogMessage(L"Error! CHO_RESOLUTION index <%d> is outside the %d display resolutions", index,
                       DisplayResolutionCount);
            return true;
        }
        root->DisplayWidth = DisplayResolutions[index][0];
        root->DisplayHeight = DisplayResolutions[index][1];
        // The root keeps one resolution for the configuration and the swap chain, and the
        // end of the application sets it from the resolution read: that one follows the
        // choice too, or the choice would be undone before the configuration is written.
        if (options) {
            options->m_otherOptions.m_resolutionWidth = root->DisplayWidth;
            options->m_otherOptions.m_resolutionHeight = root->DisplayHeight;
        }
    } else {
        return false;
    }
    return true;
}

bool ApplySlider(const wChar* key, const OptionSlider* slider)
{
    QE_EngineGlobalClass* root = QEngine;
    QE_Settings& s = root->Settings;
    struct SliderTarget {
        const wChar* KeyName;
        float*       Target;
        float        Scale;
    };
    // Built on each call, unlike the static tables above, because it holds addresses inside the
    // current engine object. Scale 0.01 turns a slider in percent into a fraction, so 75 becomes
    // 0.75, while 1.0 passes the value through.
    const SliderTarget targets[] = {
        { L"SLD_SSAO_DEPTH_FAR_PLANE", &s.SsaoDepthFarPlane, 1.0f }, { L"SLD_STARS_DENSITY", &s.StarsDensity, 1.0f },
        { L"SLD_STARS_SIZE", &s.StarsSize, 1.0f }, { L"SLD_NEBULA_DENSITY", &s.NebulaDensity, 1.0f },
        { L"SLD_SHADOW_STRENGTH", &s.ShadowStrength, 1.0f },
        { L"SLD_SHADOW_STRENGTH_POLLUX", &s.ShadowStrengthPollux, 1.0f },
        { L"SLD_SHADOW_STRENGTH_CASTOR", &s.ShadowStrengthCastor, 1.0f },
        { L"SLD_SUN_BRIGHTNESS", &s.SunBrightness, 1.0f }, { L"SLD_LOD_FACTOR", &s.LodFactor, 1.0f },
        { L"SLD_SHIPVIEWCAMERA", &s.ShipViewCamera, 1.0f }, { L"SLD_FRAMELIMIT", &s.FrameLimit, 1.0f },
        { L"SLD_MOUSESENSITIVIY", &root->MouseSensitivity, 0.01f },
        { L"SLD_CAMERA_SENSITIVITY", &s.CameraSensitivity, 0.01f },
        { L"SLD_CONTROLLER_VIBRATION", &s.ControllerVibration, 0.01f }, { L"SLD_BRIGHTNES", &s.Brightness, 0.01f },
    };
    for (const SliderTarget& target : targets) {
        if (CompareWchar(key, target.KeyName)) {
            *target.Target = slider->m_value * target.Scale;
            return true;
        }
    }
    // The position is cast to EVolumeCategory below, so these names have to stand in the order of
    // that enum.
    const wChar* volumes[VOLUME_COUNT] = { L"SLD_MUSICVOLUME", L"SLD_SFXVOLUME", L"SLD_VOICEVOLUME",
                                           L"SLD_UIVOLUME", L"SLD_AMBIENTVOLUME", L"SLD_CUTSCENEVOLUME" };
    for (int i = 0; i < VOLUME_COUNT; i++) {
        if (CompareWchar(key, volumes[i])) {
            SetSoundCategoryVolume((EVolumeCategory)i, slider->m_value * 0.01f);
            return true;
        }
    }
    if (CompareWchar(key, L"SLD_CONTROLLERSENSITIVIY")) {
        // Maps 0 to 100 onto 0.5 to 1.0, with 50 giving 0.75, so the lowest slider position still
        // leaves half the sensitivity.
        s.ControllerSensitivity = 0.5f + slider->m_value * 0.005f;
        return true;
    }
    if (CompareWchar(key, L"SLD_SSAO_MAP_SCALE")) {
        ApplySsaoMapScale(slider->m_value);
        return true;
    }
    return false;
}

bool ApplyCheck(const wChar* key, const OptionCheck* check)
{
    QE_EngineGlobalClass* root = QEngine;
    // Reduced to exactly 0 or 1, because the value is stored in byte flags and also passed on as a
    // scheme number.
    const uint8_t value = check->GetValue() ? 1 : 0;
    for (const CheckFlagName& name : CheckFlagNames) {
        if (CompareWchar(key, name.KeyName)) {
            root->OptionFlags[name.Flag] = value;
            // This flag and the shadow flag below each have a second copy in the engine, which has
            // to change together with OptionFlags.
            if (name.Flag == CHC_4KGAMEGUI) {
                root->GuiScaling = value;
            }
            if (name.Flag == CHC_SHADOWS) {
                root->ShadowsEnabled = value;
            }
            return true;
        }
    }
    if (CompareWchar(key, L"CHC_VSYNC")) {
        root->OptionVSync = value;
    } else if (CompareWchar(key, L"CHC_COLORBLIND_MODE")) {
        root->Settings.ColorBlindMode = value;
    } else if (CompareWchar(key, L"CHC_MUTEWHENPAUSED")) {
        root->Settings.MuteWhenPaused = value;
        // Kept in two places, which is why this key has its own branch instead of a row in
        // CheckFlagNames.
        root->OptionFlags[CHC_MUTEWHENPAUSED] = value;
    } else if (CompareWchar(key, L"CHC_SHOWTUTORIAL")) {
        // Stored inverted: a ticked box gives TutorialOff 0.
        root->TutorialOff = value ? 0 : 1;
    } else if (CompareWchar(key, L"CHC_KEYBOARDSCHEME")) {
        // The check value serves as the scheme number: 0 is what CHO_KEYBOARDSCHEME gives for
        // QWERTY, 1 for AZERTY. Checks are applied after choices, so when a container holds both
        // options this call comes last.
        SetKeyboardScheme(value);
    } else {
        return false;
    }
    return true;
}

// Finds out which list an option belongs to by comparing pointers, and returns it with its real
// type, so SettingLogic needs no cast from the base class. Null means that it is not in this list.
template <typename T>
T* FindIn(CContainer<T>& list, OptionBaseClass* option)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] == option) {
            return list[i];
        }
    }
    return nullptr;
}

// Only logs; the caller goes on to apply the option at once.
void WarnRestart(const OptionBaseClass* option)
{
    if (option->m_restart) {
        LogMessage(L"Warning: OptionDataContainer::ApplySettings(), needsRestartToTakeEffect is not implemented");
    }
}

}   // namespace

// Reads the sample count of a choice without storing it in the settings. A null choice or one
// without a selected entry gives standard silently, while an unknown entry gives standard and logs
// a message. ApplyChoice uses the same rows but falls back to 0.
int VolumetricFogShadowSampleCount(const OptionChoice* choice, int standard)
{
    if (!choice || !choice->GetSelectedName()) {
        return standard;
    }
    return ChoiceValue(choice->m_keyName, choice, FogShadowSampleRows, standard);
}

// Keeps the pointer and doesn't copy the sizes, so the array must outlive its use by ApplyChoice.
// Each row is width, then height. A null list forces the count to 0, whatever was passed.
void SetDisplayResolutionList(const int (*sizes)[2], int count)
{
    DisplayResolutions = sizes;
    DisplayResolutionCount = sizes ? count : 0;
}

// With keyBindingsOnly set, just the key bindings are processed, and the other options, the post
// effects and the resolution are left alone.
void OptionDataContainer::ApplySettings(bool keyBindingsOnly)
{
    if (!keyBindingsOnly) {
        for (uint32_t i = 0; i < m_choiceOptions.ElementNum(); i++) {
            OptionChoice* choice = m_choiceOptions[i];
            WarnRestart(choice);
            choice->m_oldSelectedIndex = choice->m_selectedIndex;
            SettingLogic(choice->m_keyName, choice);
            choice->m_changed = false;
        }
        for (uint32_t i = 0; i < m_checkOptions.ElementNum(); i++) {
            OptionCheck* check = m_checkOptions[i];
            WarnRestart(check);
            check->m_oldValue = check->m_value;
            SettingLogic(check->m_keyName, check);
            check->m_changed = false;
        }
        for (uint32_t i = 0; i < m_sliderOptions.ElementNum(); i++) {
            OptionSlider* slider = m_sliderOptions[i];
            WarnRestart(slider);
            slider->m_oldValue = slider->m_value;
            SettingLogic(slider->m_keyName, slider);
            slider->m_changed = false;
        }
        // The post chain keeps its copy of the values it draws with: it takes them at once.
        if (this == &QEngine->Options) {
            if (ApplySettingsServicesTable.ReadPostEffectOptions) {
                ApplySettingsServicesTable.ReadPostEffectOptions();
            }
            if (ApplySettingsServicesTable.RefreshFogShadowShader) {
                ApplySettingsServicesTable.RefreshFogShadowShader();
            }
        }
    }
    for (uint32_t i = 0; i < m_keyBindOptions.ElementNum(); i++) {
        OptionKeyBind* binding = m_keyBindOptions[i];
        WarnRestart(binding);
        binding->UpdateOldKeyBinding();
        SettingLogic(binding->m_keyName, binding);
        binding->m_changed = false;
    }
    if (!keyBindingsOnly) {
        // Runs last and overwrites whatever the resolution choice stored in the engine. A launcher
        // choice of 1920 by 1080 survives because ApplyChoice wrote the same numbers to
        // m_otherOptions of this container.
        QEngine->DisplayWidth = m_otherOptions.m_resolutionWidth;
        QEngine->DisplayHeight = m_otherOptions.m_resolutionHeight;
    }
}

void OptionDataContainer::SettingLogic(const wChar* keyName, OptionBaseClass* option)
{
    if (!option) {
        return;
    }
    // Action names are tried first, for every kind of option. A key that names an action never
    // reaches the settings below, and if the option is not in the key binding list, nothing is
    // changed or logged.
    const int action = GetActionIdByName(keyName);
    if (action != ACTION_NONE) {
        if (OptionKeyBind* binding = FindIn(m_keyBindOptions, option)) {
            // Stores the resolved id in the binding, which links it to the action its key name
            // stands for.
            binding->m_actionId = action;
        }
        return;
    }
    bool applied = false;
    if (keyName) {
        if (OptionChoice* choice = FindIn(m_choiceOptions, option)) {
            applied = ApplyChoice(this, keyName, choice);
        } else if (OptionCheck* check = FindIn(m_checkOptions, option)) {
            applied = ApplyCheck(keyName, check);
        } else if (OptionSlider* slider = FindIn(m_sliderOptions, option)) {
            applied = ApplySlider(keyName, slider);
        }
    }
    // Reached with false for a null key name, an option that is in none of the three lists, or a
    // key that its apply function doesn't know.
    if (!applied) {
        LogMessage(L"Error,void OptionDataContainer::SettingLogic(wChar * keyName, void* option), Option with keyname <%s> not implemented",
                   keyName ? keyName : L"(null)");
    }
}
