#pragma once
// Three small effects that draw through the shared quad buffer (the beams' additive
// buffer): the grappler's beam and heat emitter, the lightning strips (thunderbolts), and
// the curve trail, a ribbon along a quadratic curve that its owners build and advance.

#include "QE_BeamEmiter.h"
#include "QE_Container.h"
#include "QE_EffectRecords.h"
#include "QE_Graph.h"
#include "QE_Math.h"
#include "QE_ParticleEmiter.h"
#include "QE_VertexList.h"

#include <cstdint>

const int32_t THUNDERBOLT_MAX_VERTICES = 1024;
const int32_t TRAIL_VERTEX_CAPACITY    = 2048;

class CThunderboltSystem {
public:
    CBeamEmiter     GrapplerBeam;
    CParticleEmiter GrapplerHeat;
    CGraph          Curves[3];
    CContainer<CThunderbolt> Extra{ 4, 4 };     // released with the system; nothing fills it
    CContainer<CThunderbolt> Thunderbolt{ 16, 16 };

    CThunderboltSystem() = default;
    ~CThunderboltSystem();                     // logs and frees what the release left
    CThunderboltSystem(const CThunderboltSystem&) = delete;
    CThunderboltSystem& operator=(const CThunderboltSystem&) = delete;
};

CThunderboltSystem* GetThunderboltSystem();

// The grappler's beam and heat emitter from the data folder; a heat emitter that is not
// permanent starts with its emission paused.
void InitGrapplerEffect();
void UpdateThunderbolts();
void UpdateThunderboltsBy(float dt);
void ReleaseThunderbolt(int32_t index);
void ReleaseThunderboltSystem();

// A ribbon along a quadratic curve that its owners (a house's commute lines, a selected
// villager's ways home and to work) build and advance once per frame. A new record holds
// the values the builder resets to.
struct CurveTrail {
    int32_t  PointCount = 0;
    int32_t  FullCount = 0;                    // the count when built
    float    Width = 0.4f;
    float    Glow = 1.0f;                      // the vertices' second coordinate pair: (Softness, Glow)
    float    Softness = 0.0f;
    float    TextureTop = 0.0f;                // from the first particle patch
    float    TextureBottom = 1.0f;
    qeFloat3 Colour = qeFloat3(0.11f, 0.57f, 0.9f);
    float    Limit = 0.0f;                     // clamped to 0..1 each update
    uint8_t  Progressive = 0;                  // visible length follows count / full count
    float    Progress = 1.0f;
    float    Alpha = 0.5f;                     // after the fade-in
    float    Scroll = 0.0f;                    // texture position along the ribbon
    float    ScrollSpeed = 0.0f;
    float    Age = 0.0f;
    float    FadeIn = 0.5f;
    float    CurrentAlpha = 0.0f;              // of the last update
    CContainer<qeFloat3> Points{ 32, 32 };     // owned: deleting the trail frees its points
};

// The defaults above, the points untouched.
void InitCurveTrail(CurveTrail* trail);
// The defaults, then the curve (1 - t)^2 p0 + 2t(1 - t) p1 + t^2 p2 at t = 0, step, ...
// while t <= 1, then p2 once more; both counts are the number of points, the age 0.
void BuildCurveTrail(CurveTrail* trail, const qeFloat3& p0, const qeFloat3& p1, const qeFloat3& p2, float step);
// The same curve without resetting the trail's values.
void BuildCurveTrailPoints(CurveTrail* trail, const qeFloat3& p0, const qeFloat3& p1, const qeFloat3& p2, float step);
// A new trail built by BuildCurveTrail; the caller owns it.
CurveTrail* CreateCurveTrail(const qeFloat3& start, const qeFloat3& control, const qeFloat3& end, float step);
// Advances the trail by the frame time and queues its vertices, four per segment (one
// quad); answers how many it queued (0 for no trail or fewer than two points).
int32_t UpdateCurveTrail(CurveTrail* trail);
int32_t UpdateCurveTrailBy(CurveTrail* trail, float dt);

// The trail vertex queue of this frame: a vertex queued while it is full is lost.
void    QueueTrailVertex(const VertexXYZRGBAUVSG& vertex);
int32_t GetQueuedTrailVertexCount();
const VertexXYZRGBAUVSG* GetQueuedTrailVertex(int32_t index);   // null outside the queue
// The queued vertices, four per quad, into the shared quad buffer; the queue empties.
void    FlushTrailVertices();
