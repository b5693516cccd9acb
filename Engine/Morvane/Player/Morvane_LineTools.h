#pragma once
// Bridges and fences (hedges too) are laid out as straight lines along one axis of the tile
// grid: press on the start tile and drag; the longer drag component decides the axis. The
// preview is tinted white when the line can be built and red when not; the release pays and
// builds. Both tools stay on after a build.

#include "QE_Math.h"
#include "QE_Container.h"

#include <cstdint>

class CMVPlayer;
class CMVOrvaneBridge;
class CMVOrvaneFence;
struct PlayerToolWorld;
struct PlayerToolInput;
struct BridgeTemplate;
struct FenceTemplate;
struct ResourceAmount;

const int32_t BRIDGE_HINT_LENGTH = 17;
const int32_t FENCE_HINT_LENGTH = 47;
const int32_t FENCE_HINT_DRAG = 55;

// The line of a drag: along z when |dx| < |dz|, else along x; its length in tiles and its
// direction (+1 toward larger coordinates, -1 otherwise).
struct LineDrag {
    bool    AlongZ = false;
    int32_t Length = 0;
    int32_t Dir = 1;
};
LineDrag LineOfDrag(const qeInt2& start, int32_t cursorX, int32_t cursorZ);
// The tiles under the line from the start tile, `length` + 1 of them along the axis, each
// row `width` tiles across it toward larger coordinates; row by row across, each row from
// the smaller to the larger coordinate along the axis.
void LineTiles(const qeInt2& start, const LineDrag& line, int32_t width, CContainer<qeInt2>* tiles);

// The span's test: its end tiles (first and last along the axis) must be free of 0xd1; the
// inner tiles decide "over water": a tile with water (0x40) sets it, one with an obstacle
// (0x11) clears it, dry tiles leave it, so the last inner tile with water or an obstacle
// decides.
struct BridgeSpan {
    uint8_t EndsValid = 1;
    uint8_t OverWater = 0;
};
BridgeSpan ScanBridgeSpan(const qeInt2& start, const LineDrag& line, int32_t width);
// True when the new bridge comes closer to a parallel bridge than their half widths.
bool BridgeOverlapsExisting(const qeInt2& start, const LineDrag& line, int32_t templateIndex, int32_t width,
                            const CContainer<CMVOrvaneBridge>* bridges);

// The fence line's tile test: every tile free of 0xd7, or a crossing of a placed fence of
// the same kind (bit 0x01 and a post of that fence within 1 of the tile's centre), each
// placed fence crossed at most once. The tiles that cross, and their fences, are listed.
// A fence with a crossing value is crossed only at a post that says it may be (the
// service) and whose shape is a T-side or a corner.
bool FencePostCrossableThere(const CMVOrvaneFence* fence, uint32_t segment);
bool CheckFenceLine(const qeInt2& start, const LineDrag& line, int32_t width, int32_t templateIndex,
                    const CContainer<CMVOrvaneFence>* fences, CContainer<qeFloat3>* joints);

// The lengths a line of a template may have: the start and end pieces' lengths at least,
// that plus the template's middle pieces at most (without a template the tool's own
// limit of middle pieces). Lengths count tiles, the start tile included.
struct LineLengthRange {
    int32_t Min = 0;
    int32_t Max = 0;
};
LineLengthRange BridgeLengthRange(const BridgeTemplate* t, int32_t maxMiddleFallback);
LineLengthRange FenceLengthRange(const FenceTemplate* t, int32_t maxMiddleFallback);
// What a line of `tiles` tiles costs: the fixed costs, then the costs per tile times the
// length, each resource once in the order it first appears (repeats add to it).
void LineCostList(const CContainer<ResourceAmount>& flat, const CContainer<ResourceAmount>& perTile, int32_t tiles,
                  CContainer<ResourceAmount>* out);

// One frame of each tool.
void UpdateBridgeTool(CMVPlayer* player, PlayerToolInput* input, const PlayerToolWorld& world);
void UpdateFenceTool(CMVPlayer* player, PlayerToolInput* input, const PlayerToolWorld& world);
