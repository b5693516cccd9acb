#pragma once
// Placed bridges: a straight line of tiles between two end tiles, laid from the pieces of
// its bridge kind, its deck tiles flagged in the terrain, its ends joined to the navigation
// graph; and the save block "Bridge" with the repair of its navigation links after loading.

#include "Morvane_BridgeTemplates.h"
#include "Morvane_CityRecords.h"

#include <cstdint>

class QE_FileIO;
class NavMeshGraph;

// Lays out the pieces, marks the deck tiles and joins the ends to the graph.
void PlaceBridge(CMVOrvaneBridge* bridge, const CContainer<BridgeTemplate>& templates, int32_t startX, int32_t startZ,
                 int32_t endX, int32_t endZ, int32_t kind);
// A new bridge of the kind appended to the list and laid out.
CMVOrvaneBridge* CreateCityBridge(const CContainer<BridgeTemplate>& templates, CContainer<CMVOrvaneBridge>* bridges,
                                  int32_t startX, int32_t startZ, int32_t endX, int32_t endZ, int32_t kind);
// The shown segment models take the camera and are updated with the frame's step.
void UpdateBridgeSegments(CMVOrvaneBridge* bridge);
void HideBridgeSegments(CMVOrvaneBridge* bridge);
// Undoes the bridge (its link pair, end areas and deck tiles) unless only the segments go.
void ReleaseBridge(CMVOrvaneBridge* bridge, bool segmentsOnly);
void ReleaseCityBridges(CContainer<CMVOrvaneBridge>* bridges);
void UpdateCityBridges(CContainer<CMVOrvaneBridge>* bridges);

// The "Bridge" block. The reader reads the whole block before it changes the list: a
// damaged block is logged and loses nothing.
bool SaveBridgesToSaveFileBin(CContainer<CMVOrvaneBridge>* bridges, QE_FileIO* file);
bool LoadBridgesFromSaveFileBin(CContainer<CMVOrvaneBridge>* bridges, const CContainer<BridgeTemplate>& templates,
                                QE_FileIO* file, int32_t version);
// After every block of a save is read: stored point ids checked against the graph, and every
// bridge's end pair in the graph's bridge-link list.
void ResolveBridgeNavPointConnections(CContainer<CMVOrvaneBridge>* bridges, int32_t version);
