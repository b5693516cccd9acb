#pragma once
// Applying options to the engine: OptionDataContainer::ApplySettings and SettingLogic
// (declared in QE_Options.h). The launcher hands its list of display resolutions here,
// so that its resolution choice can name one of them.

// sizes[i] = { width, height }; the list must outlive its use. Null empties it.
void SetDisplayResolutionList(const int (*sizes)[2], int count);

// What applying the engine's own options reaches above the input layer: the post chain
// keeps a copy of the values it draws with and takes them at once. The program fills the
// table at start-up; an empty entry is skipped.
struct ApplySettingsServices {
    void (*ReadPostEffectOptions)() = nullptr;     // the post chain's copy of the option values
    void (*RefreshFogShadowShader)() = nullptr;    // the fog-shadow shader of the chosen sample count
};
extern ApplySettingsServices ApplySettingsServicesTable;

class OptionChoice;

// The sample count (0, 32, 48 or 64) that the volumetric fog-shadow choice's current entry
// stands for; standard when the choice is missing or has no current entry (an unknown
// entry is logged and gives standard too).
int VolumetricFogShadowSampleCount(const OptionChoice* choice, int standard);
