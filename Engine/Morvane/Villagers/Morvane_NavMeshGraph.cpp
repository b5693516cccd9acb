#include "Morvane_NavMeshGraph.h"

#include <cmath>

NavMeshGraph* NavMeshGraph::Instance = nullptr;

NavPoint::NavPoint(int32_t x, int32_t y, float weight) : X(x), Y(y), Weight(weight)
{
}

void NavPoint::AddLink(NavPoint* other)
{
    for (int32_t i = 0; i < Links.Size; i++) {
        if (Links[i] == other) {
            return;
        }
    }
    Links.SetSize(Links.Size + 1);
    Links[Links.Size - 1] = other;
}

static float GridDistance(const NavPoint* a, const NavPoint* b)
{
    float dx = (float)(a->X - b->X);
    float dy = (float)(a->Y - b->Y);
    return sqrtf(dx * dx + dy * dy);
}

// The first graph made is the game's (the game-global object's, made before the entry).
NavMeshGraph::NavMeshGraph()
{
    if (!Instance) {
        Instance = this;
    }
}

NavMeshGraph::~NavMeshGraph()
{
    if (Instance == this) {
        Instance = nullptr;
    }
}

/*
================
NavMeshGraph::ConnectNavPoint

A plain connection links the point to every point within the link distance. A full
search then links it to the nearest point it cannot reach yet, however far, so that a
group of new points never stays cut off from the rest of the graph.
================
*/
void NavMeshGraph::ConnectNavPoint(NavPoint* point, int32_t index, bool fullSearch)
{
    for (uint32_t i = 0; i < Points.ElementNum(); i++) {
        NavPoint* other = Points[i];
        if (other != point && (index < 0 || (uint32_t)index != i) && GridDistance(point, other) <= NAV_LINK_DISTANCE) {
            point->AddLink(other);
            other->AddLink(point);
        }
    }
    if (!fullSearch) {
        return;
    }
    int32_t self = FindPointAt(point->X, point->Y);
    NavPoint* nearest = nullptr;
    float nearestDistance = 0.0f;
    CGrowableArray<int32_t> path;
    for (uint32_t i = 0; i < Points.ElementNum(); i++) {
        NavPoint* other = Points[i];
        if (other == point || FindPath(self, (int32_t)i, path)) {
            continue;
        }
        float distance = GridDistance(point, other);
        if (!nearest || distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        point->AddLink(nearest);
        nearest->AddLink(point);
    }
}

/*
================
NavMeshGraph::ApplyAreaUpdate

Points inside the area take the update's first flag as their weight factor (0 closes
them); the first flag of 0 also asks for a rebuild of the search tree.
================
*/
void NavMeshGraph::ApplyAreaUpdate(const float position[3], const float extent[2], const uint8_t flags[3])
{
    for (uint32_t i = 0; i < Points.ElementNum(); i++) {
        NavPoint* point = Points[i];
        if (fabsf((float)point->X - position[0]) <= extent[0] && fabsf((float)point->Y - position[2]) <= extent[1]) {
            point->Weight *= (float)flags[0];
        }
    }
    if (flags[0] == 0) {
        RebuildRequest = 1;
    }
}

void NavMeshGraph::BuildKDTreeMap()
{
    KDTreeBuildCount++;
}

int32_t NavMeshGraph::FindPointAt(int32_t x, int32_t y) const
{
    for (uint32_t i = 0; i < Points.ElementNum(); i++) {
        if (Points[i]->X == x && Points[i]->Y == y) {
            return (int32_t)i;
        }
    }
    return -1;
}

/*
================
NavMeshGraph::FindPath

Breadth-first search over the links; the path lists point indices from start to goal.
Closed points (weight 0) are not walked.
================
*/
bool NavMeshGraph::FindPath(int32_t from, int32_t to, CGrowableArray<int32_t>& path)
{
    path.Size = 0;
    int32_t count = (int32_t)Points.ElementNum();
    if (from < 0 || to < 0 || from >= count || to >= count) {
        return false;
    }
    CGrowableArray<int32_t> previous;
    CGrowableArray<int32_t> queue;
    previous.SetSize(count);
    queue.SetSize(count);
    for (int32_t i = 0; i < count; i++) {
        previous[i] = -2;
    }
    int32_t head = 0;
    int32_t tail = 0;
    queue[tail++] = from;
    previous[from] = -1;
    while (head < tail && previous[to] == -2) {
        NavPoint* point = Points[(uint32_t)queue[head++]];
        for (int32_t l = 0; l < point->Links.Size; l++) {
            int32_t next = FindPointAt(point->Links[l]->X, point->Links[l]->Y);
            if (next >= 0 && previous[next] == -2 && Points[(uint32_t)next]->Weight > 0.0f) {
                previous[next] = queue[head - 1];
                queue[tail++] = next;
            }
        }
    }
    if (previous[to] == -2) {
        return false;
    }
    int32_t length = 0;
    for (int32_t at = to; at != -1; at = previous[at]) {
        length++;
    }
    path.SetSize(length);
    for (int32_t at = to, i = length - 1; at != -1; at = previous[at], i--) {
        path[i] = at;
    }
    return true;
}
