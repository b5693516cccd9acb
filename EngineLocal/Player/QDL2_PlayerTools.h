#pragma once
// The game's side of the player's selection, rectangle, line and area tools
// (Engine/Morvane/Player): their service table, the world lists and this frame's mouse.

#include <cstdint>

class CMVPlayer;
struct PlayerToolWorld;
struct PlayerToolInput;

const float PLAYER_PICK_LENGTH = 6000.0f;      // the pick ray's length from the eye

void InstallPlayerToolServices();
void FillPlayerToolWorld(PlayerToolWorld* world);
// The mouse, the pick ray from the camera and its ground point; false without a camera.
bool ReadPlayerToolInput(PlayerToolInput* input);

// The player update's tools of this frame (the update runs at most one): each reads the
// mouse and the pick ray, runs its tool and takes a click it used off the mouse.
void UpdateFieldRectangleTool(CMVPlayer* player, int32_t fieldKind);   // 0 farm, 1 orchard, 2 animal pen
void UpdatePlazaRectangleTool(CMVPlayer* player);
void UpdateBridgeLineTool(CMVPlayer* player);
void UpdateFenceLineTool(CMVPlayer* player);
void UpdateAreaTool(CMVPlayer* player);
void UpdateClickSelection(CMVPlayer* player);

// The tools' per-game part, before a load: every tool off with its drag and markers, the
// building ghost put away and nothing selected, so that nothing of the last game is reached.
void ResetPlayerToolsForLoad(CMVPlayer* player);
