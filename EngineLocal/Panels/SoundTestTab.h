#pragma once
// The sound tab of the developer console: the UI and effects sounds of the sound slots in
// its combo boxes (filled once at start-up), the category volumes on its sliders, the two
// test buttons bound to the first UI sound, the 3D rows of the first effects sound, and a
// list of the sounds playing when the tab is shown.

class CGuiPanel;

void InitConsoleSoundTab();
void ShowConsoleSoundTab();
void HideConsoleSoundTab(CGuiPanel* console);
