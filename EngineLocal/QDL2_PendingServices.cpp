#include "QDL2_PendingServices.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_Sound.h"
#include "Engine/QE_BaseTable.h"
#include "Engine/GUI/QE_GUI_Panel.h"
#include <windows.h>

// Until the GUI's tutorial panel: nothing is shown.
void ShowTutorialPanel(int) {}

// Until the world's building lists: no city, no building.
bool CityHasProductionBuilding(int, int, int) { return false; }

void SetRandomLoadingHint() {}

// No production buildings yet, hence no winter dressing to show or hide.
void ShowWinterAssemblies() {}
void HideWinterAssemblies() {}
// No trees in the world yet.
void SetTreeEmittersOfSort(int, bool) {}
bool TornadoExists() { return false; }

bool CreateScriptAct(CScriptPointer*, const wChar* path, bool)
{
    LogMessage(L"Error! CreateScriptAct <%s> no script interpreter", path);
    return false;
}

float GetTerrainHeight(float, float) { return 0.0f; }
bool IsGuiWheelFree() { return true; }
void SetSoftwareCursor(int shape)
{
    static bool logged = false;
    if (!logged) {
        logged = true;
        LogMessage(L"Warning! SetSoftwareCursor %d: no cursor shapes yet", shape);
    }
}

// The music manager reads its menu track from the music list; until it does, the first
// music row of the sound table plays, loaded on the sound thread through the queue.
void PlayMenuMusic()
{
    for (int row = 0; row < GetBaseRowCount(SOUND_TABLE); row++) {
        if (QueryFieldInt(SOUND_TABLE, row, 2) != SOUND_SORT_MUSIC) {
            continue;
        }
        const wChar* name = QueryFieldString(SOUND_TABLE, row, 1);
        const int32_t slot = QEngine->SoundQueue.AddCreateMusicItem(name, -1, 0);
        QEngine->SoundQueue.AddPlayMusicItem(slot, 1.0f, 1.0f);
        LogMessage(L"PlayMenuMusic <%s> Slot:%d", name, slot);
        return;
    }
    LogMessage(L"Warning! PlayMenuMusic no music row in the sound table");
}

// No built-in tags and no script variables until the script interpreter lands.
bool ResolveBuiltInTextTag(const wChar*, wChar*, int) { return false; }
bool ResolveScriptVariableTag(const wChar*, wChar*, int) { return false; }

void ShowConsolePanel() { ShowPanel(56); }
void CloseConsole() {}
void ToggleInGameEditor(bool on)
{
    LogMessage(L"Error! ToggleInGameEditor %d: no in-game editor", on ? 1 : 0);
}
void SetGameplayInputMode(int) {}
void ResetTextLayout(CLabel*) {}
bool IsPadCursorShown() { return true; }
qeFloat4 GetDayNightBlend() { return qeFloat4(0.0f, 0.0f, 0.0f, 0.0f); }
