#include "QDL2_HUDToolStandIns.h"
#include "Morvane_Player.h"
#include "QE_Log.h"

// Stand-in: the area tool's own start also makes the clearing marker once; until it comes
// the mode is set and a drag in progress is dropped, which is all the tool's frame needs.
void SetPlayerAreaTool(CMVPlayer* player, int32_t mode)
{
    player->AreaToolMode = mode;
    player->AreaDragState = 0;
    LogMessage(L"SetPlayerAreaTool %d", mode);
}

// Stand-ins: the field, plaza, bridge, fence and road tools' starts come with their tools;
// until then the choice is logged and no tool starts.
void SetPlayerAddingFarm(CMVPlayer*) { LogMessage(L"SetPlayerAddingFarm (the field tool is not built)"); }
void SetPlayerAddingOrchard(CMVPlayer*) { LogMessage(L"SetPlayerAddingOrchard (the field tool is not built)"); }
void SetPlayerAddingAnimalPen(CMVPlayer*) { LogMessage(L"SetPlayerAddingAnimalPen (the field tool is not built)"); }
void SetPlayerAddingPlaza(CMVPlayer*, int32_t row) { LogMessage(L"SetPlayerAddingPlaza %d (the plaza tool is not built)", row); }
void SetPlayerAddingBridge(CMVPlayer*, int32_t row) { LogMessage(L"SetPlayerAddingBridge %d (the bridge tool is not built)", row); }
void SetPlayerAddingFence(CMVPlayer*, int32_t row) { LogMessage(L"SetPlayerAddingFence %d (the fence tool is not built)", row); }
void SetPlayerAddingRoad(CMVPlayer*, bool stone) { LogMessage(L"SetPlayerAddingRoad %d (the road tool is not built)", stone ? 1 : 0); }
