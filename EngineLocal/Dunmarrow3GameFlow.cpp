#include "Dunmarrow3GameFlow.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_SaveGame.h"
#include "QE_String.h"

// A saved game chosen in the front end: its level first, then the file; a failure goes
// back to the front end.
void LoadNewGamePreUpdate()
{
    if (!GameGlobal.LoadSavedGame || !GameGlobal.LoadName[0]) {
        return;
    }
    GameGlobal.LoadSavedGame = 0;
    wChar path[SAVE_PATH_UNITS + 8];
    FormatString(path, L"Saves\\%s.zrs", GameGlobal.LoadName);
    GameGlobal.LoadingFlag = 1;
    LoadSavedGame(path);
    GameGlobal.LoadingFlag = 0;
}
