#pragma once
// The city's save block "Buildg": its buildings in list order and the city values kept
// with them; and the relinking of the loaded buildings once every block is in.
#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class CMVOrvanePlayer;
class CMVOrvaneProductionBuilding;
class QE_FileIO;

// Makes a building of a save: appended to the list and made by the creation without the
// defaults of a newly placed building.
CMVOrvaneProductionBuilding* AddLoadedProductionBuilding(CContainer<CMVOrvaneProductionBuilding>* list, int32_t type,
                                                         const qeFloat3& position, const qeMatrix& rotation,
                                                         int32_t level, const qeFloat3& fenceEnd,
                                                         const qeFloat3& fenceDirection, int32_t variant, int32_t state);

bool SaveBuildingsToSaveFileBin(CMVOrvanePlayer* city, CContainer<CMVOrvaneProductionBuilding>* buildings, QE_FileIO* file);
// Reads the block at the file's position for the file's save version; a damaged block is
// refused ("Error!", false) with the buildings it made taken out again.
bool LoadBuildingsFromSaveFileBin(CMVOrvanePlayer* city, CContainer<CMVOrvaneProductionBuilding>* buildings,
                                  QE_FileIO* file, int32_t version);
void ResetBuildingPointersAfterLoad(CContainer<CMVOrvaneProductionBuilding>* buildings);
