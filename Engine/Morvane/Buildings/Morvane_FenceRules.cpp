/*
 * Decides which tile model a wall segment shows, how it is turned, and which tiles flank the ends
 * of a wall, using positions alone. The neighbour list is first counted to give a type, then
 * sorted into four sides around the segment to give the angle, so both steps need the same list.
 * Up and down are +z and -z, right and left are +x and -x. No state is kept between calls, and
 * input that does not fit ends in a log line and a default result.
 */
#include "Morvane_FenceRules.h"
#include "QE_Log.h"

#include <cmath>

namespace {

// A segment lies at a point when it is closer than one tile.
bool At(const qeFloat3& a, const qeFloat3& b)
{
    // Height is left out, so neighbours on a slope still match. The limit is strict: a diagonal
    // tile lies exactly 1 from the tile beside it and does not match.
    const float dx = a.x - b.x, dz = a.z - b.z;
    return sqrtf(dx * dx + dz * dz) < 1.0f;
}

struct Around {
    bool U = false, D = false, R = false, L = false;
    int  Count() const { return (U ? 1 : 0) + (D ? 1 : 0) + (R ? 1 : 0) + (L ? 1 : 0); }
};

// Two list entries on the same side set one flag, so the number of sides found can be smaller than
// the length of the list.
Around Neighbours(const qeFloat3& p, const CContainer<qeFloat3>& list)
{
    Around a;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        const qeFloat3& n = *list[i];
        a.U = a.U || At(n, qeFloat3(p.x, p.y, p.z + 1.0f));
        a.D = a.D || At(n, qeFloat3(p.x, p.y, p.z - 1.0f));
        a.R = a.R || At(n, qeFloat3(p.x + 1.0f, p.y, p.z));
        a.L = a.L || At(n, qeFloat3(p.x - 1.0f, p.y, p.z));
    }
    return a;
}

qeFloat3 Turn(float angle) { return qeFloat3(0.0f, angle, 0.0f); }

qeFloat3 Invalid(const wChar* name, const Around& a)
{
    LogMessage(L"Error! [CalculateRotation] %s fence has invalid neighbours (U:%d D:%d R:%d L:%d).", name, a.U ? 1 : 0,
               a.D ? 1 : 0, a.R ? 1 : 0, a.L ? 1 : 0);
    return Turn(0.0f);
}

// The offset s points one tile against the run, so sign +1 steps back from the point and -1 steps
// past it. For direction +x, end (5.5, 3.5) and sign -1, the tile is (6, 3) and the results are
// (6, 4) and (6, 2).
void SideTiles(const qeFloat3& direction, const qeFloat3& end, float sign, FenceSideTile out[2])
{
    qeFloat3 s(0.0f, 0.0f, 0.0f);
    if (direction.x > 0.0f) {
        s.x = -1.0f;
    } else if (direction.x < 0.0f) {
        s.x = 1.0f;
    } else if (direction.z > 0.0f) {
        s.z = -1.0f;
    } else if (direction.z < 0.0f) {
        s.z = 1.0f;
    }
    // Taking 0.5 off a tile centre gives the tile's index, so 5.5 becomes 5.
    const int32_t tx = (int32_t)(end.x - 0.5f + sign * s.x);
    const int32_t tz = (int32_t)(end.z - 0.5f + sign * s.z);
    if (direction.x != 0.0f) {
        out[0] = { tx, tz + 1 };
        out[1] = { tx, tz - 1 };
    } else {
        out[0] = { tx + 1, tz };
        out[1] = { tx - 1, tz };
    }
}

} // namespace

int32_t DetermineFenceTileType(const CContainer<qeFloat3>& neighbours, bool first)
{
    switch (neighbours.ElementNum()) {
    case 0:
        return FENCE_TILE_CLOSED;
    case 1:
        return first ? FENCE_TILE_START : FENCE_TILE_END;
    case 2: {
        const qeFloat3& a = *neighbours[0];
        const qeFloat3& b = *neighbours[1];
        // Neighbours on opposite sides are 2 apart on one axis, while those round a corner are 1
        // apart on both. So x of 4.5 and 6.5 on the same z gives Mid, and (6.5, 3.5) with (5.5,
        // 4.5) gives Corner.
        return (fabsf(a.x - b.x) > 1.0f || fabsf(a.z - b.z) > 1.0f) ? FENCE_TILE_MID : FENCE_TILE_CORNER;
    }
    case 3:
        return FENCE_TILE_TSIDE;
    case 4:
        return FENCE_TILE_CROSS;
    default:
        LogMessage(L"Error! [DetermineFenceTileType] Fence tile segment must have less than 4 surroundings.");
        return FENCE_TILE_START;
    }
}

qeFloat3 CalculateRotation(int32_t type, const qeFloat3& direction, const qeFloat3& position,
                           const CContainer<qeFloat3>& neighbours)
{
    const Around a = Neighbours(position, neighbours);
    const int n = (int)neighbours.ElementNum();
    switch (type) {
    case FENCE_TILE_START:
    case FENCE_TILE_END: {
        const bool start = type == FENCE_TILE_START;
        const wChar* name = start ? L"Start" : L"End";
        if (n != 1) {
            LogMessage(L"Error! [CalculateRotation] %s fence tile doesn't have 1 surroundings.", name);
            return Turn(0.0f);
        }
        // For the same neighbour the Start and End angles are half a turn apart, so mixing up the
        // two types turns the piece backwards.
        if (a.R) return Turn(start ? -FENCE_HALF_PI : FENCE_HALF_PI);
        if (a.L) return Turn(start ? FENCE_HALF_PI : -FENCE_HALF_PI);
        if (a.U) return Turn(start ? FENCE_PI : 0.0f);
        if (a.D) return Turn(start ? 0.0f : FENCE_PI);
        return Invalid(name, a);
    }
    case FENCE_TILE_MID:
        if (n != 2) {
            LogMessage(L"Error! [CalculateRotation] Mid fence tile doesn't have 2 surroundings.");
            return Turn(0.0f);
        }
        // Two neighbours that are not opposite each other match neither line and are reported as
        // invalid.
        if (a.R && a.L) return Turn(FENCE_HALF_PI);
        if (a.U && a.D) return Turn(0.0f);
        return Invalid(L"Mid", a);
    case FENCE_TILE_CROSS:
        // A wrong count is only logged here, because a tile joined on all four sides gets the same
        // angle either way.
        if (n != 4) {
            LogMessage(L"Error! [CalculateRotation] Cross fence tile doesn't have 4 surroundings.");
        }
        return Turn(0.0f);
    case FENCE_TILE_TSIDE:
        if (n != 3) {
            LogMessage(L"Error! [CalculateRotation] T-Side fence tile doesn't have 3 surroundings.");
            return Turn(0.0f);
        }
        // The one open side picks the angle: left gives pi, down half pi, right 0 and up minus
        // half pi.
        if (a.U && a.R && a.D && !a.L) return Turn(FENCE_PI);
        if (a.U && a.R && a.L && !a.D) return Turn(FENCE_HALF_PI);
        if (a.U && a.D && a.L && !a.R) return Turn(0.0f);
        if (a.D && a.R && a.L && !a.U) return Turn(-FENCE_HALF_PI);
        return Invalid(L"T-Side", a);
    case FENCE_TILE_CORNER:
        if (n != 2) {
            LogMessage(L"Error! [CalculateRotation] Corner fence tile doesn't have 2 surroundings.");
            return Turn(0.0f);
        }
        if (a.R && a.D) return Turn(FENCE_PI);
        if (a.R && a.U) return Turn(FENCE_HALF_PI);
        if (a.L && a.U) return Turn(0.0f);
        if (a.L && a.D) return Turn(-FENCE_HALF_PI);
        return Invalid(L"Corner", a);
    case FENCE_TILE_CLOSED:
        if (n != 0) {
            LogMessage(L"Error! [CalculateRotation] Closed fence tile doesn't have 0 surroundings.");
            return Turn(0.0f);
        }
        // With no neighbours to join, the run's direction is the only guide; a run along x gets
        // the same quarter turn as a Mid tile.
        return Turn(direction.x != 0.0f ? FENCE_HALF_PI : 0.0f);
    default:
        return Turn(0.0f);
    }
}

void GetFenceStartSideTiles(const qeFloat3& direction, const qeFloat3& start, FenceSideTile out[2])
{
    // For a start at x 2.5 running +x, this gives the pair beside tile 1.
    SideTiles(direction, start, 1.0f, out);
}

void GetFenceEndSideTiles(const qeFloat3& direction, const qeFloat3& end, FenceSideTile out[2])
{
    SideTiles(direction, end, -1.0f, out);
}
