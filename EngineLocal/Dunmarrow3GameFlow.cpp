#include "Dunmarrow3GameFlow.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_SaveGame.h"
#include "QE_String.h"

// A saved game chosen in the front end: its level first, then the file; a failure goes
// back to the front end.
void LoadNewGamePreUpdate()
{
    if (!GameGlobal.StartSettings.LoadFromSave || !GameGlobal.StartSettings.LoadGamePath[0]) {
        return;
    }
    GameGlobal.StartSettings.LoadFromSave = false;
    wChar path[SAVE_PATH_UNITS + 8];
    FormatString(path, L"Saves\\%s.zrs", GameGlobal.StartSettings.LoadGamePath);
    GameGlobal.LoadingFlag = 1;
    LoadSavedGame(path);
    GameGlobal.LoadingFlag = 0;
}
