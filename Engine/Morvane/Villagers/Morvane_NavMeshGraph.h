#pragma once
// The navigation graph the villagers, wild animals and carriages walk on: nav points on
// grid tiles with their neighbour links, and the queues through which the game asks for
// new points and area changes. The humans-paths thread applies the queues.

#include "QE_Container.h"
#include "QE_Mutex.h"

#include <cstdint>

const float NAV_LINK_DISTANCE = 1.5f;          // a plain connection links points this close (grid units)

class NavPoint {
public:
    int32_t                   X;               // grid position
    int32_t                   Y;
    CGrowableArray<NavPoint*> Links;           // neighbours, linked both ways
    float                     Weight;

    NavPoint(int32_t x, int32_t y, float weight);
    void AddLink(NavPoint* other);             // once per pair
};

// One queued tile: a grid position and the weight its nav point gets.
struct NavTileEntry {
    int32_t X;
    int32_t Y;
    float   Weight;
};

// One queued area change (24 bytes).
struct NavAreaUpdate {
    float   Position[3];
    float   Extent[2];
    uint8_t Zero;
    uint8_t Flags[3];
};

class NavMeshGraph {
public:
    EngineMutex GraphLock;                     // path searches and graph edits
    EngineMutex StructureLock;                 // point list changes
    EngineMutex AreaUpdateLock;                // PendingAreaUpdates
    EngineMutex BatchLock;                     // PendingBatches and PendingTiles
    EngineMutex PathCacheLock;                 // the path cache

    CContainer<NavPoint>                   Points{512, 512};
    CContainer<CContainer<NavTileEntry>>   PendingBatches;
    CContainer<NavTileEntry>               PendingTiles;
    CContainer<NavAreaUpdate>              PendingAreaUpdates;
    uint8_t                                RebuildRequest = 0;
    CContainer<CContainer<NavTileEntry>>   NewPointGroups;       // scratch lists of the humans-paths pass
    CContainer<NavTileEntry>               TilesToAdd;
    CContainer<NavAreaUpdate>              AreaUpdatesToApply;

    int32_t KDTreeBuildCount = 0;              // rebuilds of the search tree since construction

    NavMeshGraph();
    ~NavMeshGraph();

    void ConnectNavPoint(NavPoint* point, int32_t index, bool fullSearch);
    void ApplyAreaUpdate(const float position[3], const float extent[2], const uint8_t flags[3]);
    void BuildKDTreeMap();
    int32_t FindPointAt(int32_t x, int32_t y) const;   // index of the point on that tile, or -1
    bool FindPath(int32_t from, int32_t to, CGrowableArray<int32_t>& path);

    static NavMeshGraph* Instance;             // the game's one graph
};
