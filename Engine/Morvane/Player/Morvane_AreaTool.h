#pragma once
// The area tool: a rectangle dragged on the ground marks trees for felling and stones for
// quarrying, clears such marks, or demolishes what stands in it. The mode is chosen by the
// HUD; the per-frame player update runs UpdateAreaTool while the mode is not 0.

#include "QE_Math.h"

#include <cstdint>

class CMVPlayer;
struct PlayerToolWorld;
struct PlayerToolInput;

enum EAreaToolMode : int32_t {
    AREA_TOOL_OFF = 0,
    AREA_MARK_ALL = 1,                         // trees and both stone kinds
    AREA_MARK_TREES = 2,
    AREA_MARK_STONES_0 = 3,
    AREA_MARK_STONES_1 = 4,
    AREA_DEMOLISH = 5,
    AREA_UNMARK = 6,
};

const int32_t AREA_MARK_LIMIT = 450;           // trees and stones marked at once
const float   AREA_TOO_FAR = 150.0f;           // from the nearest store to a corner
const int32_t AREA_STAT_DEMOLISHED = 3;

// The dragged rectangle from the start tile to the cursor tile: the start tile stays
// inside whichever way the drag goes; at least one tile each way, no upper limit.
struct AreaRectangle {
    int32_t  Width = 1;
    int32_t  Depth = 1;
    qeFloat3 Centre;                           // y 0.01
};
AreaRectangle AreaRectangleOfDrag(int32_t startX, int32_t startZ, int32_t cursorX, int32_t cursorZ);
// True when p lies in the rectangle of the centre and size, edges included.
bool InAreaRectangle(const qeFloat3& p, const qeFloat3& centre, int32_t width, int32_t depth);

// One frame of the tool.
void UpdateAreaTool(CMVPlayer* player, PlayerToolInput* input, const PlayerToolWorld& world);
// What a release does in the player's mode over the rectangle (exposed for the tests).
void ApplyAreaTool(CMVPlayer* player, const PlayerToolWorld& world, const qeFloat3& centre, int32_t width, int32_t depth);
// What a demolished building gives back to the stock: a complete one its cost by the refund
// setting (0 none, 1 half, else all, each rounded down), an unfinished one its coin cost and
// everything delivered so far.
void RefundDemolishedBuilding(CMVPlayer* player, class CMVOrvaneProductionBuilding* building, int32_t refundSetting);
