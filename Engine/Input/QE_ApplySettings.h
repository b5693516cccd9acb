#pragma once
// Applying options to the engine: OptionDataContainer::ApplySettings and SettingLogic
// (declared in QE_Options.h). The launcher hands its list of display resolutions here,
// so that its resolution choice can name one of them.

// sizes[i] = { width, height }; the list must outlive its use. Null empties it.
void SetDisplayResolutionList(const int (*sizes)[2], int count);
