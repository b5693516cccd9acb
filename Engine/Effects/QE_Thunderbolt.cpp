// The thunderbolt system (grappler effect and lightning strips) and the curve trails.

#include "QE_Thunderbolt.h"
#include "QE_BeamSystem.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_ParticleRender.h"
#include "QE_String.h"
#include "QE_VertexBuffer.h"

#include <cmath>
#include <cstdlib>

namespace {

// Lives until the program ends, when its destructor logs any bolt still listed;
// ReleaseThunderboltSystem has to run before that.
CThunderboltSystem ThunderboltSystem;

// Filled in groups of four by UpdateCurveTrailBy and emptied by FlushTrailVertices. 2048 vertices
// hold 512 quads, and as the capacity is a multiple of four, a full queue cuts between quads.
VertexXYZRGBAUVSG TrailQueue[TRAIL_VERTEX_CAPACITY];
VertexXYZRGBAUVSG TrailSpare;                  // where a vertex of a full queue goes
int32_t           TrailQueued = 0;

// Steps of 0.002 from -1 to 0.998: a remainder of 0 gives -1, 500 gives 0 and 999 gives 0.998.
float RandomSigned() { return (float)(rand() % 1000) / 1000.0f * 2.0f - 1.0f; }

CVertexBuffer* SharedQuadBuffer() { return GetBeamVertexBuffer(BEAM_GROUP_ADDITIVE, 0); }

qeFloat3 ViewerPosition()
{
    const CCamera* camera = GetEffectsCamera();
    return camera ? camera->Position : EyePositionGlobal;
}

VertexXYZRGBAUVSG MakeVertex(const qeFloat3& p, const qeFloat4& c, float u, float v, float s, float g)
{
    return { { p.x, p.y, p.z }, { c.x, c.y, c.z, c.w }, { u, v }, { s, g } };
}

// A new target for an inner node: random, across the strip, of the jitter's length.
qeFloat3 DrawTargetOffset(const qeFloat3& along, float jitter)
{
    const qeFloat3 r(RandomSigned(), RandomSigned(), RandomSigned());
    // Removes the part of r that runs along the strip, which works only if along has unit length.
    // What is left moves the node sideways.
    const qeFloat3 across = r - along * DotFloat3(r, along);
    return NormalizeFloat3(across) * jitter;
}

qeFloat3 NodePosition(const CThunderbolt* bolt, uint32_t i, uint32_t count)
{
    const ThunderboltNode* node = bolt->ThunderboltNodes[i];
    // Spaces the nodes evenly between the ends: node 1 of 5 sits at 1/4. The test avoids dividing
    // by zero for a single node.
    const float place = count > 1 ? (float)i / (float)(count - 1) : 0.0f;
    return bolt->Start + (bolt->End - bolt->Start) * place + node->Offset;
}

// The node positions sampled at s (0..1 along the strip) by Catmull-Rom, ends repeated.
qeFloat3 SampleStrip(const qeFloat3* points, int32_t count, float s)
{
    const float span = s * (float)(count - 1);
    int32_t i = (int32_t)floorf(span);
    // With 5 points, s = 0.3 gives span 1.2, so segment 1 at t = 0.2. At s = 1 the span is 4 and
    // the clamp to segment 3 gives t = 1, the last point. At least two points are needed, as
    // points[i + 1] is read.
    i = i < 0 ? 0 : (i > count - 2 ? count - 2 : i);
    const float t = span - (float)i;
    const qeFloat3& p0 = points[i > 0 ? i - 1 : 0];
    const qeFloat3& p3 = points[i + 2 < count ? i + 2 : count - 1];
    return CatmullRomFloat3(p0, points[i], points[i + 1], p3, t);
}

/*
================
BuildStrip

The inner nodes wander, a spline through the nodes is sampled at steps + 1 points and
each sample gives two vertices across the strip, facing the viewer; consecutive pairs
are the quads. Past the vertex limit the strip stops where it is.
================
*/
void BuildStrip(CThunderbolt* bolt, float dt)
{
    // Cleared first, so a bolt with too few nodes reports no vertices from an earlier update.
    bolt->VerticesWritten = 0;
    const uint32_t count = bolt->ThunderboltNodes.ElementNum();
    if (count < 2) {
        return;
    }
    const qeFloat3 along = NormalizeFloat3(bolt->End - bolt->Start);
    // The first and last node are left out, so the wandering does not move the strip's ends.
    for (uint32_t i = 1; i + 1 < count; i++) {
        ThunderboltNode* node = bolt->ThunderboltNodes[i];
        node->Phase += dt * bolt->NodeSpeed;
        // The reached target becomes the new start, so the node goes on without a jump. At
        // NodeSpeed 4 and dt 0.1 the phase runs 0.4, 0.8, 1.2, and the third update draws a new
        // target and restarts at 0; the excess is dropped.
        if (node->Phase > 1.0f) {
            node->StartOffset = node->TargetOffset;
            node->TargetOffset = DrawTargetOffset(along, bolt->Jitter);
            node->Phase = 0.0f;
        }
        node->Offset = node->StartOffset + (node->TargetOffset - node->StartOffset) * node->Phase;
    }
    qeFloat3 points[64];
    const int32_t used = count < 64 ? (int32_t)count : 64;
    for (int32_t i = 0; i < used; i++) {
        points[i] = NodePosition(bolt, (uint32_t)i, count);
    }
    // At least one step, because the sample position divides by it.
    const int32_t steps = bolt->StripSteps > 0 ? bolt->StripSteps : 1;
    const int32_t samples = steps + 1;
    const qeFloat4 colour(bolt->Colour.x, bolt->Colour.y, bolt->Colour.z, 1.0f);
    const qeFloat3 viewer = ViewerPosition();
    // The timer is zero or below while a strip runs, so its magnitude is the time since the start
    // and scrolls the texture by one unit per second.
    const float running = fabsf(bolt->Timer);
    const float du = bolt->ScrollLength / (float)samples;
    VertexXYZRGBAUVSG vertices[THUNDERBOLT_MAX_VERTICES];
    int32_t written = 0;
    for (int32_t k = 0; k < samples; k++) {
        // Each sample needs two free places, so 1024 vertices hold 512 samples, which is 511
        // steps.
        if (written + 2 > THUNDERBOLT_MAX_VERTICES) {
            LogMessage(L"Error! Thunderbol part to big!");
            break;
        }
        const float s = (float)k / (float)steps;
        const qeFloat3 p = SampleStrip(points, used, s);
        const qeFloat3 q = SampleStrip(points, used, s < 1.0f ? s + 1.0f / (float)steps : s);
        // The direction points to the next sample. The last sample has none, so it uses the step
        // from the one before.
        qeFloat3 tangent = k < steps ? q - p : p - SampleStrip(points, used, s - 1.0f / (float)steps);
        // At right angles to both the strip and the line of sight, which turns the flat side to
        // the viewer. WidthA and WidthB are the extents on either side, so the full width is their
        // sum.
        qeFloat3 side = NormalizeFloat3(CrossFloat3(NormalizeFloat3(tangent), NormalizeFloat3(viewer - p)));
        const float u = running + du * (float)k;
        vertices[written++] = MakeVertex(p - side * bolt->WidthA, colour, u, 0.0f, 0.0f, 1.0f);
        vertices[written++] = MakeVertex(p + side * bolt->WidthB, colour, u, 1.0f, 0.0f, 1.0f);
    }
    // Stored before the buffer is looked up, so the count is right even when nothing can be drawn.
    bolt->VerticesWritten = written;
    CVertexBuffer* buffer = SharedQuadBuffer();
    if (!buffer) {
        return;
    }
    // Moves on by one pair, so neighbouring quads share an edge: 3 samples give 6 vertices and 2
    // quads.
    for (int32_t i = 0; i + 3 < written; i += 2) {
        const VertexXYZRGBAUVSG* quad[4] = { &vertices[i], &vertices[i + 2], &vertices[i + 1], &vertices[i + 3] };
        buffer->AddQuadsLocked(quad, 1);
    }
}

// Entries must not be null. The bolts are deleted by hand after their release, so the list has to
// drop its pointers at the end.
void DeleteBolts(CContainer<CThunderbolt>& bolts)
{
    for (uint32_t i = 0; i < bolts.ElementNum(); i++) {
        bolts[i]->Release();
        delete bolts[i];
    }
    bolts.Reset();
}

}   // namespace

CThunderboltSystem::~CThunderboltSystem()
{
    if (Thunderbolt.ElementNum() > 0) {
        LogMessage(L"Error! CThunderboltSystem Thunderbolt.ElementNum() %d > 0", (int)Thunderbolt.ElementNum());
    }
    Thunderbolt.DeleteAllPointers();
    Extra.DeleteAllPointers();
}

CThunderboltSystem* GetThunderboltSystem() { return &ThunderboltSystem; }

void InitGrapplerEffect()
{
    const wChar* data = QEngine ? QEngine->DataFolder : L"Data";
    wChar path[MAX_PATH];
    FormatString(path, L"%s\\SpecialEffect\\Grappler\\Grappler1.beam", data);
    ThunderboltSystem.GrapplerBeam.LoadBeamFromFile(path);
    FormatString(path, L"%s\\SpecialEffect\\Grappler\\GrapplerHeat.par", data);
    CParticleEmiter& heat = ThunderboltSystem.GrapplerHeat;
    heat.LoadParticleEntityFromFile(path);
    if (!heat.Permanent) {
        heat.StopEmiter(1);
    }
}

void UpdateThunderbolts()
{
    UpdateThunderboltsBy(QEngine ? QEngine->FrameDelta : 0.0f);
}

void UpdateThunderboltsBy(float dt)
{
    CContainer<CThunderbolt>& bolts = ThunderboltSystem.Thunderbolt;
    for (uint32_t i = 0; i < bolts.ElementNum(); i++) {
        CThunderbolt* bolt = bolts[i];
        if (!bolt->Active) {
            continue;
        }
        // A positive timer is a delay still to run. Once it has passed, the timer keeps falling
        // and measures the running time.
        bolt->Timer -= dt;
        if (bolt->Timer > 0.0f) {
            continue;
        }
        // With EndTime 2 the bolt finishes once the timer falls below -2. An EndTime of 0 or less
        // lets it run until it is released.
        if (bolt->EndTime > 0.0f && bolt->EndTime < fabsf(bolt->Timer)) {
            bolt->Finished = 1;
        } else {
            BuildStrip(bolt, dt);
        }
    }
    for (int32_t i = (int32_t)bolts.ElementNum() - 1; i >= 0; i--) {
        CThunderbolt* bolt = bolts[(uint32_t)i];
        if (bolt->Active && bolt->Finished) {
            // Cleared so that a record made active again does not end on its next update.
            bolt->Finished = 0;
            ReleaseThunderbolt(i);
        }
    }
}

// The record stays in the list and only becomes inactive, so the indices of the other bolts do not
// change. An index outside the list is ignored.
void ReleaseThunderbolt(int32_t index)
{
    CContainer<CThunderbolt>& bolts = ThunderboltSystem.Thunderbolt;
    if (index < 0 || (uint32_t)index >= bolts.ElementNum()) {
        return;
    }
    bolts[(uint32_t)index]->Release();
    bolts[(uint32_t)index]->Active = 0;
}

void ReleaseThunderboltSystem()
{
    ThunderboltSystem.GrapplerBeam.ReleaseBeamEmiter();
    DeleteBolts(ThunderboltSystem.Extra);
    for (CGraph& curve : ThunderboltSystem.Curves) {
        curve.ReleasePoints();
    }
    ThunderboltSystem.GrapplerHeat.Release();
    DeleteBolts(ThunderboltSystem.Thunderbolt);
}

void InitCurveTrail(CurveTrail* trail)
{
    if (!trail) {
        return;
    }
    trail->Width = 0.4f;
    trail->Glow = 1.0f;
    trail->Softness = 0.0f;
    // Without a patch the trail keeps its texture rows, which are 0 and 1 in a new record.
    if (GetParticlePatchCount() > 0) {
        const ParticlePatch* patch = GetParticlePatchParam(0);
        trail->TextureTop = patch->Top;
        trail->TextureBottom = patch->Bottom;
    }
    trail->Colour = qeFloat3(0.11f, 0.57f, 0.9f);
    trail->Limit = 0.0f;
    trail->Progressive = 0;
    trail->Progress = 1.0f;
    trail->Alpha = 0.5f;
    trail->Scroll = 0.0f;
    trail->ScrollSpeed = 0.0f;
    trail->Age = 0.0f;
    trail->FadeIn = 0.5f;
    trail->CurrentAlpha = 0.0f;
}

void BuildCurveTrailPoints(CurveTrail* trail, const qeFloat3& p0, const qeFloat3& p1, const qeFloat3& p2, float step)
{
    if (!trail) {
        return;
    }
    trail->Points.DeleteAllPointers();
    // A step of 0 or less would never reach the end: only the end point is laid.
    if (step > 0.0f) {
        for (int32_t k = 0;; k++) {
            // Multiplied out rather than summed, so rounding errors do not build up over many
            // steps.
            const float t = step * (float)k;
            // Written as a negation so that a NaN also ends the loop; an infinite step gives one
            // at k = 0.
            if (!(t <= 1.0f)) {
                break;
            }
            const float a = (1.0f - t) * (1.0f - t), b = 2.0f * t * (1.0f - t), c = t * t;
            trail->Points.AddValue(p0 * a + p1 * b + p2 * c);
        }
    }
    // Step 0.25 lays 5 points and this one makes 6, the last two equal; step 0.3 stops at 0.9 and
    // needs this point to reach the end.
    trail->Points.AddValue(p2);
    trail->PointCount = (int32_t)trail->Points.ElementNum();
    // Owners can lower PointCount to show part of the ribbon; FullCount stays as the measure of
    // the whole.
    trail->FullCount = trail->PointCount;
    trail->Age = 0.0f;
}

void BuildCurveTrail(CurveTrail* trail, const qeFloat3& p0, const qeFloat3& p1, const qeFloat3& p2, float step)
{
    InitCurveTrail(trail);
    BuildCurveTrailPoints(trail, p0, p1, p2, step);
}

CurveTrail* CreateCurveTrail(const qeFloat3& start, const qeFloat3& control, const qeFloat3& end, float step)
{
    CurveTrail* trail = new CurveTrail;
    BuildCurveTrail(trail, start, control, end, step);
    return trail;
}

int32_t UpdateCurveTrail(CurveTrail* trail)
{
    return UpdateCurveTrailBy(trail, QEngine ? QEngine->FrameDelta : 0.0f);
}

/*
================
UpdateCurveTrailBy

The ribbon fades in over its fade-in time; each segment between two points gives a quad
across the ribbon, facing the world origin's viewer point, its texture running along the
ribbon by the visible progress. The queue is flushed four vertices to a quad, so each
segment queues its own four: one pair per point would join only every other segment and
leave the ribbon in dashes.
================
*/
int32_t UpdateCurveTrailBy(CurveTrail* trail, float dt)
{
    if (!trail) {
        return 0;
    }
    trail->Age += dt;
    // A negative limit also hides the ribbon, by setting its count to 0 until an owner raises it
    // or the points are rebuilt. A NaN fails both comparisons and becomes 0.
    if (trail->Limit < 0.0f) {
        trail->Limit = 0.0f;
        trail->PointCount = 0;
    } else if (!(trail->Limit <= 1.0f)) {
        trail->Limit = trail->Limit > 1.0f ? 1.0f : 0.0f;
    }
    float progress = trail->Progress;
    if (trail->Progressive && trail->FullCount > 0) {
        progress *= (float)trail->PointCount / (float)trail->FullCount;
    }
    trail->Scroll += dt * trail->ScrollSpeed;
    // With the defaults, an age of 0.1 gives 0.5 * 0.1 / 0.5 = 0.1. A fade-in of 0 shows full
    // alpha at once and avoids the division.
    trail->CurrentAlpha = trail->FadeIn > 0.0f && trail->Age < trail->FadeIn ? trail->Alpha * trail->Age / trail->FadeIn : trail->Alpha;
    int32_t count = trail->PointCount;
    // PointCount can be changed from outside, so it is held to the points that exist.
    count = count > (int32_t)trail->Points.ElementNum() ? (int32_t)trail->Points.ElementNum() : count;
    if (count < 2) {
        return 0;
    }
    const qeFloat3 origin = QEngine ? QEngine->WorldOriginOffset : qeFloat3();
    const qeFloat4 colour(trail->Colour.x, trail->Colour.y, trail->Colour.z, trail->CurrentAlpha);
    // For a progressive trail showing 10 of 20 points, progress is halved and then divided by 10,
    // which is 1/20 as for the full ribbon. The texture therefore does not stretch as the ribbon
    // grows.
    const float du = progress / (float)count;
    int32_t queued = 0;
    for (int32_t i = 0; i + 1 < count; i++) {
        const qeFloat3& p = *trail->Points[(uint32_t)i];
        const qeFloat3& q = *trail->Points[(uint32_t)i + 1];
        const qeFloat3 segment = q - p;
        // Skips the doubled end point, whose segment has no direction to build a side from.
        if (LengthFloat3(segment) <= 0.0f) {
            continue;
        }
        // Width reaches to each side, so the ribbon is twice as wide: 0.8 with the default.
        const qeFloat3 side = NormalizeFloat3(CrossFloat3(segment, p - origin)) * trail->Width;
        const float u = trail->Scroll + du * (float)i;
        const float s = trail->Softness, g = trail->Glow;
        QueueTrailVertex(MakeVertex(p - side, colour, u, trail->TextureTop, s, g));
        QueueTrailVertex(MakeVertex(p + side, colour, u, trail->TextureBottom, s, g));
        QueueTrailVertex(MakeVertex(q - side, colour, u + du, trail->TextureTop, s, g));
        QueueTrailVertex(MakeVertex(q + side, colour, u + du, trail->TextureBottom, s, g));
        queued += 4;
    }
    // Counts the vertices handed to the queue, including those lost because it was full.
    return queued;
}

void QueueTrailVertex(const VertexXYZRGBAUVSG& vertex)
{
    if (TrailQueued < TRAIL_VERTEX_CAPACITY) {
        TrailQueue[TrailQueued++] = vertex;
    } else {
        TrailSpare = vertex;                   // lost for this frame
    }
}

int32_t GetQueuedTrailVertexCount() { return TrailQueued; }

// The pointer leads into the queue itself, and its contents are overwritten by vertices queued
// after the next flush.
const VertexXYZRGBAUVSG* GetQueuedTrailVertex(int32_t index)
{
    return index >= 0 && index < TrailQueued ? &TrailQueue[index] : nullptr;
}

void FlushTrailVertices()
{
    CVertexBuffer* buffer = SharedQuadBuffer();
    if (buffer) {
        // Groups are taken from index 0, so whoever queues vertices must do it four at a time; an
        // incomplete last group is not drawn.
        for (int32_t i = 0; i + 3 < TrailQueued; i += 4) {
            const VertexXYZRGBAUVSG* quad[4] = { &TrailQueue[i], &TrailQueue[i + 1], &TrailQueue[i + 2], &TrailQueue[i + 3] };
            buffer->AddQuadsLocked(quad, 1);
        }
    }
    // Emptied even without a buffer, so undrawn vertices do not carry over and fill the queue.
    TrailQueued = 0;
}
